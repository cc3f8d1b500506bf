#pragma once

#include <memory>

namespace kb::app {

class Runtime;

// Plays in a browser page on the browser's frames: keeps the runtime for as long as the page
// lives and returns at once, as the browser calls back for each frame. With `bot` the bot plays
// and the player watches. The page's script saves through kb_save_progress() when the tab goes
// to the background or the page closes, since a hidden tab gets no frames.
void PlayOnBrowserFrames(std::unique_ptr<Runtime> runtime, bool bot);

}  // namespace kb::app
