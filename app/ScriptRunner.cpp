/*
 * Reads a script a line at a time, splits each line into words and carries it out as a command on
 * the engine. Both Run overloads only supply a way to fetch the next line; RunLines holds the
 * common loop, and Execute picks the command. Commands act by queueing input or calling the engine
 * and then run frames through Frames, the one place where game time moves on. A command that
 * cannot run throws LineError, which RunLines catches and reports before it goes on. A stop of the
 * engine or a stop signal ends both the frames and the script.
 */
#include "app/ScriptRunner.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <sstream>
#include <stdexcept>

#include "app/Bot.h"
#include "app/Inspect.h"
#include "app/StopSignal.h"
#include "app/Tap.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Number.h"
#include "engine/PointerHandler.h"
#include "engine/PointerRouter.h"
#include "engine/widgets/Slider.h"
#include "services/ScreenShotHandler.h"

namespace kb::app {

namespace {

// The largest capture multiplier: F10's.
constexpr int kLargestMultiplier = 16;

// A line that cannot run; the message says why.
struct LineError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Everything from the first '#' on is a comment, even inside a word, and there is no quoting: "tap
// A/B # go" gives "tap" and "A/B". Node paths and file names in a script can therefore hold
// neither '#' nor spaces.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// `words` includes the command itself and must not be empty, or the subtraction would wrap round.
// RunLines skips empty lines before this point.
void ExpectArgs(const std::vector<std::string>& words, std::size_t least, std::size_t most,
                const char* usage) {
    std::size_t n = words.size() - 1;
    if (n < least || n > most) throw LineError(std::string("usage: ") + usage);
}

}  // namespace

// The engine, platform and streams are kept by reference and must outlive the runner. `fps` must
// not be 0, as each frame's step is 1 divided by it.
ScriptRunner::ScriptRunner(Engine& engine, Platform& platform, int fps, std::ostream& out,
                           std::ostream& err)
    : engine_(engine), platform_(platform), fps_(fps), out_(out), err_(err) {}

// Defined here because destroying `bot_` needs the whole Bot type, which the header only declares.
ScriptRunner::~ScriptRunner() = default;

// Asks before each frame whether to stop, so a long wait ends early. The bot moves before the
// frame that plays out its move.
void ScriptRunner::Frames(int count) {
    for (int i = 0; i < count && !Stopping(); ++i) {
        if (bot_) bot_->Step();
        engine_.Frame(1.0f / static_cast<float>(fps_));
        engine_.EndOfFrame();
    }
}

int ScriptRunner::Run(std::istream& script) {
    // Reads by character so that the limit holds while the line grows; std::getline would take in
    // an endless line first.
    return RunLines([&script](std::string& line) {
        line.clear();
        for (int c; (c = script.get()) != std::char_traits<char>::eof();) {
            if (c == '\n') return LineRead::Line;
            // The newline is looked for first, so a line of exactly kLongestLine bytes still
            // passes and one byte more does not.
            if (line.size() == kLongestLine) return LineRead::TooLong;
            line.push_back(static_cast<char>(c));
        }
        // End of input and a broken stream both end the loop; bad() tells them apart. A last line
        // without a newline still counts, and the next call then finds nothing and reports End.
        if (script.bad()) return LineRead::Failed;
        return line.empty() ? LineRead::End : LineRead::Line;
    });
}

int ScriptRunner::Run(int fd) {
    // Bytes read but not yet handed out. One read may bring several lines, or half of one, so this
    // lives on between calls.
    std::string pending;
    bool ended = false;
    return RunLines([&](std::string& line) {
        for (;;) {
            auto newline = pending.find('\n');
            // A newline beyond the limit does not count, and such a line falls through to TooLong
            // below.
            if (newline != std::string::npos && newline <= kLongestLine) {
                line = pending.substr(0, newline);
                pending.erase(0, newline + 1);
                return LineRead::Line;
            }
            if (pending.size() > kLongestLine) return LineRead::TooLong;
            // No more bytes will come, so what is left is the last line, without its newline. The
            // call after it finds `pending` empty and gets End.
            if (ended) {
                line = std::move(pending);
                pending.clear();
                return line.empty() ? LineRead::End : LineRead::Line;
            }
            // Waits without a time limit on the script and on the stop signal's descriptor
            // together, so that a stop is noticed even when no input comes.
            pollfd waits[] = {{fd, POLLIN, 0}, {StopSignal::WakeFd(), POLLIN, 0}};
            if (::poll(waits, 2, -1) < 0 && errno != EINTR) return LineRead::Failed;
            if (Stopping()) return LineRead::End;
            // After an interrupted poll both fields are still 0, and the wait starts again. Events
            // other than POLLIN go on to the read as well: a closed pipe may report only POLLHUP,
            // and the read then returns 0.
            if (waits[0].revents == 0) continue;
            char chunk[4096];
            ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return LineRead::Failed;
            if (n == 0) ended = true;
            pending.append(chunk, static_cast<std::size_t>(n));
        }
    });
}

// Returns 0 when all went well, 1 when a line failed or was too long, and 2 when reading failed. A
// quit or a stop does not by itself count as a failure.
int ScriptRunner::RunLines(const std::function<LineRead(std::string&)>& next) {
    bool failed = false;
    int number = 0;
    std::string line;
    for (LineRead read; (read = next(line)) != LineRead::End;) {
        // Blank and comment lines count too, so the number in a message matches the script.
        ++number;
        if (read == LineRead::Failed) {
            err_ << "cannot read the script to its end: " << std::strerror(errno) << std::endl;
            return 2;
        }
        // The script cannot go on here: the rest of the long line would be taken for a new
        // command.
        if (read == LineRead::TooLong) {
            err_ << "line " << number << ": longer than " << kLongestLine
                 << " bytes; the script stops here" << std::endl;
            failed = true;
            break;
        }
        auto words = Words(line);
        if (words.empty()) continue;
        // Checked after the line is read, so a line that arrives once the game is stopping is not
        // carried out.
        if (Stopping()) break;
        try {
            if (!Execute(words)) break;
        } catch (const LineError& e) {
            err_ << "line " << number << ": " << line << ": " << e.what() << std::endl;
            failed = true;
        }
    }
    out_.flush();
    return failed ? 1 : 0;
}

bool ScriptRunner::Execute(const std::vector<std::string>& words) {
    const std::string& command = words[0];
    if (command == "frames") {
        ExpectArgs(words, 1, 1, "frames N");
        Frames(Count(words[1], "a frame count"));
    } else if (command == "wait") {
        ExpectArgs(words, 1, 1, "wait SECONDS");
        double seconds = Number(words[1], "seconds");
        if (seconds > kLongestWait)
            throw LineError("a wait is at most " + std::to_string(kLongestWait) + " seconds, not " +
                            words[1]);
        // Rounded to whole frames: at 60 fps, 0.5 seconds make 30 frames, 0.01 make 1 and 0.005
        // make none.
        Frames(static_cast<int>(std::lround(seconds * fps_)));
    } else if (command == "tap") {
        Tap(words);
    } else if (command == "wheel") {
        Wheel(words);
    } else if (command == "drag") {
        Drag(words);
    } else if (command == "slider") {
        SetSlider(words);
    } else if (command == "press") {
        Press(words);
    } else if (command == "state") {
        ExpectArgs(words, 0, 0, "state");
        // Flushed, so that a program can drive the game a line at a time.
        out_ << JsonText(CollectState(engine_)) << std::endl;
    } else if (command == "nodes") {
        Nodes(words);
    } else if (command == "shot") {
        Shot(words);
    } else if (command == "capture") {
        Capture(words);
    } else if (command == "bot") {
        ExpectArgs(words, 1, 2, "bot on [watch-ads]|off");
        bool watch = words.size() == 3 && words[2] == "watch-ads";
        // Turns away a third word other than "watch-ads", and "off" with any third word.
        if ((words[1] != "on" && words[1] != "off") ||
            (words.size() == 3 && (!watch || words[1] == "off")))
            throw LineError("usage: bot on [watch-ads]|off");
        if (words[1] == "off") {
            bot_.reset();
        } else {
            // A second "bot on" keeps the bot that is playing but sets its ad watching anew, so a
            // plain "bot on" switches it off.
            if (!bot_) bot_ = std::make_unique<Bot>(engine_);
            bot_->SetWatchAds(watch);
        }
    } else if (command == "quit") {
        ExpectArgs(words, 0, 0, "quit");
        return false;
    } else {
        throw LineError("unknown command \"" + command + "\"");
    }
    return true;
}

bool ScriptRunner::Stopping() const {
    return engine_.stopMessage() || StopSignal::Received();
}

int ScriptRunner::Count(const std::string& word, const char* what) {
    int n = 0;
    // The whole word must be the number: "12x" stops early and is refused, and so is a value too
    // large for int. "-3" parses and fails the test for below zero.
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), n);
    if (ec != std::errc() || end != word.data() + word.size() || n < 0)
        throw LineError(std::string("expected ") + what + ", not \"" + word + "\"");
    return n;
}

