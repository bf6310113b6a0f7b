// Whole hands at the Skat table as a player meets them: the room entered from the games menu,
// South playing through the flow's operations, the tray, right clicks and drags, the computer
// players by the program. Every hand reaches its score, the stages change only as the stage
// machine allows, and nothing asserts. The deal, the exchange, a trick with the hints on and the
// table after a sweep are kept as pictures.
#include "SkatRoomSupport.h"

#include <cstring>

namespace {

class SkatRoomGame : public SkatRoomTable {};

TEST_F(SkatRoomGame, TwoHundredHandsEachReachTheirScoreAlongTheStageMachine)
{
    Enter(0);
    Set(SKAT_SHOW_PLAYING_HINTS, 1);
    Set(SKAT_RAMSCH_VERSION, SKATR_SCHIEBERAMSCH);
    Set(SKAT_ALLOW_KONTRA, 1);
    pictures = true;
    bool swept = false;
    const auto moments = [&] {
        Picture("skat-game-after-deal", skatState->GetGameStage() == SKAT_GS_AUCTION_FM && Idle());
        if (skatState->GetGameStage() == SKAT_GS_PLAYING && skatState->GetTrickNumber() == 2 && Idle() && !swept) {
            swept = true;
            Picture("skat-game-after-sweep", true);
        }
        return handsScored >= 200;
    };
    ASSERT_TRUE(PlayUntil(moments, 400000, 3)) << handsScored << " hands scored of " << handsDealt;
    // The 200th score sheet's next hand has just been dealt.
    EXPECT_EQ(handsDealt, handsScored + 1) << "every hand dealt reached its score";
    for (const std::string& assertion : recordedAsserts)
        ADD_FAILURE() << "assertion " << assertion;
    EXPECT_EQ(skatAI->illegalCards, 0);
}

}  // namespace

namespace {

class SkatRoomAnswers : public SkatRoomTable {};

TEST_F(SkatRoomAnswers, PartnersSeatsToMoveAndTheNewGameQuestion)
{
    Enter(0);
    ASSERT_TRUE(RunUntil([] { return skatState->GetGameStage() != SKAT_GS_DEAL_CARDS && !skatRoom->IsBusy(); }, 2000));
    SkatStateRecord& r = R();
    // Seats 0, 1 and 3 hold the players; the top seat is empty.
    EXPECT_NE(shell->GetCharacter(3), nullptr);
    EXPECT_EQ(skatRoom->GetPartner(2), -1);
    struct Row {
        i32 stage, contract;
        int declarer, seat, partner;
    };
    const Row rows[] = {
        {SKAT_GS_AUCTION_MR, SKATCT_NONE, 1, 0, -1},   {SKAT_GS_PLAYING, SKATCT_CLUBS, 1, 0, 3},
        {SKAT_GS_PLAYING, SKATCT_CLUBS, 1, 3, 0},      {SKAT_GS_PLAYING, SKATCT_CLUBS, 1, 1, -1},
        {SKAT_GS_PLAYING, SKATCT_RAMSCH, 0, 1, -1},    {SKAT_GS_CHOOSE_CONTRACT, SKATCT_GRAND, 2, 0, 1},
        {SKAT_GS_SCORING, SKATCT_GRAND, 2, 0, -1},     {SKAT_GS_RAMSCH_GRAND_BID, SKATCT_RAMSCH, 0, 1, -1},
    };
    const SkatStateRecord kept = r;
    for (const Row& row : rows) {
        r.gameStage = row.stage;
        r.contract = row.contract;
        r.declarer = static_cast<i8>(row.declarer);
        EXPECT_EQ(skatRoom->GetPartner(row.seat), row.partner) << row.stage << " " << row.contract << " " << row.seat;
    }
    // In the auction the figure to move is the player to move; outside it, the current player.
    r = kept;
    r.gameStage = SKAT_GS_AUCTION_MR;
    r.currentPlayer = 1;
    r.playerToMove = 2;
    EXPECT_EQ(skatRoom->GetCharacterToMove(), shell->GetCharacter(3));
    r.gameStage = SKAT_GS_PLAYING;
    r.trickNumber = 1;
    EXPECT_EQ(skatRoom->GetCharacterToMove(), shell->GetCharacter(1));
    r.gameStage = SKAT_GS_DEAL_CARDS;
    EXPECT_EQ(skatRoom->GetCharacterToMove(), nullptr);
    r = kept;

    // A game under way asks first; No leaves the hand as it is.
    r.freshGame = 0;
    EXPECT_FALSE(skatRoom->CanDiscardGame());
    const SkatStateRecord before = r;
    tableBoxAnswers = {IDNO};
    recordedBoxes.clear();
    skatRoom->NewGame(false);
    ASSERT_EQ(recordedBoxes.size(), 1u);
    EXPECT_EQ(recordedBoxes[0].text, GetText(76));
    EXPECT_EQ(std::memcmp(&before.players, &R().players, sizeof before.players), 0);
    EXPECT_EQ(R().gameNumber, before.gameNumber);
    tableBoxAnswers = {IDYES};
    skatRoom->NewGame(false);
    EXPECT_EQ(R().gameNumber, before.gameNumber + 1);
    EXPECT_TRUE(skatRoom->CanDiscardGame());
}

}  // namespace
