/*
 * Lets the player pick one of four languages and blocks further input while the texts load. A
 * click goes through SetLanguage to the translation handler, which stores the choice and starts
 * the load. When the handler raises onTranslationUpdated, the window sets its close caption,
 * enables the buttons again and moves the mark to the language in use.
 */
#include "i18n/SelectLanguageWindow.h"

#include <optional>
#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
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

    // `chosen` keeps a copy of the language, because the loop's own variable is gone by the time
    // of a click.
    for (auto [button, language] : LanguageButtons())
        if (button) button->onClick.AddListener([this, chosen = language] { SetLanguage(chosen); });
}

void SelectLanguageWindow::SetLanguage(Translations language) {
    if (auto* handler = TranslationHandler::Instance) handler->SetCurrentLanguage(language);
    // The handler raises its event only after a delay, never inside the call above, so this cannot
    // undo the enabling that the event brings.
    DisableButtonInteraction(true);
}

void SelectLanguageWindow::SetLanguageByName(const std::string& name) {
    if (auto language = TranslationHandler::LanguageNamed(name)) SetLanguage(*language);
}

void SelectLanguageWindow::DisableButtonInteraction(bool enabled) {
    for (Button* button :
         {englishButton, portugueseButton, spanishButton, italianButton, CloseButton()})
        if (button) button->interactable = !enabled;
    if (busyIndicator) busyIndicator->SetActive(enabled);
}

void SelectLanguageWindow::MarkCurrentLanguage() {
    auto* handler = TranslationHandler::Instance;
    // Left empty, it equals no language and all four buttons get the other look. That happens, for
    // example, when nothing is stored and the system's code is "fr".
    std::optional<Translations> marked;
    if (handler && engine().prefs().HasKey(PreferenceKeys::currentLanguage))
        marked = handler->currentTranslation;
    else if (handler)
        marked = handler->Preselected();
    for (auto [button, language] : LanguageButtons()) {
        Image* look = button ? button->node().GetComponent<Image>() : nullptr;
        if (!look) continue;
        bool current = marked == language;
        const std::string& sprite = current ? currentSprite : otherSprite;
        // An empty sprite name leaves the picture the button already has.
        if (!sprite.empty()) look->sprite = sprite;
    }
}

void SelectLanguageWindow::Instance_onTranslationUpdated() {
    if (closeButtonText)
        if (auto* handler = TranslationHandler::Instance)
            closeButtonText->text = handler->gameText.closeText;
    DisableButtonInteraction(false);
    MarkCurrentLanguage();
}

void SelectLanguageWindow::ReportState(Json& state) const {
    state["languageWindow"] = node().activeInHierarchy();
}

std::array<std::pair<Button*, Translations>, 4> SelectLanguageWindow::LanguageButtons() const {
    return {{{englishButton, Translations::English},
             {portugueseButton, Translations::Portuguese},
             {spanishButton, Translations::Spanish},
             {italianButton, Translations::Italian}}};
}

Button* SelectLanguageWindow::CloseButton() const {
    // The close button is reached through its caption's parent; without a caption or a parent the
    // result is null, which DisableButtonInteraction skips.
    if (!closeButtonText || !closeButtonText->node().parent()) return nullptr;
    return closeButtonText->node().parent()->GetComponent<Button>();
}

}  // namespace kb
