/*
 * Ties the names used in scene files to the administrator classes, their fields and the methods
 * that can be called by name. The base class is registered first with the shared fields and boost
 * methods, then the characters that name it as their base, then the window, its buttons and the
 * roster. The strings are the contract with the scenes: renaming a C++ member is harmless as long
 * as its string stays the same.
 */
#include "administrators/AdministratorComponents.h"

#include "administrators/Administrator.h"
#include "administrators/AdministratorCharacters.h"
#include "administrators/AdministratorHandler.h"
#include "administrators/AdministratorHandlerUI.h"
#include "administrators/AdministratorUIButton.h"
#include "engine/ComponentRegistry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace kb {

namespace {

// Registers a character with Administrator as its base and no fields of its own; the record name
// and outfit index are declared in the Administrator registration. The inner "template" keyword is
// needed because the type returned by Register<T> depends on T, and without it the "<" would be
// parsed as a comparison.
template <class T>
void RegisterCharacter(ComponentRegistry& r, const char* name) {
    r.Register<T>(name).template Base<Administrator>();
}

}  // namespace

void RegisterAdministratorComponents(ComponentRegistry& r) {
    // "administratorSO" names the character's record; it is read when the component wakes.
    r.Register<Administrator>("Administrator")
        .Field("administratorSO", &Administrator::administratorSOName)
        .Field("selectOutfitIndex", &Administrator::selectOutfitIndex)
        .Method("BeginBoost", &Administrator::BeginBoost)
        .Method("EndBoost", &Administrator::EndBoost);
    // A new character class needs its own line here. The boost methods need no repeating: they are
    // virtual, so a call through the Administrator member pointer reaches the character's
    // override.
    RegisterCharacter<TomakiScripts>(r, "TomakiScripts");
    RegisterCharacter<RensuScripts>(r, "RensuScripts");
    RegisterCharacter<OburoScripts>(r, "OburoScripts");
    RegisterCharacter<VelimScripts>(r, "VelimScripts");
    RegisterCharacter<SorafuScripts>(r, "SorafuScripts");
    RegisterCharacter<GideliScripts>(r, "GideliScripts");
    RegisterCharacter<AmiruScripts>(r, "AmiruScripts");
    RegisterCharacter<LumikaScripts>(r, "LumikaScripts");
    RegisterCharacter<MomoChiriScripts>(r, "MomoChiriScripts");
    RegisterCharacter<EsukaScripts>(r, "EsukaScripts");

    // The links to widgets and nodes come from the scene, while the window's administratorHandler
    // is not listed because the window takes it from the game manager in Start. The code checks
    // these links for null before using them directly, so a scene may leave some out.
    r.Register<AdministratorHandlerUI>("AdministratorHandlerUI")
        .Field("administratorUIImage", &AdministratorHandlerUI::administratorUIImage)
        .Field("adminGameStoppedImage", &AdministratorHandlerUI::adminGameStoppedImage)
        .Field("adminGalleryDetails", &AdministratorHandlerUI::adminGalleryDetails)
        .Field("adminNameText", &AdministratorHandlerUI::adminNameText)
        .Field("rewardText", &AdministratorHandlerUI::rewardText)
        .Field("adminPicture", &AdministratorHandlerUI::adminPicture)
        .Field("unlockedItem", &AdministratorHandlerUI::unlockedItem)
        .Field("unlockedItemText", &AdministratorHandlerUI::unlockedItemText)
        .Field("activationButton", &AdministratorHandlerUI::activationButton)
        .Field("outfitsButtonsPlace", &AdministratorHandlerUI::outfitsButtonsPlace)
        .Field("selectOutfitButtonTemplate", &AdministratorHandlerUI::selectOutfitButtonTemplate)
        .Field("selectedOutfitIndex", &AdministratorHandlerUI::selectedOutfitIndex)
        .Field("adminUnlockedWindow", &AdministratorHandlerUI::adminUnlockedWindow)
        .Field("adminUnlockedImage", &AdministratorHandlerUI::adminUnlockedImage)
        .Field("titleUnlockedAdminWindow", &AdministratorHandlerUI::titleUnlockedAdminWindow)
        .Field("descriptionUnlockedAdminWindow",
               &AdministratorHandlerUI::descriptionUnlockedAdminWindow)
        .Field("closeUnlockedAdminWindow", &AdministratorHandlerUI::closeUnlockedAdminWindow)
        .Field("administratorButtons", &AdministratorHandlerUI::administratorButtons)
        .Method("AdminDetailsWindowDisabled", &AdministratorHandlerUI::AdminDetailsWindowDisabled)
        .Method("GalleryWindowEnabled", &AdministratorHandlerUI::GalleryWindowEnabled);
    r.Register<AdministratorUIButton>("AdministratorUIButton")
        .Field("administratorHandler", &AdministratorUIButton::administratorHandler)
        .Field("administrator", &AdministratorUIButton::administrator)
        .Field("window", &AdministratorUIButton::window);
    // The order of "administrators" matters: purchases unlock the first match, and saves and
    // level-up pictures follow it. The gameManager pointer is filled in Start and isCombo by combo
    // events, so neither is listed.
    r.Register<AdministratorHandler>("AdministratorHandler")
        .Field("administrators", &AdministratorHandler::administrators)
        .Field("currentAdministrator", &AdministratorHandler::currentAdministrator)
        .Method("EnableBeginBoost", &AdministratorHandler::EnableBeginBoost)
        .Method("EnableEndBoost", &AdministratorHandler::EnableEndBoost);
}

}  // namespace kb
