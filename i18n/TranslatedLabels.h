#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "engine/Event.h"
#include "i18n/GameText.h"

namespace kb {

class Button;
class Text;

// A label and the translated text it shows.
struct LabelText {
    Text* label;
    std::string GameText::*text;
};

// The caption of a button: the label of its first child, or null.
Text* ButtonCaption(const Button* button);

// Sets each label from the current language's texts; labels the scene left empty are skipped.
void SetLabels(std::initializer_list<LabelText> labels);

// Calls `refresh` after every language update; an empty subscription without a translation
// handler in the scene.
[[nodiscard]] Subscription OnTranslationUpdated(std::function<void()> refresh);

}  // namespace kb
