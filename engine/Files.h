#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace kb {

// The application's private data folder. Every path is relative to it; paths that would leave
// it (absolute, or with "..") are refused with a warning.
class DataDir {
public:
    explicit DataDir(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    std::optional<std::filesystem::path> Resolve(const std::string& relative) const;

    bool Exists(const std::string& relative) const;
    bool CreateFolder(const std::string& relative) const;
    std::optional<std::string> Read(const std::string& relative) const;
    // Whole-file write: temporary file, flushed to disk, renamed over the target.
    bool Write(const std::string& relative, const std::string& contents) const;
    // Whole-file write through a temporary file of the caller's (`temp`): one write and one sync
    // of `temp`, renamed over `relative`, then one sync of the folder. Afterwards only `relative`
    // is left, as after writing `temp`, copying it over and deleting it.
    bool WriteThrough(const std::string& relative, const std::string& temp,
                      const std::string& contents) const;
    bool Copy(const std::string& from, const std::string& to) const;  // replaces `to`
    bool Delete(const std::string& relative) const;
    bool MoveAside(const std::string& relative, const std::string& suffix) const;

    // What becomes of a temporary file that does not pass the check at load.
    enum class IncompleteTemporary { Discard, KeepAside };

    // Reads a file that the game writes through a temporary file of its own (`temp`): a temporary
    // that passes `valid` replaces the real file first; one that does not is discarded (or kept
    // as "<temp>.incomplete") with a warning. A real file that fails `valid` is moved aside to
    // "<name>.unreadable" with a warning so it is never silently overwritten. Returns the contents
    // only when they are valid.
    std::optional<std::string> ReadRecovering(
        const std::string& real, const std::string& temp,
        const std::function<bool(const std::string&)>& valid,
        IncompleteTemporary incomplete = IncompleteTemporary::Discard) const;

private:
    std::filesystem::path root_;
};

// Writes a file whole and crash-safely at an absolute path.
bool WriteFileAtomically(const std::filesystem::path& path, const std::string& contents);
// The same through the given temporary file, which is renamed over `path`.
bool WriteFileAtomically(const std::filesystem::path& path, const std::filesystem::path& temp,
                         const std::string& contents);
std::optional<std::string> ReadFile(const std::filesystem::path& path);

}  // namespace kb
