#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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
    Node* below = nullptr;  // the sign under the scene on top
    Scene* top = nullptr;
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
             auto scene = std::make_unique<Scene>(w.engine(), "Top");
             Node& topSign =
                 scene->root().CreateChild("Canvas").CreateChild("Shop").CreateChild("Sign");
             below = std::exchange(sign, &topSign);
             top = &w.engine().AddScene(std::move(scene));
             top->Build();
         },
         [&] { return sign; }},
        {"the scene on top unloaded",
         [&] {
             w.engine().UnloadScene(*top);
             w.Frames(1);
             sign = below;
         },
         [&] { return sign; }},
        {"renamed in a scene not searched first",
         [&] {
             auto scene = std::make_unique<Scene>(w.engine(), "Top");
             scene->root().CreateChild("Canvas");
             w.engine().AddScene(std::move(scene)).Build();
             (void)finder.Find(path);
             sign->SetName("Board");
         },
         [] { return nullptr; }},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(finder.Find(path), step.expected()) << step.what;
        EXPECT_EQ(finder.Find("Canvas/Shop/Sign"), step.expected()) << step.what << ", literal";
        EXPECT_EQ(finder.Find(path), FindNode(w.engine(), path)) << step.what;
    }
}

// Far more paths known by their address than the finder first has room for: each keeps its own
// answer as the room grows, and loses it with the tree's next change.
TEST(NodeFinder, KeepsManyPathsKnownByTheirAddressApart) {
    test::TestWorld w;
    std::vector<std::string> paths;
    std::vector<Node*> nodes;
    for (int i = 0; i < 200; ++i) {
        paths.push_back("n" + std::to_string(i));
        nodes.push_back(&w.root().CreateChild(paths.back()));
    }
    NodeFinder finder(w.engine());
    for (int round = 0; round < 2; ++round)
        for (std::size_t i = 0; i < paths.size(); ++i)
            ASSERT_EQ(finder.Find(paths[i].c_str()), nodes[i]) << paths[i] << ", round " << round;
    nodes[7]->SetName("gone");
    for (std::size_t i = 0; i < paths.size(); ++i)
        ASSERT_EQ(finder.Find(paths[i].c_str()), i == 7 ? nullptr : nodes[i]) << paths[i];
}

}  // namespace
}  // namespace kb::app
