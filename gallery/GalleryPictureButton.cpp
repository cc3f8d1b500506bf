/*
 * Shows one gallery picture as locked or unlocked and opens it enlarged when clicked. Each time
 * the tile is enabled it finds its children, sets its click action and asks the gallery handler
 * for the current state, so unlocks made while it was disabled show up.
 */
#include "gallery/GalleryPictureButton.h"

#include "core/GameManager.h"
#include "engine/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "gallery/GalleryHandler.h"
#include "gallery/GalleryHandlerUI.h"

namespace kb {

void GalleryPictureButton::OnEnable() {
    if (node().childCount() < 3) return;
    picture_ = node().child(0)->GetComponent<Image>();
    lockedWindow = node().child(1);
    lockImage = node().child(2);
    if (auto* button = node().GetComponent<Button>()) {
        // Enabling happens repeatedly; without clearing first, one click would run ShowPicture
        // several times.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { ShowPicture(); });
    }
    CheckForUnlocked();
}

void GalleryPictureButton::CheckForUnlocked() {
    auto* gm = GameManager::Instance;
    if (gm && gm->galleryHandler && picture_) {
        // The sprite name of the tile's image is the key. If the gallery does not know it, the
        // scene's isUnlocked value stands.
        GalleryPictureStruct found = gm->galleryHandler->GetPicture(picture_->sprite);
        if (!found.picture.empty()) {
            galleryStruct = found;
            isUnlocked = found.isUnlocked;
        }
    }
    ChangeLockedWindow();
}

void GalleryPictureButton::ChangeLockedWindow() {
    if (lockedWindow) lockedWindow->SetActive(!isUnlocked);
    if (lockImage) lockImage->SetActive(!isUnlocked);
}

void GalleryPictureButton::ShowPicture() {
    auto* gm = GameManager::Instance;
    if (isUnlocked && gm && gm->galleryHandlerUI)
        gm->galleryHandlerUI->OpenImage(galleryStruct.picture);
}

}  // namespace kb
