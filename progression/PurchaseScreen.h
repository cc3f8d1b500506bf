#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/SingleInstance.h"
#include "engine/StateReporter.h"

namespace kb {

class Button;
class Image;
class Node;
class Text;

// The one confirmation dialog for everything bought with money. The asker subscribes to
// onPurchased, asks, and leaves at the first answer.
class PurchaseScreen : public Component,
                       public SingleInstance<PurchaseScreen>,
                       public StateReporter {
public:
    struct Purchased {
        bool purchased = false;  // the money was spent
    };

    Node* purchaseScreen = nullptr;  // scene-set
    Text* title = nullptr;
    Text* description = nullptr;
    Button* yesButton = nullptr;  // captions are their first children
    Button* noButton = nullptr;
    Node* notEnoughScreen = nullptr;
    Text* purchaseNotEnoughMoneyTitleText = nullptr;
    Text* purchaseNotEnoughMoneyText = nullptr;
    Text* notEnoughMoneyCloseButtonText = nullptr;
    Text* itemNameText = nullptr;  // scene-set: what is being bought and for how much
    Text* itemPriceText = nullptr;
    Image* itemPicture = nullptr;
    std::int32_t itemPrice = 0;
    Event<Purchased> onPurchased;

    ~PurchaseScreen() override { UnregisterInstance(this); }
    void Awake() override { RegisterInstance(this); }
    void Start() override;
    void OnEnable() override;

    void AskPurchase(std::int32_t price);
    // Asks as AskPurchase does, naming the thing bought and showing its picture.
    void AskPurchaseOf(std::int32_t price, const std::string& name, const std::string& picture);
    void Purchase();
    void CancelPurchase();
    void EnablePurchaseScreen(bool value);
    void EnableNotEnoughMoneyScreen();
    void UpdateText();

    void ReportState(Json& state) const override;

private:
    void UpdatePriceText();
    void ShowItem(const std::string& name, const std::string& picture);

    Subscription translated_;
};

}  // namespace kb
