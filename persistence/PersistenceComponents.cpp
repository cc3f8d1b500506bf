/*
 * Makes the save handler available to scene files by name, with saving and loading as its callable
 * methods.
 */
#include "persistence/PersistenceComponents.h"

#include "engine/ComponentRegistry.h"
#include "persistence/SaveHandler.h"

namespace kb {

void RegisterPersistenceComponents(ComponentRegistry& r) {
    r.Register<SaveHandler>("SaveHandler")
        .Method("SaveGame", &SaveHandler::SaveGame)
        .Method("LoadGame", &SaveHandler::LoadGame);
}

}  // namespace kb
