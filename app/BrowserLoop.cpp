#include "app/BrowserLoop.h"

#include <emscripten.h>

#include <algorithm>
#include <iostream>

#include "app/Bot.h"
#include "app/Inspect.h"
#include "app/Runtime.h"
#include "app/Tap.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Json.h"
#include "engine/Node.h"
#include "records/PreferenceKeys.h"
#include "ui/CloseTopWindow.h"
#include "ui/ProgressTransferHandler.h"

namespace kb::app {

namespace {

struct BrowserGame {
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<Bot> player;
    double lastMs = 0;
};

// The one game of the page, for the browser's frames and the page script's calls.
std::unique_ptr<BrowserGame>& PageGame() {
    static std::unique_ptr<BrowserGame> game;
    return game;
}

void OnFrame(void* arg) {
    auto& game = *static_cast<BrowserGame*>(arg);
    double now = emscripten_get_now();
    float dt = std::min(static_cast<float>((now - game.lastMs) / 1000.0), Runtime::kLongestStep);
    game.lastMs = now;
    if (game.runtime->Turn(game.player.get(), dt)) return;
    emscripten_cancel_main_loop();
    game.runtime->SaveProgress();
    const auto& stopped = game.runtime->engine().stopMessage();
    std::cerr << "kotori-bento: " << (stopped ? *stopped : std::string("the game has ended"))
              << '\n';
    EM_ASM(if (Module.onGameStopped) Module.onGameStopped(););
}

}  // namespace

void PlayOnBrowserFrames(std::unique_ptr<Runtime> runtime, bool bot) {
    auto& game = PageGame();
    game = std::make_unique<BrowserGame>(
        BrowserGame{std::move(runtime), nullptr, emscripten_get_now()});
    if (bot) game->player = std::make_unique<Bot>(game->runtime->engine());
    // Frames as the browser draws them (0); main returns instead of waiting here (0).
    emscripten_set_main_loop_arg(OnFrame, game.get(), 0, 0);
}

}  // namespace kb::app

// The page's script: the tab went to the background or the page is closing.
extern "C" EMSCRIPTEN_KEEPALIVE void kb_save_progress() {
    if (const auto& game = kb::app::PageGame()) game->runtime->SaveProgress();
}

// The page's script: the browser's back gesture, taken as a press of the key of the "Back" action
// (Escape), which closes the topmost window as its close button would.
extern "C" EMSCRIPTEN_KEEPALIVE void kb_back() {
    const auto& game = kb::app::PageGame();
    if (!game) return;
    kb::Input& input = game->runtime->engine().input();
    if (kb::InputAction* back = input.FindAction(kb::CloseTopWindow::kAction)) {
        input.QueueKey(back->binding, true);
        input.QueueKey(back->binding, false);
    }
}

// The page's script: whether the browser keeps the game's storage (persistent storage granted); the
// settings window says once when it does not.
extern "C" EMSCRIPTEN_KEEPALIVE void kb_storage_kept(int kept) {
    const auto& game = kb::app::PageGame();
    if (!game) return;
    kb::Preferences& prefs = game->runtime->engine().prefs();
    if (kept)
        prefs.DeleteKey(kb::PreferenceKeys::storageNotKept);
    else
        prefs.SetInt(kb::PreferenceKeys::storageNotKept, 1);
}

// The page's script: the progress file the player chose is in the data folder (web/transfer.js).
extern "C" EMSCRIPTEN_KEEPALIVE void kb_import_progress() {
    if (auto* transfer = kb::ProgressTransferHandler::Instance) transfer->ImportFile();
}

// What the headless driver's `state` prints, for the page's tests and developers: one JSON text,
// valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* kb_state() {
    static std::string text;
    const auto& game = kb::app::PageGame();
    text = game ? kb::JsonText(kb::app::CollectState(game->runtime->engine())) : "null";
    return text.c_str();
}

// Where a player would tap the node at `path` on the 720 x 1280 canvas, as JSON: {"x", "y",
// "problem"}, the problem empty when a tap there reaches it (as the driver's `tap` checks).
extern "C" EMSCRIPTEN_KEEPALIVE const char* kb_where(const char* path) {
    static std::string text;
    const auto& game = kb::app::PageGame();
    kb::Node* node = game ? kb::app::FindNode(game->runtime->engine(), path) : nullptr;
    if (!node) {
        text = kb::JsonText(kb::Json{{"problem", std::string("no node at ") + path}});
        return text.c_str();
    }
    kb::Vec2 centre = node->WorldCenter();
    text = kb::JsonText(kb::Json{{"x", centre.x},
                                 {"y", centre.y},
                                 {"problem", kb::app::TapProblem(game->runtime->engine(), *node)}});
    return text.c_str();
}
