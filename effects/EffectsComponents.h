#pragma once

namespace kb {

class ComponentRegistry;

// Registers the window and image effects for scene files; safe to call more than once.
void RegisterEffectsComponents(ComponentRegistry& r);

}  // namespace kb
