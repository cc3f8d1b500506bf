/*
 * Turns the room window's sliders, buttons and tabs into changes of the selected object and of the
 * palette page shown. Start connects the widgets and listens for the room handler's selection;
 * from then on a new selection sets the sliders, and their values are applied straight back to the
 * object. Each edit asks the room handler for the current selection and does nothing without one.
 * Scene-set widgets and pages may be null and are checked before use.
 */
#include "miniroom/MiniRoomUIHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "i18n/TranslatedLabels.h"
#include "i18n/TranslationHandler.h"
#include "miniroom/MiniRoomObject.h"
#include "miniroom/MiniRoomSize.h"

namespace kb {

namespace {

void OnClick(Button* button, std::function<void()> action) {
    if (button) button->onClick.AddListener(std::move(action));
}

// Sets the slider and applies its value, limited to its range, whether or not it moved.
void SetAndApply(Slider* slider, float value, const std::function<void(float)>& apply) {
    if (!slider) return;
    // Set without notifying and then applied by hand, so `apply` is called directly, with what the
    // slider holds rather than the value passed in.
    slider->SetValueWithoutNotify(value);
    apply(slider->value());
}

}  // namespace

// Angles above 180 go down by a full turn: a reported 270 becomes -90, while 180 stays 180.
float SliderRotation(float degrees) {
    float r = ReportedRotation(degrees);
    return r > 180.0f ? r - 360.0f : r;
}

void MiniRoomUIHandler::Start() {
    roomHandler = MiniRoomHandler::Instance;
    // The selection event is subscribed before the sliders get their listeners; without a room
    // handler the panel still starts, with nothing selected and both sliders disabled.
    if (roomHandler)
        selected_ = roomHandler->onObjectSelected.Subscribe(
            [this](Component*, const MiniRoomHandler::ObjectSelected& e) {
                MiniRoomHandler_onObjectSelected(e.object);
            });
    if (sizeSlider) sizeSlider->onValueChanged.AddListener([this](float v) { SizeAdjust(v); });
    if (rotationSlider)
        rotationSlider->onValueChanged.AddListener([this](float v) { RotationAdjust(v); });
    OnClick(deleteButton, [this] { DeleteObject(); });
    OnClick(flip, [this] { FlipObject(); });
    OnClick(upButton, [this] { BringObjectUp(); });
    OnClick(downButton, [this] { BringObjectDown(); });
    OnClick(furnitureButton, [this] { SelectContent(furnitureContent); });
    OnClick(decorationButton, [this] { SelectContent(decorationContent); });
    OnClick(backgroundButton, [this] { SelectContent(backgroundContent); });
    OnClick(charactersButton, [this] { SelectContent(charactersContent); });
    // The panel starts when the window first opens: it shows the selection made before.
    MiniRoomHandler_onObjectSelected(roomHandler ? roomHandler->SelectedObject() : nullptr);
    // Later language changes come through the subscription; the direct call after it fills the
    // labels for the present language.
    translated_ = OnTranslationUpdated([this] { RefreshLabels(); });
    RefreshLabels();
    for (Node* page : {furnitureContent, decorationContent, backgroundContent, charactersContent})
        if (page && page->activeSelf()) return SelectContent(page);
}

// A key whose text comes back empty leaves its label as it is, so the text set in the scene stays
// as the fallback.
void MiniRoomUIHandler::RefreshLabels() {
    auto* translations = TranslationHandler::Instance;
    if (!translations) return;
    for (const auto& l : labels)
        if (std::string text = translations->GetText(l.key); !text.empty()) SetLabel(l.label, text);
}

void MiniRoomUIHandler::MiniRoomHandler_onObjectSelected(MiniRoomObject* selected) {
    for (Slider* slider : {sizeSlider, rotationSlider})
        if (slider) slider->interactable = selected != nullptr;
    // Both sliders go to 1, or the nearest value their range allows. The adjusters look the
    // selection up themselves, so they return early when the room handler has none.
    if (!selected) {
        SetAndApply(sizeSlider, 1, [this](float v) { SizeAdjust(v); });
        SetAndApply(rotationSlider, 1, [this](float v) { RotationAdjust(v); });
        return;
    }
    // Selecting an object can change it, because the sliders' values are written back: a scale
    // outside the slider's range is pulled into it, y takes the scale of x, and the object is
    // moved inside the room if it reached out.
    const RectTransform& rect = selected->node().rect();
    float rotation = SliderRotation(rect.rotation);
    SetAndApply(sizeSlider, rect.scale.x, [this](float v) { SizeAdjust(v); });
    SetAndApply(rotationSlider, rotation, [this](float v) { RotationAdjust(v); });
}

Node* MiniRoomUIHandler::SelectedNode() const {
    MiniRoomObject* selected = roomHandler ? roomHandler->SelectedObject() : nullptr;
    return selected ? &selected->node() : nullptr;
}

// An object grows no larger than the room, and stays all inside it as it grows.
void MiniRoomUIHandler::SizeAdjust(float value) {
    Node* n = SelectedNode();
    if (!n) return;
    // The room is the object's parent. Without a MiniRoomSize there, the slider's value is used
    // unlimited and the object is not moved.
    auto* room = n->parent() ? n->parent()->GetComponent<MiniRoomSize>() : nullptr;
    // For a room of 600 by 400 and a picture of 300 by 250 the limits are 2 and 1.6, so a slider
    // at 1.8 gives a scale of 1.6.
    if (room) value = std::min(value, room->LargestScale(n->Size()));
    n->rect().scale = {value, value};
    // KeepInside measures the object with its current scale, so the new scale has to be set before
    // this call.
    if (room) room->KeepInside(*n);
}

void MiniRoomUIHandler::RotationAdjust(float value) {
    if (Node* n = SelectedNode()) n->rect().rotation = value;
}

void MiniRoomUIHandler::DeleteObject() {
    Node* n = SelectedNode();
    if (!n) return;
    n->Destroy();
    // Needs no null check: SelectedNode gives a node only when roomHandler is set.
    roomHandler->SetSelectedObject(nullptr);
}

void MiniRoomUIHandler::FlipObject() {
    if (MiniRoomObject* selected = roomHandler ? roomHandler->SelectedObject() : nullptr)
        selected->FlipObject();
}

void MiniRoomUIHandler::BringObjectUp() {
    Node* n = SelectedNode();
    // Sibling order is the stacking order, back to front. Of three children, the one at index 2 is
    // already in front and stays; the one at index 1 moves to 2.
    if (n && n->parent() && n->siblingIndex() + 1 < static_cast<int>(n->parent()->childCount()))
        n->SetSiblingIndex(n->siblingIndex() + 1);
}

void MiniRoomUIHandler::BringObjectDown() {
    Node* n = SelectedNode();
    if (n && n->siblingIndex() > 0) n->SetSiblingIndex(n->siblingIndex() - 1);
}

void MiniRoomUIHandler::DisableContents() {
    for (Node* page : {furnitureContent, decorationContent, backgroundContent, charactersContent})
        if (page) page->SetActive(false);
}

// Hides the four pages first, then shows the chosen one, so two pages are not left visible
// together. With null the pages stay hidden and the scroll view keeps its content and position.
void MiniRoomUIHandler::SelectContent(Node* content) {
    DisableContents();
    // The tab of the page shown stands out.
    for (auto [tab, page] : {std::pair{furnitureButton, furnitureContent},
                             std::pair{decorationButton, decorationContent},
                             std::pair{backgroundButton, backgroundContent},
                             std::pair{charactersButton, charactersContent}})
        if (auto* image = tab ? tab->node().GetComponent<Image>() : nullptr)
            image->color = page == content ? shownTabColor : Color::White();
    if (!content) return;
    content->SetActive(true);
    if (iconsScrollView) {
        // The scroll view is shared by the pages, so it is pointed at the new one and its position
        // reset; otherwise the offset scrolled to on the previous page would carry over.
        iconsScrollView->content = content;
        iconsScrollView->SetNormalizedPosition({0, 0});
    }
}

void MiniRoomUIHandler::ReportState(Json& state) const {
    Json& room = state["miniRoom"];
    const char* page = nullptr;
    // The first active page in this order is reported, and null when none is active.
    for (auto [node, name] :
         {std::pair{furnitureContent, "furniture"}, std::pair{decorationContent, "decoration"},
          std::pair{backgroundContent, "background"}, std::pair{charactersContent, "characters"}})
        if (node && node->activeSelf() && !page) page = name;
    room["page"] = page ? Json(page) : Json(nullptr);
    auto slider = [](const Slider* s) {
        // Rounded to three decimals, so 1.23456 reports as about 1.235 and tiny float differences
        // do not show in the state.
        return s ? Json{{"value", std::round(s->value() * 1000) / 1000},
                        {"interactable", s->interactable}}
                 : Json(nullptr);
    };
    room["sizeSlider"] = slider(sizeSlider);
    room["rotationSlider"] = slider(rotationSlider);
}

}  // namespace kb
