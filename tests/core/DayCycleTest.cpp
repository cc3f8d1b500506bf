/*
 * Runs a GameManager through its day and checks the order of states, the day timer, the payout and
 * what is reset for the next day. The fixture wires the manager to a difficulty and a player,
 * records each announced state, and lets the tests move time by frames or seconds. A change of
 * state is handled only after a short wait, so tests set the day's values right after the change
 * and then let time pass before they look at the result.
 */
#include <gtest/gtest.h>

#include "core/GameDifficulty.h"
#include "core/GameManager.h"
#include "progression/PlayerHandler.h"
#include "support/TestWorld.h"

namespace kb {
namespace {

using State = GameManager::GameState;

struct DayFixture : ::testing::Test {
    test::TestWorld w;
    GameManager& gm = w.root().CreateChild("gm").AddComponent<GameManager>();
    GameDifficulty& difficulty = w.root().CreateChild("difficulty").AddComponent<GameDifficulty>();
    PlayerHandler& player = w.root().CreateChild("player").AddComponent<PlayerHandler>();
    std::vector<State> entered;
    // Declared last so that it is made after the manager and the list it writes to, and destroyed
    // before both of them.
    Subscription s = gm.onGameStateChanged.Subscribe(
        [this](Component*, const GameManager::GameStateChanged& c) { entered.push_back(c.state); });

