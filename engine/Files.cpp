#include "engine/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>

#include "engine/Log.h"

namespace kb {

namespace fs = std::filesystem;

namespace {

bool WriteAll(int fd, const std::string& contents) {
    const char* p = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

int OpenForWriting(const fs::path& file) {
    return ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

// The file a path names, following symbolic links; the path itself when it is no link.
fs::path ThroughLinks(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
    fs::path real = fs::weakly_canonical(path, ec);
    return ec ? path : real;
}

// Where a set-aside copy of `file` may go without replacing an earlier one.
std::optional<fs::path> FreeAsidePath(const fs::path& file, const std::string& suffix) {
    constexpr int kMostCopies = 1000;
    std::error_code ec;
    for (int n = 0; n < kMostCopies; ++n) {
        fs::path aside = file;
        aside += suffix;
        if (n > 0) aside += std::string(".").append(std::to_string(n));
        if (!fs::exists(aside, ec) && !ec) return aside;
    }
    return std::nullopt;
}

// Puts a complete temporary file in the place of the real one. A rename needs no room on the
// disk, unlike a copy; only a link to another file system needs the copy.
bool Promote(const fs::path& temp, const fs::path& real, const std::string& contents) {
    const fs::path target = ThroughLinks(real);
    if (::rename(temp.c_str(), target.c_str()) == 0) {
        SyncFolder(target.parent_path());
        return true;
    }
    return errno == EXDEV && WriteFileAtomically(target, contents) && ::unlink(temp.c_str()) == 0;
}

void RefuseLarge(const fs::path& path, std::uintmax_t size) {
    Log::Warning("The file " + path.string() + " is " + std::to_string(size) +
                 " bytes, more than the " + std::to_string(kMaxFileBytes) +
                 " a game file may have; it is not read");
}

// The rest of an open file, read to its end (a file that is not a regular one, or that grows
// while it is read, has no size to trust), refused past kMaxFileBytes.
std::optional<std::string> ReadAll(int fd, const fs::path& path, const struct stat& info) {
    if (S_ISREG(info.st_mode) && static_cast<std::uintmax_t>(info.st_size) > kMaxFileBytes) {
        RefuseLarge(path, static_cast<std::uintmax_t>(info.st_size));
        return std::nullopt;
    }
    std::string text;
    // One byte more than the size, so that the end is seen in the same read.
    text.resize(S_ISREG(info.st_mode) ? static_cast<std::size_t>(info.st_size) + 1 : 4096);
    std::size_t filled = 0;
    for (;;) {
        if (filled == text.size()) {
            if (text.size() > kMaxFileBytes) {
                RefuseLarge(path, text.size());
                return std::nullopt;
            }
            text.resize(text.size() * 2);
        }
        ssize_t n = ::read(fd, text.data() + filled, text.size() - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        filled += static_cast<std::size_t>(n);
    }
    text.resize(filled);
    return text;
}

// Adds the files of folder `inside` (relative to `root`, "" for the root itself) to `files`, and
// with `recursive` those below it.
void ListInto(const std::string& root, const std::string& inside, bool recursive,
              std::vector<std::string>& files) {
    const std::string at = inside.empty() ? root : root + "/" + inside;
    DIR* dir = ::opendir(at.c_str());
    if (!dir) {
        if (!inside.empty())
            Log::Warning("Cannot read the folder " + at + ": " + std::strerror(errno));
        return;
    }
    std::vector<std::string> folders;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        unsigned char type = entry->d_type;
        struct stat info {};
        // Without a type from the folder, or for a link, the file itself says what it is; a link
        // counts only as the file it leads to.
        if ((type == DT_UNKNOWN || type == DT_LNK) &&
            ::fstatat(::dirfd(dir), name.c_str(), &info, 0) == 0)
            type = S_ISREG(info.st_mode)                         ? DT_REG
                   : S_ISDIR(info.st_mode) && type == DT_UNKNOWN ? DT_DIR
                                                                 : DT_UNKNOWN;
        std::string relative = inside.empty() ? name : inside + "/" + name;
        if (type == DT_REG)
            files.push_back(std::move(relative));
        else if (type == DT_DIR && recursive)
            folders.push_back(std::move(relative));
    }
    ::closedir(dir);
    for (const std::string& folder : folders) ListInto(root, folder, recursive, files);
}

}  // namespace

std::vector<std::string> ListFiles(const fs::path& folder, bool recursive) {
    std::vector<std::string> files;
    std::string root = folder.native();
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    ListInto(root, "", recursive, files);
    // Path order is the order of the texts with each separator made a zero byte, which no name
    // holds.
    for (std::string& file : files) std::replace(file.begin(), file.end(), '/', '\0');
    std::sort(files.begin(), files.end());
    for (std::string& file : files) std::replace(file.begin(), file.end(), '\0', '/');
    return files;
}

bool WriteFileAtomically(const fs::path& path, const std::string& contents, std::string* error) {
    return WriteFileAtomically(path, fs::path(), contents, error);
}

bool WriteFileAtomically(const fs::path& path, const fs::path& temp, const std::string& contents,
                         std::string* error) {
    auto fail = [&](const std::string& message) {
        if (error)
            *error = message;
        else
            Log::Warning(message);
        return false;
    };
    auto failWithCause = [&](const fs::path& what) {
        return fail("Cannot write " + what.string() + ": " + std::strerror(errno));
    };
    if (contents.size() > kMaxFileBytes)
        return fail("Cannot write " + path.string() + ": " + std::to_string(contents.size()) +
                    " bytes are more than the " + std::to_string(kMaxFileBytes) +
                    " a game file may have, so it could not be read back");
    // A link stays a link: its target is what gets written. The temporary stage is only taken
    // beside the file itself, since a rename cannot cross from one file system to another.
    const fs::path target = ThroughLinks(path);
    const bool staged = !temp.empty() && target == path;
    // The temporary file may hold the only copy of newer progress (a promotion the disk could not
    // take): it is never cut short, only replaced whole by a rename.
    fs::path scratch = staged ? temp : target;
    scratch += ".writing";
    int fd = OpenForWriting(scratch);
    if (fd < 0 && errno == ENOENT && !scratch.parent_path().empty()) {
        // The folder was removed while the game ran: make it again rather than fail for good.
        std::error_code ec;
        fs::create_directories(scratch.parent_path(), ec);
        if (!ec) Log::Info("Made the missing folder " + scratch.parent_path().string() + " again");
        fd = OpenForWriting(scratch);
    }
    if (fd < 0) return failWithCause(scratch);
    bool ok = WriteAll(fd, contents) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(scratch.c_str(), staged ? temp.c_str() : target.c_str()) == 0;
    if (!ok) {
        int cause = errno;
        ::unlink(scratch.c_str());
        errno = cause;
        return failWithCause(target);
    }
    // Staged, the temporary file, whole now, goes over the file; through a link, a temporary file
    // left beside the link is older than what was just written.
    if (staged ? ::rename(temp.c_str(), path.c_str()) != 0
               : !temp.empty() && ::unlink(temp.c_str()) != 0 && errno != ENOENT)
        return failWithCause(path);
    SyncFolder(target.parent_path().empty() ? fs::path(".") : target.parent_path());
    return true;
}

std::optional<std::string> ReadFile(const fs::path& path) {
    // One open, one stat and a read or two straight into the text: the game reads a few hundred
    // files as it starts.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::optional<std::string> text;
    if (::fstat(fd, &info) == 0 && !S_ISDIR(info.st_mode)) text = ReadAll(fd, path, info);
    ::close(fd);
    return text;
}

std::optional<fs::path> SetAside(const fs::path& file, const std::string& suffix, bool keep) {
    auto aside = FreeAsidePath(file, suffix);
    if (!aside) {
        Log::Warning("Cannot set " + file.string() + " aside: too many copies are kept already");
        return std::nullopt;
    }
    std::error_code ec;
    if (keep)
        fs::copy_file(file, *aside, ec);
    else
        fs::rename(file, *aside, ec);
    if (ec) {
        Log::Warning("Cannot set " + file.string() + " aside: " + ec.message());
        return std::nullopt;
    }
    return aside;
}

WriteBehind::~WriteBehind() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

WriteOutcome WriteBehind::Do(const Job& job) {
    WriteOutcome outcome;
    outcome.written = WriteFileAtomically(job.path, job.temp, job.contents, &outcome.error);
    return outcome;
}

std::future<WriteOutcome> WriteBehind::Write(fs::path path, fs::path temp, std::string contents) {
    Job job{std::move(path), std::move(temp), std::move(contents), {}};
    std::future<WriteOutcome> outcome = job.outcome.get_future();
    if (!threadless_) {
        std::unique_lock lock(mutex_);
        try {
            if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
            jobs_.push_back(std::move(job));
            lock.unlock();
            changed_.notify_all();
            return outcome;
        } catch (const std::system_error& error) {
            // No thread to be had (the system's limit reached): writes are done as they come.
            Log::Warning(std::string("Cannot start a thread for writing files (") + error.what() +
                         "); they are written at once");
            threadless_ = true;
        }
    }
    job.outcome.set_value(Do(job));
    return outcome;
}

std::optional<WriteOutcome> TakeOutcome(std::future<WriteOutcome>& writing, bool wait) {
    using namespace std::chrono_literals;
    if (!writing.valid() || (!wait && writing.wait_for(0s) != std::future_status::ready))
        return std::nullopt;
    return writing.get();
}

void WriteBehind::Settle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return jobs_.empty(); });
}

