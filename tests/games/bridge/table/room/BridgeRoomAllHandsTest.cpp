// The human calling and playing for all four seats: the two bid boxes (the second beside the
// left and top seats), Double after an opponent's bid, Redouble after a double, every bid greyed
// after seven notrump, four deals to their score sheets, and no statistics kept.
#include "BridgeRoomTestSupport.h"

#include <gtest/gtest.h>

namespace {

constexpr i32 kPass = 0, kDouble = 1, kRedouble = 2, kOneClub = 3, kSevenNotrump = 37;

class BridgeRoomAllHands : public BridgeRoomTest {};

TEST_F(BridgeRoomAllHands, FourDealsThroughBothBoxes)
{
    MakeShell(0, 0, 2);
    EnterBridge();
    bool seen[2] = {false, false};
    bool doubled = false, redoubled = false, grand = false, greyedShot = false;
    i32 sheets = 0;
    for (int guard = 0; guard < 2000 && sheets < 4; ++guard) {
        const Turn turn = WaitForHuman();
        ASSERT_NE(turn, Turn::Timeout) << "state " << bridgeFlow->GetState();
        if (turn == Turn::Sheet) {
            ++sheets;
            Click(Sheet()->GetOkay());
            Tick();
            continue;
        }
        if (turn == Turn::Card) {
            // Every hand lies face up and waits for the human.
            for (i16 sh = 0; sh < 4; ++sh)
                for (BridgeCardActor* card : bridgeDisplay->GetHandList(sh).m_cards)
                    EXPECT_TRUE(card->m_bFaceUp);
            BridgeCardActor* card = FirstLegalCard();
            ASSERT_NE(card, nullptr);
            RightClickShownCard(card);
            Tick();
            continue;
        }
        const bool right = turn == Turn::CallRight;
        seen[right ? 1 : 0] = true;
        const i16 position = bridgeGame->m_pCurrentPlayer->m_shPosition;
        EXPECT_EQ(right, position == LEFT || position == TOP);
        BridgeCallDialog* box = Box(right);
        const BridgeAuction& ba = Engine().GetCurrentAuction();
        Tick();
        i32 call = kPass;
        if (box->GetButton(kRedouble)->IsVisible() && !redoubled) {
            EXPECT_FALSE(box->GetButton(kDouble)->IsVisible());
            EXPECT_TRUE(box->GetButton(kRedouble)->IsEnabled());
            EXPECT_TRUE(WriteFrame("bridge_bid_box_redouble"));
            call = kRedouble;
            redoubled = true;
        } else if (box->GetButton(kDouble)->IsVisible() && !doubled) {
            EXPECT_FALSE(box->GetButton(kRedouble)->IsVisible());
            EXPECT_TRUE(WriteFrame("bridge_bid_box_double"));
            call = kDouble;
            doubled = true;
        } else if (grand && !greyedShot && ba.GetCallCount() > 0) {
            for (i32 i = kOneClub; i < BRIDGE_CALL_COUNT; ++i) {
                EXPECT_FALSE(box->GetButton(i)->IsEnabled()) << i;
                EXPECT_TRUE(box->GetButton(i)->IsVisible()) << i;
            }
            EXPECT_TRUE(WriteFrame("bridge_bid_box_all_greyed"));
            greyedShot = true;
        } else if (ba.GetCallCount() == 0) {
            // The third deal is bid to the grand slam, the others open one club.
            call = sheets == 2 ? kSevenNotrump : kOneClub;
            grand = grand || call == kSevenNotrump;
        }
        if (call == kPass && ba.GetCallCount() > 0 && !right) {
            Key(13);
            Ticks(20);
        } else {
            ClickCall(right, call);
        }
        Tick();
    }
    EXPECT_EQ(sheets, 4);
    EXPECT_TRUE(seen[0] && seen[1]);
    EXPECT_TRUE(doubled && redoubled && greyedShot);
    // No claim is offered and nothing is counted.
    const BridgeGameSettings bgs = BridgeGameSettings::Read(m_shell->GetLoggedInPlayer()->GetGameBlock(BRIDGE_GAME_ID));
    EXPECT_EQ(bgs.m_nRubbersWon + bgs.m_nRubbersLost + bgs.m_nNetPoints, 0);
    EXPECT_EQ(bridgeFlow->m_nClaims, 0);
}

}  // namespace
