// Old Maid from the games menu to the end of a game with South's part clicked: pairs in both
// orders, draws by a click on the neighbour's cards, the loser's change into the troll, the
// standings and the statistics; the table's pictures kept in the build's review folder.
#include "OldMaidRoomTestSupport.h"

#include "games/oldmaid/OldMaidScripts.h"
#include "support/ExpectTidy.h"
#include "support/OwnHandCoverage.h"
#include "veklib/vekProp.h"

namespace {

class OldMaidRoomGameTest : public OldMaidRoomTest {};

TEST_F(OldMaidRoomGameTest, AGameFromTheGamesMenuToTheTrollAndTheStandings)
{
    MakeOldMaidShell(2, true);
    Tick();
    RoomInterface* oldMaid = m_shell->GetRoomInterface(OLDMAID_GAME_ID);
    ASSERT_TRUE(oldMaid->DoMenuCommand(OLDMAID_TEXT_TITLE, 100011));
    Tick();
    ASSERT_NE(oldMaidRoom, nullptr);
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), OLDMAID_GAME_ID);
    EXPECT_EQ(Settings().showHints, 1u);

    ASSERT_TRUE(RunUntil([&] { return !S().IsDealPending(); }, kLongWait));
    EXPECT_EQ(S().GetTotalCardCount(), OLDMAID_DECK_SIZE);
    EXPECT_TRUE(Screenshot("oldmaid-after-deal"));

    bool pairPicture = false, drawPicture = false;
    int handsLookedAt = 0, fewCardsLookedAt = 0;
    ASSERT_TRUE(PlayGame([&](Wait wait) {
        // Wherever South is to act, each card of her hand shows whole beside the next: the
        // badges tell a duck from a dog only with the pictures. A few cards left are kept too.
        std::vector<vekFeature*> hand;
        for (i32 i = 0; i < OLDMAID_HAND_SIZE; ++i)
            hand.push_back(oldMaidDisplay->GetPlayer(0)->GetCard(i));
        const size_t shown = InDrawingOrder(hand).size();
        if (shown > 0 && (wait == Wait::Pairs || wait == Wait::Draw)) {
            ++handsLookedAt;
            if (shown <= 3 && fewCardsLookedAt++ == 0)
                Screenshot("oldmaid-few-cards");
            ExpectOwnHandShown(wait == Wait::Pairs ? "pairs to lay down" : "a card to draw", hand, kOwnHandWholeCard);
        }
        if (wait == Wait::Pairs && !pairPicture) {
            // The hint: both cards of the pair light up on the minute's beat.
            ASSERT_TRUE(RunUntil([&] { return oldMaidGame->GetHintTicks() % 60 == 1; }, 100));
            pairPicture = Screenshot("oldmaid-pair-hint");
        }
        if (wait == Wait::Draw && !drawPicture) {
            const int neighbour = OldMaidState::GetPreviousSeat(0);
            ClickCard(Card(neighbour, 0));
            ASSERT_TRUE(RunUntil([&] { return Card(neighbour, 0)->GetPriority() == 650; }, 600));
            Ticks(3);
            drawPicture = Screenshot("oldmaid-draw-in-flight");
        }
    }));
    EXPECT_TRUE(pairPicture);
    EXPECT_TRUE(drawPicture);
    EXPECT_GT(handsLookedAt, 3);
    EXPECT_GT(fewCardsLookedAt, 0);
    EXPECT_GT(pairsInOrder, 0);
    EXPECT_GT(pairsLaterFirst, 0);
    EXPECT_GT(draws, 0);
    ASSERT_TRUE(oldMaidDisplay->GetStandings()->IsOpen());
    const int loser = S().GetLoser();
    ASSERT_GE(loser, 0);
    const std::string name = m_shell->GetPlayerName(loser);
    EXPECT_NE(std::string(oldMaidDisplay->GetStandings()->GetTitleLine()->GetText()).find(name), std::string::npos);
    EXPECT_NE(std::string(oldMaidDisplay->GetStandings()->GetMessage()->GetText()).find(name), std::string::npos);
    EXPECT_TRUE(Screenshot("oldmaid-standings"));
    ExpectTidy(oldMaidDisplay->GetStandings(), "oldmaid-standings");
    EXPECT_EQ(Settings().gamesPlayed, 1);
    EXPECT_EQ(Settings().timesTroll, loser == 0 ? 1 : 0);
}

TEST_F(OldMaidRoomGameTest, AtAnUnhurriedSpeedTheDealFliesCardByCardAndTheSoundsFollow)
{
    MakeOldMaidShell(5);
    EnterOldMaid();
    // One card at a time from the dealer's plate: the hands grow by one card between flights.
    int total = 0, steps = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            const int now = S().GetTotalCardCount();
            EXPECT_LE(now - total, 1);
            steps += now != total;
            total = now;
            return !S().IsDealPending();
        },
        kLongWait));
    EXPECT_EQ(steps, OLDMAID_DECK_SIZE);
    EXPECT_EQ(S().GetCardCount(OldMaidState::GetNextSeat(S().GetDealer())), 11);
    EXPECT_EQ(CountSounds(OLDMAID_SOUND_DEAL_START), 1);
    EXPECT_EQ(CountSounds(OLDMAID_SOUND_DEALT_TO_SOUTH), 10 + (S().GetNextSeat(S().GetDealer()) == 0));
}

}  // namespace
