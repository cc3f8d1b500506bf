/*
 * Connects the roster of administrators to the rest of the game. Start subscribes to the game's
 * events: state changes run the current administrator's boosts, order and combo events play voice
 * lines, purchases unlock characters, and a level-up collects their pictures. Unlock flags and
 * worn outfits live in the administrators and their records, which the save callbacks write out
 * and restore. Voice lines pass from the current administrator's voice record through a random
 * draw to the audio player.
 */
#include "administrators/AdministratorHandler.h"

#include <optional>

#include "administrators/Administrator.h"
#include "core/GameManager.h"
#include "effects/PlayAudio.h"
#include "engine/Log.h"
#include "orders/AnimationsEnabler.h"
#include "orders/ComboHandler.h"
#include "orders/OrderHandler.h"
#include "progression/Inventory.h"

namespace kb {

namespace {

// Compares names and not pointers, so two separate components with the same administratorName
// count as one administrator. A null or a missing record on either side matches nothing, which
// lets callers use a->administratorSO without a check after a match.
bool SameName(const Administrator* a, const Administrator* b) {
    return a && b && a->administratorSO && b->administratorSO &&
           a->administratorSO->administratorName == b->administratorSO->administratorName;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// One administrator's outfit entry, "A(Clone)-0:True|1:False|": the record's name, then each
// outfit's number and whether it is unlocked.
std::string OutfitEntryText(const AdministratorSOBuilder& record) {
    // The record's asset name is written here, not administratorName, because Named looks entries
    // up by asset name on loading.
    std::string text = record.name + "-";
    for (std::size_t k = 0; k < record.adminOutfits.size(); ++k)
        text +=
            std::to_string(k) + ":" + (record.adminOutfits[k].isUnlocked ? "True" : "False") + "|";
    return text;
}

// An outfit entry as read: the name it gives (without "(Clone)"), the numbers of its unlocked
// outfits in file order, and the unlocked pieces that give no number.
struct OutfitEntry {
    std::string name;
    std::vector<int> unlocked;
    std::vector<std::string> unnumbered;
};

// Nothing for an entry without its "-" or without a name.
std::optional<OutfitEntry> ReadOutfitEntry(const std::string& text) {
    auto parts = Split(text, '-');
    OutfitEntry entry{WithoutClone(parts[0]), {}, {}};
    if (parts.size() < 2 || entry.name.empty()) return std::nullopt;
    for (const auto& piece : Split(parts[1], '|')) {
        auto kv = Split(piece, ':');
        // Locked outfits and the empty piece after the last "|" are dropped here:
        // "0:True|1:False|" yields just outfit 0.
        if (piece.empty() || kv.size() < 2 || !Contains(kv[1], "True")) continue;
        try {
            // std::stoi throws for text without a leading number and for a number too large for
            // int. Both exceptions derive from std::exception, so one bad piece does not lose the
            // rest of the entry.
            entry.unlocked.push_back(std::stoi(kv[0]));
        } catch (const std::exception&) {
            // Kept so that RestoreOutfits can name the piece in its warning.
            entry.unnumbered.push_back(piece);
        }
    }
    return entry;
}

}  // namespace

void AdministratorHandler::Start() {
    gameManager = GameManager::Instance;
    // Without a game manager nothing is subscribed, and the save entries are not registered
    // either.
    if (!gameManager) return;
    stateReached_ = gameManager->onGameStateReached.Subscribe(
        [this](Component*, const GameManager::GameStateChanged& e) {
            // Checked at the event and not once in Start, so the boosts run just for the handler
            // that the game manager names at that moment.
            if (gameManager->administratorHandler != this || !currentAdministrator) return;
            if (e.state == GameManager::GameState::ADMIN_BEGIN) currentAdministrator->BeginBoost();
            if (e.state == GameManager::GameState::ADMIN_END) currentAdministrator->EndBoost();
        });
    if (auto* orders = gameManager->orderHandler) {
        orderGenerated_ = orders->onOrderGenerated.Subscribe(
            [this](Component*, const OrderHandler::OrderGenerated&) {
                // During a combo the welcome gives way to the combo line, which the combo event
                // plays.
                if (!isCombo) PlaySound(Welcome());
            });
        orderFailed_ = orders->onOrderFailed.Subscribe(
            [this](Component*, const EmptyRecord&) { PlaySound(SadBento()); });
    }
    if (auto* combos = gameManager->comboHandler)
        combo_ =
            combos->onCombo.Subscribe([this, combos](Component*, const ComboHandler::Combo& e) {
                // Stored before the early return, so the event that ends a combo also lets
                // welcomes play again.
                isCombo = e.isCombo;
                if (!isCombo) return;
                if (const auto* outfit =
                        currentAdministrator ? currentAdministrator->CurrentOutfit() : nullptr)
                    combos->SetComboPicture(outfit->adminFullImage);
                PlaySound(ComboLine());
            });
    if (auto* cues = AnimationsEnabler::Instance)
        delivered_ = cues->onBentoDelivered.Subscribe(
            [this](Component*, const EmptyRecord&) { PlaySound(HappyBento()); });
    if (auto* inventory = gameManager->inventory)
        purchased_ = inventory->onInventoryItemPurchased.Subscribe(
            [this](Component*, const Inventory::InventoryItemPurchased& e) {
                // The event reports the purchased item; one that belongs to no administrator falls
                // through the loop without effect.
                UnlockAdministrator(e.item);
            });
    if (auto* player = gameManager->playerHandler)
        levelUnlocks_ = player->onCollectLevelUnlocks.Subscribe(
            [this](Component*, const PlayerHandler::LevelUnlocks& e) { AddLevelUnlocks(e); });
    // The writing and reading callbacks are registered as a pair; a field added to WriteSave needs
    // its counterpart in ReadSave.
    saved_ = SaveHandler::Keep(
        gameManager, SaveHandler::RestorePhase::Staff, [this](Save& save) { WriteSave(save); },
        [this](const Save& save) { ReadSave(save); });
}

// Appends to the list the event carries, so other listeners can add pictures to the same one. It
// shows outfit 0, not the worn outfit, and changes no unlock flag. If two administrators have
// levelToUnlock 3, reaching level 3 adds two pictures in roster order.
void AdministratorHandler::AddLevelUnlocks(const PlayerHandler::LevelUnlocks& unlocks) const {
    for (const Administrator* admin : administrators)
        if (admin && admin->administratorSO &&
            admin->administratorSO->levelToUnlock == unlocks.level)
            if (const auto* outfit = admin->administratorSO->Outfit(0))
                unlocks.pictures->push_back(outfit->adminFullImage);
}

// The pointer is stored before the event is raised because listeners read currentAdministrator
// again; the window's paused picture does so. Null is accepted and passed on to the listeners.
void AdministratorHandler::SetAdiministrator(Administrator* administrator) {
    currentAdministrator = administrator;
    onAdministratorChanged.Raise(this, {administrator});
}

// Runs the boost at once, without checking the game state or which handler the game manager names.
// The effect comes on top of the one the state event triggers.
void AdministratorHandler::EnableBeginBoost() {
    if (currentAdministrator) currentAdministrator->BeginBoost();
}

void AdministratorHandler::EnableEndBoost() {
    if (currentAdministrator) currentAdministrator->EndBoost();
}

void AdministratorHandler::UnlockAdministrator(const ItemSOBuilder* item) {
    if (!item) return;
    for (Administrator* a : administrators) {
        if (!a || !a->administratorSO || !a->administratorSO->unlockableItem) continue;
        // Items are matched by itemName, so the purchased item need not be the same object as the
        // one in the record.
        if (a->administratorSO->unlockableItem->itemName != item->itemName) continue;
        a->administratorSO->isUnlocked = true;
        onAdministratorUnlocked.Raise(this, {a});
        // One purchase unlocks at most one administrator, even if several share the item.
        return;
    }
}

// The flag is set on the roster's own record, so the argument may be another component with the
// same name. Null matches nothing.
void AdministratorHandler::UnlockAdministrator(const Administrator* administrator) {
    for (Administrator* a : administrators)
        if (SameName(a, administrator)) a->administratorSO->isUnlocked = true;
}

bool AdministratorHandler::IsAdminUnlocked(const Administrator* administrator) const {
    for (const Administrator* a : administrators)
        if (SameName(a, administrator) && a->administratorSO->isUnlocked) return true;
    return false;
}

Administrator* AdministratorHandler::GetAdministratorUpdated(
    const Administrator* administrator) const {
    for (Administrator* a : administrators)
        if (SameName(a, administrator)) return a;
    return nullptr;
}

void AdministratorHandler::UnlockAdministratorOutfit(Administrator* administrator,
                                                     int outfitIndex) {
    for (Administrator* a : administrators) {
        // Pointers are compared here, unlike in the name-based lookups: another component with the
        // same name is not touched.
        if (!a || a != administrator || !a->administratorSO) continue;
        auto& outfits = a->administratorSO->adminOutfits;
        // The range is checked before SelectOutfit, so a bad index changes neither the worn outfit
        // nor the flags. With two outfits, 0 and 1 pass.
        if (outfitIndex < 0 || outfitIndex >= static_cast<int>(outfits.size())) continue;
        a->SelectOutfit(outfitIndex);
        AdminOutfitsStruct unlocked = outfits[static_cast<std::size_t>(outfitIndex)];
        unlocked.isUnlocked = true;
        outfits[static_cast<std::size_t>(outfitIndex)] = unlocked;
    }
}

void AdministratorHandler::PlaySound(const std::vector<std::string>* audioList) {
    // The clip is drawn before the audio player is looked up, so the random sequence advances the
    // same way with or without sound.
    std::string clip = GetRandomSound(audioList);
    if (PlayAudio::Instance) PlayAudio::Instance->PlayVoiceSFX(clip);
}

std::string AdministratorHandler::GetRandomSound(const std::vector<std::string>* audioList) {
    if (!audioList || audioList->empty()) return {};
    // The upper bound must be exclusive: for three clips the call is Next(0, 3), and the valid
    // indices are 0 to 2. The empty list has to be ruled out first, since it has no valid index.
    int index = random.Next(0, static_cast<int>(audioList->size()));
    return (*audioList)[static_cast<std::size_t>(index)];
}

// Takes a pointer to one of the voice record's lists, so the null checks are written once for all
// four lines. The returned pointer refers into the voice record and must not be kept beyond that
// record's life.
template <class Pick>
const std::vector<std::string>* AdministratorHandler::Line(Pick pick) const {
    if (!currentAdministrator || !currentAdministrator->administratorSO) return nullptr;
    const auto& voice = currentAdministrator->administratorSO->administratorSound;
    return voice ? &((*voice).*pick) : nullptr;
}

const std::vector<std::string>* AdministratorHandler::Welcome() const {
    return Line(&AdministratorSoundSOBuilder::welcome);
}
const std::vector<std::string>* AdministratorHandler::HappyBento() const {
    return Line(&AdministratorSoundSOBuilder::happyBento);
}
const std::vector<std::string>* AdministratorHandler::SadBento() const {
    return Line(&AdministratorSoundSOBuilder::sadBento);
}
const std::vector<std::string>* AdministratorHandler::ComboLine() const {
    return Line(&AdministratorSoundSOBuilder::combo);
}

// Without a current administrator, the selection fields of the save stay as they were. The two
// lists are appended to and not cleared, so the save has to arrive with them empty or entries
// would be doubled.
void AdministratorHandler::WriteSave(Save& save) const {
    if (currentAdministrator && currentAdministrator->administratorSO) {
        save.selectedAdmin = currentAdministrator->administratorSO->name;
        save.selectedAdminOutfit = currentAdministrator->selectOutfitIndex;
    }
    // Locked administrators are left out entirely, their outfits included.
    for (const Administrator* admin : administrators) {
        if (!admin || !admin->administratorSO || !admin->administratorSO->isUnlocked) continue;
        const AdministratorSOBuilder& record = *admin->administratorSO;
        save.administratorsUnlocked.push_back(ItemInfo{record.name, true}.ToText());
        save.administratorsOutfitsUnlocked.push_back(OutfitEntryText(record));
    }
}

// The unlocks have to come before the outfits, because RestoreOutfits skips administrators that
// are still locked.
void AdministratorHandler::ReadSave(const Save& save) {
    RestoreSelection(save);
    RestoreUnlocks(save);
    RestoreOutfits(save);
}

// Matching by part lets a saved "A" find the working copy "A(Clone)". Callers strip "(Clone)"
// first, so the match works whether or not the record has been copied yet.
std::vector<Administrator*> AdministratorHandler::Named(const std::string& name) const {
    std::vector<Administrator*> named;
    if (name.empty()) return named;
    for (Administrator* admin : administrators)
        if (admin && admin->administratorSO && Contains(admin->administratorSO->name, name))
            named.push_back(admin);
    return named;
}

void AdministratorHandler::RestoreSelection(const Save& save) {
    for (Administrator* admin : Named(WithoutClone(save.selectedAdmin))) {
        // The outfit is set before the change is announced, because listeners pick the picture
        // from selectOutfitIndex.
        admin->selectOutfitIndex = save.selectedAdminOutfit;
        SetAdiministrator(admin);
    }
}

// The flags are set directly and not through UnlockAdministrator(item), so loading raises no
// onAdministratorUnlocked and opens no window. Administrators without an entry keep the flag their
// record has.
void AdministratorHandler::RestoreUnlocks(const Save& save) {
    for (const auto& text : save.administratorsUnlocked) {
        ItemInfo entry = ParseItemInfo(text);
        for (Administrator* admin : Named(WithoutClone(entry.itemName)))
            admin->administratorSO->isUnlocked = entry.unlocked;
    }
}

// Each unlocked outfit becomes the one worn, so the highest unlocked one is worn after a load.
void AdministratorHandler::RestoreOutfits(const Save& save) {
    for (const auto& text : save.administratorsOutfitsUnlocked) {
        auto entry = ReadOutfitEntry(text);
        if (!entry) continue;
        for (Administrator* admin : Named(entry->name)) {
            if (!admin->administratorSO->isUnlocked) continue;
            for (const auto& piece : entry->unnumbered)
                Log::Warning("Skipped the outfit entry \"" + piece +
                             "\" of the save: no outfit number");
            // The calls follow file order: for unlocked outfits 0 and 2, both are unlocked and the
            // last call selects 2.
            for (int outfit : entry->unlocked) UnlockAdministratorOutfit(admin, outfit);
        }
    }
}

// The name and outfit stay null without a current administrator, so a reader can tell that case
// from outfit 0. Names here are administratorName, not the asset names used in the save.
void AdministratorHandler::ReportState(Json& state) const {
    Json unlocked = Json::array();
    for (const Administrator* a : administrators)
        if (a && a->administratorSO && a->administratorSO->isUnlocked)
            unlocked.push_back(a->administratorSO->administratorName);
    Json admin = {{"name", nullptr}, {"outfit", nullptr}, {"unlocked", std::move(unlocked)}};
    if (currentAdministrator && currentAdministrator->administratorSO) {
        admin["name"] = currentAdministrator->AdministratorName();
        admin["outfit"] = currentAdministrator->selectOutfitIndex;
    }
    state["admin"] = std::move(admin);
}

}  // namespace kb
