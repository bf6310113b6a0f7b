// Card play: following, trick winners, sorted hands, the end of a hand and of a game, matadors,
// the Kontra, Schenken and finish-early windows.
#include "SkatTestSupport.h"

#include "base/RandomNumbers.h"

namespace {

// Joins the cards with single spaces and stops at the first empty slot, even if n is larger. A gap
// in the middle therefore cuts off the rest of the text, so comparing with a full list also proves
// that the cards stand together at the front.
std::string Text(const CardCode* cards, int n)
{
    std::string text;
    for (int i = 0; i < n && cards[i] != EMPTY_CARD; ++i) {
        char card[CARD_TEXT_SIZE] = {};
        GetCardText(card, GetRank(cards[i]), GetSuit(cards[i]), false);
        text += (text.empty() ? "" : " ") + std::string(card);
    }
    return text;
}

class SkatPlayTest : public SkatTest {};

// Player 0 leads a one-card hand and player 1 answers. Each row puts the same question to
// IsLegalPlay and to PlayCard, so the rule and the action that enforces it cannot drift apart.
TEST_F(SkatPlayTest, FollowingInEveryKindOfGame)
{
    struct Case {
        i32 contract;
        const char* lead;
        const char* hand;
        const char* card;
        bool legal;
    };
    const Case cases[] = {
        {SKATCT_CLUBS, "AH", "KH 7C", "7C", false},
        {SKATCT_CLUBS, "AH", "KH 7C", "KH", true},
        {SKATCT_CLUBS, "JD", "AC AH", "AC", true},   // a trump lead: clubs follow
        {SKATCT_CLUBS, "JD", "AC AH", "AH", false},
        {SKATCT_CLUBS, "7C", "JS AH", "JS", true},   // a jack is a club here
        {SKATCT_CLUBS, "7C", "AH KS", "AH", true},   // nothing follows: anything goes
        {SKATCT_HEARTS, "AH", "JC KH AC", "JC", true},
        {SKATCT_HEARTS, "AH", "JC KH AC", "AC", false},
        {SKATCT_GRAND, "JC", "AC JH", "AC", false},  // a plain ace does not follow a jack lead
        {SKATCT_GRAND, "JC", "AC JH", "JH", true},
        {SKATCT_GRAND, "AC", "JC 7C", "JC", false},  // the jack of clubs is no club in Grand
        {SKATCT_GRAND, "AC", "JC 7C", "7C", true},
        {SKATCT_RAMSCH, "JS", "AS JD", "AS", false},
        {SKATCT_RAMSCH, "JS", "AS 7H", "AS", true},
        {SKATCT_NULL, "8C", "JC AH", "JC", true},    // a Null jack follows its suit
        {SKATCT_NULL, "8C", "JC AH", "AH", false},
        {SKATCT_NULL, "JD", "7D JH", "JH", false},
        {SKATCT_NULL, "JD", "7D JH", "7D", true},
    };
    for (const Case& c : cases) {
        Playing(c.contract, 1, 18);
        Hand(0, c.lead);
        Hand(1, c.hand);
        ASSERT_TRUE(state.PlayCard(0, Card(c.lead)));
        // Read before the attempt, because a legal card leaves the hand. With "KH 7C" on a heart
        // lead the size is 2: the KH brings it to 1, the refused 7C leaves it at 2.
        const int size = state.GetPlayerHandSize(1);
        // Asked before PlayCard, which would already have taken the card out of the hand and put
        // it on the table.
        EXPECT_EQ(state.IsLegalPlay(1, Card(c.card)), c.legal) << c.contract << ": " << c.card << " on " << c.lead;
        EXPECT_EQ(state.PlayCard(1, Card(c.card)), c.legal);
        EXPECT_EQ(state.GetPlayerHandSize(1), c.legal ? size - 1 : size) << "a refused card stays in the hand";
    }
    EXPECT_EQ(skatAssertsSeen, 0);
}

// The cards are written straight into the first trick, so no hands are needed and the follow rules
// play no part; what is tested is the ranking alone.
TEST_F(SkatPlayTest, TheWinnerOfEveryKindOfLead)
{
    struct Case {
        i32 contract;
        const char* cards;  // players 0, 1, 2; player 0 leads
        int winner;
    };
    // Some rows traced: in Clubs "JH AC JS" is all trumps, and the JS outranks both the JH and the
    // AC, so player 2 wins. In Null "10C JC 7C" goes to player 1, since the ten ranks below the
    // jack there. In Ramsch "JD JH AS" also goes to player 1: the higher jack wins and the ace is
    // no trump.
    const Case cases[] = {
        {SKATCT_GRAND, "JD JC AD", 1},  {SKATCT_GRAND, "AC 10C 7H", 0}, {SKATCT_GRAND, "AC JD 10C", 1},
        {SKATCT_GRAND, "KS AS 10S", 1}, {SKATCT_CLUBS, "AH 7C KH", 1},  {SKATCT_CLUBS, "AH KH 10H", 0},
        {SKATCT_CLUBS, "JH AC JS", 2},  {SKATCT_CLUBS, "7C AC JD", 2},  {SKATCT_SPADES, "7D 8D 7S", 2},
        {SKATCT_HEARTS, "AD 10H 9D", 1}, {SKATCT_NULL, "10C JC 7C", 1}, {SKATCT_NULL, "AH 7S KH", 0},
        {SKATCT_NULL, "JD QD 7H", 1},   {SKATCT_RAMSCH, "KS AS 7S", 1}, {SKATCT_RAMSCH, "JD JH AS", 1},
        {SKATCT_NONE, "AC JD 10C", 1},  // before a contract jacks are trumps, as in Grand
    };
    for (const Case& c : cases) {
        Playing(c.contract, 0, 18);
        const std::vector<CardCode> cards = Cards(c.cards);
        for (int p = 0; p < 3; ++p)
            R().players[p].playedCards[0] = cards[static_cast<size_t>(p)];
        EXPECT_EQ(state.GetTrickWinnerOfCards(), c.winner) << c.contract << ": " << c.cards;
        // A follower's winning card must answer true, but the leader's own card answers false even
        // when it takes the trick: "AC 10C 7H" in Grand has winner 0 and expects false.
        EXPECT_EQ(state.WouldWinTrick(c.winner, cards[static_cast<size_t>(c.winner)]), c.winner != 0);
    }
    // The JC is the strongest card in Grand, so testing it against an empty slot in both
    // directions covers the extreme case. Code that compares slots has to expect an empty one to
    // win.
    EXPECT_FALSE(SkatState::Beats(Card("JC"), EMPTY_CARD, SKATCT_GRAND, 0, false)) << "an empty card ranks highest";
    EXPECT_TRUE(SkatState::Beats(EMPTY_CARD, Card("JC"), SKATCT_GRAND, 0, false));
}

// Suits run diamonds, spades, hearts, clubs, and the order rotates until the trump suit stands
// last before the jacks: Hearts gives clubs, diamonds, spades, hearts, then JD JC. Inside a suit
// the ten stands above the queen ("QH 10H"). Null keeps the jacks in their suits and puts the ten
// below them, hence "10H QH".
TEST_F(SkatPlayTest, HandsSortPerSortContract)
{
    struct Case {
        i32 contract;
        const char* sorted;
    };
    const Case cases[] = {
        {SKATCT_NONE, "7D AD 9S AS QH 10H 8C KC JD JC"},
        {SKATCT_GRAND, "7D AD 9S AS QH 10H 8C KC JD JC"},
        {SKATCT_CLUBS, "7D AD 9S AS QH 10H 8C KC JD JC"},
        {SKATCT_DIAMONDS, "9S AS QH 10H 8C KC 7D AD JD JC"},
        {SKATCT_HEARTS, "8C KC 7D AD 9S AS QH 10H JD JC"},
        {SKATCT_SPADES, "QH 10H 8C KC 7D AD 9S AS JD JC"},
        {SKATCT_NULL, "7D JD AD 9S AS 10H QH 8C JC KC"},
    };
    for (const Case& c : cases) {
        state.ResetGames();
        Hand(0, "7D AD 9S 10H KC JC JD QH 8C AS");
        // Empty slots in front go last.
        CardCode hand[SKAT_HAND_SLOTS] = {};
        // The ten cards land in slots 2 to 11 and leave slots 0 and 1 empty. If sorting left those
        // in front, Text would stop at once and return an empty string.
        std::copy(R().players[0].hand, R().players[0].hand + 10, hand + 2);
        SkatState::SortCards(hand, SKAT_HAND_SLOTS, c.contract);
        EXPECT_EQ(Text(hand, SKAT_HAND_SLOTS), c.sorted) << c.contract;
        EXPECT_EQ(hand[10], EMPTY_CARD);
        state.SetSortOrder(c.contract);
        // SortCards worked on a copy, so player 0's own hand is still in dealt order here.
        // SetSortOrder has to come first, since this call takes no contract and uses the stored
        // one.
        state.SortPlayerHand(0);
        EXPECT_EQ(Text(state.GetPlayerHand(0), SKAT_HAND_SLOTS), c.sorted) << "sorted by the player's sort contract";
    }
}

TEST_F(SkatPlayTest, HandEndsInItsOrder)
{
    // A computer's open Null carries the Schwarz bit: it outlives the opponents' first trick.
    for (int p = 0; p < 3; ++p)
        Hand(p, "7S");
    Playing(SKATCT_NULL, 1, 23);
    R().announcements = SKATA_OPEN;
    // Player 0 is an opponent of declarer 1, and a trick for the opponents does a Null no harm.
    Award(0, "AC 7C 8C");
    EXPECT_FALSE(state.IsHandOver());
    EXPECT_TRUE(state.IsOpenAnnounced());
    // 46 is the value of an open Null played with the skat; as a Hand game it would be 59, so this
    // also depends on IsHandGame being false.
    EXPECT_EQ(state.GetNullValue(state.IsHandGame(), state.IsOpenAnnounced()), 46);
    Award(1, "AD 7D 8D");
    EXPECT_TRUE(state.IsHandOver()) << "a Null ends when the declarer takes a trick";

    Playing(SKATCT_CLUBS, 1, 18);
    R().announcements = SKATA_SCHWARZ;
    // The declarer's own trick is what announced Schwarz demands, so the hand goes on; the next
    // one goes to opponent 2 and settles it.
    Award(1, "AC 7C 8C");
    EXPECT_FALSE(state.IsHandOver());
    Award(2, "AD 7D 8D");
    EXPECT_TRUE(state.IsHandOver()) << "announced Schwarz ends at the opponents' first trick";

    Playing(SKATCT_RAMSCH, 0, 0);
    // Cleared so that no announcement can end the hand in the checks below.
    R().announcements = 0;
    EXPECT_FALSE(state.IsHandOver()) << "hands still held";
    // Tricks count from 1 and a hand has ten, so 11 means all are done. That is enough by itself,
    // although each player still holds the 7S.
    R().trickNumber = 11;
    EXPECT_TRUE(state.IsHandOver());
    // Back in the middle of the hand, so that the stage alone decides the next two answers.
    R().trickNumber = 4;
    R().gameStage = SKAT_GS_CHOOSE_CONTRACT;
    EXPECT_FALSE(state.IsHandOver());
    R().gameStage = SKAT_GS_SCORING;
    EXPECT_TRUE(state.IsHandOver());
}

TEST_F(SkatPlayTest, GameEndsByHandsOrPoints)
{
    state.ResetGames();
    R().handNumber = 6;
    R().gameStage = SKAT_GS_PLAYING;
    EXPECT_FALSE(state.IsGameOver()) << "the sixth hand's play";
    R().gameStage = SKAT_GS_SCORING;
    EXPECT_TRUE(state.IsGameOver()) << "the sixth hand's scoring";
    R().handNumber = 5;
    EXPECT_FALSE(state.IsGameOver());

    struct Scores {
        i32 s[3];
        int winner;
    };
    R().handNumber = 7;
    // The highest score wins, and a tie for it gives -1: {10, 20, 20} has no winner. A tie below
    // the top does not matter, so {30, 20, 20} goes to player 0.
    for (const Scores& c : {Scores{{10, 10, 20}, 2}, Scores{{10, 20, 20}, -1}, Scores{{30, 20, 20}, 0}}) {
        for (int p = 0; p < 3; ++p)
            state.SetScore(p, c.s[p]);
        EXPECT_EQ(state.GetGameWinner(), c.winner);
    }
    Set(SKAT_GAME_TYPE, SKAT_GAMETYPE_POINTS);
    Set(SKAT_POINTS_TO_WIN, 500);
    // Far beyond the sixth hand, which would have ended a game by hands. With the top score still
    // 30 from the loop above, a points game goes on; reaching exactly 500 ends it.
    R().handNumber = 40;
    EXPECT_FALSE(state.IsGameOver());
    state.SetScore(1, 500);
    EXPECT_TRUE(state.IsGameOver());
    EXPECT_EQ(skatAssertsSeen, 0);
}

// Matadors are the unbroken run of top trumps from the JC down, either held or missing. JC JS
// without the JH is "with 2"; JH JD without the JC and JS is "without 2". In Clubs the run may go
// on past the jacks: four jacks, AC, 10C and KC make 7, stopped by the missing QC. Null has no
// trumps and gives 0.
TEST_F(SkatPlayTest, MatadorsWithAndWithout)
{
    struct Case {
        i32 contract;
        const char* dealt;
        const char* skat;
        // Whether the two skat cards count as held by the declarer.
        bool withSkat;
        int matadors;
        bool lacksClubJack;
    };
    const Case cases[] = {
        {SKATCT_CLUBS, "JC JS AH 7H 8H 9H 10H KH QH 7D", "8D 9D", false, 2, false},
        {SKATCT_CLUBS, "JH JD AH 7H 8H 9H 10H KH QH 7D", "8D 9D", false, 2, true},
        {SKATCT_CLUBS, "JH JD AH 7H 8H 9H 10H KH QH 7D", "JS 9D", true, 1, true},  // the skat shortens it
        {SKATCT_CLUBS, "JC JS JH JD AC 10C KC 7H 8H 9H", "8D 9D", false, 7, false},
        {SKATCT_GRAND, "JC JS JH JD AC 10C KC 7H 8H 9H", "8D 9D", false, 4, false},  // Grand at most 4
        {SKATCT_GRAND, "AC 10C KC QC 7H 8H 9H AD 10D KD", "8D 9D", false, 4, true},
        {SKATCT_NULL, "JC JS JH JD AC 10C KC 7H 8H 9H", "8D 9D", false, 0, false},
    };
    for (const Case& c : cases) {
        state.ResetGames();
        R().gameStage = SKAT_GS_CHOOSE_CONTRACT;
        Hand(1, c.dealt);
        Skat(c.skat);
        EXPECT_EQ(state.GetNumMatadors(1, c.contract, c.withSkat), c.matadors) << c.dealt;
        EXPECT_EQ(state.LacksClubJack(1, c.withSkat), c.lacksClubJack);
    }
    // A jack in the skat lowers a declarer's run of missing jacks.
    state.ResetGames();
    R().gameStage = SKAT_GS_EXCHANGE_SKAT;
    R().declarer = 1;
    Hand(1, "JH JD AH 7H 8H 9H 10H KH QH 7D");
    // The hand alone lacks the JC and JS, a run of 2; with the JS from the skat just the JC is
    // missing, a run of 1. The next skat, "8D 9D", holds no trump jack, so the run stays at 2 and
    // nothing is lowered.
    Skat("JS 9D");
    EXPECT_TRUE(state.ComputeSkatLowersMatadors());
    Skat("8D 9D");
    EXPECT_FALSE(state.ComputeSkatLowersMatadors());
    EXPECT_EQ(skatAssertsSeen, 0);
}

// The state is changed a field or two at a time, so that each refusal can be traced to one
// condition. Later checks build on what earlier ones left behind; keep the order when adding a
// case.
TEST_F(SkatPlayTest, KontraSchenkenAndFinishEarlyWindows)
{
    Set(SKAT_ALLOW_KONTRA, 1);
    Playing(SKATCT_CLUBS, 1, 18);  // forehand 0 (the human) is an opponent
    Hand(0, "AC KC");
    EXPECT_TRUE(state.CanKontraNow(false));
    // A multiplier of 1 means nobody has doubled yet, and 2 that Kontra was said. The opponents'
    // window is then closed and the declarer's Re opens, which is why the turn moves to player 1
    // below.
    R().multiplier = 2;
    EXPECT_FALSE(state.CanKontraNow(false)) << "Kontra said";
    R().currentPlayer = 1;
    EXPECT_FALSE(state.CanKontraNow(false)) << "a computer declarer, unforced";
    EXPECT_TRUE(state.CanKontraNow(true)) << "Re answers the Kontra";
    R().trickNumber = 2;
    EXPECT_TRUE(state.CanKontraNow(true)) << "Re in trick 2";
    // Without a Kontra there is nothing to answer, so this asks whether an opponent may still open
    // the doubling in trick 2. Re alone may come that late.
    R().multiplier = 1;
    R().currentPlayer = 0;
    EXPECT_FALSE(state.CanKontraNow(false)) << "no Kontra in trick 2";
    R().trickNumber = 3;
    R().multiplier = 2;
    R().currentPlayer = 1;
    EXPECT_FALSE(state.CanKontraNow(true)) << "not after trick 2";
    // Restores the state in which Kontra was allowed at the start, leaving the bid-only option as
    // the one reason for the refusal.
    R().trickNumber = 1;
    R().multiplier = 1;
    R().currentPlayer = 0;
    Set(SKAT_KONTRA_ONLY_IF_BID, 1);
    EXPECT_FALSE(state.CanKontraNow(false)) << "only a bidder";
    state.SetHasBid(0, true);
    EXPECT_TRUE(state.CanKontraNow(false));
    ASSERT_TRUE(state.PlayCard(0, Card("AC")));
    EXPECT_FALSE(state.CanKontraNow(false)) << "once the player has played to the trick";
    R().contract = SKATCT_RAMSCH;
    EXPECT_FALSE(state.CanKontraNow(true));

    R().contract = SKATCT_CLUBS;
    EXPECT_FALSE(state.CanSchenkenNow()) << "Schenken off";
    Set(SKAT_ALLOW_SCHENKEN, 1);
    EXPECT_TRUE(state.CanSchenkenNow());
    // Player 0 still has the turn, so this changes the role of the player being asked and nothing
    // else.
    R().declarer = 0;
    EXPECT_FALSE(state.CanSchenkenNow()) << "never the declarer";

    // Claiming the rest: the leader holding every remaining trick, in tricks 6 to 9.
    Playing(SKATCT_GRAND, 0, 18);
    // Four cards each fit the start of trick 7, with six of ten tricks gone. No opponent holds a
    // jack or a club, so nothing can beat these four cards.
    Hand(0, "JC JS AC 10C");
    Hand(1, "7H 8H 9H KH");
    Hand(2, "7D 8D 9D KD");
    R().trickNumber = 5;
    EXPECT_FALSE(state.CanFinishHandEarly(0)) << "trick 5";
    R().trickNumber = 7;
    // trickWinner is indexed from 0, so slot 5 is trick 6. Its winner leads trick 7, which makes
    // player 0 the leader.
    R().trickWinner[5] = 0;
    EXPECT_TRUE(state.CanFinishHandEarly(0));
    EXPECT_FALSE(state.CanFinishHandEarly(1)) << "not the leader";
    Hand(1, "7H 8H 9H KC");
    EXPECT_TRUE(state.CanFinishHandEarly(0)) << "a lower club beats neither club";
    // Refused although leading the JC would draw the JH: one opposing card able to beat the AC or
    // 10C is enough.
    Hand(1, "7H 8H 9H JH");
    EXPECT_FALSE(state.CanFinishHandEarly(0)) << "a jack beats the aces";
    // Brings back the hand that allowed the claim, so the request flag is what blocks it; the flag
    // is then cleared in turn before the option is tested.
    Hand(1, "7H 8H 9H KH");
    state.SetRequestedFinishHandEarly(true);
    EXPECT_FALSE(state.CanFinishHandEarly(0)) << "asked once a hand";
    state.SetRequestedFinishHandEarly(false);
    Set(SKAT_ALLOW_FINISH_EARLY, 0);
    EXPECT_FALSE(state.CanFinishHandEarly(0)) << "the option off";
}

TEST_F(SkatPlayTest, FinishHandEarlyFromTrickSix)
{
    DealAndDeclare(SKATCT_GRAND);
    // Fifteen cards are five full tricks of three, which leaves trick 6 about to start and five
    // cards in each hand.
    for (int i = 0; i < 15; ++i)
        PlayFirstLegal();
    ASSERT_EQ(state.GetTrickNumber(), 6);
    const int claimer = state.GetCurrentPlayer();
    // Whole records are copied before the claim, because finishing early fills in the played cards
    // of the remaining tricks and the hands must come out unchanged.
    SkatPlayerRecord before[3];
    std::copy(std::begin(R().players), std::end(R().players), before);
    state.SetRequestedFinishHandEarly(true);
    state.FinishHandEarly();
    EXPECT_EQ(state.GetTrickNumber(), 11);
    for (int p = 0; p < 3; ++p) {
        // Compares all twelve slots, so the order of the cards and the empty slots have to match
        // too, not just the set of cards.
        EXPECT_EQ(std::vector<CardCode>(R().players[p].hand, R().players[p].hand + 12),
                  std::vector<CardCode>(before[p].hand, before[p].hand + 12))
            << "the hands are put back";
        for (int t = 1; t <= 10; ++t)
            EXPECT_NE(R().players[p].playedCards[t - 1], EMPTY_CARD) << t;
    }
    for (int t = 6; t <= 10; ++t)
        EXPECT_EQ(R().trickWinner[t - 1], claimer);
    // The record kept for trick 7 shows the state as that trick began: trick 6 already has its
    // winner in slot 5. It does not carry the finish request, although the flag was set before the
    // claim.
    EXPECT_EQ(state.GetTrickRecord(7).trickNumber, 7);
    EXPECT_EQ(state.GetTrickRecord(7).requestedFinishHandEarly, 0);
    EXPECT_EQ(state.GetTrickRecord(7).trickWinner[5], claimer);
    EXPECT_EQ(skatAssertsSeen, 0);
}

TEST_F(SkatPlayTest, VoidsAreMarkedWithTheirTrick)
{
    Playing(SKATCT_HEARTS, 1, 18);
    Hand(0, "AH 7C");
    Hand(1, "JC 8C");
    Hand(2, "AC 9C");
    // The AH is a trump in Hearts and the JC beats it, so player 1 wins. Player 2 holds two clubs
    // and may throw the AC, which reveals the void.
    PlayTrick("AH JC AC");  // a trump lead: player 2 shows no trump
    EXPECT_FALSE(state.IsVoid(1, HEARTS));
    EXPECT_TRUE(state.IsVoid(2, HEARTS)) << "in a suit game the trump suit's number";
    EXPECT_EQ(state.GetVoidTrick(2, HEARTS), 1);
    EXPECT_EQ(state.GetTrickWinner(1), 1);
    EXPECT_EQ(state.GetLeader(2), 1);
    // The same AH lead seen two ways: true gives the suit number of the trump suit, false gives
    // TRUMPS.
    EXPECT_EQ(state.GetLedSuit(true, 1), HEARTS);
    EXPECT_EQ(state.GetLedSuit(false, 1), TRUMPS);
    EXPECT_EQ(state.GetTrickOfCard(2, Card("AC")), 1);
    EXPECT_TRUE(state.WasCardPlayed(JACK, CLUBS));
    EXPECT_FALSE(state.WasCardPlayed(SEVEN, CLUBS));
    EXPECT_EQ(skatAssertsSeen, 0);
}

TEST_F(SkatPlayTest, SkatIsTakenAndLaidAway)
{
    state.ResetGames();
    state.DealAll();
    R().declarer = 1;
    R().gameStage = SKAT_GS_EXCHANGE_SKAT;
    // Saved first, because PickUpSkat empties the skat and moves both cards into the declarer's
    // hand of twelve.
    const CardCode s0 = state.GetSkat()[0], s1 = state.GetSkat()[1];
    state.PickUpSkat();
    EXPECT_EQ(state.GetPlayerHandSize(1), 12);
    EXPECT_EQ(state.GetOriginalSkat()[0], s0);
    EXPECT_EQ(state.GetReceivedSkat()[1], s1);
    EXPECT_TRUE(state.HasTakenSkat(1));
    EXPECT_EQ(state.GetSkat()[0], EMPTY_CARD);
    EXPECT_TRUE(state.HadCard(1, s0, true)) << "the original skat counts";
    EXPECT_FALSE(state.Discard(state.GetHandCard(1, 0), state.GetHandCard(1, 0))) << "one card twice";
    // Looked up before the discard, after which indices 2 and 5 no longer name these cards. The
    // first index must land in skat slot 0, the second in slot 1.
    const CardCode d0 = state.GetHandCard(1, 2), d1 = state.GetHandCard(1, 5);
    EXPECT_TRUE(state.DiscardByIndex(2, 5));
    EXPECT_EQ(state.GetSkat()[0], d0);
    EXPECT_EQ(state.GetSkat()[1], d1);
    EXPECT_EQ(state.GetPlayerHandSize(1), 10);

    // Schieberamsch: no jack may be pushed.
    Set(SKAT_RAMSCH_VERSION, SKATR_SCHIEBERAMSCH);
    R().ramschStage = RAMSCH_GS_EXCHANGE_SKAT;
    Hand(2, "JC 7C 8C 9C 10C QC KC AC 7D 8D");
    Skat("9D 10D");
    state.PickUpSkat(2);
    EXPECT_FALSE(state.Discard(2, Card("JC"), Card("7C")));
    EXPECT_EQ(state.GetPlayerHandSize(2), 12);
    // One card from the dealt hand and one just picked up: both may be pushed on, since neither is
    // a jack.
    EXPECT_TRUE(state.Discard(2, Card("AC"), Card("10D")));
    state.SetTookRamschSkat(0, false);
    EXPECT_EQ(R().multiplier, 2) << "pushing unseen doubles";
}

}  // namespace

