#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kb::app {

// A window's size in screen pixels.
struct WindowSize {
    int width = 0;
    int height = 0;
};

// What the command line asked for.
struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    std::string script;  // file name, or "-" for standard input
    bool bot = false;    // let the bot play whole days
    int days = 1;
    int runs = 0;  // with --bot: games played side by side for a balance report; 0 for one game
    std::vector<std::string> profiles;  // with --bot: bot profiles by name or file; none: perfect
    std::filesystem::path dataDir;
    std::filesystem::path assets;
    std::filesystem::path scene;  // a scene file to run instead of the game
    std::optional<std::uint64_t> seed;
    int fps = 60;
    bool noTutorials = false;  // start as if every tutorial were done
    std::string ads;           // the rewarded-video service's mode, overriding the settings files
    // --fullscreen sets true, --window false; without either the window opens as F11 left it.
    std::optional<bool> fullscreen;
    std::optional<WindowSize> window;  // --window WxH
};

// Parses argv; on a mistake returns nothing and sets `error` to a message for the user.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);

std::string UsageText();

// $XDG_DATA_HOME/kotori-bento, else ~/.local/share/kotori-bento.
std::filesystem::path DefaultDataDir();

// Where the running executable lies: /proc/self/exe, else `argv0` made absolute.
std::filesystem::path ExecutablePath(const char* argv0);

// The folders that may hold the content for `executable`, best first: the installed content beside
// it, the source tree when it runs from its build tree (not in a packaged build), then the content
// under the install prefix.
std::vector<std::filesystem::path> ContentFolders(const std::filesystem::path& executable);

// The first of `folders` that holds the game's scenes, or nothing.
std::optional<std::filesystem::path> FindContent(const std::vector<std::filesystem::path>& folders);

}  // namespace kb::app
