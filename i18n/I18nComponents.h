#pragma once

namespace kb {

class ComponentRegistry;

// Registers the translation components with their scene-set fields and the methods scene actions
// may call, and the names of Translations; safe to call more than once.
void RegisterI18nComponents(ComponentRegistry& r);

}  // namespace kb
