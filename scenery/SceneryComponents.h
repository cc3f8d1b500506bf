#pragma once

namespace kb {

class ComponentRegistry;

// Registers the shop's scenery for scene files; safe to call more than once.
void RegisterSceneryComponents(ComponentRegistry& r);

}  // namespace kb
