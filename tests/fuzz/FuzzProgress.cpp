// Feeds arbitrary text to the progress file's reader. Whatever it accepts must write back to a
// text that reads the same, so a progress file that imports is carried on whole.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "ui/ProgressFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (kb::Log::SetQuiet(true), true);
    (void)quiet;
    std::string text(reinterpret_cast<const char*>(data), size);
    auto progress = kb::ProgressFile::FromText(text);
    if (!progress) return 0;
    std::string written = progress->ToText();
    auto again = kb::ProgressFile::FromText(written);
    if (!again || again->ToText() != written || again->saveGame != progress->saveGame ||
        again->miniRoom != progress->miniRoom || again->relaxedBentos != progress->relaxedBentos)
        __builtin_trap();
    return 0;
}
