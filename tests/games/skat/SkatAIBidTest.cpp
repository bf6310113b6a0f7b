// The computer player's hand evaluation, bidding, skat, contract, doubling and giving up, on
// constructed hands whose answers follow the rules in order.
#include "SkatTestSupport.h"

#include "games/skat/SkatAI.h"

#include <algorithm>

namespace {

class SkatAIBidTest : public SkatTest {
public:
    void SetUp() override
    {
        SkatTest::SetUp();
        skatState = &state;
        ai.SetLogCapture(&log);
        R().dealer = 2;  // forehand 0, middlehand 1
        R().gameStage = SKAT_GS_AUCTION_FM;
        R().currentPlayer = 1;
        R().concededPlayer = -1;
    }
    void TearDown() override
    {
        skatState = nullptr;
        SkatTest::TearDown();
    }
    // Player 1 (middlehand, not forehand) holds the hand.
    void Seat(const char* hand, int skill, int p = 1)
    {
        Hand(p, hand);
        ai.SetPlayer(p, skill);
    }
    // A declarer who has picked up the skat: 12 cards, the last two the skat as dealt.
    void PickedUp(const char* twelve, i32 sortContract)
    {
        Hand(1, twelve);
        R().declarer = 1;
        R().gameStage = SKAT_GS_EXCHANGE_SKAT;
        R().bid = 18;
        state.SetOriginalSkat(R().players[1].hand[10], R().players[1].hand[11]);
        state.SetPlayerSortContract(1, sortContract);
    }
    std::vector<CardCode> Discards(int skill)
    {
        CardCode c1 = EMPTY_CARD, c2 = EMPTY_CARD;
        ai.ChooseSkatCards(1, skill, &c1, &c2);
        std::vector<CardCode> cards = {c1, c2};
        std::sort(cards.begin(), cards.end());
        return cards;
    }
    static std::vector<CardCode> Sorted(const char* text)
    {
        std::vector<CardCode> cards = Cards(text);
        std::sort(cards.begin(), cards.end());
        return cards;
    }

