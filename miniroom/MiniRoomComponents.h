#pragma once

namespace kb {

class ComponentRegistry;

// Registers the mini room's components for the scene files; safe to call more than once.
void RegisterMiniRoomComponents(ComponentRegistry& r);

}  // namespace kb
