#include "engine/Log.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>

namespace kb {

namespace {

struct LogState {
    std::mutex mutex;
    std::filesystem::path path;
    std::unique_ptr<std::ofstream> file;
    bool quiet = false;
    bool infoToStderr = true;
    Log::Sink sink;
};

LogState& State() {
    static LogState state;
    return state;
}

// Opens the log file for appending, making its folder when it is missing; null when it cannot.
std::unique_ptr<std::ofstream> OpenLog(const std::filesystem::path& path) {
    std::error_code ec;
    if (!path.parent_path().empty()) std::filesystem::create_directories(path.parent_path(), ec);
    auto file = std::make_unique<std::ofstream>(path, std::ios::app);
    return file->good() ? std::move(file) : nullptr;
}

const char* Prefix(LogLevel level) {
    return level == LogLevel::Info ? "[info] " : "[warning] ";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.quiet && (level == LogLevel::Warning || s.infoToStderr))
        std::cerr << Prefix(level) << line << '\n';
    // A log file removed while the game runs (its data folder deleted) is made again, rather
    // than writing on into a file nobody can open.
    std::error_code ec;
    if (!s.path.empty() && !std::filesystem::exists(s.path, ec)) s.file = OpenLog(s.path);
    if (s.file) *s.file << Prefix(level) << line << std::endl;
    if (s.sink) s.sink(level, line);
}

void Log::SetFile(const std::filesystem::path& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.path = path;
    s.file = OpenLog(path);
}

void Log::SetQuiet(bool quiet) {
    State().quiet = quiet;
}
void Log::SetInfoToStderr(bool enabled) {
    State().infoToStderr = enabled;
}

Log::Sink Log::ExchangeSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::swap(s.sink, sink);
    return sink;
}

LogCapture::LogCapture() {
    previous_ = Log::ExchangeSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
        if (previous_) previous_(level, text);
    });
}

LogCapture::~LogCapture() {
    Log::ExchangeSink(std::move(previous_));
}

bool LogCapture::Contains(std::string_view text, LogLevel level) const {
    for (const auto& l : lines_)
        if (l.level == level && l.text.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (const auto& l : lines_)
        if (l.text.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace kb
