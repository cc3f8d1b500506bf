#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Files.h"
#include "engine/Routine.h"
#include "engine/SingleInstance.h"
#include "engine/StateReporter.h"
#include "miniroom/MiniRoomSave.h"
#include "records/ContentLoader.h"
#include "records/MiniRoomObjectFactory.h"

namespace kb {

class MiniRoomBackground;
class MiniRoomObject;
class Node;

// The mini room: the catalogue of room records with their unlocks, the placed objects (children
// of one room node, back to front), the selection, and the room's own file, written only while
// and when the player edits the room.
class MiniRoomHandler : public Component,
                        public SingleInstance<MiniRoomHandler>,
                        public StateReporter {
public:
    static constexpr const char* kFolder = "SaveGame";
    static constexpr const char* kSaveName = "MiniRoom.save";
    static constexpr const char* kTempSaveName = "MiniRoomTemp.save";
    // Real seconds between snapshots while the window is open, and from a snapshot to its write.
    static constexpr double kSnapshotSeconds = 5;
    static constexpr double kWriteDelaySeconds = 0.5;

    struct ObjectSelected {
        MiniRoomObject* object = nullptr;  // none when the selection was cleared
    };

    Node* miniRoomWindow = nullptr;            // scene-set
    Node* instantiationPlace = nullptr;        // scene-set: the room node
    Node* instantiationTemplate = nullptr;     // scene-set: a placed object to copy
    MiniRoomBackground* background = nullptr;  // scene-set
    std::shared_ptr<RecordList<MiniRoomObjectFactory>> miniRoomObjectFactories =
        std::make_shared<RecordList<MiniRoomObjectFactory>>();
    std::vector<MiniRoomSceneObjectStruct> objectsInScene;  // the last snapshot
    Event<ObjectSelected> onObjectSelected;
    bool editingScene = false;
    std::string savePath, tempSavePath;  // relative to the data folder
    RoutineId saveSceneRoutine = 0;

    ~MiniRoomHandler() override { UnregisterInstance(this); }
    void Awake() override;
    void Update(float dt) override;

    MiniRoomObject* SelectedObject() const { return selectedObject_; }
    // Moves the outline to `object` and announces the new selection (also when it is none).
    void SetSelectedObject(MiniRoomObject* object);

    // A new placed object showing the record, in front of the others and selected.
    MiniRoomObject* InstantiateItem(const std::shared_ptr<MiniRoomObjectFactory>& miniRoomObject);
    std::shared_ptr<MiniRoomObjectFactory> GetObjectFactory(std::int32_t objectID,
                                                            MiniRoomCategories category) const;
    // The catalogue copy of a record: same category and id.
    std::shared_ptr<MiniRoomObjectFactory> GetUpdateObject(
        const std::shared_ptr<MiniRoomObjectFactory>& miniRoomObjectFactory) const;
    void UnlockItem(const std::shared_ptr<MiniRoomObjectFactory>& miniRoomObjectFactory);
    void SetBackground(std::shared_ptr<MiniRoomObjectFactory> miniRoomObjectFactory);
    void SetLoadedBackground(std::int32_t id);

    // Open and close the editing window; closing takes the last snapshot.
    void EnableMiniRoomWindow();
    void DisableMiniRoomWindow();

    // Notes the placed objects and writes the room half a second later.
    void UpdateObjectsInScene();
    // Writes nothing more of the room until it is loaded again: its file is being replaced.
    void StopSaving() {
        StopAllRoutines();
        editingScene = false;
    }
    // The room as the file would hold it now.
    MiniRoomSave CurrentSave() const;
    const std::shared_ptr<RecordList<MiniRoomObjectFactory>>& MiniRoomObjectFactories() const {
        return miniRoomObjectFactories;
    }

    void ReportState(Json& state) const override;

private:
    Routine LoadSequence();
    Routine PeriodicSnapshots();
    Routine SaveMiniRoom();
    // False when the room cannot hold all of the save (names of records it does not have).
    bool Apply(const MiniRoomSave& save);
    void UnlockEntries(const std::vector<std::string>& entries);
    void PlaceObjects(const std::vector<MiniRoomSceneObjectStruct>& objects);
    // The placed objects, back to front, without those destroyed this frame; other children are
    // skipped, with a log line when `logOthers` is set.
    std::vector<MiniRoomObject*> PlacedObjects(bool logOthers) const;

    MiniRoomObject* selectedObject_ = nullptr;
    Subscription catalogueArrived_;
    bool keepOriginal_ = false;  // the file read holds what the next write leaves out
    FileWatch file_;             // written again when it goes
};

// A node's rotation about the screen axis as the room reports it: degrees in [0, 360).
float ReportedRotation(float degrees);

}  // namespace kb
