/*
 * Gives every text of GameText a string key, so that code holding only a name can reach the
 * matching member. One constant table pairs each key with a pointer to its member; Keys hands out
 * the whole table and both Find overloads search it. Two checks at compile time keep the table and
 * the class in step: no key or member may appear twice, and the number of rows must account for
 * the size of GameText. A text that is added to one and forgotten in the other therefore stops the
 * build.
 */
#include "i18n/GameText.h"

#include <array>

namespace kb {

namespace {

// Each row holds a key and a pointer to member, which names a field without belonging to any
// particular GameText; Find applies it to the object it is called on. Adding a text takes a field
// in the class, a row here and a higher array size, since more rows than the size do not compile.
// Find compares keys exactly, so the spelling is part of the contract, "foodMenuAtivate" included.
// The order of the rows does not affect which text a key finds, but it is the order in which Keys
// lists them.
constexpr std::array<GameText::Key, 90> kKeys{{
    // Common words.
    {"cancelText", &GameText::cancelText},
    {"closeText", &GameText::closeText},
    {"sorryText", &GameText::sorryText},
    {"sureText", &GameText::sureText},
    // Day presentation.
    {"letsGoText", &GameText::letsGoText},
    {"closedText", &GameText::closedText},
    {"niceText", &GameText::niceText},
    {"startDayTitleText", &GameText::startDayTitleText},
    {"startDayDescriptionText", &GameText::startDayDescriptionText},
    {"endDayTitleText", &GameText::endDayTitleText},
    {"endDayDescriptionText", &GameText::endDayDescriptionText},
    // Purchase confirmation.
    {"purchaseTextTitle", &GameText::purchaseTextTitle},
    {"purchaseTextDescription", &GameText::purchaseTextDescription},
    {"purchaseText", &GameText::purchaseText},
    {"purchaseNotEnoughMoneyText", &GameText::purchaseNotEnoughMoneyText},
    // Rewarded ads.
    {"watchADsTextTitle", &GameText::watchADsTextTitle},
    {"watchADsTextDescription", &GameText::watchADsTextDescription},
    {"watchADsTextButton", &GameText::watchADsTextButton},
    // Administrators.
    {"congratulationsText", &GameText::congratulationsText},
    {"adminUnlockedDescriptionText", &GameText::adminUnlockedDescriptionText},
    {"amiruBonusText", &GameText::amiruBonusText},
    {"tomakiBonusText", &GameText::tomakiBonusText},
    {"oburoBonusText", &GameText::oburoBonusText},
    {"velimBonusText", &GameText::velimBonusText},
    {"gideliBonusText", &GameText::gideliBonusText},
    {"lumikaBonusText", &GameText::lumikaBonusText},
    {"momochiBonusText", &GameText::momochiBonusText},
    {"esukaBonusText", &GameText::esukaBonusText},
    // Gallery.
    {"galleryTitleText", &GameText::galleryTitleText},
    {"galleryEmployeText", &GameText::galleryEmployeText},
    {"galleryMemoriesText", &GameText::galleryMemoriesText},
    {"galleryFoodMenuText", &GameText::galleryFoodMenuText},
    {"galleryFoodMenuDescriptionText", &GameText::galleryFoodMenuDescriptionText},
    {"galleryFoodMenuNowActiveText", &GameText::galleryFoodMenuNowActiveText},
    {"galleryFoodMenuComingSoonText", &GameText::galleryFoodMenuComingSoonText},
    {"galleryFoodMenuJapaneseText", &GameText::galleryFoodMenuJapaneseText},
    {"galleryFoodMenuKoreanText", &GameText::galleryFoodMenuKoreanText},
    {"galleryFoodMenuChineseText", &GameText::galleryFoodMenuChineseText},
    {"unlockByText", &GameText::unlockByText},
    {"activateText", &GameText::activateText},
    // Food menus.
    {"foodMenuNowActive", &GameText::foodMenuNowActive},
    {"foodMenuAtivate", &GameText::foodMenuAtivate},
    // Settings window.
    {"configurationWindowTitleText", &GameText::configurationWindowTitleText},
    {"cWChangeLanguageText", &GameText::cWChangeLanguageText},
    {"cWMuteAudioText", &GameText::cWMuteAudioText},
    {"cWMusicVolumeText", &GameText::cWMusicVolumeText},
    {"cWSFXVolumeText", &GameText::cWSFXVolumeText},
    {"cWVoicesVolumeText", &GameText::cWVoicesVolumeText},
    {"privacyPolicyText", &GameText::privacyPolicyText},
    // Rate prompt.
    {"rateUsTitleText", &GameText::rateUsTitleText},
    {"rateUsDescriptionText", &GameText::rateUsDescriptionText},
    {"rateUsNewFoodText", &GameText::rateUsNewFoodText},
    // First-day tutorial.
    {"adminSayHiText1", &GameText::adminSayHiText1},
    {"adminSayHiText2", &GameText::adminSayHiText2},
    {"adminSayHiText3", &GameText::adminSayHiText3},
    {"adminPreparingBento1", &GameText::adminPreparingBento1},
    {"adminPreparingBento2", &GameText::adminPreparingBento2},
    {"adminPreparingBento3", &GameText::adminPreparingBento3},
    {"adminItemAddedToBento1", &GameText::adminItemAddedToBento1},
    {"adminItemAddedToBento2", &GameText::adminItemAddedToBento2},
    {"adminItemRemoved1", &GameText::adminItemRemoved1},
    {"adminItemRemoved2", &GameText::adminItemRemoved2},
    {"adminItemRemoved3", &GameText::adminItemRemoved3},
    {"adminItemRemoved4", &GameText::adminItemRemoved4},
    {"adminLetThePlayerPlay", &GameText::adminLetThePlayerPlay},
    {"adminEndOFDay1", &GameText::adminEndOFDay1},
    {"adminEndOFDay2", &GameText::adminEndOFDay2},
    {"adminEndOFDay3", &GameText::adminEndOFDay3},
    // Window tutorials.
    {"firstIntroduction1", &GameText::firstIntroduction1},
    {"firstIntroduction2", &GameText::firstIntroduction2},
    {"aboutAdminWindow1", &GameText::aboutAdminWindow1},
    {"aboutAdminWindow2", &GameText::aboutAdminWindow2},
    {"selectGalleryWindow", &GameText::selectGalleryWindow},
    {"aboutGalleryWindow1", &GameText::aboutGalleryWindow1},
    {"aboutGalleryWindow2", &GameText::aboutGalleryWindow2},
    {"firstIntroductionCustomization1", &GameText::firstIntroductionCustomization1},
    {"firstIntroductionCustomization2", &GameText::firstIntroductionCustomization2},
    {"firstIntroductionCustomization3", &GameText::firstIntroductionCustomization3},
    {"itemPurchased1", &GameText::itemPurchased1},
    {"itemPurchased2", &GameText::itemPurchased2},
    {"firstIntroductionCustomizationSelect1", &GameText::firstIntroductionCustomizationSelect1},
    {"firstIntroductionCustomizationSelect2", &GameText::firstIntroductionCustomizationSelect2},
    {"firstIntroductionCustomizationSelect3", &GameText::firstIntroductionCustomizationSelect3},
    // Relaxed bento.
    {"relaxedBentoWindowTitle", &GameText::relaxedBentoWindowTitle},
    // Kept in the tables but shown by no view.
    {"difficultyButtonText", &GameText::difficultyButtonText},
    {"difficultyEasy", &GameText::difficultyEasy},
    {"difficultyNormal", &GameText::difficultyNormal},
    {"difficultyHard", &GameText::difficultyHard},
    {"showAdTitleText", &GameText::showAdTitleText},
    {"showAdDescriptionText", &GameText::showAdDescriptionText},
}};

// Compares each row with the rows after it, so no row meets itself and each pair is tested once:
// 90 rows make 4005 pairs, all at compile time. Names and fields are tested separately. If a row
// is copied and only its key is changed, two keys lead to one field, and the field test catches
// it.
constexpr bool EveryKeyNamesItsOwnField() {
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        for (std::size_t j = i + 1; j < kKeys.size(); ++j)
            if (kKeys[i].name == kKeys[j].name || kKeys[i].field == kKeys[j].field) return false;
    return true;
}
// The size check below depends on this one: with one field listed twice and another not at all,
// the count would still be 90 and the sizes would still agree. That check also needs GameText to
// hold nothing but std::string members, because a member of another type or a virtual function
// would change its size.
static_assert(EveryKeyNamesItsOwnField(), "a key or a field stands twice in the table");
// With every entry distinct, this holds only when no field of GameText is left out.
static_assert(sizeof(GameText) == kKeys.size() * sizeof(std::string),
              "every field of GameText needs its entry in the table");

}  // namespace

// The span refers to the constant table, which lives as long as the program, so callers may keep
// it but cannot change the rows.
std::span<const GameText::Key> GameText::Keys() {
    return kKeys;
}

// Searches from the top and returns the address of the field inside this object, so writing
// through it changes this object's text and the pointer is good only while the object lives. For
// "niceText" the seventh row matches and the result is the address of niceText. An unknown key
// gives null, which callers must test before use.
std::string* GameText::Find(std::string_view key) {
    for (const Key& k : kKeys)
        if (k.name == key) return &(this->*k.field);
    return nullptr;
}

// The same search for a constant object; the text can be read through the result but not changed.
const std::string* GameText::Find(std::string_view key) const {
    for (const Key& k : kKeys)
        if (k.name == key) return &(this->*k.field);
    return nullptr;
}

}  // namespace kb
