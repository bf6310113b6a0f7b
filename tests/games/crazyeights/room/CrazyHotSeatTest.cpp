// Two humans at one table: before each one's turn the window shows every human hand face down
// while the box names the player; after OK only that player's hand is face up; both players'
// files count the game.
#include "CrazyRoomTestSupport.h"

#include "card/TableText.h"
#include "games/crazyeights/CrazyResources.h"
#include "shell/Player.h"
#include "base/MessageTexts.h"

namespace {

// What the hot-seat boxes found when they were up.
int hotSeatBoxes = 0;
int humanCardsShownUnderABox = 0;
std::vector<u8> hotSeatFrame;

bool HumanCardFaceUp(i32 seat)
{
    CrazyPlayerDisplay* player = crazyDisplay->GetPlayer(seat);
    for (i32 k = 0; k < CRAZY_PILE_SIZE; ++k) {
        CrazyClickableCardDisplay* card = player->GetCard(k);
        if (card->IsVisible() && !card->IsFaceDown() && card->GetCard() != HIDDEN_CARD)
            return true;
    }
    return false;
}

class CrazyHotSeat : public CrazyRoomTest {
protected:
    void SetUp() override
    {
        hotSeatBoxes = humanCardsShownUnderABox = 0;
    }
    void WatchBoxes()
    {
        platformHooks.messageBox = [](const char* text, const char* caption, u32) {
            recordedBoxes.push_back({text ? text : "", caption ? caption : ""});
            if (caption && std::string(caption) == GetText(CRAZY_TEXT_HOT_SEAT_CAPTION)) {
                ++hotSeatBoxes;
                humanCardsShownUnderABox += HumanCardFaceUp(0) + HumanCardFaceUp(1);
                if (hotSeatBoxes == 1)
                    hotSeatFrame = FrameRgb();
            }
            return IDOK;
        };
    }
    // West plays as South would, from its own cards.
    static void WestMoves()
    {
        const u16* hand = S().GetHand(1);
        CardCode card = EMPTY_CARD;
        for (int i = 0; i < S().CountCards(1) && !card && S().GetPenalty() <= 0; ++i)
            if (S().IsLegalPlay(hand[i]))
                card = hand[i];
        if (S().GetChosenSuit() == ANY_SUIT)
            ClickSuitButton(0);
        else if (card)
            crazyGame->DrawOrPlay(1, card);
        else
            ClickStock();
    }
    static bool HumanTurn(int seat)
    {
        return Idle() && !S().IsDealPending() && !S().IsHandOver() && R().talkEvent == CRAZY_TALK_NONE &&
               S().GetCurrentSeat() == seat;
    }
};

} // namespace

TEST_F(CrazyHotSeat, OnlyTheHumanToMoveSeesTheirHandAndOnlyAfterTheBox)
{
    MakeShell(0, Options(0, 0));
    LogIn("Bob", "user1.log", 1);
    m_shell->GetPlayer(1)->Save();
    WatchBoxes();
    EnterCrazy();
    ASSERT_TRUE(S().IsOccupied(2) || S().IsOccupied(3));
    ASSERT_EQ(S().CountHumanSeats(), 2);
    Moves moves;
    int checkedTurns = 0;
    const int games = R().gameNumber;
    for (int step = 0; step < 100000 && R().gameNumber == games; ++step) {
        const int seat = S().GetCurrentSeat();
        if (Idle() && !S().IsDealPending() && !S().IsHandOver() && R().talkEvent == CRAZY_TALK_NONE &&
            (seat == 0 || seat == 1)) {
            // After the box only the player to move sees a hand.
            EXPECT_TRUE(HumanCardFaceUp(seat));
            EXPECT_FALSE(HumanCardFaceUp(1 - seat));
            ++checkedTurns;
            if (checkedTurns == 1) {
                EXPECT_TRUE(Screenshot("crazy-hot-seat-after-ok"));
            }
            if (seat == 0)
                SouthMoves(moves);
            else
                WestMoves();
        }
        if (StandingsOpen())
            Key(13);
        Tick();
    }
    EXPECT_GT(hotSeatBoxes, 1);
    // The window as it was painted when the first box went up.
    ASSERT_FALSE(hotSeatFrame.empty());
    EXPECT_TRUE(WritePngFile(m_programFolder + "/review/crazy-hot-seat-box.png", hotSeatFrame.data(), 640, 480, 3));
    EXPECT_EQ(humanCardsShownUnderABox, 0);
    EXPECT_GT(checkedTurns, 1);
    for (i32 seat : {0, 1}) {
        const u8* block = m_shell->GetPlayer(seat)->GetGameBlock(CRAZY_GAME_ID);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(CrazyEightsGameSettings::Load(block).gamesPlayed, 1) << seat;
    }
}

// A game saved in West's turn, after West's box: restored, it asks for West again before West's
// hand shows, whoever is at the screen now.
TEST_F(CrazyHotSeat, ARestoredGameAsksForThePlayerToMoveBeforeTheirHandShows)
{
    MakeShell(0, Options(0, 100));
    LogIn("Bob", "user1.log", 1);
    m_shell->GetPlayer(1)->Save();
    WatchBoxes();
    EnterCrazy();
    Moves moves;
    ASSERT_TRUE(RunUntil([&] {
        if (HumanTurn(0))
            SouthMoves(moves);
        return HumanTurn(1);
    }));
    ASSERT_TRUE(HumanCardFaceUp(1));
    std::vector<u8> block(CRAZY_RECORD_SIZE);
    crazyRoom->SaveGame(block.data());
    ASSERT_FALSE(crazyRoom->IsBadSavedGame(block.data(), CRAZY_RECORD_SIZE));

    const int boxes = hotSeatBoxes;
    crazyRoom->RestoreGame(block.data(), CRAZY_RECORD_SIZE);
    ASSERT_TRUE(RunUntil([] { return HumanTurn(1); }, 600));
    EXPECT_EQ(hotSeatBoxes, boxes + 1) << "the box names West before West's hand shows";
    EXPECT_EQ(humanCardsShownUnderABox, 0);
    EXPECT_TRUE(HumanCardFaceUp(1));
    EXPECT_FALSE(HumanCardFaceUp(0));
}
