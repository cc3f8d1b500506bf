/*
 * These tests fix when components receive their callbacks and how nodes are found while the tree
 * changes. Recorder components write each callback into a shared Journal, and the tests compare
 * that list exactly, so an extra, missing or reordered call fails. The usual course is to create
 * nodes, call Build on the scene, run frames, clear the journal, change something and run another
 * frame. The later tests check lookups by name, path and component type after nodes are moved,
 * renamed, detached or destroyed.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Outline.h"
#include "engine/widgets/Text.h"
#include "support/TestWorld.h"

namespace kb {
namespace {

using Journal = std::vector<std::string>;

// Notes each lifecycle callback as tag, dot, callback name, such as "a.Awake", so one journal
// shows how the calls of several components interleave.
class Recorder : public Component {
public:
    Recorder() = default;
    Recorder(Journal* j, std::string tag) : journal_(j), tag_(std::move(tag)) {}
    void Awake() override { Note("Awake"); }
    void Start() override { Note("Start"); }
    void Update(float) override { Note("Update"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // A Recorder made by the default constructor has no journal and stays silent.
    void Note(const std::string& what) {
        if (journal_) journal_->push_back(tag_ + "." + what);
    }
    // Borrowed, not owned: the journal has to live until the component has had its last callback.
    Journal* journal_ = nullptr;
    std::string tag_;
};

TEST(Lifecycle, AwakeForAllBeforeAnyStartThenUpdatesInSceneOrder) {
    Journal j;  // outlives the world, whose teardown still notes OnDisable and OnDestroy
    test::TestWorld w;
    w.root().CreateChild("a").AddComponent<Recorder>(&j, "a");
    Node& b = w.root().CreateChild("b");
    b.AddComponent<Recorder>(&j, "b");
    Node& hidden = w.root().CreateChild("hidden");
    // Hidden before the scene is built, so the component below gets Awake but none of OnEnable,
    // Start or Update until the node is shown.
    hidden.SetActive(false);
    hidden.AddComponent<Recorder>(&j, "h");
    w.scene().Build();
    w.Frames(1);
    // The callbacks go in waves over the whole scene, not node by node: b is awake and enabled
    // before a starts, so a Start may rely on its neighbours' Awake.
    Journal expected{"a.Awake", "b.Awake", "h.Awake",  "a.OnEnable", "b.OnEnable",
                     "a.Start", "b.Start", "a.Update", "b.Update"};
    EXPECT_EQ(j, expected);

    j.clear();
    // The two changes are noted in the order they are made. Component a gets only an Update in
    // this frame, because Start runs once.
    hidden.SetActive(true);
    b.SetActive(false);
    w.Frames(1);
    // A component shown again starts before the frame's updates run.
    EXPECT_EQ(j, (Journal{"h.OnEnable", "b.OnDisable", "h.Start", "a.Update", "h.Update"}));
}

TEST(Lifecycle, VisibilityFollowsActivationAndReparenting) {
    Journal j;
    test::TestWorld w;
    Node& shown = w.root().CreateChild("shown");
    Node& hidden = w.root().CreateChild("hidden");
    hidden.SetActive(false);
    Node& mover = shown.CreateChild("mover");
    Node& leaf = mover.CreateChild("leaf");
    leaf.AddComponent<Recorder>(&j, "l");
    w.scene().Build();
    w.Frames(1);
    // Checks the starting point: leaf is visible and already started, so no step below expects a
    // second l.Start.
    ASSERT_TRUE(leaf.activeInHierarchy());

    struct Step {
        const char* what;
        std::function<void()> act;
        bool leafVisible;
        Journal notes;  // during the change and the next frame
    };
    // The steps build on each other and cannot be reordered: the second works only because the
    // first left mover under hidden. Becoming visible again gives OnEnable and Update without
    // Start. In the last step a component added to the running scene goes from Awake to Update
    // within one frame, while leaf stays hidden and silent.
    const Step steps[] = {
        {"moved under a hidden node", [&] { mover.SetParent(hidden); }, false, {"l.OnDisable"}},
        {"its new parent shown", [&] { hidden.SetActive(true); }, true, {"l.OnEnable", "l.Update"}},
        {"itself hidden", [&] { mover.SetActive(false); }, false, {"l.OnDisable"}},
        {"a new neighbour shown",
         [&] { shown.CreateChild("new").AddComponent<Recorder>(&j, "n"); },
         false,
         {"n.Awake", "n.OnEnable", "n.Start", "n.Update"}},
    };
    for (const Step& step : steps) {
        // Dropping the earlier notes leaves just those of this change and its frame.
        j.clear();
        step.act();
        w.Frames(1);
        EXPECT_EQ(leaf.activeInHierarchy(), step.leafVisible) << step.what;
        EXPECT_EQ(j, step.notes) << step.what;
    }
}

TEST(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
    Journal j;  // outlives the world, whose teardown still notes OnDisable and OnDestroy
    test::TestWorld w;
    Node& doomed = w.root().CreateChild("doomed");
    doomed.AddComponent<Recorder>(&j, "d");
    doomed.CreateChild("kid").AddComponent<Recorder>(&j, "k");
    w.scene().Build();
    w.Frames(1);
    j.clear();

    doomed.Destroy();
    EXPECT_EQ(w.root().Find("doomed"), nullptr) << "destroyed nodes are no longer found by name";
    // Frame and EndOfFrame are called separately so that the moment between them can be observed:
    // the node is still a child, though it can no longer be found.
    w.engine().Frame(1.0f / 60);
    EXPECT_EQ(w.root().childCount(), 1u);
    w.engine().EndOfFrame();
    EXPECT_EQ(w.root().childCount(), 0u);
    // The parent gets both of its calls before the child gets any. No Update appears, although a
    // frame ran after Destroy.
    EXPECT_EQ(j, (Journal{"d.OnDisable", "d.OnDestroy", "k.OnDisable", "k.OnDestroy"}));
}

TEST(Lifecycle, DestroyingParentAndChildInOneFrameIsSafe) {
    Journal j;  // outlives the world, whose teardown still notes OnDisable and OnDestroy
    test::TestWorld w;
    Node& parent = w.root().CreateChild("p");
    Node& child = parent.CreateChild("c");
    child.AddComponent<Recorder>(&j, "c");
    w.scene().Build();
    // The child is destroyed in its own right and again as part of its parent, yet it must be torn
    // down once. Handling it twice would note c.OnDestroy twice or touch a node already gone.
    child.Destroy();
    parent.Destroy();
    w.Frames(1);
    EXPECT_EQ(w.root().childCount(), 0u);
    EXPECT_EQ(std::count(j.begin(), j.end(), "c.OnDestroy"), 1);
}

TEST(Lifecycle, NodesFindByIndexNameAndPath) {
    test::TestWorld w;
    Node& canvas = w.root().CreateChild("Canvas");
    Node& shop = canvas.CreateChild("Shop");
    Node& sign = shop.CreateChild("Sign");
    canvas.CreateChild("Other");
    // Paths start below the root and do not name it; Path() further down gives the same form back.
    EXPECT_EQ(w.scene().FindPath("Canvas/Shop/Sign"), &sign);
    // Children are counted from 0, so index 1 is the second child.
    EXPECT_EQ(canvas.child(1)->name(), "Other");
    EXPECT_EQ(canvas.Find("Shop"), &shop);
    EXPECT_EQ(w.scene().FindPath("Canvas/Nope"), nullptr);
    EXPECT_EQ(sign.Path(), "Canvas/Shop/Sign");
    shop.SetAsLastSibling();
    // Shop moves from index 0 to 1, behind Other.
    EXPECT_EQ(shop.siblingIndex(), 1);
    // The comma operator runs both changes and then yields the last expression. Sign is active
    // itself, but an inactive ancestor is enough to make it inactive in the hierarchy.
    EXPECT_FALSE((sign.SetActive(true), canvas.SetActive(false), sign.activeInHierarchy()));
}

// A component without an Update of its own, with a switch that makes it start when turned on.
class Quiet : public Component {
public:
    // The journal must not be null: unlike Recorder, this class writes to it without a check.
    explicit Quiet(Journal* j) : journal_(j) {}
    void Start() override { journal_->push_back("quiet.Start"); }

private:
    Journal* journal_;
};

TEST(Lifecycle, UpdatesAndStartsKeepTheirOrderWhileIdleComponentsDropOut) {
    Journal j;
    test::TestWorld w;
    Node& a = w.root().CreateChild("a");
    a.AddComponent<Quiet>(&j);
    a.AddComponent<Recorder>(&j, "a");
    auto& late = w.root().CreateChild("late").AddComponent<Quiet>(&j);
    // Turned off before the scene is built, so its Start is still outstanding after the three
    // frames below.
    late.SetEnabled(false);
    Node& b = w.root().CreateChild("b");
    b.AddComponent<Recorder>(&j, "b");
    w.scene().Build();
    w.Frames(3);
    j.clear();
    // A component that never started (disabled) keeps none of the others from updating, and
    // starts, in scene order before the updates, once it is turned on.
    late.SetEnabled(true);
    w.Frames(1);
    // The late component stands between a and b in the tree, yet its Start comes before both
    // updates, because all starts of a frame precede the updates.
    EXPECT_EQ(j, (Journal{"quiet.Start", "a.Update", "b.Update"}));
    j.clear();
    // The lists are made again after a change to the tree: the same components still update.
    b.SetSiblingIndex(0);
    w.Frames(1);
    EXPECT_EQ(j, (Journal{"b.Update", "a.Update"}));
}

TEST(Lifecycle, ChildrenAreFoundByNameAfterEveryChangeToThem) {
    test::TestWorld w;
    Node& canvas = w.root().CreateChild("Canvas");
    Node& other = w.root().CreateChild("Other");
    Node& first = canvas.CreateChild("Twin");
    Node& second = canvas.CreateChild("Twin");
    EXPECT_EQ(canvas.Find("Twin"), &first);  // the first of two namesakes
    // Among namesakes the order of siblings decides, so a reordering alone changes the answer.
    second.SetAsFirstSibling();
    EXPECT_EQ(canvas.Find("Twin"), &second);
    second.SetName("Single");
    EXPECT_EQ(canvas.Find("Twin"), &first);
    EXPECT_EQ(canvas.Find("Single"), &second);
    second.SetParent(other);
    EXPECT_EQ(canvas.Find("Single"), nullptr);
    EXPECT_EQ(w.scene().FindPath("Other/Single"), &second);
    // Detaching hands the node to the caller, who keeps it alive. It is the same object when it is
    // added back, so the reference first stays valid throughout.
    auto detached = canvas.DetachChild(first);
    EXPECT_EQ(canvas.Find("Twin"), nullptr);
    canvas.AddChild(std::move(detached), 0);
    EXPECT_EQ(canvas.Find("Twin"), &first);
    first.Destroy();
    EXPECT_EQ(canvas.Find("Twin"), nullptr);  // destroyed at the frame's end, unfindable now
    // Empty parts of a path are skipped.
    for (const char* path : {"Other//Single", "/Other/Single", "Other/Single/"})
        EXPECT_EQ(w.scene().FindPath(path), &second) << path;
    // An empty path has no step to take and gives the root itself.
    EXPECT_EQ(w.scene().FindPath(""), &w.root());
}

TEST(Lifecycle, ComponentsOfAKindAreFoundByTheirRole) {
    test::TestWorld w;
    Node& node = w.root().CreateChild("n");
    EXPECT_EQ(node.GetComponent<Graphic>(), nullptr);
    // Added first on purpose: Outline does not count as a Graphic, so the lookup below has to pass
    // over it and return the text.
    auto& outline = node.AddComponent<Outline>();
    auto& text = node.AddComponent<Text>();
    auto& image = node.AddComponent<Image>();
    EXPECT_EQ(node.GetComponent<Graphic>(), &text);  // the first graphic, of either kind
    EXPECT_EQ(node.GetComponent<Image>(), &image);
    EXPECT_EQ(node.GetComponent<Text>(), &text);
    EXPECT_EQ(node.GetComponent<Outline>(), &outline);
    EXPECT_EQ(node.GetComponent<CanvasGroup>(), nullptr);
    auto copy = node.Clone();
    EXPECT_NE(copy->GetComponent<Image>(), nullptr);
    // The clone keeps the order of components, so its first graphic is again its text.
    EXPECT_EQ(copy->GetComponent<Graphic>(), copy->GetComponent<Text>());
    std::vector<Graphic*> graphics;
    w.root().GetComponentsInChildren(graphics);
    // The clone was not attached to the tree, so the search from the root finds just the two
    // graphics of the original, in the order they were added.
    EXPECT_EQ(graphics, (std::vector<Graphic*>{&text, &image}));
}

}  // namespace
}  // namespace kb
