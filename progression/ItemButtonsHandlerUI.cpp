/*
 * Pages are hidden and shown through the alpha and input flags of their CanvasGroup, not by
 * deactivating nodes, and Step moves a wrapping index through the list.
 */
#include "progression/ItemButtonsHandlerUI.h"

#include "engine/Node.h"
#include "engine/widgets/CanvasGroup.h"

namespace kb {

void ItemButtonsHandlerUI::Show(Node* page, bool shown) {
    auto* group = page ? page->GetComponent<CanvasGroup>() : nullptr;
    if (!group) return;
    group->interactable = shown;
    group->blocksRaycasts = shown;
    group->alpha = shown ? 1.0f : 0.0f;
}

void ItemButtonsHandlerUI::Step(int by) {
    if (buttonsWindows.empty()) return;
    int count = static_cast<int>(buttonsWindows.size());
    Show(buttonsWindows[static_cast<std::size_t>(currentWindowCount % count)], false);
    // The remainder is negative when stepping back from page 0, so count is added first: with 3
    // pages, (-1 % 3 + 3) % 3 gives 2.
    currentWindowCount = ((currentWindowCount + by) % count + count) % count;
    Show(buttonsWindows[static_cast<std::size_t>(currentWindowCount)], true);
}

void ItemButtonsHandlerUI::OpenNewWindow(Node* window) {
    if (buttonsWindows.empty()) return;
    for (Node* page : buttonsWindows) Show(page, false);
    Show(window, true);
}

}  // namespace kb
