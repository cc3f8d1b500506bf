/*
 * Fills the game's lists of records and sprite names in two waves. Awake prepares the catalogue;
 * Start then reads the first sprite names and the food at once and leaves the scenery to a
 * routine. Update checks the flags each frame until that wave is complete, raises
 * onEverythingLoaded and starts the second: customers, mini rooms, icons and the remaining
 * pictures. Record lists are announced by a flag and then an event, in that order, so a listener
 * finds the flag already set.
 */
#include "records/ContentLoader.h"

#include "engine/Assets.h"
#include "engine/Engine.h"

namespace kb {

namespace {

constexpr const char* kScenaryFolders[] = {
    "Scenary/Bento",          "Scenary/Cashregister", "Scenary/Counter", "Scenary/CupHolder",
    "Scenary/Curtain",        "Scenary/Decoration",   "Scenary/Hashi",   "Scenary/Napkin",
    "Scenary/Retail",         "Scenary/TableCloth",   "Scenary/Window",  "Scenary/WindowDeco",
    "Scenary/WorldBackground"};

// The order of the folders is the order of the records in foodItems.
constexpr const char* kFoodFolders[] = {
    "Food/Slot1/Japanese", "Food/Slot1/Chinese",  "Food/Slot1/Korean",   "Food/Slot2/Japanese",
    "Food/Slot2/Chinese",  "Food/Slot2/Korean",   "Food/Slot3/Japanese", "Food/Slot3/Chinese",
    "Food/Slot3/Korean",   "Food/Slot4/Japanese", "Food/Slot4/Chinese",  "Food/Slot4/Korean"};

template <class T>
void AppendCopies(RecordList<T>& into, const RecordList<T>& definitions) {
    // The lists receive copies, not the catalogue's own records. Each definition is dereferenced,
    // so none may be null.
    for (const auto& d : definitions) into.push_back(WorkingCopy(*d));
}

}  // namespace

void ContentLoader::Awake() {
    RegisterInstance(this);
    RegisterCatalogueEnums();  // record files name their enumerators
    // Made in Awake because the loads begun in Start read from it.
    catalog_ = std::make_unique<RecordCatalog>(engine().records());
}

void ContentLoader::Start() {
    LoadImages(adminSprites, {"Sprites/Administrators"});
    loadedAdminSprites = true;
    LoadImages(foodIcons,
               {"Sprites/Foods/Icon/Slot1", "Sprites/Foods/Icon/Slot2", "Sprites/Foods/Icon/Slot3",
                "Sprites/Foods/Icon/Slot4", "Sprites/Foods/KoreanMenu/Icon/Slot1",
                "Sprites/Foods/KoreanMenu/Icon/Slot2", "Sprites/Foods/KoreanMenu/Icon/Slot3",
                "Sprites/Foods/KoreanMenu/Icon/Slot4"});
    loadedFoodIconsSprites = true;
    LoadImages(furnitureSprites, {"Sprites/Furniture/Bento", "Sprites/Furniture/Cashregister",
                                  "Sprites/Furniture/Counter", "Sprites/Furniture/Cupholder",
                                  "Sprites/Furniture/Curtains", "Sprites/Furniture/Decoration",
                                  "Sprites/Furniture/Hashi", "Sprites/Furniture/Napkin",
                                  "Sprites/Furniture/Retail", "Sprites/Furniture/Tablecloth",
                                  "Sprites/Furniture/Window", "Sprites/Furniture/Windowdecor"});
    loadedFurnitureSprites = true;
    // The scenery waits a frame before setting its flag while the food is finished within Start,
    // so the first wave cannot be complete before the routine resumes.
    StartRoutine(ScenerySequence());
    LoadFood();
}

void ContentLoader::LoadImages(std::vector<std::string>& into,
                               std::initializer_list<const char*> folders) {
    for (const char* folder : folders) {
        auto names = engine().assets().NamesIn(folder, Assets::Kind::Sprite);
        // Appends without clearing, which lets several folders share one list; loading the same
        // folder twice would list its names twice.
        into.insert(into.end(), names.begin(), names.end());
    }
}

Routine ContentLoader::ScenerySequence() {
    scenaryItems = std::make_shared<RecordList<SCSOBuilder>>();
    RecordList<SCSOBuilder> loaded;
    for (const char* folder : kScenaryFolders) {
        auto part = catalog_->Folder<SCSOBuilder>(folder);
        loaded.insert(loaded.end(), part.begin(), part.end());
    }
    AppendCopies(*scenaryItems, loaded);
    // The list is full by now, but its flag and event come a frame later.
    co_await NextFrame();
    loadedScenaryObjects = true;
    onLoadedScenaryObjects.Raise(this, {});
}

void ContentLoader::LoadFood() {
    RecordList<ItemSOBuilder> definitions;
    foodItems = std::make_shared<RecordList<ItemSOBuilder>>();
    for (const char* folder : kFoodFolders) {
        auto part = catalog_->Folder<ItemSOBuilder>(folder);
        definitions.insert(definitions.end(), part.begin(), part.end());
    }
    auto copies = std::make_shared<RecordList<ItemSOBuilder>>();
    AppendCopies(*copies, definitions);
    // The full list replaces the empty one in a single assignment, so foodItems is not seen half
    // filled. A pointer taken before this line would still hold the empty list.
    foodItems = copies;
    loadedFoodObjects = true;
    onLoadedFoodObjects.Raise(this, {});
}

void ContentLoader::Update(float) {
    if (!alreadyLoaded) CheckEverythingLoaded();
    // A second test and not an else, so that updates stop in the same frame in which the check
    // succeeds.
    if (alreadyLoaded) PauseUpdates();  // nothing is loaded twice
}

void ContentLoader::CheckEverythingLoaded() {
    if (!loadedFurnitureSprites || !loadedAdminSprites || !loadedFoodIconsSprites) return;
    if (loadedScenaryObjects && loadedFoodObjects) everythingLoaded = true;
    if (!everythingLoaded) return;
    // Raised before the second wave starts, so listeners cannot count on customers or mini rooms
    // yet; those have events of their own.
    onEverythingLoaded.Raise(this, {});
    alreadyLoaded = true;
    // The routine keeps references to the list, the flag and the event across frames. They must
    // outlive it, which is why members are passed and not locals.
    StartRoutine(LabelRecords(kCustomerLabel, customerItems, loadedCustomerObjects,
                              onLoadedCustomerObjects));
    StartRoutine(LabelRecords(kMiniRoomLabel, miniRoomObjects, loadedMiniRoomObjects,
                              onLoadedMiniRoomObjects));
    StartRoutine(PreloadSprites());
    LoadImages(furnitureIconsSprites,
               {"Sprites/Furniture/Icons/Bento", "Sprites/Furniture/Icons/Cashregister",
                "Sprites/Furniture/Icons/Counter", "Sprites/Furniture/Icons/Cupholder",
                "Sprites/Furniture/Icons/Curtains", "Sprites/Furniture/Icons/Decoration",
                "Sprites/Furniture/Icons/Hashi", "Sprites/Furniture/Icons/Napkin",
                "Sprites/Furniture/Icons/Retail", "Sprites/Furniture/Icons/Tablecloth",
                "Sprites/Furniture/Icons/Window", "Sprites/Furniture/Icons/Windowdecor"});
    LoadImages(foodsSprites, {"Sprites/Foods/Slot1", "Sprites/Foods/Slot2", "Sprites/Foods/Slot3",
                              "Sprites/Foods/Slot4", "Sprites/Foods/KoreanMenu/Slot1",
                              "Sprites/Foods/KoreanMenu/Slot2", "Sprites/Foods/KoreanMenu/Slot3",
                              "Sprites/Foods/KoreanMenu/Slot4"});
}

// Records carrying a label arrive over the following frames, a few per frame, each copied into a
// list made new when the load begins.
template <class T>
Routine ContentLoader::LabelRecords(const char* label, std::shared_ptr<RecordList<T>>& list,
                                    bool& loaded, Event<EmptyRecord>& loadedEvent) {
    list = std::make_shared<RecordList<T>>();
    // Holds its own share of the list, so the routine goes on filling the same one even if the
    // member is pointed elsewhere between frames.
    auto target = list;
    auto definitions = catalog_->Label<T>(label);
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        // Index 0 counts too, so there is a pause before the first record. Were kAssetsPerFrame 4,
        // ten records would pause before 0, 4 and 8, and once more before the flag.
        if (i % kAssetsPerFrame == 0) co_await NextFrame();
        target->push_back(WorkingCopy(*definitions[i]));
    }
    co_await NextFrame();
    loaded = true;
    loadedEvent.Raise(this, {});
}

