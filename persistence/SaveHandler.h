#pragma once

#include <string>

#include "core/GameLoadState.h"
#include "engine/Routine.h"
#include "engine/StateReporter.h"
#include "persistence/Save.h"

namespace kb {

class GameManager;

// Keeps the player's progress in SaveGame/savegame.save: restored once the start-up content is in
// memory, then written whole every 5 seconds through temp.save.
class SaveHandler : public GameLoadState, public StateReporter {
public:
    static constexpr const char* kFolder = "SaveGame";
    static constexpr float kAutosaveSeconds = 5;

    std::string saveName = "savegame.save";
    std::string tempSaveName = "temp.save";
    std::string tempPath;      // the save folder, relative to the data folder
    std::string path;          // the save file
    std::string tempSavePath;  // the temporary file
    float timeToSave = 0;
    // The save being written, for the subsystems above the save game to add their entries.
    struct SaveBuilding {
        Save* save = nullptr;
    };
    Event<SaveBuilding> onSaveBuilding;
    // The save being restored, after the food items: those subsystems take their entries back.
    Event<Save> onSaveRestoring;
    Save loadedSave;

    void Awake() override;
    void Start() override;
    void Update(float dt) override;

    // The hub's save handler as itself, for the folders above the save game (the hub holds it as
    // the GameLoadState the folders below see); null without one.
    static SaveHandler* Of(const GameManager* gm);

    void SaveGame() { StartRoutine(SaveSequence()); }
    void LoadGame() { StartRoutine(LoadSequence()); }
    // Writes the progress at once, on leaving the game. Nothing is written before a load has
    // finished, so that a run that never loaded cannot replace the saved progress.
    bool SaveNow();

    // The record of the progress as it stands.
    Save CurrentSave() const;
    // Writes the progress to the save file now, unless the file already holds it; true when the
    // save file holds the progress.
    bool WriteSave();
    // Applies a save to the running game.
    void Apply(const Save& save);

    void ReportState(Json& state) const override;

private:
    Routine LoadSequence();
    Routine SaveSequence();
    void RestoreItems(const Save& save);
    void RestoreAdministrators(const Save& save);
    void RestorePictures(const Save& save);
    // Logs what was wrong with a save that was read in part, and what of it the game has no place
    // for, and keeps its original aside.
    void KeepDamagedSave(const std::vector<std::string>& problems,
                         const std::vector<std::string>& lost);

    Subscription everythingLoaded_;
    int writeFailures_ = 0;  // failed saves in a row
};

}  // namespace kb