double ScriptRunner::Number(const std::string& word, const char* what) {
    double v = SignedNumber(word, what);
    if (v < 0) throw LineError(std::string("expected ") + what + ", not \"" + word + "\"");
    return v;
}

double ScriptRunner::SignedNumber(const std::string& word, const char* what) {
    double v = 0;
    // NaN has to be caught here, as it compares false with everything and would slip through the
    // range checks of Number and "wait".
    if (!ParseNumber(word, v) || !std::isfinite(v))
        throw LineError(std::string("expected ") + what + ", not \"" + word + "\"");
    return v;
}

// The node belongs to its scene and may be gone after a frame. Callers take what they need from
// the reference before they call Frames.
Node& ScriptRunner::NodeAt(const std::string& path) {
    Node* node = FindNode(engine_, path);
    if (!node) throw LineError("no node at \"" + path + "\"");
    return *node;
}

// Press and release go into separate frames, so the game sees the finger held for one frame. The
// centre is worked out once: the press may move or remove the node, and the finger lifts where it
// went down.
void ScriptRunner::Tap(const std::vector<std::string>& words) {
    ExpectArgs(words, 1, 1, "tap PATH");
    Node& node = NodeAt(words[1]);
    if (std::string problem = TapProblem(engine_, node); !problem.empty())
        throw LineError("cannot tap: " + problem);
    Vec2 centre = node.WorldCenter();
    engine_.input().QueuePointer({PointerEvent::Type::Down, 0, centre});
    Frames(1);
    engine_.input().QueuePointer({PointerEvent::Type::Up, 0, centre});
    Frames(1);
}

