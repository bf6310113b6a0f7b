// Trick play: following suit, trick winners with and without trumps, take-backs, the status
// byte, and a soak of random legal play-outs.
#include "games/bridge/BridgeTestSupport.h"

#include "base/MemoryAllocator.h"
#include "games/bridge/model/BridgeDeal.h"
#include "games/bridge/model/BridgePlay.h"

namespace {

// Seats in the order of play. The soak compares indexes into this array with seat codes, so the
// two orders have to agree.
const BridgeSeat* const kSeats[4] = {&BridgeSeat::North, &BridgeSeat::East, &BridgeSeat::South, &BridgeSeat::West};

// Gives the play its four hands but does not start it; the caller chooses leader and trumps with
// Start.
BridgePlay PlayOf(const BridgeDeal& deal)
{
    BridgePlay play;
    play.Reset();
    for (const BridgeSeat* seat : kSeats)
        play.SetHand(*seat, deal.GetHand(*seat));
    return play;
}

// North, East, South, West, for the trick of the example.
BridgePlay ExamplePlay()
{
    // North and South hold one heart each and East none, so on a heart lead by West only East has
    // a choice of card, and its clubs are ruffs or discards depending on the trump suit.
    const BridgeHand north = BridgeHandOf("AH 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS");
    const BridgeHand east = BridgeHandOf("2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC AC");
    const BridgeHand south = BridgeHandOf("3H 2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD");
    const BridgeHand west = BridgeHandOf("KH QH JH 10H 9H 8H 7H 6H 5H 4H 2H AS AD");
    BridgePlay play;
    play.SetHand(BridgeSeat::North, north);
    play.SetHand(BridgeSeat::East, east);
    play.SetHand(BridgeSeat::South, south);
    play.SetHand(BridgeSeat::West, west);
    return play;
}

// Plays the same four cards under three trump choices, so that only the denomination decides
// between East's two of clubs and North's ace of hearts.
TEST(BridgePlay, TrickWinnersAndFollowingSuit)
{
    BridgeAssertLog log;
    struct Case {
        const char* name;
        const BridgeBidDenomination* trump;
        const BridgeSeat* winner;
    } cases[] = {
        {"clubs trump: East ruffs", &BridgeBid::ClubsDenomination, &BridgeSeat::East},
        {"notrump: North's ace", &BridgeBid::NotrumpDenomination, &BridgeSeat::North},
        {"diamonds trump, none played: North's ace", &BridgeBid::DiamondsDenomination, &BridgeSeat::North},
    };
    for (const Case& c : cases) {
        BridgePlay play = ExamplePlay();
        EXPECT_TRUE(play.IsInitialized());
        play.Start(BridgeSeat::West, *c.trump);
        EXPECT_TRUE(play.GetCurrentPlaySeat() == BridgeSeat::West);
        play.PlayCard(BridgeCards("KH")[0]);
        // North holds a heart: no spade.
        EXPECT_FALSE(play.IsCardPlayLegal(BridgeCards("2S")[0]));
        play.PlayCard(BridgeCards("AH")[0]);
        // East has no heart: any card.
        EXPECT_TRUE(play.IsCardPlayLegal(BridgeCards("AC")[0]));
        play.PlayCard(BridgeCards("2C")[0]);
        play.PlayCard(BridgeCards("3H")[0]);
        // The fourth card closes the trick at once: the round moves on, the trick is credited and
        // its winner is on lead, with no further call.
        EXPECT_EQ(play.GetCurrentRound(), 2) << c.name;
        EXPECT_TRUE(play.GetTrickWinner(1) == *c.winner) << c.name;
        EXPECT_TRUE(play.GetCurrentPlaySeat() == *c.winner) << c.name;
        EXPECT_EQ(play.CountTricksWon(*c.winner), 1) << c.name;
        // Taken back just after it was won: the trick again, three cards down, South to play.
        play.TakeBackLastCard();
        EXPECT_EQ(play.GetCurrentRound(), 1) << c.name;
        EXPECT_EQ(play.GetPlaysCurrentRound(), 3) << c.name;
        EXPECT_TRUE(play.GetCurrentPlaySeat() == BridgeSeat::South) << c.name;
        EXPECT_EQ(play.CountTricksWon(*c.winner), 0) << c.name;
        EXPECT_TRUE(log.Take().empty()) << c.name;
    }

    // Two trumps in one trick: the higher wins.
    BridgePlay play = ExamplePlay();
    // South has no spade and may ruff, while West holds the ace of spades and has to follow. The
    // three of hearts is the one trump played and beats the ace.
    play.Start(BridgeSeat::North, BridgeBid::HeartsDenomination);
    play.PlayCard(BridgeCards("2S")[0]);   // North leads a spade
    play.PlayCard(BridgeCards("3C")[0]);   // East has none
    play.PlayCard(BridgeCards("3H")[0]);   // South ruffs low
    play.PlayCard(BridgeCards("AS")[0]);   // West follows with the ace
    EXPECT_TRUE(play.GetTrickWinner(1) == BridgeSeat::South);
    EXPECT_TRUE(log.Take().empty());
    // The second trick has no card yet, so asking for its winner is reported.
    static_cast<void>(play.GetTrickWinner(2));
    EXPECT_EQ(log.Take(), std::vector<std::string>{"(GetStatus() == FINISHED) || (GetCurrentRound() > shRound)"});
}

// Pins the packed status byte right after Start, before a card is played, along with the leader
// and trumps that Start was given.
TEST(BridgePlay, StartAndStatusBytes)
{
    BridgeAssertLog log;
    BridgePlay play = ExamplePlay();
    play.Start(BridgeSeat::West, BridgeBid::HeartsDenomination);
    EXPECT_EQ(play.GetStatusByte(), 0x12);
    EXPECT_TRUE(play.GetTrickLead(1) == BridgeSeat::West);
    EXPECT_TRUE(play.GetTrump() == BridgeBid::HeartsDenomination);
    EXPECT_TRUE(log.Take().empty());
}

// A refused call is reported and must leave the play as it was. Copies taken before each refusal
// serve as the state to compare with.
TEST(BridgePlay, RefusalsChangeNothing)
{
    BridgeAssertLog log;
    BridgePlay play = ExamplePlay();
    play.Start(BridgeSeat::West, BridgeBid::NotrumpDenomination);
    const BridgePlay started = play;
    play.TakeBackLastCard();
    EXPECT_EQ(log.Take(), std::vector<std::string>{"0"});
    EXPECT_TRUE(play == started);
    play.PlayCard(BridgeCards("KH")[0]);
    const BridgePlay afterLead = play;
    // North has the ace of hearts and so cannot put a spade on West's king.
    play.PlayCard(BridgeCards("2S")[0]);
    EXPECT_EQ(log.Take(), std::vector<std::string>{"IsCardPlayLegal(bcPlay)"});
    EXPECT_TRUE(play == afterLead);
    EXPECT_EQ(play.GetStatusByte(), afterLead.GetStatusByte());
    // A card of another hand is not played either.
    play.PlayCard(BridgeCards("AC")[0]);
    EXPECT_FALSE(log.Take().empty());
    EXPECT_TRUE(play == afterLead);
    // Taking back the opening lead: before the lead again, West to play.
    play.TakeBackLastCard();
    EXPECT_TRUE(play == started);
    EXPECT_EQ(play.GetStatus(), BridgePlay::INITIALIZED);
    EXPECT_TRUE(play.GetCurrentPlaySeat() == BridgeSeat::West);
    EXPECT_TRUE(log.Take().empty());
}

// GetHand returns a sorted copy, with West's ace of diamonds first, while GetHandPointer shows the
// play's own hand still led by the king of hearts. The two compare equal because equality ignores
// order.
TEST(BridgePlay, GetHandSortsACopy)
{
    BridgeAssertLog log;
    BridgePlay play = ExamplePlay();
    const BridgeHand west = play.GetHand(BridgeSeat::West);
    EXPECT_EQ(west.GetUnplayedCard(1).GetByte(), BridgeCards("AD")[0].GetByte());
    EXPECT_TRUE(west == *play.GetHandPointer(BridgeSeat::West));
    EXPECT_EQ(play.GetHandPointer(BridgeSeat::West)->GetUnplayedCard(1).GetByte(), BridgeCards("KH")[0].GetByte());
    EXPECT_TRUE(log.Take().empty());
}

// The winner of four cards by the plain rules: the highest trump, else the highest of the suit led.
int IndependentWinner(const BridgeCard cards[4], int leaderCode, int trumpSuitByte)
{
    // The leader holds the trick until a later card beats it, so the seats have to be visited in
    // order of play.
    int best = leaderCode;
    for (int k = 1; k < 4; ++k) {
        const int seat = (leaderCode + k) % 4;
        // Inside one suit the higher byte is the higher rank, so bytes can be compared directly.
        // Cards are indexed by seat code, not by turn.
        const u8 challenger = cards[seat].GetByte(), holder = cards[best].GetByte();
        // For notrump the suit byte is 0, which no card has, so neither card counts as a trump.
        const bool challengerTrump = (challenger & 0xF0) == trumpSuitByte, holderTrump = (holder & 0xF0) == trumpSuitByte;
        // With clubs trump and West leading the king of hearts, North's ace takes over by rank,
        // East's two of clubs by being a trump, and South's three of hearts changes nothing. A
        // discard matches neither branch.
        if (challengerTrump && !holderTrump)
            best = seat;
        else if ((challenger & 0xF0) == (holder & 0xF0) && challenger > holder)
            best = seat;
    }
    return best;
}

// Plays 100000 numbered deals to the end with random legal cards, checks every trick against
// IndependentWinner, then takes all cards back and expects the starting state.
TEST(BridgePlay, SoakOfRandomPlayOuts)
{
    BridgeAssertLog log;
    // A generator of its own, so card choices do not draw on the one that SeedDeal seeds. The
    // fixed start makes runs repeatable; it must not be zero, because shifts and exclusive-ors
    // would then give zero forever.
    u64 state = 0x9E3779B97F4A7C15ull;
    auto next = [&state](u32 bound) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<u32>(state % bound);
    };
    const BridgeBidDenomination* trumps[5] = {&BridgeBid::ClubsDenomination, &BridgeBid::DiamondsDenomination,
                                              &BridgeBid::HeartsDenomination, &BridgeBid::SpadesDenomination,
                                              &BridgeBid::NotrumpDenomination};
    // Runs parallel to trumps, index by index, with 0 for notrump.
    const int trumpSuitBytes[5] = {0x10, 0x20, 0x30, 0x40, 0};
    int mismatches = 0;
    for (u32 number = 0; number < 100000; ++number) {
        SeedDeal(number);
        BridgeDeal deal;
        deal.Shuffle();
        BridgePlay play = PlayOf(deal);
        const int trump = static_cast<int>(next(5));
        const u32 leader = next(4);
        const i64 liveBefore = allocationCount;
        play.Start(BridgeSeat::FromSeatCode(leader), *trumps[trump]);
        const BridgePlay started = play;
        for (int card = 0; card < 52; ++card) {
            // Fetched anew for each card, since the seat to play changes. The legal cards are
            // copied out before PlayCard alters the hand.
            const BridgeHand& hand = *play.GetHandPointer(play.GetCurrentPlaySeat());
            BridgeCard legal[13];
            int count = 0;
            for (i16 i = 1; i <= hand.CountUnplayedCards(); ++i)
                if (play.IsCardPlayLegal(hand.GetUnplayedCard(i)))
                    legal[count++] = hand.GetUnplayedCard(i);
            // A player with cards left always has a legal one. A count of zero would also make
            // next divide by zero.
            ASSERT_GT(count, 0);
            play.PlayCard(legal[next(static_cast<u32>(count))]);
            // The fiftieth card: twelve tricks are complete and two cards of the last one are
            // down.
            if (card == 49) {
                ASSERT_EQ(play.GetStatusByte(), 0xDB);
            }
        }
        ASSERT_TRUE(play.IsFinished());
        int total = 0;
        for (const BridgeSeat* seat : kSeats)
            total += play.CountTricksWon(*seat);
        ASSERT_EQ(total, 13);
        for (i16 k = 1; k <= 13; ++k) {
            // The winner of a trick leads the next, and trick 13 has no next one to look up.
            if (k < 13) {
                ASSERT_TRUE(play.GetTrickLead(static_cast<i16>(k + 1)) == play.GetTrickWinner(k));
            }
            BridgeCard cards[4];
            for (int s = 0; s < 4; ++s)
                cards[s] = play.GetCardPlayed(k, *kSeats[s]);
            const int expected =
                IndependentWinner(cards, static_cast<int>(play.GetTrickLead(k).GetSeatCode()), trumpSuitBytes[trump]);
            // Counted, not asserted, so a wrong winner does not end the soak and the total shows
            // how widespread it is.
            if (static_cast<int>(play.GetTrickWinner(k).GetSeatCode()) != expected)
                ++mismatches;
        }
        // Takes back all 52 cards, across every trick boundary, to reach the state saved just
        // after Start.
        for (int card = 0; card < 52; ++card)
            play.TakeBackLastCard();
        ASSERT_TRUE(play == started);
        // Nothing of a play-out allocates.
        ASSERT_EQ(allocationCount, liveBefore);
        ASSERT_TRUE(log.Take().empty()) << number;
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
