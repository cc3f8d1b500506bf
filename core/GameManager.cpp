#include "core/GameManager.h"

#include <cmath>
#include <limits>

#include "administrators/Administrator.h"
#include "administrators/AdministratorHandler.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "orders/AnimationsEnabler.h"
#include "orders/CustomerHandler.h"
#include "orders/OrderHandler.h"
#include "progression/PlayerHandler.h"

namespace kb {

namespace {

constexpr const char* kStateNames[] = {"STOPPED",   "BEGGINING",  "ADMIN_BEGIN", "PREPARING",
                                       "ADMIN_END", "DELIVERING", "END"};
constexpr int kStateCount = 7;

// Float to int32 truncating toward zero; values beyond the range saturate instead of being
// undefined.
std::int32_t Truncate(float x) {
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
    // The delivery cue's length: the clip count of the bento-closing animation.
    float cue = AnimationsEnabler::Instance
                    ? AnimationsEnabler::Instance->GetDeliveryAnimationsLenght()
                    : 0;
    timeFromItemDelivery = cue - cue * timeFromItemDeliveryMultiplier;
    if (orderHandler)
        orderSuccess_ = orderHandler->onOrderSucessfull.Subscribe(
            [this](Component*, const EmptyRecord&) { OrderHandler_onOrderSucessfull(); });
}

void GameManager::OrderHandler_onOrderSucessfull() {
    if (!customerHandler || !customerHandler->currentCustomer) return;
    canPassTime = false;
    dayXP = SaturatingAdd(dayXP, customerHandler->currentCustomer->xpToGive);
}

void GameManager::Update(float dt) {
    if (engine().input().GetKeyDown(Key::F3)) SetNextGameState();
    UpdateDayTimer(dt);
}

void GameManager::UpdateDayTimer(float dt) {
    if (currentState != GameState::PREPARING) return;
    if (gameTimer <= 0) {
        endDay = true;
        onEndDay.Raise(this, {});
        return;
    }
    if (canPassTime) gameTimer -= dt * Difficulty().dayTimerMultiplier;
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
    currentState = state;
    onGameStateChanged.Raise(this, {state});
    co_await WaitRealSeconds(wait);
    Handle(state);
}

void GameManager::Handle(GameState state) {
    switch (state) {
        case GameState::STOPPED:
            ResetDay();
            break;
        case GameState::BEGGINING:
            onBeginDay.Raise(this, {});
            if (orderHandler) orderHandler->RequestNewOrder();
            ChangeGameState(GameState::ADMIN_BEGIN);
            break;
        case GameState::ADMIN_BEGIN:
            if (auto* admin = CurrentAdministrator()) admin->BeginBoost();
            ChangeGameState(GameState::PREPARING);
            break;
        case GameState::PREPARING:
            canPassTime = true;
            break;
        case GameState::ADMIN_END:
            if (auto* admin = CurrentAdministrator()) admin->EndBoost();
            ChangeGameState(GameState::DELIVERING);
            break;
        case GameState::DELIVERING:
            if (orderHandler) dayMoney = SaturatingAdd(dayMoney, orderHandler->GetOrderPrice());
            ChangeGameState(endDay ? GameState::END : GameState::BEGGINING);
            break;
        case GameState::END:
            PayOut();
            break;
    }
}

Administrator* GameManager::CurrentAdministrator() const {
    return administratorHandler ? administratorHandler->currentAdministrator : nullptr;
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
    const auto& difficulty = Difficulty();
    float money = rewardMultiplier * static_cast<float>(dayMoney) * difficulty.rewardMultiplier;
    playerHandler->SetMoney(SaturatingAdd(playerHandler->GetMoney(), Truncate(money)));
    float xp = difficulty.rewardMultiplier * static_cast<float>(dayXP);
    playerHandler->AddXP(Truncate(xp));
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
