/*
 * Runs an engine without display or sound on a temporary data folder, frame by frame. Seconds and
 * Tap both go through Frames, so the clock moves only there, and files are settled before each of
 * them returns.
 */
#include "support/TestWorld.h"

#include <fstream>
#include <random>

namespace kb::test {

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::random_device rd;
    path_ = fs::temp_directory_path() / ("kb-test-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(path_);
}

TempDir::~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor, which
    // would end the program.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void TempDir::WriteFile(const std::string& relative, const std::string& contents) const {
    fs::path p = path_ / relative;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << contents;
}

TestWorld::TestWorld(fs::path assets) {
    RegisterEngineComponents();
    assets_ = std::make_unique<Assets>(std::move(assets));
    engine_ = std::make_unique<Engine>(platform_, *assets_, DataDir(data_.path()));
    scene_ = &engine_->AddScene(std::make_unique<Scene>(*engine_, "Test"));
}

void TestWorld::Frames(int count, float dt) {
    for (int i = 0; i < count; ++i) {
        engine_->Frame(dt);
        engine_->EndOfFrame();
    }
    // What the frames started writing is on the disk when a test looks.
    engine_->SettleFiles();
}

void TestWorld::Seconds(double seconds, float dt) {
    // As a float, 1/60 is slightly too large, so 0.5 s divides to just under 30; adding 0.5 makes
    // that 30 frames where plain truncation would give 29.
    Frames(static_cast<int>(seconds / dt + 0.5), dt);
}

void TestWorld::Tap(Vec2 p) {
    engine_->input().QueuePointer({PointerEvent::Type::Down, 0, p});
    Frames(1);
    engine_->input().QueuePointer({PointerEvent::Type::Up, 0, p});
    Frames(1);
}

bool KnowsItsOwnFile() {
#ifdef __EMSCRIPTEN__
    return false;  // the host's /proc/self/exe, read through Node, names Node
#else
    std::error_code ec;
    return !fs::read_symlink("/proc/self/exe", ec).empty() && !ec;
#endif
}

}  // namespace kb::test
