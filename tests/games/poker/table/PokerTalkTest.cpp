// The poker table's talk without a screen: the swaps Say makes before a character speaks (a
// broke player's complaint, being ahead or behind, a plain cheer) counted over many seeded
// calls, the alternatives each situation carries, the hooks' situations and weights, and the
// order of the standings.
#include "games/poker/PokerGameSupport.h"

#include <map>
#include <tuple>
#include <vector>

namespace {
// At a true share of one half, 10000 calls give a standard deviation of about 0.005, far inside
// the 0.025 that ExpectShare allows.
constexpr int kCalls = 10000;

// How often each request came, by seat, situation and alternative.
struct Tally {
    // The key is seat, situation and alternative, so the map's size is the number of different
    // requests heard. The tests use that to show that no unexpected kind turned up.
    std::map<std::tuple<int, int, int>, int> counts;
    int Of(int seat, int situation, int alternative) const
    {
        // Looking up with find leaves the map as it is; operator[] would add an empty entry and
        // spoil the size.
        const auto found = counts.find({seat, situation, alternative});
        return found == counts.end() ? 0 : found->second;
    }
};

// Repeats one Say with the chips unchanged and tallies the requests. Each call gets a cleared list
// and a new script, so it must yield exactly one request and one cue by itself.
Tally SayMany(PokerTable& table, int speaker, int situation, double importance)
{
    Tally tally;
    for (int i = 0; i < kCalls; ++i) {
        table.host.spoken.clear();
        CountingScript caller;
        table.Seat(speaker).character.Say(&caller, situation, importance);
        EXPECT_EQ(caller.cues, 1);
        if (table.host.spoken.size() != 1u) {
            ADD_FAILURE() << "no request";
            // Stopping here keeps the read of spoken[0] valid and avoids thousands of repeated
            // failures. Shares are still taken of kCalls, so a shortened run also fails the share
            // checks.
            break;
        }
        const SpeechRequest& r = table.host.spoken[0];
        ++tally.counts[{r.seat, r.situation, r.alternative}];
    }
    return tally;
}

void ExpectShare(int count, double share, const char* what)
{
    // The share is count over kCalls, so 0.25 accepts counts from about 2250 to 2750.
    EXPECT_NEAR(static_cast<double>(count) / kCalls, share, 0.025) << what << ": " << count;
}

// Values go to seats from 0 upwards, and seats past the end of the list keep their chips. The list
// must not be longer than the table, as nothing here checks it.
void SetChips(PokerTable& table, std::initializer_list<i32> chips)
{
    int seat = 0;
    for (i32 c : chips)
        table.Seat(seat++).SetChips(c);
}
}  // namespace

TEST(PokerTalk, ABrokeComputerHasTheLastWordOnTheHand)
{
    PokerTable table(4, 77);
    SetChips(table, {5000, 5000, 0, 0});
    for (int situation : {POKER_I_WIN_HAND, POKER_YOU_WIN_HAND, POKER_I_WIN_NO_SHOWDOWN, POKER_YOU_WIN_NO_SHOWDOWN}) {
        table.host.spoken.clear();
        CountingScript caller;
        // The low importance passed in must not survive: the request that replaces this one is
        // checked below for an importance and a chance of 1.0.
        table.Seat(1).character.Say(&caller, situation, 0.3);
        ASSERT_EQ(table.host.spoken.size(), 1u);
        const SpeechRequest& r = table.host.spoken[0];
        // Of the two broke players the lower seat speaks.
        EXPECT_EQ(r.seat, 2) << situation;
        // A situation of -1 means there is no main remark, so the alternative, at a probability of
        // 1.0, is all the character can say.
        EXPECT_EQ(r.situation, -1);
        EXPECT_EQ(r.alternative, POKER_SHARED_NEGATIVE);
        EXPECT_EQ(r.alternativeProbability, 1.0);
        EXPECT_EQ(r.importance, 1.0);
        EXPECT_EQ(caller.cues, 1);
    }
    // Other remarks are the speaker's own; a broke human and a player out of the hand say
    // nothing in its place.
    table.host.spoken.clear();
    // Seats 2 and 3 are still broke here, which shows that a call, unlike the four win situations,
    // is not taken over.
    table.Seat(1).character.TalkAfterCall(nullptr);
    ASSERT_EQ(table.host.spoken.size(), 1u);
    EXPECT_EQ(table.host.spoken[0].seat, 1);
    EXPECT_EQ(table.host.spoken[0].situation, POKER_I_CALL);
    SetChips(table, {0, 5000, 0, 5000});
    // Now the broke players are the human in seat 0 and seat 2, which is out of the hand, so
    // nobody is left to take over the remark.
    table.Seat(2).SetPlayerStatus(PokerPlayer::NOTPLAYING);
    table.host.spoken.clear();
    table.Seat(1).character.TalkYouWinNoShowdown(nullptr);
    ASSERT_EQ(table.host.spoken.size(), 1u);
    EXPECT_EQ(table.host.spoken[0].seat, 1);
    EXPECT_EQ(table.host.spoken[0].situation, POKER_YOU_WIN_NO_SHOWDOWN);
}

