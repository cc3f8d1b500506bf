#include "ui/ProgressTransferHandler.h"

#include <array>

#include "core/GameManager.h"
#include "effects/Toast.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "i18n/TranslatedLabels.h"
#include "miniroom/MiniRoomHandler.h"
#include "persistence/SaveHandler.h"
#include "records/PreferenceKeys.h"
#include "relaxed/RelaxedBentoHandler.h"
#include "ui/LoadScene.h"

namespace kb {

namespace {

// One of the files the progress file carries: where the game keeps it (the file and its own
// temporary file) and its text in the progress file.
struct Part {
    std::string real;
    std::string temp;
    std::string ProgressFile::*text;
};

// The three files, from their owners; nothing when one of them is not in the scene.
std::optional<std::array<Part, 3>> Parts() {
    auto* saves = SaveHandler::Of(GameManager::Instance);
    auto* room = MiniRoomHandler::Instance;
    auto* bentos = RelaxedBentoHandler::Instance;
    if (!saves || !room || !bentos) return std::nullopt;
    return std::array<Part, 3>{
        Part{saves->path, saves->tempSavePath, &ProgressFile::saveGame},
        Part{room->savePath, room->tempSavePath, &ProgressFile::miniRoom},
        Part{bentos->path, bentos->tempSavePath, &ProgressFile::relaxedBentos}};
}

}  // namespace

void ProgressTransferHandler::Awake() {
    RegisterInstance(this);
}

void ProgressTransferHandler::Start() {
    if (engine().prefs().HasKey(PreferenceKeys::progressImported)) StartRoutine(TellImported());
}

Routine ProgressTransferHandler::TellImported() {
    co_await WaitUntil([] {
        auto* saves = SaveHandler::Of(GameManager::Instance);
        return saves && saves->gameLoaded;
    });
    co_await WaitRealSeconds(kToldAfterLoadSeconds);
    engine().prefs().DeleteKey(PreferenceKeys::progressImported);
    Tell(shopToast, "transferImportedText", kAsideSuffix);
}

void ProgressTransferHandler::Tell(Toast* where, const std::string& key, const std::string& arg) {
    told_ = key;
    if (where) where->Show(Translate(key, {arg}));
}

void ProgressTransferHandler::ReportState(Json& state) const {
    state["progressTransfer"] = {{"told", told_.empty() ? Json() : Json(told_)}};
}

std::optional<ProgressFile> ProgressTransferHandler::CurrentProgress() {
    auto* saves = SaveHandler::Of(GameManager::Instance);
    auto* room = MiniRoomHandler::Instance;
    auto* bentos = RelaxedBentoHandler::Instance;
    // Until the room's records are in, its placed objects are not either.
    if (!saves || !saves->gameLoaded || !room || room->MiniRoomObjectFactories()->empty() ||
        !bentos)
        return std::nullopt;
    ProgressFile progress;
    saves->SaveNow();
    progress.saveGame = saves->CurrentSave().ToText();
    // The room is noted (and written half a second later) as closing its window would.
    room->UpdateObjectsInScene();
    progress.miniRoom = room->CurrentSave().ToText();
    // Writing the bentos first loads those of the file when the relaxed window was not open yet.
    // A collection that cannot be written or read back is left empty: the check of the whole
    // then refuses the export.
    bentos->SaveBentos();
    progress.relaxedBentos = engine().files().Read(bentos->path).value_or("");
    return progress;
}

void ProgressTransferHandler::ExportProgress() {
    auto progress = CurrentProgress();
    if (!progress) {
        Log::Warning("The progress is not exported: the game has not loaded all of it yet");
        Tell("transferNotReadyText");
        return;
    }
    std::string text = progress->ToText();
    // What another device could not take back is not handed out.
    std::string problem;
    if (!ProgressFile::FromText(text, &problem)) {
        Log::Warning("The progress is not exported: " + problem);
        Tell("transferNotWrittenText");
        return;
    }
    if (engine().platform().OfferFile(ProgressFile::kFileName, text)) {
        Log::Info(std::string("Offered the progress as the download ") + ProgressFile::kFileName);
        Tell("transferDownloadedText", ProgressFile::kFileName);
        return;
    }
    DataDir& files = engine().files();
    std::string error;
    if (!files.Write(ProgressFile::kFileName, text, &error)) {
        Log::Warning(error + "; the progress is not exported");
        Tell("transferNotWrittenText");
        return;
    }
    std::string where = files.Resolve(ProgressFile::kFileName)->string();
    Log::Info("Exported the progress to " + where);
    Tell("transferExportedText", where);
}

void ProgressTransferHandler::ImportProgress() {
    auto into = engine().files().Resolve(ProgressFile::kFileName);
    // A browser asks for the file and writes it into the data folder, then calls ImportFile.
    if (into && engine().platform().ChooseFile(*into)) return;
    ImportFile();
}

void ProgressTransferHandler::ImportFile() {
    DataDir& files = engine().files();
    std::string where = files.Resolve(ProgressFile::kFileName)->string();
    if (!files.Exists(ProgressFile::kFileName)) {
        Log::Warning("No progress file to import at " + where);
        Tell("transferNoFileText", where);
        return;
    }
    // A file beyond the size limit is refused by the read itself (logged).
    auto text = files.Read(ProgressFile::kFileName);
    std::string problem = "it cannot be read";
    auto progress = text ? ProgressFile::FromText(*text, &problem) : std::nullopt;
    if (!progress) {
        Log::Warning("The progress file " + where + " is not imported: " + problem +
                     "; nothing was changed");
        Tell("transferDamagedText");
        return;
    }
    if (!Replace(*progress)) {
        Tell("transferNotWrittenText");
        return;
    }
    Log::Info("Imported the progress of " + where + "; the replaced files are kept as *" +
              kAsideSuffix);
    engine().prefs().SetInt(PreferenceKeys::progressImported, 1);
    StartAgain();
}

bool ProgressTransferHandler::Replace(const ProgressFile& progress) {
    auto parts = Parts();
    if (!parts) {
        Log::Warning("The progress is not imported: the scene lacks a keeper of its files");
        return false;
    }
    DataDir& files = engine().files();
    // The progress that is replaced is kept as it stands now.
    if (auto* saves = SaveHandler::Of(GameManager::Instance)) saves->SaveNow();
    struct Before {
        std::optional<std::string> real, temp;
    };
    std::array<Before, 3> before;
    for (std::size_t i = 0; i < parts->size(); ++i) {
        const Part& part = (*parts)[i];
        for (auto [file, kept] :
             {std::pair{&part.real, &before[i].real}, std::pair{&part.temp, &before[i].temp}}) {
            if (!files.Exists(*file)) continue;
            *kept = files.Read(*file);
            if (!*kept || !files.CopyAside(*file, kAsideSuffix)) {
                Log::Warning("The progress is not imported: " + *file +
                             " cannot be kept aside; nothing was changed");
                return false;
            }
        }
    }
    for (std::size_t i = 0; i < parts->size(); ++i) {
        const Part& part = (*parts)[i];
        std::string error;
        if (files.WriteThrough(part.real, part.temp, progress.*part.text, &error)) continue;
        Log::Warning(error + "; the progress is not imported and the files are put back");
        for (std::size_t j = 0; j <= i; ++j) {
            const Part& undo = (*parts)[j];
            if (before[j].real)
                files.Write(undo.real, *before[j].real);
            else
                files.Delete(undo.real);
            if (before[j].temp) files.Write(undo.temp, *before[j].temp);
        }
        return false;
    }
    return true;
}

void ProgressTransferHandler::StartAgain() {
    // Nothing of the running game writes its progress again: the restart reads the new files.
    if (auto* saves = SaveHandler::Of(GameManager::Instance)) saves->StopSaving();
    if (auto* room = MiniRoomHandler::Instance) room->StopSaving();
    if (auto* bentos = RelaxedBentoHandler::Instance) bentos->StopAllRoutines();
    if (!ReplaceScene(scene(), kLoaderScene))
        engine().Stop("the imported progress is in place; start the game again to play it");
}

}  // namespace kb
