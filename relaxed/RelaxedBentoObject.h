#pragma once

#include <map>
#include <vector>

#include "engine/Component.h"
#include "orders/BentoHandler.h"
#include "records/Enumerations.h"
#include "records/ItemSOBuilder.h"

namespace kb {

class Image;
class Node;
class ScenaryCustomizableObject;

// One free-form bento of the relaxed window: its items per part within the part limits, its
// price, its four decorations (box, napkin, chopsticks, cup holder), and the pictures of its
// items, which take an item out again when tapped while the bento is being edited.
class RelaxedBentoObject : public Component {
public:
    using BentoPartsItemsStruct = BentoHandler::BentoPartsItemsStruct;

    Node* carbsTransform = nullptr;  // scene-set: where each part's item pictures stand
    Node* proteinTransform = nullptr;
    Node* vegetableTransform = nullptr;
    Node* drinkTransform = nullptr;
    Image* bentoImage = nullptr;  // scene-set; each image carries a ScenaryCustomizableObject
    Image* napkinImage = nullptr;
    Image* hashiImage = nullptr;
    Image* drinkHolderImage = nullptr;
    float itemSize = 64;     // scene-set: the side of an item picture
    float itemSpacing = 44;  // scene-set: distance between pictures in one part

    std::map<BentoParts, int> bentoPartsLimits;
    std::vector<BentoPartsItemsStruct> bentoPartsItemsList;  // Carbs, Protein, Vegetables, Drink

    RelaxedBentoObject();

    // Appends the item to its part unless the part is full, then shows it on the bento.
    void AddItemToPart(const ItemRef& item);
    // Removes the first entry of the item's part with the item's name.
    void RemoveItemOfPart(const ItemRef& item);
    // The sum of the sell prices of every item, repeats counted.
    std::int32_t GetBentoPrice() const;
    void ClearBento();
    // Destroys every item picture on the bento.
    void ClearBentoTransform();
    BentoPartsItemsStruct* GetBentoPartsItemsStruct(BentoParts part);
    int GetBentoPartsItemLimit(BentoParts part) const;
    bool HasItems() const;

    Image* BentoImage() const { return bentoImage; }
    Image* NapkinImage() const { return napkinImage; }
    Image* HashiImage() const { return hashiImage; }
    Image* DrinkHolderImage() const { return drinkHolderImage; }
    // The decoration of one of the four images; null when the image has none.
    ScenaryCustomizableObject* Decoration(Image* image) const;

    // The view side: the picture of an added item under its part's node.
    void ItemAddedEvent(const ItemRef& item);
    void InstantiateItem(const ItemRef& item, Node* position);
    // The item pictures, part by part, each in child order.
    std::vector<Node*> GetItemsInParts() const;

private:
    Node* PlaceOf(BentoParts part) const;
    static void ClearTransform(Node* node);
};

}  // namespace kb
