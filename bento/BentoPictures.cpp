/*
 * Shows a bento's items as pictures, each a clone of a template put under the node of its part.
 * The class stores just those place nodes; the pictures are the places' children, so the child
 * lists are the record of what is shown. A destroyed picture can still be among the children,
 * which is why listing and layout skip those marked destroyed.
 */
#include "bento/BentoPictures.h"

#include <cstddef>

#include "effects/ImageRaycastAlphaLimit.h"
#include "engine/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"

namespace kb {

// The argument order matters: PlaceOf uses a part's value as the index into these places.
BentoPictures::BentoPictures(Node* carbs, Node* protein, Node* vegetables, Node* drink)
    : places_{carbs, protein, vegetables, drink} {}

Node* BentoPictures::PlaceOf(BentoParts part) const {
    auto index = static_cast<std::size_t>(part);
    return index < places_.size() ? places_[index] : nullptr;
}

Node* BentoPictures::Show(const Node* itemTemplate, const ItemRef& item, float spacing) const {
    return item ? ShowUnder(PlaceOf(item->bentoCategory), itemTemplate, item, spacing) : nullptr;
}

Node* BentoPictures::ShowUnder(Node* place, const Node* itemTemplate, const ItemRef& item,
                               float spacing) {
    if (!place || !itemTemplate || !item) return nullptr;
    Node& picture = place->AddChild(itemTemplate->Clone());
    picture.SetName(item->name);
    auto* image = picture.GetComponent<Image>();
    if (!image) image = &picture.AddComponent<Image>();
    image->sprite = item->itemSprite;
    if (!picture.GetComponent<Button>()) picture.AddComponent<Button>();
    if (!picture.GetComponent<ImageRaycastAlphaLimit>())
        picture.AddComponent<ImageRaycastAlphaLimit>();
    // Activated whatever the template's own state, so a hidden template can serve, and after the
    // sprite and components are set.
    picture.SetActive(true);
    LayOut(*place, spacing);
    return &picture;
}

void BentoPictures::TakeOut(Node& picture, float spacing) {
    // Marked destroyed before the layout, so that LayOut leaves it out and the others close the
    // gap.
    picture.Destroy();
    if (Node* place = picture.parent()) LayOut(*place, spacing);
}

// Any child of a place that is not destroyed counts as a picture, including one that Show did not
// create.
std::vector<Node*> BentoPictures::Pictures() const {
    std::vector<Node*> pictures;
    for (Node* place : places_)
        if (place)
            for (std::size_t i = 0; i < place->childCount(); ++i)
                if (!place->child(i)->destroyed()) pictures.push_back(place->child(i));
    return pictures;
}

void BentoPictures::Clear() const {
    for (Node* place : places_)
        if (place)
            for (std::size_t i = 0; i < place->childCount(); ++i) place->child(i)->Destroy();
}

// Pictures of one part stand side by side, centred, whatever was taken out; laid out whenever
// one comes or goes.
void BentoPictures::LayOut(Node& place, float spacing) {
    std::vector<Node*> shown;
    for (std::size_t i = 0; i < place.childCount(); ++i)
        if (!place.child(i)->destroyed()) shown.push_back(place.child(i));
    // The offsets centre the row on 0: with spacing 40, three pictures stand at -40, 0 and 40, two
    // at -20 and 20. With none the loop does not run, so the unsigned size() - 1 is not reached at
    // zero.
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i]->rect().anchoredPosition.x =
            (static_cast<float>(i) - (shown.size() - 1) / 2.0f) * spacing;
}

}  // namespace kb
