#include "gallery/GalleryComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "gallery/GalleryHandler.h"
#include "gallery/GalleryHandlerUI.h"
#include "gallery/GalleryPictureButton.h"

namespace kb {

void RegisterGalleryComponents(ComponentRegistry& r) {
    r.Register<GalleryHandler>("GalleryHandler")
        .Field("pictureSets", &GalleryHandler::pictureSets)
        .Field("chanceToUnlockPicture", &GalleryHandler::chanceToUnlockPicture);
    r.Register<GalleryHandlerUI>("GalleryHandlerUI")
        .Field("endDayPictureImage", &GalleryHandlerUI::endDayPictureImage)
        .Field("galleryZoomImageWindow", &GalleryHandlerUI::galleryZoomImageWindow)
        .Field("galleryZoomImage", &GalleryHandlerUI::galleryZoomImage)
        .Field("buttons", &GalleryHandlerUI::buttons)
        .Field("galleryTitleText", &GalleryHandlerUI::galleryTitleText)
        .Field("galleryMemoriesText", &GalleryHandlerUI::galleryMemoriesText);
    r.Register<GalleryPictureButton>("GalleryPictureButton")
        .Field("isUnlocked", &GalleryPictureButton::isUnlocked);
}

}  // namespace kb