// Pictures are decoded on first use; walking the label keeps start-up paced like the other loads.
Routine ContentLoader::PreloadSprites() {
    auto names = engine().assets().NamesIn(kSpritesLabel, Assets::Kind::Sprite);
    // Starts one batch in, so the first batch costs no frame: were the batch 4, ten names would
    // wait twice, and four or fewer not at all.
    for (std::size_t i = kAssetsPerFrame; i < names.size(); i += kAssetsPerFrame)
        co_await NextFrame();
    loadedSprites = true;
}

void ContentLoader::ReportState(Json& state) const {
    Json flags = Json::array();
    // Lists the names of the flags that are set, in the fixed order below; before anything is
    // loaded the array is empty.
    auto add = [&](bool set, const char* name) {
        if (set) flags.push_back(name);
    };
    add(loadedScenaryObjects, "loadedScenaryObjects");
    add(loadedFoodObjects, "loadedFoodObjects");
    add(loadedCustomerObjects, "loadedCustomerObjects");
    add(loadedMiniRoomObjects, "loadedMiniRoomObjects");
    add(loadedAdminSprites, "loadedAdminSprites");
    add(loadedFoodIconsSprites, "loadedFoodIconsSprites");
    add(loadedFurnitureSprites, "loadedFurnitureSprites");
    add(loadedSprites, "loadedSprites");
    add(everythingLoaded, "everythingLoaded");
    add(alreadyLoaded, "alreadyLoaded");
    state["loader"] = flags;
}

}  // namespace kb
