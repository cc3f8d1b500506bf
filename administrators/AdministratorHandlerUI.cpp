/*
 * Shows the administrators on screen: the current one's pictures, the details window with its
 * outfit buttons, and the window announcing an unlock. Events from the handler and the game state
 * trigger the redraws. The details window works on shownAdministrator_ and selectedOutfitIndex, a
 * preview that reaches the administrator and the handler when the activation button calls
 * SelectAdmin. Texts are rebuilt from this stored state, so a language change can refresh windows
 * that are already open.
 */
#include "administrators/AdministratorHandlerUI.h"

#include "administrators/Administrator.h"
#include "administrators/AdministratorHandler.h"
#include "administrators/SelectOutfitAdminButton.h"
#include "core/GameManager.h"
#include "engine/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "i18n/TranslatedLabels.h"
#include "progression/ItemDisplayName.h"

namespace kb {

namespace {
// Null stands for a missing administrator, a missing record or an index out of range, and callers
// then leave the previous picture in place. The pointer refers into the record's vector, so it is
// meant for immediate use.
const AdminOutfitsStruct* OutfitOf(const Administrator* admin, int index) {
    if (!admin || !admin->administratorSO) return nullptr;
    const auto& outfits = admin->administratorSO->adminOutfits;
    return index >= 0 && index < static_cast<int>(outfits.size())
               ? &outfits[static_cast<std::size_t>(index)]
               : nullptr;
}
void Show(Image* image, const std::string& picture) {
    if (image) image->sprite = picture;
}
}  // namespace

void AdministratorHandlerUI::Start() {
    auto* gm = GameManager::Instance;
    if (!gm) return;
    administratorHandler = gm->administratorHandler;
    if (administratorHandler) {
        changed_ = administratorHandler->onAdministratorChanged.Subscribe(
            [this](Component*, const AdministratorHandler::AdministratorChange& e) {
                UpdateAdminSprite(e.administrator);
            });
        unlocked_ = administratorHandler->onAdministratorUnlocked.Subscribe(
            [this](Component*, const AdministratorHandler::AdministratorUnlocked& e) {
                if (e.administrator) EnableUnlockedAdminWindow(e.administrator);
            });
        // The event covers later changes; the administrator already on duty has to be drawn here.
        UpdateAdminSprite(administratorHandler->currentAdministrator);
    }
    stateChanged_ = gm->onGameStateChanged.Subscribe(
        [this](Component*, const GameManager::GameStateChanged& e) {
            bool stopped = e.state == GameManager::GameState::STOPPED;
            // The picture is set before the node is shown, so it appears with the current outfit.
            if (stopped) SetStoppedAdminImage();
            if (adminGameStoppedImage) adminGameStoppedImage->node().SetActive(stopped);
        });
    translated_ = OnTranslationUpdated([this] { UpdateText(); });
    // The subscription reports later changes, so visibility for the present state is set once by
    // hand.
    if (adminGameStoppedImage)
        adminGameStoppedImage->node().SetActive(gm->currentState ==
                                                GameManager::GameState::STOPPED);
}

// With fewer than two outfits the stored index is ignored: one outfit and an index of 3 give 0.
// With two or more the index is returned unchecked, and OutfitOf does the range check.
int AdministratorHandlerUI::CheckForOutfitIndex(const Administrator* administrator) {
    if (!administrator || !administrator->administratorSO ||
        administrator->administratorSO->adminOutfits.size() < 2)
        return 0;
    return administrator->selectOutfitIndex;
}

int AdministratorHandlerUI::CheckForOutfitIndexCurrentAdmin() const {
    return CheckForOutfitIndex(administratorHandler ? administratorHandler->currentAdministrator
                                                    : nullptr);
}

// The details window uses adminPicture too, so a change of administrator replaces the picture
// previewed there.
void AdministratorHandlerUI::UpdateAdminSprite(Administrator* administrator) {
    if (const auto* outfit = OutfitOf(administrator, CheckForOutfitIndex(administrator))) {
        Show(adminPicture, outfit->adminFullImage);
        Show(administratorUIImage, outfit->adminPortrait);
    }
    // This reads the handler's current administrator, not the argument, and so relies on the
    // handler storing it before raising the event.
    SetStoppedAdminImage();
}

void AdministratorHandlerUI::SetStoppedAdminImage() {
    const Administrator* current =
        administratorHandler ? administratorHandler->currentAdministrator : nullptr;
    if (const auto* outfit = OutfitOf(current, CheckForOutfitIndexCurrentAdmin()))
        Show(adminGameStoppedImage, outfit->adminFullImage);
}

// Fills the window for one administrator and opens it. Calling it again for another replaces the
// outfit buttons and the click listener, and starts the preview at the outfit that administrator
// wears.
void AdministratorHandlerUI::EnableAdminDetails(Administrator* administrator) {
    if (!administrator || !administrator->administratorSO) return;
    const auto& record = *administrator->administratorSO;
    ClearAdminOutfitsPlace();
    SetLabel(adminNameText, record.administratorName);
    SetLabel(rewardText, record.rewardDescription);
    selectedOutfitIndex = CheckForOutfitIndex(administrator);
    if (const auto* outfit = OutfitOf(administrator, selectedOutfitIndex))
        Show(adminPicture, outfit->adminFullImage);
    if (record.unlockableItem) Show(unlockedItem, record.unlockableItem->Icon());
    // Has to be set before the next call and before UpdateActivationButton, because both take the
    // administrator from this field.
    shownAdministrator_ = administrator;
    UpdateUnlockText();
    InstatiateOutfitButtons(administrator);
    if (adminGalleryDetails) adminGalleryDetails->SetActive(true);
    if (activationButton) {
        // The button is reused for all administrators, and a listener holds the one it was made
        // for. Without the removal, a click would also select those shown earlier.
        activationButton->onClick.RemoveAllListeners();
        bool unlocked = CheckIfIsUnlocked(administrator);
        if (unlocked)
            activationButton->onClick.AddListener(
                [this, administrator] { SelectAdmin(administrator); });
    }
    UpdateActivationButton();
    onSelectAdminWindowEnabled.Raise(this, {});
}

void AdministratorHandlerUI::UpdateActivationButton() {
    const Administrator* shown = shownAdministrator_;
    if (!activationButton || !shown) return;
    // On duty means this administrator in this outfit. If the current one wears outfit 0 and
    // outfit 1 is previewed, the button stays usable and offers activation, which is how an outfit
    // is changed.
    bool onDuty = administratorHandler && administratorHandler->currentAdministrator == shown &&
                  shown->selectOutfitIndex == selectedOutfitIndex;
    activationButton->interactable = CheckIfIsUnlocked(shown) && !onDuty;
    SetLabel(ButtonCaption(activationButton),
             Translate(onDuty ? "adminOnDutyText" : "activateText"));
}

void AdministratorHandlerUI::SelectAdmin(Administrator* administrator) {
    if (!administratorHandler) return;
    administratorHandler->SetAdiministrator(administrator);
    // SetAdiministrator has already redrawn the pictures through its event, but with the outfit
    // worn before. The outfit is selected here, so the pictures and the button have to be updated
    // once more.
    administrator->SelectOutfit(selectedOutfitIndex);
    UpdateAdminSprite(administrator);
    UpdateActivationButton();
}

// Changes the preview alone; the administrator's own selectOutfitIndex stays until SelectAdmin.
void AdministratorHandlerUI::SetOutfitAdmin(int index, Administrator* administrator) {
    selectedOutfitIndex = index;
    if (const auto* outfit = OutfitOf(administrator, index))
        Show(adminPicture, outfit->adminFullImage);
    UpdateActivationButton();
}

void AdministratorHandlerUI::InstatiateOutfitButtons(Administrator* administrator) {
    if (!outfitsButtonsPlace || !selectOutfitButtonTemplate || !administrator->administratorSO)
        return;
    const auto count = administrator->administratorSO->adminOutfits.size();
    for (std::size_t i = 0; i < count; ++i) {
        Node& copy = outfitsButtonsPlace->AddChild(selectOutfitButtonTemplate->Clone());
        // Spreads the buttons evenly around the centre, one button width plus 16 apart. Three
        // buttons 100 wide land at -116, 0 and 116, and two at -58 and 58. Inside the loop count
        // is at least 1, so the unsigned count - 1 cannot wrap.
        copy.rect().anchoredPosition.x =
            (static_cast<float>(i) - (count - 1) / 2.0f) * (copy.rect().sizeDelta.x + 16);
        auto& button = copy.AddComponent<SelectOutfitAdminButton>();
        button.outfitIndex = static_cast<int>(i);
        button.administrator = administrator;
        button.administratorHandlerUI = this;
        // Shown last, once the button has its index, administrator and window.
        copy.SetActive(true);
    }
}

// Destroys whatever is below the place, so nothing permanent, such as the button template, may be
// kept there.
void AdministratorHandlerUI::ClearAdminOutfitsPlace() {
    if (!outfitsButtonsPlace) return;
    for (std::size_t i = 0; i < outfitsButtonsPlace->childCount(); ++i)
        outfitsButtonsPlace->child(i)->Destroy();
}

// The lookup goes by name through the roster, so it reads the roster's flag even for another
// component of that name. Without a handler everyone counts as locked.
bool AdministratorHandlerUI::CheckIfIsUnlocked(const Administrator* administrator) const {
    return administratorHandler && administratorHandler->IsAdminUnlocked(administrator);
}

// The administrator must not be null, as its outfit index is read straight away; the event
// subscription checks this first.
void AdministratorHandlerUI::EnableUnlockedAdminWindow(Administrator* administrator) {
    if (const auto* outfit = OutfitOf(administrator, administrator->selectOutfitIndex))
        Show(adminUnlockedImage, outfit->adminFullImage);
    // UpdateText builds the joining message from this field, so it is set first.
    joined_ = administrator;
    UpdateText();
    if (adminUnlockedWindow) adminUnlockedWindow->SetActive(true);
}

void AdministratorHandlerUI::UpdateText() {
    // The general description goes in first and is overwritten below when someone has joined and
    // has an unlockable item; otherwise it stays.
    SetLabels({{titleUnlockedAdminWindow, &GameText::congratulationsText},
               {descriptionUnlockedAdminWindow, &GameText::adminUnlockedDescriptionText},
               {closeUnlockedAdminWindow, &GameText::closeText}});
    // Who joined, and the food whose purchase brought them.
    const Administrator* joined = joined_;
    if (joined && joined->administratorSO && joined->administratorSO->unlockableItem)
        SetLabel(descriptionUnlockedAdminWindow,
                 Translate("adminJoinedText",
                           {joined->AdministratorName(),
                            ItemDisplayName(*joined->administratorSO->unlockableItem)}));
    UpdateUnlockText();
    UpdateActivationButton();
}

// What buying the food that unlocks the shown administrator takes, or that it is done.
void AdministratorHandlerUI::UpdateUnlockText() {
    const Administrator* shown = shownAdministrator_;
    if (!shown || !shown->administratorSO) return;
    const ItemSOBuilder* item = shown->administratorSO->unlockableItem.get();
    // Without an item the text stays empty. Otherwise the name, price and required level are
    // passed in that order, the numbers as plain text.
    std::string text = item ? Translate("adminUnlockItemText",
                                        {ItemDisplayName(*item), std::to_string(item->buyPrice),
                                         std::to_string(item->levelToUnlock)})
                            : std::string();
    // The notice goes above the purchase text, on its own line. Without an item there is no second
    // line, so the line break is left out too.
    if (CheckIfIsUnlocked(shownAdministrator_))
        text = Translate("adminAlreadyUnlockedText") + (text.empty() ? "" : "\n" + text);
    SetLabel(unlockedItemText, text);
}

}  // namespace kb
