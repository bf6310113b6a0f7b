// The poker room after the players change and after a new card back: the seat emptied from the
// players page stays empty in the copies the seats are compacted from, and the cards on the
// table take the new back without hiding the faces shown.
#include "PokerRoomTestSupport.h"

namespace {

class PokerRoomPlayersTest : public PokerRoomTest {};

TEST_F(PokerRoomPlayersTest, TheSeatEmptiedStaysEmptyAndTheSeatsCloseUp)
{
    Enter(8);
    ASSERT_TRUE(RunUntil([] { return AnteWaiting(); }, 100));
    EXPECT_EQ(pokerRoom->GetEmptiedSeat(), -1);
    std::vector<i32> names;
    for (i32 seat = 0; seat < 8; ++seat)
        names.push_back(m_shell->GetPlayer(seat)->GetCharacterId());
    // Before any seat is emptied no copy is.
    pokerRoom->OnPlayersChanged(true);
    for (i32 seat = 0; seat < 8; ++seat) {
        EXPECT_FALSE(m_shell->GetPlayer(seat)->IsEmpty()) << seat;
        EXPECT_EQ(m_shell->GetPlayer(seat)->GetCharacterId(), names[static_cast<size_t>(seat)]) << seat;
    }
    // The shell's player of seat 3 still holds its figure when the room is told.
    EXPECT_TRUE(pokerRoom->CanChangePlayer(3, nullptr, true));
    EXPECT_EQ(pokerRoom->GetEmptiedSeat(), 3);
    EXPECT_FALSE(m_shell->GetPlayer(3)->IsEmpty());
    pokerRoom->OnPlayersChanged(true);
    std::vector<i32> expected = names;
    expected.erase(expected.begin() + 3);
    for (i32 seat = 0; seat < 7; ++seat)
        EXPECT_EQ(m_shell->GetPlayer(seat)->GetCharacterId(), expected[static_cast<size_t>(seat)]) << seat;
    // The new game fills the table to the player count again (eight), from the last seat.
    EXPECT_FALSE(m_shell->GetPlayer(7)->IsEmpty());
    EXPECT_EQ(G().GetPlayer(7)->GetPlayerType(), PokerPlayer::COMPUTERPLAYER);
    // A new game at its first ante.
    ASSERT_TRUE(RunUntil([] { return AnteWaiting(); }, 100));
    EXPECT_TRUE(pokerRoom->CanDiscardGame());
    EXPECT_FALSE(pokerRoom->IsScriptBusy());
}

TEST_F(PokerRoomPlayersTest, ANewBackTurnsTheFaceDownCardsAndLeavesTheFacesShown)
{
    Enter(8);
    ASSERT_TRUE(RunUntil([] { return AnteWaiting(); }, 100));
    pokerRoom->AnswerAnte(true);
    ASSERT_TRUE(RunUntil([] { return F().IsWaitingOnHuman(); }, 5000));
    const i32 oldBack = m_shell->GetCardBackView();
    const i32 newBack = oldBack == 3100360 ? 3100361 : 3100360;
    m_shell->GetLoggedInPlayer()->GetGameSettings()->cardBack = newBack;
    ASSERT_EQ(m_shell->GetCardBackView(), newBack);
    pokerRoom->OnCardBacksChanged();
    int down = 0, up = 0;
    for (int seat = 0; seat < 8; ++seat)
        for (PokerCard* card : G().GetPlayer(seat)->GetHand()) {
            PokerCardActor* actor = pokerRoom->GetDisplay()->CardActor(card);
            ASSERT_NE(actor, nullptr);
            if (!actor->IsVisible())
                continue;
            if (actor->IsFaceDown()) {
                EXPECT_EQ(actor->GetView(), newBack) << seat;
                ++down;
            } else {
                EXPECT_NE(actor->GetView(), newBack) << seat;
                EXPECT_NE(actor->GetView(), oldBack) << seat;
                ++up;
            }
        }
    EXPECT_EQ(up, 5) << "the human's hand";
    EXPECT_EQ(down, 35);
}

} // namespace
