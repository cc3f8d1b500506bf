#pragma once

#include <vector>

#include "bento/Bento.h"
#include "bento/BentoPictures.h"
#include "engine/Component.h"

namespace kb {

class Image;
class Node;
class ScenaryCustomizableObject;

// One free-form bento of the relaxed window: its items per part within the part limits, its
// price, its four decorations (box, napkin, chopsticks, cup holder), and the pictures of its
// items, which take an item out again when tapped while the bento is being edited.
class RelaxedBentoObject : public Component {
public:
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

    // What the bento holds: its parts, limits, price.
    const Bento& Contents() const { return bento_; }

    // Appends the item to its part unless the part is full, then shows it on the bento.
    void AddItemToPart(const ItemRef& item);
    // Removes the first entry of the item's part with the item's name.
    void RemoveItemOfPart(const ItemRef& item) { bento_.RemoveItemOfPart(item); }
    // Empties the four parts; the pictures stay until ClearBentoTransform.
    void ClearBento() { bento_.ClearBento(); }
    // Destroys every item picture on the bento.
    void ClearBentoTransform() { Pictures().Clear(); }

    Image* BentoImage() const { return bentoImage; }
    Image* NapkinImage() const { return napkinImage; }
    Image* HashiImage() const { return hashiImage; }
    Image* DrinkHolderImage() const { return drinkHolderImage; }
    // The decoration of one of the four images; null when the image has none.
    ScenaryCustomizableObject* Decoration(Image* image) const;

    // The view side: the picture of an added item under its part's node.
    void ItemAddedEvent(const ItemRef& item);
    // A picture of the item under `position`, made from the shop bento's template.
    void InstantiateItem(const ItemRef& item, Node* position);
    // The item pictures, part by part, each in child order.
    std::vector<Node*> GetItemsInParts() const { return Pictures().Pictures(); }

private:
    BentoPictures Pictures() const {
        return {carbsTransform, proteinTransform, vegetableTransform, drinkTransform};
    }

    // A relaxed bento holds 3 carbs, 2 protein, 2 vegetables and 1 drink.
    Bento bento_{{{BentoParts::Carbs, 3},
                  {BentoParts::Protein, 2},
                  {BentoParts::Vegetables, 2},
                  {BentoParts::Drink, 1}}};
};

}  // namespace kb
