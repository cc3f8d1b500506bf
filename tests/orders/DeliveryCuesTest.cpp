/*
 * Checks the cues around a delivery: when the bento, heart and coin cues appear, which sounds go
 * with them, and how long the angry cue stays. Make builds a new shop with the wanted numbers of
 * clips, attaches a customer face and opens the day, so an administrator must be in the catalogue
 * before it is called. The tests then serve, fail or raise events and look at the cues on either
 * side of a time limit.
 */
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Image.h"
#include "orders/CustomerHandlerUI.h"
#include "support/ShopWorld.h"

namespace kb {
namespace {

using State = GameManager::GameState;

struct DeliveryCuesFixture : ::testing::Test {
    test::TempDir assets;
    test::Catalogue catalogue{assets};
    std::unique_ptr<test::ShopWorld> shop;
    // Belongs to the shop's world, so each Make points it at the new one.
    CustomerHandlerUI* face = nullptr;

    void SetUp() override {
        Random::SetRunSeed(9);
        catalogue.Item("Gohan", BentoParts::Carbs, 4);
        catalogue.Customer("Hana", 1);
    }
    void TearDown() override { Random::SetRunSeed(std::nullopt); }

    // The bento-closing cue gets `deliveryClips` clips, the angry cue `angryClips`.
    void Make(int deliveryClips = 0, int angryClips = 0) {
        shop = std::make_unique<test::ShopWorld>(assets);
        // A count of 0 adds no Animator at all. Otherwise the clips stay default-made, since the
        // tests depend on their number alone.
        auto clips = [](Node& cue, int count) {
            if (count == 0) return;
            auto& animator = cue.AddComponent<Animator>();
            animator.clips.resize(static_cast<std::size_t>(count));
        };
        clips(shop->bentoCue, deliveryClips);
        clips(shop->angryCue, angryClips);
        Node& faceNode = shop->world.root().CreateChild("face");
        auto& image = faceNode.AddComponent<Image>();
        face = &faceNode.AddComponent<CustomerHandlerUI>();
        face->customerImage = &image;
        shop->Start();
        shop->OpenDay();
    }
    bool DeliveryCuesShown() const {
        return shop->bentoCue.activeSelf() && shop->heartCue.activeSelf() &&
               shop->coinCue.activeSelf();
    }
};

TEST_F(DeliveryCuesFixture, TheDeliveryRingsTheTillAndEmptiesTheBentoInRealTime) {
    struct Case {
        bool happyLine;
        const char* voiceAfter;
    };
    // Without happyBento the welcome line remains the last voice, while the till and the emptying
    // still happen.
    for (Case c : {Case{true, "AmiruHappy"}, Case{false, "AmiruWelcome"}}) {
        SCOPED_TRACE(c.happyLine ? "with a happy line" : "without happy lines");
        catalogue.Administrator("Amiru", "Gohan", true,
                                c.happyLine ? std::initializer_list<const char*>{}
                                            : std::initializer_list<const char*>{"happyBento"});
        Make();
        shop->gm.bentoDeliveryAnimationTimer = 1.5f;
        ASSERT_EQ(shop->audio.lastVoice(), "AmiruWelcome");
        shop->ServeOrder();
        // The bento is still full right after the success, so it is the delayed sequence that
        // empties it.
        ASSERT_FALSE(shop->bento.GetItemsInBento().empty());
        shop->world.engine().clock().timeScale = 0;  // the sequence waits in real time
        // The checks at 1.45 s and 1.55 s enclose the 1.5 s set above.
        shop->world.Seconds(1.45);
        EXPECT_FALSE(DeliveryCuesShown());
        EXPECT_TRUE(shop->audio.lastSound().empty());
        EXPECT_FALSE(shop->bento.GetItemsInBento().empty());
        shop->world.Seconds(0.1);
        EXPECT_TRUE(DeliveryCuesShown());
        EXPECT_EQ(shop->audio.lastSound(), "Till");
        EXPECT_EQ(shop->audio.lastVoice(), c.voiceAfter);
        EXPECT_TRUE(shop->bento.GetItemsInBento().empty());
    }
}

TEST_F(DeliveryCuesFixture, CueLengthsAreClipCountsAndTimeTheDayAndTheFace) {
    struct Case {
        int clips;
        float deliveringWait, faceLeaves;
    };
    // Each delivery clip adds 0.2 s to the delivering wait and 0.3 s to the face's, so 3 clips
    // give 0.6 and 0.9. The two angry clips change neither.
    for (Case c : {Case{0, 0, 0}, Case{1, 0.2f, 0.3f}, Case{3, 0.6f, 0.9f}}) {
        SCOPED_TRACE(c.clips);
        Make(c.clips, 2);
        EXPECT_FLOAT_EQ(shop->cues.GetDeliveryAnimationsLenght(), static_cast<float>(c.clips));
        EXPECT_FLOAT_EQ(shop->cues.GetAngryAnimationLenght(), 2);
        EXPECT_NEAR(shop->gm.timeFromItemDelivery, c.deliveringWait, 1e-6f);
        EXPECT_NEAR(face->timerWaitDeliveryBento, c.faceLeaves, 1e-6f);
    }
}

TEST_F(DeliveryCuesFixture, TheAngryCueShowsWhenLateAndOnFailureAndHidesOnSuccess) {
    catalogue.Administrator("Amiru", "Gohan");
    Make(1, 2);
    shop->orders.onOrderLate.Raise(&shop->orders, {});
    EXPECT_TRUE(shop->angryCue.activeSelf()) << "late";
    shop->ServeOrder();
    EXPECT_FALSE(shop->angryCue.activeSelf()) << "hidden at the success";

    ASSERT_TRUE(shop->RunUntil(State::DELIVERING));
    ASSERT_TRUE(shop->RunUntil(State::PREPARING));
    shop->orders.DeliverOrder();  // wrong: the bento is empty
    EXPECT_TRUE(shop->angryCue.activeSelf()) << "a failure shows it";
    // Two clips mean 2 s, so the cue still shows at 1.95 s and is gone at 2.05 s.
    shop->world.Seconds(1.95);
    EXPECT_TRUE(shop->angryCue.activeSelf());
    shop->world.Seconds(0.1);
    EXPECT_FALSE(shop->angryCue.activeSelf()) << "for as many seconds as it has clips";

    // No time passes between showing and checking, so the customer change hides the cue, not the
    // end of its 2 s.
    shop->cues.PlayAngryAnimation();
    shop->customers.SetCustomer(nullptr);
    EXPECT_FALSE(shop->angryCue.activeSelf()) << "a customer change hides it";
}

}  // namespace
}  // namespace kb