TEST(PokerTalk, AWinnerWellAheadSaysSoHalfTheTime)
{
    PokerTable table(4, 91);
    SetChips(table, {5000, 20000, 5000, 5000});
    const Tally tally = SayMany(table, 1, POKER_I_WIN_HAND, 1.0);
    // The expected shares also fix the order of the draws: being ahead is tried first and takes
    // half, and later swaps only divide what remains.
    ExpectShare(tally.Of(1, POKER_GENERIC_I_AM_AHEAD, -1), 0.5, "ahead");
    // Nobody is well behind: the rest is split between a cheer and the win itself.
    ExpectShare(tally.Of(1, POKER_SHARED_POSITIVE, -1), 0.25, "positive");
    ExpectShare(tally.Of(1, POKER_I_WIN_HAND, -1), 0.25, "win");
    EXPECT_EQ(tally.counts.size(), 3u);

    // With a computer well behind too, a quarter of the rest is its complaint.
    SetChips(table, {5000, 20000, 5000, 1000});
    const Tally both = SayMany(table, 1, POKER_I_WIN_HAND, 1.0);
    ExpectShare(both.Of(1, POKER_GENERIC_I_AM_AHEAD, -1), 0.5, "ahead");
    // Half the calls remain after the ahead remark and a quarter of those is 0.125; the other
    // 0.375 splits evenly into 0.1875 each. Trying the complaint first would give 0.25 here
    // instead. The request comes from seat 3, not from the winner.
    ExpectShare(both.Of(3, -1, POKER_GENERIC_I_AM_BEHIND), 0.125, "behind");
    ExpectShare(both.Of(1, POKER_SHARED_POSITIVE, -1), 0.1875, "positive");
    ExpectShare(both.Of(1, POKER_I_WIN_HAND, -1), 0.1875, "win");
}

TEST(PokerTalk, AWellBehindComputerComplainsOneTimeInFour)
{
    PokerTable table(4, 93);
    // The speaker has no more than seats 0 and 2, so no ahead remark is due. The complaint takes
    // 0.25 and the remaining 0.75 splits into two shares of 0.375.
    SetChips(table, {5000, 5000, 5000, 1000});
    const Tally tally = SayMany(table, 1, POKER_I_WIN_HAND, 0.6);
    ExpectShare(tally.Of(3, -1, POKER_GENERIC_I_AM_BEHIND), 0.25, "behind");
    ExpectShare(tally.Of(1, POKER_SHARED_POSITIVE, -1), 0.375, "positive");
    ExpectShare(tally.Of(1, POKER_I_WIN_HAND, -1), 0.375, "win");
    EXPECT_EQ(tally.counts.size(), 3u);
    // The complaint carries the importance given as its chance, and its own importance is full.
    table.host.spoken.clear();
    // The complaint comes up at random, so calls repeat until seat 3 speaks, and other requests
    // are dropped, which keeps the loop running. Missing it 100 times at one in four is
    // practically impossible, and the ASSERT below covers that case.
    for (int i = 0; i < 100 && table.host.spoken.empty(); ++i) {
        table.Seat(1).character.Say(nullptr, POKER_I_WIN_HAND, 0.6);
        if (table.host.spoken.back().seat != 3)
            table.host.spoken.clear();
    }
    ASSERT_FALSE(table.host.spoken.empty());
    EXPECT_EQ(table.host.spoken.back().alternativeProbability, 0.6);
    EXPECT_EQ(table.host.spoken.back().importance, 1.0);

    // The speaker itself, a human and a player out of the hand never complain for it.
    SetChips(table, {1000, 1000, 5000, 5000});
    table.Seat(2).SetPlayerStatus(PokerPlayer::NOTPLAYING);
    const Tally alone = SayMany(table, 1, POKER_I_WIN_HAND, 1.0);
    // Seats 0 and 1 are both short of chips, but one is the human and the other the speaker.
    // Counts cannot be negative, so a zero sum means neither complained.
    EXPECT_EQ(alone.Of(0, -1, POKER_GENERIC_I_AM_BEHIND) + alone.Of(1, -1, POKER_GENERIC_I_AM_BEHIND), 0);
}

