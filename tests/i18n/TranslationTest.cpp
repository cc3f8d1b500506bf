/*
 * Runs the language parts of the game scene in a test world, from the stored choice through the
 * translation tables to the labels on screen. A choice swaps the handler's texts at once, but the
 * update event that labels and the language window wait for comes two real seconds later, so many
 * tests run 2.1 seconds before they look. LanguageWorld wires the parts and starts the scene in
 * its constructor; tests then act through the buttons or the handler and read preferences, texts
 * and the number of updates. The last tests cover binding from a scene file, the list of text keys
 * and the shipped tables.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneLoader.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "i18n/I18nComponents.h"
#include "i18n/LocalTranslation.h"
#include "i18n/SelectLanguageWindow.h"
#include "i18n/TranslationHandler.h"
#include "records/PreferenceKeys.h"
#include "support/TestWorld.h"

namespace kb {
namespace {

// Small tables: Italian lacks niceText, Spanish repeats closeText.
const char* kEnglish = R"([
  {"keyName": "closeText", "text": "Close"},
  {"keyName": "niceText", "text": "Nice!"},
  {"keyName": "configurationWindowTitleText", "text": "Settings"}
])";
const char* kPortuguese = R"([
  {"keyName": "closeText", "text": "Fechar"},
  {"keyName": "niceText", "text": "Legal!"},
  {"keyName": "configurationWindowTitleText", "text": "Configuracoes"}
])";
const char* kSpanish = R"([
  {"keyName": "closeText", "text": "Salir"},
  {"keyName": "niceText", "text": "Genial!"},
  {"keyName": "configurationWindowTitleText", "text": "Ajustes"},
  {"keyName": "closeText", "text": "Cerrar", "comment": "the later entry wins"}
])";
const char* kItalian = R"([
  {"keyName": "closeText", "text": "Chiudi"},
  {"keyName": "configurationWindowTitleText", "text": "Impostazioni"}
])";

// The fallback tells a missing key from a stored empty string, which counts as a choice.
std::string Stored(Engine& engine) {
    return engine.prefs().GetString(PreferenceKeys::currentLanguage, "<none>");
}

// The game scene's translation parts: the handler first, the language window with its four
// buttons and close button, and a label with its own texts.
struct LanguageWorld {
    // The members are initialised in this order and use those above them: w has to exist before
    // any node, and a node before its components.
    test::TestWorld w;
    TranslationHandler& handler =
        w.root().CreateChild("Translations").AddComponent<TranslationHandler>();
    Node& windowNode = w.root().CreateChild("LanguageWindow");
    SelectLanguageWindow& window = windowNode.AddComponent<SelectLanguageWindow>();
    Button& english = windowNode.CreateChild("English").AddComponent<Button>();
    Button& portuguese = windowNode.CreateChild("Portuguese").AddComponent<Button>();
    Button& spanish = windowNode.CreateChild("Spanish").AddComponent<Button>();
    Button& italian = windowNode.CreateChild("Italian").AddComponent<Button>();
    Node& closeNode = windowNode.CreateChild("Close");
    Button& close = closeNode.AddComponent<Button>();
    Text& closeLabel = closeNode.CreateChild("Label").AddComponent<Text>();
    Node& labelNode = w.root().CreateChild("Label");
    Text& label = labelNode.AddComponent<Text>();
    LocalTranslation& local = labelNode.AddComponent<LocalTranslation>();
    int updates = 0;
    Subscription counted;

    // Starts the scene with `stored` as the stored language, if any, on a system set to the
    // language of `systemCode`.
    explicit LanguageWorld(std::optional<std::string> stored = std::nullopt,
                           std::string systemCode = "") {
        w.assets().AddText("English", kEnglish);
        w.assets().AddText("Portuguese", kPortuguese);
        w.assets().AddText("Spanish", kSpanish);
        w.assets().AddText("Italian", kItalian);
        // The position in this list ties a language to its table. Italian is index 3, the entry
        // that a later test replaces or cuts off.
        handler.textAssets = {"English", "Portuguese", "Spanish", "Italian"};
        window.englishButton = &english;
        window.portugueseButton = &portuguese;
        window.spanishButton = &spanish;
        window.italianButton = &italian;
        window.closeButtonText = &closeLabel;
        // Plain names to compare: Marked looks for the button whose image carries the first one.
        window.currentSprite = "Current";
        window.otherSprite = "Other";
        for (Button* b : {&english, &portuguese, &spanish, &italian})
            b->node().AddComponent<Image>();
        // The system language and the stored one have to be in place before Build, because the
        // parts read them when the scene starts.
        w.platform().systemLanguage = std::move(systemCode);
        local.english = "Hello";
        local.portuguese = "Ola";
        local.spanish = "Hola";
        local.italian = "Ciao";
        // Without a value the key stays unset, which makes this a first start; an empty string is
        // stored like any other.
        if (stored) w.engine().prefs().SetString(PreferenceKeys::currentLanguage, *stored);
        // Subscribed before the scene is built, so no event is missed. The callback captures this,
        // so a LanguageWorld must stay where it was constructed.
        counted =
            handler.onTranslationUpdated.Subscribe([this](Component* sender, const EmptyRecord&) {
                EXPECT_EQ(sender, &handler);
                ++updates;
            });
        w.scene().Build();
        w.Frames(1);
    }

    // Gathers the reports of both components in one object, so a comparison with it also fails on
    // a member that was not expected.
    Json State() const {
        Json state = Json::object();
        handler.ReportState(state);
        window.ReportState(state);
        return state;
    }
    // The language whose button has the look of the language in use; empty when none has.
    std::string Marked() const {
        // Names are joined, so two marked buttons give a text such as EnglishSpanish, which
        // matches no single language.
        std::string marked;
        for (const Button* b : {&english, &portuguese, &spanish, &italian})
            if (b->node().GetComponent<Image>()->sprite == "Current") marked += b->node().name();
        return marked;
    }
    // True as soon as one of the five buttons is interactable. A test that expects false therefore
    // demands that all are disabled; one that needs them enabled has to check them singly.
    bool ButtonsInteractable() const {
        for (const Button* b : {&english, &portuguese, &spanish, &italian, &close})
            if (b->interactable) return true;
        return false;
    }
};

TEST(Translations, FirstStartShowsTheWindowAndLoadsNothing) {
    LanguageWorld lw;
    // Longer than the delay before an update, so one that was started without a choice would show
    // up in the count.
    lw.w.Seconds(3);
    EXPECT_EQ(lw.State(), (Json{{"language", nullptr}, {"languageWindow", true}}));
    EXPECT_TRUE(lw.handler.translationTexts.empty());
    EXPECT_EQ(lw.handler.GetText("niceText"), "");
    EXPECT_EQ(lw.handler.gameText.closeText, "");
    EXPECT_EQ(lw.updates, 0);
    EXPECT_FALSE(lw.w.engine().prefs().HasKey(PreferenceKeys::currentLanguage));
}

TEST(Translations, ClosingBeforeAnyChoiceStoresEnglishOnlyOnce) {
    LanguageWorld lw;
    // With nothing stored and no system language to go by, closing acts as the choice of English:
    // it stores the name, reads the table and starts one update.
    lw.handler.CloseLanguageWindow();
    EXPECT_EQ(Stored(lw.w.engine()), "English");
    EXPECT_EQ(lw.handler.GetText("niceText"), "Nice!");
    EXPECT_EQ(lw.handler.gameText.niceText, "Nice!");

    lw.handler.ChangeLanguage(Translations::Italian);  // switches without storing or loading
    EXPECT_EQ(Stored(lw.w.engine()), "English");
    lw.handler.CloseLanguageWindow();  // a language is stored now: nothing happens
    EXPECT_EQ(lw.handler.GetText("niceText"), "Nice!");
    lw.w.Seconds(3);
    // The one update comes from the first close; neither ChangeLanguage nor the second close adds
    // another.
    EXPECT_EQ(lw.updates, 1);
}

TEST(Translations, AFirstStartMarksTheSystemsLanguageAndClosingTakesIt) {
    struct Case {
        const char* systemCode;
        const char* marked;
        const char* stored;
    };
    // German is not among the four languages and the empty code names none, so in both cases no
    // button is marked and closing falls back to English.
    for (const auto& c : std::vector<Case>{{"es", "Spanish", "Spanish"},
                                           {"pt", "Portuguese", "Portuguese"},
                                           {"it", "Italian", "Italian"},
                                           {"en", "English", "English"},
                                           {"de", "", "English"},
                                           {"", "", "English"}}) {
        LanguageWorld lw(std::nullopt, c.systemCode);
        EXPECT_EQ(lw.Marked(), c.marked) << c.systemCode;
        // The mark is a suggestion: nothing is stored until the window closes.
        EXPECT_FALSE(lw.w.engine().prefs().HasKey(PreferenceKeys::currentLanguage));
        lw.handler.CloseLanguageWindow();
        EXPECT_EQ(Stored(lw.w.engine()), c.stored) << c.systemCode;
        lw.w.Seconds(3);
        // The mark now follows the stored choice, so for German and the empty code English has
        // gained it.
        EXPECT_EQ(lw.Marked(), c.stored) << c.systemCode;
    }
}

TEST(Translations, AStoredLanguageOutweighsTheSystemsOne) {
    // The two sources name different languages, so the result shows which one wins.
    LanguageWorld lw("Italian", "es");
    lw.w.Seconds(3);
    EXPECT_EQ(lw.Marked(), "Italian");
    EXPECT_EQ(Stored(lw.w.engine()), "Italian");
    EXPECT_EQ(lw.handler.gameText.closeText, "Chiudi");
}

TEST(Translations, AChoiceIsStoredAndAppliedAtTheNextStart) {
    std::string stored;
    {
        // This world ends with the scope, and just the stored name is carried over to the next
        // one, as in a restart.
        LanguageWorld lw;
        lw.spanish.onClick.Invoke();
        stored = Stored(lw.w.engine());
        EXPECT_EQ(stored, "Spanish");
        EXPECT_FALSE(lw.ButtonsInteractable()) << "disabled until the texts are announced";
        // Two seconds until the event, plus a margin for the length of a frame.
        lw.w.Seconds(2.1);
        EXPECT_EQ(lw.closeLabel.text, "Cerrar");
        EXPECT_TRUE(lw.english.interactable && lw.italian.interactable && lw.close.interactable);
    }
    // Opened before the world is made, since the line it looks for is logged while the scene
    // starts.
    LogCapture log;
    LanguageWorld next(stored);
    EXPECT_EQ(next.handler.currentTranslation, Translations::Spanish);
    EXPECT_EQ(next.handler.GetText("niceText"), "Genial!");
    EXPECT_EQ(next.State(), (Json{{"language", "Spanish"}, {"languageWindow", false}}));
    EXPECT_TRUE(log.Contains("Has key", LogLevel::Info));
    next.w.Seconds(2.1);
    // A restored language is announced once as well, after the same delay as a choice.
    EXPECT_EQ(next.updates, 1);
    EXPECT_EQ(next.closeLabel.text, "Cerrar") << "the hidden window still follows the language";
}

TEST(Translations, StoredNamesMatchExactlyAndUnknownOnesRestoreEnglish) {
    struct Case {
        const char* stored;
        Translations language;
        const char* nice;
    };
    // Spansih has two letters swapped and italian differs by its capital. Both give English, as
    // the empty string does, yet the window stays hidden because something is stored.
    for (const Case& c : {Case{"Portuguese", Translations::Portuguese, "Legal!"},
                          {"English", Translations::English, "Nice!"},
                          {"Spansih", Translations::English, "Nice!"},
                          {"italian", Translations::English, "Nice!"},
                          {"", Translations::English, "Nice!"}}) {
        LanguageWorld lw(c.stored);
        EXPECT_EQ(lw.handler.GetSavedLanguage(), c.language) << c.stored;
        EXPECT_EQ(lw.handler.currentTranslation, c.language) << c.stored;
        EXPECT_EQ(lw.handler.GetText("niceText"), c.nice) << c.stored;
        EXPECT_FALSE(lw.windowNode.activeSelf()) << c.stored;
    }
}

TEST(Translations, AKeyTheTableLacksKeepsThePreviousLanguagesText) {
    LanguageWorld lw("English");
    // The two sets of texts part here. translationTexts holds the new table alone, so GetText
    // finds no niceText, while gameText is overwritten key by key and keeps the English one.
    lw.italian.onClick.Invoke();
    EXPECT_EQ(lw.handler.gameText.closeText, "Chiudi");
    EXPECT_EQ(lw.handler.gameText.niceText, "Nice!");
    EXPECT_EQ(lw.handler.GetText("niceText"), "");
    EXPECT_EQ(lw.handler.GetText("NiceText"), "") << "keys are compared exactly";
}

TEST(Translations, AKeyThatStandsTwiceKeepsItsLastText) {
    LanguageWorld lw("Spanish");
    EXPECT_EQ(lw.handler.GetText("closeText"), "Cerrar");
    EXPECT_EQ(lw.handler.gameText.closeText, "Cerrar");
    // Four entries but three keys: Cerrar has replaced Salir instead of standing beside it.
    EXPECT_EQ(lw.handler.translationTexts.size(), 3u);
}

TEST(Translations, TheEventFollowsTwoRealSecondsAfterEachChoiceEvenWhilePaused) {
    LanguageWorld lw;
    // Stops scaled time for the whole test; the delay counts real time and must run on.
    lw.w.engine().clock().timeScale = 0;
    LogCapture log;
    lw.portuguese.onClick.Invoke();
    EXPECT_EQ(lw.handler.gameText.niceText, "Legal!") << "the texts change at once";
    // In real seconds, Portuguese is chosen at 0 and Spanish at 0.5. At 1.9 neither delay is over,
    // at 2.1 the first is, and at 2.6 the second is too, so the count goes 0, 1, 2.
    lw.w.Seconds(0.5);
    lw.handler.SetCurrentLanguage(Translations::Spanish);
    lw.w.Seconds(1.4);
    EXPECT_EQ(lw.updates, 0);
    EXPECT_EQ(lw.label.text, "Hello") << "labels wait for the event";
    lw.w.Seconds(0.2);
    EXPECT_EQ(lw.updates, 1);
    // The first delay began with the Portuguese choice, but the texts have been Spanish since 0.5
    // seconds, so the log shows Ajustes and not Configuracoes.
    EXPECT_TRUE(log.Contains("Ajustes", LogLevel::Info))
        << "the first update logs the settings title of the texts by then";
    lw.w.Seconds(0.5);
    EXPECT_EQ(lw.updates, 2) << "each update completes";
    EXPECT_EQ(lw.label.text, "Hola");
}

TEST(Translations, EntriesWithoutKeyAreSkippedAndWithoutTextStoredEmpty) {
    LanguageWorld lw;
    lw.w.assets().AddText("Broken", R"([
      {"text": "orphan"},
      {"keyName": null, "text": "orphan too"},
      {"keyName": "niceText"},
      {"keyName": "closeText", "text": "Close"},
      7
    ])");
    // Takes effect although the scene has already started, because the table is looked up when a
    // language is set.
    lw.handler.textAssets[0] = "Broken";
    LogCapture log;
    lw.handler.SetCurrentLanguage(Translations::English);
    // Three entries count as having no key: the one without keyName, the one where it is null and
    // the bare 7. The entry with a key but no text makes up the second count and is kept as an
    // empty string.
    EXPECT_EQ(log.Count("Key name is null"), 3);
    EXPECT_EQ(log.Count("Text in text is null"), 1);
    EXPECT_EQ(lw.handler.translationTexts,
              (std::map<std::string, std::string>{{"niceText", ""}, {"closeText", "Close"}}));
    lw.w.Seconds(2.1);
    EXPECT_EQ(lw.updates, 1);
}

TEST(Translations, AMissingOrBrokenTableGivesTheEnglishTextsAndTheWindowStaysUsable) {
    struct Case {
        const char* asset;  // nullptr: no table at this language's index
        const char* text;
        const char* warning;  // what the log says about the table
    };
    // The table fails in five ways: no place in the list, a name that no asset has, text that
    // breaks off, an object in place of a list, and lists nested too deeply. The warnings differ,
    // the outcome is the same.
    for (const Case& c :
         {Case{nullptr, nullptr, "Italian is not set"},
          {"Unknown", nullptr, "\"Unknown\") cannot be found"},
          {"Truncated", R"([{"keyName": "niceText", )", "not JSON"},
          {"NotAList", R"({"keyName": "niceText", "text": "x"})", "not a JSON list"},
          {"Deep",
           "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["
           "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[",
           "nested deeper"}}) {
        // Starting in Portuguese means that Close and Nice! can come from nowhere but the English
        // table.
        LanguageWorld lw("Portuguese");
        // Lets the update of the start itself pass; it is the first of the two counted below.
        lw.w.Seconds(2.1);
        if (c.text) lw.w.assets().AddText(c.asset, c.text);
        // A table is either replaced at the Italian index 3 or, with no asset, the list is cut to
        // three entries so that this index lies past its end.
        if (c.asset)
            lw.handler.textAssets[3] = c.asset;
        else
            lw.handler.textAssets.resize(3);
        LogCapture log;
        // The stored language has kept the window hidden, so it has to be shown before a choice is
        // made in it.
        lw.windowNode.SetActive(true);
        lw.italian.onClick.Invoke();  // the player picks Italian in the language window
        EXPECT_FALSE(lw.ButtonsInteractable()) << "until the texts are in";
        lw.w.Seconds(2.1);
        std::string name = c.asset ? c.asset : "(none)";
        // The choice stays stored although its table failed; the fallback concerns the texts
        // alone.
        EXPECT_EQ(Stored(lw.w.engine()), "Italian") << name;
        EXPECT_EQ(lw.handler.GetText("closeText"), "Close") << name << ": the English table";
        EXPECT_EQ(lw.handler.gameText.niceText, "Nice!") << name;
        EXPECT_EQ(lw.updates, 2) << name << ": the event comes all the same";
        EXPECT_TRUE(lw.english.interactable && lw.italian.interactable && lw.close.interactable)
            << name << ": the window is never locked";
        EXPECT_TRUE(log.Contains(c.warning, LogLevel::Warning)) << name;
        EXPECT_TRUE(log.Contains("English texts are used instead", LogLevel::Warning)) << name;
    }
}

TEST(Translations, WithoutAnyReadableTableTheTextsStayAndTheWindowIsFreed) {
    LanguageWorld lw;
    // With an empty list the fallback to English finds no table either. The event still has to
    // come, because it is what enables the buttons again.
    lw.handler.textAssets = {};
    LogCapture log;
    lw.english.onClick.Invoke();
    lw.w.Seconds(2.1);
    EXPECT_TRUE(lw.handler.translationTexts.empty());
    EXPECT_EQ(lw.updates, 1);
    EXPECT_TRUE(lw.english.interactable && lw.close.interactable);
    EXPECT_TRUE(log.Contains("The translation table of English is not set", LogLevel::Warning));
}

TEST(Translations, ALocalLabelFollowsTheLanguageAlsoWhileHidden) {
    LanguageWorld lw("Italian");
    // The constructor has run a single frame, far less than the two-second delay.
    EXPECT_EQ(lw.label.text, "Hello") << "shown before the stored language is announced";
    lw.w.Seconds(2.1);
    EXPECT_EQ(lw.label.text, "Ciao");

    // The label's node is inactive when the event comes, and its text has to change all the same.
    lw.labelNode.SetActive(false);
    lw.handler.SetCurrentLanguage(Translations::Portuguese);
    lw.w.Seconds(2.1);
    EXPECT_EQ(lw.label.text, "Ola");
    // ChangeLanguage announces nothing, so the label can learn of Spanish only by asking for the
    // language when its node becomes active.
    lw.handler.ChangeLanguage(Translations::Spanish);
    lw.labelNode.SetActive(true);
    EXPECT_EQ(lw.label.text, "Hola") << "becoming active sets the label";
}

TEST(Translations, SceneFilesSetTheFieldsAndBindTheCloseButton) {
    // The scene text below names these component types, so they have to be registered before it is
    // read.
    RegisterI18nComponents(ComponentRegistry::Instance());
    test::TestWorld w;
    // Portuguese is the one table registered here. Starting with Spanish needs none, since no
    // language is stored and the label brings its own text.
    w.assets().AddText("Portuguese", kPortuguese);
    // The Spanish and Italian buttons are null, and the window has to work with the two it is
    // given. The close button carries two actions: one tells the handler, the other hides the
    // window's node.
    SceneLoader::Read(w.scene(), Json::parse(R"({"children": [
      {"name": "Translations", "components": [{"type": "TranslationHandler",
        "currentTranslation": "Spanish", "textAssets": ["English", "Portuguese"]}]},
      {"name": "Window", "components": [{"type": "SelectLanguageWindow",
        "englishButton": "Window/English", "portugueseButton": "Window/Portuguese",
        "spanishButton": null, "italianButton": null, "closeButtonText": "Window/Close/Label"}],
       "children": [
        {"name": "English", "components": [{"type": "Button"}]},
        {"name": "Portuguese", "components": [{"type": "Button"}]},
        {"name": "Close", "components": [{"type": "Button", "onClick": [
          {"target": "Translations", "component": "TranslationHandler",
           "method": "CloseLanguageWindow"},
          {"target": "Window", "method": "SetActive", "arg": false}]}],
         "children": [{"name": "Label", "components": [{"type": "Text"}]}]}]},
      {"name": "Label", "components": [{"type": "Text"},
        {"type": "LocalTranslation", "english": "Hi", "spanish": "Hola"}]}]})"),
                      "languages.json");
    w.scene().Build();
    w.Frames(1);
    auto& handler = *w.scene().FindPath("Translations")->GetComponent<TranslationHandler>();
    EXPECT_EQ(handler.currentTranslation, Translations::Spanish);
    EXPECT_EQ(w.scene().FindPath("Label")->GetComponent<Text>()->text, "Hola");

    w.scene().FindPath("Window/Portuguese")->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(Stored(w.engine()), "Portuguese");
    w.Seconds(2.1);
    EXPECT_EQ(w.scene().FindPath("Window/Close/Label")->GetComponent<Text>()->text, "Fechar");
    EXPECT_EQ(w.scene().FindPath("Label")->GetComponent<Text>()->text, "")
        << "a label without a Portuguese text shows it empty";
    // Runs both bound actions. A language is stored by now, so the handler's part changes nothing
    // and the visible effect is the hidden window.
    w.scene().FindPath("Window/Close")->GetComponent<Button>()->onClick.Invoke();
    EXPECT_FALSE(w.scene().FindPath("Window")->activeSelf());
    EXPECT_EQ(Stored(w.engine()), "Portuguese") << "closing after a choice keeps it";
}

TEST(Translations, GameTextFindsEveryFieldByItsKey) {
    GameText text;
    // A fixed count, to be changed whenever a text key is added or removed.
    ASSERT_EQ(GameText::Keys().size(), 90u);
    // Addresses are compared, not texts: fields of a fresh GameText can hold equal strings, so
    // equal values would not show that the right field was found.
    for (const GameText::Key& key : GameText::Keys())
        EXPECT_EQ(text.Find(key.name), &(text.*key.field)) << key.name;
    EXPECT_EQ(text.Find("relaxedBentoWindowTitle"), &text.relaxedBentoWindowTitle);
    // The capital T is missing, and the lookup heeds case, so no field is found.
    EXPECT_EQ(text.Find("closetext"), nullptr);
}

TEST(Translations, TheShippedTablesFillEveryText) {
    // Reads from the asset directory of the source tree, in place of texts registered by the test.
    test::TestWorld w{KB_SOURCE_ASSETS};
    auto& handler = w.root().CreateChild("Translations").AddComponent<TranslationHandler>();
    handler.textAssets = {"English", "Portuguese", "Spanish", "Italian"};
    w.scene().Build();
    LogCapture log;
    for (Translations language : TranslationHandler::kLanguages) {
        // Emptied for each language, because a key that a table lacks keeps the previous
        // language's text and the gap would not show.
        handler.gameText = {};
        handler.SetCurrentLanguage(language);
        for (const GameText::Key& key : GameText::Keys())
            EXPECT_FALSE((handler.gameText.*key.field).empty())
                << TranslationHandler::LanguageName(language) << " " << key.name;
    }
    // A table that cannot be read is replaced by the English one, which fills the fields just as
    // well. The warning in the log is what gives that case away.
    for (const auto& line : log.lines()) EXPECT_NE(line.level, LogLevel::Warning) << line.text;
}

}  // namespace
}  // namespace kb
