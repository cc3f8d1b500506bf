#pragma once

#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace kb {
class Engine;
class Platform;
class Node;
}  // namespace kb

namespace kb::app {

class Bot;

// Runs a headless script against the engine on the virtual clock: every frame advances exactly
// 1/fps seconds. A line that cannot run is reported on `err` with its line number and the script
// goes on; Run then returns 1.
class ScriptRunner {
public:
    // The longest `wait`: a day of game time, far beyond any scenario, and a frame count that
    // fits at any frame rate.
    static constexpr int kLongestWait = 24 * 60 * 60;
    // The longest line, far beyond any command: a longer one (a script read from /dev/zero, say)
    // stops the script with an error instead of filling the memory.
    static constexpr std::size_t kLongestLine = 64 * 1024;

    ScriptRunner(Engine& engine, Platform& platform, int fps, std::ostream& out, std::ostream& err);
    ~ScriptRunner();

    int Run(std::istream& script);
    // The same from a file descriptor (standard input, a file), waiting for each line in a way that
    // a stop signal ends at once. A failed read is reported, and Run then returns 2.
    int Run(int fd);
    void Frames(int count);

private:
    enum class LineRead { Line, End, TooLong, Failed };
    int RunLines(const std::function<LineRead(std::string&)>& next);
    // False once the script asked to quit.
    bool Execute(const std::vector<std::string>& words);
    void Tap(const std::vector<std::string>& words);
    void Drag(const std::vector<std::string>& words);
    void SetSlider(const std::vector<std::string>& words);
    void Press(const std::vector<std::string>& words);
    void Wheel(const std::vector<std::string>& words);
    void Nodes(const std::vector<std::string>& words);
    void Shot(const std::vector<std::string>& words);
    void Capture(const std::vector<std::string>& words);
    // The run ends: the engine stopped, or a stop signal came.
    bool Stopping() const;
    int Count(const std::string& word, const char* what);
    double Number(const std::string& word, const char* what);
    double SignedNumber(const std::string& word, const char* what);
    Node& NodeAt(const std::string& path);

    Engine& engine_;
    Platform& platform_;
    int fps_;
    std::ostream& out_;
    std::ostream& err_;
    std::unique_ptr<Bot> bot_;  // taps along while switched on
};

}  // namespace kb::app
