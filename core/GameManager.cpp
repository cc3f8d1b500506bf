/*
 * Runs the day as a chain of states, each entered in two steps: ChangeGameState starts a routine
 * that sets and announces the state, and after a pause Handle announces it as reached and picks
 * the next. PREPARING waits for a call from elsewhere to move on, and END stays once the payout is
 * raised. DELIVERING loops back to BEGGINING for another order until the day timer has set endDay.
 * Takings and experience gather in fields that ResetDay clears when STOPPED is reached.
 */
#include "core/GameManager.h"

#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Math.h"

namespace kb {

namespace {

constexpr const char* kStateNames[] = {"STOPPED",   "BEGGINING",  "ADMIN_BEGIN", "PREPARING",
                                       "ADMIN_END", "DELIVERING", "END"};
constexpr int kStateCount = 7;

// Float to int32 truncating toward zero; values beyond the range saturate instead of being
// undefined.
std::int32_t Truncate(float x) {
    // 2^31 is exact as a float while the int32 maximum, 2147483647, is not, so the tests compare
    // against the power of two; 3e9 gives 2147483647. NaN would fail both comparisons, hence its
    // own test.
    constexpr float kLimit = 2147483648.0f;
    if (std::isnan(x)) return 0;
    if (x >= kLimit) return std::numeric_limits<std::int32_t>::max();
    if (x <= -kLimit) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(x);
}

}  // namespace

const char* GameStateName(GameManager::GameState state) {
    auto i = static_cast<int>(state);
    return i >= 0 && i < kStateCount ? kStateNames[i] : "?";
}

void GameManager::Awake() {
    RegisterInstance(this);
    canPassTime = true;
}

void GameManager::Start() {
    ResetDay();
}

void GameManager::SetDeliveryCueLength(float seconds) {
    // The multiplier is the share of the cue left out of the pause: a 2 second cue with 0.8 gives
    // 2 - 1.6 = 0.4 seconds.
    timeFromItemDelivery = seconds - seconds * timeFromItemDeliveryMultiplier;
}

void GameManager::OrderHandler_onOrderSucessfull(std::int32_t customerXP) {
    // Time stays held until PREPARING is reached again, where Handle lets it run, unless
    // SetDayTimerRunning does so earlier.
    canPassTime = false;
    dayXP = SaturatingAdd(dayXP, customerXP);
}

void GameManager::Update(float dt) {
    if (engine().input().GetKeyDown(Key::F3)) SetNextGameState();
    UpdateDayTimer(dt);
}

void GameManager::UpdateDayTimer(float dt) {
    if (currentState != GameState::PREPARING) return;
    // Once the timer has run out, onEndDay is raised on each update until the state leaves
    // PREPARING, so listeners have to bear repeats. The state is not changed here, which lets the
    // order in hand finish.
    if (gameTimer <= 0) {
        endDay = true;
        onEndDay.Raise(this, {});
        return;
    }
    // With the normal preset's 0.8, a 35 second day takes 43.75 seconds of running time.
    if (canPassTime && !isTutorialTime) gameTimer -= dt * Difficulty().dayTimerMultiplier;
}

void GameManager::SetNextGameState() {
    Log::Info(std::string("Set Next Game State auto: ") + GameStateName(currentState));
    ChangeGameState(static_cast<GameState>((static_cast<int>(currentState) + 1) % kStateCount));
}

void GameManager::ChangeGameState(GameState state) {
    StartRoutine(StateChange(state));
}

Routine GameManager::StateChange(GameState state) {
    float wait = state == GameState::DELIVERING ? timeFromItemDelivery : timeBetweenGameStates;
    // The state is set before the pause, so currentState already reads as the new state while its
    // Handle step is still to come.
    currentState = state;
    onGameStateChanged.Raise(this, {state});
    co_await WaitRealSeconds(wait);
    Handle(state);
}

void GameManager::Handle(GameState state) {
    // Raised at the start of each order's round, not once a day, because DELIVERING leads back to
    // BEGGINING.
    if (state == GameState::BEGGINING) onBeginDay.Raise(this, {});
    onGameStateReached.Raise(this, {state});
    switch (state) {
        case GameState::STOPPED:
            ResetDay();
            break;
        case GameState::BEGGINING:
            ChangeGameState(GameState::ADMIN_BEGIN);
            break;
        case GameState::ADMIN_BEGIN:
            ChangeGameState(GameState::PREPARING);
            break;
        case GameState::PREPARING:
            canPassTime = true;
            break;
        case GameState::ADMIN_END:
            ChangeGameState(GameState::DELIVERING);
            break;
        case GameState::DELIVERING:
            ChangeGameState(endDay ? GameState::END : GameState::BEGGINING);
            break;
        case GameState::END:
            PayOut();
            break;
    }
}

void GameManager::ResetDay() {
    endDay = false;
    isRewardMultiplierAdjusted = false;
    rewardMultiplier = 1;
    dayMoney = 0;
    dayXP = 0;
    gameTimer = dayLenght;
}

void GameManager::PayOut() {
    if (!playerHandler) {
        Log::Warning("The day cannot be paid out: the game manager has no player handler");
        return;
    }
    onPayOut.Raise(this, DayPayout());
}

GameManager::Payout GameManager::DayPayout() const {
    float difficulty = Difficulty().rewardMultiplier;
    // Fractions are dropped after all the scaling: 99 money at reward 1 on easy (0.8) is 79.2 and
    // pays 79.
    return {Truncate(rewardMultiplier * static_cast<float>(dayMoney) * difficulty),
            Truncate(difficulty * static_cast<float>(dayXP))};
}

void GameManager::SetCurrentScene(GameScene scene) {
    currentScene = scene;
    onGameSceneChanged.Raise(this, scene);
}

void GameManager::SetReward(float value) {
    if (isRewardMultiplierAdjusted) return;
    rewardMultiplier += value;
    isRewardMultiplierAdjusted = true;
}

void GameManager::AddDayTimer(float value) {
    if (isDayTimeAdjusted) return;
    gameTimer += value;
    isDayTimeAdjusted = true;
}

const GameDifficulty::Difficulty& GameManager::Difficulty() const {
    return gameDifficulty ? gameDifficulty->currentDifficulty : GameDifficulty::kPresets[1];
}

void GameManager::ReportState(Json& state) const {
    state["gameState"] = GameStateName(currentState);
    state["scene"] = currentScene == GameScene::GAME ? "GAME" : "CHILL";
    state["dayMoney"] = dayMoney;
    state["dayXP"] = dayXP;
    state["gameTimer"] = gameTimer;
    state["dayLenght"] = dayLenght;
    state["endDay"] = endDay;
    state["rewardMultiplier"] = rewardMultiplier;
    state["canPassTime"] = canPassTime;
}

}  // namespace kb
