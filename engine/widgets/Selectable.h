#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PointerHandler.h"

namespace kb {

class Graphic;

// Base of the controls: interactable flag and the colour transition of its target graphic.
class Selectable : public Component, public PointerHandler {
public:
    Selectable() = default;
    Selectable(const Selectable& o)
        : Component(o),
          targetGraphic(o.targetGraphic),
          interactable(o.interactable),
          normalColor(o.normalColor),
          pressedColor(o.pressedColor),
          disabledColor(o.disabledColor) {}

    Graphic* targetGraphic = nullptr;  // defaults to the node's own graphic
    bool interactable = true;
    Color normalColor = Color::White();
    Color pressedColor{0.8f, 0.8f, 0.8f, 1};
    Color disabledColor{0.75f, 0.75f, 0.75f, 0.6f};

    void Awake() override;
    void Update(float dt) override;
    bool IsInteractable() const;
    bool AcceptsInput() const override { return IsInteractable(); }
    bool HandlesPress() const override { return true; }
    void OnPointerDown(const PointerEventData&) override { pressed_ = true; }
    void OnPointerUp(const PointerEventData&) override { pressed_ = false; }

protected:
    void OnDisable() override { pressed_ = false; }

private:
    bool pressed_ = false;
};

}  // namespace kb
