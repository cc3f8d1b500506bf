#pragma once

namespace kb {

class ComponentRegistry;

// Registers the dialogue box, the first-day tutorial and the window tutorials for scene files.
void RegisterTutorialComponents(ComponentRegistry& r);

}  // namespace kb
