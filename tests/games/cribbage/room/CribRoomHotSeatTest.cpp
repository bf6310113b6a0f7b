// Two humans at one screen: before each one's discard and before each change of the player to
// peg a box names the player while both hands lie face down; after OK only that player's hand
// shows, and the game goes on to its end with no remark.
#include "CribRoomTestSupport.h"

#include "card/TableText.h"
#include "base/MessageTexts.h"
#include "veklib/vekButton.h"

#include <string>

namespace {

struct Seen {
    int discardBoxes = 0;
    int pegBoxes = 0;
    int handsShownUnderABox = 0;
    bool framed = false;
};
Seen seen;

// How many cards of the player's hand, still in it, the table shows face up.
int FaceUpCards(i32 player)
{
    int shown = 0;
    const CribHand& hand = cribGame->Player(player).Hand();
    for (i32 i = 0; i < hand.Size(); ++i) {
        const CribCard* card = hand.At(i);
        CribCardDisplay* display = cribDisplay->GetCard(card);
        if (!card->played && !card->inCrib && display && display->IsVisible() && !display->IsFaceDown())
            ++shown;
    }
    return shown;
}

class CribRoomHotSeat : public CribRoomTable {
protected:
    void SetUp() override
    {
        seen = Seen{};
        platformHooks.messageBox = [](const char* text, const char* caption, u32) {
            recordedBoxes.push_back({text ? text : "", caption ? caption : ""});
            const std::string body = text ? text : "";
            const std::string name = shell->GetPlayerName(cribGame->GetTurnIndex());
            if (body == FormatTableText(GetText(CRIB_TEXT_DISCARD_PROMPT), {name}))
                ++seen.discardBoxes;
            else if (body == FormatTableText(GetText(CRIB_TEXT_PEG_PROMPT), {name}))
                ++seen.pegBoxes;
            else
                return IDOK;
            seen.handsShownUnderABox += FaceUpCards(0) + FaceUpCards(1);
            return IDOK;
        };
    }
};

TEST_F(CribRoomHotSeat, EachPlayerSeesOnlyTheirOwnHandAndOnlyAfterTheBox)
{
    Enter(3, true);
    ASSERT_TRUE(cribGame->AreBothHuman());
    int turns = 0;
    bool over = false;
    for (int tick = 0; tick < 300000 && !over; ++tick) {
        if (vekButton* ok = cribDisplay->GetHandScorePanel().ok) {
            Click(ok);
        } else if (vekButton* close = cribDisplay->GetStandingsPanel().ok) {
            Click(close);
            over = true;
        } else if (Idle() && !shell->GetDialog() && (cribGame->IsInputOpen() || cribGame->IsGoEnabled()) &&
                   (cribGame->GetRunningState() == kCribHumanToCrib ||
                    cribGame->GetRunningState() == kCribPegTurn)) {
            const i32 player = cribGame->GetTurnIndex();
            EXPECT_GT(FaceUpCards(player), 0);
            EXPECT_EQ(FaceUpCards(1 - player), 0) << "the waiting player's hand shows";
            if (turns++ == 3) {
                EXPECT_TRUE(WriteFrame("crib-hot-seat"));
            }
            PlainMove(player, 0);
        }
        if (HasFatalFailure())
            return;
        Tick();
    }
    ASSERT_TRUE(over);
    EXPECT_GE(seen.discardBoxes, 2 * 5);
    EXPECT_GE(seen.pegBoxes, 2 * 5);
    EXPECT_EQ(seen.handsShownUnderABox, 0);
}

} // namespace
