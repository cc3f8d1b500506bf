#include "core/GameComponents.h"

#include "core/Enumerations.h"
#include "core/GameDifficulty.h"
#include "core/GameManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "orders/BentoHandler.h"
#include "orders/CustomerHandler.h"
#include "orders/CustomerHandlerUI.h"
#include "orders/OrderHandler.h"
#include "persistence/ContentLoader.h"
#include "progression/ChangeFoodMenuButton.h"
#include "progression/FoodMenuHandler.h"
#include "progression/FoodMenuHandlerUI.h"
#include "progression/Inventory.h"
#include "progression/PlayerHandler.h"

namespace kb {

namespace {

void RegisterDayCycle(ComponentRegistry& r) {
    RegisterEnum<GameManager::GameState>(
        {"STOPPED", "BEGGINING", "ADMIN_BEGIN", "PREPARING", "ADMIN_END", "DELIVERING", "END"});
    RegisterEnum<GameManager::GameScene>({"GAME", "CHILL"});
    r.Register<GameDifficulty>("GameDifficulty")
        .Field("difficultyButtons", &GameDifficulty::difficultyButtons)
        .Method("SetGameDifficulty", static_cast<void (GameDifficulty::*)(const std::string&)>(
                                         &GameDifficulty::SetGameDifficulty));
    r.Register<PlayerHandler>("PlayerHandler")
        .Field("xp", &PlayerHandler::xp)
        .Field("level", &PlayerHandler::level)
        .Method("AddXP", &PlayerHandler::AddXP);
    r.Register<GameManager>("GameManager")
        .Field("bentoHandler", &GameManager::bentoHandler)
        .Field("customerHandler", &GameManager::customerHandler)
        .Field("customerHandlerUI", &GameManager::customerHandlerUI)
        .Field("foodMenuHandler", &GameManager::foodMenuHandler)
        .Field("foodMenuHandlerUI", &GameManager::foodMenuHandlerUI)
        .Field("gameDifficulty", &GameManager::gameDifficulty)
        .Field("inventory", &GameManager::inventory)
        .Field("orderHandler", &GameManager::orderHandler)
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

void RegisterOrders(ComponentRegistry& r) {
    r.Register<ContentLoader>("ContentLoader");
    r.Register<BentoHandler>("BentoHandler")
        .Field("carbsLimt", &BentoHandler::carbsLimt)
        .Field("proteinLimt", &BentoHandler::proteinLimt)
        .Field("vegetablesLimt", &BentoHandler::vegetablesLimt)
        .Field("drinkLimt", &BentoHandler::drinkLimt)
        .Method("ClearBento", &BentoHandler::ClearBento);
    r.Register<OrderHandler>("OrderHandler")
        .Field("orderDefaultTimer", &OrderHandler::orderDefaultTimer)
        .Method("DeliverOrder", &OrderHandler::DeliverOrder)
        .Method("CheckForMatch", &OrderHandler::CheckForMatch);
    r.Register<CustomerHandler>("CustomerHandler");
    r.Register<CustomerHandlerUI>("CustomerHandlerUI")
        .Field("customerImage", &CustomerHandlerUI::customerImage);
}

void RegisterProgression(ComponentRegistry& r) {
    r.Register<Inventory>("Inventory").Field("isDebugMode", &Inventory::isDebugMode);
    r.Register<FoodMenuHandler>("FoodMenuHandler")
        .Field("currentType", &FoodMenuHandler::currentType);
    r.Register<FoodMenuHandlerUI>("FoodMenuHandlerUI")
        .Field("japaneseFoodButtons", &FoodMenuHandlerUI::japaneseFoodButtons)
        .Field("koreanFoodButtons", &FoodMenuHandlerUI::koreanFoodButtons)
        .Field("chineseFoodButtons", &FoodMenuHandlerUI::chineseFoodButtons);
    r.Register<ChangeFoodMenuButton>("ChangeFoodMenuButton")
        .Field("foodMenu", &ChangeFoodMenuButton::foodMenu);
}

}  // namespace

void RegisterGameComponents() {
    RegisterCatalogueEnums();
    auto& registry = ComponentRegistry::Instance();
    RegisterDayCycle(registry);
    RegisterOrders(registry);
    RegisterProgression(registry);
}

}  // namespace kb
