#pragma once

#include <array>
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

// Replaces each dialogue's lines with the texts of its keys; a key the tables lack keeps its line.
template <class T, std::size_t N>
void RebuildDialogues(T& tutorial, const std::array<DialogueKeys<T>, N>& dialogues,
                      const GameText& text) {
    for (const auto& entry : dialogues) {
        std::vector<std::string>& lines = tutorial.*entry.dialogue;
        lines.resize(entry.keys.size());
        for (std::size_t i = 0; i < entry.keys.size(); ++i)
            if (const std::string* line = text.Find(entry.keys[i]); line && !line->empty())
                lines[i] = *line;
    }
}

// The name of a tutorial's state, for the state line.
template <class State, std::size_t N>
const char* StateName(State state, const std::array<const char*, N>& names) {
    auto i = static_cast<std::size_t>(state);
    return i < N ? names[i] : "?";
}

}  // namespace kb
