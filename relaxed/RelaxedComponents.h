#pragma once

namespace kb {

class ComponentRegistry;

// Registers the relaxed bentos, their slots and the window's title for scene files; safe to call
// more than once.
void RegisterRelaxedComponents(ComponentRegistry& r);

}  // namespace kb
