#include "administrators/AdministratorHandler.h"

#include "administrators/Administrator.h"
#include "core/GameManager.h"
#include "effects/PlayAudio.h"
#include "orders/AnimationsEnabler.h"
#include "orders/ComboHandler.h"
#include "orders/OrderHandler.h"
#include "progression/Inventory.h"

namespace kb {

namespace {

bool SameName(const Administrator* a, const Administrator* b) {
    return a && b && a->administratorSO && b->administratorSO &&
           a->administratorSO->administratorName == b->administratorSO->administratorName;
}

}  // namespace

void AdministratorHandler::Start() {
    gameManager = GameManager::Instance;
    if (!gameManager) return;
    stateReached_ = gameManager->onGameStateReached.Subscribe(
        [this](Component*, const GameManager::GameStateChanged& e) {
            if (gameManager->administratorHandler != this || !currentAdministrator) return;
            if (e.state == GameManager::GameState::ADMIN_BEGIN) currentAdministrator->BeginBoost();
            if (e.state == GameManager::GameState::ADMIN_END) currentAdministrator->EndBoost();
        });
    if (auto* orders = gameManager->orderHandler) {
        orderGenerated_ = orders->onOrderGenerated.Subscribe(
            [this](Component*, const OrderHandler::OrderGenerated&) {
                if (!isCombo) PlaySound(Welcome());
            });
        orderFailed_ = orders->onOrderFailed.Subscribe(
            [this](Component*, const EmptyRecord&) { PlaySound(SadBento()); });
    }
    if (auto* combos = gameManager->comboHandler)
        combo_ =
            combos->onCombo.Subscribe([this, combos](Component*, const ComboHandler::Combo& e) {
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
                UnlockAdministrator(e.item);
            });
    if (auto* player = gameManager->playerHandler)
        levelUnlocks_ = player->onCollectLevelUnlocks.Subscribe(
            [this](Component*, const PlayerHandler::LevelUnlocks& e) { AddLevelUnlocks(e); });
}

void AdministratorHandler::AddLevelUnlocks(const PlayerHandler::LevelUnlocks& unlocks) const {
    for (const Administrator* admin : administrators)
        if (admin && admin->administratorSO &&
            admin->administratorSO->levelToUnlock == unlocks.level)
            if (const auto* outfit = admin->administratorSO->Outfit(0))
                unlocks.pictures->push_back(outfit->adminFullImage);
}

void AdministratorHandler::SetAdiministrator(Administrator* administrator) {
    currentAdministrator = administrator;
    onAdministratorChanged.Raise(this, {administrator});
}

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
        if (a->administratorSO->unlockableItem->itemName != item->itemName) continue;
        a->administratorSO->isUnlocked = true;
        onAdministratorUnlocked.Raise(this, {a});
        return;
    }
}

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
        if (!a || a != administrator || !a->administratorSO) continue;
        auto& outfits = a->administratorSO->adminOutfits;
        if (outfitIndex < 0 || outfitIndex >= static_cast<int>(outfits.size())) continue;
        a->SelectOutfit(outfitIndex);
        AdminOutfitsStruct unlocked = outfits[static_cast<std::size_t>(outfitIndex)];
        unlocked.isUnlocked = true;
        outfits[static_cast<std::size_t>(outfitIndex)] = unlocked;
    }
}

void AdministratorHandler::PlaySound(const std::vector<std::string>* audioList) {
    std::string clip = GetRandomSound(audioList);
    if (PlayAudio::Instance) PlayAudio::Instance->PlayVoiceSFX(clip);
}

std::string AdministratorHandler::GetRandomSound(const std::vector<std::string>* audioList) {
    if (!audioList || audioList->empty()) return {};
    int index = random.Next(0, static_cast<int>(audioList->size()));
    return (*audioList)[static_cast<std::size_t>(index)];
}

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
