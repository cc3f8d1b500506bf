// Feeds arbitrary text to the room file's reader. Whatever it accepts must write back to a text
// that reads the same, and whole (nothing the reader would skip), so a room that loads is never
// lost or changed by the next write.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "miniroom/MiniRoomSave.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (kb::Log::SetQuiet(true), true);
    (void)quiet;
    std::string text(reinterpret_cast<const char*>(data), size);
    auto save = kb::MiniRoomSave::FromText(text);
    if (!save) return 0;
    for (const auto& entry : save->objectsFactories) kb::ParseFactoryEntry(entry);
    std::string written = save->ToText();
    bool lossy = false;
    auto again = kb::MiniRoomSave::FromText(written, &lossy);
    if (!again || lossy || again->ToText() != written ||
        again->objectsInScene != save->objectsInScene)
        __builtin_trap();
    return 0;
}