TEST(PokerTalk, TheHumansWinIsSeenAsAheadOrBehind)
{
    PokerTable table(4, 95);
    SetChips(table, {20000, 5000, 5000, 5000});
    Tally tally = SayMany(table, 1, POKER_YOU_WIN_HAND, 1.0);
    // Two halves account for every call, so a human's win, unlike the speaker's own, leaves no
    // room for a plain cheer.
    ExpectShare(tally.Of(1, POKER_GENERIC_YOU_ARE_AHEAD, -1), 0.5, "ahead");
    ExpectShare(tally.Of(1, POKER_YOU_WIN_HAND, -1), 0.5, "win");
    SetChips(table, {1000, 5000, 5000, 5000});
    tally = SayMany(table, 2, POKER_YOU_WIN_HAND, 1.0);
    ExpectShare(tally.Of(2, POKER_GENERIC_YOU_ARE_BEHIND, -1), 0.5, "behind");
    ExpectShare(tally.Of(2, POKER_YOU_WIN_HAND, -1), 0.5, "win");
}

TEST(PokerTalk, HooksNameTheirSituationsAndAlternatives)
{
    PokerTable table(4, 97);
    // Equal chips leave nobody broke, ahead or behind, so each hook's own request comes through
    // unswapped.
    SetChips(table, {5000, 5000, 5000, 5000});
    using Hook = void (PokerCharacter::*)(vekScript*) const;
    // An alternative of -1 stands for none. POKER_I_WIN_HAND has no row as a main situation: Say
    // may turn it into a cheer at random, so no single expected value would hold.
    const struct {
        Hook hook;
        int situation, alternative;
        double importance;
    } kHooks[] = {
        {&PokerCharacter::TalkAfterFold, POKER_I_FOLD, -1, 0.25},
        {&PokerCharacter::TalkAfterFoldBigPot, POKER_I_FOLD, -1, 0.75},
        {&PokerCharacter::TalkAfterCheck, POKER_I_CHECK, -1, 0.25},
        {&PokerCharacter::TalkAfterCall, POKER_I_CALL, -1, 0.75},
        {&PokerCharacter::TalkAfterOpen, POKER_I_OPEN, -1, 1.0},
        {&PokerCharacter::TalkAfterRaise, POKER_I_RAISE, -1, 1.0},
        {&PokerCharacter::TalkIWinNoShowdown, POKER_I_WIN_NO_SHOWDOWN, POKER_I_WIN_HAND, 1.0},
        {&PokerCharacter::TalkYouWinNoShowdown, POKER_YOU_WIN_NO_SHOWDOWN, POKER_YOU_WIN_HAND, 1.0},
        {&PokerCharacter::TalkILoseWithGoodHand, POKER_I_LOSE_WITH_GOOD_HAND, POKER_SHARED_NEGATIVE, 1.0},
        {&PokerCharacter::TalkYouWinHand, POKER_YOU_WIN_HAND, -1, 1.0},
    };
    for (const auto& row : kHooks) {
        table.host.spoken.clear();
        CountingScript caller;
        (table.Seat(3).character.*row.hook)(&caller);
        ASSERT_EQ(table.host.spoken.size(), 1u) << row.situation;
        const SpeechRequest& r = table.host.spoken[0];
        EXPECT_EQ(r.seat, 3);
        EXPECT_EQ(r.situation, row.situation);
        EXPECT_EQ(r.alternative, row.alternative);
        // The chance is 0.1 in every row, including those that have no alternative to use it on.
        EXPECT_EQ(r.alternativeProbability, 0.1);
        EXPECT_EQ(r.importance, row.importance);
        EXPECT_EQ(caller.cues, 1);
    }
    // Nothing to say: the caller goes on at the next frame, whatever the weight.
    for (double importance : {0.5, 1.0}) {
        table.host.spoken.clear();
        CountingScript caller;
        table.Seat(2).character.TalkNothing(&caller, importance);
        EXPECT_TRUE(table.host.spoken.empty());
        EXPECT_EQ(caller.cues, 1);
        EXPECT_EQ(caller.lastWait, 0);
    }
    // There is nothing to check after this call; it only has to cope with having no caller to cue.
    table.Seat(2).character.TalkNothing(nullptr);
}

