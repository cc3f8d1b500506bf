#pragma once

namespace kb {

class ComponentRegistry;

// Registers the catalogue's enumerations and the content loader for scene files; safe to call more
// than once.
void RegisterRecordsComponents(ComponentRegistry& r);

}  // namespace kb
