// Scoring: game values, the overbid rule, Kontra and Re, concessions, Null, and Ramsch with its
// factors and skat rules; the score sheet's lines.
#include "SkatTestSupport.h"

#include "card/LogicalDeck.h"

namespace {

// Lays out finished hands by decree, each trick given straight to its winner, and checks what the
// state makes of them: the game value, each player's change and the lines of the score sheet. A
// test sets up the contract, the dealt hand, the skat and the tricks, then calls Scoring() to put
// the state in the scoring stage. Details such as a hand game or a multiplier are written into the
// record before Score() runs ScoreHand and hands back its figures. In the lines player 0 is the
// human under this name, player 1 is West and player 2 East.
constexpr const char* kHuman = "You";

class SkatScoringTest : public SkatTest {
public:
    // A suit game or Grand of West (player 1), forehand South leads; the declarer takes 63 card
    // points in two tricks, the opponents 11 in one.
    void SuitGame(i32 contract, const char* dealt, i32 bid)
    {
        // The dealt hand and the tricks need not hold the same cards: the hand fixes the run of
        // jacks, the tricks fix the points. They bring the declarer 32 + 31 = 63 points and the
        // opponents 11, with nothing in the skat. 63 is past the 61 for a win and short of the 90
        // for Schneider, so no such level enters the value.
        Playing(contract, 1, bid);
        Hand(1, dealt);
        Skat("7S 8S");
        Award(1, "AS 10S AD");
        Award(1, "10D AC 10C");
        Award(0, "KH QH KD");
        Scoring();
    }
    // The deck without the skat dealt three cards a trick in the deck's order (clubs 7..A,
    // diamonds, hearts, spades), each trick to its winner.
    void RamschHand(const char* skat, const int winners[SKAT_HAND_SIZE])
    {
        Playing(SKATCT_RAMSCH, 0, 0);
        Skat(skat);
        LogicalDeck deck;
        deck.Create(DECK_SKAT);
        std::vector<CardCode> cards;
        // Each dealt card goes to the front, so the list ends up in the reverse of the dealing
        // order, which is the deck's own order.
        while (!deck.IsEmpty())
            cards.insert(cards.begin(), deck.DealCard());
        // Both skat cards must be in the deck, as erase takes the position that find returns. 32
        // less 2 leaves the 30 cards that ten tricks need.
        for (CardCode c : Cards(skat))
            cards.erase(std::find(cards.begin(), cards.end(), c));
        // Trick t takes the cards 3t to 3t + 2, one for each player, so the last trick ends at
        // index 29. Who holds a card has no meaning here; only the winner of the trick is chosen.
        for (int t = 0; t < SKAT_HAND_SIZE; ++t) {
            for (int p = 0; p < 3; ++p)
                R().players[p].playedCards[t] = cards[static_cast<size_t>(3 * t + p)];
            R().trickWinner[t] = winners[t];
        }
        // The tricks were written directly into the record, so the count is moved past the tenth
        // trick here as well.
        R().trickNumber = 11;
        Scoring();
    }
    // Scores the hand once and applies the result to the running scores. ScoreHand gives the
    // changes both in its array and in the figures, and the two must agree for each player. A test
    // that does not read the report leaves lines null and a local list takes it.
    SkatScoreFigures Score(std::vector<std::string>* lines = nullptr)
    {
        SkatScoreFigures figures;
        i32 changes[3] = {};
        std::vector<std::string> own;
        state.ScoreHand(true, lines ? lines : &own, changes, kHuman, &figures);
        for (int p = 0; p < 3; ++p)
            EXPECT_EQ(changes[p], figures.changes[p]);
        return figures;
    }
};

TEST_F(SkatScoringTest, SuitAndGrandGamesAsATable)
{
    // The change is that of the declarer, player 1, after all factors. The value is the game as
    // played, before an overbid raises it or a loss doubles it: a row can have value 36 and change
    // -192.
    struct Case {
        const char* what;
        i32 contract;
        const char* dealt;
        i32 bid;
        bool hand;
        i32 multiplier;
        i32 change;
        i32 value;
    };
    // Jacks held or missing from the top, plus one for the game, times the base value. Clubs with
    // 1 is 2 x 12 = 24, below the bid of 30, so the loss is reckoned from 36, the next multiple of
    // 12, and doubled to 72. With only the jack of diamonds the hand is without 3, game 4, hand 5:
    // 5 x 9 = 45. A bid of 40 on 36 goes up to 48, then x 2 for the loss and x 2 for Kontra: 192.
    const Case cases[] = {
        {"clubs bid 30 worth 24", SKATCT_CLUBS, "JC 7C 8C 9C AH 7H 8H 9H 7D 8D", 30, false, 1, -72, 24},
        {"diamonds with 1 won", SKATCT_DIAMONDS, "JC 7C 8C 9C AH 7H 8H 9H 7D 8D", 18, false, 1, 18, 18},
        {"without 3 hand", SKATCT_DIAMONDS, "JD 7C 8C 9C AH 7H 8H 9H 7D 8D", 18, true, 1, 45, 45},
        {"Kontra and Re on 36", SKATCT_CLUBS, "JC JS 8C 9C AH 7H 8H 9H 7D 8D", 18, false, 4, 144, 36},
        {"Kontra on a lost hand", SKATCT_CLUBS, "JC JS 8C 9C AH 7H 8H 9H 7D 8D", 40, false, 2, -192, 36},
        {"Grand with 4", SKATCT_GRAND, "JC JS JH JD AH 7H 8H 9H 7D 8D", 18, false, 1, 120, 120},
    };
    Set(SKAT_ALLOW_KONTRA, 1);
    for (const Case& c : cases) {
        SuitGame(c.contract, c.dealt, c.bid);
        R().handGame = c.hand ? 1 : 0;
        R().multiplier = c.multiplier;
        const SkatScoreFigures f = Score();
        EXPECT_EQ(f.changes[1], c.change) << c.what;
        EXPECT_EQ(f.gameValue, c.value) << c.what;
        EXPECT_EQ(f.changes[0], 0);
        EXPECT_EQ(state.GetScore(1), c.change) << "applied";
        // Score() has applied the change, so the score goes back to zero and the next row finds
        // its own change alone.
        state.SetScore(1, 0);
    }
    EXPECT_EQ(skatAssertsSeen, 0);
}

// All tricks go to the two opponents, so it is the declarer's own pile that is empty. With 1, game
// 2, Schneider 3, Schwarz 4 gives 4 x 12 = 48, and the lost game costs twice that, 96.
TEST_F(SkatScoringTest, DeclarerWithoutATrickEarnsTheSchwarzLevel)
{
    Playing(SKATCT_CLUBS, 1, 18);
    Hand(1, "JC 7C 8C 9C AH 7H 8H 9H 7D 8D");
    Skat("7S 8S");
    Award(0, "AS 10S AD");
    Award(2, "10D AC 10C");
    Award(0, "AH 10H KS");
    Award(2, "KD QD KC");
    Scoring();
    const SkatScoreFigures f = Score();
    EXPECT_EQ(f.levelSteps[2], 1) << "Schneider";
    EXPECT_EQ(f.levelSteps[3], 1) << "Schwarz: either pile empty counts";
    EXPECT_EQ(f.gameValue, 48);
    EXPECT_EQ(f.changes[1], -96);
    EXPECT_FALSE(f.won);
}

TEST_F(SkatScoringTest, WonSuitGameWritesItsLines)
{
    SuitGame(SKATCT_DIAMONDS, "JC 7C 8C 9C AH 7H 8H 9H 7D 8D", 18);
    std::vector<std::string> lines;
    Score(&lines);
    const std::vector<std::string> expected = {
        "West played 18 Diamonds.  West wins.",
        "West took 63 card points and 0 in the skat: 63.\n61 were needed.",
        "West wins.",
        "The game is worth 18 (with 1, game 2 times Diamonds).",
        "West bid 18 and the game is worth 18, so West made the bid.",
        "West gains 18 points.",
    };
    EXPECT_EQ(lines, expected);
}

// A lost game says what was lost as a sum of positive figures, each factor named.
TEST_F(SkatScoringTest, AnOverbidGameUnderKontraSaysWhatItLoses)
{
    Set(SKAT_ALLOW_KONTRA, 1);
    SuitGame(SKATCT_CLUBS, "JC JS 8C 9C AH 7H 8H 9H 7D 8D", 40);
    R().multiplier = 2;
    std::vector<std::string> lines;
    // The line's 48 is the lowest multiple of 12 that covers the bid of 40, not the 36 the game
    // was worth. 48 x 2 x 2 = 192.
    EXPECT_EQ(Score(&lines).changes[1], -192);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "West bid 40 and the game is worth 36, so West overbid.");
    EXPECT_EQ(lines.back(), "West loses 48 points x 2 for a lost game x 2 (Kontra) = 192.");
}

