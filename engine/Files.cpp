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

}  // namespace

bool WriteFileAtomically(const fs::path& path, const std::string& contents) {
    fs::path temp = path;
    temp += ".writing";
    return WriteFileAtomically(path, temp, contents);
}

bool WriteFileAtomically(const fs::path& path, const fs::path& temp, const std::string& contents) {
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Warning("Cannot write " + temp.string() + ": " + std::strerror(errno));
        return false;
    }
    bool ok = WriteAll(fd, contents) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        Log::Warning("Cannot write " + path.string() + ": " + std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(path.parent_path().empty() ? fs::path(".") : path.parent_path());
    return true;
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return out.str();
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

bool DataDir::Write(const std::string& relative, const std::string& contents) const {
    auto p = Resolve(relative);
    return p && WriteFileAtomically(*p, contents);
}

bool DataDir::WriteThrough(const std::string& relative, const std::string& temp,
                           const std::string& contents) const {
    auto p = Resolve(relative);
    auto t = Resolve(temp);
    return p && t && WriteFileAtomically(*p, *t, contents);
}

bool DataDir::Copy(const std::string& from, const std::string& to) const {
    auto src = Read(from);
    if (!src) {
        Log::Warning("Cannot copy " + from + ": it cannot be read");
        return false;
    }
    return Write(to, *src);
}

bool DataDir::Delete(const std::string& relative) const {
    std::error_code ec;
    auto p = Resolve(relative);
    return p && fs::remove(*p, ec) && !ec;
}

bool DataDir::MoveAside(const std::string& relative, const std::string& suffix) const {
    auto p = Resolve(relative);
    if (!p) return false;
    fs::path aside = *p;
    aside += suffix;
    std::error_code ec;
    fs::rename(*p, aside, ec);
    if (ec) Log::Warning("Cannot move " + p->string() + " aside: " + ec.message());
    return !ec;
}

std::optional<std::string> DataDir::ReadRecovering(
    const std::string& real, const std::string& temp,
    const std::function<bool(const std::string&)>& valid, IncompleteTemporary incomplete) const {
    if (Exists(temp)) {
        auto t = Read(temp);
        if (t && valid(*t)) {
            Log::Info("Restoring " + real + " from its complete temporary file " + temp);
            if (Write(real, *t)) Delete(temp);
        } else if (incomplete == IncompleteTemporary::KeepAside) {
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
    Log::Warning("The file " + real + " cannot be read; it is kept as " + real +
                 ".unreadable and defaults are used");
    MoveAside(real, ".unreadable");
    return std::nullopt;
}

}  // namespace kb
