/*
 * Fills the shared component registry that scenes are built from. The one public function calls a
 * registration function per game folder, passing each the same registry, and ends with a local
 * helper that adds to GameManager the fields pointing at the main handlers. That helper is why the
 * handlers' own headers are included here next to the folders' registration headers: it takes the
 * address of GameManager members of those types. No state is kept here; what is registered lives
 * in the registry.
 */
#include "app/GameComponents.h"

#include "administrators/AdministratorComponents.h"
#include "administrators/AdministratorHandler.h"
#include "core/CoreComponents.h"
#include "core/GameManager.h"
#include "effects/EffectsComponents.h"
#include "engine/ComponentRegistry.h"
#include "gallery/GalleryComponents.h"
#include "gallery/GalleryHandler.h"
#include "gallery/GalleryHandlerUI.h"
#include "i18n/I18nComponents.h"
#include "miniroom/MiniRoomComponents.h"
#include "orders/BentoHandler.h"
#include "orders/BentoHandlerUI.h"
#include "orders/ComboHandler.h"
#include "orders/CustomerHandler.h"
#include "orders/CustomerHandlerUI.h"
#include "orders/OrderHandler.h"
#include "orders/OrdersComponents.h"
#include "persistence/PersistenceComponents.h"
#include "persistence/SaveHandler.h"
#include "progression/FoodMenuHandler.h"
#include "progression/FoodMenuHandlerUI.h"
#include "progression/Inventory.h"
#include "progression/PlayerHandler.h"
#include "progression/ProgressionComponents.h"
#include "records/RecordsComponents.h"
#include "relaxed/RelaxedComponents.h"
#include "rewards/AdsInitializer.h"
#include "rewards/RewardsComponents.h"
#include "rewards/WatchAdsScreen.h"
#include "scenery/ScenaryCustomizationHandler.h"
#include "scenery/ScenaryCustomizationUI.h"
#include "scenery/SceneryComponents.h"
#include "services/ServicesComponents.h"
#include "tutorial/TutorialComponents.h"
#include "ui/UiComponents.h"

namespace kb {

namespace {

// The hub's references to the main handlers, whose types live in the folders above the day
// cycle's own: only the composition root sees them all.
void RegisterHubReferences(ComponentRegistry& r) {
    // Extend adds to the type known as "GameManager" instead of describing it in full. Each line
    // pairs a text name with a member pointer: the compiler checks the pointer but not the text,
    // so renaming a member means deciding separately whether its text name changes too.
    r.Extend<GameManager>("GameManager")
        .Field("AdsInitializer", &GameManager::AdsInitializer)
        .Field("administratorHandler", &GameManager::administratorHandler)
        .Field("comboHandler", &GameManager::comboHandler)
        .Field("bentoHandler", &GameManager::bentoHandler)
        .Field("bentoHandlerUI", &GameManager::bentoHandlerUI)
        .Field("customerHandler", &GameManager::customerHandler)
        .Field("customerHandlerUI", &GameManager::customerHandlerUI)
        .Field("foodMenuHandler", &GameManager::foodMenuHandler)
        .Field("foodMenuHandlerUI", &GameManager::foodMenuHandlerUI)
        .Field("galleryHandler", &GameManager::galleryHandler)
        .Field("galleryHandlerUI", &GameManager::galleryHandlerUI)
        .Field("inventory", &GameManager::inventory)
        .Field("orderHandler", &GameManager::orderHandler)
        .Field("playerHandler", &GameManager::playerHandler)
        .Field("saveHandler", &GameManager::saveHandler)
        .Field("scenaryCustomizationHandler", &GameManager::scenaryCustomizationHandler)
        .Field("scenaryCustomizationUI", &GameManager::scenaryCustomizationUI)
        .Field("watchAdsScreen", &GameManager::watchAdsScreen);
}

}  // namespace

// A new folder of components needs its own call here, placed after those of the folders it builds
// on.
void RegisterGameComponents() {
    // One line per game folder, from the ground up.
    auto& registry = ComponentRegistry::Instance();
    RegisterRecordsComponents(registry);
    RegisterI18nComponents(registry);
    RegisterServicesComponents(registry);
    RegisterEffectsComponents(registry);
    RegisterCoreComponents(registry);
    RegisterProgressionComponents(registry);
    RegisterRewardsComponents(registry);
    RegisterOrdersComponents(registry);
    RegisterAdministratorComponents(registry);
    RegisterGalleryComponents(registry);
    RegisterMiniRoomComponents(registry);
    RegisterPersistenceComponents(registry);
    RegisterSceneryComponents(registry);
    RegisterRelaxedComponents(registry);
    RegisterTutorialComponents(registry);
    RegisterUiComponents(registry);
    // Kept behind the sixteen folder calls, since it adds to an entry by name and its fields refer
    // to types from several of those folders.
    RegisterHubReferences(registry);
}

}  // namespace kb