TEST_F(SkatScoringTest, NullLostLateIsCloseAndEarlyClear)
{
    struct Case {
        int lostInTrick;
        bool close;
        bool clear;
    };
    // The opponents take every trick before lostInTrick and the declarer takes that one, which
    // loses a Null. For 9 the loop awards tricks 1 to 8. When the loss comes changes only the
    // wording flags: the cost stays 2 x 23 = 46.
    for (const Case& c : {Case{9, true, false}, Case{2, false, true}, Case{5, false, false}}) {
        Playing(SKATCT_NULL, 1, 23);
        for (int t = 1; t < c.lostInTrick; ++t)
            Award(0, "7C 8C 9C");
        Award(1, "7D 8D 9D");
        Scoring();
        bool close = false, clear = false;
        EXPECT_FALSE(state.DidDeclarerWin(nullptr, nullptr, &close, &clear, kHuman));
        EXPECT_EQ(close, c.close) << c.lostInTrick;
        EXPECT_EQ(clear, c.clear) << c.lostInTrick;
        EXPECT_EQ(Score().changes[1], -46);
    }
}

TEST_F(SkatScoringTest, OpponentsConcession)
{
    Set(SKAT_ALLOW_SCHENKEN, 1);
    Playing(SKATCT_CLUBS, 1, 18);
    Hand(1, "JC 7C 8C 9C AH 7H 8H 9H 7D 8D");
    Skat("7S 8S");
    Award(0, "AS 10S AD");
    R().concededPlayer = 0;
    Scoring();
    // The opponents' one trick holds 11 + 10 + 11 = 32 points, so the declarer is given 120 - 32 =
    // 88 points and 32 - 3 = 29 cards. 88 stays below the 90 for Schneider, and the game counts 2
    // x 12 = 24.
    EXPECT_EQ(state.GetPilePoints(SKAT_DECLARER_PILE, true), 88) << "120 less the opponents' points, skat or not";
    EXPECT_EQ(state.GetPileCardCount(SKAT_DECLARER_PILE), 29);
    std::vector<std::string> lines;
    const SkatScoreFigures f = Score(&lines);
    EXPECT_EQ(f.changes[1], 24);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1], "You gave the game up.");
    EXPECT_EQ(lines[2], "West is given 88 card points.\n61 were needed.");
}

