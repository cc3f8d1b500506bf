#pragma once

namespace kb {

class ComponentRegistry;

// Registers orders, the bento, customers, combos and their views and cues for scene files; safe to
// call more than once.
void RegisterOrdersComponents(ComponentRegistry& r);

}  // namespace kb
