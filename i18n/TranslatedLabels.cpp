#include "i18n/TranslatedLabels.h"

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

Subscription OnTranslationUpdated(std::function<void()> refresh) {
    auto* translations = TranslationHandler::Instance;
    if (!translations) return {};
    return translations->onTranslationUpdated.Subscribe(
        [refresh = std::move(refresh)](Component*, const EmptyRecord&) { refresh(); });
}

}  // namespace kb
