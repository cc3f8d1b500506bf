#pragma once

#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/SingleInstance.h"
#include "engine/StateReporter.h"
#include "ui/ProgressFile.h"

namespace kb {

class Toast;

// Moves the player's progress between devices through one file (ProgressFile): the export writes
// it into the data folder, or hands it to the browser as a download; the import reads it back
// (the browser's page puts the player's chosen file there first), checks it whole, keeps the
// files it replaces aside, and starts the game again on the new progress. Each outcome is told
// in a short message.
class ProgressTransferHandler : public Component,
                                public SingleInstance<ProgressTransferHandler>,
                                public StateReporter {
public:
    // The suffix of the copies kept of the files an import replaces.
    static constexpr const char* kAsideSuffix = ".before-import";
    // The scene that loads the shop, where the game starts again after an import.
    static constexpr const char* kLoaderScene = "Loader";
    // After the import's restart: the message waits until the loading screen has gone.
    static constexpr double kToldAfterLoadSeconds = 2.5;

    Toast* toast = nullptr;      // scene-set: the settings window's message
    Toast* shopToast = nullptr;  // scene-set: the shop's, for the message after the restart

    ~ProgressTransferHandler() override { UnregisterInstance(this); }
    void Awake() override;
    void Start() override;

    // The settings window's buttons.
    void ExportProgress();
    void ImportProgress();
    // Reads the progress file in the data folder and, when it is sound, puts it in place of the
    // player's progress.
    void ImportFile();

    void ReportState(Json& state) const override;

private:
    // The progress as it stands, each part written to its own file too; nothing until the save
    // game has been restored and the room's records are in.
    std::optional<ProgressFile> CurrentProgress();
    // Writes the three files, each kept aside first; on a failure the earlier ones are put back.
    bool Replace(const ProgressFile& progress);
    void StartAgain();
    Routine TellImported();
    void Tell(const std::string& key, const std::string& arg = {}) { Tell(toast, key, arg); }
    void Tell(Toast* where, const std::string& key, const std::string& arg);

    std::string told_;  // the last message's key
};

}  // namespace kb
