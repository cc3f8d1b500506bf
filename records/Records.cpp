// Reading of every catalogue record type from its record file.
#include "records/AdministratorSOBuilder.h"
#include "records/CustomerSOBuilder.h"
#include "records/GalleryPictureSOBuilder.h"
#include "records/MiniRoomObjectFactory.h"
#include "records/RecordReader.h"
#include "records/SCSOBuilder.h"

namespace kb {

// The order of the calls decides only which bad field is reported first: the first throw ends the
// reading, and the catalogue drops the half-filled record.
void ItemSOBuilder::Read(RecordReader& r) {
    r.Field("itemName", itemName);
    r.Field("bentoCategory", bentoCategory);
    r.Field("foodMenuType", foodMenuType);
    r.Field("buyPrice", buyPrice);
    r.Field("sellPrice", sellPrice);
    r.Field("levelToUnlock", levelToUnlock);
    r.Field("itemSprite", itemSprite);
    // The key has to be there even without a picture; Icon() then gives itemSprite.
    r.OptionalImage("itemIcon", itemIcon);
    r.Field("isUnlocked", isUnlocked);
    r.Field("isPriceLocked", isPriceLocked);
    r.Field("isADsLocked", isADsLocked);
    r.Field("isLevelLocked", isLevelLocked);
    r.Field("isRateUsLocked", isRateUsLocked);
}

void CustomerSOBuilder::Read(RecordReader& r) {
    r.Field("normal", normal);
    r.Field("happy", happy);
    r.Field("sad", sad);
    r.Field("levelToShow", levelToShow);
    r.Field("xpToGive", xpToGive);
}

void AdministratorSoundSOBuilder::Read(RecordReader& r) {
    r.Field("welcome", welcome);
    r.Field("bye", bye);
    r.Field("happyBento", happyBento);
    r.Field("sadBento", sadBento);
    r.Field("combo", combo);
}

void AdminOutfitsStruct::Read(RecordReader& r) {
    r.Field("adminPortrait", adminPortrait);
    r.Field("adminFullImage", adminFullImage);
    r.Field("isUnlocked", isUnlocked);
}

// With three outfits, index 2 gives the last one, while -1 and 3 give the first. Null comes back
// only when there are no outfits. The pointer leads into adminOutfits, so it must not be kept
// across a change to that list.
const AdminOutfitsStruct* AdministratorSOBuilder::Outfit(int index) const {
    if (adminOutfits.empty()) return nullptr;
    if (adminOutfits.size() < 2 || index < 0 || index >= static_cast<int>(adminOutfits.size()))
        return &adminOutfits.front();
    // The range is tested before this cast, which would turn -1 into a huge index.
    return &adminOutfits[static_cast<std::size_t>(index)];
}

void AdministratorSOBuilder::Read(RecordReader& r) {
    r.Field("administratorName", administratorName);
    r.Field("rewardDescription", rewardDescription);
    r.Field("adminOutfits", adminOutfits);
    r.Field("unlockableItem", unlockableItem);
    r.Field("administratorSound", administratorSound);
    r.Field("levelToUnlock", levelToUnlock);
    r.Field("isUnlocked", isUnlocked);
    r.Field("isLevelLocked", isLevelLocked);
}

void GalleryPictureStruct::Read(RecordReader& r) {
    r.Field("picture", picture);
    r.Field("isUnlocked", isUnlocked);
}

void GalleryPictureSOBuilder::Read(RecordReader& r) {
    // Given as a record name: the catalogue reads that administrator now if it has not yet, and
    // galleries naming the same one share the object. If it cannot be read, this gallery is
    // skipped too.
    r.Field("administrator", administrator);
    // One bad entry, such as a second picture without isUnlocked, costs the whole gallery record.
    r.Field("pictures", pictures);
}

void SCSOBuilder::Read(RecordReader& r) {
    r.Field("sprite", sprite);
    r.OptionalImage("itemIcon", itemIcon);
    r.Field("category", category);
    r.Field("price", price);
    r.Field("levelToUnlock", levelToUnlock);
    r.Field("isADsLocked", isADsLocked);
    r.Field("isLevelLocked", isLevelLocked);
    r.Field("isUnlocked", isUnlocked);
}

void MiniRoomObjectFactory::Read(RecordReader& r) {
    r.Field("id", id);
    r.Field("roomCategory", roomCategory);
    r.Field("price", price);
    r.Field("levelToUnlock", levelToUnlock);
    r.Field("isUnlocked", isUnlocked);
    r.Field("isPriceLocked", isPriceLocked);
    r.Field("isAdsLocked", isAdsLocked);
    r.Field("objectSprite", objectSprite);
    // Required text, unlike the itemIcon of food and scenery, which may be null.
    r.Field("objectIconSprite", objectIconSprite);
}

}  // namespace kb
