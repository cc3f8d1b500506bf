#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "records/MiniRoomObjectFactory.h"

namespace kb {

class Node;
class Outline;

// A placed object of the room: its record, and a graphic child that shows the picture, carries
// the selection outline and is the part mirrored by a flip.
class MiniRoomObject : public Component {
public:
    std::shared_ptr<MiniRoomObjectFactory> objectFactory;
    Outline* outline = nullptr;  // the graphic child's, found when created
    Node* GFXChild = nullptr;    // the first child
    bool isFlipped = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Shows the record, selects this object and makes it the room's selection.
    void SetObjectFactory(std::shared_ptr<MiniRoomObjectFactory> roomObject);
    // Shows a picture on the graphic child.
    void SetObjectSprite(const std::string& sprite);
    // Switch the outline on and off.
    void SelectThisObject();
    void DeselectThisObject();
    // Mirrors the graphic child; the object's own scale is untouched.
    void FlipObject();
};

}  // namespace kb
