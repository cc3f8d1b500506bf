/*
 * Tells the component registry which mini room components a scene can name, and which of their
 * members it can set or call. Each string is a name used in scene data, tied here to a C++ type or
 * member. Most strings equal the member's name, but a few differ, so a rename on either side has
 * to be checked against this list.
 */
#include "miniroom/MiniRoomComponents.h"

#include "effects/Toast.h"
#include "engine/ComponentRegistry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "miniroom/MiniRoomBackground.h"
#include "miniroom/MiniRoomDraggable.h"
#include "miniroom/MiniRoomHandler.h"
#include "miniroom/MiniRoomInstantiateItemButton.h"
#include "miniroom/MiniRoomObject.h"
#include "miniroom/MiniRoomSize.h"
#include "miniroom/MiniRoomUIHandler.h"

namespace kb {

void RegisterMiniRoomComponents(ComponentRegistry& r) {
    // Only this component offers methods to scene actions here: the pair that enables and disables
    // the room window. Its "background" is separate from the field of the same name on
    // MiniRoomBackground.
    r.Register<MiniRoomHandler>("MiniRoomHandler")
        .Field("miniRoomWindow", &MiniRoomHandler::miniRoomWindow)
        .Field("instantiationPlace", &MiniRoomHandler::instantiationPlace)
        .Field("instantiationTemplate", &MiniRoomHandler::instantiationTemplate)
        .Field("background", &MiniRoomHandler::background)
        .Method("EnableMiniRoomWindow", &MiniRoomHandler::EnableMiniRoomWindow)
        .Method("DisableMiniRoomWindow", &MiniRoomHandler::DisableMiniRoomWindow);
    // Registered by name alone, with no fields for a scene to set; the same holds for MiniRoomSize
    // and MiniRoomDraggable.
    r.Register<MiniRoomObject>("MiniRoomObject");
    // "background" names the default record; it is read when the component wakes.
    r.Register<MiniRoomBackground>("MiniRoomBackground")
        .Field("background", &MiniRoomBackground::backgroundName);
    r.Register<MiniRoomSize>("MiniRoomSize");
    r.Register<MiniRoomDraggable>("MiniRoomDraggable");
    // The scene's "miniRoomObjectFactory" fills `recordName`, so the scene name and the member
    // name differ.
    r.Register<MiniRoomInstantiateItemButton>("MiniRoomInstantiateItemButton")
        .Field("toast", &MiniRoomInstantiateItemButton::toast)
        .Field("miniRoomObjectFactory", &MiniRoomInstantiateItemButton::recordName);
    // TranslatedLabel is a struct nested in the UI handler and not a component, so its fields are
    // described separately. This stands ahead of the handler's registration, whose "labels" field
    // comes last.
    StructBuilder<MiniRoomUIHandler::TranslatedLabel>()
        .Field("label", &MiniRoomUIHandler::TranslatedLabel::label)
        .Field("key", &MiniRoomUIHandler::TranslatedLabel::key);
    // `delete` is a reserved word in C++, so the scene's "delete" maps to the member deleteButton;
    // the other names here equal their members. The content and button fields come in four
    // matching pairs: furniture, decoration, background and characters.
    r.Register<MiniRoomUIHandler>("MiniRoomUIHandler")
        .Field("sizeSlider", &MiniRoomUIHandler::sizeSlider)
        .Field("rotationSlider", &MiniRoomUIHandler::rotationSlider)
        .Field("delete", &MiniRoomUIHandler::deleteButton)
        .Field("flip", &MiniRoomUIHandler::flip)
        .Field("upButton", &MiniRoomUIHandler::upButton)
        .Field("downButton", &MiniRoomUIHandler::downButton)
        .Field("iconsScrollView", &MiniRoomUIHandler::iconsScrollView)
        .Field("furnitureContent", &MiniRoomUIHandler::furnitureContent)
        .Field("decorationContent", &MiniRoomUIHandler::decorationContent)
        .Field("backgroundContent", &MiniRoomUIHandler::backgroundContent)
        .Field("charactersContent", &MiniRoomUIHandler::charactersContent)
        .Field("furnitureButton", &MiniRoomUIHandler::furnitureButton)
        .Field("decorationButton", &MiniRoomUIHandler::decorationButton)
        .Field("backgroundButton", &MiniRoomUIHandler::backgroundButton)
        .Field("charactersButton", &MiniRoomUIHandler::charactersButton)
        .Field("shownTabColor", &MiniRoomUIHandler::shownTabColor)
        .Field("labels", &MiniRoomUIHandler::labels);
}

}  // namespace kb
