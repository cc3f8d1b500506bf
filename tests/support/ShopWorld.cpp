/*
 * Builds a small shop for tests in two stages: Catalogue writes JSON records into an assets
 * folder, and ShopWorld creates the nodes and components that run over them. The two are joined by
 * names alone, so a record must be called like the component that asks for it. The records have to
 * be on disk before Start, which builds the scene and lets the loads finish. After that OpenDay
 * and RunUntil advance the day by running frames, while ServeOrder fills the bento without letting
 * time pass.
 */
#include "support/ShopWorld.h"

#include <algorithm>
#include <string_view>

#include "administrators/AdministratorCharacters.h"
#include "effects/DisableSelf.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/AudioSource.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace kb::test {

namespace {
// Indexed by the numeric value of BentoParts, as kMenus is by that of FoodMenuTypes, so the
// entries must stay in the order of those enums.
const char* kParts[] = {"Carbs", "Protein", "Vegetables", "Drink"};
const char* kMenus[] = {"Japanese", "Korean", "Chinese"};
}  // namespace

// A locked item is locked by price: isPriceLocked is the opposite of isUnlocked, and the other
// locks stay off. A test about another kind of lock has to write its own record.
void Catalogue::Item(const std::string& name, BentoParts part, std::int64_t sellPrice,
                     bool unlocked, FoodMenuTypes menu) const {
    int p = static_cast<int>(part);
    Json record = {{"type", "ItemSOBuilder"},
                   {"itemName", name},
                   {"bentoCategory", kParts[p]},
                   {"foodMenuType", kMenus[static_cast<int>(menu)]},
                   {"buyPrice", 10},
                   {"sellPrice", sellPrice},
                   {"levelToUnlock", 0},
                   {"itemSprite", name + "Sprite"},
                   {"itemIcon", nullptr},
                   {"isUnlocked", unlocked},
                   {"isPriceLocked", !unlocked},
                   {"isADsLocked", false},
                   {"isLevelLocked", false},
                   {"isRateUsLocked", false}};
    // The folder repeats the part and menu of the record, with slots counted from one: part value
    // 0 and Japanese put an item called Rice at records/Food/Slot1/Japanese/Rice.json.
    dir_.WriteFile("records/Food/Slot" + std::to_string(p + 1) + "/" +
                       kMenus[static_cast<int>(menu)] + "/" + name + ".json",
                   record.dump());
}

void Catalogue::Customer(const std::string& name, int levelToShow, std::int64_t xpToGive) const {
    Json record = {{"type", "CustomerSOBuilder"}, {"normal", name + "Normal"},
                   {"happy", name + "Happy"},     {"sad", name + "Sad"},
                   {"levelToShow", levelToShow},  {"xpToGive", xpToGive}};
    dir_.WriteFile("records/Customer/" + name + ".json", record.dump());
}

void Catalogue::Administrator(const std::string& name, const std::string& unlockableItem,
                              bool unlocked, std::initializer_list<const char*> silentLines) const {
    Json outfits = Json::array();
    // Outfit 0 starts unlocked and outfit 1 locked, whatever `unlocked` says about the
    // administrator.
    for (int i = 0; i < 2; ++i)
        outfits.push_back({{"adminPortrait", name + "Portrait" + std::to_string(i)},
                           {"adminFullImage", name + "Full" + std::to_string(i)},
                           {"isUnlocked", i == 0}});
    Json record = {{"type", "AdministratorSOBuilder"},
                   {"administratorName", name},
                   {"rewardDescription", name + " helps"},
                   {"adminOutfits", outfits},
                   {"unlockableItem", unlockableItem},
                   {"administratorSound", name + "Voice"},
                   {"levelToUnlock", 1},
                   {"isUnlocked", unlocked},
                   {"isLevelLocked", false}};
    dir_.WriteFile("records/Administrators/" + name + ".json", record.dump());
    Json voice = {{"type", "AdministratorSoundSOBuilder"}};
    // The first entry spells out std::pair because the element type is deduced from it; the bare
    // braces after it could not supply one.
    for (auto [kind, clip] : {std::pair{"welcome", "Welcome"},
                              {"bye", "Bye"},
                              {"happyBento", "Happy"},
                              {"sadBento", "Sad"},
                              {"combo", "Combo"}}) {
        // Compares through string_view because == on two char pointers would compare addresses,
        // not text.
        bool silent =
            std::any_of(silentLines.begin(), silentLines.end(),
                        [&kind = kind](const char* s) { return std::string_view(s) == kind; });
        // A silent kind keeps its key with an empty list, so the record names all five kinds
        // either way.
        voice[kind] = silent ? Json::array() : Json::array({name + clip});
    }
    dir_.WriteFile("records/AdministratorSounds/" + name + "Voice.json", voice.dump());
}

