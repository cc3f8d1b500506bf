// Feeds arbitrary text to the relaxed bentos' collection reader. Whatever it accepts must write
// back to a text that reads the same, and whole (nothing the reader would skip), so a collection
// that loads is never changed by the next write.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "relaxed/RelaxedBentoHandler.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kb::Log::SetQuiet(true);
    using Collection = kb::RelaxedBentoHandler::BentoSlotSctruct;
    auto collection = Collection::FromText(std::string(reinterpret_cast<const char*>(data), size));
    if (!collection) return 0;
    std::string written = collection->ToText();
    bool lossy = false;
    auto again = Collection::FromText(written, &lossy);
    if (!again || lossy || again->ToText() != written) __builtin_trap();
    return 0;
}