void WriteBehind::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping, with every write done
        Job& job = jobs_.front();
        lock.unlock();
        WriteOutcome outcome = Do(job);
        lock.lock();
        job.outcome.set_value(std::move(outcome));
        jobs_.pop_front();
        changed_.notify_all();
    }
}

bool FileWatch::Gone(const fs::path& file, float seconds) {
    constexpr float kLookEvery = 1;
    if (!kept_) return false;
    sinceLook_ += seconds;
    if (sinceLook_ < kLookEvery) return false;
    sinceLook_ = 0;
    std::error_code ec;
    if (fs::exists(file, ec) || ec) return false;
    kept_ = false;
    Log::Warning("The file " + file.string() +
                 " has gone while the game runs; it is written again");
    return true;
}

DataDir::DataDir(fs::path root) : root_(std::move(root)) {
    std::error_code ec;
    fs::create_directories(root_, ec);
    if (ec) Log::Warning("Cannot create the data folder " + root_.string() + ": " + ec.message());
}

const fs::path* DataDir::Reach(const std::string& relative) const {
    Settle();
    return Resolve(relative);
}

const fs::path* DataDir::Resolve(const std::string& relative) const {
    if (auto kept = resolved_.find(relative); kept != resolved_.end()) return &kept->second;
    fs::path rel = fs::path(relative).lexically_normal();
    bool escapes = rel.is_absolute() || (!rel.empty() && *rel.begin() == "..");
    if (escapes) {
        Log::Warning("Refused a path outside the data folder: " + relative);
        return nullptr;
    }
    return &resolved_.emplace(relative, root_ / rel).first->second;
}

