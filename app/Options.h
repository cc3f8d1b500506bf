#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace kb::app {

// What the command line asked for.
struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    std::string script;  // file name, or "-" for standard input
    bool bot = false;    // let the bot play whole days
    int days = 1;
    std::filesystem::path dataDir;
    std::filesystem::path assets;
    std::filesystem::path scene;  // a scene file to run instead of the game
    std::optional<std::uint64_t> seed;
    int fps = 60;
    std::string ads;  // the rewarded-video service's mode, overriding the settings files
};

// Parses argv; on a mistake returns nothing and sets `error` to a message for the user.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);

std::string UsageText();

// $XDG_DATA_HOME/kotori-bento, else ~/.local/share/kotori-bento.
std::filesystem::path DefaultDataDir();

}  // namespace kb::app
