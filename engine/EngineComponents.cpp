/*
 * Makes the engine's widgets known to the component registry, tying the names used in JSON to C++
 * members, methods and enum values. RegisterEngineComponents is the way in: it registers enums and
 * animation structs first, then the graphics, the controls and the remaining components. Fields
 * that widgets inherit from Graphic or Selectable are added by two shared templates, so each is
 * named in one place. The strings are what authored data refers to: a member can be renamed
 * freely, but changing its string breaks the data that uses it.
 */
#include "engine/ComponentRegistry.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/AudioSource.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Outline.h"
#include "engine/widgets/RectMask.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"

namespace kb {

// Animation keys are written compactly as [time, value].
template <>
struct FieldCodec<AnimationKey> {
    static void Read(AnimationKey& k, const Json& j, LoadContext& ctx) {
        if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
            ctx.Fail("expected a key [time, value]");
        // [0.5, 2] becomes a key at time 0.5 with value 2. The braces fill the members in order,
        // so time must stay the first member of AnimationKey.
        k = {j[0].get<float>(), j[1].get<float>()};
    }
    // A key is just two numbers and holds no references, so there is nothing to remap.
    static void Remap(AnimationKey&, const RefMap&) {}
};

namespace {

// The lists carry names without values, so a name is tied to its enumerator by position alone. A
// new enumerator needs its name at the same place here, and reordering one side without the other
// would give names the wrong meaning.
void RegisterEnums() {
    RegisterEnum<Image::Type>({"Simple", "Sliced", "Filled"});
    RegisterEnum<Image::FillMethod>({"Horizontal", "Vertical", "Radial360"});
    RegisterEnum<TextAnchor>({"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft",
                              "MiddleCenter", "MiddleRight", "LowerLeft", "LowerCenter",
                              "LowerRight"});
    RegisterEnum<AnimatedProperty>({"PosX", "PosY", "ScaleX", "ScaleY", "Rotation", "ColorR",
                                    "ColorG", "ColorB", "ColorA", "Fill", "Active"});
}

// These are plain structs nested in component data rather than components, so they are described
// through StructBuilder and need no registry argument. A clip holds its tracks and events, and a
// track holds its keys, which are read by the FieldCodec above.
void RegisterAnimationStructs() {
    StructBuilder<Rect>()
        .Field("x", &Rect::x)
        .Field("y", &Rect::y)
        .Field("w", &Rect::w)
        .Field("h", &Rect::h);
    StructBuilder<AnimationTrack>()
        .Field("path", &AnimationTrack::path)
        .Field("property", &AnimationTrack::property)
        .Field("keys", &AnimationTrack::keys);
    StructBuilder<AnimationEventKey>()
        .Field("time", &AnimationEventKey::time)
        .Field("function", &AnimationEventKey::function);
    StructBuilder<AnimationClip>()
        .Field("name", &AnimationClip::name)
        .Field("length", &AnimationClip::length)
        .Field("loop", &AnimationClip::loop)
        .Field("tracks", &AnimationClip::tracks)
        .Field("events", &AnimationClip::events);
    // The JSON name "bool" is a C++ keyword, which a member cannot be called; hence boolName, with
    // boolValue under "value" beside it.
    StructBuilder<AnimatorTransition>()
        .Field("from", &AnimatorTransition::from)
        .Field("to", &AnimatorTransition::to)
        .Field("trigger", &AnimatorTransition::trigger)
        .Field("bool", &AnimatorTransition::boolName)
        .Field("value", &AnimatorTransition::boolValue);
}

// Templated on the concrete widget so that the chain goes on with TypeBuilder<T>: after the shared
// fields, a caller can still add members of T itself. T must derive from Graphic for its member
// pointers to apply.
template <class T>
TypeBuilder<T>& GraphicFields(TypeBuilder<T>& b) {
    return b.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

// Works as GraphicFields does, for widgets derived from Selectable.
template <class T>
TypeBuilder<T>& SelectableFields(TypeBuilder<T>& b) {
    return b.Field("targetGraphic", &Selectable::targetGraphic)
        .Field("interactable", &Selectable::interactable)
        .Field("normalColor", &Selectable::normalColor)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("disabledColor", &Selectable::disabledColor);
}

void RegisterGraphics(ComponentRegistry& r) {
    // The builder gets a name because GraphicFields takes it by non-const reference, which cannot
    // bind to a temporary.
    auto image = r.Register<Image>("Image");
    GraphicFields(image)
        .Field("sprite", &Image::sprite)
        .Field("imageType", &Image::type)  // "type" names the component
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("fillAmount", &Image::fillAmount)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("border", &Image::border)
        .Field("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold)
        .Field("uvRect", &Image::uvRect);
    auto text = r.Register<Text>("Text");
    GraphicFields(text)
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("wrap", &Text::wrap)
        .Field("bestFit", &Text::bestFit)
        .Field("minSize", &Text::minSize);
}

void RegisterControls(ComponentRegistry& r) {
    auto button = r.Register<Button>("Button");
    SelectableFields(button).Field("onClick", &Button::onClick);
    // "isOn" is bound to the data member isOn_ itself, so access through the field does not pass
    // through SetIsOn. SetIsOn is registered separately as a method that can be called by name.
    auto toggle = r.Register<Toggle>("Toggle");
    SelectableFields(toggle)
        .Field("isOn", &Toggle::isOn_)
        .Field("graphic", &Toggle::graphic)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Method("SetIsOn", &Toggle::SetIsOn);
    // As with the toggle, "value" reaches value_ directly and bypasses SetValue.
    auto slider = r.Register<Slider>("Slider");
    SelectableFields(slider)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value_)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("SetValue", &Slider::SetValue);
    r.Register<ScrollView>("ScrollView")
        .Field("content", &ScrollView::content)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("decelerationRate", &ScrollView::decelerationRate);
}

void RegisterOthers(ComponentRegistry& r) {
    r.Register<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    // Has no fields to set; registering it is enough for data to name it.
    r.Register<RectMask>("RectMask");
    r.Register<Outline>("Outline")
        .Field("effectColor", &Outline::effectColor)
        .Field("effectDistance", &Outline::effectDistance);
    r.Register<Animator>("Animator")
        .Field("clips", &Animator::clips)
        .Field("transitions", &Animator::transitions)
        .Field("defaultState", &Animator::defaultState)
        .Field("speed", &Animator::speed)
        .Field("unscaledTime", &Animator::unscaledTime)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("Play", &Animator::Play);
    r.Register<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("mute", &AudioSource::mute)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

}  // namespace

void RegisterEngineComponents() {
    auto& r = ComponentRegistry::Instance();
    // "Image" stands for the whole set: once it is found, a repeated call returns without
    // registering anything twice. If that name changes in RegisterGraphics, it must change here
    // too.
    if (r.Find("Image")) return;
    RegisterEnums();
    RegisterAnimationStructs();
    RegisterGraphics(r);
    RegisterControls(r);
    RegisterOthers(r);
}

}  // namespace kb
