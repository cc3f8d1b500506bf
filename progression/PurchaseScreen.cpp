#include "progression/PurchaseScreen.h"

#include "core/GameManager.h"
#include "engine/Node.h"
#include "engine/widgets/Button.h"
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
    EnablePurchaseScreen(true);
}

void PurchaseScreen::Purchase() {
    auto* gm = GameManager::Instance;
    PlayerHandler* player = gm ? gm->playerHandler : nullptr;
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

void PurchaseScreen::EnableNotEnoughMoneyScreen() {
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
}

void PurchaseScreen::ReportState(Json& state) const {
    Json& windows = state["windows"];
    windows["purchase"] = purchaseScreen && purchaseScreen->activeInHierarchy();
    windows["notEnough"] = notEnoughScreen && notEnoughScreen->activeInHierarchy();
}

}  // namespace kb
