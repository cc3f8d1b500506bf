/*
 * Builds the table through which scene files reach the day-cycle classes: a component type gets a
 * name, and chosen public members are listed under strings. Members are bound by pointer, so
 * renaming one in C++ stops this code compiling, while a changed string still compiles and only
 * loses its match with scene data. The two game enums are registered first, then the components
 * whose fields use them. Private run-time state, such as the takings last shown, is not listed and
 * starts from its header default.
 */
#include "core/CoreComponents.h"

#include "core/DayTakingsUI.h"
#include "core/DayTimeTrigger.h"
#include "core/DifficultyDescriptionUI.h"
#include "core/DisableInteractionGameState.h"
#include "core/EndGameNotificationsDisableCheck.h"
#include "core/EndGameNotificationsQueue.h"
#include "core/GameDifficulty.h"
#include "core/GameManager.h"
#include "core/GameManagerUI.h"
#include "core/OpenCloseSign.h"
#include "engine/ComponentRegistry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace kb {

void RegisterCoreComponents(ComponentRegistry& r) {
    // No enumerator values are passed, so a string is tied to its state by position alone. A state
    // inserted into the enum needs its string at the same place here, or the later names shift
    // onto the wrong states. The strings are data, so BEGGINING has to keep its spelling.
    RegisterEnum<GameManager::GameState>(
        {"STOPPED", "BEGGINING", "ADMIN_BEGIN", "PREPARING", "ADMIN_END", "DELIVERING", "END"});
    RegisterEnum<GameManager::GameScene>({"GAME", "CHILL"});
    // The cast spells out the signature taking a const std::string&, which picks that form of
    // SetGameDifficulty even when the name is overloaded.
    r.Register<GameDifficulty>("GameDifficulty")
        .Field("difficultyButtons", &GameDifficulty::difficultyButtons)
        .Method("SetGameDifficulty", static_cast<void (GameDifficulty::*)(const std::string&)>(
                                         &GameDifficulty::SetGameDifficulty));
    // gameTimer and dayMoney, which DayTimeTrigger and DayTakingsUI read during play, are not
    // listed, so scene data cannot set them through this table.
    r.Register<GameManager>("GameManager")
        .Field("gameDifficulty", &GameManager::gameDifficulty)
        .Field("currentState", &GameManager::currentState)
        .Field("currentScene", &GameManager::currentScene)
        .Field("dayLenght", &GameManager::dayLenght)
        .Field("bentoDeliveryAnimationTimer", &GameManager::bentoDeliveryAnimationTimer)
        .Field("timeBetweenGameStates", &GameManager::timeBetweenGameStates)
        .Field("timeFromItemDeliveryMultiplier", &GameManager::timeFromItemDeliveryMultiplier)
        .Field("debuggingUnlock", &GameManager::debuggingUnlock)
        .Method("SetNextGameState", &GameManager::SetNextGameState);
    r.Register<GameManagerUI>("GameManagerUI")
        .Field("dayPassingImage", &GameManagerUI::dayPassingImage)
        .Field("skyImage", &GameManagerUI::skyImage)
        .Field("normalSkyColor", &GameManagerUI::normalSkyColor)
        .Field("nightSkyColor", &GameManagerUI::nightSkyColor)
        .Field("menuWindow", &GameManagerUI::menuWindow)
        .Field("menuButtonParent", &GameManagerUI::menuButtonParent)
        .Field("rightMenuButtons", &GameManagerUI::rightMenuButtons)
        .Field("rightButtonsShift", &GameManagerUI::rightButtonsShift)
        .Field("menuButton", &GameManagerUI::menuButton)
        .Field("admIconButton", &GameManagerUI::admIconButton)
        .Field("startDayTitleText", &GameManagerUI::startDayTitleText)
        .Field("startDayDescriptionText", &GameManagerUI::startDayDescriptionText)
        .Field("buttonText", &GameManagerUI::buttonText)
        .Field("endDayScreen", &GameManagerUI::endDayScreen)
        .Field("endDayTitleText", &GameManagerUI::endDayTitleText)
        .Field("endDayDescriptionText", &GameManagerUI::endDayDescriptionText)
        .Field("endDayButtonText", &GameManagerUI::endDayButtonText)
        .Field("endDayClosedSign", &GameManagerUI::endDayClosedSign)
        .Field("openCloseSignText", &GameManagerUI::openCloseSignText)
        .Method("ChangeSKyColor", &GameManagerUI::ChangeSKyColor);
    r.Register<OpenCloseSign>("OpenCloseSign")
        .Field("sign", &OpenCloseSign::sign)
        .Field("startDayWindow", &OpenCloseSign::startDayWindow)
        .Field("clickIndicator", &OpenCloseSign::clickIndicator)
        .Field("rotateSpeed", &OpenCloseSign::rotateSpeed)
        .Field("moveSpeed", &OpenCloseSign::moveSpeed)
        .Field("visiblePosition", &OpenCloseSign::visiblePosition)
        .Field("hiddenPosition", &OpenCloseSign::hiddenPosition);
    r.Register<DisableInteractionGameState>("DisableInteractionGameState")
        .Field("gameState", &DisableInteractionGameState::gameState);
    // Only popping is exposed. Adding takes a std::function, so the queue is filled from C++ code.
    r.Register<EndGameNotificationsQueue>("EndGameNotificationsQueue")
        .Method("PopNotification", &EndGameNotificationsQueue::PopNotification);
    r.Register<EndGameNotificationsDisableCheck>("EndGameNotificationsDisableCheck");
    r.Register<DayTakingsUI>("DayTakingsUI")
        .Field("badge", &DayTakingsUI::badge)
        .Field("takingsText", &DayTakingsUI::takingsText)
        .Field("popScale", &DayTakingsUI::popScale)
        .Field("popSeconds", &DayTakingsUI::popSeconds);
    r.Register<DifficultyDescriptionUI>("DifficultyDescriptionUI")
        .Field("descriptionText", &DifficultyDescriptionUI::descriptionText);
    // fraction is a share, not seconds: with 0.3 and a dayLenght of 100, onReached runs once
    // gameTimer is at 30 or below.
    r.Register<DayTimeTrigger>("DayTimeTrigger")
        .Field("fraction", &DayTimeTrigger::fraction)
        .Field("onReached", &DayTimeTrigger::onReached);
}

}  // namespace kb
