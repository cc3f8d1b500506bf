#include "administrators/SelectOutfitAdminButton.h"

#include "administrators/Administrator.h"
#include "administrators/AdministratorHandlerUI.h"
#include "engine/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"

namespace kb {

void SelectOutfitAdminButton::Start() {
    if (auto* button = node().GetComponent<Button>())
        button->onClick.AddListener([this] { OnClick(); });
    const auto* record = administrator ? administrator->administratorSO.get() : nullptr;
    if (!record || outfitIndex < 0 || outfitIndex >= static_cast<int>(record->adminOutfits.size()))
        return;
    const auto& outfit = record->adminOutfits[static_cast<std::size_t>(outfitIndex)];
    if (node().childCount() > 0)
        if (auto* image = node().child(0)->GetComponent<Image>())
            image->sprite = outfit.adminPortrait;
    isUnlocked = outfit.isUnlocked;
    HandleLocked();
}

// A locked outfit is earned through the rewarded-video offer, which is not in the game yet.
void SelectOutfitAdminButton::OnClick() {
    if (isUnlocked && administratorHandlerUI)
        administratorHandlerUI->SetOutfitAdmin(outfitIndex, administrator);
}

void SelectOutfitAdminButton::HandleLocked() {
    if (node().childCount() > 1) node().child(1)->SetActive(!isUnlocked);
}

}  // namespace kb
