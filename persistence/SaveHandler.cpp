#include "persistence/SaveHandler.h"

#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "records/ContentLoader.h"

namespace kb {

SaveHandler::~SaveHandler() {
    FinishWrite(true);
}

void SaveHandler::Awake() {
    tempPath = kFolder;
    tempSavePath = tempPath + "/" + tempSaveName;
    path = tempPath + "/" + saveName;
    if (!engine().files().Exists(tempPath)) engine().files().CreateFolder(tempPath);
}

void SaveHandler::Start() {
    if (auto* loader = ContentLoader::Instance)
        everythingLoaded_ = loader->onEverythingLoaded.Subscribe(
            [this](Component*, const EmptyRecord&) { LoadGame(); });
}

void SaveHandler::Update(float dt) {
    FinishWrite(false);
    if (!gameLoaded) return;
    timeToSave += dt;
    if (timeToSave < kAutosaveSeconds) return;
    timeToSave = 0;
    SaveGame();
}

Routine SaveHandler::LoadSequence() {
    co_await WaitRealSeconds(1);
    FinishWrite(true);  // what is read is then what was last written
    DataDir& files = engine().files();
    bool found = files.Exists(path) || files.Exists(tempSavePath);
    // A complete temporary file wins over the save file; a half-written one is dropped, and a
    // save file that cannot be read is kept aside rather than overwritten by the next autosave.
    // The text is parsed once: the last check is of the text that is used.
    // A member that cannot be read keeps the game's own value, as in a new game.
    const Save base = CurrentSave();
    std::optional<Save> parsed;
    std::vector<std::string> problems;
    auto text = files.ReadRecovering(path, tempSavePath, [&](const std::string& t) {
        problems.clear();
        parsed = Save::FromText(t, &problems, &base);
        return parsed.has_value();
    });
    written_.reset();
    if (!text) {
        onGameLoadedEvent.Raise(this, {});
        gameLoaded = true;
        if (found)
            Log::Warning("The save file cannot be read; the game starts anew");
        else
            Log::Warning("Save file does not exists");
        co_return;
    }
    Log::Info("Started loading save.");
    // When the disk could not take a promotion, the save file does not hold what was read.
    if (!files.Exists(tempSavePath)) onDisk_ = std::move(*text);
    loadedSave = std::move(*parsed);
    Apply(loadedSave);
    // What the game has no place for (a name from a newer catalogue or another writer) would be
    // gone after the next autosave.
    auto lost = loadedSave.EntriesMissingFrom(CurrentSave());
    if (!problems.empty() || !lost.empty()) KeepDamagedSave(problems, lost);
    Log::Info("Loaded the save!");
    gameLoaded = true;
    onGameLoadedEvent.Raise(this, {});
}

void SaveHandler::KeepDamagedSave(const std::vector<std::string>& problems,
                                  const std::vector<std::string>& lost) {
    for (const auto& problem : problems)
        Log::Warning("The save file's member " + problem + "; the rest of the save is used");
    constexpr std::size_t kNamedAtMost = 20;
    for (std::size_t i = 0; i < lost.size() && i < kNamedAtMost; ++i)
        Log::Warning("The save file's entry " + lost[i] +
                     " names nothing in this game; it is not kept in the next save");
    if (lost.size() > kNamedAtMost)
        Log::Warning("... and " + std::to_string(lost.size() - kNamedAtMost) +
                     " more such entries");
    // The next autosave replaces the file: its original stays beside it.
    // When the disk could not take a promotion, the temporary file is the one that was read.
    DataDir& files = engine().files();
    const std::string& original = files.Exists(tempSavePath) ? tempSavePath : path;
    if (files.Exists(original)) files.CopyAside(original, ".unreadable");
}

void SaveHandler::Apply(const Save& save) {
    for (RestorePhase phase : {RestorePhase::Wallet, RestorePhase::Items, RestorePhase::Menu,
                               RestorePhase::Staff, RestorePhase::Pictures, RestorePhase::Rest})
        onSaveRestoring.Raise(this, {phase, &save});
}

Save SaveHandler::CurrentSave() const {
    Save s;
    onSaveBuilding.Raise(const_cast<SaveHandler*>(this), {&s});
    return s;
}

Routine SaveHandler::SaveSequence() {
    co_await WaitRealSeconds(0.5);
    StartWrite();  // its outcome is taken in a later frame
}

SaveHandler* SaveHandler::Of(const GameManager* gm) {
    return gm ? dynamic_cast<SaveHandler*>(gm->saveHandler) : nullptr;
}

SaveHandler::Entries SaveHandler::Keep(const GameManager* gm, RestorePhase phase,
                                       std::function<void(Save&)> write,
                                       std::function<void(const Save&)> read) {
    SaveHandler* saves = Of(gm);
    if (!saves) return {};
    return {saves->onSaveBuilding.Subscribe(
                [write = std::move(write)](Component*, const SaveBuilding& e) { write(*e.save); }),
            saves->onSaveRestoring.Subscribe(
                [phase, read = std::move(read)](Component*, const SaveRestoring& e) {
                    if (e.phase == phase) read(*e.save);
                })};
}

bool SaveHandler::SaveNow() {
    if (!gameLoaded) return false;
    return WriteSave();
}

void SaveHandler::StopSaving() {
    StopAllRoutines();
    gameLoaded = false;
    FinishWrite(true);
}

bool SaveHandler::WriteSave() {
    return !StartWrite() || FinishWrite(true);
}

bool SaveHandler::StartWrite() {
    Save current = CurrentSave();
    // A day's end asks for several saves of the same progress: one write serves them all.
    if (writing_ && writing_->save == current) return true;
    FinishWrite(true);
    DataDir& files = engine().files();
    // Most autosaves find the progress as it was: writing the same bytes again would change
    // nothing on disk but cost the syncs. Only a file that has gone (its folder deleted while the
    // game runs) is written again.
    if (written_ == current && files.Exists(path)) return false;
    std::string text = current.ToText();
    if (onDisk_ == text && files.Exists(path)) {
        written_ = std::move(current);
        return false;
    }
    onDisk_.reset();
    written_.reset();
    std::future<WriteOutcome> outcome = files.WriteThroughBehind(path, tempSavePath, text);
    writing_ = Writing{std::move(outcome), std::move(text), std::move(current)};
    return true;
}

bool SaveHandler::FinishWrite(bool wait) {
    std::optional<WriteOutcome> outcome =
        writing_ ? TakeOutcome(writing_->outcome, wait) : std::nullopt;
    if (!outcome) return false;
    Writing done = std::move(*writing_);
    writing_.reset();
    if (!outcome->written) {
        // A full disk fails every autosave: one warning for the whole run of failures.
        if (writeFailures_++ == 0)
            Log::Warning(outcome->error +
                         "; the progress is kept and saved again at the next autosave");
        return false;
    }
    if (writeFailures_ > 0)
        Log::Info("The progress is saved again, after " + std::to_string(writeFailures_) +
                  " failed saves");
    writeFailures_ = 0;
    onDisk_ = std::move(done.text);
    written_ = std::move(done.save);
    return true;
}

void SaveHandler::ReportState(Json& state) const {
    state["gameLoaded"] = gameLoaded;
}

}  // namespace kb
