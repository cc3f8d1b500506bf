#include "persistence/SaveHandler.h"

#include <unordered_map>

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

// The flag of each named ","-entry, by its name as `key` gives it; the last entry of a name wins.
// One look-up per record instead of a pass over every entry keeps a long list quick to restore.
template <class Key>
std::unordered_map<std::string, bool> EntryFlags(const std::vector<std::string>& entries, Key key) {
    std::unordered_map<std::string, bool> flags;
    for (const auto& e : entries) {
        ItemInfo entry = ParseItemInfo(e);
        flags[key(entry.itemName)] = entry.unlocked;
    }
    return flags;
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
    DataDir& files = engine().files();
    bool found = files.Exists(path) || files.Exists(tempSavePath);
    // A complete temporary file wins over the save file; a half-written one is dropped, and a
    // save file that cannot be read is kept aside rather than overwritten by the next autosave.
    // The text is parsed once: the last check is of the text that is used.
    // A member that cannot be read keeps the game's own value, as in a new game.
    const Save base = CurrentSave();
    std::optional<Save> parsed;
    std::vector<std::string> problems;
    auto text = files.ReadRecovering(path, tempSavePath, [&](const std::string& t) {
        problems.clear();
        parsed = Save::FromText(t, &problems, &base);
        return parsed.has_value();
    });
    if (!text) {
        onGameLoadedEvent.Raise(this, {});
        gameLoaded = true;
        if (found)
            Log::Warning("The save file cannot be read; the game starts anew");
        else
            Log::Warning("Save file does not exists");
        co_return;
    }
    Log::Info("Started loading save.");
    loadedSave = std::move(*parsed);
    Apply(loadedSave);
    // What the game has no place for (a name from a newer catalogue or another writer) would be
    // gone after the next autosave.
    auto lost = loadedSave.EntriesMissingFrom(CurrentSave());
    if (!problems.empty() || !lost.empty()) KeepDamagedSave(problems, lost);
    Log::Info("Loaded the save!");
    gameLoaded = true;
    onGameLoadedEvent.Raise(this, {});
}

void SaveHandler::KeepDamagedSave(const std::vector<std::string>& problems,
                                  const std::vector<std::string>& lost) {
    for (const auto& problem : problems)
        Log::Warning("The save file's member " + problem + "; the rest of the save is used");
    constexpr std::size_t kNamedAtMost = 20;
    for (std::size_t i = 0; i < lost.size() && i < kNamedAtMost; ++i)
        Log::Warning("The save file's entry " + lost[i] +
                     " names nothing in this game; it is not kept in the next save");
    if (lost.size() > kNamedAtMost)
        Log::Warning("... and " + std::to_string(lost.size() - kNamedAtMost) +
                     " more such entries");
    // The next autosave replaces the file: its original stays beside it.
    // When the disk could not take a promotion, the temporary file is the one that was read.
    DataDir& files = engine().files();
    const std::string& original = files.Exists(tempSavePath) ? tempSavePath : path;
    if (files.Exists(original)) files.CopyAside(original, ".unreadable");
}

void SaveHandler::Apply(const Save& save) {
    auto* gm = GameManager::Instance;
    if (!gm) return;
    if (gm->playerHandler) {
        gm->playerHandler->SetMoney(save.playerMoney);
        gm->playerHandler->SetXP(save.playerXP);
    }
    // The menu is served only with a dish of its own, so the dishes come back first.
    RestoreItems(save);
    if (gm->foodMenuHandler)
        gm->foodMenuHandler->SetFoodMenu(FoodMenuHandler::StringToEnum(save.selectFoodMenu));
    onSaveRestoring.Raise(this, save);
    RestoreAdministrators(save);
    RestorePictures(save);
}

void SaveHandler::RestorePictures(const Save& save) {
    auto* gm = GameManager::Instance;
    if (!gm->galleryHandler) return;
    auto flags = EntryFlags(save.galleryPicturesUnlocked, [](std::string name) { return name; });
    for (const auto& set : gm->galleryHandler->pictures)
        for (auto& p : set->pictures)
            if (auto it = flags.find(p.picture); it != flags.end()) p.isUnlocked = it->second;
}

void SaveHandler::RestoreItems(const Save& save) {
    auto* gm = GameManager::Instance;
    if (!gm->inventory || !gm->inventory->itemsList) return;
    auto flags = EntryFlags(save.itemsUnlocked, WithoutClone);
    for (const auto& item : *gm->inventory->itemsList)
        if (auto it = flags.find(WithoutClone(item->name)); it != flags.end())
            item->isUnlocked = it->second;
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
    // Names match by containment, which an empty name would give every administrator: such an
    // entry names nobody and is skipped.
    for (const auto& e : save.administratorsUnlocked) {
        ItemInfo entry = ParseItemInfo(e);
        std::string name = WithoutClone(entry.itemName);
        if (name.empty()) continue;
        for (Administrator* admin : roster->administrators)
            if (admin && admin->administratorSO && Contains(admin->administratorSO->name, name))
                admin->administratorSO->isUnlocked = entry.unlocked;
    }
    for (const auto& e : save.administratorsOutfitsUnlocked) {
        auto parts = Split(e, '-');
        std::string name = WithoutClone(parts[0]);
        if (parts.size() < 2 || name.empty()) continue;
        for (Administrator* admin : roster->administrators) {
            if (!admin || !admin->administratorSO || !admin->administratorSO->isUnlocked) continue;
            if (!Contains(admin->administratorSO->name, name)) continue;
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
    WriteSave();
}

SaveHandler* SaveHandler::Of(const GameManager* gm) {
    return gm ? dynamic_cast<SaveHandler*>(gm->saveHandler) : nullptr;
}

bool SaveHandler::SaveNow() {
    if (!gameLoaded) return false;
    return WriteSave();
}

bool SaveHandler::WriteSave() {
    DataDir& files = engine().files();
    std::string text = CurrentSave().ToText();
    // Most autosaves find the progress as it was: writing the same bytes again would change
    // nothing on disk but cost the syncs.
    if (!files.Exists(tempSavePath) && files.Read(path) == text) return true;
    std::string error;
    if (!files.WriteThrough(path, tempSavePath, text, &error)) {
        // A full disk fails every autosave: one warning for the whole run of failures.
        if (writeFailures_++ == 0)
            Log::Warning(error + "; the progress is kept and saved again at the next autosave");
        return false;
    }
    if (writeFailures_ > 0)
        Log::Info("The progress is saved again, after " + std::to_string(writeFailures_) +
                  " failed saves");
    writeFailures_ = 0;
    return true;
}

void SaveHandler::ReportState(Json& state) const {
    state["gameLoaded"] = gameLoaded;
}

}  // namespace kb
