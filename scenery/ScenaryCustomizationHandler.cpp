/*
 * Keeps the list of scenery records and their unlock flags for the purchase buttons and the
 * customization view. The list arrives when the content loader reports its scenery; until then
 * lookups come back empty and unlocks fail. Unlocks are written to the shared records themselves,
 * so whoever holds a record from the list sees the change, while events tell listeners when to
 * look again.
 */
#include "scenery/ScenaryCustomizationHandler.h"

#include "engine/ComponentRegistry.h"

namespace kb {

void ScenaryCustomizationHandler::Start() {
    if (auto* loader = ContentLoader::Instance)
        loaded_ = loader->onLoadedScenaryObjects.Subscribe(
            [this](Component*, const EmptyRecord&) { ContentLoader_onLoadedScenaryObjects(); });
}

void ScenaryCustomizationHandler::ContentLoader_onLoadedScenaryObjects() {
    if (auto* loader = ContentLoader::Instance) scenaryObjects = loader->scenaryItems;
    if (isDebugMode) StartRoutine(UnlockAll());
    // Raised after the list is set, because listeners read it back from this handler.
    onObjectListUpdated.Raise(this, {});
}

std::shared_ptr<SCSOBuilder> ScenaryCustomizationHandler::GetScenaryObject(
    const std::string& itemName) const {
    if (!scenaryObjects) return nullptr;
    for (const auto& record : *scenaryObjects)
        if (record->name == itemName) return record;
    return nullptr;
}

RecordList<SCSOBuilder> ScenaryCustomizationHandler::GetItemsInCategory(
    ScenaryObjectCategory category) const {
    RecordList<SCSOBuilder> out;
    if (!scenaryObjects) return out;
    for (const auto& record : *scenaryObjects)
        if (record->category == category) out.push_back(record);
    return out;
}

// Catalogue order decides between several matches: asked for "Lamp", a list holding "Lamp A"
// before "Lamp B" gives "Lamp A". The pointer is borrowed from the list, which keeps the record
// alive.
SCSOBuilder* ScenaryCustomizationHandler::FindContaining(const SCSOBuilder* scenaryObject) const {
    if (!scenaryObject || !scenaryObjects) return nullptr;
    for (const auto& record : *scenaryObjects)
        if (record->name.find(scenaryObject->name) != std::string::npos) return record.get();
    return nullptr;
}

bool ScenaryCustomizationHandler::UnlockObject(const SCSOBuilder* scenaryObject) {
    if (!UnlockObjectNoEvent(scenaryObject)) return false;
    // The flag is already set here, so listeners that test it see the record as unlocked.
    onScenaryObjectUnlocked.Raise(this, {scenaryObject});
    return true;
}

bool ScenaryCustomizationHandler::UnlockObjectNoEvent(const SCSOBuilder* scenaryObject) {
    SCSOBuilder* match = FindContaining(scenaryObject);
    if (!match) return false;
    match->isUnlocked = true;
    return true;
}

bool ScenaryCustomizationHandler::CheckIfIsUnlocked(const SCSOBuilder* scenaryObject) const {
    const SCSOBuilder* match = FindContaining(scenaryObject);
    return match && match->isUnlocked;
}

// Relies on the names standing in the order of the enum values counted from zero, since the index
// is cast straight to the category.
ScenaryObjectCategory ScenaryCustomizationHandler::ConvertStringToEnum(const std::string& value) {
    const auto& names = EnumNames<ScenaryObjectCategory>();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == value) return static_cast<ScenaryObjectCategory>(i);
    return ScenaryObjectCategory::Bento;
}

const std::string& ScenaryCustomizationHandler::CategoryName(ScenaryObjectCategory category) {
    static const std::string unknown = "Bento";
    const auto& names = EnumNames<ScenaryObjectCategory>();
    auto index = static_cast<std::size_t>(category);
    return index < names.size() ? names[index] : unknown;
}

Routine ScenaryCustomizationHandler::UnlockAll() {
    co_await WaitRealSeconds(kUnlockAllDelaySeconds);
    if (!scenaryObjects) co_return;
    for (const auto& record : *scenaryObjects) UnlockObjectNoEvent(record.get());
}

}  // namespace kb
