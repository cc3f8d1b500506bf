/*
 * Shows one outfit and turns a click into a preview or, while the outfit is locked, into the offer
 * of a video. Start copies the lock state from the administrator's record into isUnlocked; clicks
 * follow that copy, and Earn updates both the copy and the handler.
 */
#include "administrators/SelectOutfitAdminButton.h"

#include "administrators/Administrator.h"
#include "administrators/AdministratorHandler.h"
#include "administrators/AdministratorHandlerUI.h"
#include "core/GameManager.h"
#include "engine/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "i18n/TranslatedLabels.h"

namespace kb {

void SelectOutfitAdminButton::Start() {
    if (auto* button = node().GetComponent<Button>())
        button->onClick.AddListener([this] { OnClick(); });
    const auto* record = administrator ? administrator->administratorSO.get() : nullptr;
    // With no record or an index outside the outfits, the picture, isUnlocked and the lock cover
    // stay as they were.
    if (!record || outfitIndex < 0 || outfitIndex >= static_cast<int>(record->adminOutfits.size()))
        return;
    const auto& outfit = record->adminOutfits[static_cast<std::size_t>(outfitIndex)];
    if (node().childCount() > 0)
        if (auto* image = node().child(0)->GetComponent<Image>())
            image->sprite = outfit.adminPortrait;
    isUnlocked = outfit.isUnlocked;
    HandleLocked();
}

void SelectOutfitAdminButton::OnClick() {
    if (isUnlocked) {
        if (administratorHandlerUI)
            administratorHandlerUI->SetOutfitAdmin(outfitIndex, administrator);
        return;
    }
    std::string name = administrator ? administrator->AdministratorName() : std::string();
    video_.Ask({UnlockOffer::Way::VIDEO, 0, Translate("outfitRewardText", {name}), {}},
               [this] { Earn(); });
}

void SelectOutfitAdminButton::Earn() {
    // Must come before OnClick below, which would otherwise offer the video again instead of
    // previewing the outfit.
    isUnlocked = true;
    auto* gm = GameManager::Instance;
    if (gm && gm->administratorHandler)
        gm->administratorHandler->UnlockAdministratorOutfit(administrator, outfitIndex);
    OnClick();
    HandleLocked();
}

void SelectOutfitAdminButton::HandleLocked() {
    if (node().childCount() > 1) node().child(1)->SetActive(!isUnlocked);
}

}  // namespace kb
