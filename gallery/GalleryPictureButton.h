#pragma once

#include "engine/Component.h"
#include "records/GalleryPictureSOBuilder.h"

namespace kb {

class Image;
class Node;

// One picture tile of the gallery window: child 0 the picture, 1 the locked cover, 2 the lock.
class GalleryPictureButton : public Component {
public:
    GalleryPictureStruct galleryStruct;
    bool isUnlocked = false;  // scene-set
    Node* lockedWindow = nullptr;
    Node* lockImage = nullptr;

    void OnEnable() override;
    void CheckForUnlocked();
    void ChangeLockedWindow();
    void ShowPicture();

private:
    Image* picture_ = nullptr;
};

}  // namespace kb
