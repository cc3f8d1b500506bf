#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/Files.h"

namespace kb {

// The one file that carries the player's progress to another device: the texts of the save
// game, the mini room and the relaxed bentos, as the game writes those files (docs/formats.md).
struct ProgressFile {
    static constexpr const char* kFormat = "kotori-bento-progress";
    static constexpr int kVersion = 1;
    // The name it has in the data folder, and as a browser's download.
    static constexpr const char* kFileName = "kotori-bento-progress.json";
    static constexpr std::size_t kMaxBytes = kMaxFileBytes;

    std::string saveGame;
    std::string miniRoom;
    std::string relaxedBentos;

    // Pretty-printed JSON: the format's name and version, then the three texts.
    std::string ToText() const;
    // The three texts, only when the whole file is sound: not too large, this format and
    // version, and each text read completely by the game's own reader of that file. Otherwise
    // nothing, and `problem`, when given, says what is wrong.
    static std::optional<ProgressFile> FromText(const std::string& text,
                                                std::string* problem = nullptr);
};

}  // namespace kb
