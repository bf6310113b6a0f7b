// Scoring a hand for each partnership, and the end of the game.
#include "SpadesTestSupport.h"

namespace {

// One seat's part of a case. A bid of 0 is a nil, and in the cases below blind is set only
// together with a bid of 0.
struct Seat {
    int bid;
    bool blind;
    int tricks;
};

// In each row change equals the sum of lineValues, so a new row must keep the two in step.
struct ScoringCase {
    const char* what;
    Seat seat;      // South, or East for team 1
    Seat partner;   // North, or West
    int carriedBags;
    int scoreBefore;
    int change;     // of the team's score
    // Carried bags plus the new ones, less ten for each penalty: 8 + 3 - 10 leaves 1.
    int bagsAfter;
    std::vector<i32> lineValues; // lines 1..4 that have a value
};

// Call HandOver before setting bids: it starts a new hand, which puts every bid back to -1 and
// every blind flag to 1.
class SpadesScoring : public SpadesTable {
public:
    // The hand is over: the tricks won per seat are recorded (the winner leads a spade ace,
    // the others follow with clubs, which is all GetTricksWon looks at).
    void HandOver(const int tricks[4])
    {
        StartHand(0);
        int t = 0;
        for (int seat = 0; seat < 4; ++seat)
            for (int n = 0; n < tricks[seat]; ++n, ++t) {
                SpadesTrickRecord& tr = R().tricks[t];
                tr.leader = seat;
                // All thirteen tricks repeat the same cards, so the record serves for counting
                // tricks per seat and not as a real deal.
                for (int s = 0; s < 4; ++s)
                    tr.cards[s] = s == seat ? Card("AS") : Card("2C");
            }
        // The four counts must add up to 13, a full hand.
        ASSERT_EQ(t, 13);
        // A trick counts as won only once the trick number has moved past it, so this makes all
        // thirteen count.
        R().trickNumber = SPADES_HAND_OVER;
    }
    // Overrides one seat after SetBids, which clears the blind flag of all four.
    void SetSeat(int seat, Seat s)
    {
        R().players[seat].bid = static_cast<i8>(s.bid);
        R().players[seat].blind = s.blind;
    }
};

} // namespace