    // The references are set before the scene is built. The frame afterwards lets the start code
    // run, which puts the difficulty on normal; a test must therefore choose its difficulty after
    // this.
    void SetUp() override {
        gm.gameDifficulty = &difficulty;
        gm.playerHandler = &player;
        w.scene().Build();
        w.Frames(1);
    }
    // Opens the day and runs until PREPARING is handled.
    void OpenDay() {
        // Three states at 0.2 s each take 0.6 s, so 0.7 s leaves a little to spare. A failed
        // assertion in this helper leaves only the helper, and the calling test goes on.
        gm.SetNextGameState();
        w.Seconds(0.7);
        ASSERT_EQ(gm.currentState, State::PREPARING);
    }
    // Seconds of PREPARING until the day timer ends the day.
    double DayLength() {
        gm.SetNextGameState();
        int preparing = 0;
        // The cap ends the loop if the timer never runs out; at 60 frames a second it stands for
        // about 27 minutes of play.
        for (int i = 0; i < 100000 && !gm.endDay; ++i) {
            w.Frames(1);
            if (gm.currentState == State::PREPARING && !gm.endDay) ++preparing;
        }
        return preparing / 60.0;
    }
};

// The base length is 35 s, and easy stretches it to 87.5 s, two and a half times as long. The
// tolerance of 0.05 s is three frames.
TEST_F(DayFixture, TheDayTimerIsScaledByTheDifficulty) {
    difficulty.SetGameDifficulty("easy");
    EXPECT_NEAR(DayLength(), 87.5, 0.05);
}

TEST_F(DayFixture, HardDaysLastTheirLength) {
    difficulty.SetGameDifficulty("hard");
    EXPECT_NEAR(DayLength(), 35, 0.05);
}

TEST_F(DayFixture, StatesAdvanceInOrderWithRealTimeWaits) {
    w.engine().clock().timeScale = 0;  // the waits run on real time
    gm.SetNextGameState();
    EXPECT_EQ(entered, std::vector<State>{State::BEGGINING});
    w.Seconds(0.15);
    EXPECT_EQ(entered.size(), 1u) << "each state waits 0.2 s before it is handled";
    w.Seconds(0.1);
    EXPECT_EQ(entered.back(), State::ADMIN_BEGIN);
    w.Seconds(0.2);
    EXPECT_EQ(entered.back(), State::PREPARING);
    w.Seconds(5);
    EXPECT_EQ(entered.size(), 3u) << "PREPARING rests until the order is cleared";
    // The day has not ended, so DELIVERING leads back to BEGGINING. Five states fit in the second:
    // they are entered at 0, 0.2, 0.4, 0.6 and 0.8 s.
    gm.ChangeGameState(State::ADMIN_END);
    w.Seconds(1);
    EXPECT_EQ(entered, (std::vector<State>{State::BEGGINING, State::ADMIN_BEGIN, State::PREPARING,
                                           State::ADMIN_END, State::DELIVERING, State::BEGGINING,
                                           State::ADMIN_BEGIN, State::PREPARING}));
}

TEST_F(DayFixture, EndDayRepeatsEveryPreparingFrameAndTheDayEndsAfterDelivering) {
    OpenDay();
    int endDays = 0;
    Subscription e = gm.onEndDay.Subscribe([&](Component*, const EmptyRecord&) { ++endDays; });
    gm.SetTimer(0);
    w.Frames(5);
    EXPECT_EQ(endDays, 5);
    EXPECT_EQ(gm.currentState, State::PREPARING) << "the order in progress goes on";
    gm.ChangeGameState(State::ADMIN_END);
    // With endDay set, DELIVERING leads to END instead of a new round. The count stays at five
    // because the event is raised only while PREPARING.
    w.Seconds(1);
    EXPECT_EQ(gm.currentState, State::END);
    EXPECT_EQ(endDays, 5);
}

// The fraction is dropped: 57 at 1.05 is 59.85 and pays 59. On hard, 10 pays 17. A loss of 12 is
// taken from the wallet in full.
TEST_F(DayFixture, PayoutUsesFloatArithmeticAndEndingResetsTheDay) {
    struct Case {
        std::string difficulty;
        int dayMoney;
        float multiplier;
        int paid;
    };
    for (const Case& c : {Case{"normal", 57, 1.05f, 59},
                          {"hard", 10, 1, 17},
                          {"easy", 57, 1, 45},
                          {"normal", -12, 1, -12},
                          {"normal", 0, 1, 0}}) {
        difficulty.SetGameDifficulty(c.difficulty);
        player.SetMoney(100);
        gm.ChangeGameState(State::DELIVERING);
        // Must be set before the wait of DELIVERING is over, or the day would go on to BEGGINING
        // and pay nothing here.
        gm.endDay = true;
        gm.SetDayMoney(c.dayMoney);
        gm.rewardMultiplier = c.multiplier;
        w.Seconds(0.5);
        ASSERT_EQ(gm.currentState, State::END);
        EXPECT_EQ(player.GetMoney(), 100 + c.paid) << c.difficulty << " " << c.dayMoney;
        gm.SetNextGameState();
        w.Seconds(0.5);
        EXPECT_EQ(gm.currentState, State::STOPPED);
        EXPECT_EQ(gm.dayMoney, 0);
        EXPECT_EQ(gm.rewardMultiplier, 1);
        EXPECT_EQ(gm.gameTimer, gm.dayLenght);
        EXPECT_FALSE(gm.endDay);
    }
}

// Hard turns 100 into 170. Were the reward multiplier of 2 counted as well, it would be 340.
TEST_F(DayFixture, ExperienceIsPaidWithTheDifficultyOnly) {
    difficulty.SetGameDifficulty("hard");
    gm.dayXP = 100;
    gm.rewardMultiplier = 2;
    gm.endDay = true;
    gm.ChangeGameState(State::DELIVERING);
    w.Seconds(0.5);
    EXPECT_EQ(player.xp, 100 + 170);
}

TEST_F(DayFixture, RewardOncePerDayAndDayTimeOncePerRun) {
    gm.SetReward(0.05f);
    gm.SetReward(0.05f);
    EXPECT_FLOAT_EQ(gm.rewardMultiplier, 1.05f);
    gm.AddDayTimer(5);
    gm.AddDayTimer(5);
    EXPECT_FLOAT_EQ(gm.gameTimer, 40);

    // STOPPED brings the timer from 40 back to 35 and the multiplier to 1, so the second reward
    // gives 1.05 again and not 1.10.
    gm.ChangeGameState(State::STOPPED);
    w.Seconds(0.5);
    gm.SetReward(0.05f);
    gm.AddDayTimer(5);
    EXPECT_FLOAT_EQ(gm.rewardMultiplier, 1.05f) << "a new day may raise the multiplier again";
    EXPECT_FLOAT_EQ(gm.gameTimer, 35) << "but the day is never extended twice in a run";
}

TEST_F(DayFixture, DifficultyIsStoredAndEveryRunStartsOnNormal) {
    difficulty.SetGameDifficulty("hard");
    EXPECT_EQ(w.engine().prefs().GetInt("gameDifficulty"), 2);
    // An unknown name leaves the current difficulty as it was.
    difficulty.SetGameDifficulty("impossible");
    EXPECT_EQ(difficulty.currentDifficulty.difficulty, GameDifficulty::GameDifficulties::hard);

    test::TestWorld again;
    auto& fresh = again.root().CreateChild("d").AddComponent<GameDifficulty>();
    // Stored before the scene is built, so that the start code finds hard and has something to
    // overwrite.
    again.engine().prefs().SetInt("gameDifficulty", 2);
    again.scene().Build();
    again.Frames(1);
    EXPECT_EQ(again.engine().prefs().GetInt("gameDifficulty"), 1);
    EXPECT_EQ(fresh.currentDifficulty.difficulty, GameDifficulty::GameDifficulties::normal);
}

TEST_F(DayFixture, FirstManagerStaysTheInstance) {
    EXPECT_EQ(GameManager::Instance, &gm);
    auto& second = w.root().CreateChild("second").AddComponent<GameManager>();
    // Gives the second manager a frame to start, the moment at which it could replace the first.
    w.Frames(1);
    EXPECT_EQ(GameManager::Instance, &gm);
    EXPECT_NE(GameManager::Instance, &second);
}

}  // namespace
}  // namespace kb
