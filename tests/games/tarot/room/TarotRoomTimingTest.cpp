// The pace of the French Tarot animations at play speeds 0, 3 and 6: the pause and the shuffle
// before the first dealt card, the waits after each dealt card, after each chien card and after
// the last discard (kept at the fast speeds, where nothing flies), the played card put down at
// once at speed 0; and a game that ends without any sound output.
#include "TarotRoomTestSupport.h"


namespace {

struct Pace {
    i32 speed;
    bool flies;
};

class TarotRoomTiming : public TarotRoomTest, public ::testing::WithParamInterface<Pace> {
protected:
    static int Dealt()
    {
        int n = CountTarotCardsInSuit(R().chien, TAROT_CHIEN_SIZE, 0);
        for (const TarotPlayerRecord& p : R().players)
            n += CountTarotCardsInSuit(p.hand, TAROT_MAX_HAND, 0);
        return n;
    }
    // The chien empties from its first place on.
    static int Chien()
    {
        int n = 0;
        for (u16 card : R().chien)
            n += card != EMPTY_CARD;
        return n;
    }

    // The tick of each change of the count, from the current tick on, until the condition.
    std::vector<u32> TicksOfChanges(const std::function<int()>& count, const std::function<bool()>& done, i32 limit)
    {
        std::vector<u32> ticks;
        int last = count();
        for (i32 i = 0; i < limit && !done(); ++i) {
            Tick();
            if (count() != last)
                ticks.push_back(Now());
            last = count();
        }
        return ticks;
    }
    // Every gap between the ticks is the given one, or at least it when cards fly.
    static void ExpectGaps(const std::vector<u32>& ticks, u32 gap, bool flies, const char* what)
    {
        for (size_t i = 1; i < ticks.size(); ++i) {
            if (flies)
                EXPECT_GE(ticks[i] - ticks[i - 1], gap) << what << " " << i;
            else
                EXPECT_EQ(ticks[i] - ticks[i - 1], gap) << what << " " << i;
        }
    }
};

TEST_P(TarotRoomTiming, TheDealTheChienAndThePlayKeepTheirWaits)
{
    const Pace pace = GetParam();
    Enter(pace.speed);
    // Entering dealt the first hand's script; the shuffle starts after 60 ticks.
    const u32 start = Now();
    tableSounds.clear();
    std::vector<u32> dealt = TicksOfChanges(Dealt, [] { return Dealt() == TAROT_DECK_SIZE; }, 5000);
    ASSERT_EQ(dealt.size(), static_cast<size_t>(TAROT_DECK_SIZE));
    ASSERT_FALSE(tableSounds.empty());
    EXPECT_EQ(tableSounds.front(), TABLE_SOUND_SHUFFLE);
    EXPECT_GE(dealt.front() - start, 60u);
    // Without flight a card is the zero wait's tick and the two ticks after it.
    ExpectGaps(dealt, 3, pace.flies, "dealt card");
    ASSERT_TRUE(RunUntil([] { return D().GetBidDialog()->IsOpen() && Idle(); }, 3000));

    // West takes a prise: the chien goes into West's hand a card every 11 ticks, the computer
    // discards, and its six cards go back with the same pace, then 120 ticks before the play.
    D().GetBidDialog()->Close();
    for (TarotPlayerRecord& p : R().players)
        p.bid = TAROT_PASS;
    R().players[1].bid = TAROT_PRISE;
    tarotState->SetTaker(1);
    R().phase = TAROT_PHASE_TAKE_CHIEN;
    R().promptSeat = 1;
    tarotRoom->RunScript(new TarotInputChienScript);
    const std::vector<u32> taken = TicksOfChanges(Chien, [] { return R().phase != TAROT_PHASE_TAKE_CHIEN; }, 2000);
    ASSERT_EQ(taken.size(), static_cast<size_t>(TAROT_CHIEN_SIZE));
    ExpectGaps(taken, 11, pace.flies, "chien card in");
    EXPECT_EQ(tarotState->CountHand(1), TAROT_MAX_HAND);
    ASSERT_TRUE(RunUntil([] { return dynamic_cast<TarotOutputChienScript*>(tarotRoom->GetScript()->GetSubScript()); },
                         3000));
    const std::vector<u32> back = TicksOfChanges(Chien, [] { return R().phase != TAROT_PHASE_DISCARD; }, 3000);
    // The script took the six discards out of the chien as it began.
    ASSERT_EQ(back.size(), static_cast<size_t>(TAROT_CHIEN_SIZE));
    ExpectGaps(back, 11, pace.flies, "chien card out");
    const u32 finished = Now();
    EXPECT_EQ(finished - back.back(), 120u);
    EXPECT_EQ(tarotState->CountHand(1), TAROT_HAND_SIZE);

    // South's card: at speed 0 it lies on the table at the next step of the flow.
    for (i32 i = 0; i < 20000 && !(R().phase == TAROT_PHASE_PLAY && tarotState->GetNextPlayer() == 0 &&
                                   R().promptSeat == 0 && Idle());
         ++i)
        if (!SouthActs(TAROT_PASS, false))
            Tick();
    ASSERT_EQ(tarotState->GetNextPlayer(), 0);
    ASSERT_TRUE(PlayCard(false));
    const u32 clicked = Now();
    ASSERT_TRUE(RunUntil([] { return R().players[0].cardPlayed != EMPTY_CARD; }, 500));
    if (pace.speed == 0)
        EXPECT_LE(Now() - clicked, 2u);
    else
        EXPECT_GT(Now() - clicked, 2u);
    ExpectNoAsserts();
}

INSTANTIATE_TEST_SUITE_P(Speeds, TarotRoomTiming, ::testing::Values(Pace{0, false}, Pace{3, false}, Pace{6, true}),
                         [](const auto& info) { return "Speed" + std::to_string(info.param.speed); });

class TarotRoomSilent : public TarotRoomTest {};

TEST_F(TarotRoomSilent, WithoutAnySoundOutputAGameStillEnds)
{
    App().SetSoundManager(nullptr);
    Enter(0, 1);
    ASSERT_TRUE(PlayHand(TAROT_PASS));
    EXPECT_TRUE(tarotState->IsGameOver());
    ExpectNoAsserts();
}

} // namespace