TEST_F(SpadesScoring, CasesOfTheScoringSheet)
{
    // In the first row the bids make 8 and the tricks 11: 80 for the contract, 3 for overtricks,
    // and 8 + 3 bags cost 100 and leave 1. A nil bidder's tricks add bags but no points: with 4
    // bid and 4 taken beside a failed nil of two tricks, the lines are 40 and -100 while the bags
    // rise by 2.
    const ScoringCase cases[] = {
        {"made with overtricks, carried bags reach ten", {4, false, 6}, {4, false, 5}, 8, 100, 80 + 3 - 100, 1,
         {80, 3, -100}},
        {"made exactly", {3, false, 2}, {2, false, 3}, 4, 0, 50, 4, {50}},
        {"set, the tricks of one seat are no bags", {5, false, 8}, {4, false, 0}, 3, 50, -90, 3, {-90}},
        {"nil partner takes two: they are bags, not contract", {4, false, 4}, {0, false, 2}, 0, 0, 40 - 100, 2,
         {40, -100}},
        {"nil partner makes it", {4, false, 3}, {0, false, 0}, 0, 0, -40 + 100, 0, {-40, 100}},
        {"both nil and both made", {0, false, 0}, {0, false, 0}, 5, 0, 200, 5, {100, 100}},
        {"both nil, one lost", {0, false, 0}, {0, false, 3}, 0, 0, 0, 3, {100, -100}},
        {"blind nil made", {3, false, 4}, {0, true, 0}, 0, 0, 30 + 1 + 200, 1, {30, 1, 200}},
        {"blind nil lost", {3, false, 3}, {0, true, 1}, 0, 0, 30 - 200, 1, {30, -200}},
        {"bag penalty at ten", {1, false, 3}, {1, false, 0}, 9, 0, 20 + 1 - 100, 0, {20, 1, -100}},
        {"bag penalty at twenty, never both", {1, false, 13}, {1, false, 0}, 9, 0, 20 + 11 - 200, 0,
         {20, 11, -200}},
    };
    for (const ScoringCase& c : cases) {
        // Every case runs for both partnerships, so a mix-up of seat and team shows in one of
        // them.
        for (int team = 0; team < 2; ++team) {
            // Team 0 is South (seat) and North (partner); team 1 East (seat) and West (partner).
            const int seat = team == 0 ? 0 : 3, partner = team == 0 ? 2 : 1;
            int tricks[4] = {};
            tricks[seat] = c.seat.tricks;
            tricks[partner] = c.partner.tricks;
            // An opponent takes what is left, 13 - 6 - 5 = 2 in the first row, so that HandOver
            // gets a full hand.
            tricks[team == 0 ? 1 : 0] = 13 - c.seat.tricks - c.partner.tricks;
            HandOver(tricks);
            // Gives the opponents ordinary bids; the two seats under test are overwritten next.
            SetBids(1, 1, 1, 1);
            SetSeat(seat, c.seat);
            SetSeat(partner, c.partner);
            // The team is named by one of its seats. ScoreHand adds to this score and these bags,
            // so they must be in place before it runs.
            state.SetTeamScore(seat, c.scoreBefore, c.carriedBags);
            char lines[SPADES_SCORE_LINES][SPADES_SCORE_LINE_SIZE];
            i32 values[SPADES_SCORE_LINES];
            const bool down = state.ScoreHand(seat, partner, lines, values);
            int bags = -1;
            EXPECT_EQ(state.GetTeamScore(seat, &bags), c.scoreBefore + c.change) << c.what << " team " << team;
            EXPECT_EQ(bags, c.bagsAfter) << c.what;
            // The result follows the net change, not the contract: the first row makes its bid yet
            // ends 17 lower, so it counts as down.
            EXPECT_EQ(down, c.change < 0) << c.what;
            EXPECT_EQ(values[0], c.scoreBefore) << c.what;
            EXPECT_EQ(values[5], c.scoreBefore + c.change) << c.what;
            // Collecting the values drops empty lines and would hide a gap between them, hence the
            // second loop over the same lines.
            std::vector<i32> shown;
            for (int line = 1; line <= 4; ++line)
                if (values[line] != SPADES_NO_VALUE)
                    shown.push_back(values[line]);
            EXPECT_EQ(shown, c.lineValues) << c.what;
            // Lines are filled from line 1 without gaps.
            for (size_t line = 1; line <= shown.size(); ++line)
                EXPECT_NE(values[line], SPADES_NO_VALUE) << c.what;
        }
    }
    EXPECT_EQ(spadesAssertsSeen, 0);
}

// ScoreHand gets East as the seat and West as the partner. The nils differ in worth, 100 and 200,
// so the values reveal their order.
TEST_F(SpadesScoring, EastsNilLineComesBeforeWests)
{
    int tricks[4] = {13, 0, 0, 0};
    HandOver(tricks);
    SetBids(5, 0, 5, 0);
    R().players[1].blind = 1; // West blind nil, East nil
    char lines[SPADES_SCORE_LINES][SPADES_SCORE_LINE_SIZE];
    i32 values[SPADES_SCORE_LINES];
    state.ScoreHand(3, 1, lines, values);
    EXPECT_EQ(values[1], 100);
    EXPECT_EQ(values[2], 200);
    EXPECT_EQ(state.GetTeamScore(1, nullptr), 300);
}

// Score and bags are updated in place, so the second call goes on from the first: 10 + 40 + 2 =
// 52, then 52 - 40 = 12. The result is 2 with overtricks and 1 for a set contract, which leaves
// the bags alone. The pointers passed as null are optional.
TEST_F(SpadesScoring, ContractLineHelper)
{
    int score = 10, bags = 2, contract = 0, over = 0;
    EXPECT_EQ(state.ScoreContract(4, 6, nullptr, nullptr, &contract, &over, &score, &bags), 2);
    EXPECT_EQ(score, 10 + 40 + 2);
    EXPECT_EQ(bags, 4);
    EXPECT_EQ(contract, 40);
    EXPECT_EQ(over, 2);
    char line[SPADES_SCORE_LINE_SIZE] = "x";
    EXPECT_EQ(state.ScoreContract(4, 3, line, nullptr, &contract, nullptr, &score, &bags), 1);
    EXPECT_EQ(score, 52 - 40);
    EXPECT_EQ(bags, 4);
    EXPECT_EQ(contract, -40);
}

