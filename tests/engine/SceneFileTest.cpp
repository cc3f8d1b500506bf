/*
 * Loads scene descriptions from a temporary directory and checks the node tree they give, the
 * errors that broken ones raise and the copying of subtrees. The fixture writes the text under
 * test as small.json beside a fixed check.json. A test then hands the loaded scene to the engine
 * and calls Build before it looks up nodes by path and acts on their components.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/SceneError.h"
#include "engine/SceneLoader.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Toggle.h"
#include "support/TestWorld.h"

namespace kb {
namespace {

const char* kScene = R"({
  "name": "Small",
  "children": [
    {"name": "Panel", "active": false, "rect": {"anchor": "stretch", "offsets": [10, 20, 30, 40]},
     "components": [{"type": "Image", "color": "#ff000080", "fillAmount": 0.25}]},
    {"name": "Open", "rect": {"pos": [0, 300], "size": [200, 80]},
     "components": [{"type": "Image"},
                    {"type": "Button", "onClick": [{"target": "Panel", "method": "SetActive", "arg": true}]}]},
    {"name": "Check", "include": "check"}
  ]
})";

// The leading ./ resolves from the node that holds the component, so the paths hold wherever the
// file is included. Both fields name the same node: graphic takes the node itself, targetGraphic
// the Graphic component on it.
const char* kCheck = R"({
  "components": [{"type": "Image"}, {"type": "Toggle", "graphic": "./Mark", "targetGraphic": "./Mark", "isOn": true}],
  "children": [{"name": "Mark", "components": [{"type": "Image"}]}]
})";

struct SceneFileFixture : ::testing::Test {
    test::TempDir dir;
    test::TestWorld w;

    // Rewrites both files on each call, so one test can load several texts in turn. A SceneError
    // passes through to the caller, and the returned scene still has to be added to the engine and
    // built.
    std::unique_ptr<Scene> Load(const std::string& text) {
        dir.WriteFile("small.json", text);
        dir.WriteFile("check.json", kCheck);
        return SceneLoader::Load(w.engine(), dir.path() / "small.json");
    }
};

TEST_F(SceneFileFixture, BuildsTreeRectsFieldsReferencesAndActions) {
    Scene& scene = w.engine().AddScene(Load(kScene));
    scene.Build();
    EXPECT_EQ(scene.name(), "Small");
    Node* panel = scene.FindPath("Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeSelf());
    // The offsets are insets from the edges of the 720 by 1280 canvas: 10 + 30 leaves a width of
    // 680, 20 + 40 a height of 1220.
    EXPECT_EQ(panel->Size(), (Vec2{720 - 40, 1280 - 60}));
    // The last two hex digits of #ff000080 are the alpha: 80 is 128 of 255, about 0.502.
    EXPECT_NEAR(panel->GetComponent<Image>()->color.a, 128 / 255.0f, 1e-3);
    EXPECT_FLOAT_EQ(panel->GetComponent<Image>()->fillAmount, 0.25f);

    auto* toggle = scene.FindPath("Check")->GetComponent<Toggle>();
    EXPECT_EQ(toggle->graphic, scene.FindPath("Check/Mark"));
    EXPECT_EQ(toggle->targetGraphic, scene.FindPath("Check/Mark")->GetComponent<Graphic>());
    EXPECT_TRUE(toggle->isOn());

    // Panel is inactive at this point, so the action has to reach a node that is switched off.
    scene.FindPath("Open")->GetComponent<Button>()->onClick.Invoke();
    EXPECT_TRUE(panel->activeSelf()) << "the scene-bound action ran";
}

TEST_F(SceneFileFixture, BrokenFilesNameTheFileNodeAndField) {
    struct Case {
        const char* scene;
        const char* node;
        const char* field;
        const char* what;
    };
    // The include case names small, the file that Load writes this very text to. The last text
    // breaks off in mid-list and is no JSON at all, so no node or field is expected in its
    // message.
    const Case cases[] = {
        {R"({"children":[{"name":"A","components":[{"type":"Sprocket"}]}]})", "A", "",
         "unknown component type"},
        {R"({"children":[{"name":"A","components":[{"type":"Image","colour":"#fff"}]}]})", "A",
         "Image.colour", "unknown field"},
        {R"({"children":[{"name":"A","components":[{"type":"Image","fillAmount":"full"}]}]})", "A",
         "Image.fillAmount", "expected"},
        {R"({"children":[{"name":"A","components":[{"type":"Toggle","targetGraphic":"Nowhere"}]}]})",
         "A", "Toggle.targetGraphic", "no node at path"},
        {R"({"children":[{"name":"A","rect":{"anchor":"middle"}}]})", "A", "anchor",
         "unknown anchor"},
        {R"({"children":[{"name":"A","include":"small"}]})", "A", "include", "includes itself"},
        {R"({"children":[{"name":"A"}, )", "", "", "not a JSON object"},
    };
    for (const Case& c : cases) {
        try {
            Load(c.scene);
            ADD_FAILURE() << "loaded: " << c.scene;
        } catch (const SceneError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find("small.json"), std::string::npos) << message;
            // An empty string here means that this part of the message is not checked.
            if (*c.node) {
                EXPECT_NE(message.find(std::string("node \"") + c.node), std::string::npos)
                    << message;
            }
            if (*c.field) {
                EXPECT_NE(message.find(std::string("field \"") + c.field), std::string::npos)
                    << message;
            }
            EXPECT_NE(message.find(c.what), std::string::npos) << message;
        }
    }
}

TEST_F(SceneFileFixture, CloneCopiesTheSubtreeAndRemapsInternalReferences) {
    Scene& scene = w.engine().AddScene(Load(kScene));
    scene.Build();
    Node& original = *scene.FindPath("Check");
    // Clone returns a detached node that the caller owns; AddChild takes it over and returns a
    // reference to it in its new place.
    std::unique_ptr<Node> copy = original.Clone();
    Node& attached = scene.root().AddChild(std::move(copy));
    attached.SetName("Check2");
    auto* toggle = attached.GetComponent<Toggle>();
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->graphic, attached.Find("Mark"))
        << "a node reference inside the template points into the copy";
    EXPECT_EQ(toggle->targetGraphic, attached.Find("Mark")->GetComponent<Graphic>())
        << "a component reference inside the template points into the copy";
    EXPECT_TRUE(toggle->isOn());

    Node& button = *scene.FindPath("Open");
    Node& buttonCopy = scene.root().AddChild(button.Clone());
    // Puts Panel in a known state, so that only the copied button's action can have switched it
    // on.
    scene.FindPath("Panel")->SetActive(false);
    buttonCopy.GetComponent<Button>()->onClick.Invoke();
    EXPECT_TRUE(scene.FindPath("Panel")->activeSelf()) << "references outside the template stay";
}

}  // namespace
}  // namespace kb