TEST(PokerTalk, TheWinnerConsolesAHumanWhoLostWithAStraight)
{
    PokerTable table(4, 99);
    SetChips(table, {5000, 5000, 5000, 5000});
    // The rows bracket the limit for a good hand: a straight and a full house count, three aces do
    // not, and neither does an empty hand, for which the dealing loop simply does not run.
    const struct {
        const char* cards;
        bool good;
    } kHands[] = {{"9S 8H 7D 6C 5S", true}, {"AS AH AD KC KS", true}, {"AS AH AD 3C 2S", false}, {"", false}};
    for (const auto& row : kHands) {
        PokerHand cards = PokerHandFrom(row.cards);
        for (int i = 0; i < cards.GetSize(); ++i)
            table.Seat(0).DealCard(&cards.ppcCardsInHand[i], false, false);
        // Folded or not, the human's cards are judged as they lie.
        table.Seat(0).SetPlayerStatus(PokerPlayer::FOLDED);
        int sympathy = 0;
        for (int i = 0; i < 50; ++i) {
            table.host.spoken.clear();
            table.Seat(1).character.TalkIWinHandOrGoodLoser(nullptr);
            ASSERT_EQ(table.host.spoken.size(), 1u);
            // The comparison adds 1 or 0. Only sympathy is counted, because the winner's other
            // remarks can vary, while this choice must go the same way in all 50 rounds.
            sympathy += table.host.spoken[0].situation == POKER_YOU_LOSE_WITH_GOOD_HAND;
        }
        EXPECT_EQ(sympathy, row.good ? 50 : 0) << row.cards;
        // Each row needs an empty hand to deal into, and the cards dealt were passed by address
        // from a local hand that ends with this pass of the loop.
        table.Seat(0).ClearCards();
    }
}

TEST(PokerTalk, ASeatOutsideTheTableStillCuesItsCaller)
{
    PokerTable table(4, 5);
    PokerAssertions assertions;
    // These are the first seat numbers past either end of the eight seats. Each must report one
    // assertion and still cue, or a script waiting on the remark would never go on.
    for (int seat : {-1, 8}) {
        PokerCharacter stranger(seat);
        CountingScript caller;
        stranger.TalkIWinHand(&caller);
        EXPECT_EQ(caller.cues, 1);
        EXPECT_TRUE(table.host.spoken.empty());
    }
    EXPECT_EQ(assertions.Take().size(), 2u);
}

TEST(PokerGame, StandingsOrderMostChipsFirstTiesInSeatOrder)
{
    PokerTable table(8, 3);
    SetChips(table, {3000, 9000, 3000, 12000, 0, 9000, 3000, 1});
    table.Seat(4).SetPlayerType(PokerPlayer::EMPTYSEAT);
    table.Seat(6).SetPlayerType(PokerPlayer::EMPTYSEAT);
    short order[8];
    table.game->GetStandingsOrder(order);
    // Seat 3 leads with 12000, seats 1 and 5 tie at 9000, seats 0 and 2 at 3000, and seat 7 has 1.
    // Seat 6 also holds 3000 but is empty, so it is left out along with seat 4, and the two unused
    // places at the end are filled with -1.
    EXPECT_EQ(std::vector<short>(order, order + 8), (std::vector<short>{3, 1, 5, 0, 2, 7, -1, -1}));
}
