#pragma once

#include <filesystem>

namespace kb::sdl {

// True while a content file is still on its way: the browser's page fetches most of the content
// while the game already runs (web/pre.js). Elsewhere every file is there from the start.
bool ContentArriving(const std::filesystem::path& path);

}  // namespace kb::sdl
