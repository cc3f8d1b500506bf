#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/SingleInstance.h"
#include "engine/StateReporter.h"

namespace kb {

class Button;
class Image;
class Node;
class Text;

// The dialogue box every tutorial talks through: the talking host beside a box of one line at a
// time, a tap on the box moving on, and the pointing hand placed on what the player must tap.
class TutorialHelper : public Component,
                       public SingleInstance<TutorialHelper>,
                       public StateReporter {
public:
    struct DialogueActive {
        bool isActive = false;
    };
    struct DialogueChanged {
        int dialogueIndex = 0;
    };

    // Name of every placed copy of the pointing hand, by which the tutorials find them again.
    static constexpr const char* kIndicatorName = "Indicator(Clone)";

    Node* tutorialWindow = nullptr;         // scene-set: the whole overlay
    Node* dialogueBoxWindow = nullptr;      // scene-set: the box, moved by the tutorials
    Text* dialogueBox = nullptr;            // scene-set: the line shown
    Button* dialogueBoxButton = nullptr;    // scene-set: covers the box
    Node* tutorialTalkCharacter = nullptr;  // scene-set: the host beside the box
    Node* pointingHand = nullptr;           // scene-set template
    Image* overlayDim = nullptr;            // scene-set, may be absent: keeps the shop still
    std::vector<std::string> currentDialogue;
    int dialogueIndex = 0;

    // True when a dialogue starts, false when its last line is tapped away.
    Event<DialogueActive> onDialogueActive;
    // A further line of the dialogue is shown.
    Event<DialogueChanged> onDialogueChanged;

    ~TutorialHelper() override { UnregisterInstance(this); }
    void Awake() override { RegisterInstance(this); }
    void Start() override;

    // Shows the first line of `dialogue` and opens the box. From line `handOverFrom` on, the
    // lines ask for a tap in the shop: the dim lets taps through to what the hand points at.
    void UpdateDialogue(const std::vector<std::string>& dialogue, int handOverFrom = -1);
    void EnableDialogueBox();
    // A tap on the box: the next line, or the box closes after the last one.
    void UpdateDialogueNext();
    void DialogueBoxOnClick() { UpdateDialogueNext(); }
    // Closes the box, as a tap on its last line does.
    void CloseDialogue();
    // Puts the box at this local position.
    void ChangeDialogueBoxPosition(float x, float y);
    void ChangeTutorialCharacterState(bool enabled);
    // A copy of the pointing hand as the last child of `target`, shown, or else as the template
    // is; null without a template.
    Node* PlacePointingHand(Node& target, bool show = true) const;
    // Destroys the pointing hands placed directly on `target`.
    static void RemovePointingHands(Node& target);
    // Whether the overlay is shown.
    bool IsShowing() const;

    void ReportState(Json& state) const override;

private:
    void ShowLine();
    int handOverFrom_ = -1;
};

// Makes the controls the scene set usable or not; missing ones are skipped.
void SetInteractable(std::initializer_list<Button*> buttons, bool interactable);

// The line as the label shows it: markup tags such as <b> are dropped.
std::string PlainLine(const std::string& line);

}  // namespace kb
