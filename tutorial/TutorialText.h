#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "i18n/GameText.h"

namespace kb {

// One dialogue of a tutorial and the translation keys of its lines, in order.
template <class T>
struct DialogueKeys {
    std::vector<std::string> T::*dialogue;
    std::vector<std::string_view> keys;
};

// Replaces the dialogue's lines with the texts of its keys; a key the tables lack keeps its line.
template <class T>
void RebuildDialogue(T& tutorial, const DialogueKeys<T>& entry, const GameText& text) {
    std::vector<std::string>& lines = tutorial.*entry.dialogue;
    lines.resize(entry.keys.size());
    for (std::size_t i = 0; i < entry.keys.size(); ++i)
        if (const std::string* line = text.Find(entry.keys[i]); line && !line->empty())
            lines[i] = *line;
}

}  // namespace kb
