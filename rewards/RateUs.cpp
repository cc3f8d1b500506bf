/*
 * Waits for the game to reach its STOPPED state, then draws a number to decide whether the rating
 * window opens. Two things hold it back: a stored rateUs preference, for good, and a level gained
 * since the day began, until onBeginDay clears showingLevel. RateButton opens the store page,
 * stores that preference and unlocks the reserved item, announcing it with a toast if there is
 * one.
 */
#include "rewards/RateUs.h"

#include "core/GameManager.h"
#include "effects/Toast.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/widgets/Button.h"
#include "i18n/TranslatedLabels.h"
#include "progression/Inventory.h"
#include "progression/ItemDisplayName.h"
#include "progression/PlayerHandler.h"
#include "records/PreferenceKeys.h"

namespace kb {

void RateUs::Start() {
    auto* gm = GameManager::Instance;
    if (gm) {
        stateChanged_ = gm->onGameStateChanged.Subscribe(
            [this](Component*, const GameManager::GameStateChanged&) {
                Instance_onGameStateChanged();
            });
        beginDay_ = gm->onBeginDay.Subscribe(
            [this](Component*, const EmptyRecord&) { Instance_onBeginDay(); });
        if (gm->playerHandler)
            levelUp_ = gm->playerHandler->onLevelUp.Subscribe(
                [this](Component*, const EmptyRecord&) { PlayerHandler_onLevelUp(); });
    }
    translated_ = OnTranslationUpdated([this] { UpdateText(); });
    if (goRate) goRate->onClick.AddListener([this] { RateButton(); });
}

bool RateUs::Rated() const {
    return engine().prefs().HasKey(PreferenceKeys::rateUs);
}

void RateUs::Instance_onGameStateChanged() {
    auto* gm = GameManager::Instance;
    if (Rated() || showingLevel || !gm || gm->currentState != GameManager::GameState::STOPPED)
        return;
    // With a chance of 20 the draws 0 to 19 open the window, 20 cases in 100; a chance of 0 opens
    // it on no draw and 100 on every one.
    if (DrawOpensPrompt(chanceToOpenRateUsWindow, random_.Next(0, kDrawLimit)) && rateUsWindow)
        rateUsWindow->SetActive(true);
}

std::string RateUs::StoreAddress() const {
    const Settings& settings = engine().settings();
    std::string page = settings.GetString("storePage");
    // Matches only at the start of the setting. An empty setting falls through to the market
    // address without a warning, so the warning is kept for a page that was set but cannot be
    // used.
    if (page.rfind("https://", 0) == 0) return page;
    if (!page.empty())
        Log::Warning("Setting \"storePage\" is \"" + page +
                     "\"; the game's page must be an https address, so the store's is used");
    return "market://details?id=" + settings.GetString("packageId");
}

void RateUs::RateButton() {
    engine().platform().OpenUrl(StoreAddress());
    // Opening the page is what counts as rating: the key is written without waiting for an answer
    // from the store, and from then on Rated keeps the prompt closed.
    engine().prefs().SetInt(PreferenceKeys::rateUs, 1);
    auto* gm = GameManager::Instance;
    if (!gm || !gm->inventory) return;
    ItemRef item = gm->inventory->GetItem(objectToUnlock);
    if (!item) {
        Log::Warning("RateUs: the reserved food item \"" + objectToUnlock +
                     "\" is not in the catalogue");
        return;
    }
    gm->inventory->UnlockItem(item.get());
    if (toast) toast->Show(Translate("rateUsThanksText", {ItemDisplayName(*item)}));
}

void RateUs::UpdateText() {
    SetLabels({{rateUsTitleText, &GameText::rateUsTitleText},
               {rateUsDescriptionText, &GameText::rateUsDescriptionText},
               {rateUsSureText, &GameText::sureText},
               {rateUsCancelText, &GameText::cancelText},
               {rateUsNewFoodText, &GameText::rateUsNewFoodText}});
}

void RateUs::ReportState(Json& state) const {
    Json& rate = state["rate"];
    rate["prompt"] = rateUsWindow && rateUsWindow->activeInHierarchy();
    rate["rated"] = Rated();
}

}  // namespace kb
