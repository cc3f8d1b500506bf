#pragma once

#include <vector>

#include "bento/BentoPictures.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/StateReporter.h"
#include "orders/BentoHandler.h"

namespace kb {

class ItemButton;
class Node;

// The bento on screen: a tappable picture of every added item in its compartment; tapping one
// takes that item out again. A picture the order does not ask for is marked wrong at once: it
// turns red, shakes and shows the template's "Wrong" mark.
class BentoHandlerUI : public Component, public StateReporter {
public:
    BentoHandler* bentoHandler = nullptr;
    Node* emptyItemObject = nullptr;  // scene-set template of an item picture
    Node* carbsPlace = nullptr;       // scene-set compartment nodes
    Node* proteinPlace = nullptr;
    Node* vegetablePlace = nullptr;
    Node* drinkPlace = nullptr;
    std::vector<ItemButton*> itemsButtons;
    float itemSpacing = 110;  // scene-set: distance between pictures in one compartment

    void Start() override;

    void AddItemButton(ItemButton* button) { itemsButtons.push_back(button); }
    // The item pictures, part by part, each part in child order.
    std::vector<Node*> GetItemsInBento() const { return Pictures().Pictures(); }
    // The template of an item picture; the relaxed bentos make theirs from it too.
    Node* EmptyObject() const { return emptyItemObject; }

    void ReportState(Json& state) const override;

private:
    BentoPictures Pictures() const {
        return {carbsPlace, proteinPlace, vegetablePlace, drinkPlace};
    }
    void ShowItem(const ItemRef& item);
    void MarkWrongItems(const Node* added);

    Subscription added_, cleared_;
};

}  // namespace kb