namespace {

// Seeded hands of random legal play in every kind of game: after each trick every card is in one
// place and the record passes the restore check; a played-out hand counts 120 points, and its
// score follows without a report.
TEST_F(SkatPlayTest, RandomLegalHandsKeepTheCardsWhole)
{
    const i32 contracts[] = {SKATCT_NULL, SKATCT_CLUBS, SKATCT_SPADES, SKATCT_HEARTS, SKATCT_DIAMONDS, SKATCT_GRAND,
                             SKATCT_RAMSCH};
    int playedOut = 0;
    // 210 hands over seven contracts give thirty of each.
    for (int hand = 0; hand < 210; ++hand) {
        const i32 contract = contracts[hand % 7];
        DealAndDeclare(contract == SKATCT_RAMSCH ? SKATCT_GRAND : contract);
        // The deal is made as a Grand when a Ramsch is wanted, as a Ramsch is not declared by a
        // bidder; this line then turns it into one. For the other contracts it sets the same value
        // again.
        state.SetContract(contract);
        while (!state.IsHandOver()) {
            const int p = state.GetCurrentPlayer();
            std::vector<CardCode> legal;
            for (int i = 0; i < state.GetPlayerHandSize(p); ++i)
                if (state.IsLegalPlay(p, state.GetHandCard(p, i)))
                    legal.push_back(state.GetHandCard(p, i));
            ASSERT_FALSE(legal.empty());
            ASSERT_TRUE(state.PlayCard(p, legal[static_cast<size_t>(RandomBelow(static_cast<i32>(legal.size())))]));
            // Runs while the player who just played is still the current one; the turn moves on
            // afterwards.
            state.UpdateVoids();
            state.AdvanceCurrentPlayer();
            if (state.IsTrickOver()) {
                // The winner is taken from the cards on the table and stored before NextTrick
                // moves on to an empty trick. The same player is then given the lead.
                const int winner = state.GetTrickWinnerOfCards();
                state.SetTrickWinner(winner, -1);
                state.NextTrick();
                state.SetCurrentPlayer(winner);
                ASSERT_TRUE(IsSkatRecordSound(R())) << hand;
            }
        }
        // A hand can end before trick 11, as when a Null declarer takes a trick. Some cards are
        // then still held, and the points taken do not add up to 120.
        if (state.GetTrickNumber() == 11) {
            ++playedOut;
            int points = state.GetSkatPoints();
            for (int q = 0; q < 3; ++q)
                points += state.GetPointsTakenBy(q, false);
            EXPECT_EQ(points, 120) << hand;
        }
        state.SetGameStage(SKAT_GS_SCORING);
        std::vector<std::string> lines;
        i32 changes[3];
        state.ScoreHand(true, &lines, changes, "You");
        EXPECT_GE(lines.size(), 5u) << hand;
        std::vector<u8> block(SKAT_SAVE_BLOCK_SIZE);
        state.WriteSaveBlock(block.data());
        ASSERT_TRUE(IsSkatSaveBlockSound(block.data(), block.size())) << hand;
    }
    // Guards the 120-point check against passing because too few hands got that far; the thirty
    // Nulls may break off early.
    EXPECT_GT(playedOut, 150);
    EXPECT_EQ(skatAssertsSeen, 0);
}

}  // namespace

