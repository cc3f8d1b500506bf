#include "scenery/ScenaryCustomizationPurchaseCategoryWindow.h"

#include "engine/Log.h"
#include "engine/Node.h"

namespace kb {

void ScenaryCustomizationPurchaseCategoryWindow::EnableWindow(Node* window) {
    for (Node* page : purchaseItemsWindows)
        if (page) page->SetActive(false);
    if (window) window->SetActive(true);
}

void ScenaryCustomizationPurchaseCategoryWindow::EnableWindowNamed(const std::string& name) {
    for (Node* page : purchaseItemsWindows)
        if (page && page->name() == name) return EnableWindow(page);
    Log::Warning("The purchase window " + node().Path() + " has no page named \"" + name + "\"");
}

std::string ScenaryCustomizationPurchaseCategoryWindow::CurrentPage() const {
    for (const Node* page : purchaseItemsWindows)
        if (page && page->activeSelf()) return page->name();
    return {};
}

}  // namespace kb
