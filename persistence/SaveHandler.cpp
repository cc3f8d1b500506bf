#include "persistence/SaveHandler.h"

#include "administrators/Administrator.h"
#include "administrators/AdministratorHandler.h"
#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "gallery/GalleryHandler.h"
#include "progression/FoodMenuHandler.h"
#include "progression/Inventory.h"
#include "progression/PlayerHandler.h"
#include "records/ContentLoader.h"

namespace kb {

namespace {

AdministratorHandler* Roster() {
    auto* gm = GameManager::Instance;
    return gm ? gm->administratorHandler : nullptr;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

void SaveHandler::Awake() {
    tempPath = kFolder;
    tempSavePath = tempPath + "/" + tempSaveName;
    path = tempPath + "/" + saveName;
    if (!engine().files().Exists(tempPath)) engine().files().CreateFolder(tempPath);
}

void SaveHandler::Start() {
    if (auto* loader = ContentLoader::Instance)
        everythingLoaded_ = loader->onEverythingLoaded.Subscribe(
            [this](Component*, const EmptyRecord&) { LoadGame(); });
}

void SaveHandler::Update(float dt) {
    if (!gameLoaded) return;
    timeToSave += dt;
    if (timeToSave < kAutosaveSeconds) return;
    timeToSave = 0;
    SaveGame();
}

Routine SaveHandler::LoadSequence() {
    co_await WaitRealSeconds(1);
    // A complete temporary file wins over the save file; a half-written one is dropped, and a
    // save file that cannot be read is kept aside rather than overwritten by the next autosave.
    auto text = engine().files().ReadRecovering(
        path, tempSavePath, [](const std::string& t) { return Save::FromText(t).has_value(); });
    if (!text) {
        onGameLoadedEvent.Raise(this, {});
        gameLoaded = true;
        Log::Warning("Save file does not exists");
        co_return;
    }
    Log::Info("Started loading save.");
    loadedSave = *Save::FromText(*text);
    Apply(loadedSave);
    Log::Info("Loaded the save!");
    gameLoaded = true;
    onGameLoadedEvent.Raise(this, {});
}

void SaveHandler::Apply(const Save& save) {
    auto* gm = GameManager::Instance;
    if (!gm) return;
    if (gm->playerHandler) {
        gm->playerHandler->SetMoney(save.playerMoney);
        gm->playerHandler->SetXP(save.playerXP);
    }
    if (gm->foodMenuHandler)
        gm->foodMenuHandler->SetFoodMenu(FoodMenuHandler::StringToEnum(save.selectFoodMenu));
    RestoreItems(save);
    onSaveRestoring.Raise(this, save);
    RestoreAdministrators(save);
    RestorePictures(save);
}

void SaveHandler::RestorePictures(const Save& save) {
    auto* gm = GameManager::Instance;
    if (!gm->galleryHandler) return;
    std::vector<ItemInfo> entries;
    for (const auto& e : save.galleryPicturesUnlocked) entries.push_back(ParseItemInfo(e));
    for (const auto& set : gm->galleryHandler->pictures)
        for (auto& p : set->pictures)
            for (const auto& entry : entries)
                if (p.picture == entry.itemName) p.isUnlocked = entry.unlocked;
}

void SaveHandler::RestoreItems(const Save& save) {
    auto* gm = GameManager::Instance;
    if (!gm->inventory || !gm->inventory->itemsList) return;
    std::vector<ItemInfo> entries;
    for (const auto& e : save.itemsUnlocked) entries.push_back(ParseItemInfo(e));
    for (const auto& item : *gm->inventory->itemsList)
        for (const auto& entry : entries)
            if (WithoutClone(item->name) == WithoutClone(entry.itemName))
                item->isUnlocked = entry.unlocked;
}

void SaveHandler::RestoreAdministrators(const Save& save) {
    AdministratorHandler* roster = Roster();
    if (!roster) return;
    std::string selected = WithoutClone(save.selectedAdmin);
    for (Administrator* admin : roster->administrators)
        if (admin && admin->administratorSO && !selected.empty() &&
            Contains(admin->administratorSO->name, selected)) {
            admin->selectOutfitIndex = save.selectedAdminOutfit;
            roster->SetAdiministrator(admin);
        }
    for (const auto& e : save.administratorsUnlocked) {
        ItemInfo entry = ParseItemInfo(e);
        for (Administrator* admin : roster->administrators)
            if (admin && admin->administratorSO &&
                Contains(admin->administratorSO->name, WithoutClone(entry.itemName)))
                admin->administratorSO->isUnlocked = entry.unlocked;
    }
    for (const auto& e : save.administratorsOutfitsUnlocked) {
        auto parts = Split(e, '-');
        if (parts.size() < 2) continue;
        for (Administrator* admin : roster->administrators) {
            if (!admin || !admin->administratorSO || !admin->administratorSO->isUnlocked) continue;
            if (!Contains(admin->administratorSO->name, WithoutClone(parts[0]))) continue;
            for (const auto& piece : Split(parts[1], '|')) {
                auto kv = Split(piece, ':');
                if (piece.empty() || kv.size() < 2 || !Contains(kv[1], "True")) continue;
                try {
                    roster->UnlockAdministratorOutfit(admin, std::stoi(kv[0]));
                } catch (const std::exception&) {
                    Log::Warning("Skipped the outfit entry \"" + piece +
                                 "\" of the save: no outfit number");
                }
            }
        }
    }
}

Save SaveHandler::CurrentSave() const {
    Save s;
    auto* gm = GameManager::Instance;
    if (!gm) return s;
    if (PlayerHandler* player = gm->playerHandler) {
        s.playerMoney = player->GetMoney();
        s.playerXP = player->XP();
        s.playerLevel = player->Level();
    }
    AdministratorHandler* roster = Roster();
    if (roster && roster->currentAdministrator && roster->currentAdministrator->administratorSO) {
        s.selectedAdmin = roster->currentAdministrator->administratorSO->name;
        s.selectedAdminOutfit = roster->currentAdministrator->selectOutfitIndex;
    }
    if (gm->foodMenuHandler) s.selectFoodMenu = FoodMenuName(gm->foodMenuHandler->currentType);
    if (gm->inventory && gm->inventory->itemsList)
        for (const auto& item : *gm->inventory->itemsList)
            if (item->isUnlocked) s.itemsUnlocked.push_back(item->itemName + ",True");
    if (gm->galleryHandler)
        for (const auto& set : gm->galleryHandler->pictures)
            for (const auto& p : set->pictures)
                if (p.isUnlocked) s.galleryPicturesUnlocked.push_back(p.picture + ",True");
    if (roster)
        for (const Administrator* admin : roster->administrators) {
            if (!admin || !admin->administratorSO || !admin->administratorSO->isUnlocked) continue;
            const auto& record = *admin->administratorSO;
            s.administratorsUnlocked.push_back(record.name + ",True");
            std::string outfits = record.name + "-";
            for (std::size_t k = 0; k < record.adminOutfits.size(); ++k)
                outfits += std::to_string(k) + ":" +
                           (record.adminOutfits[k].isUnlocked ? "True" : "False") + "|";
            s.administratorsOutfitsUnlocked.push_back(outfits);
        }
    onSaveBuilding.Raise(const_cast<SaveHandler*>(this), {&s});
    return s;
}

Routine SaveHandler::SaveSequence() {
    co_await WaitRealSeconds(0.5);
    DataDir& files = engine().files();
    if (!files.Write(tempSavePath, CurrentSave().ToText())) co_return;
    if (files.Exists(tempSavePath)) files.Copy(tempSavePath, path);
    if (files.Exists(tempSavePath)) files.Delete(tempSavePath);
}

void SaveHandler::ReportState(Json& state) const {
    state["gameLoaded"] = gameLoaded;
}

}  // namespace kb
