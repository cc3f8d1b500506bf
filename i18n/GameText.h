#pragma once

#include <span>
#include <string>
#include <string_view>

namespace kb {

// Every fixed interface text of the current language, one field per translation key, named
// exactly like the key. Fields start empty; an update only overwrites the keys its table holds.
struct GameText {
    // Common words.
    std::string cancelText;
    std::string closeText;
    std::string sorryText;
    std::string sureText;
    // Day presentation.
    std::string letsGoText;
    std::string closedText;
    std::string niceText;
    std::string startDayTitleText;
    std::string startDayDescriptionText;
    std::string endDayTitleText;
    std::string endDayDescriptionText;
    // Purchase confirmation.
    std::string purchaseTextTitle;
    std::string purchaseTextDescription;
    std::string purchaseText;
    std::string purchaseNotEnoughMoneyText;
    // Rewarded ads.
    std::string watchADsTextTitle;
    std::string watchADsTextDescription;
    std::string watchADsTextButton;
    // Administrators.
    std::string congratulationsText;
    std::string adminUnlockedDescriptionText;
    std::string amiruBonusText;
    std::string tomakiBonusText;
    std::string oburoBonusText;
    std::string velimBonusText;
    std::string gideliBonusText;
    std::string lumikaBonusText;
    std::string momochiBonusText;
    std::string esukaBonusText;
    // Gallery.
    std::string galleryTitleText;
    std::string galleryEmployeText;
    std::string galleryMemoriesText;
    std::string galleryFoodMenuText;
    std::string galleryFoodMenuDescriptionText;
    std::string galleryFoodMenuNowActiveText;
    std::string galleryFoodMenuComingSoonText;
    std::string galleryFoodMenuJapaneseText;
    std::string galleryFoodMenuKoreanText;
    std::string galleryFoodMenuChineseText;
    std::string unlockByText;
    std::string activateText;
    // Food menus.
    std::string foodMenuNowActive;
    std::string foodMenuAtivate;
    // Settings window.
    std::string configurationWindowTitleText;
    std::string cWChangeLanguageText;
    std::string cWMuteAudioText;
    std::string cWMusicVolumeText;
    std::string cWSFXVolumeText;
    std::string cWVoicesVolumeText;
    std::string privacyPolicyText;
    // Rate prompt.
    std::string rateUsTitleText;
    std::string rateUsDescriptionText;
    std::string rateUsNewFoodText;
    // First-day tutorial.
    std::string adminSayHiText1;
    std::string adminSayHiText2;
    std::string adminSayHiText3;
    std::string adminPreparingBento1;
    std::string adminPreparingBento2;
    std::string adminPreparingBento3;
    std::string adminItemAddedToBento1;
    std::string adminItemAddedToBento2;
    std::string adminItemRemoved1;
    std::string adminItemRemoved2;
    std::string adminItemRemoved3;
    std::string adminItemRemoved4;
    std::string adminLetThePlayerPlay;
    std::string adminEndOFDay1;
    std::string adminEndOFDay2;
    std::string adminEndOFDay3;
    // Window tutorials.
    std::string firstIntroduction1;
    std::string firstIntroduction2;
    std::string aboutAdminWindow1;
    std::string aboutAdminWindow2;
    std::string selectGalleryWindow;
    std::string aboutGalleryWindow1;
    std::string aboutGalleryWindow2;
    std::string firstIntroductionCustomization1;
    std::string firstIntroductionCustomization2;
    std::string firstIntroductionCustomization3;
    std::string itemPurchased1;
    std::string itemPurchased2;
    std::string firstIntroductionCustomizationSelect1;
    std::string firstIntroductionCustomizationSelect2;
    std::string firstIntroductionCustomizationSelect3;
    // Relaxed bento.
    std::string relaxedBentoWindowTitle;
    // Kept in the tables but shown by no view.
    std::string difficultyButtonText;
    std::string difficultyEasy;
    std::string difficultyNormal;
    std::string difficultyHard;
    std::string showAdTitleText;
    std::string showAdDescriptionText;

    struct Key {
        std::string_view name;
        std::string GameText::*field;
    };
    // The 90 keys in table order, each with its field.
    static std::span<const Key> Keys();

    // The field named `key`, or null when no field has that name.
    std::string* Find(std::string_view key);
    const std::string* Find(std::string_view key) const;
};

}  // namespace kb
