#pragma once

namespace kb {

class ComponentRegistry;

// Registers the administrators, their boosts and the staff window for scene files.
void RegisterAdministratorComponents(ComponentRegistry& r);

}  // namespace kb
