/*
 * Loads an administrator's record by name when the component wakes, replaces it with a working
 * copy when it starts, and rewrites that copy's boost description when the translation changes.
 * The base boost phases apply no effect of their own; they pass the phase on through onBoostSet.
 * Awake has to run before Start, because the copy is made from the record that Awake found.
 */
#include "administrators/Administrator.h"

#include "engine/Engine.h"
#include "i18n/TranslationHandler.h"
#include "records/Enumerations.h"
#include "records/RecordCatalog.h"

namespace kb {

namespace {
// AdministratorName returns a reference, so the case without a record needs a string that outlives
// the call.
const std::string kNoName;
}  // namespace

void Administrator::Awake() {
    // A record assigned before waking is kept, and the name is then not looked up.
    if (administratorSO || administratorSOName.empty()) return;
    RegisterCatalogueEnums();  // the unlockable item's record names its enumerators
    RecordCatalog catalog(engine().records());
    administratorSO = catalog.Definition<AdministratorSOBuilder>(administratorSOName);
    if (!administratorSO)
        Log::Warning("No administrator record named \"" + administratorSOName + "\" for " +
                     node().Path());
}

void Administrator::Start() {
    UpdateAdministratorSO();
    if (auto* translations = TranslationHandler::Instance)
        translationUpdated_ = translations->onTranslationUpdated.Subscribe(
            [this](Component*, const EmptyRecord&) { Instance_onTranslationUpdated(); });
}

void Administrator::Instance_onTranslationUpdated() {
    // The pointer to a GameText member lets one assignment serve all characters; a null pointer
    // leaves the description as it is.
    const BonusTextField text = BonusText();
    if (!administratorSO || !text || !TranslationHandler::Instance) return;
    administratorSO->rewardDescription = TranslationHandler::Instance->gameText.*text;
}

void Administrator::UpdateAdministratorSO() {
    if (administratorSO) administratorSO = WorkingCopy(*administratorSO);
}

void Administrator::BeginBoost() {
    RaiseBoostSet(GameManager::GameState::ADMIN_BEGIN);
}

void Administrator::EndBoost() {
    RaiseBoostSet(GameManager::GameState::ADMIN_END);
}

void Administrator::RaiseBoostSet(GameManager::GameState phase) {
    if (!administratorSO || onBoostSet.size() == 0) return;
    onBoostSet.Raise(this, {phase});
}

const std::string& Administrator::AdministratorName() const {
    return administratorSO ? administratorSO->administratorName : kNoName;
}

const AdminOutfitsStruct* Administrator::CurrentOutfit() const {
    return administratorSO ? administratorSO->Outfit(selectOutfitIndex) : nullptr;
}

OrderHandler* Administrator::Orders() {
    return GameManager::Instance ? GameManager::Instance->orderHandler : nullptr;
}

}  // namespace kb
