/*
 * Keeps the chosen language and turns its JSON table into the texts that views read.
 * SetCurrentLanguage stores the choice and calls UpdateTranslationTexts, which refills
 * translationTexts through ReadTable and starts UpdateGameText. That routine copies the known keys
 * into gameText, waits, and raises onTranslationUpdated. Whether a language is stored in the
 * preferences steers the start: if so, Start loads it, otherwise the choice is left to the
 * language window.
 */
#include "i18n/TranslationHandler.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "records/PreferenceKeys.h"

namespace kb {

namespace {

// Indexed by the enum value. These names are also what the preferences store, so after a changed
// spelling an older saved choice is unknown and GetSavedLanguage gives English.
constexpr const char* kNames[] = {"English", "Portuguese", "Spanish", "Italian"};
constexpr const char* kCodes[] = {"en", "pt", "es", "it"};  // ISO 639-1, in the same order

// A member that is a string, or nothing (absent, null or of another type all count as missing).
const std::string* StringMember(const Json& entry, const char* name) {
    if (!entry.is_object()) return nullptr;
    auto it = entry.find(name);
    if (it == entry.end() || !it->is_string()) return nullptr;
    return it->get_ptr<const std::string*>();
}

}  // namespace

void TranslationHandler::Start() {
    // Without a stored language nothing is loaded: the language window asks first.
    if (engine().prefs().HasKey(PreferenceKeys::currentLanguage))
        SetCurrentLanguage(GetSavedLanguage());
}

const char* TranslationHandler::LanguageName(Translations language) {
    auto index = static_cast<std::size_t>(language);
    // A value outside the enum gives an empty name instead of a read past the array.
    return index < std::size(kNames) ? kNames[index] : "";
}

std::optional<Translations> TranslationHandler::LanguageNamed(std::string_view name) {
    for (Translations language : kLanguages)
        if (name == LanguageName(language)) return language;
    return std::nullopt;
}

void TranslationHandler::SetCurrentLanguage(Translations language) {
    // Set before the load, because UpdateTranslationTexts takes the language to read from this
    // member.
    currentTranslation = language;
    engine().prefs().SetString(PreferenceKeys::currentLanguage, LanguageName(language));
    UpdateTranslationTexts();
}

Translations TranslationHandler::GetSavedLanguage() const {
    const Preferences& prefs = engine().prefs();
    if (!prefs.HasKey(PreferenceKeys::currentLanguage)) return Translations::English;
    return LanguageNamed(prefs.GetString(PreferenceKeys::currentLanguage))
        .value_or(Translations::English);
}

std::string TranslationHandler::GetText(const std::string& key) const {
    auto it = translationTexts.find(key);
    return it == translationTexts.end() ? std::string() : it->second;
}

std::optional<Translations> TranslationHandler::LanguageOfCode(std::string_view code) {
    // The match is exact: "pt" finds Portuguese, while "pt-BR" finds nothing.
    for (Translations language : kLanguages)
        if (code == kCodes[static_cast<std::size_t>(language)]) return language;
    return std::nullopt;
}

std::optional<Translations> TranslationHandler::Preselected() const {
    // A stored choice outranks the system's language, so from then on nothing is preselected.
    if (engine().prefs().HasKey(PreferenceKeys::currentLanguage)) return std::nullopt;
    return LanguageOfCode(engine().platform().SystemLanguage());
}

void TranslationHandler::CloseLanguageWindow() {
    // With a language stored, closing changes nothing and loads nothing. Without one, the system
    // code "it" stores and loads Italian, while "fr" ends in English.
    if (!engine().prefs().HasKey(PreferenceKeys::currentLanguage))
        SetCurrentLanguage(Preselected().value_or(Translations::English));
}

void TranslationHandler::UpdateTranslationTexts() {
    // Emptied first, so that a key the new table lacks is not answered with the previous
    // language's text.
    translationTexts.clear();
    // A failed read has added no entries, so the English table starts from an empty map. English
    // itself is not tried twice. The fallback changes only the texts: currentTranslation and the
    // stored name keep the player's choice.
    if (!ReadTable(currentTranslation) && currentTranslation != Translations::English) {
        Log::Warning(std::string("The ") + LanguageName(currentTranslation) +
                     " texts cannot be loaded; the English texts are used instead");
        ReadTable(Translations::English);
    }
    // Raised whatever the tables held: the language window takes input again only on it.
    StartRoutine(UpdateGameText());
}

bool TranslationHandler::ReadTable(Translations language) {
    auto index = static_cast<std::size_t>(language);
    // The scene may list fewer assets than there are languages; the missing ones count as not set.
    std::string asset = index < textAssets.size() ? textAssets[index] : std::string();
    std::string where = std::string("The translation table of ") + LanguageName(language);
    if (asset.empty()) {
        Log::Warning(where + " is not set");
        return false;
    }
    where += " (\"" + asset + "\")";
    std::optional<std::string> source = engine().assets().ReadText(asset);
    if (!source) {
        Log::Warning(where + " cannot be found or read");
        return false;
    }
    std::string error;
    auto add = [this](const std::string& key, const std::string& text) {
        AddDictionaryKey(key, text);
    };
    if (!ReadTableText(*source, add, error)) {
        Log::Warning(where + " cannot be read: " + error);
        return false;
    }
    return true;
}

bool TranslationHandler::ReadTableText(const std::string& source, const EntryAdder& add,
                                       std::string& error) {
    // Set beforehand for text that parses but is not a list, since the array check below writes no
    // message of its own.
    error = "it is not a JSON list of entries";
    std::optional<Json> table = ParseJson(source, &error);
    if (!table || !table->is_array()) return false;
    // Nothing is added before the whole text has parsed as a list. A single bad entry does not
    // fail the table: without a string "keyName" it is skipped, without a string "text" it is
    // added as empty, which later blanks the gameText field of that key.
    for (const Json& entry : *table) {
        const std::string* key = StringMember(entry, "keyName");
        if (!key) {
            Log::Warning("Key name is null");
            continue;
        }
        const std::string* text = StringMember(entry, "text");
        if (!text) Log::Warning("Text in text is null");
        add(*key, text ? *text : std::string());
    }
    return true;
}

void TranslationHandler::AddDictionaryKey(const std::string& key, const std::string& value) {
    translationTexts.insert_or_assign(key, value);  // a key that stands twice keeps its last text
}

Routine TranslationHandler::UpdateGameText() {
    // Keys the table lacks keep their previous text.
    for (const GameText::Key& key : GameText::Keys())
        if (auto it = translationTexts.find(std::string(key.name)); it != translationTexts.end())
            gameText.*key.field = it->second;

    co_await WaitRealSeconds(kUpdateDelay);

    Log::Info(gameText.configurationWindowTitleText);
    onTranslationUpdated.Raise(this, EmptyRecord{});
}

void TranslationHandler::ReportState(Json& state) const {
    // currentTranslation has a value even before any choice, so the stored key decides; null means
    // that no language has been chosen yet.
    if (engine().prefs().HasKey(PreferenceKeys::currentLanguage))
        state["language"] = LanguageName(currentTranslation);
    else
        state["language"] = nullptr;
}

}  // namespace kb
