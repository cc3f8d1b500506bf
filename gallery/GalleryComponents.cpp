/*
 * Ties the type and field names used in scene files to the gallery's component classes and their
 * members. The strings are the names the scenes know, so renaming a member leaves its string
 * alone, while changing a string means changing the scenes too.
 */
#include "gallery/GalleryComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "gallery/GalleryHandler.h"
#include "gallery/GalleryHandlerUI.h"
#include "gallery/GalleryPictureButton.h"

namespace kb {

void RegisterGalleryComponents(ComponentRegistry& r) {
    // Only the names of the sets come from the scene; Start builds the pictures themselves from
    // those names.
    r.Register<GalleryHandler>("GalleryHandler")
        .Field("pictureSets", &GalleryHandler::pictureSets)
        .Field("chanceToUnlockPicture", &GalleryHandler::chanceToUnlockPicture);
    // These references may stay empty in a scene: the image and window pointers are tested before
    // use.
    r.Register<GalleryHandlerUI>("GalleryHandlerUI")
        .Field("endDayPictureImage", &GalleryHandlerUI::endDayPictureImage)
        .Field("galleryZoomImageWindow", &GalleryHandlerUI::galleryZoomImageWindow)
        .Field("galleryZoomImage", &GalleryHandlerUI::galleryZoomImage)
        .Field("buttons", &GalleryHandlerUI::buttons)
        .Field("galleryTitleText", &GalleryHandlerUI::galleryTitleText)
        .Field("galleryEmployeText", &GalleryHandlerUI::galleryEmployeText)
        .Field("galleryMemoriesText", &GalleryHandlerUI::galleryMemoriesText)
        .Field("unlockByText", &GalleryHandlerUI::unlockByText)
        .Field("activateText", &GalleryHandlerUI::activateText)
        .Field("menusButtonText", &GalleryHandlerUI::menusButtonText)
        .Field("menusDescText", &GalleryHandlerUI::menusDescText)
        .Field("menusNowActiveText", &GalleryHandlerUI::menusNowActiveText)
        .Field("menusKoreanSoonText", &GalleryHandlerUI::menusKoreanSoonText)
        .Field("menusChineseSoonText", &GalleryHandlerUI::menusChineseSoonText)
        .Field("menusJapaneseText", &GalleryHandlerUI::menusJapaneseText)
        .Field("menusKoreanText", &GalleryHandlerUI::menusKoreanText)
        .Field("menusChineseText", &GalleryHandlerUI::menusChineseText);
    // The tile's picture, cover and lock are not fields here because OnEnable finds them by child
    // order.
    r.Register<GalleryPictureButton>("GalleryPictureButton")
        .Field("isUnlocked", &GalleryPictureButton::isUnlocked);
}

}  // namespace kb
