/*
 * Switches between the pages of the purchase window and colours their tabs. Which page is shown is
 * recorded only in the pages' active flags, so the tint and the current page name are both read
 * back from them.
 */
#include "scenery/ScenaryCustomizationPurchaseCategoryWindow.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/widgets/Image.h"

namespace kb {

void ScenaryCustomizationPurchaseCategoryWindow::Start() {
    TintTabs();
}

void ScenaryCustomizationPurchaseCategoryWindow::EnableWindow(Node* window) {
    for (Node* page : purchaseItemsWindows)
        if (page) page->SetActive(false);
    if (window) window->SetActive(true);
    // Runs after the switch, since the tint is taken from the pages' active flags.
    TintTabs();
}

// Tab i belongs to page i; the shorter list sets the limit, so a page without a tab is passed
// over.
void ScenaryCustomizationPurchaseCategoryWindow::TintTabs() {
    for (std::size_t i = 0; i < pageTabs.size() && i < purchaseItemsWindows.size(); ++i)
        if (pageTabs[i])
            pageTabs[i]->color = purchaseItemsWindows[i] && purchaseItemsWindows[i]->activeSelf()
                                     ? shownTabColor
                                     : Color::White();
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
