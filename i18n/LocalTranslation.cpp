/*
 * Shows one of the four texts stored on the component itself, picked by the handler's
 * currentTranslation, on the Text of the same node.
 */
#include "i18n/LocalTranslation.h"

#include "engine/Node.h"
#include "engine/widgets/Text.h"
#include "i18n/TranslationHandler.h"

namespace kb {

void LocalTranslation::Awake() {
    // Subscribed from creation, so a label hidden at the change is right when shown again.
    if (auto* handler = TranslationHandler::Instance)
        translationUpdated_ = handler->onTranslationUpdated.Subscribe(
            [this](Component*, const EmptyRecord&) { ShowCurrentLanguage(); });
}

void LocalTranslation::OnEnable() {
    text = node().GetComponent<Text>();
    ShowCurrentLanguage();
}

const std::string& LocalTranslation::TextFor(Translations language) const {
    switch (language) {
        case Translations::Portuguese:
            return portuguese;
        case Translations::Spanish:
            return spanish;
        case Translations::Italian:
            return italian;
        // English leaves the switch for the return below, which also serves a value outside the
        // four languages.
        case Translations::English:
            break;
    }
    return english;
}

void LocalTranslation::ShowCurrentLanguage() {
    auto* handler = TranslationHandler::Instance;
    // `text` is null until the first OnEnable, so an update that comes earlier changes nothing
    // here; OnEnable then shows the language of that moment.
    if (!text || !handler) return;
    text->text = TextFor(handler->currentTranslation);
}

}  // namespace kb
