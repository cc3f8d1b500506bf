#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/StateReporter.h"

namespace kb {

class Button;
class Node;
class Text;
enum class Translations : std::int32_t;

// The language window. It asks on the first start only: once a language is stored it hides
// itself at start. Until then the system's language is marked when the game speaks it, and
// closing the window takes that one. The scene binds its close button to
// TranslationHandler.CloseLanguageWindow and to hiding the window.
class SelectLanguageWindow : public Component, public StateReporter {
public:
    Button* englishButton = nullptr;     // scene-set
    Button* portugueseButton = nullptr;  // scene-set
    Button* spanishButton = nullptr;     // scene-set
    Button* italianButton = nullptr;     // scene-set
    Text* closeButtonText = nullptr;     // scene-set; its parent node holds the close button
    Node* busyIndicator = nullptr;       // scene-set: shown while a chosen language loads
    std::string currentSprite;           // scene-set: the look of the language in use
    std::string otherSprite;             // scene-set: the look of the other languages

    void Start() override;
    void OnEnable() override { MarkCurrentLanguage(); }

    // Applies the language; the buttons stay disabled until its texts are announced.
    void SetLanguage(Translations language);
    // For scene actions: one of the stored language names; anything else is ignored.
    void SetLanguageByName(const std::string& name);
    // true disables the four language buttons and the close button, false enables them.
    void DisableButtonInteraction(bool enabled);
    void Instance_onTranslationUpdated();

    void ReportState(Json& state) const override;

private:
    Button* CloseButton() const;
    std::array<std::pair<Button*, Translations>, 4> LanguageButtons() const;
    // Gives the button of the language in use its own look; before a language is stored, the
    // button of the preselected one, if any.
    void MarkCurrentLanguage();

    Subscription translationUpdated_;
};

}  // namespace kb