void ScriptRunner::Wheel(const std::vector<std::string>& words) {
    ExpectArgs(words, 2, 2, "wheel PATH NOTCHES");
    Node& node = NodeAt(words[1]);
    if (!node.activeInHierarchy()) throw LineError("cannot turn the wheel: it is hidden");
    // Count is no use here because it refuses negative numbers, which turn the wheel the other
    // way: -2 notches scroll by +2 times kWheelStep.
    int notches = 0;
    const std::string& n = words[2];
    auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), notches);
    if (ec != std::errc() || end != n.data() + n.size())
        throw LineError("expected a number of notches, not \"" + n + "\"");
    // Positive notches turn the wheel towards the player: down the list.
    engine_.input().QueuePointer(
        {PointerEvent::Type::Scroll, 0, node.WorldCenter(), {0, -kWheelStep * notches}});
    Frames(1);
}

void ScriptRunner::Drag(const std::vector<std::string>& words) {
    ExpectArgs(words, 3, 3, "drag PATH DX DY");
    Node& node = NodeAt(words[1]);
    // DX and DY are an offset from the node's centre, not a target. Both are parsed before the
    // first event is queued, so a bad number never leaves a finger down.
    Vec2 by{static_cast<float>(SignedNumber(words[2], "a distance")),
            static_cast<float>(SignedNumber(words[3], "a distance"))};
    if (std::string problem = DragProblem(engine_, node); !problem.empty())
        throw LineError("cannot drag: " + problem);
    // A finger's path: pressed at the centre, moved over a few frames, lifted at the end.
    constexpr int kSteps = 8;
    Vec2 from = node.WorldCenter();
    engine_.input().QueuePointer({PointerEvent::Type::Down, 0, from});
    Frames(1);
    // `t` goes from 1/8 to 1, so a drag by 80 moves 10 further each frame and the last move lands
    // exactly on the end. With the press and the release the drag takes 10 frames.
    for (int i = 1; i <= kSteps; ++i) {
        float t = static_cast<float>(i) / kSteps;
        engine_.input().QueuePointer({PointerEvent::Type::Move, 0, from + by * t});
        Frames(1);
    }
    engine_.input().QueuePointer({PointerEvent::Type::Up, 0, from + by});
    Frames(1);
}

