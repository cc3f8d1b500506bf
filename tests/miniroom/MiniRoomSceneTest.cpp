/*
 * Plays the shipped scene on a virtual clock and checks the room from its save file to the screen
 * and back. A test writes its files first, since they are read while the game starts, then calls
 * Start to load and restore, and Open to show the window. Taps, sliders and queued pointer events
 * then drive the room, and the results are read from the nodes, the records, the log and the
 * files. Time passes only when a test asks for it through the world, so the timed writes can be
 * checked to a fraction of a second.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameComponents.h"
#include "app/Inspect.h"
#include "app/Tap.h"
#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/SceneLoader.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Outline.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "miniroom/MiniRoomBackground.h"
#include "miniroom/MiniRoomHandler.h"
#include "miniroom/MiniRoomInstantiateItemButton.h"
#include "miniroom/MiniRoomObject.h"
#include "miniroom/MiniRoomSize.h"
#include "miniroom/MiniRoomUIHandler.h"
#include "progression/PlayerHandler.h"
#include "records/ContentLoader.h"
#include "support/TestWorld.h"
#include "tutorial/Tutorial.h"

namespace kb {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPanel = "Canvas/MiniRoomWindow/Panel";
constexpr const char* kControls = "Canvas/MiniRoomWindow/Panel/Controls";
constexpr const char* kRoomFile = "SaveGame/MiniRoom.save";
// Looked at during start: if it holds a whole room it takes the place of kRoomFile, otherwise it
// is renamed and kRoomFile is used. It is gone again once a write has finished.
constexpr const char* kTempFile = "SaveGame/MiniRoomTemp.save";

// Sofa (Furniture 0) flipped, turned and scaled behind Teddy (Decoration 0).
constexpr const char* kTwoObjects =
    R"({"objectsFactories":["0:Furniture","0:Decoration"],"objectsInScene":[)"
    R"({"id":0,"roomCategory":1,"positionX":-100.0,"positionY":150.0,"rotation":30.0,"scale":1.5,"isFlipped":true},)"
    R"({"id":0,"roomCategory":2,"positionX":80.0,"positionY":-40.0,"rotation":270.0,"scale":0.75,"isFlipped":false}],)"
    R"("backgroundID":2})";

// The shipped game scene with its room, on the virtual clock, in English, the news screen off.
struct RoomFixture : ::testing::Test {
    // The scene lives in this world; `room` and `panel` only point into it and stay null until
    // Build and Open have set them.
    test::TestWorld w{KB_SOURCE_ASSETS};
    MiniRoomHandler* room = nullptr;
    MiniRoomUIHandler* panel = nullptr;

    // Call it before Build or Start when the room is to be restored from the text. It returns void
    // because the ASSERT macros can only be used in such functions.
    void WriteRoom(const std::string& text, const char* file = kRoomFile) {
        ASSERT_TRUE(w.engine().files().CreateFolder("SaveGame"));
        ASSERT_TRUE(w.engine().files().Write(file, text));
    }
    // Builds the scene without running it on, so a test can watch the first frames itself. The
    // preferences and the ads setting are in place before the scene is loaded, so its components
    // meet them from the beginning.
    void Build() {
        RegisterGameComponents();
        w.engine().prefs().SetString("CurrentLanguage", "English");
        w.engine().prefs().SetInt("dontShowNewsScreenAgain", 1);
        for (const char* key : kTutorialFlags) w.engine().prefs().SetInt(key, 1);
        w.engine().settings().Set("adsKey", "7c2b9e41a");  // rewarded videos on
        w.engine()
            .AddScene(
                SceneLoader::Load(w.engine(), std::string(KB_SOURCE_ASSETS) + "/scenes/game.json"))
            .Build();
        room = MiniRoomHandler::Instance;
        ASSERT_NE(room, nullptr);
    }
    void Start() {
        Build();
        w.Seconds(3.5);  // the loading screen hides 2 s after the save is restored
    }
    // The half second spent here counts towards the five seconds between writes, so tests that
    // measure them must add it.
    void Open() {
        room->EnableMiniRoomWindow();
        w.Seconds(0.5);
        panel = At(kControls).GetComponent<MiniRoomUIHandler>();
    }
    // Throws instead of returning null, so a path that no longer matches the scene fails the test
    // with that path in the message.
    Node& At(const std::string& path) {
        Node* n = app::FindNode(w.engine(), path);
        if (!n) throw std::runtime_error("no node at " + path);
        return *n;
    }
    // True means that the tap was delivered, not that it had an effect: a level-locked button
    // takes the tap and does nothing. False means that TapProblem named an obstacle and no tap was
    // sent. The 0.4 s afterwards are part of a test's timing.
    bool Tap(const std::string& path) {
        Node& n = At(path);
        if (!app::TapProblem(w.engine(), n).empty()) return false;
        w.Tap(n.WorldCenter());
        w.Seconds(0.4);
        return true;
    }
    // Only builds the path: "Furniture" and "Sofa" give
    // Canvas/MiniRoomWindow/Panel/Controls/Palette/Furniture/Sofa. The page must be shown before a
    // button on it can be tapped.
    std::string Palette(const std::string& page, const std::string& record) {
        return std::string(kControls) + "/Palette/" + page + "/" + record;
    }
    // Lists the objects from back to front, which is their order as children. Destroyed children
    // are left out because they can still be in the child list. The result is a copy and does not
    // follow later changes.
    std::vector<MiniRoomObject*> Placed() {
        std::vector<MiniRoomObject*> placed;
        Node& place = *room->instantiationPlace;
        for (std::size_t i = 0; i < place.childCount(); ++i)
            if (!place.child(i)->destroyed())
                placed.push_back(place.child(i)->GetComponent<MiniRoomObject>());
        return placed;
    }
    Slider& SliderAt(const char* row) {
        return *At(std::string(kControls) + "/" + row + "/Slider").GetComponent<Slider>();
    }
    bool Exists(const char* file) { return w.engine().files().Exists(file); }
    // The decoration page, scrolled to its last buttons.
    void ShowDecorationsToTheEnd() {
        // The page comes first and the scrolling second, and a frame passes before a caller looks
        // for a button to tap.
        ASSERT_TRUE(Tap(std::string(kControls) + "/DecorationTab"));
        At(std::string(kControls) + "/Palette")
            .GetComponent<ScrollView>()
            ->SetNormalizedPosition({1, 0});
        w.Frames(1);
    }
};

TEST_F(RoomFixture, TheRoomIsRestoredOneFrameAfterItsRecordsArrive) {
    WriteRoom(kTwoObjects);
    Build();
    ContentLoader& loader = *ContentLoader::Instance;
    // Limits the wait to 600 frames, so records that never arrive fail the assertion below instead
    // of hanging the test.
    int frames = 0;
    while (!loader.loadedMiniRoomObjects && frames++ < 600) w.Frames(1);
    ASSERT_TRUE(loader.loadedMiniRoomObjects);
    EXPECT_EQ(room->MiniRoomObjectFactories(), loader.miniRoomObjects)
        << "the loader's list itself";
    EXPECT_TRUE(Placed().empty()) << "nothing is placed in the frame the records arrive";
    w.Frames(1);
    EXPECT_EQ(Placed().size(), 2u);
}

TEST_F(RoomFixture, TwoObjectsComeBackInOrderWithTheirPlacesAndTheLastSelected) {
    WriteRoom(kTwoObjects);
    Start();
    // The file lists Sofa before Teddy, and the children keep that order: the later object lies in
    // front and, being placed last, is the selected one.
    auto placed = Placed();
    ASSERT_EQ(placed.size(), 2u);
    const MiniRoomObject& sofa = *placed[0];
    const MiniRoomObject& teddy = *placed[1];
    // The suffix marks a run-time copy of a record. Unlocking changes isUnlocked on such a copy,
    // and the room's lookups return these copies.
    EXPECT_EQ(sofa.objectFactory->name, "Sofa(Clone)");
    EXPECT_EQ(teddy.objectFactory->name, "Teddy(Clone)");
    EXPECT_EQ(sofa.node().rect().anchoredPosition, (Vec2{-100, 150}));
    EXPECT_EQ(sofa.node().rect().scale, (Vec2{1.5f, 1.5f}));
    EXPECT_FLOAT_EQ(sofa.node().rect().rotation, 30);
    EXPECT_TRUE(sofa.isFlipped);
    EXPECT_EQ(sofa.GFXChild->rect().scale, (Vec2{-1, 1})) << "only the graphic child is mirrored";
    EXPECT_FALSE(teddy.isFlipped);
    EXPECT_EQ(teddy.GFXChild->rect().scale, (Vec2{1, 1}));
    EXPECT_EQ(room->SelectedObject(), &teddy);
    EXPECT_TRUE(teddy.outline->enabled()) << "the selection shows its outline";
    EXPECT_FALSE(sofa.outline->enabled());
    EXPECT_EQ(room->background->Background()->name, "CabinRoom(Clone)");
    EXPECT_TRUE(room->GetObjectFactory(0, MiniRoomCategories::Furniture)->isUnlocked);
}

// An id is unique only within its category: 5 is Mirror among the furniture and Balloons among the
// decorations, and no background has it. A lookup by id alone would return the wrong record.
TEST_F(RoomFixture, RecordsAreFoundByCategoryAndIdTogether) {
    Start();
    ASSERT_NE(room->GetObjectFactory(5, MiniRoomCategories::Furniture), nullptr);
    ASSERT_NE(room->GetObjectFactory(5, MiniRoomCategories::Decoration), nullptr);
    EXPECT_EQ(room->GetObjectFactory(5, MiniRoomCategories::Background), nullptr);
    EXPECT_EQ(room->GetObjectFactory(5, MiniRoomCategories::Furniture)->name, "Mirror(Clone)");
}

TEST_F(RoomFixture, EntriesUnlockWhatTheyNameAndBadOnesAreSkipped) {
    // "3Decoration" has no colon and "x:Character" no number, which makes the two skipped entries.
    // "2:Sofa" is well formed and unlocks background 2. The placed object 42 and background 17 can
    // be read but have no record, so they fail only when the room looks them up.
    WriteRoom(
        R"({"objectsFactories":["2:Sofa","1:Furniture","3Decoration","x:Character","4:Character"],)"
        R"("objectsInScene":[{"id":42,"roomCategory":1,"positionX":0.0,"positionY":0.0,)"
        R"("rotation":0.0,"scale":1.0,"isFlipped":false}],"backgroundID":17})");
    // Must exist before Start, because the entries are read and their warnings logged while the
    // game starts.
    LogCapture log;
    Start();
    EXPECT_TRUE(room->GetObjectFactory(2, MiniRoomCategories::Background)->isUnlocked)
        << "a category text that is no name means Background";
    EXPECT_FALSE(room->GetObjectFactory(2, MiniRoomCategories::Furniture)->isUnlocked);
    EXPECT_TRUE(room->GetObjectFactory(1, MiniRoomCategories::Furniture)->isUnlocked);
    EXPECT_TRUE(room->GetObjectFactory(4, MiniRoomCategories::Character)->isUnlocked);
    EXPECT_EQ(log.Count("Skipped the room entry"), 2);
    EXPECT_TRUE(Placed().empty()) << "an object no longer in the catalogue is dropped";
    EXPECT_EQ(room->background->Background()->name, "PinkBedroom") << "the scene's default stays";
}

// A room file from another writer or a newer catalogue: what this game has no record for is named
// and left out, and the file as it was is kept aside once, before the first write leaves it out.
struct ForeignRoomCase {
    const char* file;
    std::size_t placed;
    const char* warning;  // null: the file is whole and nothing is kept aside
};
// GoogleTest finds this by its name and argument type and uses it to describe the case; without it
// the struct would be printed as raw bytes.
void PrintTo(const ForeignRoomCase& c, std::ostream* os) {
    *os << (c.warning ? c.warning : "whole");
}
struct ForeignRoom : RoomFixture, ::testing::WithParamInterface<ForeignRoomCase> {};

TEST_P(ForeignRoom, WhatTheRoomHasNoPlaceForIsNamedAndKeptAsideBeforeTheWrite) {
    const ForeignRoomCase& c = GetParam();
    WriteRoom(c.file);
    LogCapture log;
    Start();
    EXPECT_EQ(Placed().size(), c.placed);
    if (c.warning) {
        EXPECT_TRUE(log.Contains(c.warning, LogLevel::Warning));
    } else {
        // The whole case leaves out rotation, scale and isFlipped and writes its id as 0.0, so
        // this also checks that such harmless differences raise no warning.
        EXPECT_FALSE(log.Contains("room", LogLevel::Warning));
    }
    // Closing the window leads to a write, and a second is enough for it to finish. The second
    // round would make a second copy if the file were kept aside at each write.
    for (int write = 0; write < 2; ++write) {
        Open();
        room->DisableMiniRoomWindow();
        w.Seconds(1);
    }
    auto aside = w.engine().files().Read("SaveGame/MiniRoom.save.unreadable");
    if (c.warning) {
        // Compares the contents of the optional, so a missing copy fails here as well as one that
        // differs from the original file.
        EXPECT_EQ(aside, c.file);
    } else {
        EXPECT_FALSE(aside);
    }
    EXPECT_FALSE(Exists("SaveGame/MiniRoom.save.unreadable.1")) << "kept aside once";
}

// One case is whole; the others each name one thing numbered 999 that has no record: an entry, a
// placed object and a background. Entries, objects and backgrounds are resolved separately, so
// each has its own warning.
INSTANTIATE_TEST_SUITE_P(
    MiniRoom, ForeignRoom,
    ::testing::Values(
        ForeignRoomCase{
            R"({"objectsFactories":["0:Furniture"],"objectsInScene":[{"id":0.0,"roomCategory":1.0,"positionX":-150,"positionY":180}],"backgroundID":2.0})",
            1, nullptr},
        ForeignRoomCase{R"({"objectsFactories":["0:Furniture","999:Furniture"],"backgroundID":2})",
                        0, "\"999:Furniture\" names no record"},
        ForeignRoomCase{R"({"objectsInScene":[{"id":999,"roomCategory":1}],"backgroundID":2})", 0,
                        "no record 999:Furniture"},
        ForeignRoomCase{R"({"backgroundID":999})", 0, "background 999 is not in this game"}));

TEST_F(RoomFixture, ARoomFileThatGoesWithItsFolderIsWrittenAgain) {
    WriteRoom(kTwoObjects);
    Start();
    ASSERT_EQ(Placed().size(), 2u);
    // Deletes through the file system and not through the engine, so the game has to notice the
    // loss itself. The folder goes too and must be created again, and the window is never opened
    // here.
    fs::remove_all(w.dataDir() / "SaveGame");
    w.Seconds(2);
    auto text = w.engine().files().Read(kRoomFile);
    ASSERT_TRUE(text) << "the room is not lost until its next edit";
    EXPECT_EQ(MiniRoomSave::FromText(*text)->objectsInScene.size(), 2u);
}

TEST_F(RoomFixture, OpeningAndClosingWithinFiveSecondsWritesOnce) {
    Start();
    EXPECT_FALSE(Exists(kRoomFile)) << "nothing is written before the window opens";
    Open();
    w.Seconds(3);
    // 3.5 s after opening, before the first timed write is due, so the write that follows comes
    // from closing. The checks 0.3 s and 0.6 s later lie on either side of its half-second delay.
    room->DisableMiniRoomWindow();
    w.Seconds(0.3);
    EXPECT_FALSE(Exists(kRoomFile)) << "the write follows the snapshot by half a second";
    w.Seconds(0.3);
    ASSERT_TRUE(Exists(kRoomFile));
    EXPECT_FALSE(Exists(kTempFile));
    // A file that goes is written again (below); one that stays shows whether a write came.
    ASSERT_TRUE(w.engine().files().Write(kRoomFile, "as it was"));
    // Longer than two intervals of five seconds, so a timer that kept running after closing would
    // have replaced the marker text.
    w.Seconds(12);
    EXPECT_EQ(w.engine().files().Read(kRoomFile), "as it was")
        << "no write after the window closed";
}

TEST_F(RoomFixture, WhileTheWindowIsOpenTheRoomIsWrittenEveryFiveSeconds) {
    Start();
    Open();
    w.Seconds(4.4);  // 0.5 s after opening, then 4.4 s: 4.9 s
    EXPECT_FALSE(Exists(kRoomFile));
    // Brings the time since opening to 5.6 s: the snapshot is due at 5 s and its file half a
    // second later, so the file has to be there now.
    w.Seconds(0.7);
    ASSERT_TRUE(Exists(kRoomFile));
    ASSERT_TRUE(w.engine().files().Delete(kRoomFile));
    w.Seconds(5);
    EXPECT_TRUE(Exists(kRoomFile));
}

TEST_F(RoomFixture, TheWrittenFileHoldsTheRoomAsPlaced) {
    Start();
    Open();
    ASSERT_TRUE(Tap(Palette("Furniture", "Sofa")));
    MiniRoomObject* sofa = room->SelectedObject();
    ASSERT_NE(sofa, nullptr);
    // Sets the position directly, so the expected text does not depend on where a new object
    // lands.
    sofa->node().rect().anchoredPosition = {-120, 200.5f};
    // Takes the angle as the slider shows it; the file holds the same angle as 270.0, because -90
    // + 360 = 270.
    panel->RotationAdjust(-90);
    panel->FlipObject();
    room->DisableMiniRoomWindow();
    w.Seconds(1);
    // No room file was there at the start, so the four entries with id 0 are what the game itself
    // has unlocked from the beginning. The whole text is compared, so a change to the defaults or
    // to the member order fails here.
    EXPECT_EQ(w.engine().files().Read(kRoomFile),
              R"({"objectsFactories":["0:Character","0:Background","0:Furniture","0:Decoration"],)"
              R"("objectsInScene":[{"id":0,"roomCategory":1,"positionX":-120.0,"positionY":200.5,)"
              R"("rotation":270.0,"scale":1.0,"isFlipped":true}],"backgroundID":0})");
}

TEST_F(RoomFixture, AHalfWrittenTemporaryFileIsKeptAsideAndTheGoodRoomLoads) {
    WriteRoom(kTwoObjects);
    // The text breaks off inside a member name, as a write that was cut short would leave it. It
    // must not replace the good file, even though the temporary file is looked at first.
    WriteRoom(R"({"objectsFactories":["0:Furniture"],"objectsInScene":[{"id":0,"roomCat)",
              kTempFile);
    LogCapture log;
    Start();
    EXPECT_EQ(Placed().size(), 2u);
    EXPECT_FALSE(Exists(kTempFile));
    EXPECT_TRUE(Exists("SaveGame/MiniRoomTemp.save.incomplete"));
    EXPECT_EQ(w.engine().files().Read(kRoomFile), kTwoObjects);
    EXPECT_TRUE(log.Contains("Keeping the incomplete temporary file", LogLevel::Warning));
}

TEST_F(RoomFixture, AWholeTemporaryFileReplacesTheRoomFile) {
    // A valid but empty room, so the two objects found later can only have come from the temporary
    // file. That file's text must then stand under the room file's name, byte for byte.
    WriteRoom(R"({"objectsFactories":[],"objectsInScene":[],"backgroundID":0})");
    WriteRoom(kTwoObjects, kTempFile);
    Start();
    EXPECT_EQ(Placed().size(), 2u);
    EXPECT_FALSE(Exists(kTempFile));
    EXPECT_EQ(w.engine().files().Read(kRoomFile), kTwoObjects);
}

TEST_F(RoomFixture, ARoomFileThatIsNotJsonIsMovedAsideNeverOverwritten) {
    WriteRoom("{\"objectsFactories\":[\"0:Furn");
    LogCapture log;
    Start();
    EXPECT_TRUE(Placed().empty());
    EXPECT_FALSE(Exists(kRoomFile));
    EXPECT_EQ(w.engine().files().Read("SaveGame/MiniRoom.save.unreadable"),
              "{\"objectsFactories\":[\"0:Furn");
    EXPECT_TRUE(log.Contains("cannot be read", LogLevel::Warning));
    // Opening and closing makes the game write a fresh room file. The copy kept aside must still
    // hold the damaged text afterwards.
    Open();
    room->DisableMiniRoomWindow();
    w.Seconds(1);
    EXPECT_TRUE(MiniRoomSave::FromText(*w.engine().files().Read(kRoomFile)));
    EXPECT_EQ(w.engine().files().Read("SaveGame/MiniRoom.save.unreadable"),
              "{\"objectsFactories\":[\"0:Furn");
}

TEST_F(RoomFixture, TheSlidersFollowTheSelection) {
    WriteRoom(kTwoObjects);
    Start();
    Open();
    EXPECT_FLOAT_EQ(SliderAt("Rotation").value(), -90) << "Teddy is turned 270 degrees";
    EXPECT_FLOAT_EQ(SliderAt("Size").value(), 0.75f);
    EXPECT_TRUE(SliderAt("Size").interactable);

    MiniRoomObject* teddy = room->SelectedObject();
    // Both sliders fall back to 1 and are disabled. If that change were applied like a user's,
    // Teddy's scale would go from 0.75 to 1, which the check after the loop would show.
    room->SetSelectedObject(nullptr);
    for (const char* row : {"Size", "Rotation"}) {
        EXPECT_FLOAT_EQ(SliderAt(row).value(), 1) << row;
        EXPECT_FALSE(SliderAt(row).interactable) << row;
    }
    EXPECT_EQ(teddy->node().rect().scale, (Vec2{0.75f, 0.75f})) << "clearing changes no object";
    EXPECT_FALSE(teddy->outline->enabled());

    // A scale of 4 lies above the slider's range. Selecting the object limits both the slider and
    // the object, so what is shown and what is placed stay the same.
    teddy->node().rect().scale = {4, 4};
    room->SetSelectedObject(teddy);
    EXPECT_FLOAT_EQ(SliderAt("Size").value(), SliderAt("Size").maxValue);
    EXPECT_EQ(teddy->node().rect().scale.x, SliderAt("Size").maxValue)
        << "a scale outside the range takes its nearest value";
    SliderAt("Size").SetValue(1.2f);
    EXPECT_EQ(teddy->node().rect().scale, (Vec2{1.2f, 1.2f}));
}

TEST_F(RoomFixture, NewObjectsLandApartAndGrowNoFurtherThanTheRoom) {
    Start();
    Open();
    const std::string sofa = Palette("Furniture", "Sofa");
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Tap(sofa));
    auto placed = Placed();
    ASSERT_EQ(placed.size(), 3u);
    auto* size = room->instantiationPlace->GetComponent<MiniRoomSize>();
    ASSERT_NE(size, nullptr);
    // Tells whether the object's whole box lies in the room: xSize and ySize hold the lowest and
    // highest coordinates, and the box reaches half its scaled size to either side. An object 100
    // wide at scale 1.5 reaches 75 each way. Rotation is not considered, which suits the unturned
    // objects here, and 0.01 allows for rounding.
    auto inside = [&](const Node& n) {
        Vec2 at = n.rect().anchoredPosition, s = n.Size();
        float hx = s.x * n.rect().scale.x / 2, hy = s.y * n.rect().scale.y / 2;
        return at.x - hx >= size->xSize.x - 0.01f && at.x + hx <= size->xSize.y + 0.01f &&
               at.y - hy >= size->ySize.x - 0.01f && at.y + hy <= size->ySize.y + 0.01f;
    };
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_TRUE(inside(placed[i]->node())) << i;
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(placed[i]->node().rect().anchoredPosition,
                      placed[j]->node().rect().anchoredPosition)
                << "new objects do not land on one another";
    }
    Node& last = placed.back()->node();
    // The centre lies exactly on the corner, so the object sticks out on two sides before the
    // slider moves. Changing the size must therefore correct the position as well as limit the
    // scale.
    last.rect().anchoredPosition = {size->xSize.y, size->ySize.y};  // dragged into a corner
    SliderAt("Size").SetValue(SliderAt("Size").maxValue);
    EXPECT_TRUE(inside(last)) << "growing in a corner moves it in, not out of the room";
    EXPECT_LE(last.rect().scale.x * last.Size().x, size->xSize.y - size->xSize.x + 0.01f);
}

TEST_F(RoomFixture, ThePalettesShownPageHasItsTabLit) {
    Start();
    Open();
    // Reads the colour afresh at each call, so the same helper serves before and after the tab
    // changes.
    auto tint = [&](const char* tab) {
        return At(std::string(kControls) + "/" + tab).GetComponent<Image>()->color;
    };
    EXPECT_EQ(tint("FurnitureTab"), panel->shownTabColor) << "the first page, at opening";
    ASSERT_TRUE(Tap(std::string(kControls) + "/DecorationTab"));
    EXPECT_EQ(tint("DecorationTab"), panel->shownTabColor);
    EXPECT_EQ(tint("FurnitureTab"), Color::White());
}

TEST_F(RoomFixture, TheFrontObjectCannotMoveUpAndTheBackOneCannotMoveDown) {
    WriteRoom(kTwoObjects);
    Start();
    Open();
    // Holds Sofa then Teddy, with Teddy selected as the last one restored. Moving down swaps the
    // two, a second move down finds Teddy already at the back, and deleting Teddy leaves Sofa
    // alone with nothing selected.
    auto before = Placed();
    panel->BringObjectUp();
    EXPECT_EQ(Placed(), before) << "the front object stays in front";
    panel->BringObjectDown();
    EXPECT_EQ(Placed(), (std::vector<MiniRoomObject*>{before[1], before[0]}));
    panel->BringObjectDown();
    EXPECT_EQ(Placed(), (std::vector<MiniRoomObject*>{before[1], before[0]}));
    panel->DeleteObject();
    w.Frames(1);
    EXPECT_EQ(Placed(), (std::vector<MiniRoomObject*>{before[0]}));
    EXPECT_EQ(room->SelectedObject(), nullptr);
}

TEST_F(RoomFixture, ALevelLockedButtonShowsItsLevelAndDoesNothing) {
    Start();
    Open();
    const std::string bookshelf = Palette("Furniture", "Bookshelf");  // level 4, level 1 now
    EXPECT_TRUE(At(bookshelf + "/Lock").activeSelf());
    EXPECT_EQ(At(bookshelf + "/Lock/Price/Tag/Label").GetComponent<Text>()->text, "Level: 4");
    EXPECT_FALSE(At(bookshelf + "/Lock/Price/Tag/Coin").activeSelf());
    // Removes the lock but not the level condition, so the tap that follows tests the level alone.
    // Neither an object nor a purchase dialog may appear.
    room->GetObjectFactory(4, MiniRoomCategories::Furniture)->isUnlocked = true;
    ASSERT_TRUE(Tap(bookshelf));
    EXPECT_TRUE(Placed().empty()) << "even unlocked, the level holds it back";
    EXPECT_FALSE(At("Canvas/PurchaseWindow").activeSelf());
}

TEST_F(RoomFixture, PricesAndAdMarksShowOnLockedButtons) {
    Start();
    Open();
    const std::string chair = Palette("Furniture", "Chair");
    // The lock has different faces: a price shows its tag with the coin, an object earned by a
    // video shows the Ads mark and no price, and an unlocked object shows no lock at all.
    EXPECT_TRUE(At(chair + "/Lock/Price").activeSelf());
    EXPECT_TRUE(At(chair + "/Lock/Price/Tag/Coin").activeSelf());
    EXPECT_EQ(At(chair + "/Lock/Price/Tag/Label").GetComponent<Text>()->text, "60");
    EXPECT_FALSE(At(Palette("Furniture", "Sofa") + "/Lock").activeSelf()) << "unlocked";
    ASSERT_TRUE(Tap(std::string(kControls) + "/DecorationTab"));
    const std::string balloons = Palette("Decoration", "Balloons");
    EXPECT_TRUE(At(balloons + "/Lock/Ads").activeSelf());
    EXPECT_FALSE(At(balloons + "/Lock/Price").activeSelf());
}

TEST_F(RoomFixture, AnObjectIsBoughtThroughThePurchaseDialogAndPlacedOnTheNextPress) {
    Start();
    // Set after the game's own save has been restored, and chosen to leave a remainder: the chair
    // costs 60, so 100 becomes 40 and an emptied wallet would be noticed.
    GameManager::Instance->playerHandler->SetMoney(100);
    Open();
    const std::string chair = Palette("Furniture", "Chair");
    ASSERT_TRUE(Tap(chair));
    EXPECT_TRUE(Placed().empty());
    ASSERT_TRUE(At("Canvas/PurchaseWindow").activeSelf());
    EXPECT_EQ(At(std::string(kPanel) + "/Wallet/Money").GetComponent<Text>()->text, "100")
        << "the room shows the wallet it covers";
    ASSERT_TRUE(Tap("Canvas/PurchaseWindow/Panel/Yes"));
    EXPECT_EQ(GameManager::Instance->playerHandler->GetMoney(), 40);
    EXPECT_EQ(At(std::string(kPanel) + "/Wallet/Money").GetComponent<Text>()->text, "40");
    EXPECT_TRUE(At(std::string(kPanel) + "/Toast").activeSelf());
    EXPECT_EQ(At(std::string(kPanel) + "/Toast/Text").GetComponent<Text>()->text,
              "Chair is yours: tap it again to place it.")
        << "the purchase is said, and how to place it";
    EXPECT_TRUE(room->GetObjectFactory(2, MiniRoomCategories::Furniture)->isUnlocked);
    EXPECT_FALSE(At(chair + "/Lock").activeSelf());
    EXPECT_TRUE(Placed().empty()) << "buying does not place";
    // Gives the closed dialog some more time before the same button is pressed again. The first
    // press only offered the chair; this one places and selects it.
    w.Seconds(0.5);
    ASSERT_TRUE(Tap(chair));
    ASSERT_EQ(Placed().size(), 1u);
    EXPECT_EQ(room->SelectedObject(), Placed()[0]);
}

TEST_F(RoomFixture, AnAdLockedObjectIsEarnedByWatchingTheVideoToTheEnd) {
    Start();
    Open();
    // Balloons is among the last buttons of its page, so it has to be scrolled into view before it
    // can be tapped.
    ShowDecorationsToTheEnd();
    const std::string balloons = Palette("Decoration", "Balloons");
    ASSERT_TRUE(Tap(balloons));
    ASSERT_TRUE(At("Canvas/WatchAdsWindow").activeSelf()) << "the video offer opens";
    EXPECT_FALSE(At("Canvas/PurchaseWindow").activeSelf()) << "Balloons has no price";
    EXPECT_TRUE(Placed().empty());
    ASSERT_TRUE(Tap("Canvas/WatchAdsWindow/Panel/Yes"));
    // Fetched once and checked twice, so both checks look at the same record: still locked 0.4 s
    // after accepting, unlocked after 8 more seconds.
    auto record = room->GetObjectFactory(5, MiniRoomCategories::Decoration);
    EXPECT_FALSE(record->isUnlocked) << "not before the video has played to its end";
    w.Seconds(8);
    EXPECT_TRUE(record->isUnlocked);
    EXPECT_FALSE(At(balloons + "/Lock").activeSelf());
    EXPECT_TRUE(Placed().empty()) << "earning does not place";
}

TEST_F(RoomFixture, ADeclinedVideoLeavesTheObjectLocked) {
    Start();
    Open();
    ShowDecorationsToTheEnd();
    ASSERT_TRUE(Tap(Palette("Decoration", "Balloons")));
    ASSERT_TRUE(Tap("Canvas/WatchAdsWindow/Panel/No"));
    // As long as the wait in the test above, by which time a video that had started anyway would
    // have unlocked the object.
    w.Seconds(8);
    EXPECT_FALSE(room->GetObjectFactory(5, MiniRoomCategories::Decoration)->isUnlocked);
    EXPECT_TRUE(At(Palette("Decoration", "Balloons") + "/Lock/Ads").activeSelf());
}

TEST_F(RoomFixture, AButtonWhoseRecordHasNoCatalogueCopyDoesNothingAndShowsNoLock) {
    Start();
    // A reference to the room's own list, so the erase really takes the chair out of the
    // catalogue. `chair` still holds the record and can put it back later. The erase comes before
    // Open because a button looks up its record when it is shown.
    auto& list = *room->miniRoomObjectFactories;
    auto chair = room->GetObjectFactory(2, MiniRoomCategories::Furniture);
    std::erase(list, chair);
    Open();
    const std::string button = Palette("Furniture", "Chair");
    EXPECT_FALSE(At(button + "/Lock").activeSelf());
    ASSERT_TRUE(Tap(button));
    EXPECT_TRUE(Placed().empty());
    EXPECT_FALSE(At("Canvas/PurchaseWindow").activeSelf());

    list.push_back(chair);  // shown again once the copy is there, it offers the chair
    // Putting the record back is not enough while the window is open: the button finds it when it
    // is shown again, hence the closing, the wait and the new opening.
    room->DisableMiniRoomWindow();
    w.Seconds(1);
    Open();
    EXPECT_TRUE(At(button + "/Lock").activeSelf());
    EXPECT_EQ(At(button).GetComponent<MiniRoomInstantiateItemButton>()->miniRoomObjectFactory,
              chair);
}

TEST_F(RoomFixture, AnUnlockedBackgroundChangesTheRoomAndPlacesNothing) {
    Start();
    auto garden = room->GetObjectFactory(1, MiniRoomCategories::Background);
    // Clears both conditions, the lock and the level, before the window opens, so the tap goes
    // straight to choosing the background.
    garden->isUnlocked = true;
    garden->levelToUnlock = 1;
    Open();
    ASSERT_TRUE(Tap(std::string(kControls) + "/BackgroundTab"));
    ASSERT_TRUE(Tap(Palette("Background", "GardenRoom")));
    EXPECT_EQ(room->background->Background(), garden);
    EXPECT_TRUE(Placed().empty());
    // CurrentSave describes the room as it is now, so the new background can be checked without
    // waiting for a write.
    EXPECT_EQ(room->CurrentSave().backgroundID, 1);
}

TEST_F(RoomFixture, ADragPastTheEdgeStopsThereOnThatAxisAndFollowsOnTheOther) {
    Start();
    Open();
    ASSERT_TRUE(Tap(Palette("Furniture", "Sofa")));
    Node& sofa = room->SelectedObject()->node();
    // Remembered because the placing code chooses where a new object lands; only the change in y
    // is known beforehand.
    const float startY = sofa.rect().anchoredPosition.y;
    Vec2 from = sofa.WorldCenter();
    auto& input = w.engine().input();
    input.QueuePointer({PointerEvent::Type::Down, 0, from});
    w.Frames(1);
    for (int i = 1; i <= 10; ++i) {
        // The pointer positions are absolute, counted from the start, and not steps. Ten moves end
        // at 600 across and 100 along the other axis, with a frame after each so that the game
        // handles them one by one.
        input.QueuePointer({PointerEvent::Type::Move, 0, from + Vec2{60.0f * i, 10.0f * i}});
        w.Frames(1);
    }
    input.QueuePointer({PointerEvent::Type::Up, 0, from + Vec2{600, 100}});
    w.Frames(1);
    // The room's coordinates have their origin in the middle, so the right edge lies at half the
    // width. It is the object's centre that stops there, not its border.
    const float halfWidth = room->instantiationPlace->Size().x / 2;
    EXPECT_FLOAT_EQ(sofa.rect().anchoredPosition.x, halfWidth) << "held at the right edge";
    EXPECT_FLOAT_EQ(sofa.rect().anchoredPosition.y, startY + 100) << "still following downwards";
}

TEST_F(RoomFixture, ClickingTheBackgroundClearsTheSelection) {
    WriteRoom(kTwoObjects);
    Start();
    Open();
    ASSERT_NE(room->SelectedObject(), nullptr);
    int announced = 0;
    // Starts as the selected object and not as null, so a null afterwards proves that the event
    // came and carried no object. The counter shows that it came only once.
    MiniRoomObject* last = room->SelectedObject();
    auto s =
        room->onObjectSelected.Subscribe([&](Component*, const MiniRoomHandler::ObjectSelected& e) {
            ++announced;
            last = e.object;
        });
    w.Tap({40, 400});  // bare wall, left of every object
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(last, nullptr);
    EXPECT_EQ(room->SelectedObject(), nullptr);
}

}  // namespace
}  // namespace kb
