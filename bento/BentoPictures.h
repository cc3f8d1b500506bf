#pragma once

#include <array>
#include <vector>

#include "bento/Bento.h"

namespace kb {

class Node;

// The pictures of a bento's items, one node per part holding the pictures of that part side by
// side. A small value over the holder's four scene-set nodes; the holder binds what a tap on a
// picture does.
class BentoPictures {
public:
    // The nodes of Carbs, Protein, Vegetables and Drink; any may be missing.
    BentoPictures(Node* carbs, Node* protein, Node* vegetables, Node* drink);

    // The node of a part; null when there is none.
    Node* PlaceOf(BentoParts part) const;
    // A tappable picture of the item made from `itemTemplate` under its part's node, named after
    // the item, hit only where opaque, and laid out with the others `spacing` apart; null
    // without an item, a template or a node.
    Node* Show(const Node* itemTemplate, const ItemRef& item, float spacing) const;
    // The same under a node of the caller's choosing.
    static Node* ShowUnder(Node* place, const Node* itemTemplate, const ItemRef& item,
                           float spacing);
    // Takes a picture away and lays out the rest of its part.
    static void TakeOut(Node& picture, float spacing);
    // The pictures still shown, part by part, each part in child order.
    std::vector<Node*> Pictures() const;
    // Takes every picture away.
    void Clear() const;

private:
    static void LayOut(Node& place, float spacing);

    std::array<Node*, 4> places_;
};

}  // namespace kb
