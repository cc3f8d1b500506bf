#pragma once

namespace kb {

class ComponentRegistry;

// Registers the wallet, the inventory, the item buttons, the purchase dialog and the food menus for
// scene files; safe to call more than once.
void RegisterProgressionComponents(ComponentRegistry& r);

}  // namespace kb
