#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/Inspect.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "support/TestWorld.h"

namespace kb::app {
namespace {

// A kept answer must never outlive the change that makes it wrong: a node found, then renamed,
// moved, destroyed or shadowed by a new one, or a scene loaded on top.
TEST(NodeFinder, KeepsItsAnswersOnlyUntilTheTreeChanges) {
    test::TestWorld w;
    Node& canvas = w.root().CreateChild("Canvas");
    Node& shop = canvas.CreateChild("Shop");
    Node* sign = &shop.CreateChild("Sign");
    NodeFinder finder(w.engine());
    const std::string path = "Canvas/Shop/Sign";
    struct Step {
        const char* what;
        std::function<void()> act;
        std::function<Node*()> expected;
    };
    const Step steps[] = {
        {"found", [] {}, [&] { return sign; }},
        {"renamed", [&] { sign->SetName("Board"); }, [] { return nullptr; }},
        {"named back", [&] { sign->SetName("Sign"); }, [&] { return sign; }},
        {"destroyed",
         [&] {
             sign->Destroy();
             w.Frames(1);
         },
         [] { return nullptr; }},
        {"made again", [&] { sign = &shop.CreateChild("Sign"); }, [&] { return sign; }},
        {"moved away", [&] { sign->SetParent(canvas); }, [] { return nullptr; }},
        {"moved back", [&] { sign->SetParent(shop); }, [&] { return sign; }},
        {"a scene on top with the same path",
         [&] {
             auto top = std::make_unique<Scene>(w.engine(), "Top");
             Node& topSign =
                 top->root().CreateChild("Canvas").CreateChild("Shop").CreateChild("Sign");
             sign = &topSign;
             w.engine().AddScene(std::move(top)).Build();
         },
         [&] { return sign; }},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(finder.Find(path), step.expected()) << step.what;
        EXPECT_EQ(finder.Find("Canvas/Shop/Sign"), step.expected()) << step.what << ", literal";
        EXPECT_EQ(finder.Find(path), FindNode(w.engine(), path)) << step.what;
    }
}

}  // namespace
}  // namespace kb::app
