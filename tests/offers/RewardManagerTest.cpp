/*
 * Drives RewardManager through the life of its offers on the engine clock: an offer is announced
 * when it falls due, opened as a dialog, then closed or granted. The fixture sets the config
 * before StartOffers and logs each announcement with its engine time, which the tests compare with
 * first times and re-arm times. Grants are seen through BubbleDisappearEvent, isShow and
 * nextShowTime. The last test gives a second manager an offer class defined here, to show that a
 * new kind needs no more than its own TimedOffer overrides.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "core/GameMgr.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "offers/DoubleOnlineDialog.h"
#include "offers/Offer.h"
#include "offers/OfferDialog.h"
#include "offers/OfferFixture.h"
#include "offers/QuickServeController.h"
#include "offers/RewardManager.h"
#include "support/TownParts.h"
#include "world/GameController.h"

namespace harbour {
namespace {

class RewardManagerTest : public test::OfferFixture {
protected:
    RewardManagerTest() {
        config.Adversting.QuickService.FirstTime = 60;
        config.Adversting.MoreShopper.FirstTime = 90;
        // With the minimum equal to the maximum, the re-arm draw can only give 30 s, so the tests
        // can state nextShowTime exactly.
        for (AdverstItem* item : {&config.Adversting.QuickService, &config.Adversting.MoreShopper})
            item->MinTimeInternal = item->MaxTimeInternal = 30;
        config.TakeOutCoat.VIP_1 = test::TakeOutRecord(100);
    }

    void StartOffers() {
        // The base call comes first because the listener is attached to the rewardManager it
        // leaves in offers.
        test::OfferFixture::StartOffers();
        offers.rewardManager->BubbleAppearEvent.Add([this](RewardType reward) {
            announced.push_back({reward, engine::Time::time()});
        });
    }

    // Runs until the offer is announced; the engine time of its announcement, or -1.
    float AnnouncedAt(RewardType reward, float within = 400.0f) {
        // Searches the whole log, so an announcement made during an earlier wait counts too, and
        // the time returned is that of the first match. A test waiting for a repeat must clear
        // announced first, or it gets the old time back.
        const auto found = [&] {
            for (const auto& [type, at] : announced)
                if (type == reward) return true;
            return false;
        };
        if (!RunUntil(found, within)) return -1.0f;
        for (const auto& [type, at] : announced)
            if (type == reward) return at;
        return -1.0f;
    }

    RewardManager& rewards() const { return *offers.rewardManager; }

    // Announcements in the order they came, each with its engine time. Neither StartOffers nor
    // AnnouncedAt empties it.
    std::vector<std::pair<RewardType, float>> announced;
};

TEST_F(RewardManagerTest, TimedOffersAreAnnouncedPastTheirFirstTimeFromAppStartAndReArmOnGrant) {
    StartOffers();
    struct Case {
        RewardType reward;
        float firstTime;
        // Added to the drawn interval of 30 s when re-armed.
        float extra;
    };
    for (const Case& c :
         {Case{RewardType::QuickService, 60.0f, static_cast<float>(QuickServeController::kSeconds)},
          Case{RewardType::MoreShopper, 90.0f, 0.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.reward));
        // In the second pass this finds an entry already logged: MoreShopper falls due near 90 s,
        // while the first pass is still waiting for QuickService to come back. The bounds hold
        // because the logged time is compared, not the current one.
        const float at = AnnouncedAt(c.reward);
        // The first frame whose engine time (counted from app start) is strictly past it.
        EXPECT_GT(at, c.firstTime);
        EXPECT_LE(at, c.firstTime + 0.11f);
        announced.clear();
        const float grantedAt = engine::Time::time();
        Accept(c.reward);
        // The wait counts from the grant, not from the announcement. MoreShopper granted at 210 s,
        // for example, is next due at 240 s, while QuickService also adds the length of its boost,
        // so it can't return while that runs.
        const float next = rewards().Timed(c.reward)->nextShowTime;
        EXPECT_FLOAT_EQ(next, grantedAt + 30.0f + c.extra);
        const float again = AnnouncedAt(c.reward);
        EXPECT_GT(again, next);
        EXPECT_LE(again, next + 0.11f);
    }
}

TEST_F(RewardManagerTest, BalloonComesFromItsStartTimeAndReArmsWithTheGrantedTypesWait) {
    StartOffers();
    const float at = AnnouncedAt(RewardType::HotBall);
    EXPECT_GE(at, 100.0f);
    EXPECT_LE(at, 100.11f);
    EXPECT_TRUE(rewards().Timed(RewardType::HotBall)->isShow);
    const float grantedAt = engine::Time::time();
    Accept(RewardType::HotBall);
    EXPECT_FALSE(rewards().Timed(RewardType::HotBall)->isShow);
    EXPECT_FLOAT_EQ(rewards().Timed(RewardType::HotBall)->nextShowTime, grantedAt + 30.0f);
}

TEST_F(RewardManagerTest, NothingIsAnnouncedOrHiddenDuringTheTutorialAndBothResumeAfter) {
    // The period ends 10 s from now, so the 20 s wait below outlasts it while the tutorial is on.
    // The icon must stay active until the tutorial ends.
    status.cutOffOnlineTime = now + 10.0;  // a period still running from an earlier run
    StartOffers();
    DoubleOnlineDialog& doubleOnline = *offers.doubleOnlineDialog;
    EXPECT_TRUE(doubleOnline.isDoubleOnline);
    EXPECT_TRUE(doubleOnline.ProfitIcon->activeSelf());
    controller->isNewPlayerTeaching = true;
    Wait(20.0);
    // A negative result means that 150 s went by without the announcement. That is past the first
    // times of 60 s and 90 s and the balloon's 100 s, so three offers are overdue when the
    // tutorial ends.
    EXPECT_LT(AnnouncedAt(RewardType::QuickService, 150.0f), 0.0f);
    EXPECT_TRUE(announced.empty());
    EXPECT_TRUE(doubleOnline.ProfitIcon->activeSelf());
    controller->isNewPlayerTeaching = false;
    // A single step is enough to hide the expired icon and announce the three overdue offers
    // together, since nothing spaces them out.
    Step();
    EXPECT_FALSE(doubleOnline.ProfitIcon->activeSelf());
    EXPECT_EQ(announced.size(), 3u);
}

TEST_F(RewardManagerTest, ClosingWithoutAcceptingKeepsTheOfferAndAGrantPaysOnlyFromAnOpenDialog) {
    StartOffers();
    // Called only to run the clock until the offer is out; the returned time isn't needed.
    AnnouncedAt(RewardType::MoreShopper);
    std::vector<RewardType> granted;
    // This event marks a grant. Closing the dialog must not raise it, which the empty list after
    // the first ClickAdBtn confirms.
    rewards().BubbleDisappearEvent.Add([&granted](RewardType reward) { granted.push_back(reward); });
    rewards().Open(static_cast<int32_t>(RewardType::MoreShopper));
    EXPECT_TRUE(Shown("moreShopperDialog"));
    Tap("Close");
    EXPECT_FALSE(Shown("moreShopperDialog"));
    EXPECT_TRUE(rewards().Timed(RewardType::MoreShopper)->isShow);
    // A second accept of a dialog already closed grants nothing.
    rewards().ClickAdBtn(static_cast<int32_t>(RewardType::MoreShopper));
    EXPECT_TRUE(granted.empty());
    Accept(RewardType::MoreShopper);
    // The accept just before has closed the dialog, so this repeat must add no second entry to
    // granted.
    rewards().ClickAdBtn(static_cast<int32_t>(RewardType::MoreShopper));
    EXPECT_EQ(granted, std::vector<RewardType>{RewardType::MoreShopper});
    EXPECT_FALSE(rewards().Timed(RewardType::MoreShopper)->isShow);
    // Values outside the table open nothing.
    rewards().Open(7);
    rewards().Open(-1);
}

TEST_F(RewardManagerTest, GrantingDoubleAndOfflineIncomeRaisesTheirValues) {
    // An hour's absence makes the offline dialog open by itself shortly after the start, so the
    // test grants it without calling Open.
    status.quitAppTime = now - 3600.0;
    StartOffers();
    std::vector<RewardType> granted;
    rewards().BubbleDisappearEvent.Add([&granted](RewardType reward) { granted.push_back(reward); });
    RunFor(0.3f);
    ASSERT_TRUE(Shown("outlineDialog"));
    rewards().ClickAdBtn(static_cast<int32_t>(RewardType::Double_OutLine));
    Accept(RewardType::Double_Online);
    // Comparing the whole list checks that each grant raises the event once, with its own type and
    // in the order granted.
    EXPECT_EQ(granted, (std::vector<RewardType>{RewardType::Double_OutLine, RewardType::Double_Online}));
}

TEST_F(RewardManagerTest, OfflineIncomeIsOfferedOnlyAfterALongEnoughAbsenceOutsideTheTutorial) {
    struct Case {
        const char* name;
        double quitAppTime;
        bool teaching;
        bool opens;
    };
    // Read from the config so that the cases sit right on the limit: an absence of exactly
    // firstTime opens nothing, one second more does. A quitAppTime of 0 means no earlier close,
    // not an absence as long as now.
    const double firstTime = config.Adversting.DoubleOutline.FirstTime;
    for (const Case& c : {Case{"never closed", 0.0, false, false}, Case{"just closed", now, false, false},
                          Case{"at the minimum", now - firstTime, false, false},
                          Case{"past the minimum", now - firstTime - 1.0, false, true},
                          Case{"in the tutorial", now - 7200.0, true, false}}) {
        SCOPED_TRACE(c.name);
        status.quitAppTime = c.quitAppTime;
        StartOffers();
        controller->isNewPlayerTeaching = c.teaching;
        RunFor(0.1f);
        // The dialog comes with a short delay: still hidden after 0.1 s, decided by 0.3 s. The
        // tutorial flag is set before any of that time runs.
        EXPECT_FALSE(Shown("outlineDialog"));
        RunFor(0.2f);
        EXPECT_EQ(Shown("outlineDialog"), c.opens);
    }
}

// An offer of a kind no code names: its own unit, dialog and timer, and nothing else.
class SeaBreezeOffer final : public TimedOffer {
public:
    static constexpr auto kSeaBreeze = static_cast<RewardType>(5);

    // The offer keeps a reference, so the dialog must outlive it.
    explicit SeaBreezeOffer(OfferDialog& dialog) : TimedOffer(kSeaBreeze), dialog_(dialog) {}

    OfferDialog* dialog() const override { return &dialog_; }
    void Start(GameController& controller) override { started = &controller; }
    void Open() override { Show(); }

    GameController* started = nullptr;
    int granted = 0;

protected:
    bool CanAppear(float now) const override { return now > 1.0f; }
    void GetReward() override {
        ++granted;
        // Closing the dialog here is what makes a second ClickAdBtn grant nothing; without it the
        // count would reach 2.
        dialog_.Cancel();
    }
    float NextShowTime(float now) const override { return now + 50.0f; }

private:
    OfferDialog& dialog_;
};

TEST_F(RewardManagerTest, ANewTimedOfferIsAUnitOfItsOwn) {
    StartOffers();
    RewardManager* manager = nullptr;
    SeaBreezeOffer* offer = nullptr;
    runner->scene()->Build([&](engine::Scene& scene) {
        auto* dialog = scene.CreateGameObject("seaBreezeDialog")->AddComponent<OfferDialog>();
        dialog->gameObject()->SetActive(false);
        manager = scene.CreateGameObject("SeaBreezeRewards")->AddComponent<RewardManager>();
        manager->gameController = controller;
        auto unit = std::make_unique<SeaBreezeOffer>(*dialog);
        // The raw pointer is taken before the move, because unit is empty afterwards. It stays
        // valid only while the manager keeps the offer.
        offer = unit.get();
        manager->Add(std::move(unit));
    });
    std::vector<RewardType> events;
    // Both listeners write to one list and are added before any further frame runs, so the two
    // entries expected at the end are one appearance and one disappearance.
    manager->BubbleAppearEvent.Add([&events](RewardType reward) { events.push_back(reward); });
    manager->BubbleDisappearEvent.Add([&events](RewardType reward) { events.push_back(reward); });
    ASSERT_TRUE(RunUntil([&] { return manager->IsAnnounced(SeaBreezeOffer::kSeaBreeze); }, 5.0f));
    EXPECT_EQ(offer->started, controller);
    manager->Open(5);
    EXPECT_TRUE(manager->IsOpen(SeaBreezeOffer::kSeaBreeze));
    const float grantedAt = engine::Time::time();
    manager->ClickAdBtn(5);
    manager->ClickAdBtn(5);  // its dialog has closed: nothing more
    EXPECT_EQ(offer->granted, 1);
    EXPECT_FALSE(manager->IsAnnounced(SeaBreezeOffer::kSeaBreeze));
    EXPECT_FLOAT_EQ(offer->nextShowTime, grantedAt + 50.0f);
    EXPECT_EQ(events, (std::vector<RewardType>{SeaBreezeOffer::kSeaBreeze, SeaBreezeOffer::kSeaBreeze}));
}

}  // namespace
}  // namespace harbour
