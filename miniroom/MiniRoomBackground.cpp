/*
 * Shows the room's background picture from a content record. Awake finds the default record by its
 * scene-set name, and SetBackground keeps it and puts its sprite on the node's image.
 */
#include "miniroom/MiniRoomBackground.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/widgets/Image.h"
#include "miniroom/MiniRoomHandler.h"
#include "records/ContentLoader.h"

namespace kb {

void MiniRoomBackground::Awake() {
    // A background set before waking is kept; the default does not replace it.
    if (backgroundName.empty() || background_) return;
    auto* loader = ContentLoader::Instance;
    auto record =
        loader ? loader->catalog().Definition<MiniRoomObjectFactory>(backgroundName) : nullptr;
    if (!record)
        Log::Warning("The room background " + node().Path() + " names no room record \"" +
                     backgroundName + "\"");
    // After a failed lookup this passes null, which SetBackground ignores, so the image stays as
    // it was.
    SetBackground(std::move(record));
}

void MiniRoomBackground::SetBackground(std::shared_ptr<MiniRoomObjectFactory> background) {
    if (!background) return;
    background_ = std::move(background);
    if (auto* image = node().GetComponent<Image>()) image->SetSprite(background_->objectSprite);
}

void MiniRoomBackground::OnPointerClick(const PointerEventData&) {
    if (auto* room = MiniRoomHandler::Instance) room->SetSelectedObject(nullptr);
}

}  // namespace kb
