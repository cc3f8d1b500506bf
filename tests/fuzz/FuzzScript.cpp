// Runs any text as a headless script against a small scene: a button, a control that takes no
// input, a hidden node and one beyond the screen.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "app/ScriptRunner.h"
#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "support/TestWorld.h"

namespace {

constexpr int kFps = 10;
constexpr double kLongestRun = 60;  // seconds of game time a fuzzed script may ask for

struct Stage {
    kb::test::TestWorld world;
    Stage() {
        kb::Node& canvas = world.root().CreateChild("Canvas");
        kb::Node& button = canvas.CreateChild("Button");
        button.rect().sizeDelta = {200, 100};
        button.AddComponent<kb::Image>();
        button.AddComponent<kb::Button>();
        button.CreateChild("Label").AddComponent<kb::Text>().text = "Go";
        kb::Node& off = canvas.CreateChild("Off");
        off.AddComponent<kb::Image>();
        off.AddComponent<kb::Button>().interactable = false;
        canvas.CreateChild("Hidden").SetActive(false);
        kb::Node& beyond = canvas.CreateChild("Beyond");
        beyond.rect().anchoredPosition = {2000, 0};
        beyond.AddComponent<kb::Image>();
        beyond.AddComponent<kb::Button>();
        world.scene().Build();
    }
};

// Long runs are valid scripts but slow the search down without reaching new code: skip them.
bool AsksForALongRun(const std::string& script) {
    std::istringstream lines(script);
    double total = 0;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string command, count;
        words >> command >> count;
        double n = 0;
        std::from_chars(count.data(), count.data() + count.size(), n);
        if (n <= 0) continue;  // refused by the driver; must not offset the others
        if (command == "frames") total += n / kFps;
        if (command == "wait" && n <= kb::app::ScriptRunner::kLongestWait) total += n;
    }
    return total > kLongestRun;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kb::Log::SetQuiet(true);
    static Stage stage;
    std::string script(reinterpret_cast<const char*>(data), size);
    if (AsksForALongRun(script)) return 0;
    std::ostringstream out, err;
    kb::app::ScriptRunner runner(stage.world.engine(), stage.world.platform(), kFps, out, err);
    std::istringstream in(script);
    runner.Run(in);
    return 0;
}
