#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/StateReporter.h"
#include "miniroom/MiniRoomHandler.h"

namespace kb {

class Button;
class Node;
class ScrollView;
class Slider;
class Text;

// The room window's control panel: size and rotation of the selected object, delete, mirror, one
// step forwards or backwards, and the palette's four pages.
class MiniRoomUIHandler : public Component, public StateReporter {
public:
    // A label of the window and the translation key of its text.
    struct TranslatedLabel {
        Text* label = nullptr;
        std::string key;
    };

    MiniRoomHandler* roomHandler = nullptr;  // the room's instance, taken at start
    Slider* sizeSlider = nullptr;            // scene-set, with their ranges
    Slider* rotationSlider = nullptr;
    Button* deleteButton = nullptr;  // scene-set as "delete"
    Button* flip = nullptr;
    Button* upButton = nullptr;
    Button* downButton = nullptr;
    ScrollView* iconsScrollView = nullptr;
    Node* furnitureContent = nullptr;
    Node* decorationContent = nullptr;
    Node* backgroundContent = nullptr;
    Node* charactersContent = nullptr;
    Button* furnitureButton = nullptr;
    Button* decorationButton = nullptr;
    Button* backgroundButton = nullptr;
    Button* charactersButton = nullptr;
    Color shownTabColor{1, 0.85f, 0.48f, 1};  // scene-set: the tint of the shown page's tab
    std::vector<TranslatedLabel> labels;      // scene-set

    void Start() override;

    void SizeAdjust(float value);
    void RotationAdjust(float value);
    void DeleteObject();
    void FlipObject();
    void BringObjectUp();
    void BringObjectDown();
    // Shows one page of the palette in the scroll view, the others hidden.
    void SelectContent(Node* content);
    void DisableContents();
    // The sliders follow the selection: disabled at 1 without one, its scale and its rotation in
    // (-180, 180] with one.
    void MiniRoomHandler_onObjectSelected(MiniRoomObject* selected);

    void ReportState(Json& state) const override;

private:
    Node* SelectedNode() const;
    void RefreshLabels();

    Subscription selected_, translated_;
};

// A rotation of 0 to 360 degrees as the rotation slider shows it, in (-180, 180].
float SliderRotation(float degrees);

}  // namespace kb
