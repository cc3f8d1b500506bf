/*
 * Holds the unlock state of each administrator's pictures and picks the memory shown when a day
 * ends. Start copies the named sets from the catalog, listens for the END state and registers the
 * save callbacks. At END, SetPicture either unlocks a picture from the administrator's set or
 * chooses one already unlocked, and the result goes out through onPictureSelected. Pictures are
 * passed around by value and identified by their image name, so a change counts only once
 * UpdatePicture has written it back.
 */
#include "gallery/GalleryHandler.h"

#include "administrators/Administrator.h"
#include "administrators/AdministratorHandler.h"
#include "core/GameManager.h"
#include "records/ContentLoader.h"

namespace kb {

void GalleryHandler::Start() {
    // Starting again rebuilds the list instead of adding each set a second time.
    pictures.clear();
    if (auto* loader = ContentLoader::Instance)
        for (const auto& name : pictureSets)
            if (auto definition = loader->catalog().Definition<GalleryPictureSOBuilder>(name))
                pictures.push_back(WorkingCopy(*definition));
    if (auto* gm = GameManager::Instance)
        stateChanged_ = gm->onGameStateChanged.Subscribe(
            [this, gm](Component*, const GameManager::GameStateChanged& e) {
                if (e.state == GameManager::GameState::END && gm->administratorHandler)
                    SetPicture(gm->administratorHandler->currentAdministrator);
            });
    // ReadSave can only set flags on pictures already in the list, so the sets are loaded before
    // this registration.
    saved_ = SaveHandler::Keep(
        GameManager::Instance, SaveHandler::RestorePhase::Pictures,
        [this](Save& save) { WriteSave(save); }, [this](const Save& save) { ReadSave(save); });
}

void GalleryHandler::WriteSave(Save& save) const {
    for (const auto& set : pictures)
        for (const auto& p : set->pictures)
            if (p.isUnlocked)
                save.galleryPicturesUnlocked.push_back(ItemInfo{p.picture, true}.ToText());
}

// A picture the save does not mention keeps the state it has, and a saved name that matches no
// picture is ignored.
void GalleryHandler::ReadSave(const Save& save) {
    auto flags = EntryFlags(save.galleryPicturesUnlocked, [](std::string name) { return name; });
    for (const auto& set : pictures)
        for (auto& p : set->pictures)
            if (auto it = flags.find(p.picture); it != flags.end()) p.isUnlocked = it->second;
}

std::shared_ptr<GalleryPictureSOBuilder> GalleryHandler::SetOf(
    const std::string& administratorName) const {
    for (const auto& set : pictures)
        if (set && set->administrator && set->administrator->administratorName == administratorName)
            return set;
    return nullptr;
}

void GalleryHandler::SetPicture(const Administrator* administrator) {
    if (!administrator || !administrator->administratorSO) return;
    int r = random.Next(0, 101);
    // At a chance of 20, rolls from 0 to 20 unlock a picture and 21 or more fall through; at 100
    // every roll unlocks.
    if (chanceToUnlockPicture >= static_cast<float>(r)) {
        UnlockPicture(administrator->administratorSO.get());
        // UnlockPicture has already announced the selected picture, so this path ends here.
        return;
    }
    auto set = SetOf(administrator->administratorSO->administratorName);
    if (!set) return;
    GalleryPictureStruct picture = GetUnlockedPicture(*set);
    if (!picture.picture.empty()) onPictureSelected.Raise(this, {picture.picture});
}

GalleryPictureStruct GalleryHandler::UnlockPicture(const AdministratorSOBuilder* administrator) {
    auto set = administrator ? SetOf(administrator->administratorName) : nullptr;
    if (!set || set->pictures.empty()) return {};
    // The draw covers the whole set, so it can land on a picture that is already unlocked; the
    // events are raised all the same.
    GalleryPictureStruct picture = GetRandomPicture(set->pictures);
    picture.isUnlocked = true;
    // The drawn picture is a copy, so it is stored before the events are raised; listeners that
    // look it up then find it unlocked.
    UpdatePicture(picture);
    onPictureUnlocked.Raise(this, {set});
    onPictureSelected.Raise(this, {picture.picture});
    return picture;
}

GalleryPictureStruct GalleryHandler::GetUnlockedPicture(
    const GalleryPictureSOBuilder& galleryPicture) {
    std::vector<GalleryPictureStruct> unlocked;
    for (const auto& p : galleryPicture.pictures)
        if (p.isUnlocked) unlocked.push_back(p);
    // With nothing unlocked yet, one picture of the current administrator's set is unlocked on the
    // spot, so the first day can have a memory even when the roll failed. The result is empty if
    // there is no such administrator or set.
    if (unlocked.empty()) {
        auto* gm = GameManager::Instance;
        const Administrator* current = gm && gm->administratorHandler
                                           ? gm->administratorHandler->currentAdministrator
                                           : nullptr;
        GalleryPictureStruct drawn =
            UnlockPicture(current ? current->administratorSO.get() : nullptr);
        if (drawn.picture.empty()) return {};
        unlocked.push_back(drawn);
    }
    return GetRandomPicture(unlocked);
}

GalleryPictureStruct GalleryHandler::GetRandomPicture(
    const std::vector<GalleryPictureStruct>& choices) {
    if (choices.empty()) return {};
    int i = random.Next(0, static_cast<int>(choices.size()));
    return choices[choices.size() == 1 ? 0 : static_cast<std::size_t>(i)];
}

// Replaces the whole record of the first picture with the same image name; an unknown name changes
// nothing.
void GalleryHandler::UpdatePicture(const GalleryPictureStruct& pictureStruct) {
    for (const auto& set : pictures)
        for (auto& p : set->pictures)
            if (p.picture == pictureStruct.picture) {
                p = pictureStruct;
                return;
            }
}

GalleryPictureStruct GalleryHandler::GetPicture(const std::string& spriteName) const {
    for (const auto& set : pictures)
        for (const auto& p : set->pictures)
            if (p.picture == spriteName) return p;
    // An empty image name tells the caller that nothing was found.
    return {};
}

void GalleryHandler::ReportState(Json& state) const {
    Json unlocked = Json::array();
    for (const auto& set : pictures)
        for (const auto& p : set->pictures)
            if (p.isUnlocked) unlocked.push_back(p.picture);
    state["galleryUnlocked"] = unlocked;
}

}  // namespace kb
