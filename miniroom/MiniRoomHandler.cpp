/*
 * Holds the room as live nodes, as the objectsInScene snapshot and as a file, and moves it between
 * the three. Loading starts when the catalogue arrives: LoadSequence reads the file a frame later
 * and Apply unlocks records, places objects and sets the background. Saving runs the other way:
 * UpdateObjectsInScene takes the snapshot and starts SaveMiniRoom, which writes CurrentSave after
 * a short delay. Snapshots come from the loop that runs while the window is open, from closing it,
 * and from Update when the file has gone.
 */
#include "miniroom/MiniRoomHandler.h"

#include <algorithm>
#include <cmath>

#include "effects/AnimateWindowOpenClose.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "miniroom/MiniRoomBackground.h"
#include "miniroom/MiniRoomObject.h"
#include "progression/Inventory.h"

namespace kb {

float ReportedRotation(float degrees) {
    // fmod keeps the sign, so -90 stays -90 and becomes 270 below, and 720 becomes 0. A tiny
    // negative such as -1e-9 rounds to exactly 360 when 360 is added, which the last test turns
    // into 0.
    float r = std::fmod(degrees, 360.0f);
    if (r < 0) r += 360.0f;
    return r >= 360.0f ? 0.0f : r;
}

namespace {

// State values to a thousandth, so that 0.1 reads as 0.1.
double Rounded(float v) {
    // The float nearest 0.1 is about 0.100000001; times 1000 it rounds to 100, and the division in
    // double then gives 0.1.
    return std::round(static_cast<double>(v) * 1000) / 1000;
}

}  // namespace

void MiniRoomHandler::Awake() {
    RegisterInstance(this);
    SetSelectedObject(nullptr);
    if (auto* loader = ContentLoader::Instance)
        catalogueArrived_ = loader->onLoadedMiniRoomObjects.Subscribe(
            [this, loader](Component*, const EmptyRecord&) {
                // The list is shared with the loader, not copied, so unlocking a record here
                // changes the loader's record too.
                miniRoomObjectFactories = loader->miniRoomObjects;
                StartRoutine(LoadSequence());
            });
    savePath = std::string(kFolder) + "/" + kSaveName;
    tempSavePath = std::string(kFolder) + "/" + kTempSaveName;
}

void MiniRoomHandler::SetSelectedObject(MiniRoomObject* object) {
    // Selecting the same object again leaves its outline on, yet the event below is still raised.
    // The field is set before the event, so a listener that asks SelectedObject() gets the new
    // one.
    if (object != selectedObject_ && selectedObject_) selectedObject_->DeselectThisObject();
    selectedObject_ = object;
    onObjectSelected.Raise(this, {object});
    if (object) object->SelectThisObject();
}

MiniRoomObject* MiniRoomHandler::InstantiateItem(
    const std::shared_ptr<MiniRoomObjectFactory>& miniRoomObject) {
    if (!instantiationPlace || !instantiationTemplate) {
        Log::Warning("The mini room has no room node or object template; nothing is placed");
        return nullptr;
    }
    Node& copy = instantiationPlace->AddChild(instantiationTemplate->Clone());
    copy.SetActive(true);
    auto* placed = copy.GetComponent<MiniRoomObject>();
    if (!placed) {
        Log::Warning("The mini room's object template " + instantiationTemplate->Path() +
                     " has no MiniRoomObject; nothing is placed");
        copy.Destroy();
        return nullptr;
    }
    // Without a record the copy keeps its own name and is still placed and selected, but
    // PlacedObjects passes over it, so it is neither saved nor reported.
    if (miniRoomObject) copy.SetName(WithoutClone(miniRoomObject->name));
    placed->SetObjectFactory(miniRoomObject);
    return placed;
}

std::shared_ptr<MiniRoomObjectFactory> MiniRoomHandler::GetObjectFactory(
    std::int32_t objectID, MiniRoomCategories category) const {
    // An id is matched only together with its category. Until the catalogue arrives the list is
    // empty and every lookup gives null.
    for (const auto& record : *miniRoomObjectFactories)
        if (record->roomCategory == category && record->id == objectID) return record;
    return nullptr;
}

std::shared_ptr<MiniRoomObjectFactory> MiniRoomHandler::GetUpdateObject(
    const std::shared_ptr<MiniRoomObjectFactory>& miniRoomObjectFactory) const {
    if (!miniRoomObjectFactory) return nullptr;
    return GetObjectFactory(miniRoomObjectFactory->id, miniRoomObjectFactory->roomCategory);
}

void MiniRoomHandler::UnlockItem(
    const std::shared_ptr<MiniRoomObjectFactory>& miniRoomObjectFactory) {
    // The flag is set on the catalogue's record, whichever copy the caller holds. Nothing is
    // written here: CurrentSave picks the flag up at the next write.
    if (auto record = GetUpdateObject(miniRoomObjectFactory)) record->isUnlocked = true;
}

void MiniRoomHandler::SetBackground(std::shared_ptr<MiniRoomObjectFactory> miniRoomObjectFactory) {
    if (background) background->SetBackground(std::move(miniRoomObjectFactory));
}

void MiniRoomHandler::Update(float) {
    if (!file_.watching()) return;  // nothing written or read yet, so nothing to miss
    auto file = engine().files().Resolve(savePath);
    if (file && file_.Gone(*file, engine().clock().unscaledDeltaTime)) UpdateObjectsInScene();
}

void MiniRoomHandler::SetLoadedBackground(std::int32_t id) {
    // An id without a Background record passes null on to the background.
    SetBackground(GetObjectFactory(id, MiniRoomCategories::Background));
}

void MiniRoomHandler::EnableMiniRoomWindow() {
    if (miniRoomWindow) miniRoomWindow->SetActive(true);
    editingScene = true;
    // Opening the window twice must not leave two snapshot loops running, so the earlier one is
    // stopped first.
    StopRoutine(saveSceneRoutine);
    saveSceneRoutine = StartRoutine(PeriodicSnapshots());
}

void MiniRoomHandler::DisableMiniRoomWindow() {
    if (miniRoomWindow) {
        // The closing animation is used only while the window is showing; a hidden window, or one
        // without the component, is switched off directly.
        if (auto* animation = miniRoomWindow->GetComponent<AnimateWindowOpenClose>();
            animation && miniRoomWindow->activeInHierarchy())
            animation->DisableObject();
        else
            miniRoomWindow->SetActive(false);
    }
    editingScene = false;
    // The write started here is a routine of its own, so stopping the snapshot loop below does not
    // cancel it.
    UpdateObjectsInScene();
    StopRoutine(saveSceneRoutine);
    saveSceneRoutine = 0;
}

Routine MiniRoomHandler::PeriodicSnapshots() {
    for (;;) {
        // The wait comes first: the first snapshot is taken 5 seconds after opening and written at
        // about 5.5.
        co_await WaitRealSeconds(kSnapshotSeconds);
        if (editingScene) UpdateObjectsInScene();
    }
}

std::vector<MiniRoomObject*> MiniRoomHandler::PlacedObjects(bool logOthers) const {
    std::vector<MiniRoomObject*> placed;
    if (!instantiationPlace) return placed;
    for (std::size_t i = 0; i < instantiationPlace->childCount(); ++i) {
        Node* child = instantiationPlace->child(i);
        if (child->destroyed()) continue;
        // Callers read objectFactory without testing it, so an object without a record must not
        // get into this list.
        if (auto* object = child->GetComponent<MiniRoomObject>(); object && object->objectFactory)
            placed.push_back(object);
        else if (logOthers)
            Log::Info("Object null");
    }
    return placed;
}

void MiniRoomHandler::UpdateObjectsInScene() {
    objectsInScene.clear();
    for (MiniRoomObject* object : PlacedObjects(true)) {
        const RectTransform& rect = object->node().rect();
        // One scale is enough, since PlaceObjects sets both axes from it. Mirroring is kept as its
        // own flag because it sits on the graphic child, not in this node's scale.
        objectsInScene.push_back({object->objectFactory->id, object->objectFactory->roomCategory,
                                  rect.anchoredPosition.x, rect.anchoredPosition.y,
                                  ReportedRotation(rect.rotation), rect.scale.x,
                                  object->isFlipped});
    }
    // Each snapshot starts its own write. When two overlap, both write objectsInScene as it stands
    // after their wait, so the later one cannot bring back an older room.
    StartRoutine(SaveMiniRoom());
}

MiniRoomSave MiniRoomHandler::CurrentSave() const {
    // Unlocks and background are read live, but the placed objects come from the last snapshot: a
    // move made since then is not in the result until UpdateObjectsInScene runs again.
    MiniRoomSave save;
    for (const auto& record : *miniRoomObjectFactories)
        if (record->isUnlocked)
            save.objectsFactories.push_back(FactoryEntry(record->id, record->roomCategory));
    save.objectsInScene = objectsInScene;
    if (background && background->Background()) save.backgroundID = background->Background()->id;
    return save;
}

Routine MiniRoomHandler::SaveMiniRoom() {
    co_await WaitRealSeconds(kWriteDelaySeconds);
    // The file as it was read holds what this write leaves out: it is kept aside once.
    if (keepOriginal_ && engine().files().Exists(savePath))
        engine().files().CopyAside(savePath, ".unreadable");
    keepOriginal_ = false;
    // The save is built after the wait, so an unlock made during that half second is included. The
    // file counts as kept only when the write succeeded.
    if (engine().files().WriteThrough(savePath, tempSavePath, CurrentSave().ToText())) file_.Kept();
}

Routine MiniRoomHandler::LoadSequence() {
    co_await NextFrame();
    // A whole temporary file from an interrupted write wins; a half-written one is kept aside,
    // and a room file that is not JSON is moved aside before anything can overwrite it.
    std::optional<MiniRoomSave> parsed;
    bool lossy = false;
    auto text = engine().files().ReadRecovering(
        savePath, tempSavePath,
        [&](const std::string& t) {
            // The test also keeps what it parsed: Apply below dereferences `parsed`, which relies
            // on text being returned only after this test accepted it.
            parsed = MiniRoomSave::FromText(t, &lossy);
            return parsed.has_value();
        },
        DataDir::IncompleteTemporary::KeepAside);
    // With no usable file the room stays as it is, and Update has nothing to watch until the first
    // write.
    if (!text) co_return;
    file_.Kept();
    // Apply has to stand on the left of ||: with `lossy` first, a lossy file would never be
    // applied to the room.
    keepOriginal_ = !Apply(*parsed) || lossy;
}

bool MiniRoomHandler::Apply(const MiniRoomSave& save) {
    // Objects may already be in the room, so only the growth is compared with the save: 2 before
    // and 6 after is 4 placed, which falls short of a save with 5.
    std::size_t placedBefore = PlacedObjects(false).size();
    UnlockEntries(save.objectsFactories);
    PlaceObjects(save.objectsInScene);
    SetLoadedBackground(save.backgroundID);
    // What the next write would leave out: entries naming no record, objects without one, a
    // background this game does not have.
    MiniRoomSave written = CurrentSave();
    // CurrentSave is taken after the unlocks and the background were applied, and only those two
    // parts of it are compared. Its objects are still the old snapshot, which is why placed
    // objects are counted instead.
    bool whole = true;
    for (const auto& entry : save.objectsFactories)
        if (std::find(written.objectsFactories.begin(), written.objectsFactories.end(), entry) ==
            written.objectsFactories.end()) {
            Log::Warning("The room's entry \"" + entry +
                         "\" names no record of this game; the next write leaves it out");
            whole = false;
        }
    whole = whole && PlacedObjects(false).size() - placedBefore == save.objectsInScene.size();
    if (written.backgroundID != save.backgroundID) {
        Log::Warning("The room's background " + std::to_string(save.backgroundID) +
                     " is not in this game; the default is shown");
        whole = false;
    }
    return whole;
}

void MiniRoomHandler::UnlockEntries(const std::vector<std::string>& entries) {
    // Flags are set and never cleared, so a record already unlocked stays so even if the save does
    // not list it.
    for (const auto& text : entries) {
        auto entry = ParseFactoryEntry(text);
        if (!entry) continue;
        for (const auto& record : *miniRoomObjectFactories)
            if (record->roomCategory == entry->roomCategory && record->id == entry->id)
                record->isUnlocked = true;
    }
}

void MiniRoomHandler::PlaceObjects(const std::vector<MiniRoomSceneObjectStruct>& objects) {
    for (const auto& o : objects) {
        auto record = GetObjectFactory(o.id, o.roomCategory);
        if (!record) {
            Log::Warning("Dropped a placed object of the room: no record " +
                         FactoryEntry(o.id, o.roomCategory) + " in the catalogue");
            // A missing record costs only its own object; the rest are still placed.
            continue;
        }
        MiniRoomObject* placed = InstantiateItem(record);
        // InstantiateItem fails for want of the room node or a usable template, which would fail
        // for the remaining objects too.
        if (!placed) return;
        RectTransform& rect = placed->node().rect();
        rect.anchoredPosition = {o.positionX, o.positionY};
        rect.scale = {o.scale, o.scale};
        rect.rotation = o.rotation;
        // FlipObject toggles, so this relies on the new copy starting unmirrored. Placing in saved
        // order restores back to front, and the last object placed ends up selected.
        if (o.isFlipped) placed->FlipObject();
    }
}

void MiniRoomHandler::ReportState(Json& state) const {
    // Starts from any "miniRoom" object already in the state, so members set there under other
    // names survive.
    Json room = state.value("miniRoom", Json::object());
    Json objects = Json::array();
    int selected = -1;
    auto placed = PlacedObjects(false);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const MiniRoomObject& o = *placed[i];
        const RectTransform& rect = o.node().rect();
        objects.push_back({{"category", MiniRoomCategoryName(o.objectFactory->roomCategory)},
                           {"id", o.objectFactory->id},
                           {"x", Rounded(rect.anchoredPosition.x)},
                           {"y", Rounded(rect.anchoredPosition.y)},
                           {"rotation", Rounded(ReportedRotation(rect.rotation))},
                           {"scale", Rounded(rect.scale.x)},
                           {"flipped", o.isFlipped}});
        // The selection is reported as an index into this same list; a selected object that is not
        // in the list is reported as null, like no selection.
        if (placed[i] == selectedObject_) selected = static_cast<int>(i);
    }
    room["objects"] = objects;
    room["selected"] = selected < 0 ? Json(nullptr) : Json(selected);
    room["background"] =
        background && background->Background() ? Json(background->Background()->id) : Json(nullptr);
    room["window"] = miniRoomWindow && miniRoomWindow->activeInHierarchy();
    room["editing"] = editingScene;
    Json unlocked = Json::array();
    for (const auto& record : *miniRoomObjectFactories)
        if (record->isUnlocked) unlocked.push_back(FactoryEntry(record->id, record->roomCategory));
    room["unlocked"] = unlocked;
    state["miniRoom"] = room;
}

}  // namespace kb
