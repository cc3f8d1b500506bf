#pragma once

#include <cstdint>
#include <string>

#include "records/Enumerations.h"

namespace kb {

class RecordReader;

// An object or background of the mini room, identified by (roomCategory, id).
struct MiniRoomObjectFactory {
    static constexpr const char* kType = "MiniRoomObjectFactory";

    std::string name;
    std::int32_t id = 0;
    MiniRoomCategories roomCategory = MiniRoomCategories::Background;
    std::int32_t price = 0;
    std::int32_t levelToUnlock = 0;
    bool isUnlocked = false;
    bool isPriceLocked = false;
    bool isAdsLocked = false;
    std::string objectSprite;
    std::string objectIconSprite;

    void Read(RecordReader& r);
};

}  // namespace kb
