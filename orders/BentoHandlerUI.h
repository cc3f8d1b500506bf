#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "orders/BentoHandler.h"

namespace kb {

class ItemButton;
class Node;

// The bento on screen: a tappable picture of every added item in its compartment; tapping one
// takes that item out again.
class BentoHandlerUI : public Component {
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
    std::vector<Node*> GetItemsInBento() const;
    Node* EmptyObject() const { return emptyItemObject; }

    // A tappable picture of an item under `place`, made from the template (the relaxed bentos
    // make theirs here too); null without a template. The caller binds the tap.
    Node* MakeItemPicture(Node& place, const ItemRef& item) const;
    // Sets the pictures of one compartment side by side, centred, `spacing` apart.
    static void LayOut(Node& place, float spacing);

private:
    Node* PlaceOf(BentoParts part) const;
    void ShowItem(const ItemRef& item);
    void Clear();

    Subscription added_, cleared_;
};

}  // namespace kb
