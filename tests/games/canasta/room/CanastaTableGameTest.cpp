// A game from the games menu, South's part played through the table: standings after every hand
// with the rows the scoring gives, the statistics in the player file at the game's end.
#include "CanastaRoomTestSupport.h"

#include "base/MessageTexts.h"
#include "games/canasta/CanastaStandings.h"
#include "veklib/vekText.h"
#include "support/OwnHandCoverage.h"
#include "veklib/vekView.h"

// Drives one whole game in a single loop: each step looks for the win animation, then either
// checks and closes the standings or makes South's move, and ticks. The counters gathered on the
// way are checked at the end, so the test also fails when a kind of move was not used at all. The
// step limit makes a stuck game fail on gameOver instead of running forever.
TEST_F(CanastaRoomTest, AGamePlaysFromTheGamesMenuWithTheStandingsAfterEveryHand)
{
    MakeShell(0, false, true);
    EnterCanasta();
    ASSERT_TRUE(RunUntil([] { return SouthToMove(); }));
    EXPECT_TRUE(WriteFrame("canasta-deal"));
    Moves moves;
    int standings = 0, handsLookedAt = 0;
    OwnHandSizes handSizes;
    bool gameOver = false, celebrated = false;
    int winner = -1;
    for (int step = 0; step < 400000 && !gameOver; ++step) {
        // Sampled on each step and kept with |=, because the animation may be gone by the time the
        // standings are open.
        celebrated |= canastaRoom->GetWinAnimation() != nullptr;
        if (StandingsOpen()) {
            ++standings;
            for (int p = 0; p < 2; ++p) {
                const auto rows = GetCanastaStandingsRows(S(), p);
                // Cells count from 1 and the rows array from 0: partnership 0's first figure,
                // rows[0], is expected in row 1, column 1.
                for (int row = 1; row <= CANASTA_STANDINGS_ROWS; ++row)
                    EXPECT_EQ(canastaDisplay->GetStandings()->GetCell(row, p + 1)->GetText(),
                              std::to_string(rows[row - 1]))
                        << "hand " << standings << " row " << row;
            }
            if (standings == 1) {
                EXPECT_TRUE(WriteFrame("canasta-standings"));
            }
            gameOver = S().IsGameOver();
            // The winner stays -1 until the game is over, so a celebration after an earlier hand
            // fails the check below as well.
            winner = gameOver ? S().GetWinner() : -1;
            if (gameOver) {
                EXPECT_EQ(canastaDisplay->GetStandings()->GetWinnerMarker()->IsVisible(), winner >= 0);
                EXPECT_TRUE(WriteFrame("canasta-standings-game-over"));
            }
            EXPECT_EQ(celebrated, winner == 0) << "the celebration only when our side wins, before the standings";
            Click(canastaDisplay->GetStandings()->GetOkButton());
            Tick();
            // The standings step ends here, so South's move is looked for only on the next step,
            // after the OK click has had its tick.
            continue;
        }
        if (SouthToMove()) {
            // At the first turns of each hand, and at every size the hand comes to, every index of
            // South's hand shows.
            std::vector<vekFeature*> hand;
            for (int k = 0; k < CANASTA_CARDS; ++k)
                hand.push_back(canastaDisplay->GetPlayer(0)->GetCard(k));
            if (handsLookedAt < 3 * (standings + 1) || !handSizes.Seen(InDrawingOrder(hand).size())) {
                ++handsLookedAt;
                handSizes.Check("South to move in hand " + std::to_string(standings + 1), hand);
            }
            SouthMoves(moves);
        }
        Tick();
    }
    EXPECT_TRUE(gameOver);
    EXPECT_GT(standings, 1);
    EXPECT_GT(moves.stockClicks, 0);
    EXPECT_GT(moves.discards, 0);
    EXPECT_GT(moves.rightClickMelds, 0);
    EXPECT_GT(moves.dragMelds, 0);
    EXPECT_EQ(ReadCanastaStatistic(Block(), CANASTA_OFFSET_PLAYED), 1);
    // Only a win for partnership 0, South's side, counts as won; any other result leaves the
    // statistic at 0.
    EXPECT_EQ(ReadCanastaStatistic(Block(), CANASTA_OFFSET_WON), winner == 0 ? 1 : 0);
    // With speech off a computer's question and its partner's answer are boxes, one each.
    int questions = 0, answers = 0;
    for (const RecordedBox& box : recordedBoxes) {
        questions += box.caption == GetText(CANASTA_TEXT_QUESTION_CAPTION);
        answers += box.caption == GetText(CANASTA_TEXT_ANSWER_CAPTION);
    }
    // South's own questions add an answer box but no question box. With 2 question boxes and 3
    // asks by South, 5 answer boxes are expected.
    EXPECT_EQ(answers, questions + moves.asks);
    std::printf("winner %d, questions %d, answers %d\n", winner, questions, answers);
    std::printf("hands %d, stock %d, pile %d, right clicks %d, drags %d, wild drags %d, discards %d, asks %d, "
                "end hands %d, refusals %d\n",
                standings, moves.stockClicks, moves.pileTakes, moves.rightClickMelds, moves.dragMelds,
                moves.wildDrags, moves.discards, moves.asks, moves.endHands, moves.refusals);
}