bool DataDir::Exists(const std::string& relative) const {
    std::error_code ec;
    auto p = Reach(relative);
    return p && fs::exists(*p, ec);
}

bool DataDir::CreateFolder(const std::string& relative) const {
    std::error_code ec;
    auto p = Reach(relative);
    if (!p) return false;
    fs::create_directories(*p, ec);
    if (ec) Log::Warning("Cannot create folder " + p->string() + ": " + ec.message());
    return !ec;
}

std::optional<std::string> DataDir::Read(const std::string& relative) const {
    auto p = Reach(relative);
    return p ? ReadFile(*p) : std::nullopt;
}

bool DataDir::Write(const std::string& relative, const std::string& contents,
                    std::string* error) const {
    auto p = Reach(relative);
    return p && WriteFileAtomically(*p, contents, error);
}

bool DataDir::WriteThrough(const std::string& relative, const std::string& temp,
                           const std::string& contents, std::string* error) const {
    auto p = Reach(relative);
    auto t = Reach(temp);
    return p && t && WriteFileAtomically(*p, *t, contents, error);
}

std::future<WriteOutcome> DataDir::WriteThroughBehind(const std::string& relative,
                                                      const std::string& temp,
                                                      std::string contents) const {
    auto p = Resolve(relative);
    auto t = Resolve(temp);
    if (!p || !t) {
        std::promise<WriteOutcome> refused;
        refused.set_value({false, "Cannot write " + relative + ": it is outside the data folder"});
        return refused.get_future();
    }
    if (!behind_) behind_ = std::make_unique<WriteBehind>();
    return behind_->Write(*p, *t, std::move(contents));
}

bool DataDir::Copy(const std::string& from, const std::string& to, std::string* error) const {
    auto src = Read(from);
    if (!src) {
        std::string message = "Cannot copy " + from + ": it cannot be read";
        if (error)
            *error = message;
        else
            Log::Warning(message);
        return false;
    }
    return Write(to, *src, error);
}

bool DataDir::Delete(const std::string& relative) const {
    std::error_code ec;
    auto p = Reach(relative);
    return p && fs::remove(*p, ec) && !ec;
}

bool DataDir::MoveAside(const std::string& relative, const std::string& suffix) const {
    auto p = Reach(relative);
    return p && SetAside(*p, suffix, false);
}

bool DataDir::CopyAside(const std::string& relative, const std::string& suffix) const {
    auto p = Reach(relative);
    return p && SetAside(*p, suffix, true);
}

std::optional<std::string> DataDir::ReadRecovering(
    const std::string& real, const std::string& temp,
    const std::function<bool(const std::string&)>& valid, IncompleteTemporary incomplete) const {
    if (Exists(temp)) {
        auto t = Read(temp);
        if (t && valid(*t)) {
            Log::Info("Restoring " + real + " from its complete temporary file " + temp);
            auto from = Reach(temp);
            auto to = Reach(real);
            if (!from || !to || !Promote(*from, *to, *t))
                Log::Warning("Cannot replace " + real + " with its newer temporary file " + temp +
                             "; both are kept and the newer progress is used");
            return t;
        }
        if (incomplete == IncompleteTemporary::KeepAside) {
            Log::Warning("Keeping the incomplete temporary file " + temp + " aside as " + temp +
                         ".incomplete; " + real + " is read instead");
            MoveAside(temp, ".incomplete");
        } else {
            Log::Warning("Discarding the incomplete temporary file " + temp);
            Delete(temp);
        }
    }
    if (!Exists(real)) return std::nullopt;
    auto contents = Read(real);
    if (contents && valid(*contents)) return contents;
    auto p = Reach(real);
    auto aside = p ? SetAside(*p, ".unreadable", false) : std::nullopt;
    Log::Warning("The file " + real + " cannot be read; " +
                 (aside ? "it is kept as " + aside->filename().string() : "it is left in place") +
                 " and defaults are used");
    return std::nullopt;
}

}  // namespace kb
