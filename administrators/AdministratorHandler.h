#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Random.h"
#include "engine/StateReporter.h"
#include "persistence/SaveHandler.h"
#include "progression/PlayerHandler.h"
#include "records/ItemSOBuilder.h"

namespace kb {

class Administrator;
class GameManager;

// The roster of administrators in its fixed order and the current one: unlocks of characters
// and outfits, and the current administrator's voice lines on order and combo events.
// Administrators are told apart by their record's administratorName.
class AdministratorHandler : public Component, public StateReporter {
public:
    struct AdministratorChange {
        Administrator* administrator = nullptr;
    };
    struct AdministratorUnlocked {
        Administrator* administrator = nullptr;
    };

    std::vector<Administrator*> administrators;     // scene-set, in roster order
    Administrator* currentAdministrator = nullptr;  // scene-set
    GameManager* gameManager = nullptr;
    Random random;  // picks voice clips
    bool isCombo = false;

    Event<AdministratorChange> onAdministratorChanged;
    Event<AdministratorUnlocked> onAdministratorUnlocked;

    void Start() override;

    // Makes it current (no unlock check) and announces it.
    void SetAdiministrator(Administrator* administrator);
    void EnableBeginBoost();
    void EnableEndBoost();

    // Unlocks the first administrator in roster order whose unlockable item has this item's
    // name and announces it (also when it was unlocked already).
    void UnlockAdministrator(const ItemSOBuilder* item);
    // Unlocks every roster entry of that name; announces nothing.
    void UnlockAdministrator(const Administrator* administrator);
    bool IsAdminUnlocked(const Administrator* administrator) const;
    // The first roster entry of that name, or null.
    Administrator* GetAdministratorUpdated(const Administrator* administrator) const;
    // Selects and unlocks an outfit of that very roster entry.
    void UnlockAdministratorOutfit(Administrator* administrator, int outfitIndex);

    // Plays one clip of the list, drawn at random, on the voice channel.
    void PlaySound(const std::vector<std::string>* audioList);
    // A clip of the list at a uniform index; empty for a missing or empty list.
    std::string GetRandomSound(const std::vector<std::string>* audioList);

    // Voice lines of the current administrator (null lists without a voice record).
    const std::vector<std::string>* Welcome() const;
    const std::vector<std::string>* HappyBento() const;
    const std::vector<std::string>* SadBento() const;
    const std::vector<std::string>* ComboLine() const;

    void ReportState(Json& state) const override;

private:
    template <class Pick>
    const std::vector<std::string>* Line(Pick pick) const;

    // The level-up window's pictures of the administrators a level unlocks.
    void AddLevelUnlocks(const PlayerHandler::LevelUnlocks& unlocks) const;

    // The staff's entries of the save: the one on duty with its outfit, then each unlocked
    // administrator and its outfits, in roster order.
    void WriteSave(Save& save) const;
    // Restored in this order: the one on duty, the unlocks, then the outfits of the unlocked.
    void ReadSave(const Save& save);
    void RestoreSelection(const Save& save);
    void RestoreUnlocks(const Save& save);
    void RestoreOutfits(const Save& save);
    // The roster entries whose record's name contains `name`; none for an empty name, which every
    // name contains.
    std::vector<Administrator*> Named(const std::string& name) const;

    Subscription orderGenerated_, orderFailed_, combo_, stateReached_, delivered_, purchased_,
        levelUnlocks_;
    SaveHandler::Entries saved_;
};

}  // namespace kb