TEST_F(SkatScoringTest, GivingUpBeforeDeclaring)
{
    struct Case {
        i32 bid;
        i32 contract;
        i32 change;
    };
    // A declarer who gives up without a contract gets one that the bid fits exactly: 18 is 2 x 9
    // in Diamonds, 23 is Null and 30 is 3 x 10 in Hearts. Twice that amount is lost, so 30 costs
    // 60.
    for (const Case& c : {Case{18, SKATCT_DIAMONDS, -36}, Case{23, SKATCT_NULL, -46}, Case{30, SKATCT_HEARTS, -60}}) {
        Playing(SKATCT_NONE, 1, c.bid);
        R().concededPlayer = 1;
        Scoring();
        state.ChooseConcedeContract();
        EXPECT_EQ(state.GetContract(), c.contract) << c.bid;
        std::vector<std::string> lines;
        EXPECT_EQ(Score(&lines).changes[1], c.change) << c.bid;
        EXPECT_EQ(lines.back(), "West loses " + std::to_string(-c.change / 2) +
                                    " points x 2 for a lost game = " + std::to_string(-c.change) + ".");
    }
    EXPECT_EQ(skatAssertsSeen, 0);
}

// Trick points of RamschHand with the skat "AS KS": 0, 15, 15, 10, 9, 11, 12, 18, 0, 15.
TEST_F(SkatScoringTest, RamschAsATable)
{
    struct Case {
        const char* what;
        bool skatToLastTrick;
        bool forceTie;
        i32 version;
        int unseenPushes;
        int winners[SKAT_HAND_SIZE];
        i32 changes[3];
        i32 loserPoints;
    };
    // In the first row player 0 takes 15 + 10 + 18 = 43, player 1 38 and player 2 24, or 39 with
    // the skat from the last trick. Given to the loser instead, the skat makes 43 + 15 = 58. In
    // the tie both have 42, and each is charged the skat: 57. The rows with a forced tie expect 40
    // points for a loser whatever the tricks hold. A player without a trick doubles that to 80,
    // and two unseen pushes double it twice more: 320.
    const Case cases[] = {
        {"skat to the last trick", true, false, SKATR_RAMSCH, 0, {2, 0, 1, 0, 2, 1, 1, 0, 2, 2}, {-43, 0, 0}, 43},
        {"skat to the loser", false, false, SKATR_RAMSCH, 0, {2, 0, 1, 0, 2, 1, 1, 0, 2, 2}, {-58, 0, 0}, 58},
        {"a tie", false, false, SKATR_RAMSCH, 0, {2, 0, 1, 2, 0, 2, 1, 0, 2, 1}, {-57, -57, 0}, 57},
        {"one loser when the skat counts", true, true, SKATR_RAMSCH, 0, {2, 0, 1, 0, 2, 1, 1, 0, 2, 2}, {0, 0, -40}, 40},
        {"all three tie", false, true, SKATR_RAMSCH, 0, {2, 0, 1, 0, 2, 1, 1, 0, 2, 2}, {-40, -40, -40}, 40},
        {"one trickless", true, true, SKATR_RAMSCH, 0, {0, 0, 1, 0, 1, 1, 1, 0, 0, 1}, {0, -80, 0}, 40},
        {"two unseen pushes", true, true, SKATR_SCHIEBERAMSCH, 2, {0, 0, 1, 0, 1, 1, 1, 0, 0, 1}, {0, -320, 0}, 40},
        {"Durchmarsch", true, false, SKATR_RAMSCH, 0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {0, 120, 0}, 120},
    };
    for (const Case& c : cases) {
        Set(SKAT_RAMSCH_SKAT_TO_LAST_TRICK, c.skatToLastTrick);
        Set(SKAT_RAMSCH_VERSION, c.version);
        state.SetForceRamschTie(c.forceTie);
        RamschHand("AS KS", c.winners);
        // The first unseenPushes players are marked as not having taken the skat: 0 leaves all
        // three true, 2 leaves only player 2 true.
        for (int p = 0; p < 3; ++p)
            R().players[p].tookRamschSkat = p >= c.unseenPushes;
        const SkatScoreFigures f = Score();
        for (int p = 0; p < 3; ++p)
            EXPECT_EQ(f.changes[p], c.changes[p]) << c.what << ", player " << p;
        EXPECT_EQ(f.loserPoints, c.loserPoints) << c.what;
        state.SetForceRamschTie(false);
    }
    EXPECT_EQ(skatAssertsSeen, 0);
}

