#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace kb {

// How a write went: `error` says what went wrong when the file was not written.
struct WriteOutcome {
    bool written = false;
    std::string error;
};

// Whole-file writes done in turn on a thread of their own, so that the disk's syncs (a few
// milliseconds each) do not hold up the game's frames. The thread starts with the first write;
// in the browser, which has no threads, a write is done at once.
class WriteBehind {
public:
    WriteBehind() = default;
    WriteBehind(const WriteBehind&) = delete;
    WriteBehind& operator=(const WriteBehind&) = delete;
    // Finishes the writes asked for.
    ~WriteBehind();

    // Writes as WriteFileAtomically(path, temp, contents), after the writes asked for before.
    std::future<WriteOutcome> Write(std::filesystem::path path, std::filesystem::path temp,
                                    std::string contents);
    // Returns once every write asked for is done.
    void Settle();

private:
    struct Job {
        std::filesystem::path path, temp;
        std::string contents;
        std::promise<WriteOutcome> outcome;
    };
    static WriteOutcome Do(const Job& job);
    void Run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;  // the front one is being written
    bool stopping_ = false;
#ifdef __EMSCRIPTEN__
    bool threadless_ = true;  // the browser has no threads
#else
    bool threadless_ = false;  // set when no thread could be started
#endif
    std::thread thread_;
};

// The outcome of a write behind once it is done (with `wait`, once it is, waiting for it); nothing
// while it goes on, or when no write was started.
std::optional<WriteOutcome> TakeOutcome(std::future<WriteOutcome>& writing, bool wait);

// The application's private data folder. Every path is relative to it; paths that would leave
// it (absolute, or with "..") are refused with a warning.
class DataDir {
public:
    explicit DataDir(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    // The full path of a path inside the data folder, kept while the DataDir lives; null (with a
    // warning) for one that would lead outside it. Writes behind the frames may still be going
    // on; the folder's own operations below wait for them first.
    const std::filesystem::path* Resolve(const std::string& relative) const;

    bool Exists(const std::string& relative) const;
    bool CreateFolder(const std::string& relative) const;
    std::optional<std::string> Read(const std::string& relative) const;
    // Whole-file write: temporary file, flushed to disk, renamed over the target. A failure is
    // logged, or, when `error` is given, only put there.
    bool Write(const std::string& relative, const std::string& contents,
               std::string* error = nullptr) const;
    // Whole-file write through a temporary file of the caller's (`temp`): the text is written and
    // synced beside it, renamed over `temp` and then over `relative`, so `temp` is never cut short
    // (it may hold the only copy of newer progress). Afterwards only `relative` is left, as after
    // writing `temp`, copying it over and deleting it. Failures as for Write.
    bool WriteThrough(const std::string& relative, const std::string& temp,
                      const std::string& contents, std::string* error = nullptr) const;
    // Returns once the writes started behind are done.
    void Settle() const {
        if (behind_) behind_->Settle();
    }
    // As WriteThrough, done behind the game's frames; the outcome comes when the file is synced.
    std::future<WriteOutcome> WriteThroughBehind(const std::string& relative,
                                                 const std::string& temp,
                                                 std::string contents) const;
    // Replaces `to` with a copy of `from`; failures as for Write.
    bool Copy(const std::string& from, const std::string& to, std::string* error = nullptr) const;
    bool Delete(const std::string& relative) const;
    // Renames the file to its name plus `suffix`, or plus `suffix` and ".1", ".2"... when earlier
    // copies stand there: an earlier copy is never overwritten.
    bool MoveAside(const std::string& relative, const std::string& suffix) const;
    // As MoveAside, but the file stays where it is and a copy goes aside.
    bool CopyAside(const std::string& relative, const std::string& suffix) const;

    // What becomes of a temporary file that does not pass the check at load.
    enum class IncompleteTemporary { Discard, KeepAside };

    // Reads a file that the game writes through a temporary file of its own (`temp`): a temporary
    // that passes `valid` is the newer progress and replaces the real file (when that cannot be
    // written, both stay and the temporary's contents are returned all the same); one that does
    // not is discarded (or kept as "<temp>.incomplete") with a warning. A real file that fails
    // `valid` is moved aside to
    // "<name>.unreadable" with a warning so it is never silently overwritten. Returns the contents
    // only when they are valid; the last call of `valid` is always on the returned contents, so a
    // caller may keep what `valid` parsed instead of parsing again.
    std::optional<std::string> ReadRecovering(
        const std::string& real, const std::string& temp,
        const std::function<bool(const std::string&)>& valid,
        IncompleteTemporary incomplete = IncompleteTemporary::Discard) const;

private:
    // Resolve, once the writes behind are done.
    const std::filesystem::path* Reach(const std::string& relative) const;

    std::filesystem::path root_;
    // Paths already resolved: the game asks for the same few files every frame.
    mutable std::unordered_map<std::string, std::filesystem::path> resolved_;
    mutable std::unique_ptr<WriteBehind> behind_;  // made at the first write behind
};

// Notices that a file the game keeps has gone while it runs (its folder deleted, say), looking at
// most once a second, so that its owner writes it again rather than leave it lost until the next
// change.
class FileWatch {
public:
    // The file is on disk as the game last read or wrote it.
    void Kept() { kept_ = true; }
    // Whether a file is watched at all: Gone is false until one was kept.
    bool watching() const { return kept_; }
    // True, once, when the file was kept and is gone now; `seconds` have passed since the last
    // call.
    bool Gone(const std::filesystem::path& file, float seconds);

private:
    bool kept_ = false;
    float sinceLook_ = 0;
};

// The largest file the game reads; a larger one is refused with a warning, so that a runaway or
// hostile file cannot stall the game or exhaust its memory.
inline constexpr std::uintmax_t kMaxFileBytes = 16 * 1024 * 1024;

// Writes a file whole and crash-safely at an absolute path, making its folder again when it has
// gone; a symbolic link is written through, to its target. A text larger than kMaxFileBytes is
// not written, since no reader would take it back. A failure is logged with its cause, or, when
// `error` is given, only put there.
bool WriteFileAtomically(const std::filesystem::path& path, const std::string& contents,
                         std::string* error = nullptr);
// The same through the given temporary file, which is renamed over `path` (an empty `temp`: none).
bool WriteFileAtomically(const std::filesystem::path& path, const std::filesystem::path& temp,
                         const std::string& contents, std::string* error = nullptr);
// The whole file; nothing when it cannot be read or is larger than kMaxFileBytes (logged).
std::optional<std::string> ReadFile(const std::filesystem::path& path);
// The regular files in a folder (with `recursive`, also in the folders below it), symbolic links
// to files among them, a folder reached through a link not entered: paths relative to the folder,
// "/" between names, in path order (names compared as bytes, folder by folder). Empty when the
// folder cannot be read; a folder below it that cannot be read is left out with a warning.
std::vector<std::string> ListFiles(const std::filesystem::path& folder, bool recursive);
// Moves (or, with `keep`, copies) the file to its name plus `suffix`, numbered past any copies
// already there. Returns where it went, or nothing (logged) when it could not.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file,
                                              const std::string& suffix, bool keep);

}  // namespace kb
