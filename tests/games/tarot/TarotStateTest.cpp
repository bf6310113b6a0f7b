// The record's life cycle: a new game and a new hand, the setters' side effects, and when a game
// may be discarded.
#include "TarotTestSupport.h"

namespace {

// Checks what TarotState writes into its record when a game or a hand begins and when a taker or a
// declaration is set, and how CanDiscard answers as bids come in. The tests change the record
// directly between calls to reach a situation and then read it back. TarotTable gives each test
// its own state, host and settings.
class TarotStateTest : public TarotTable {};

TEST_F(TarotStateTest, EveryHandMovesTheDealAndKeepsTheLastScoringReadable)
{
    state.NewGame();
    EXPECT_EQ(R().gamesStarted, 1);
    EXPECT_EQ(R().handNumber, 1);
    EXPECT_EQ(R().trickNumber, 0);
    EXPECT_EQ(R().phase, TAROT_PHASE_DEAL);
    EXPECT_EQ(R().leader, TarotState::GetNextSeat(R().dealer));
    // Compared before any field is changed: the saved start of the hand must match the whole
    // record byte for byte.
    EXPECT_EQ(std::memcmp(&state.GetHandStart(), &R(), sizeof(TarotRecord)), 0);
    const int dealer = R().dealer;
    std::snprintf(R().scoreLines[11], TAROT_SCORE_LINE_SIZE, "the last formula");
    R().handScores[1] = 75;
    R().players[1].score = 75;
    state.NewHand();
    EXPECT_EQ(R().handNumber, 2);
    EXPECT_EQ(R().dealer, TarotState::GetNextSeat(dealer));
    EXPECT_STREQ(R().scoreLines[11], "the last formula");
    EXPECT_EQ(R().handScores[1], 75);
    EXPECT_EQ(R().players[1].score, 75);
    for (const TarotPlayerRecord& p : R().players) {
        EXPECT_EQ(p.bid, TAROT_NO_BID);
        EXPECT_EQ(p.poigneeLevel, -1);
        EXPECT_EQ(p.hand[0], EMPTY_CARD);
    }
    // The first dealer of a game is drawn.
    bool seen[4] = {};
    // With even odds, forty draws miss a given seat about once in 100,000 runs (0.75 to the 40th
    // power).
    for (int i = 0; i < 40; ++i) {
        state.NewGame();
        seen[R().dealer] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2] && seen[3]);
    EXPECT_TRUE(table.sounds.empty());
}

TEST_F(TarotStateTest, SettersLeadSoundAndLeaveTalkEvents)
{
    std::vector<i32> sounds;
    state.playSound = [&](i32 sound) { sounds.push_back(sound); };
    StartHand(1);
    SetHand(2, "1C 2C 3C 4C 5C 6C 7C 8C 9C 10C VC CC DC RC 1H 2H 3H 4H");
    const std::vector<CardCode> chien = TarotCards("5H 6H 7H 8H 9H 10H");
    std::copy(chien.begin(), chien.end(), R().chien);
    R().players[2].bid = TAROT_GARDE;
    state.SetTaker(2);
    EXPECT_EQ(R().originalChien[5], TarotCard("10H"));
    EXPECT_EQ(R().takerHandAtContract[17], R().players[2].hand[17]);
    EXPECT_EQ(R().talkEvent, TAROT_TALK_TAKER);
    EXPECT_EQ(R().leader, 0);  // the seat after the dealer still leads

    TarotSettings::SetTakerLeads(true);
    // Cleared by hand, so the remark left by the first SetTaker cannot pass for a new one.
    R().talkEvent = TAROT_TALK_NONE;
    R().players[2].bid = TAROT_GARDE_SANS;
    state.SetTaker(2);
    EXPECT_EQ(R().leader, 2);
    EXPECT_EQ(R().talkEvent, TAROT_TALK_NONE);  // no talk for the bigger contracts

    state.SetSlamAnnounced(3, true);
    EXPECT_EQ(R().leader, 3);
    EXPECT_EQ(R().talkEvent, TAROT_TALK_SLAM);
    // The poignee's remark replaces the slam's, which is still pending, while the misere below
    // gets its remark only once the event is cleared.
    state.SetPoigneeLevel(1, 2);
    EXPECT_EQ(R().talkEvent, TAROT_TALK_POIGNEE);
    state.SetMisere(0, true);  // the poignee's remark stays pending
    EXPECT_EQ(R().talkEvent, TAROT_TALK_POIGNEE);
    EXPECT_EQ(sounds, (std::vector<i32>{3118000, 3118000}));
    R().talkEvent = TAROT_TALK_NONE;
    state.SetMisere(0, true);
    EXPECT_EQ(R().talkEvent, TAROT_TALK_MISERE);
    EXPECT_EQ(sounds.size(), 3u);
    // The callback refers to the local list, so it is removed before the list goes out of scope.
    state.playSound = nullptr;
}

TEST_F(TarotStateTest, AGameMayBeDiscardedUntilAHumanHasBid)
{
    context.seats[0] = HeadlessSeat::Human;
    state.NewGame();
    EXPECT_TRUE(state.CanDiscard());
    // Only seat 0 is human, so this bid changes nothing, whereas the human's pass below already
    // counts as a bid.
    R().players[1].bid = TAROT_PRISE;
    EXPECT_TRUE(state.CanDiscard());
    R().players[0].bid = TAROT_PASS;
    EXPECT_FALSE(state.CanDiscard());
    state.NewHand();
    EXPECT_FALSE(state.CanDiscard());  // the second hand
    state.NewGame();
    table.SetReplaying(true);
    EXPECT_FALSE(state.CanDiscard());
    table.SetReplaying(false);
    EXPECT_TRUE(state.IsTeamHuman(TAROT_TEAM_NONE) == false);
    EXPECT_EQ(tarotAssertsSeen, 1);  // no taker yet: the team question asserts
}

} // namespace
