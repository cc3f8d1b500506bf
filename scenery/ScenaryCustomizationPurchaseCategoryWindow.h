#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace kb {

class Image;
class Node;

// The pages of the purchase window: one shown at a time, switched by the page tabs.
class ScenaryCustomizationPurchaseCategoryWindow : public Component {
public:
    std::vector<Node*> purchaseItemsWindows;  // scene-set
    std::vector<Image*> pageTabs;  // scene-set, may be empty: the tab of each page, in page order
    Color shownTabColor{1, 1, 1, 1};  // scene-set: tint of the tab of the page shown

    // Tints the tab of the page the scene shows first.
    void Start() override;

    // Hides every page, then shows `window` and tints its tab.
    void EnableWindow(Node* window);
    // The tabs' action: shows the page of that name.
    void EnableWindowNamed(const std::string& name);
    // The name of the page shown, or empty.
    std::string CurrentPage() const;

private:
    void TintTabs();
};

}  // namespace kb
