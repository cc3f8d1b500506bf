/*
 * Gives views their translated texts without each of them having to check for a handler. SetLabels
 * reads the fixed fields of gameText, Translate looks up a key and fills its numbered marks, and
 * the subscription functions tie a refresh to the update event. Without a handler, labels stay as
 * they are, texts come back empty and so do subscriptions.
 */
#include "i18n/TranslatedLabels.h"

#include <utility>

#include "engine/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "i18n/TranslationHandler.h"

namespace kb {

Text* ButtonCaption(const Button* button) {
    return button && button->node().childCount() > 0 ? button->node().child(0)->GetComponent<Text>()
                                                     : nullptr;
}

void SetLabels(std::initializer_list<LabelText> labels) {
    auto* translations = TranslationHandler::Instance;
    if (!translations) return;
    for (const auto& [label, text] : labels) SetLabel(label, translations->gameText.*text);
}

std::string Translate(const std::string& key, std::initializer_list<std::string> args) {
    auto* translations = TranslationHandler::Instance;
    std::string text = translations ? translations->GetText(key) : std::string();
    std::size_t index = 0;
    for (const std::string& arg : args) {
        // The index goes between the braces, giving "{0}", "{1}" and so on. The text "{0}/{1}"
        // with the arguments "3" and "10" becomes "3/10".
        std::string mark = "{}";
        mark.insert(1, std::to_string(index++));
        // The search resumes behind the inserted argument; otherwise an argument containing its
        // own mark would be replaced forever.
        for (auto at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + arg.size()))
            text.replace(at, mark.size(), arg);
    }
    return text;
}

Subscription OnTranslationUpdated(std::function<void()> refresh) {
    auto* translations = TranslationHandler::Instance;
    if (!translations) return {};
    return translations->onTranslationUpdated.Subscribe(
        [refresh = std::move(refresh)](Component*, const EmptyRecord&) { refresh(); });
}

Subscription FollowTranslations(std::function<void()> refresh) {
    auto* translations = TranslationHandler::Instance;
    // A table loaded earlier may have had its event already, so the view is refreshed at once.
    // This has to come before `refresh` is moved away below.
    if (translations && !translations->translationTexts.empty()) refresh();
    return OnTranslationUpdated(std::move(refresh));
}

}  // namespace kb
