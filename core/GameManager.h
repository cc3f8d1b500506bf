#pragma once

#include <cstdint>

#include "core/GameDifficulty.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/SingleInstance.h"
#include "engine/StateReporter.h"

namespace kb {

class AdsInitializer;
class AdministratorHandler;
class BentoHandler;
class BentoHandlerUI;
class ComboHandler;
class CustomerHandler;
class CustomerHandlerUI;
class FoodMenuHandler;
class FoodMenuHandlerUI;
class GalleryHandler;
class GalleryHandlerUI;
class Inventory;
class OrderHandler;
class PlayerHandler;
class GameLoadState;
class ScenaryCustomizationHandler;
class ScenaryCustomizationUI;
class WatchAdsScreen;

// The root of the shop scene and the clock of play: the day-cycle state machine that paces every
// order, the day timer, the day's takings and experience, and the end-of-day payout. Other
// components reach the main handlers through its references.
class GameManager : public Component, public SingleInstance<GameManager>, public StateReporter {
public:
    enum class GameState : std::int32_t {
        STOPPED = 0,
        BEGGINING = 1,
        ADMIN_BEGIN = 2,
        PREPARING = 3,
        ADMIN_END = 4,
        DELIVERING = 5,
        END = 6,
    };
    enum class GameScene : std::int32_t { GAME = 0, CHILL = 1 };

    struct GameStateChanged {
        GameState state = GameState::STOPPED;
    };
    // What a day's end adds to the wallet.
    struct Payout {
        std::int32_t money = 0;
        std::int32_t xp = 0;
    };

    // References set by the scene.
    kb::AdsInitializer* AdsInitializer = nullptr;
    AdministratorHandler* administratorHandler = nullptr;
    BentoHandler* bentoHandler = nullptr;
    BentoHandlerUI* bentoHandlerUI = nullptr;
    ComboHandler* comboHandler = nullptr;
    CustomerHandler* customerHandler = nullptr;
    CustomerHandlerUI* customerHandlerUI = nullptr;
    FoodMenuHandler* foodMenuHandler = nullptr;
    FoodMenuHandlerUI* foodMenuHandlerUI = nullptr;
    GalleryHandler* galleryHandler = nullptr;
    GalleryHandlerUI* galleryHandlerUI = nullptr;
    GameDifficulty* gameDifficulty = nullptr;
    Inventory* inventory = nullptr;
    OrderHandler* orderHandler = nullptr;
    PlayerHandler* playerHandler = nullptr;
    GameLoadState* saveHandler = nullptr;
    ScenaryCustomizationHandler* scenaryCustomizationHandler = nullptr;
    ScenaryCustomizationUI* scenaryCustomizationUI = nullptr;
    WatchAdsScreen* watchAdsScreen = nullptr;

    GameState currentState = GameState::STOPPED;  // scene-set
    GameScene currentScene = GameScene::GAME;     // scene-set
    float dayLenght = 35;                         // scene-set
    float gameTimer = 0;
    std::int32_t dayMoney = 0;
    std::int32_t dayXP = 0;
    bool endDay = false;
    float rewardMultiplier = 1;
    bool isRewardMultiplierAdjusted = false;
    bool isDayTimeAdjusted = false;
    float bentoDeliveryAnimationTimer = 2;  // scene-set
    bool canPassTime = true;
    // The first-day tutorial's host is talking: neither the day timer nor the order timer runs.
    bool isTutorialTime = false;
    float timeBetweenGameStates = 0.2f;  // scene-set
    float timeFromItemDelivery = 0;
    float timeFromItemDeliveryMultiplier = 0.8f;  // scene-set
    bool debuggingUnlock = false;                 // scene-set

    Event<GameStateChanged> onGameStateChanged;
    Event<EmptyRecord> onBeginDay;
    Event<EmptyRecord> onEndDay;
    // A state's own step, after its pause: the handlers that act at each step of an order plug in
    // here (the order is requested at BEGGINING, the boost begins and ends, the price is taken in
    // at DELIVERING), so that the day cycle needs to know none of them.
    Event<GameStateChanged> onGameStateReached;
    Event<Payout> onPayOut;
    // Money the day's end brings besides the payout (a relaxed bento sold), announced here so
    // that the end-of-day screen can count it in.
    struct BentoSold {
        std::int32_t price = 0;
    };
    Event<BentoSold> onBentoSold;
    Event<GameScene> onGameSceneChanged;

    ~GameManager() override { UnregisterInstance(this); }

    void Awake() override;
    void Start() override;
    void Update(float dt) override;

    void SetNextGameState();
    void ChangeGameState(GameState state);

    // The day timer runs or holds still (the first-day tutorial holds it while the host talks).
    void SetDayTimerRunning(bool running) { canPassTime = running; }
    // The first-day tutorial's host begins or stops talking: both timers hold while she talks.
    void SetTutorialTime(bool on) { isTutorialTime = on; }
    void AddToTimer(float seconds) { gameTimer += seconds; }
    void SetTimer(float seconds) { gameTimer = seconds; }
    float GetTimer() const { return gameTimer; }
    float GetMaxTimer() const { return dayLenght; }
    void SetDayMoney(std::int32_t value) { dayMoney = value; }
    std::int32_t GetDayMoney() const { return dayMoney; }
    bool IsEndDay() const { return endDay; }
    GameScene CurrentScene() const { return currentScene; }
    void SetCurrentScene(GameScene scene);

    void SetReward(float value);
    // A served order: the day timer holds still and the customer's experience joins the day's.
    void OrderHandler_onOrderSucessfull(std::int32_t customerXP);
    // The pause before DELIVERING follows the delivery cue's length.
    void SetDeliveryCueLength(float seconds);
    void AddDayTimer(float value);

    // The day's takings and experience as the end of the day pays them: scaled by the reward
    // multiplier (money only) and the difficulty.
    Payout DayPayout() const;

    // The difficulty in force (normal when the scene sets no difficulty component).
    const GameDifficulty::Difficulty& Difficulty() const;

    void ReportState(Json& state) const override;

private:
    Routine StateChange(GameState state);
    void Handle(GameState state);
    void ResetDay();
    void PayOut();
    void UpdateDayTimer(float dt);
};

const char* GameStateName(GameManager::GameState state);

}  // namespace kb
