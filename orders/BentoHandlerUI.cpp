#include "orders/BentoHandlerUI.h"

#include <map>
#include <string>

#include "core/GameManager.h"
#include "effects/ImageRaycastAlphaLimit.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "orders/OrderHandler.h"
#include "progression/Inventory.h"

namespace kb {

void BentoHandlerUI::Start() {
    if (auto* gm = GameManager::Instance) bentoHandler = gm->bentoHandler;
    if (!bentoHandler) return;
    added_ = bentoHandler->onItemAddedEvent.Subscribe(
        [this](Component*, const BentoHandler::ItemAddedEvent& e) { ShowItem(e.item); });
    cleared_ = bentoHandler->onBentoClearedEvent.Subscribe(
        [this](Component*, const EmptyRecord&) { Clear(); });
}

Node* BentoHandlerUI::PlaceOf(BentoParts part) const {
    switch (part) {
        case BentoParts::Carbs:
            return carbsPlace;
        case BentoParts::Protein:
            return proteinPlace;
        case BentoParts::Vegetables:
            return vegetablePlace;
        case BentoParts::Drink:
            return drinkPlace;
    }
    return nullptr;
}

Node* BentoHandlerUI::MakeItemPicture(Node& place, const ItemRef& item) const {
    if (!item || !emptyItemObject) return nullptr;
    Node& picture = place.AddChild(emptyItemObject->Clone());
    picture.SetName(item->name);
    auto* image = picture.GetComponent<Image>();
    if (!image) image = &picture.AddComponent<Image>();
    image->sprite = item->itemSprite;
    if (!picture.GetComponent<Button>()) picture.AddComponent<Button>();
    if (!picture.GetComponent<ImageRaycastAlphaLimit>())
        picture.AddComponent<ImageRaycastAlphaLimit>();
    picture.SetActive(true);
    return &picture;
}

void BentoHandlerUI::ShowItem(const ItemRef& item) {
    Node* place = item ? PlaceOf(item->bentoCategory) : nullptr;
    Node* picture = place ? MakeItemPicture(*place, item) : nullptr;
    if (!picture) return;
    picture->GetComponent<Button>()->onClick.AddListener([this, item, picture, place] {
        if (bentoHandler) bentoHandler->RemoveItemOfPart(item);
        picture->Destroy();
        LayOut(*place, itemSpacing);
        MarkWrongItems(nullptr);
    });
    LayOut(*place, itemSpacing);
    MarkWrongItems(picture);
}

namespace {
const Color kWrongTint{1.0f, 0.55f, 0.55f, 1.0f};
constexpr float kShakeDegrees = 12;
constexpr float kShakeSeconds = 0.08f;
}  // namespace

// Pictures beyond what the order asks of their item, in the order they were put in, are wrong;
// the one just added shakes when it is.
void BentoHandlerUI::MarkWrongItems(const Node* added) {
    auto* gm = GameManager::Instance;
    if (!gm || !gm->orderHandler) return;
    std::map<std::string, int> wanted;
    for (const auto& item : gm->orderHandler->orderItems)
        if (item) ++wanted[item->name];
    for (Node* picture : GetItemsInBento()) {
        int& left = wanted[picture->name()];
        bool wrong = left <= 0;
        if (!wrong) --left;
        if (auto* image = picture->GetComponent<Image>())
            image->color = wrong ? kWrongTint : Color{1, 1, 1, 1};
        if (Node* mark = picture->Find("Wrong")) mark->SetActive(wrong);
        if (wrong && picture == added) {
            auto& tweens = scene().tweens();
            TweenId shake = tweens.Rotate(*picture, kShakeDegrees, kShakeSeconds, Ease::InOutQuad);
            tweens.SetLoops(shake, 4, true).OnComplete(shake, [picture] {
                picture->rect().rotation = 0;
            });
        }
    }
}

void BentoHandlerUI::Clear() {
    for (Node* place : {carbsPlace, proteinPlace, vegetablePlace, drinkPlace})
        if (place)
            for (std::size_t i = 0; i < place->childCount(); ++i) place->child(i)->Destroy();
}

void BentoHandlerUI::ReportState(Json& state) const {
    Json wrong = Json::array();
    for (Node* picture : GetItemsInBento())
        if (Node* mark = picture->Find("Wrong"); mark && mark->activeSelf())
            wrong.push_back(WithoutClone(picture->name()));
    state["wrongItems"] = wrong;
}

std::vector<Node*> BentoHandlerUI::GetItemsInBento() const {
    std::vector<Node*> pictures;
    for (Node* place : {carbsPlace, proteinPlace, vegetablePlace, drinkPlace})
        if (place)
            for (std::size_t i = 0; i < place->childCount(); ++i)
                if (!place->child(i)->destroyed()) pictures.push_back(place->child(i));
    return pictures;
}

// Pictures of one compartment stand side by side, centred, whatever was taken out; laid out
// whenever one comes or goes.
void BentoHandlerUI::LayOut(Node& place, float spacing) {
    std::vector<Node*> shown;
    for (std::size_t i = 0; i < place.childCount(); ++i)
        if (!place.child(i)->destroyed()) shown.push_back(place.child(i));
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i]->rect().anchoredPosition.x =
            (static_cast<float>(i) - (shown.size() - 1) / 2.0f) * spacing;
}

}  // namespace kb
