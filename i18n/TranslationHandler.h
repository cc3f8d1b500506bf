#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/SingleInstance.h"
#include "engine/StateReporter.h"
#include "i18n/GameText.h"

namespace kb {

// The languages of the game; the order also indexes the translation tables.
enum class Translations : std::int32_t { English = 0, Portuguese = 1, Spanish = 2, Italian = 3 };

// Holds the chosen language and its texts. Loading a table fills `translationTexts` and
// `gameText` at once; `onTranslationUpdated` follows 2 seconds of real time later, and that is
// when the views refresh their labels. A table that cannot be loaded gives the English texts.
class TranslationHandler : public Component,
                           public SingleInstance<TranslationHandler>,
                           public StateReporter {
public:
    static constexpr std::array<Translations, 4> kLanguages{
        Translations::English, Translations::Portuguese, Translations::Spanish,
        Translations::Italian};
    static constexpr double kUpdateDelay = 2;  // real seconds from a change to the event

    Translations currentTranslation = Translations::English;  // scene-set
    std::vector<std::string> textAssets;  // scene-set: table asset names, indexed by language
    std::map<std::string, std::string> translationTexts;
    GameText gameText;
    Event<EmptyRecord> onTranslationUpdated;

    ~TranslationHandler() override { UnregisterInstance(this); }
    void Awake() override { RegisterInstance(this); }
    void Start() override;

    // "English", "Portuguese", "Spanish" or "Italian": the stored form of a language.
    static const char* LanguageName(Translations language);
    static std::optional<Translations> LanguageNamed(std::string_view name);
    // The language of an ISO 639 code ("pt"), if the game speaks it.
    static std::optional<Translations> LanguageOfCode(std::string_view code);
    // Before any language is stored: the system's language when the game speaks it, which the
    // language window offers first.
    std::optional<Translations> Preselected() const;

    // Uses the language, stores it and loads its table.
    void SetCurrentLanguage(Translations language);
    // The stored language; English when none is stored or the stored name is unknown.
    Translations GetSavedLanguage() const;
    // The text of `key` in the current language; empty when the table lacks it.
    std::string GetText(const std::string& key) const;
    // The language window's close control: closing it before any choice means the preselected
    // language, else English.
    void CloseLanguageWindow();
    // Only switches the language in use; nothing is stored or loaded.
    void ChangeLanguage(Translations translation) { currentTranslation = translation; }

    // Loads the current language's table; one that is missing or broken gives the English one.
    void UpdateTranslationTexts();
    void AddDictionaryKey(const std::string& key, const std::string& value);
    Routine UpdateGameText();

    void ReportState(Json& state) const override;

    using EntryAdder = std::function<void(const std::string& key, const std::string& text)>;
    // Passes each entry of a table's text to `add`, in table order; false, with `error` saying
    // why, when the text is not a JSON list.
    static bool ReadTableText(const std::string& source, const EntryAdder& add, std::string& error);

private:
    // Adds the entries of the language's table; false (logged) when it is missing or not a list.
    bool ReadTable(Translations language);
};

}  // namespace kb
