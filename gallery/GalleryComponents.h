#pragma once

namespace kb {

class ComponentRegistry;

// Registers the gallery of memories for scene files; safe to call more than once.
void RegisterGalleryComponents(ComponentRegistry& r);

}  // namespace kb
