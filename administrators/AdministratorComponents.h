#pragma once

namespace kb {

class ComponentRegistry;

// Registers the administrators, the combo handler and the delivery cues for scene files.
void RegisterAdministratorComponents(ComponentRegistry& r);

}  // namespace kb
