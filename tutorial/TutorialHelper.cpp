/*
 * Runs the shared dialogue box. UpdateDialogue copies the lines and shows the first, each tap
 * moves dialogueIndex on, and passing the last line hides the overlay. Opening and closing both
 * raise onDialogueActive, which tutorials can use to wait until the player has read everything.
 * Pointing hands are clones of one template, found again by their node name.
 */
#include "tutorial/TutorialHelper.h"

#include <cctype>

#include "engine/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace kb {

namespace {

// The length of the markup tag at `at` (<b>, </b>, <color=#c0304f>), or 0 when none starts there.
std::size_t TagLength(const std::string& line, std::size_t at) {
    std::size_t i = at + 1;
    if (i < line.size() && line[i] == '/') ++i;
    // A letter must follow, so a plain "<3" in a line is kept as text.
    if (i >= line.size() || !std::isalpha(static_cast<unsigned char>(line[i]))) return 0;
    // The tag must close before another '<' or a space: "<b>" at 0 finds '>' at 2 and gives 2 - 0
    // + 1 = 3, while "<b hello>" meets the space first and gives 0.
    auto end = line.find_first_of("<> ", i);
    return end != std::string::npos && line[end] == '>' ? end - at + 1 : 0;
}

}  // namespace

std::string PlainLine(const std::string& line) {
    std::string plain;
    plain.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '<')
            if (auto tag = TagLength(line, i)) {
                // One less than the tag's length, because the loop's own ++i takes the last step.
                i += tag - 1;
                continue;
            }
        plain += line[i];
    }
    return plain;
}

void SetInteractable(std::initializer_list<Button*> buttons, bool interactable) {
    for (Button* button : buttons)
        if (button) button->interactable = interactable;
}

void TutorialHelper::Start() {
    if (dialogueBoxButton) dialogueBoxButton->onClick.AddListener([this] { DialogueBoxOnClick(); });
}

// The index goes back to 0 before ShowLine, which reads both it and handOverFrom_.
void TutorialHelper::UpdateDialogue(const std::vector<std::string>& dialogue, int handOverFrom) {
    currentDialogue = dialogue;
    handOverFrom_ = handOverFrom;
    dialogueIndex = 0;
    ShowLine();
    EnableDialogueBox();
}

void TutorialHelper::EnableDialogueBox() {
    if (!dialogueBoxWindow) return;
    if (tutorialWindow) tutorialWindow->SetActive(true);
    onDialogueActive.Raise(this, {true});
}

// With two lines, the first tap moves the index from 0 to 1 and shows the second; the next makes
// it 2, equal to the size, and closes the box.
void TutorialHelper::UpdateDialogueNext() {
    ++dialogueIndex;
    if (dialogueIndex < static_cast<int>(currentDialogue.size())) {
        ShowLine();
        onDialogueChanged.Raise(this, {dialogueIndex});
        return;
    }
    CloseDialogue();
}

void TutorialHelper::CloseDialogue() {
    if (tutorialWindow) tutorialWindow->SetActive(false);
    onDialogueActive.Raise(this, {false});
}

void TutorialHelper::ShowLine() {
    if (overlayDim) overlayDim->raycastTarget = handOverFrom_ < 0 || dialogueIndex < handOverFrom_;
    if (dialogueIndex < static_cast<int>(currentDialogue.size()))
        SetLabel(dialogueBox, PlainLine(currentDialogue[static_cast<std::size_t>(dialogueIndex)]));
}

void TutorialHelper::ChangeDialogueBoxPosition(float x, float y) {
    if (dialogueBoxWindow) dialogueBoxWindow->rect().anchoredPosition = {x, y};
}

void TutorialHelper::ChangeTutorialCharacterState(bool enabled) {
    if (tutorialTalkCharacter) tutorialTalkCharacter->SetActive(enabled);
}

Node* TutorialHelper::PlacePointingHand(Node& target, bool show) const {
    if (!pointingHand) return nullptr;
    auto copy = pointingHand->Clone();
    // RemovePointingHands matches children by this name, so a hand without it would stay on its
    // target.
    copy->SetName(kIndicatorName);
    Node& hand = target.AddChild(std::move(copy));
    if (show) hand.SetActive(true);
    return &hand;
}

void TutorialHelper::RemovePointingHands(Node& target) {
    for (std::size_t i = 0; i < target.childCount(); ++i)
        if (Node* child = target.child(i); child->name() == kIndicatorName) child->Destroy();
}

bool TutorialHelper::IsShowing() const {
    return tutorialWindow && tutorialWindow->activeInHierarchy();
}

void TutorialHelper::ReportState(Json& state) const {
    Json& tutorial = state["tutorial"];
    tutorial["dialogue"] = currentDialogue;
    tutorial["dialogueIndex"] = dialogueIndex;
    tutorial["dialogueShown"] = IsShowing();
}

}  // namespace kb
