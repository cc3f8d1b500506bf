/*
 * Decides at Start whether to show the news, and keeps the player's wish as a preference whose
 * presence alone counts, not its value. UpdateText refills the labels whenever the translation
 * changes.
 */
#include "rewards/NewsScreenHandler.h"

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "i18n/TranslatedLabels.h"
#include "i18n/TranslationHandler.h"
#include "records/PreferenceKeys.h"

namespace kb {

void NewsScreenHandler::Start() {
    translated_ = OnTranslationUpdated([this] { UpdateText(); });
    if (newsScreen && !engine().prefs().HasKey(PreferenceKeys::dontShowNewsScreenAgain))
        newsScreen->SetActive(true);
}

void NewsScreenHandler::SetDontShowAgain() {
    if (!dontShowAgain_Toggle) return;
    // Clearing the toggle deletes the key instead of storing 0, because Start tests with HasKey
    // and a stored 0 would still hide the news.
    if (dontShowAgain_Toggle->isOn())
        engine().prefs().SetInt(PreferenceKeys::dontShowNewsScreenAgain, 1);
    else
        engine().prefs().DeleteKey(PreferenceKeys::dontShowNewsScreenAgain);
}

void NewsScreenHandler::UpdateText() {
    auto* translations = TranslationHandler::Instance;
    if (!translations) return;
    for (auto [label, key] :
         {std::pair{newsTitle, "newsTitleText"}, std::pair{newsBody, "newsBodyText"},
          std::pair{dontShowAgainLabel, "newsDontShowAgainText"}})
        if (label) label->text = translations->GetText(key);
    // The close caption comes from the GameText labels, not from a lookup by key.
    SetLabels({{closeLabel, &GameText::closeText}});
}

void NewsScreenHandler::ReportState(Json& state) const {
    state["rate"]["newsScreen"] = newsScreen && newsScreen->activeInHierarchy();
}

}  // namespace kb
