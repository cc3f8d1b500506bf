#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/StateReporter.h"
#include "persistence/Save.h"

namespace kb {

// Keeps the player's progress in SaveGame/savegame.save: restored once the start-up content is in
// memory, then written whole every 5 seconds through temp.save.
class SaveHandler : public Component, public StateReporter {
public:
    static constexpr const char* kFolder = "SaveGame";
    static constexpr float kAutosaveSeconds = 5;

    std::string saveName = "savegame.save";
    std::string tempSaveName = "temp.save";
    std::string tempPath;      // the save folder, relative to the data folder
    std::string path;          // the save file
    std::string tempSavePath;  // the temporary file
    bool gameLoaded = false;
    float timeToSave = 0;
    Event<EmptyRecord> onGameLoadedEvent;
    Save loadedSave;

    void Awake() override;
    void Start() override;
    void Update(float dt) override;

    void SaveGame() { StartRoutine(SaveSequence()); }
    void LoadGame() { StartRoutine(LoadSequence()); }
    // Writes the progress at once, on leaving the game. Nothing is written before a load has
    // finished, so that a run that never loaded cannot replace the saved progress.
    bool SaveNow();

    // The record of the progress as it stands.
    Save CurrentSave() const;
    // Applies a save to the running game.
    void Apply(const Save& save);

    void ReportState(Json& state) const override;

private:
    Routine LoadSequence();
    Routine SaveSequence();
    // temp.save, then copied over the save file; true when the save file holds the progress.
    bool WriteSave();
    void RestoreItems(const Save& save);
    void RestoreAdministrators(const Save& save);
    void RestorePictures(const Save& save);
    // Logs what was wrong with a save that was read in part and keeps its original aside.
    void KeepDamagedSave(const std::vector<std::string>& problems);

    Subscription everythingLoaded_;
    int writeFailures_ = 0;  // failed saves in a row
};

}  // namespace kb