    SkatAI ai;
    std::string log;
};

constexpr const char* kFourJacksTwoAces = "JC JS JH JD AC 7C AS 7S 8H 9D";

TEST_F(SkatAIBidTest, JackValueAndStrengths)
{
    struct Row {
        const char* hand;
        float jackValue, grandSide, voidValue;
        int suit;
        float suitStrength;
    };
    const Row rows[] = {
        // One jack (1.0), an ace, a ten; the ace, ten and king of clubs add 2.5.
        {"JC AC 10C KC 7D 8D 9H 8H 7S 8S", 5.0f, 3.0f, 0.0f, CLUBS, 4.0f},
        // Four jacks (5.0) and two aces; two singletons are worth 1.0 beside four jacks.
        {kFourJacksTwoAces, 7.0f, 2.0f, 1.0f, CLUBS, 7.0f},
        // The spades jack alone (0.5), two aces, a ten, ace-ten-king of hearts (2.5); four hearts
        // with ace, ten and king count 4.0 beside a grand.
        {"JS AH 10H KH QH 9S 8S 7S AD 7C", 5.5f, 5.0f, 0.0f, HEARTS, 6.0f},
    };
    for (const Row& row : rows) {
        Seat(row.hand, 2);
        EXPECT_FLOAT_EQ(ai.GetJackValue(), row.jackValue) << row.hand;
        EXPECT_FLOAT_EQ(ai.GetSideStrength(TRUMPS), row.grandSide) << row.hand;
        EXPECT_FLOAT_EQ(ai.GetVoidValue(), row.voidValue) << row.hand;
        EXPECT_FLOAT_EQ(ai.GetSuitStrength(row.suit), row.suitStrength) << row.hand;
    }
}

TEST_F(SkatAIBidTest, GrandAndSuitTestsBySkill)
{
    struct Row {
        const char* hand;
        int suit;
        bool grand[3], grandHand, longSuit, suitPlayable[3], suitHand;
    };
    const Row rows[] = {
        // Four jacks and two aces: a grand at every skill, and hand (rule 3).
        {kFourJacksTwoAces, CLUBS, {true, true, true}, true, true, {true, true, true}, false},
        // The same with a lone ten beside exactly two aces: no hand grand.
        {"JC JS JH JD AC 7C AS 7S 10H 9D", CLUBS, {true, true, true}, false, true, {true, true, true}, false},
        // One jack, nothing else: no grand; five hearts with the ace play at every skill.
        {"JS AH 10H KH QH 9S 8S 7S AD 7C", HEARTS, {false, false, false}, false, false, {true, true, true}, false},
        // Five small hearts with the diamonds jack: only the poor player takes them.
        {"JD 9H 8H 7H QH KC 7C 8S 9S 7D", HEARTS, {false, false, false}, false, false, {true, false, false}, false},
    };
    for (const Row& row : rows) {
        for (int skill = 1; skill <= 3; ++skill) {
            Seat(row.hand, skill);
            EXPECT_EQ(ai.IsGrandPlayable(), row.grand[skill - 1]) << row.hand << " skill " << skill;
            EXPECT_EQ(ai.IsSuitPlayable(row.suit), row.suitPlayable[skill - 1]) << row.hand << " skill " << skill;
        }
        Seat(row.hand, 2);
        EXPECT_EQ(ai.IsGrandHandPlayable(), row.grandHand) << row.hand;
        EXPECT_EQ(ai.IsLongTrumpSuit(row.suit), row.longSuit) << row.hand;
        EXPECT_EQ(ai.IsSuitHandPlayable(row.suit), row.suitHand) << row.hand;
    }
}

TEST_F(SkatAIBidTest, NullLosers)
{
    struct Row {
        const char* cards;
        int clubs, total;
        bool playable, open, hand;
    };
    const Row rows[] = {
        {"7C 8C 9C 7D 8D 7H 8H 9H 7S 8S", 0, 0, true, true, true},
        {"AC KC 7D 8D 9D 7H 8H 9H 7S 8S", 2, 2, false, false, false},
        // A singleton ten: one loser, and a bad suit without a void.
        {"10C 7D 8D 9D 7H 8H 9H 7S 8S 9S", 1, 1, true, false, false},
        // Five clubs with 7, 8, 9: the jack above the nine, the ace above the jack.
        {"7C 8C 9C JC AC 7D 8D 7H 8H 7S", 2, 2, false, false, false},
    };
    for (const Row& row : rows) {
        Seat(row.cards, 2);
        EXPECT_EQ(ai.GetNullLosersInSuit(CLUBS), row.clubs) << row.cards;
        EXPECT_EQ(ai.CountNullLosers(), row.total) << row.cards;
        EXPECT_EQ(ai.IsNullPlayable(), row.playable) << row.cards;
        EXPECT_EQ(ai.IsNullOpenPlayable(), row.open) << row.cards;
        EXPECT_EQ(ai.IsNullHandPlayable(), row.hand) << row.cards;
    }
}

// The four jacks and two aces bid a hand grand: 24 x (hand 1 + 4 matadors + 1) = 144, and the log
// names only the grand (the suits are worth less).
TEST_F(SkatAIBidTest, MaximumBidAndTheBid)
{
    Seat(kFourJacksTwoAces, 2);
    EXPECT_EQ(ai.GetMaxBid(), 144);
    EXPECT_EQ(log, "Player 1 bids and could choose grand\n");
    EXPECT_EQ(state.GetPlayerSortContract(1), SKATCT_GRAND);
    EXPECT_EQ(state.GetPlayerFlag(1), 1) << "the hand flag of the value estimate";

    struct Row {
        i32 stage, bid;
        int seat;
        i32 answer;
    };
    for (const Row& row : {Row{SKAT_GS_AUCTION_FM, 0, 1, 18}, Row{SKAT_GS_AUCTION_FM, 144, 1, 0},
                           Row{SKAT_GS_AUCTION_FM, 144, 0, 144}, Row{SKAT_GS_NO_BIDS_YET, 0, 0, 18}}) {
        Hand(row.seat, kFourJacksTwoAces);
        R().gameStage = row.stage;
        R().bid = row.bid;
        R().currentPlayer = static_cast<i8>(row.seat);
        EXPECT_EQ(ai.ChooseBid(row.seat, 2), row.answer) << "bid " << row.bid << " seat " << row.seat;
    }
    // One jack and the clubs ace, ten and king: nothing reaches the expert's thresholds.
    log.clear();
    Hand(1, "JC AC 10C KC 7D 8D 9H 8H 7S 8S");
    R().gameStage = SKAT_GS_AUCTION_FM;
    R().bid = 0;
    R().currentPlayer = 1;
    EXPECT_EQ(ai.ChooseBid(1, 3), 0);
    EXPECT_EQ(log, "");
    EXPECT_EQ(skatAssertsSeen, 0);
}

TEST_F(SkatAIBidTest, PassSkatUnseen)
{
    Set(SKAT_RAMSCH_VERSION, SKATR_SCHIEBERAMSCH);
    // A single queen (1): pass the skat on unseen.
    Seat("7C 8C 9C 7D 8D 9D 7H 8H 9H QS", 2);
    EXPECT_TRUE(ai.PassSkatUnseen());
    // Two jacks (4) and a void (-1): 3 is not below 3.
    Seat("JC JS 7C 8C 9C 7D 8D 9D 7H 8H", 2);
    EXPECT_FALSE(ai.PassSkatUnseen());
}

TEST_F(SkatAIBidTest, SkatCards)
{
    // A grand: the two diamonds (both rated 5) go.
    PickedUp("JC JS JH AC 10C KC QC 9C QD 9D AH AS", SKATCT_GRAND);
    EXPECT_EQ(Discards(2), Sorted("QD 9D"));
    EXPECT_NE(log.find("After looking at skat cards, AI intends to play Grand\n"), std::string::npos) << log;
    // The lone ten (7) first; beside it the short diamonds give their low card, the nine being
    // small.
    PickedUp("JC JS JH AC 10C KC QC 9C 8C 10H 9D 8D", SKATCT_CLUBS);
    EXPECT_EQ(Discards(2), Sorted("10H 8D"));
    // No contract at all: the skat goes back as it was dealt.
    log.clear();
    PickedUp("9C KC 9D KD 9H KH QS KS 8C QH 7D 8H", SKATCT_DIAMONDS);
    EXPECT_EQ(Discards(2), Sorted("7D 8H"));
    EXPECT_NE(log.find("Game type = 0, state stage = 6 in GetPossibleWinningGame()\n"), std::string::npos) << log;
    EXPECT_NE(log.find("Player 1 chooses these cards for skat: 7 2 and 8 3\n"), std::string::npos) << log;
    EXPECT_EQ(skatAssertsSeen, 0);
}

// In Schieberamsch a jack rated by its slot alone is replaced by the first other card.
TEST_F(SkatAIBidTest, NoJackIsPushedOnInRamsch)
{
    Set(SKAT_RAMSCH_VERSION, SKATR_SCHIEBERAMSCH);
    Hand(1, "JD 7C 8C 9C QC 7H 8H 9H KH 7S 8S 9S");
    R().gameStage = SKAT_GS_EXCHANGE_SKAT;
    R().ramschStage = RAMSCH_GS_EXCHANGE_SKAT;
    R().contract = SKATCT_RAMSCH;
    state.SetReceivedSkat(Card("8S"), Card("9S"));
    state.SetPlayerSortContract(1, SKATCT_NULL);
    const std::vector<CardCode> cards = Discards(2);
    EXPECT_TRUE(std::none_of(cards.begin(), cards.end(), [](CardCode c) { return GetRank(c) == JACK; }));
    EXPECT_NE(std::find(cards.begin(), cards.end(), Card("KH")), cards.end()) << "the highest counting card";
    EXPECT_NE(log.find("Jack in skat, replace with another card\n"), std::string::npos) << log;
    EXPECT_EQ(skatAssertsSeen, 1) << "the jack's assertion";
}

TEST_F(SkatAIBidTest, KontraAndRe)
{
    R().gameStage = SKAT_GS_PLAYING;
    R().trickNumber = 1;
    R().declarer = 2;
    struct Row {
        i32 contract;
        const char* hand;
        bool kontra;
    };
    const Row rows[] = {
        // Null: two voids (6), a pair with the 7 (3), eight spades with the 7 (2).
        {SKATCT_NULL, "7H 8H 7S 8S 9S 10S JS QS KS AS", true},
        {SKATCT_NULL, "7C 9C JC 8D 10D 9H QH KS AS 10S", false},
        // Hearts: the clubs and spades jacks (2.5), three plain trumps, two aces and a ten (8.0).
        {SKATCT_HEARTS, "JC JS AH 10H 9H AC AD 10D KS 7S", true},
        {SKATCT_HEARTS, "JD 9H 8H AC 7C AD 7D KS 7S 8S", false},
    };
    for (const Row& row : rows) {
        R().contract = row.contract;
        Hand(1, row.hand);
        EXPECT_EQ(ai.DecideKontra(1, 3), row.kontra) << row.hand;
    }
    R().declarer = 1;
    R().contract = SKATCT_GRAND;
    Hand(1, "JC JS JH JD AC 10C KC AS 10S AH");
    EXPECT_TRUE(ai.DecideRe(1, 3));
    R().contract = SKATCT_HEARTS;
    Hand(1, "JD 7H 8H 9H QH AC 7C 8D 9D 7S");
    EXPECT_FALSE(ai.DecideRe(1, 3));
    EXPECT_EQ(skatAssertsSeen, 0);
}

// A declarer whose skat lowered his matadors and whose game is worth less than the bid gives up,
// at skill 3 only.
TEST_F(SkatAIBidTest, AnOverbidDeclarerGivesUpAtSkill3)
{
    struct Row {
        i32 bid;
        int skill;
        bool gives, asserts;
    };
    for (const Row& row : {Row{120, 3, true, true}, Row{120, 2, false, false}, Row{18, 3, false, false}}) {
        skatAssertsSeen = 0;
        Hand(1, "JS JH AC 10C KC QC 9C 7D 8H 7S");
        R().gameStage = SKAT_GS_CHOOSE_CONTRACT;
        R().declarer = 1;
        R().currentPlayer = 1;
        R().handGame = 0;
        R().bid = row.bid;
        state.SetSkatLowersMatadors(true);
        state.SetPlayerSortContract(1, SKATCT_CLUBS);
        state.SetPlayerFlag(1, 0);
        EXPECT_EQ(ai.DecideGiveUp(1, row.skill), row.gives) << row.bid << " skill " << row.skill;
        // Overbid, no contract reaches the bid: the chooser's own report.
        EXPECT_EQ(skatAssertsSeen, row.asserts ? 1 : 0) << row.bid << " skill " << row.skill;
    }
}

}  // namespace
