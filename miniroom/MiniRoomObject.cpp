/*
 * Joins a placed node to its record and keeps its picture, outline and mirroring on the graphic
 * child that Awake looks up; without that child these steps are skipped.
 */
#include "miniroom/MiniRoomObject.h"

#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Outline.h"
#include "miniroom/MiniRoomHandler.h"

namespace kb {

void MiniRoomObject::Awake() {
    GFXChild = node().childCount() > 0 ? node().child(0) : nullptr;
    outline = GFXChild ? GFXChild->GetComponent<Outline>() : nullptr;
}

void MiniRoomObject::Start() {
    if (objectFactory) SetObjectSprite(objectFactory->objectSprite);
}

void MiniRoomObject::OnDestroy() {
    // The selection never outlives the object it names.
    auto* room = MiniRoomHandler::Instance;
    // Only the object that is itself selected clears the selection, and not while the scene is
    // being torn down, when no selection event is raised.
    if (room && room->SelectedObject() == this && !scene().tearingDown())
        room->SetSelectedObject(nullptr);
}

void MiniRoomObject::SetObjectFactory(std::shared_ptr<MiniRoomObjectFactory> roomObject) {
    objectFactory = std::move(roomObject);
    if (objectFactory) SetObjectSprite(objectFactory->objectSprite);
    // Lights the outline even when there is no handler to do it.
    SelectThisObject();
    if (auto* room = MiniRoomHandler::Instance) room->SetSelectedObject(this);
}

void MiniRoomObject::SetObjectSprite(const std::string& sprite) {
    if (!GFXChild) return;
    if (auto* image = GFXChild->GetComponent<Image>()) image->SetSprite(sprite);
}

void MiniRoomObject::SelectThisObject() {
    if (outline) outline->SetEnabled(true);
}

void MiniRoomObject::DeselectThisObject() {
    if (outline) outline->SetEnabled(false);
}

void MiniRoomObject::FlipObject() {
    isFlipped = !isFlipped;
    // The scale is set from the flag rather than multiplied, so the picture always matches
    // isFlipped.
    if (GFXChild) GFXChild->rect().scale = {isFlipped ? -1.0f : 1.0f, 1.0f};
}

}  // namespace kb