namespace {

TEST_F(SkatPlayTest, WhoConcededWhoDoubledAndWhoTookTheRamschSkat)
{
    Playing(SKATCT_SPADES, 1, 18);
    R().gameStage = SKAT_GS_CHOOSE_CONTRACT;
    R().concededPlayer = 1;
    EXPECT_TRUE(state.DidDeclarerConcede());
    EXPECT_FALSE(state.DidOpponentConcede());
    R().concededPlayer = 2;
    EXPECT_FALSE(state.DidDeclarerConcede());
    EXPECT_FALSE(state.DidOpponentConcede()) << "Schenken off";
    Set(SKAT_ALLOW_SCHENKEN, 1);
    EXPECT_TRUE(state.DidOpponentConcede());
    // One stage earlier than the check above, with the same conceding player, so the stage alone
    // turns the answer.
    R().gameStage = SKAT_GS_EXCHANGE_SKAT;
    EXPECT_FALSE(state.DidOpponentConcede()) << "before the contract";

    R().gameStage = SKAT_GS_PLAYING;
    // Opponent 2 doubled and declarer 1 doubled back, both in trick 1. The two lookups tell Kontra
    // from Re by which side the player is on.
    state.SetDoubledInTrick(2, 1);
    state.SetDoubledInTrick(1, 1);
    EXPECT_EQ(state.GetKontraPlayer(), -1) << "from trick 2 on";
    EXPECT_FALSE(state.CanReviewLastTrick());
    R().trickNumber = 2;
    EXPECT_EQ(state.GetKontraPlayer(), 2);
    EXPECT_EQ(state.GetRePlayer(), 1);
    EXPECT_TRUE(state.CanReviewLastTrick());

    Set(SKAT_RAMSCH_VERSION, SKATR_SCHIEBERAMSCH);
    R().contract = SKATCT_RAMSCH;
    R().ramschStage = RAMSCH_GS_PLAYING;
    R().dealer = 0;  // pushed by 1, 2, 0; the search starts at 2
    // With all three flags at 0 everybody pushed the skat on unseen. Each pass doubles, so three
    // passes give 2 x 2 x 2 = 8.
    for (int p = 0; p < 3; ++p)
        R().players[p].tookRamschSkat = 0;
    EXPECT_EQ(state.GetLastSchieberamschSkatTaker(), -1);
    EXPECT_EQ(state.GetRamschNumSkatPasses(), 3);
    EXPECT_EQ(state.GetSchiebeFactor(), 8);
    R().players[1].tookRamschSkat = 1;
    EXPECT_EQ(state.GetLastSchieberamschSkatTaker(), 1);
    // Players 1 and 0 have now both taken it. Player 0, the dealer, pushes last, so the answer
    // moves from 1 to 0.
    R().players[0].tookRamschSkat = 1;
    EXPECT_EQ(state.GetLastSchieberamschSkatTaker(), 0);
    EXPECT_EQ(skatAssertsSeen, 0);
}

}  // namespace
