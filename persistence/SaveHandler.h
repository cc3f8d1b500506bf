#pragma once

#include <functional>
#include <future>
#include <optional>
#include <string>

#include "core/GameLoadState.h"
#include "engine/Files.h"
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
    // The steps of a restore, taken in this order: each subsystem reads its own entries back at
    // its step and may rely on the steps before it (a menu is served only with a dish of its own,
    // so the dishes come back before the menu). `Rest` is for what needs none of the others.
    enum class RestorePhase { Wallet, Items, Menu, Staff, Pictures, Rest };
    // The save being written: each subsystem adds its own entries.
    struct SaveBuilding {
        Save* save = nullptr;
    };
    Event<SaveBuilding> onSaveBuilding;
    // The save being restored, raised once for each phase in order.
    struct SaveRestoring {
        RestorePhase phase = RestorePhase::Rest;
        const Save* save = nullptr;
    };
    Event<SaveRestoring> onSaveRestoring;
    // A subsystem's hold on the save: its entries go into every save built and are read back at
    // its phase of every restore, until this ends.
    struct Entries {
        Subscription building, restoring;
    };
    Save loadedSave;

    // A save still being written is finished, and a failure reported.
    ~SaveHandler() override;
    void Awake() override;
    void Start() override;
    void Update(float dt) override;

    // The hub's save handler as itself, for the folders above the save game (the hub holds it as
    // the GameLoadState the folders below see); null without one.
    static SaveHandler* Of(const GameManager* gm);
    // Joins the hub's save handler, when there is one: `write` adds the subsystem's entries to
    // every save being built, `read` takes them back at `phase` of every restore.
    static Entries Keep(const GameManager* gm, RestorePhase phase, std::function<void(Save&)> write,
                        std::function<void(const Save&)> read);

    void SaveGame() { StartRoutine(SaveSequence()); }
    void LoadGame() { StartRoutine(LoadSequence()); }
    // Writes the progress at once, on leaving the game. Nothing is written before a load has
    // finished, so that a run that never loaded cannot replace the saved progress.
    bool SaveNow();
    // Writes nothing more until the next load: the files underneath are being replaced. A write
    // under way lands first.
    void StopSaving();

    // The record of the progress as it stands.
    Save CurrentSave() const;
    // Writes the progress to the save file now, unless the file already holds it (as the game
    // last wrote or read it); true when the save file holds the progress.
    bool WriteSave();
    // Applies a save to the running game: each subsystem restores its entries, phase by phase.
    void Apply(const Save& save);

    void ReportState(Json& state) const override;

private:
    Routine LoadSequence();
    Routine SaveSequence();
    // Logs what was wrong with a save that was read in part, and what of it the game has no place
    // for, and keeps its original aside.
    void KeepDamagedSave(const std::vector<std::string>& problems,
                         const std::vector<std::string>& lost);
    // Starts writing the progress behind the frames unless the file already holds it, or it is
    // being written; false when the file holds it. The outcome is taken in a later frame, or by
    // the next write.
    bool StartWrite();
    // Takes the outcome of the write under way once it is done (with `wait`, waiting for it):
    // true when the save file then holds what was written.
    bool FinishWrite(bool wait);

    Subscription everythingLoaded_;
    int writeFailures_ = 0;  // failed saves in a row
    // The save file's text as the game last wrote or read it; none when that is not known (before
    // a load, after a failed write), so that the next autosave writes.
    std::optional<std::string> onDisk_;
    // The record the game last wrote, while onDisk_ is its text: an unchanged progress is known by
    // this record alone, without writing its text out again.
    std::optional<Save> written_;
    // The write under way, with what it writes.
    struct Writing {
        std::future<WriteOutcome> outcome;
        std::string text;
        Save save;
    };
    std::optional<Writing> writing_;
};

}  // namespace kb
