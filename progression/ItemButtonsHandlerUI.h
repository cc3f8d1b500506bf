#pragma once

#include <vector>

#include "engine/Component.h"

namespace kb {

class Node;

// Pages through the panels of item buttons; one page is shown at a time.
class ItemButtonsHandlerUI : public Component {
public:
    std::vector<Node*> buttonsWindows;  // scene-set pages, each with a CanvasGroup
    std::int32_t currentWindowCount = 0;

    void SelectNextButtonWindow() { Step(1); }
    void SelectPreviousButtonWindow() { Step(-1); }
    void OpenNewWindow(Node* window);

private:
    void Step(int by);
    static void Show(Node* page, bool shown);
};

}  // namespace kb
