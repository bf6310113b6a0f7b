// A whole hand at the Tarot table on the real flow: South answers every wait through the table
// (the bid dialog, the chien's OK, the declarations, a card by right click or by a drop) until
// the standings, with no assertion on the way.
#include "TarotTableSupport.h"

namespace {

class TarotTableGame : public TarotScreenTable {
protected:
    // South's answer to whatever the table waits for; false when it waits for nothing of South's.
    bool SouthActs(bool drop)
    {
        const TarotRecord& r = R();
        if (D().GetBidDialog()->IsOpen()) {
            Click(D().GetBidDialog()->GetOkButton());
            return true;
        }
        if (D().GetDeclarationsDialog()->IsOpen()) {
            Click(D().GetDeclarationsDialog()->GetOkButton());
            return true;
        }
        if (D().GetChienPanel()->GetOkButton()->IsVisible() && r.phase != TAROT_PHASE_DISCARD) {
            Click(D().GetChienPanel()->GetOkButton());
            return true;
        }
        if (r.phase != TAROT_PHASE_PLAY || tarotState->GetNextPlayer() != 0 || !Idle())
            return false;
        for (int k = 0; k < TAROT_MAX_HAND; ++k) {
            TarotCardDisplay* card = D().GetSeat(0)->GetHandCard(k);
            int reason = 0;
            if (card->IsVisible() && tarotState->CanPlayCard(0, card->GetCard(), &reason)) {
                // The right-most legal card: the one no other card covers.
                TarotCardDisplay* last = card;
                for (int j = k + 1; j < TAROT_MAX_HAND; ++j) {
                    TarotCardDisplay* next = D().GetSeat(0)->GetHandCard(j);
                    if (next->IsVisible() && tarotState->CanPlayCard(0, next->GetCard(), &reason))
                        last = next;
                }
                if (drop)
                    DropShownCard(last, 270, 200);
                else
                    RightClickShownCard(last);
                return true;
            }
        }
        return false;
    }
};

TEST_F(TarotTableGame, SouthPlaysAWholeHandThroughTheTableUpToTheStandings)
{
    Enter();
    // West takes with a prise; the others pass.
    TarotRoomOf()->decisions.bids = {TAROT_PASS, TAROT_PRISE, TAROT_PASS, TAROT_PASS};
    tarotGame->NewGame();
    int cards = 0;
    for (int i = 0; i < 4000 && !D().GetStandingsDialog()->IsOpen(); ++i) {
        const int before = tarotState->CountHand(0);
        if (SouthActs(cards % 2 == 1))
            cards += tarotState->CountHand(0) < before;
        Tick();
    }
    ASSERT_TRUE(D().GetStandingsDialog()->IsOpen());
    EXPECT_EQ(cards, TAROT_NUM_TRICKS);
    EXPECT_EQ(R().players[0].bid, TAROT_PASS);
    EXPECT_EQ(R().taker, 1);
    EXPECT_EQ(tarotAssertsSeen, 0);
    for (const std::string& a : recordedAsserts)
        ADD_FAILURE() << a;
    WriteFrame("tarot_game_standings");
    // OK deals the next hand.
    Click(D().GetStandingsDialog()->GetOkButton());
    Ticks(5);
    EXPECT_EQ(R().handNumber, 2);
}

}  // namespace
