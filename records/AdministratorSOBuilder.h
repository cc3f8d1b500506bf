#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "records/AdministratorSoundSOBuilder.h"
#include "records/ItemSOBuilder.h"

namespace kb {

class RecordReader;

struct AdminOutfitsStruct {
    std::string adminPortrait;
    std::string adminFullImage;
    bool isUnlocked = false;

    void Read(RecordReader& r);
};

// A character who runs the shop with the player.
struct AdministratorSOBuilder {
    static constexpr const char* kType = "AdministratorSOBuilder";

    std::string name;
    std::string administratorName;
    std::string rewardDescription;
    std::vector<AdminOutfitsStruct> adminOutfits;
    std::shared_ptr<ItemSOBuilder> unlockableItem;
    std::shared_ptr<AdministratorSoundSOBuilder> administratorSound;
    std::int32_t levelToUnlock = 0;
    bool isUnlocked = false;
    bool isLevelLocked = false;

    // With fewer than two outfits, outfit 0 is always the one shown. Null without outfits.
    const AdminOutfitsStruct* Outfit(int index) const;
    void Read(RecordReader& r);
};

}  // namespace kb
