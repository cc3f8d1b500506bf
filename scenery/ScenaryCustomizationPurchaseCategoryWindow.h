#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace kb {

class Node;

// The pages of the purchase window: one shown at a time, switched by the page tabs.
class ScenaryCustomizationPurchaseCategoryWindow : public Component {
public:
    std::vector<Node*> purchaseItemsWindows;  // scene-set

    // Hides every page, then shows `window`.
    void EnableWindow(Node* window);
    // The tabs' action: shows the page of that name.
    void EnableWindowNamed(const std::string& name);
    // The name of the page shown, or empty.
    std::string CurrentPage() const;
};

}  // namespace kb
