#include "progression/PurchaseScreen.h"

#include "core/GameManager.h"
#include "engine/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "i18n/TranslationHandler.h"
#include "progression/PlayerHandler.h"

namespace kb {

namespace {
void SetCaption(Button* button, const std::string& text) {
    if (button && button->node().childCount() > 0)
        SetLabel(button->node().child(0)->GetComponent<Text>(), text);
}
}  // namespace

void PurchaseScreen::Start() {
    if (yesButton) yesButton->onClick.AddListener([this] { Purchase(); });
    if (noButton) noButton->onClick.AddListener([this] { CancelPurchase(); });
}

void PurchaseScreen::OnEnable() {
    if (auto* translations = TranslationHandler::Instance)
        translated_ = translations->onTranslationUpdated.Subscribe(
            [this](Component*, const EmptyRecord&) { UpdateText(); });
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
    if (!TranslationHandler::Instance) return;
    const GameText& t = TranslationHandler::Instance->gameText;
    SetLabel(title, t.purchaseTextTitle);
    SetLabel(description, t.purchaseTextDescription);
    SetCaption(yesButton, t.purchaseText);
    SetCaption(noButton, t.cancelText);
    SetLabel(purchaseNotEnoughMoneyTitleText, t.sorryText);
    SetLabel(purchaseNotEnoughMoneyText, t.purchaseNotEnoughMoneyText);
    SetLabel(notEnoughMoneyCloseButtonText, t.closeText);
}

void PurchaseScreen::ReportState(Json& state) const {
    Json& windows = state["windows"];
    windows["purchase"] = purchaseScreen && purchaseScreen->activeInHierarchy();
    windows["notEnough"] = notEnoughScreen && notEnoughScreen->activeInHierarchy();
}

}  // namespace kb
