#pragma once

#include <cstdint>
#include <string>

#include "records/Enumerations.h"

namespace kb {

class RecordReader;

// A scenery object for one slot of the shop.
struct SCSOBuilder {
    static constexpr const char* kType = "SCSOBuilder";

    std::string name;
    std::string sprite;
    std::string itemIcon;  // may be empty: then sprite stands for it
    ScenaryObjectCategory category = ScenaryObjectCategory::Bento;
    std::int32_t price = 0;
    std::int32_t levelToUnlock = 0;
    bool isADsLocked = false;
    bool isLevelLocked = false;
    bool isUnlocked = false;

    const std::string& Icon() const { return itemIcon.empty() ? sprite : itemIcon; }
    void Read(RecordReader& r);
};

}  // namespace kb
