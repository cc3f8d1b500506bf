#pragma once

namespace kb {

class ComponentRegistry;

// Registers the save game for scene files; safe to call more than once.
void RegisterPersistenceComponents(ComponentRegistry& r);

}  // namespace kb
