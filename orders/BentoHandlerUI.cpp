/*
 * Keeps the pictures on screen in step with the bento and marks those the order does not want. An
 * added item raises an event that makes a picture here; tapping the picture takes the item out of
 * the bento and the picture off the screen. After either change all pictures are judged afresh
 * against the current order's items, and a cleared bento removes them together.
 */
#include "orders/BentoHandlerUI.h"

#include <map>
#include <string>

#include "core/GameManager.h"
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
        [this](Component*, const EmptyRecord&) { Pictures().Clear(); });
}

void BentoHandlerUI::ShowItem(const ItemRef& item) {
    Node* picture = Pictures().Show(emptyItemObject, item, itemSpacing);
    if (!picture) return;
    // The removed event is not subscribed to: the tapped picture takes itself away, so with two of
    // the same item the one tapped is the one that goes. Code that removes an item by another path
    // leaves its picture standing.
    picture->GetComponent<Button>()->onClick.AddListener([this, item, picture] {
        if (bentoHandler) bentoHandler->RemoveItemOfPart(item);
        BentoPictures::TakeOut(*picture, itemSpacing);
        // Taking one out can make a surplus picture of the same item right again, so the marks are
        // redone; null means that none shakes.
        MarkWrongItems(nullptr);
    });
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
        // Each picture uses up one wanted item of its name. With one wanted and two pictures, the
        // first brings the count to 0 and the second is wrong; a name not in the order starts at 0
        // and is wrong at once.
        int& left = wanted[picture->name()];
        bool wrong = left <= 0;
        if (!wrong) --left;
        if (auto* image = picture->GetComponent<Image>())
            image->color = wrong ? kWrongTint : Color{1, 1, 1, 1};
        if (Node* mark = picture->Find("Wrong")) mark->SetActive(wrong);
        if (wrong && picture == added) {
            auto& tweens = scene().tweens();
            TweenId shake = tweens.Rotate(*picture, kShakeDegrees, kShakeSeconds, Ease::InOutQuad);
            // When the loops end the rotation is set to exactly 0, so the picture rests upright
            // wherever the last swing stopped.
            tweens.SetLoops(shake, 4, true).OnComplete(shake, [picture] {
                picture->rect().rotation = 0;
            });
        }
    }
}

void BentoHandlerUI::ReportState(Json& state) const {
    Json wrong = Json::array();
    // Read back from the visible marks, so a wrong picture whose template has no "Wrong" node is
    // not listed.
    for (Node* picture : GetItemsInBento())
        if (Node* mark = picture->Find("Wrong"); mark && mark->activeSelf())
            wrong.push_back(WithoutClone(picture->name()));
    state["wrongItems"] = wrong;
}

}  // namespace kb
