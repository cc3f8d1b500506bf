/*
 * Puts the chosen memory on the end-of-day screen, opens the enlarged picture and fills the
 * gallery's captions. Start makes two subscriptions: picture selections from the gallery handler
 * lead to UpdateEndDayPicture, and translation updates lead to UpdateTexts. OpenImage is called
 * directly by the picture tiles.
 */
#include "gallery/GalleryHandlerUI.h"

#include "core/GameManager.h"
#include "engine/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "gallery/GalleryHandler.h"
#include "i18n/TranslatedLabels.h"

namespace kb {

void GalleryHandlerUI::Start() {
    auto* gm = GameManager::Instance;
    // The handler must already be set on the game manager at this point; otherwise the end-of-day
    // picture is not followed, as the subscription is not tried again.
    if (gm && gm->galleryHandler)
        selected_ = gm->galleryHandler->onPictureSelected.Subscribe(
            [this](Component*, const GalleryHandler::SelectPicture& e) {
                UpdateEndDayPicture(e.picture);
            });
    translated_ = OnTranslationUpdated([this] { UpdateTexts(); });
}

void GalleryHandlerUI::OpenImage(const std::string& sprite) {
    // The sprite is set before the window is shown, so it does not open on the previous picture.
    if (galleryZoomImage) galleryZoomImage->sprite = sprite;
    if (galleryZoomImageWindow) galleryZoomImageWindow->SetActive(true);
}

void GalleryHandlerUI::UpdateEndDayPicture(const std::string& sprite) {
    if (endDayPictureImage) endDayPictureImage->sprite = sprite;
}

void GalleryHandlerUI::UpdateTexts() {
    // Each label is paired with a GameText member instead of a string. The Korean and Chinese
    // "soon" labels share one text.
    SetLabels({{galleryTitleText, &GameText::galleryTitleText},
               {galleryEmployeText, &GameText::galleryEmployeText},
               {galleryMemoriesText, &GameText::galleryMemoriesText},
               {unlockByText, &GameText::unlockByText},
               {activateText, &GameText::activateText},
               {menusButtonText, &GameText::galleryFoodMenuText},
               {menusDescText, &GameText::galleryFoodMenuDescriptionText},
               {menusNowActiveText, &GameText::galleryFoodMenuNowActiveText},
               {menusKoreanSoonText, &GameText::galleryFoodMenuComingSoonText},
               {menusChineseSoonText, &GameText::galleryFoodMenuComingSoonText},
               {menusJapaneseText, &GameText::galleryFoodMenuJapaneseText},
               {menusKoreanText, &GameText::galleryFoodMenuKoreanText},
               {menusChineseText, &GameText::galleryFoodMenuChineseText}});
}

}  // namespace kb
