#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kb {

enum class LogLevel { Info, Warning };

// The developer log: lines go to stderr and, once a file is set, to a log file in the data folder.
// The file receives them in batches: at once for a warning, else within a second (the frame's end
// asks), and at exit. Tests capture lines with a LogCapture.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Write(LogLevel level, std::string_view line);

    // The log file, made again when it goes; an empty path: none.
    static void SetFile(const std::filesystem::path& path);
    static void SetQuiet(bool quiet);  // stderr silenced, file and captures still receive lines
    static void SetInfoToStderr(bool enabled);
    // Writes the lines still waiting to the file: now, or when a second has passed since the
    // last time.
    static void Flush();
    // Called once a frame, from the game's thread alone, with the frame's real seconds: the
    // clock is looked at only every tenth of a second of play, not every frame.
    static void FlushWhenDue(float frameSeconds);

    // Returns the previous sink so captures can nest.
    static Sink ExchangeSink(Sink sink);
};

// Collects every line written while it lives.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    bool Contains(std::string_view text, LogLevel level) const;
    int Count(std::string_view text) const;

private:
    std::vector<Line> lines_;
    Log::Sink previous_;
};

}  // namespace kb
