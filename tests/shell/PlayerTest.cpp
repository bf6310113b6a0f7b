// A player in its seat: a fresh reset, copying another player into a seat, its figure and its
// computer character.
#include "shell/Character.h"
#include "support/ShellTestSupport.h"

#include <cstring>

namespace {

class PlayerTest : public ShellTest {
protected:
    PlayerTest() { MakeShell(); }
};

TEST_F(PlayerTest, AResetPlayerHasEveryDefault)
{
    Player player;
    player.Reset(3, SEAT_KIND_HUMAN_PICTURE);
    const GameSettings& s = *player.GetGameSettings();
    EXPECT_EQ(player.GetSeat(), 3);
    EXPECT_EQ(player.GetCharacterId(), -1);
    EXPECT_EQ(player.GetPictureOverride(), -1);
    EXPECT_STREQ(player.GetUserFileName(), "");
    EXPECT_EQ(s.seatKind, SEAT_KIND_HUMAN_PICTURE);
    EXPECT_EQ(s.musicOn, 1);
    EXPECT_EQ(s.music, 2405004);
    EXPECT_EQ(s.cardBack, 3100361);
    EXPECT_EQ(s.cardFace, 2800);
    EXPECT_EQ(s.background, -1);
    EXPECT_EQ(s.chattiness, 5);
    EXPECT_EQ(s.playDelay, 3);
    for (i32 game = 0; game < NUM_GAMES; ++game) {
        EXPECT_EQ(s.showGettingStarted[game], 1);
        EXPECT_EQ(s.playerCount[game], m_shell->GetMinPlayers(game));
        EXPECT_EQ(player.GetGameBlockSize(game), m_shell->GetGameSettingsSize(game));
    }
    ASSERT_NE(player.GetProductBlock(), nullptr);
}

TEST_F(PlayerTest, AssigningAPlayerWithoutAFileCopiesItsRecordButNoBlocks)
{
    Player computer;
    computer.Reset(5, SEAT_KIND_EMPTY);
    computer.SetCharacter(7);
    computer.GetGameSettings()->seatKind = SEAT_KIND_COMPUTER;
    Player seat;
    seat.Reset(2, SEAT_KIND_EMPTY);
    seat.CreateCharacter(-1, nullptr, false);
    seat.Assign(computer);
    EXPECT_EQ(seat.GetSeat(), 5);
    EXPECT_EQ(seat.GetCharacterId(), 7);
    EXPECT_EQ(seat.GetCharacter(), nullptr);
    EXPECT_STREQ(seat.GetGameSettings()->name, m_shell->GetCharacterName(7));
    EXPECT_EQ(seat.GetGameBlock(7), nullptr);
    EXPECT_EQ(seat.GetProductBlock(), nullptr);
}

TEST_F(PlayerTest, AssigningAPlayerWithAFileLoadsThatFile)
{
    Player& ann = LogIn("Ann", "user8.log");
    ann.GetGameSettings()->chattiness = 2;
    ASSERT_TRUE(ann.Save());
    ann.GetGameSettings()->chattiness = 9;  // not saved
    Player copy;
    copy.Assign(ann);
    EXPECT_STREQ(copy.GetUserFileName(), "user8.log");
    EXPECT_EQ(copy.GetGameSettings()->chattiness, 2);
    EXPECT_NE(copy.GetGameBlock(7), nullptr);
}

TEST_F(PlayerTest, AFigureOutsideAGameRoomStandsAtTheOrigin)
{
    Player& ann = LogIn("Ann");
    ann.CreateCharacter(-1, nullptr, true);
    ASSERT_NE(ann.GetCharacter(), nullptr);
    EXPECT_EQ(ann.GetCharacter()->player, &ann);
    EXPECT_EQ(ann.GetCharacter()->GetX(), 0);
    EXPECT_EQ(ann.GetCharacter()->GetY(), 0);
    EXPECT_TRUE(ann.IsHuman()) << "a human's own figure keeps the seat human";
    ann.CreateCharacter(4, nullptr, true);
    EXPECT_TRUE(ann.IsComputer());
    EXPECT_EQ(ann.GetCharacterId(), 4);
    ann.DeleteCharacter();
    EXPECT_EQ(ann.GetCharacter(), nullptr);
}

TEST_F(PlayerTest, PreferencesAreKeptByComputerCharacterIndex)
{
    Player& ann = LogIn("Ann");
    ann.SetCharacterPreferred(12, true);  // character 12 has index 8
    EXPECT_EQ(ann.GetGameSettings()->preferredCharacter[8], 1);
    EXPECT_TRUE(ann.IsCharacterPreferred(12));
    EXPECT_FALSE(ann.IsCharacterPreferred(0));
    ann.SetCharacterPreferred(12, false);
    EXPECT_FALSE(ann.IsCharacterPreferred(12));
}

}  // namespace