namespace {
template <class T>
T& Add(TestWorld& w, const char* name) {
    return w.root().CreateChild(name).AddComponent<T>();
}

Node& Hidden(Node& parent, const char* name) {
    Node& n = parent.CreateChild(name);
    n.SetActive(false);
    return n;
}

// The order of the add calls becomes the order of handler.administrators. Each name is used for
// the node and for administratorSOName, so it must equal the name a test gives to
// Catalogue::Administrator for that character.
AdministratorHandler& AddAdministrators(TestWorld& w) {
    Node& node = w.root().CreateChild("administrators");
    auto& handler = node.AddComponent<AdministratorHandler>();
    auto add = [&]<class T>(const char* name) {
        auto& a = node.CreateChild(name).AddComponent<T>();
        a.administratorSOName = name;
        handler.administrators.push_back(&a);
        return &a;
    };
    // The type parameter appears in no argument and cannot be deduced, so the call has to name
    // operator() to pass it.
    add.operator()<TomakiScripts>("Tomaki");
    add.operator()<RensuScripts>("Rensu");
    add.operator()<OburoScripts>("Oburo");
    add.operator()<VelimScripts>("Velim");
    add.operator()<SorafuScripts>("Sorafu");
    add.operator()<GideliScripts>("Gideli");
    handler.currentAdministrator = add.operator()<AmiruScripts>("Amiru");
    add.operator()<LumikaScripts>("Lumika");
    add.operator()<MomoChiriScripts>("MomoChiri");
    add.operator()<EsukaScripts>("Esuka");
    return handler;
}

PlayAudio& AddAudio(TestWorld& w) {
    Node& node = w.root().CreateChild("audio");
    auto& audio = node.AddComponent<PlayAudio>();
    audio.voiceSource = &node.CreateChild("voice").AddComponent<AudioSource>();
    audio.cashSource = &node.CreateChild("cash").AddComponent<AudioSource>();
    audio.cashSource->clip = "Till";
    return audio;
}
}  // namespace

// Members are initialised in the order the class declares them. The world comes first because the
// rest is created in it, and cues and combos come before the cue nodes that are their children;
// declaring them in another order would use references before they are bound.
ShopWorld::ShopWorld(const TempDir& assets)
    : world(assets.path()),
      loader(Add<ContentLoader>(world, "loader")),
      gm(Add<GameManager>(world, "gm")),
      difficulty(Add<GameDifficulty>(world, "difficulty")),
      player(Add<PlayerHandler>(world, "player")),
      menus(Add<FoodMenuHandler>(world, "menus")),
      inventory(Add<Inventory>(world, "inventory")),
      bento(Add<BentoHandler>(world, "bento")),
      orders(Add<OrderHandler>(world, "orders")),
      customers(Add<CustomerHandler>(world, "customers")),
      audio(AddAudio(world)),
      cues(Add<AnimationsEnabler>(world, "cues")),
      combos(Add<ComboHandler>(world, "combos")),
      admins(AddAdministrators(world)),
      angryCue(Hidden(cues.node(), "angry")),
      heartCue(Hidden(cues.node(), "heart")),
      bentoCue(Hidden(cues.node(), "bentoClosing")),
      coinCue(Hidden(cues.node(), "coins")),
      comboCue(Hidden(combos.node(), "comboCue")),
      comboCaption(Hidden(combos.node(), "caption").CreateChild("text").AddComponent<Text>()) {
    // The links between components are set by hand here, and they must be in place before Start
    // builds the scene.
    gm.gameDifficulty = &difficulty;
    gm.playerHandler = &player;
    gm.foodMenuHandler = &menus;
    gm.inventory = &inventory;
    gm.bentoHandler = &bento;
    gm.orderHandler = &orders;
    gm.customerHandler = &customers;
    gm.comboHandler = &combos;
    gm.administratorHandler = &admins;
    cues.angryAnimation = &angryCue;
    cues.heartAnimation = &heartCue;
    cues.bentoClosingAnimation = &bentoCue;
    cues.coinReceivingAnimation = &coinCue;
    comboCue.AddComponent<Image>();
    comboCue.AddComponent<Animator>();
    comboCue.AddComponent<DisableSelf>();
    combos.adminComboAnimation = &comboCue;
    combos.comboText = &comboCaption;
    comboCaption.text = "Combo x{0}!";
    combos.streakForCombo = 3;
    combos.timeLooseStreak = 10;
    bento.carbsLimt = 2;
    bento.proteinLimt = 2;
    bento.vegetablesLimt = 2;
    bento.drinkLimt = 1;
    orders.orderDefaultTimer = 20;
}

void ShopWorld::Start() {
    world.scene().Build();
    // 65 frames of 1/60 s are about 1.08 s on the virtual clock.
    world.Frames(65);
}

void ShopWorld::OpenDay() {
    gm.SetNextGameState();
    world.Seconds(0.7);
}

void ShopWorld::ServeOrder() {
    // Loops over a copy, so the iteration stays valid even if adding an item changes
    // orders.orderItems. Empty references in the order are skipped.
    for (const ItemRef& item : std::vector<ItemRef>(orders.orderItems))
        if (item) bento.AddItemToPart(item);
}

// Looks at the state only after a frame has run: a state that already holds counts if it outlasts
// the first frame, and one entered and left within a single frame goes unseen. The default limit
// of 60 s allows 3600 frames.
bool ShopWorld::RunUntil(GameManager::GameState state, double limit) {
    const int frames = static_cast<int>(limit * 60);
    for (int i = 0; i < frames; ++i) {
        world.Frames(1);
        if (gm.currentState == state) return true;
    }
    return false;
}

}  // namespace kb::test
