/*
 * Times two engine paths with Google Benchmark: raising an event that has a hundred subscribers,
 * and running one frame of a large scene. The setup stays outside the timed loops, so the figures
 * cover just the raise or the frame.
 */
#include <benchmark/benchmark.h>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Routine.h"
#include "engine/widgets/Image.h"
#include "support/TestWorld.h"

namespace kb {
namespace {

void EventRaiseHundredSubscribers(benchmark::State& state) {
    Event<int> event;
    std::vector<Subscription> subscriptions;
    long long sum = 0;
    for (int i = 0; i < 100; ++i)
        subscriptions.push_back(event.Subscribe([&sum](Component*, const int& v) { sum += v; }));
    for (auto _ : state) event.Raise(nullptr, 1);
    // Makes the sum count as used, so that the optimizer cannot drop the handlers' additions.
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(EventRaiseHundredSubscribers);

// Ticks forever, one step per frame, like a countdown or a bar.
class Ticker : public Component {
public:
    // Raised by the routine and by Update alike, so it is not a count of frames.
    int ticks = 0;
    Routine Run() {
        for (;;) {
            co_await NextFrame();
            ++ticks;
        }
    }
    void Update(float) override { ++ticks; }
};

// A scene of 1,000 nodes (10 panels of 99 images) with 100 running routines and 100 tweens.
void SceneFrameThousandNodes(benchmark::State& state) {
    Log::SetQuiet(true);
    test::TestWorld w;
    std::vector<Ticker*> tickers;
    std::vector<Node*> moving;
    for (int p = 0; p < 10; ++p) {
        Node& panel = w.root().CreateChild("Panel" + std::to_string(p));
        for (int i = 0; i < 99; ++i) {
            Node& n = panel.CreateChild("Item" + std::to_string(i));
            n.AddComponent<Image>();
            // Items 0 to 9 of a panel get a ticker and items 10 to 19 a tween: 10 panels x 10
            // gives 100 of each, on separate nodes.
            if (i < 10) tickers.push_back(&n.AddComponent<Ticker>());
            if (i >= 10 && i < 20) moving.push_back(&n);
        }
    }
    w.scene().Build();
    for (Ticker* t : tickers) t->StartRoutine(t->Run());
    auto& tweens = w.scene().tweens();
    for (Node* n : moving) tweens.SetLoops(tweens.MoveX(*n, 300, 1.0f, Ease::InOutQuad), -1, true);
    for (auto _ : state) w.Frames(1);
    // Read after the timed loop, so routines or tweens that ended early show up as a lower count.
    state.counters["routines"] = static_cast<double>(w.scene().routines().size());
    state.counters["tweens"] = static_cast<double>(tweens.size());
    Log::SetQuiet(false);
}
BENCHMARK(SceneFrameThousandNodes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kb
