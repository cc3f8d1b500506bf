#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/GameManager.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "records/AdministratorSOBuilder.h"

namespace kb {

struct GameText;

// One character who can run the shop: its record (a working copy once it has started), the
// outfit it wears and the boost it grants while it is the current administrator. The day cycle
// calls BeginBoost when an order enters ADMIN_BEGIN and EndBoost when it enters ADMIN_END; each
// character class adds its own effect to those two phases.
class Administrator : public Component {
public:
    struct BoostSet {
        GameManager::GameState gameState = GameManager::GameState::ADMIN_BEGIN;
    };

    // The character's record. The scene names the authored definition (`administratorSOName`);
    // it is read when the component wakes and replaced by a working copy when it starts.
    std::shared_ptr<AdministratorSOBuilder> administratorSO;
    std::string administratorSOName;     // scene-set, as "administratorSO": the record's name
    std::int32_t selectOutfitIndex = 0;  // scene-set

    Event<BoostSet> onBoostSet;

    void Awake() override;
    void Start() override;

    // Replaces the record by a working copy ("(Clone)" appended to its asset name).
    virtual void UpdateAdministratorSO();
    // Raise onBoostSet for their phase when there is a record and someone listens.
    virtual void BeginBoost();
    virtual void EndBoost();

    // Wears outfit `index` of the record from now on; whether that outfit may be worn is the
    // caller's check.
    void SelectOutfit(std::int32_t index) { selectOutfitIndex = index; }

    // The record's administratorName; empty without a record.
    const std::string& AdministratorName() const;
    // The outfit shown: outfit 0 with fewer than two outfits, else the selected one. Null
    // without a record or outfits.
    const AdminOutfitsStruct* CurrentOutfit() const;

protected:
    // The translated text that describes this character's boost; null for none.
    using BonusTextField = std::string GameText::*;
    virtual BonusTextField BonusText() const { return nullptr; }
    // The game manager and its order handler, when present.
    static GameManager* Manager() { return GameManager::Instance; }
    static OrderHandler* Orders();

private:
    void RaiseBoostSet(GameManager::GameState phase);
    void Instance_onTranslationUpdated();

    Subscription translationUpdated_;
};

}  // namespace kb