// Sets the value directly instead of dragging the handle, but asks TapProblem first, so a script
// cannot move a slider that could not be tapped.
void ScriptRunner::SetSlider(const std::vector<std::string>& words) {
    ExpectArgs(words, 2, 2, "slider PATH VALUE");
    Node& node = NodeAt(words[1]);
    float value = static_cast<float>(SignedNumber(words[2], "a value"));
    auto* slider = node.GetComponent<Slider>();
    if (!slider) throw LineError("no slider at \"" + words[1] + "\"");
    if (std::string problem = TapProblem(engine_, node); !problem.empty())
        throw LineError("cannot move the slider: " + problem);
    slider->SetValue(value);
    Frames(1);
}

void ScriptRunner::Press(const std::vector<std::string>& words) {
    ExpectArgs(words, 1, 1, "press KEY");
    auto key = KeyFromName(words[1]);
    if (!key) throw LineError("unknown key \"" + words[1] + "\"");
    // The key is down for one frame and goes up in the next, like a tap.
    engine_.input().QueueKey(*key, true);
    Frames(1);
    engine_.input().QueueKey(*key, false);
    Frames(1);
}

void ScriptRunner::Nodes(const std::vector<std::string>& words) {
    ExpectArgs(words, 0, 1, "nodes [PATH]");
    if (words.size() == 2) {
        PrintTree(NodeAt(words[1]), out_);
        return;
    }
    // Without a path, each scene gets a heading and the children of its root, indented by one; the
    // root itself is not printed.
    for (const auto& scene : engine_.scenes()) {
        out_ << "scene " << scene->name() << '\n';
        for (std::size_t i = 0; i < scene->root().childCount(); ++i)
            PrintTree(*scene->root().child(i), out_, 1);
    }
}

// Writes the picture at the canvas's own size and runs no frame of its own, so run "frames" first
// to let a change show.
void ScriptRunner::Shot(const std::vector<std::string>& words) {
    ExpectArgs(words, 1, 1, "shot FILE.png");
    if (!words[1].ends_with(".png")) throw LineError("the picture's name must end in .png");
    if (!platform_.CaptureOffscreen(words[1], static_cast<int>(Scene::kCanvas.x),
                                    static_cast<int>(Scene::kCanvas.y)))
        throw LineError("cannot write the picture " + words[1]);
}

void ScriptRunner::Capture(const std::vector<std::string>& words) {
    ExpectArgs(words, 1, 1, "capture N");
    int multiplier = Count(words[1], "a multiplier");
    if (multiplier < 1 || multiplier > kLargestMultiplier)
        throw LineError("the multiplier goes from 1 to " + std::to_string(kLargestMultiplier));
    ScreenShotHandler* shots = ScreenShotHandler::instance;
    if (!shots) throw LineError("no screenshot handler in the scenes");
    // Kept to tell success from failure: a number that has not changed by the end means no picture
    // was saved.
    int before = shots->screenShotNumber;
    shots->TakeScreenshot(static_cast<int>(Scene::kCanvas.x) * multiplier,
                          static_cast<int>(Scene::kCanvas.y) * multiplier);
    // Captures are taken one per frame, in turn, so ours comes within as many frames as wait.
    // The handler may go with its scene meanwhile, or, hidden, take none.
    std::size_t frames = shots->pendingCaptures();
    for (std::size_t i = 0; i < frames && !engine_.stopMessage(); ++i) {
        Frames(1);
        // Fetched again after each frame, since the old pointer may lead to a handler that has
        // gone with its scene.
        shots = ScreenShotHandler::instance;
        if (!shots || !shots->takeScreenshotNextFrame) break;
    }
    if (!shots || shots->screenShotNumber == before)
        throw LineError("the picture was not saved (the warning above says why)");
}

}  // namespace kb::app
