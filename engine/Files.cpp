#include "engine/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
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

// Where a set-aside copy of `file` may go without replacing an earlier one.
std::optional<fs::path> FreeAsidePath(const fs::path& file, const std::string& suffix) {
    constexpr int kMostCopies = 1000;
    std::error_code ec;
    for (int n = 0; n < kMostCopies; ++n) {
        fs::path aside = file;
        aside += suffix;
        if (n > 0) aside += "." + std::to_string(n);
        if (!fs::exists(aside, ec) && !ec) return aside;
    }
    return std::nullopt;
}

}  // namespace

bool WriteFileAtomically(const fs::path& path, const std::string& contents, std::string* error) {
    fs::path temp = path;
    temp += ".writing";
    return WriteFileAtomically(path, temp, contents, error);
}

bool WriteFileAtomically(const fs::path& path, const fs::path& temp, const std::string& contents,
                         std::string* error) {
    auto fail = [&](const std::string& what) {
        std::string message = "Cannot write " + what + ": " + std::strerror(errno);
        if (error)
            *error = message;
        else
            Log::Warning(message);
        return false;
    };
    int fd = OpenForWriting(temp);
    if (fd < 0 && errno == ENOENT && !path.parent_path().empty()) {
        // The folder was removed while the game ran: make it again rather than fail for good.
        std::error_code ec;
        fs::create_directories(path.parent_path(), ec);
        if (!ec) Log::Info("Made the missing folder " + path.parent_path().string() + " again");
        fd = OpenForWriting(temp);
    }
    if (fd < 0) return fail(temp.string());
    bool ok = WriteAll(fd, contents) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        int cause = errno;
        ::unlink(temp.c_str());
        errno = cause;
        return fail(path.string());
    }
    SyncFolder(path.parent_path().empty() ? fs::path(".") : path.parent_path());
    return true;
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) return std::nullopt;
    if (auto size = fs::file_size(path, ec); !ec && size > kMaxFileBytes) {
        Log::Warning("The file " + path.string() + " is " + std::to_string(size) +
                     " bytes, more than the " + std::to_string(kMaxFileBytes) +
                     " a game file may have; it is not read");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return out.str();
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

DataDir::DataDir(fs::path root) : root_(std::move(root)) {
    std::error_code ec;
    fs::create_directories(root_, ec);
    if (ec) Log::Warning("Cannot create the data folder " + root_.string() + ": " + ec.message());
}

std::optional<fs::path> DataDir::Resolve(const std::string& relative) const {
    fs::path rel = fs::path(relative).lexically_normal();
    bool escapes = rel.is_absolute() || (!rel.empty() && *rel.begin() == "..");
    if (escapes) {
        Log::Warning("Refused a path outside the data folder: " + relative);
        return std::nullopt;
    }
    return root_ / rel;
}

bool DataDir::Exists(const std::string& relative) const {
    std::error_code ec;
    auto p = Resolve(relative);
    return p && fs::exists(*p, ec);
}

bool DataDir::CreateFolder(const std::string& relative) const {
    std::error_code ec;
    auto p = Resolve(relative);
    if (!p) return false;
    fs::create_directories(*p, ec);
    if (ec) Log::Warning("Cannot create folder " + p->string() + ": " + ec.message());
    return !ec;
}

std::optional<std::string> DataDir::Read(const std::string& relative) const {
    auto p = Resolve(relative);
    return p ? ReadFile(*p) : std::nullopt;
}

bool DataDir::Write(const std::string& relative, const std::string& contents,
                    std::string* error) const {
    auto p = Resolve(relative);
    return p && WriteFileAtomically(*p, contents, error);
}

bool DataDir::WriteThrough(const std::string& relative, const std::string& temp,
                           const std::string& contents, std::string* error) const {
    auto p = Resolve(relative);
    auto t = Resolve(temp);
    return p && t && WriteFileAtomically(*p, *t, contents, error);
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
    auto p = Resolve(relative);
    return p && fs::remove(*p, ec) && !ec;
}

bool DataDir::MoveAside(const std::string& relative, const std::string& suffix) const {
    auto p = Resolve(relative);
    return p && SetAside(*p, suffix, false);
}

bool DataDir::CopyAside(const std::string& relative, const std::string& suffix) const {
    auto p = Resolve(relative);
    return p && SetAside(*p, suffix, true);
}

std::optional<std::string> DataDir::ReadRecovering(
    const std::string& real, const std::string& temp,
    const std::function<bool(const std::string&)>& valid, IncompleteTemporary incomplete) const {
    if (Exists(temp)) {
        auto t = Read(temp);
        if (t && valid(*t)) {
            Log::Info("Restoring " + real + " from its complete temporary file " + temp);
            if (Write(real, *t))
                Delete(temp);
            else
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
    auto p = Resolve(real);
    auto aside = p ? SetAside(*p, ".unreadable", false) : std::nullopt;
    Log::Warning("The file " + real + " cannot be read; " +
                 (aside ? "it is kept as " + aside->filename().string() : "it is left in place") +
                 " and defaults are used");
    return std::nullopt;
}

}  // namespace kb
