#include "gallery/GalleryHandlerUI.h"

#include "core/GameManager.h"
#include "engine/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "gallery/GalleryHandler.h"
#include "i18n/TranslationHandler.h"

namespace kb {

void GalleryHandlerUI::Start() {
    auto* gm = GameManager::Instance;
    if (gm && gm->galleryHandler)
        selected_ = gm->galleryHandler->onPictureSelected.Subscribe(
            [this](Component*, const GalleryHandler::SelectPicture& e) {
                UpdateEndDayPicture(e.picture);
            });
    if (auto* translations = TranslationHandler::Instance)
        translated_ = translations->onTranslationUpdated.Subscribe(
            [this](Component*, const EmptyRecord&) { UpdateTexts(); });
}

void GalleryHandlerUI::OpenImage(const std::string& sprite) {
    if (galleryZoomImage) galleryZoomImage->sprite = sprite;
    if (galleryZoomImageWindow) galleryZoomImageWindow->SetActive(true);
}

void GalleryHandlerUI::UpdateEndDayPicture(const std::string& sprite) {
    if (endDayPictureImage) endDayPictureImage->sprite = sprite;
}

void GalleryHandlerUI::UpdateTexts() {
    const GameText& t = TranslationHandler::Instance->gameText;
    SetLabel(galleryTitleText, t.galleryTitleText);
    SetLabel(galleryEmployeText, t.galleryEmployeText);
    SetLabel(galleryMemoriesText, t.galleryMemoriesText);
    SetLabel(unlockByText, t.unlockByText);
    SetLabel(activateText, t.activateText);
}

}  // namespace kb
