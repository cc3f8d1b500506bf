#pragma once

namespace kb {

// Registers every game component with its scene-set fields and the methods scene actions may
// call, and the catalogue's enumerations; safe to call more than once.
void RegisterGameComponents();

}  // namespace kb
