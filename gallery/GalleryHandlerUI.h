#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"

namespace kb {

class GalleryPictureButton;
class Image;
class Node;
class Text;

// The gallery as the player sees it: the day's memory on the end-of-day screen, the enlarged
// picture, and the gallery window's captions.
class GalleryHandlerUI : public Component {
public:
    Image* endDayPictureImage = nullptr;  // scene-set
    Node* galleryZoomImageWindow = nullptr;
    Image* galleryZoomImage = nullptr;
    std::vector<GalleryPictureButton*> buttons;
    Text* galleryTitleText = nullptr;
    Text* galleryEmployeText = nullptr;
    Text* galleryMemoriesText = nullptr;
    Text* unlockByText = nullptr;
    Text* activateText = nullptr;
    // The food-menu panel of the gallery window.
    Text* menusButtonText = nullptr;
    Text* menusDescText = nullptr;
    Text* menusNowActiveText = nullptr;
    Text* menusKoreanSoonText = nullptr;
    Text* menusChineseSoonText = nullptr;
    Text* menusJapaneseText = nullptr;
    Text* menusKoreanText = nullptr;
    Text* menusChineseText = nullptr;

    void Start() override;
    void OpenImage(const std::string& sprite);
    void UpdateEndDayPicture(const std::string& sprite);

private:
    void UpdateTexts();
    Subscription selected_, translated_;
};

}  // namespace kb
