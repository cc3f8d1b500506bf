#pragma once

namespace kb {

class ComponentRegistry;

// Registers the day cycle with its difficulty presets, the day's presentation and the sound cues
// for scene files; safe to call more than once.
void RegisterCoreComponents(ComponentRegistry& r);

}  // namespace kb
