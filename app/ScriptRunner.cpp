#include "app/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "app/Bot.h"
#include "app/Inspect.h"
#include "app/StopSignal.h"
#include "app/Tap.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/PointerHandler.h"
#include "engine/PointerRouter.h"

namespace kb::app {

namespace {

// A line that cannot run; the message says why.
struct LineError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

void ExpectArgs(const std::vector<std::string>& words, std::size_t least, std::size_t most,
                const char* usage) {
    std::size_t n = words.size() - 1;
    if (n < least || n > most) throw LineError(std::string("usage: ") + usage);
}

}  // namespace

ScriptRunner::ScriptRunner(Engine& engine, Platform& platform, int fps, std::ostream& out,
                           std::ostream& err)
    : engine_(engine), platform_(platform), fps_(fps), out_(out), err_(err) {}

ScriptRunner::~ScriptRunner() = default;

void ScriptRunner::Frames(int count) {
    for (int i = 0; i < count && !Stopping(); ++i) {
        if (bot_) bot_->Step();
        engine_.Frame(1.0f / static_cast<float>(fps_));
        engine_.EndOfFrame();
    }
}

int ScriptRunner::Run(std::istream& script) {
    bool failed = false;
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        ++number;
        auto words = Words(line);
        if (words.empty()) continue;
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
        Frames(static_cast<int>(std::lround(seconds * fps_)));
    } else if (command == "tap") {
        Tap(words);
    } else if (command == "press") {
        Press(words);
    } else if (command == "state") {
        ExpectArgs(words, 0, 0, "state");
        out_ << CollectState(engine_).dump() << '\n';
    } else if (command == "nodes") {
        Nodes(words);
    } else if (command == "shot") {
        Shot(words);
    } else if (command == "bot") {
        ExpectArgs(words, 1, 1, "bot on|off");
        if (words[1] != "on" && words[1] != "off") throw LineError("usage: bot on|off");
        if (words[1] == "off")
            bot_.reset();
        else if (!bot_)
            bot_ = std::make_unique<Bot>(engine_);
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
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), n);
    if (ec != std::errc() || end != word.data() + word.size() || n < 0)
        throw LineError(std::string("expected ") + what + ", not \"" + word + "\"");
    return n;
}

double ScriptRunner::Number(const std::string& word, const char* what) {
    double v = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (ec != std::errc() || end != word.data() + word.size() || v < 0 || !std::isfinite(v))
        throw LineError(std::string("expected ") + what + ", not \"" + word + "\"");
    return v;
}

Node& ScriptRunner::NodeAt(const std::string& path) {
    Node* node = FindNode(engine_, path);
    if (!node) throw LineError("no node at \"" + path + "\"");
    return *node;
}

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

void ScriptRunner::Press(const std::vector<std::string>& words) {
    ExpectArgs(words, 1, 1, "press KEY");
    auto key = KeyFromName(words[1]);
    if (!key) throw LineError("unknown key \"" + words[1] + "\"");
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
    for (const auto& scene : engine_.scenes()) {
        out_ << "scene " << scene->name() << '\n';
        for (std::size_t i = 0; i < scene->root().childCount(); ++i)
            PrintTree(*scene->root().child(i), out_, 1);
    }
}

void ScriptRunner::Shot(const std::vector<std::string>& words) {
    ExpectArgs(words, 1, 1, "shot FILE.png");
    if (!words[1].ends_with(".png")) throw LineError("the picture's name must end in .png");
    if (!platform_.CaptureOffscreen(words[1], static_cast<int>(Scene::kCanvas.x),
                                    static_cast<int>(Scene::kCanvas.y)))
        throw LineError("cannot write the picture " + words[1]);
}

}  // namespace kb::app
