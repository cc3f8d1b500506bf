#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/StateReporter.h"

namespace kb {

class Node;
class Text;
class Toggle;

// The news screen, shown at each start until the player ticks its do-not-show-again toggle.
class NewsScreenHandler : public Component, public StateReporter {
public:
    Node* newsScreen = nullptr;              // scene-set
    Toggle* dontShowAgain_Toggle = nullptr;  // scene-set
    // The screen's labels, scene-set; their texts are the news of the current language.
    Text* newsTitle = nullptr;
    Text* newsBody = nullptr;
    Text* dontShowAgainLabel = nullptr;
    Text* closeLabel = nullptr;

    void Start() override;
    // Bound to the toggle: stores the wish while it is ticked, deletes it when cleared.
    void SetDontShowAgain();
    void UpdateText();

    void ReportState(Json& state) const override;

private:
    Subscription translated_;
};

}  // namespace kb
