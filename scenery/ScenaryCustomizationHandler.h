#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "records/ContentLoader.h"
#include "records/SCSOBuilder.h"

namespace kb {

// The shop's scenery catalogue with its unlock state: the content loader's list of working
// copies, taken over as the same list, and the rules by which records are found and unlocked.
class ScenaryCustomizationHandler : public Component {
public:
    // How long after loading the developer switch unlocks the whole catalogue.
    static constexpr double kUnlockAllDelaySeconds = 5;

    struct ScenaryObjectUnlocked {
        const SCSOBuilder* scenaryObject = nullptr;  // the record passed in to be unlocked
    };

    std::shared_ptr<RecordList<SCSOBuilder>> scenaryObjects;
    Event<EmptyRecord> onObjectListUpdated;
    Event<ScenaryObjectUnlocked> onScenaryObjectUnlocked;
    bool isDebugMode = false;  // scene-set

    // Takes the catalogue over from the content loader once it has loaded the scenery.
    void Start() override;

    // The first catalogue record named exactly `itemName`, or none.
    std::shared_ptr<SCSOBuilder> GetScenaryObject(const std::string& itemName) const;
    // The catalogue records of a category, in catalogue order.
    RecordList<SCSOBuilder> GetItemsInCategory(ScenaryObjectCategory category) const;
    // Unlocks the first record whose name contains the given record's name and announces it.
    bool UnlockObject(const SCSOBuilder* scenaryObject);
    // The same unlock without the announcement.
    bool UnlockObjectNoEvent(const SCSOBuilder* scenaryObject);
    // Whether the first record whose name contains the given record's name is unlocked.
    bool CheckIfIsUnlocked(const SCSOBuilder* scenaryObject) const;
    // The category of that name; Bento for a text that names none.
    static ScenaryObjectCategory ConvertStringToEnum(const std::string& value);
    // The saved name of a category.
    static const std::string& CategoryName(ScenaryObjectCategory category);
    // The developer sequence: every record unlocked a while after loading, without events.
    Routine UnlockAll();

private:
    // The first record whose name contains the given record's name (definitions find their
    // copies, copies themselves).
    SCSOBuilder* FindContaining(const SCSOBuilder* scenaryObject) const;
    void ContentLoader_onLoadedScenaryObjects();

    Subscription loaded_;
};

}  // namespace kb