TEST_F(SkatScoringTest, RamschLines)
{
    const int winners[SKAT_HAND_SIZE] = {2, 0, 1, 0, 2, 1, 1, 0, 2, 2};
    RamschHand("AS KS", winners);
    std::vector<std::string> lines;
    Score(&lines);
    const std::vector<std::string> expected = {
        "Ramsch.  You loses.",
        "You took 43 points.",
        "West took 38 points.",
        "East took 24 points and 15 in the skat.",
        "You took the most points!",
        "You loses 43 points.",
    };
    EXPECT_EQ(lines, expected);
    // Durchmarsch: the player who took every trick, no Jungfrau factor.
    const int all[SKAT_HAND_SIZE] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    // One player takes all ten tricks, so there is no loser to name and the report praises the
    // winner instead.
    RamschHand("AS KS", all);
    EXPECT_TRUE(state.IsDurchmarsch());
    EXPECT_EQ(state.GetDurchmarschPlayer(), 1);
    EXPECT_EQ(state.GetRamschLoser(), -1);
    Score(&lines);
    // The list still held the six lines of the first hand when it was passed in, so these indexes
    // rely on ScoreHand starting the report afresh.
    EXPECT_EQ(lines[4], "West made a Durchmarsch!  West took every trick.");
    EXPECT_EQ(lines[5], "West gains 120 points.");
    // The same finished hand is read again with the option off. It is then an ordinary Ramsch with
    // two players who took no trick, and each of them doubles: 2 x 2 = 4.
    Set(SKAT_RAMSCH_DURCHMARSCH, 0);
    EXPECT_FALSE(state.IsDurchmarsch());
    EXPECT_EQ(state.GetJungfrauFactor(), 4);
}

}  // namespace

