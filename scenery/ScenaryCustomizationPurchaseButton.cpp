/*
 * Runs one buy button from lookup to sale. Awake resolves the record and its widgets, OnEnable
 * subscribes to catalogue updates and reads the unlock state, and a press sends an unlock request
 * whose success marks both the button and the catalogue. The button normally holds a definition,
 * while the unlock flag is kept in the catalogue's copy, so the state is asked of the handler and
 * not read from sCSO.
 */
#include "scenery/ScenaryCustomizationPurchaseButton.h"

#include "core/GameManager.h"
#include "effects/PlayAudio.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "progression/ItemDisplayName.h"
#include "progression/PlayerHandler.h"
#include "records/ContentLoader.h"
#include "rewards/UnlockRequest.h"
#include "scenery/ScenaryCustomizationHandler.h"
#include "scenery/ScenaryCustomizationUI.h"

namespace kb {

namespace {

ScenaryCustomizationHandler* Catalogue() {
    auto* gm = GameManager::Instance;
    return gm ? gm->scenaryCustomizationHandler : nullptr;
}

}  // namespace

void ScenaryCustomizationPurchaseButton::Awake() {
    cardButton = node().GetComponent<Button>();
    if (Node* buy = node().Find("Buy")) {
        purchaseButton = buy->GetComponent<Button>();
        if (Node* title = buy->Find("Title")) priceText = title->GetComponent<Text>();
    }
    if (!sCSO && !sCSOName.empty() && ContentLoader::Instance)
        sCSO = ContentLoader::Instance->catalog().Definition<SCSOBuilder>(sCSOName);
    if (sCSO)
        if (Node* picture = node().Find("Picture"))
            if (auto* image = picture->GetComponent<Image>()) image->SetSprite(sCSO->sprite);
    if (!sCSO)
        Log::Warning("The buy button " + node().Path() + " names the scenery record \"" + sCSOName +
                     "\", which is not in the catalogue");
}

void ScenaryCustomizationPurchaseButton::Start() {
    auto* gm = GameManager::Instance;
    if (gm && gm->scenaryCustomizationUI)
        gm->scenaryCustomizationUI->AddToCustomizationButtonPurchaseList(this);
}

void ScenaryCustomizationPurchaseButton::OnEnable() {
    ScenaryCustomizationHandler* catalogue = Catalogue();
    // Enabling can happen many times; the checks on the subscription and on bound_ keep one
    // listener each, without which a single press would ask several times.
    if (catalogue && !listUpdated_.active())
        listUpdated_ = catalogue->onObjectListUpdated.Subscribe(
            [this](Component*, const EmptyRecord&) { CheckState(); });
    if (!bound_) {
        for (Button* button : {purchaseButton, cardButton})
            if (button)
                button->onClick.AddListener([this] {
                    if (!isUnlocked) OnClick();
                });
        bound_ = true;
    }
    CheckState();
}

void ScenaryCustomizationPurchaseButton::CheckState() {
    ScenaryCustomizationHandler* catalogue = Catalogue();
    isUnlocked = catalogue && catalogue->CheckIfIsUnlocked(sCSO.get());
    // Must come before Refresh, which can only switch the buttons off: an unlocked record at a
    // sufficient level is made buyable here and disabled again there.
    SetBuyable(sCSO && !BelowLevel());
    Refresh();
}

void ScenaryCustomizationPurchaseButton::SetBuyable(bool buyable) {
    for (Button* button : {purchaseButton, cardButton})
        if (button) button->interactable = buyable;
}

// Without a player the level counts as 0, so a level-locked record that needs level 1 or more
// stays locked. Reaching exactly levelToUnlock is enough: for 5, level 5 passes and level 4 does
// not.
bool ScenaryCustomizationPurchaseButton::BelowLevel() const {
    auto* gm = GameManager::Instance;
    std::int32_t level = gm && gm->playerHandler ? gm->playerHandler->Level() : 0;
    return sCSO && sCSO->isLevelLocked && level < sCSO->levelToUnlock;
}

bool ScenaryCustomizationPurchaseButton::GetPurchaseButtonStatus() const {
    return purchaseButton && purchaseButton->interactable;
}

void ScenaryCustomizationPurchaseButton::Unlock(bool value) {
    isUnlocked = value;
    Refresh();
}

// Later tags overwrite earlier ones: an ad-locked record with price 200 that is level-locked until
// 6 shows "Level: 6" to a player at level 3 and "ADs" from level 6 on. Once unlocked, the sold tag
// ends the choice.
void ScenaryCustomizationPurchaseButton::Refresh() {
    if (isUnlocked) SetBuyable(false);
    if (!priceText || !sCSO) return;
    priceText->text = std::to_string(sCSO->price);
    if (isUnlocked) {
        priceText->text = kSoldTag;
        return;
    }
    if (sCSO->isADsLocked) priceText->text = kAdsTag;
    if (BelowLevel()) priceText->text = kLevelTag + std::to_string(sCSO->levelToUnlock);
}

void ScenaryCustomizationPurchaseButton::OnClick() {
    if (!sCSO) return;
    if (PlayAudio::Instance) PlayAudio::Instance->PlayButtonSFX();
    auto way = sCSO->isADsLocked ? UnlockOffer::Way::VIDEO : UnlockOffer::Way::COINS;
    request_.Ask({way, sCSO->price, DisplayName(sCSO->name), sCSO->Icon()}, [this] { Unlocked(); });
}

// Marks the button at once, then the catalogue copy; the handler's event lets the open category
// offer the new record.
void ScenaryCustomizationPurchaseButton::Unlocked() {
    Unlock(true);
    if (ScenaryCustomizationHandler* catalogue = Catalogue()) catalogue->UnlockObject(sCSO.get());
}

}  // namespace kb
