/*
 * Keeps two pictures in step with the administrator on duty. Start subscribes to changes of
 * administrator and of game state, and Refresh rereads both from the game manager, so the data
 * carried by the events is not used.
 */
#include "administrators/AdministratorPicture.h"

#include "administrators/Administrator.h"
#include "administrators/AdministratorHandler.h"
#include "core/GameManager.h"
#include "engine/Node.h"
#include "engine/widgets/Image.h"

namespace kb {

void AdministratorPicture::Start() {
    auto* gm = GameManager::Instance;
    if (!gm) return;
    if (gm->administratorHandler)
        changed_ = gm->administratorHandler->onAdministratorChanged.Subscribe(
            [this](Component*, const AdministratorHandler::AdministratorChange&) { Refresh(); });
    stateChanged_ = gm->onGameStateChanged.Subscribe(
        [this](Component*, const GameManager::GameStateChanged&) { Refresh(); });
    // Draws the present state at once, since the subscriptions only tell of later changes.
    Refresh();
}

void AdministratorPicture::Refresh() {
    auto* gm = GameManager::Instance;
    Administrator* admin = gm && gm->administratorHandler ? gm->administratorHandler->currentAdministrator : nullptr;
    const AdminOutfitsStruct* outfit = admin ? admin->CurrentOutfit() : nullptr;
    if (portraitImage && outfit) portraitImage->sprite = outfit->adminPortrait;
    if (!fullImage) return;
    if (outfit) fullImage->sprite = outfit->adminFullImage;
    // An outfit is found only through gm, so testing it first also keeps a null gm from being
    // read.
    fullImage->node().SetActive(outfit && gm->currentState == GameManager::GameState::STOPPED);
}

}  // namespace kb
