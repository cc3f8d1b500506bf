// Reads any text as the preferences file, reads every kind of value of its keys and writes it
// back.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "support/TestWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kb::Log::SetQuiet(true);
    static kb::test::TempDir folder;
    const std::filesystem::path file = folder.path() / "preferences.json";
    // Keeps what an earlier input left behind out of this run. remove_all deletes the directory
    // itself too, hence the create after it.
    std::filesystem::remove_all(folder.path());
    std::filesystem::create_directories(folder.path());
    // The temporary stream closes at the end of this statement, so the bytes are written before
    // Preferences opens the file.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    kb::Preferences prefs(file);
    for (const char* key : {"CurrentLanguage", "isGameMute", "musicVolume", "ScreenShotNumber"}) {
        prefs.GetInt(key);
        prefs.GetFloat(key);
        prefs.GetString(key);
    }
    prefs.SetInt("fuzzed", 1);
    prefs.SaveNow();
    kb::Preferences again(file);
    // The value must survive a fresh read whatever the input held; abort turns its loss into a
    // crash that the fuzzer records.
    return again.GetInt("fuzzed") == 1 ? 0 : (abort(), 0);
}
