#include "core/GameComponents.h"

#include "core/Enumerations.h"
#include "core/GameDifficulty.h"
#include "core/GameManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/widgets/Button.h"
#include "progression/PlayerHandler.h"

namespace kb {

namespace {

void RegisterDayCycle(ComponentRegistry& r) {
    RegisterEnum<GameManager::GameState>(
        {"STOPPED", "BEGGINING", "ADMIN_BEGIN", "PREPARING", "ADMIN_END", "DELIVERING", "END"});
    RegisterEnum<GameManager::GameScene>({"GAME", "CHILL"});
    r.Register<GameDifficulty>("GameDifficulty")
        .Field("difficultyButtons", &GameDifficulty::difficultyButtons)
        .Method("SetGameDifficulty",
                static_cast<void (GameDifficulty::*)(const std::string&)>(&GameDifficulty::SetGameDifficulty));
    r.Register<PlayerHandler>("PlayerHandler")
        .Field("xp", &PlayerHandler::xp)
        .Field("level", &PlayerHandler::level)
        .Method("AddXP", &PlayerHandler::AddXP);
    r.Register<GameManager>("GameManager")
        .Field("gameDifficulty", &GameManager::gameDifficulty)
        .Field("playerHandler", &GameManager::playerHandler)
        .Field("currentState", &GameManager::currentState)
        .Field("currentScene", &GameManager::currentScene)
        .Field("dayLenght", &GameManager::dayLenght)
        .Field("bentoDeliveryAnimationTimer", &GameManager::bentoDeliveryAnimationTimer)
        .Field("timeBetweenGameStates", &GameManager::timeBetweenGameStates)
        .Field("timeFromItemDeliveryMultiplier", &GameManager::timeFromItemDeliveryMultiplier)
        .Field("debuggingUnlock", &GameManager::debuggingUnlock)
        .Method("SetNextGameState", &GameManager::SetNextGameState);
}

}  // namespace

void RegisterGameComponents() {
    RegisterCatalogueEnums();
    auto& registry = ComponentRegistry::Instance();
    RegisterDayCycle(registry);
}

}  // namespace kb
