#pragma once

namespace kb {

class ComponentRegistry;

// Registers the settings window, the music and scene loading for scene files; safe to call more
// than once.
void RegisterUiComponents(ComponentRegistry& r);

}  // namespace kb
