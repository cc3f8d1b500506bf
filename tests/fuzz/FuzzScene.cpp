// Reads any text as a scene file with every component type of the game registered.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameComponents.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/SceneError.h"
#include "engine/SceneLoader.h"
#include "support/TestWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kb::Log::SetQuiet(true);
    static bool registered = (kb::RegisterEngineComponents(), kb::RegisterGameComponents(), true);
    (void)registered;
    static kb::test::TestWorld world;
    static kb::test::TempDir folder;
    const std::filesystem::path file = folder.path() / "fuzz.json";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    try {
        kb::SceneLoader::Load(world.engine(), file);
    } catch (const kb::SceneError&) {
        // A scene that cannot be built is reported with its file, node and field.
    }
    return 0;
}
