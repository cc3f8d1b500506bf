/*
 * Makes the translation components known to the component registry. The language names go in
 * first, then each component type with the fields a scene sets and the methods scene actions call
 * by name. The strings are what scene data refers to, so a C++ member can be renamed freely while
 * its string has to stay as it is.
 */
#include "i18n/I18nComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "i18n/LocalTranslation.h"
#include "i18n/SelectLanguageWindow.h"
#include "i18n/TranslationHandler.h"

namespace kb {

void RegisterI18nComponents(ComponentRegistry& r) {
    // Built in the order of kLanguages, which matches the enum values: "Spanish" lands at index 2,
    // as Translations::Spanish is 2. Reordering kLanguages alone would break that match.
    std::vector<std::string> names;
    for (Translations language : TranslationHandler::kLanguages)
        names.emplace_back(TranslationHandler::LanguageName(language));
    RegisterEnum<Translations>(std::move(names));

    r.Register<TranslationHandler>("TranslationHandler")
        .Field("currentTranslation", &TranslationHandler::currentTranslation)
        .Field("textAssets", &TranslationHandler::textAssets)
        .Method("CloseLanguageWindow", &TranslationHandler::CloseLanguageWindow);
    r.Register<LocalTranslation>("LocalTranslation")
        .Field("english", &LocalTranslation::english)
        .Field("portuguese", &LocalTranslation::portuguese)
        .Field("spanish", &LocalTranslation::spanish)
        .Field("italian", &LocalTranslation::italian);
    r.Register<SelectLanguageWindow>("SelectLanguageWindow")
        .Field("englishButton", &SelectLanguageWindow::englishButton)
        .Field("portugueseButton", &SelectLanguageWindow::portugueseButton)
        .Field("spanishButton", &SelectLanguageWindow::spanishButton)
        .Field("italianButton", &SelectLanguageWindow::italianButton)
        .Field("closeButtonText", &SelectLanguageWindow::closeButtonText)
        .Field("busyIndicator", &SelectLanguageWindow::busyIndicator)
        .Field("currentSprite", &SelectLanguageWindow::currentSprite)
        .Field("otherSprite", &SelectLanguageWindow::otherSprite)
        .Method("SetLanguageByName", &SelectLanguageWindow::SetLanguageByName);
}

}  // namespace kb
