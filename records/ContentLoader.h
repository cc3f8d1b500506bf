#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/SingleInstance.h"
#include "engine/StateReporter.h"
#include "records/CustomerSOBuilder.h"
#include "records/ItemSOBuilder.h"
#include "records/MiniRoomObjectFactory.h"
#include "records/RecordCatalog.h"
#include "records/SCSOBuilder.h"

namespace kb {

template <class T>
using RecordList = std::vector<std::shared_ptr<T>>;

// Brings the authored catalogue into memory when the game scene starts: working copies of the
// scenery, food, customer and mini-room records in four shared lists, five sets of picture names,
// and an event per kind. Consumers keep the list objects themselves.
class ContentLoader : public Component, public SingleInstance<ContentLoader>, public StateReporter {
public:
    static constexpr const char* kCustomerLabel = "Customer";
    static constexpr const char* kMiniRoomLabel = "MiniRoom";
    static constexpr const char* kSpritesLabel = "Sprites";
    // Label loads deliver this many assets per frame.
    static constexpr int kAssetsPerFrame = 8;

    std::shared_ptr<RecordList<SCSOBuilder>> scenaryItems;
    std::shared_ptr<RecordList<ItemSOBuilder>> foodItems;
    std::shared_ptr<RecordList<CustomerSOBuilder>> customerItems;
    std::shared_ptr<RecordList<MiniRoomObjectFactory>> miniRoomObjects;
    std::vector<std::string> adminSprites, furnitureSprites, furnitureIconsSprites, foodIcons,
        foodsSprites;

    bool loadedScenaryObjects = false, loadedFoodObjects = false, loadedCustomerObjects = false,
         loadedMiniRoomObjects = false;
    bool loadedAdminSprites = false, loadedFoodIconsSprites = false, loadedFurnitureSprites = false;
    bool loadedSprites = false;
    bool everythingLoaded = false;
    bool alreadyLoaded = false;

    Event<EmptyRecord> onLoadedScenaryObjects, onLoadedFoodObjects, onLoadedCustomerObjects,
        onLoadedMiniRoomObjects, onEverythingLoaded;

    ~ContentLoader() override { UnregisterInstance(this); }
    void Awake() override;
    void Start() override;
    void Update(float dt) override;

    std::shared_ptr<RecordList<SCSOBuilder>> GetScenaryObjects() const { return scenaryItems; }
    std::shared_ptr<RecordList<ItemSOBuilder>> GetFoodObjects() const { return foodItems; }
    std::shared_ptr<RecordList<CustomerSOBuilder>> GetCustomerObjects() const {
        return customerItems;
    }
    std::shared_ptr<RecordList<MiniRoomObjectFactory>> GetMiniRoomObjects() const {
        return miniRoomObjects;
    }

    // The authored definitions, for components that name a record in the scene.
    RecordCatalog& catalog() { return *catalog_; }

    void ReportState(Json& state) const override;

private:
    void LoadImages(std::vector<std::string>& into, std::initializer_list<const char*> folders);
    Routine ScenerySequence();
    void LoadFood();
    void CheckEverythingLoaded();
    template <class T>
    Routine LabelRecords(const char* label, std::shared_ptr<RecordList<T>>& list, bool& loaded,
                         Event<EmptyRecord>& loadedEvent);
    Routine PreloadSprites();

    std::unique_ptr<RecordCatalog> catalog_;
};

}  // namespace kb
