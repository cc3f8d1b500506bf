/*
 * Shows a price with an optional name and picture, takes the money on yes and reports the outcome
 * through onPurchased. itemPrice links the steps: AskPurchase stores it, the labels print it and
 * Purchase charges it. Both buttons raise an answer, so an asker hears of a refusal as well. After
 * a failed payment the confirmation stays open beside the notice and can raise further answers,
 * which is why askers leave at the first.
 */
#include "progression/PurchaseScreen.h"

#include "core/GameManager.h"
#include "engine/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "i18n/TranslatedLabels.h"
#include "progression/PlayerHandler.h"

namespace kb {

void PurchaseScreen::Start() {
    if (yesButton) yesButton->onClick.AddListener([this] { Purchase(); });
    if (noButton) noButton->onClick.AddListener([this] { CancelPurchase(); });
}

void PurchaseScreen::OnEnable() {
    translated_ = OnTranslationUpdated([this] { UpdateText(); });
}

void PurchaseScreen::AskPurchase(std::int32_t price) {
    itemPrice = price;
    UpdatePriceText();
    // Clears the name and picture left by an earlier question.
    ShowItem({}, {});
    EnablePurchaseScreen(true);
}

void PurchaseScreen::AskPurchaseOf(std::int32_t price, const std::string& name,
                                   const std::string& picture) {
    AskPurchase(price);
    // Has to follow AskPurchase, which blanks both.
    ShowItem(name, picture);
}

void PurchaseScreen::ShowItem(const std::string& name, const std::string& picture) {
    SetLabel(itemNameText, name);
    if (!itemPicture) return;
    itemPicture->sprite = picture;
    // Without a picture the whole node is hidden, so no empty frame is left.
    itemPicture->node().SetActive(!picture.empty());
}

void PurchaseScreen::UpdatePriceText() {
    SetLabel(itemPriceText, Translate("purchasePriceText", {std::to_string(itemPrice)}));
}

void PurchaseScreen::Purchase() {
    auto* gm = GameManager::Instance;
    PlayerHandler* player = gm ? gm->playerHandler : nullptr;
    // The money is already taken when onPurchased is raised, so listeners see the new balance.
    // Without a player the answer is a refusal.
    bool paid = player && player->TryToPurchase(itemPrice);
    onPurchased.Raise(this, {paid});
    if (paid)
        EnablePurchaseScreen(false);
    else
        EnableNotEnoughMoneyScreen();
}

void PurchaseScreen::CancelPurchase() {
    onPurchased.Raise(this, {false});
    EnablePurchaseScreen(false);
}

void PurchaseScreen::EnablePurchaseScreen(bool value) {
    if (purchaseScreen) purchaseScreen->SetActive(value);
}

// "Sorry!" says what is missing: the price against the wallet.
void PurchaseScreen::EnableNotEnoughMoneyScreen() {
    auto* gm = GameManager::Instance;
    std::int32_t money = gm && gm->playerHandler ? gm->playerHandler->GetMoney() : 0;
    // With a price of 50 and 30 in the wallet, the text receives 50, 30 and 20.
    SetLabel(purchaseNotEnoughMoneyText,
             Translate("purchaseShortText", {std::to_string(itemPrice), std::to_string(money),
                                             std::to_string(itemPrice - money)}));
    if (notEnoughScreen) notEnoughScreen->SetActive(true);
}

void PurchaseScreen::UpdateText() {
    SetLabels({{title, &GameText::purchaseTextTitle},
               {description, &GameText::purchaseTextDescription},
               {ButtonCaption(yesButton), &GameText::purchaseText},
               {ButtonCaption(noButton), &GameText::cancelText},
               {purchaseNotEnoughMoneyTitleText, &GameText::sorryText},
               {purchaseNotEnoughMoneyText, &GameText::purchaseNotEnoughMoneyText},
               {notEnoughMoneyCloseButtonText, &GameText::closeText}});
    // The price sits inside a translated sentence, so it is built again from itemPrice when the
    // language changes.
    UpdatePriceText();
}

void PurchaseScreen::ReportState(Json& state) const {
    Json& windows = state["windows"];
    windows["purchase"] = purchaseScreen && purchaseScreen->activeInHierarchy();
    windows["notEnough"] = notEnoughScreen && notEnoughScreen->activeInHierarchy();
}

}  // namespace kb
