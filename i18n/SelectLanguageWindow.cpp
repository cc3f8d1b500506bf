#include "i18n/SelectLanguageWindow.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "i18n/TranslationHandler.h"
#include "records/PreferenceKeys.h"

namespace kb {

void SelectLanguageWindow::Start() {
    if (engine().prefs().HasKey(PreferenceKeys::currentLanguage)) {
        Log::Info("Has key");
        node().SetActive(false);
    }
    // Bound either way: the settings window may open it again later.
    if (auto* handler = TranslationHandler::Instance)
        translationUpdated_ = handler->onTranslationUpdated.Subscribe(
            [this](Component*, const EmptyRecord&) { Instance_onTranslationUpdated(); });

    const std::pair<Button*, Translations> buttons[] = {
        {englishButton, Translations::English},
        {portugueseButton, Translations::Portuguese},
        {spanishButton, Translations::Spanish},
        {italianButton, Translations::Italian},
    };
    for (auto [button, language] : buttons)
        if (button) button->onClick.AddListener([this, chosen = language] { SetLanguage(chosen); });
}

void SelectLanguageWindow::SetLanguage(Translations language) {
    if (auto* handler = TranslationHandler::Instance) handler->SetCurrentLanguage(language);
    DisableButtonInteraction(true);
}

void SelectLanguageWindow::SetLanguageByName(const std::string& name) {
    if (auto language = TranslationHandler::LanguageNamed(name)) SetLanguage(*language);
}

void SelectLanguageWindow::DisableButtonInteraction(bool enabled) {
    for (Button* button :
         {englishButton, portugueseButton, spanishButton, italianButton, CloseButton()})
        if (button) button->interactable = !enabled;
}

void SelectLanguageWindow::Instance_onTranslationUpdated() {
    if (closeButtonText)
        if (auto* handler = TranslationHandler::Instance)
            closeButtonText->text = handler->gameText.closeText;
    DisableButtonInteraction(false);
}

void SelectLanguageWindow::ReportState(Json& state) const {
    state["languageWindow"] = node().activeInHierarchy();
}

Button* SelectLanguageWindow::CloseButton() const {
    if (!closeButtonText || !closeButtonText->node().parent()) return nullptr;
    return closeButtonText->node().parent()->GetComponent<Button>();
}

}  // namespace kb
