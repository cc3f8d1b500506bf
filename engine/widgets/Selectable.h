#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PointerHandler.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/InteractableFlag.h"

namespace kb {

class Graphic;

// Base of the controls: interactable flag and the colour transition of its target graphic. The
// scene asks it to look again only after something its look depends on may have changed.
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
    InteractableFlag interactable = true;
    Color normalColor = Color::White();
    Color pressedColor{0.8f, 0.8f, 0.8f, 1};
    Color disabledColor{0.75f, 0.75f, 0.75f, 0.6f};

    void Awake() override;
    // Re-tints the target graphic when the control's state or an enclosing group's changed.
    void RefreshLook();
    bool IsInteractable() const;
    bool AcceptsInput() const override { return IsInteractable(); }
    bool HandlesPress() const override { return true; }
    void OnPointerDown(const PointerEventData&) override { SetPressed(true); }
    void OnPointerUp(const PointerEventData&) override { SetPressed(false); }
    std::uint8_t Roles() const override { return kSelectableRole; }

protected:
    void OnDisable() override { SetPressed(false); }

private:
    enum class Look { Unset, Normal, Pressed, Disabled };
    Look CurrentLook() const;
    void SetPressed(bool pressed);

    bool pressed_ = false;
    mutable CanvasGroupChain groups_;
    Look look_ = Look::Unset;  // what `tintedGraphic_` shows
    Graphic* tintedGraphic_ = nullptr;
};

template <>
inline constexpr std::uint8_t kRoleOf<Selectable> = kSelectableRole;

}  // namespace kb
