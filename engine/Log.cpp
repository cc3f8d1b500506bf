#include "engine/Log.h"

#include <chrono>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>

namespace kb {

namespace {

using SteadyClock = std::chrono::steady_clock;

// Lines wait in `pending` and reach the file together: on a warning, once a second, when the
// buffer is large and at exit, instead of one write (and one look for the file) a line.
constexpr std::size_t kPendingBytes = 64 * 1024;
constexpr auto kFlushInterval = std::chrono::seconds(1);
// The frames' real seconds between two looks at the clock for a flush.
constexpr float kLookInterval = 0.1f;

struct LogState {
    std::mutex mutex;
    std::filesystem::path path;
    std::unique_ptr<std::ofstream> file;
    std::string pending;
    SteadyClock::time_point flushedAt = SteadyClock::now();
    float played = 0;  // frame seconds since the clock was last looked at (the game's thread's)
    bool quiet = false;
    bool infoToStderr = true;
    Log::Sink sink;

    ~LogState() { Flush(); }
    void Flush();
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

void LogState::Flush() {
    flushedAt = SteadyClock::now();
    if (pending.empty()) return;
    // A log file removed while the game runs (its data folder deleted) is made again, rather
    // than writing on into a file nobody can open.
    std::error_code ec;
    if (!path.empty() && !std::filesystem::exists(path, ec)) file = OpenLog(path);
    if (file) file->write(pending.data(), static_cast<std::streamsize>(pending.size())).flush();
    pending.clear();
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::string text = Prefix(level);
    text.append(line).push_back('\n');
    // One write for the whole line: standard error is not buffered.
    if (!s.quiet && (level == LogLevel::Warning || s.infoToStderr)) std::cerr << text;
    if (!s.path.empty()) {
        s.pending += text;
        if (level == LogLevel::Warning || s.pending.size() >= kPendingBytes ||
            SteadyClock::now() - s.flushedAt >= kFlushInterval)
            s.Flush();
    }
    if (s.sink) s.sink(level, line);
}

void Log::Flush() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.Flush();
}

void Log::FlushWhenDue(float frameSeconds) {
    auto& s = State();
    // Only the game's thread calls this, once a frame: the play time needs no lock, which is
    // taken only to look at the clock.
    s.played += frameSeconds;
    if (s.played < kLookInterval) return;
    s.played = 0;
    std::lock_guard lock(s.mutex);
    if (SteadyClock::now() - s.flushedAt >= kFlushInterval) s.Flush();
}

void Log::SetFile(const std::filesystem::path& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.Flush();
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