TEST_F(SpadesScoring, EndOfTheGame)
{
    struct Case {
        int s0, s1;
        bool over, team0Ahead, team1Ahead, team0Lost;
    };
    // Both limits are inclusive: 500 ends the game and 499 does not, -300 ends it and -299 does
    // not. Being ahead only compares the scores, so it can hold while the game goes on.
    const Case cases[] = {
        {499, 480, false, true, false, false},
        {500, 480, true, true, false, false},
        {480, 510, true, false, true, false},
        {520, 520, true, false, false, false}, // a tie at the play-to score: nobody is ahead
        {-300, 100, true, false, true, true},  // losing at the lose-at score
        {-299, 100, false, false, true, false},
    };
    for (const Case& c : cases) {
        state.SetTeamScore(0, c.s0, 0);
        state.SetTeamScore(1, c.s1, 0);
        EXPECT_EQ(state.IsGameOver(), c.over) << c.s0 << " " << c.s1;
        // Seats 2 and 3 stand for teams 0 and 1 here.
        EXPECT_EQ(state.IsTeamAhead(2), c.team0Ahead) << c.s0 << " " << c.s1;
        EXPECT_EQ(state.IsTeamAhead(3), c.team1Ahead) << c.s0 << " " << c.s1;
        EXPECT_EQ(state.HasTeamLost(0), c.team0Lost) << c.s0 << " " << c.s1;
    }
    SetSpadesSetting(context.Settings(), SPADES_PLAY_TO, 250);
    SetSpadesSetting(context.Settings(), SPADES_LOSE_AT, -100);
    state.SetTeamScore(0, 250, 0);
    state.SetTeamScore(1, 0, 0);
    EXPECT_TRUE(state.IsGameOver());
    // Takes team 0 back below the play-to score, so only the lose-at limit can end the game.
    state.SetTeamScore(0, 0, 0);
    state.SetTeamScore(1, -100, 0);
    EXPECT_TRUE(state.IsGameOver());
}

// UpdateStatistics(1) counts the nils of the hand and UpdateStatistics(0) the game; each call
// saves once. South bids nil and takes no trick, so the nil is made.
TEST_F(SpadesScoring, StatisticsOfTheLoggedInPlayer)
{
    int tricks[4] = {0, 5, 4, 4};
    HandOver(tricks);
    SetBids(0, 4, 4, 4);
    game.UpdateStatistics(1);
    EXPECT_EQ(state.GetNilBids(), 1);
    EXPECT_EQ(state.GetNilsMade(), 1);
    R().players[0].blind = 1;
    game.UpdateStatistics(1);
    EXPECT_EQ(state.GetBlindNilBids(), 1);
    EXPECT_EQ(state.GetBlindNilsMade(), 1);
    EXPECT_EQ(context.saves, 2);

    // A tie counts the game played but not won.
    state.SetTeamScore(0, 500, 0);
    state.SetTeamScore(1, 500, 0);
    game.UpdateStatistics(0);
    EXPECT_EQ(state.GetGamesPlayed(), 1);
    EXPECT_EQ(state.GetGamesWon(), 0);
    // Team 1 stays at 500, so 510 breaks the tie and this second game is won.
    state.SetTeamScore(0, 510, 0);
    game.UpdateStatistics(0);
    EXPECT_EQ(state.GetGamesWon(), 1);

    // Nothing is counted or saved while a reviewed hand is replayed.
    table.replaying = true;
    game.UpdateStatistics(0);
    game.UpdateStatistics(1);
    // Still the two games and four saves from before the replay.
    EXPECT_EQ(state.GetGamesPlayed(), 2);
    EXPECT_EQ(state.GetBlindNilBids(), 1);
    EXPECT_EQ(context.saves, 4);
}
