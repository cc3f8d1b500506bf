#pragma once

namespace kb {

class ComponentRegistry;

// Registers the screenshots for scene files; safe to call more than once.
void RegisterServicesComponents(ComponentRegistry& r);

}  // namespace kb