namespace {

TEST_F(SkatScoringTest, ContractStringsAndTheRamschGrand)
{
    SuitGame(SKATCT_HEARTS, "JC 7C 8C 9C AH 7H 8H 9H 7D 8D", 20);
    R().handGame = 1;
    // The flag chooses between the contract's letter and its full name. The bid leads the string,
    // and the hand game and the announcement follow it.
    EXPECT_EQ(state.GetContractString(false), "20 H Hand");
    EXPECT_EQ(state.GetContractString(true), "20 Hearts Hand");
    R().announcements = SKATA_SCHWARZ;
    EXPECT_EQ(state.GetContractString(true), "20 Hearts Hand Schwarz");
    R().announcements = 0;
    R().contract = SKATCT_NULL;
    R().handGame = 0;
    EXPECT_EQ(state.GetContractString(false), "20 N");

    // The Ramsch grand: its own name, and no bid line on the sheet.
    Set(SKAT_RAMSCH_VERSION, SKATR_SCHIEBERAMSCH);
    SuitGame(SKATCT_GRAND, "JC 7C 8C 9C AH 7H 8H 9H 7D 8D", 18);
    R().handGame = 1;
    // This stage is what turns an ordinary Grand into the one from Ramsch. The bid of 18 is still
    // in the record, yet neither the name nor the report may mention it.
    R().ramschStage = RAMSCH_GS_PLAYING;
    EXPECT_EQ(state.GetContractString(true), "Grand from Ramsch");
    std::vector<std::string> lines;
    const SkatScoreFigures f = Score(&lines);
    EXPECT_EQ(f.changes[1], 72) << "with 1, game 2, hand 3: 3 x 24";
    EXPECT_EQ(lines.front(), "West played Grand from Ramsch.  West wins.");
    for (const std::string& line : lines)
        EXPECT_EQ(line.find(" bid "), std::string::npos) << line;
    EXPECT_EQ(skatAssertsSeen, 0);
}

}  // namespace
