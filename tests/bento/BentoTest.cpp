/*
 * Checks that foods put into a Bento land in their part's list, stop at that part's limit and can
 * be taken out again, and that the pictures of such foods are laid out under one node per part.
 * The storage tests run tables of cases against a new Bento each, comparing item names rather than
 * pointers. The picture test needs a TestWorld, because pictures are nodes copied from a template
 * and their removal is checked after a frame. Bento and BentoPictures are tested apart: no test
 * feeds the content of one to the other.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "bento/Bento.h"
#include "bento/BentoPictures.h"
#include "engine/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "support/TestWorld.h"

namespace kb {
namespace {

// Each call makes a new object, so two foods of one name are equal by name but not by pointer. The
// two names differ on purpose: itemName stays plain ("Gohan") for the lists, while name carries
// the suffix ("Gohan(Clone)") that the picture test expects on the node.
ItemRef Food(const std::string& name, BentoParts part, std::int32_t sellPrice = 1) {
    auto item = std::make_shared<ItemSOBuilder>();
    item->name = name + "(Clone)";
    item->itemName = name;
    item->bentoCategory = part;
    item->sellPrice = sellPrice;
    item->itemSprite = name + "Sprite";
    return item;
}

// Gives the names in stored order, repeats included, so a comparison checks order and count at
// once. The part must be one the bento has a struct for, since the result is dereferenced
// unchecked.
std::vector<std::string> Names(const Bento& bento, BentoParts part) {
    std::vector<std::string> names;
    for (const auto& item : bento.GetBentoPartsItemsStruct(part)->itemStruct)
        names.push_back(item->itemName);
    return names;
}

// Carbs alone takes two, which lets one table test repeats, order within a part and a partly
// filled part. The limits add up to five, just what the whole-bento test below puts in.
const Bento::Limits kShop{{BentoParts::Carbs, 2},
                          {BentoParts::Protein, 1},
                          {BentoParts::Vegetables, 1},
                          {BentoParts::Drink, 1}};

// Steps put in (+) or take out (-) a food; each says whether the bento changed.
TEST(BentoTest, LimitsBoundEachPartAndTakingOutRemovesOneOccurrence) {
    // The same pointers serve every case, so adding rice twice stores one object twice, and each
    // occurrence must count against the limit.
    const ItemRef rice = Food("Gohan", BentoParts::Carbs);
    const ItemRef onigiri = Food("Onigiri", BentoParts::Carbs);
    const ItemRef chicken = Food("Karaage", BentoParts::Protein);
    const ItemRef tea = Food("Matcha", BentoParts::Drink);
    // Any op other than '+' takes out. The item may be null, which must change nothing in either
    // direction.
    struct Step {
        char op;
        ItemRef item;
        bool changed;
    };
    // Vegetables has no list of its own here because no step adds one; the loop expects that part
    // to be empty in every case.
    struct Case {
        const char* what;
        Bento::Limits limits;
        std::vector<Step> steps;
        std::vector<std::string> carbs, protein, drink;
    };
    // A part left out of the limits has room for nothing: with only Carbs given, the first chicken
    // is already refused. Categories 7 and -1 lie outside the parts on either side, so neither
    // adding nor taking out may use them as an index unchecked.
    const Case cases[] = {
        {"up to the limit",
         kShop,
         {{'+', rice, true}, {'+', onigiri, true}},
         {"Gohan", "Onigiri"},
         {},
         {}},
        {"beyond the limit is refused",
         kShop,
         {{'+', rice, true},
          {'+', rice, true},
          {'+', rice, false},
          {'+', tea, true},
          {'+', tea, false}},
         {"Gohan", "Gohan"},
         {},
         {"Matcha"}},
        {"a full part leaves the others open",
         kShop,
         {{'+', chicken, true}, {'+', chicken, false}, {'+', rice, true}},
         {"Gohan"},
         {"Karaage"},
         {}},
        {"a part without a limit holds nothing",
         {{BentoParts::Carbs, 3}},
         {{'+', chicken, false}, {'+', tea, false}, {'+', rice, true}},
         {"Gohan"},
         {},
         {}},
        {"no limits at all", {}, {{'+', rice, false}}, {}, {}, {}},
        {"one occurrence of two",
         kShop,
         {{'+', rice, true}, {'+', rice, true}, {'-', rice, true}},
         {"Gohan"},
         {},
         {}},
        {"the first of that name, whichever copy",
         kShop,
         {{'+', rice, true}, {'+', onigiri, true}, {'-', Food("Gohan", BentoParts::Carbs), true}},
         {"Onigiri"},
         {},
         {}},
        {"what is not there",
         kShop,
         {{'+', rice, true}, {'-', onigiri, false}, {'-', tea, false}},
         {"Gohan"},
         {},
         {}},
        {"taking out makes room",
         kShop,
         {{'+', tea, true}, {'-', tea, true}, {'+', tea, true}},
         {},
         {},
         {"Matcha"}},
        {"no item", kShop, {{'+', nullptr, false}, {'-', nullptr, false}}, {}, {}, {}},
        {"a category that names no part",
         kShop,
         {{'+', Food("Odd", static_cast<BentoParts>(7)), false},
          {'-', Food("Odd", static_cast<BentoParts>(-1)), false}},
         {},
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bento bento(c.limits);
        // The result is checked at every step, not just at the end, as a refusal and a success can
        // leave the same names. With rice three times against a limit of two, the answers are
        // true, true, false.
        for (const Step& s : c.steps)
            EXPECT_EQ(s.op == '+' ? bento.AddItemToPart(s.item) : bento.RemoveItemOfPart(s.item),
                      s.changed);
        EXPECT_EQ(Names(bento, BentoParts::Carbs), c.carbs);
        EXPECT_EQ(Names(bento, BentoParts::Protein), c.protein);
        EXPECT_TRUE(Names(bento, BentoParts::Vegetables).empty());
        EXPECT_EQ(Names(bento, BentoParts::Drink), c.drink);
        // The expected answer is derived from the lists of the case, so a new case needs no extra
        // column. It would have to include vegetables as soon as a step adds one.
        EXPECT_EQ(bento.HasItems(), !(c.carbs.empty() && c.protein.empty() && c.drink.empty()));
    }
}

TEST(BentoTest, HoldsItsPartsInPartOrderAndEmptiesWhole) {
    Bento bento(kShop);
    EXPECT_TRUE(bento.GetItemsInBento().empty());
    EXPECT_FALSE(bento.HasItems());
    // The foods go in out of part order, drink first, so the expected list can only come from
    // walking the parts. Within a part the order of adding stays: Gohan before Onigiri. The
    // std::string on the right makes each comparison one of text instead of pointers.
    for (const char* name : {"Matcha", "Karaage", "Gohan", "Carrot", "Onigiri"})
        bento.AddItemToPart(Food(name, name == std::string("Matcha")    ? BentoParts::Drink
                                       : name == std::string("Karaage") ? BentoParts::Protein
                                       : name == std::string("Carrot")  ? BentoParts::Vegetables
                                                                        : BentoParts::Carbs));
    std::vector<std::string> all;
    for (const auto& item : bento.GetItemsInBento()) all.push_back(item->itemName);
    EXPECT_EQ(all, (std::vector<std::string>{"Gohan", "Onigiri", "Karaage", "Carrot", "Matcha"}));
    // An assertion that ends the test, because the next line reads index 3.
    ASSERT_EQ(bento.bentoPartsItemsList().size(), 4u);
    EXPECT_EQ(bento.bentoPartsItemsList()[3].bentoParts, BentoParts::Drink);
    EXPECT_TRUE(bento.IsFull(BentoParts::Carbs));
    EXPECT_EQ(bento.GetBentoPartsItemLimit(BentoParts::Carbs), 2);
    // A value that names no part reads as limit 0, the same as a part without a limit.
    EXPECT_EQ(bento.GetBentoPartsItemLimit(static_cast<BentoParts>(7)), 0);
    EXPECT_EQ(bento.ItemNamesByPart(),
              Json::parse(R"({"Carbs":["Gohan","Onigiri"],"Protein":["Karaage"],)"
                          R"("Vegetables":["Carrot"],"Drink":["Matcha"]})"));
    bento.ClearBento();
    EXPECT_TRUE(bento.GetItemsInBento().empty());
    EXPECT_FALSE(bento.HasItems());
    EXPECT_FALSE(bento.IsFull(BentoParts::Carbs));
    EXPECT_EQ(bento.GetBentoPartsItemLimit(BentoParts::Carbs), 2) << "emptying keeps the limits";
}

// Sums run past both ends: 4 + 4 + 3 gives 11, twice INT32_MAX stays at INT32_MAX instead of
// wrapping, and -5 + 2 = -3 is raised to 0.
TEST(BentoTest, ThePriceCountsRepeatsAndStaysWithinTheRange) {
    struct Case {
        std::vector<std::int32_t> prices;
        std::int32_t price;
    };
    for (const Case& c : {Case{{}, 0}, Case{{4, 4, 3}, 11}, Case{{INT32_MAX, INT32_MAX}, INT32_MAX},
                          Case{{-5, 2}, 0}}) {
        // The limit matches the longest price list; with a lower one, foods would be refused and
        // their prices missing from the sum.
        Bento bento({{BentoParts::Carbs, 3}});
        for (std::int32_t price : c.prices)
            bento.AddItemToPart(Food("Gohan", BentoParts::Carbs, price));
        EXPECT_EQ(bento.GetBentoPrice(), c.price) << c.prices.size();
    }
}

// Pictures stand under their part's node, centred side by side, and a taken one leaves room.
TEST(BentoPicturesTest, ShowsEachItemUnderItsPartAndLaysOutTheRest) {
    test::TestWorld w;
    Node& carbs = w.root().CreateChild("Carbs");
    Node& drink = w.root().CreateChild("Drink");
    Node& itemTemplate = w.root().CreateChild("Template");
    itemTemplate.SetActive(false);
    w.scene().Build();
    // The two middle parts get no node, so a protein has nowhere to be shown and Show must answer
    // null.
    const BentoPictures pictures(&carbs, nullptr, nullptr, &drink);
    constexpr float kSpacing = 10;

    EXPECT_EQ(pictures.Show(&itemTemplate, Food("Karaage", BentoParts::Protein), kSpacing), nullptr)
        << "no node for the part";
    EXPECT_EQ(pictures.Show(nullptr, Food("Gohan", BentoParts::Carbs), kSpacing), nullptr);
    EXPECT_EQ(pictures.Show(&itemTemplate, nullptr, kSpacing), nullptr);

    Node* first = pictures.Show(&itemTemplate, Food("Gohan", BentoParts::Carbs), kSpacing);
    Node* second = pictures.Show(&itemTemplate, Food("Onigiri", BentoParts::Carbs), kSpacing);
    Node* tea = pictures.Show(&itemTemplate, Food("Matcha", BentoParts::Drink), kSpacing);
    // Ends the test here if a picture is missing, since all three are dereferenced below.
    ASSERT_TRUE(first && second && tea);
    EXPECT_EQ(first->parent(), &carbs);
    EXPECT_EQ(tea->parent(), &drink);
    EXPECT_EQ(first->name(), "Gohan(Clone)");
    EXPECT_TRUE(first->activeSelf()) << "shown, though the template is hidden";
    ASSERT_NE(first->GetComponent<Image>(), nullptr);
    EXPECT_EQ(first->GetComponent<Image>()->sprite, "GohanSprite");
    EXPECT_NE(first->GetComponent<Button>(), nullptr);
    // With spacing 10, two pictures stand half a step either side of the centre, at -5 and 5. The
    // drink is alone under its own node and so stands at 0; each part is centred by itself.
    EXPECT_FLOAT_EQ(first->rect().anchoredPosition.x, -5);
    EXPECT_FLOAT_EQ(second->rect().anchoredPosition.x, 5);
    EXPECT_FLOAT_EQ(tea->rect().anchoredPosition.x, 0);
    EXPECT_EQ(pictures.Pictures(), (std::vector<Node*>{first, second, tea}));

    // Called on the class with only the picture and the spacing. The picture must be gone from the
    // list at once, without a frame in between, and the remaining one moves from 5 to 0.
    BentoPictures::TakeOut(*first, kSpacing);
    EXPECT_EQ(pictures.Pictures(), (std::vector<Node*>{second, tea}));
    EXPECT_FLOAT_EQ(second->rect().anchoredPosition.x, 0) << "the rest stands centred again";

    pictures.Clear();
    EXPECT_TRUE(pictures.Pictures().empty());
    // The list is empty right after Clear, but the child counts are read only after a frame, which
    // leaves time for destroyed nodes to be removed.
    w.Frames(1);
    EXPECT_EQ(carbs.childCount() + drink.childCount(), 0u);
}

}  // namespace
}  // namespace kb
