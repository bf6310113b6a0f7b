// Saving and restoring a poker game between hands: the 44-byte block at its offsets, the same
// bytes back through the saver with the ante waiting, a restore under another player count, and
// damaged blocks refused with the saver's message while the table and the file stay as they were.
#include "PokerRoomTestSupport.h"

#include "base/MessageBox.h"
#include "shell/Character.h"
#include "shell/Room.h"
#include "support/SaveChoice.h"
#include "veklib/platform/Paths.h"
#include "veklib/vekView.h"

#include <cstring>

namespace {

// Each test brings the room to a waiting ante, takes the game's state as a block of bytes, and
// then inspects that block or feeds it back. The first goes through the shell's saver, the second
// hands its block straight to RestoreGame, and the third writes damaged bytes into the saved file
// and restores from that. The block is also the yardstick: equal bytes before and after mean that
// the table is unchanged as far as a save can tell. The fields are read low byte first, and the
// caller must keep the offsets inside the block.
class PokerRoomSaveTest : public PokerRoomTest {
protected:
    static bool SaveEnabled() { return pokerRoom->GetMenuItemEnabled(kCmdSaveGame); }
    static u16 U16At(const std::vector<u8>& b, size_t at) { return static_cast<u16>(b[at] | b[at + 1] << 8); }
    static i32 I32At(const std::vector<u8>& b, size_t at)
    {
        // Each byte is widened to u32 before its shift, because a byte of 0x80 or more moved up 24
        // bits does not fit a signed int. The bytes 39 30 00 00 (hex) read as 12345, and four
        // bytes of FF as -1.
        return static_cast<i32>(static_cast<u32>(b[at]) | static_cast<u32>(b[at + 1]) << 8 |
                                static_cast<u32>(b[at + 2]) << 16 | static_cast<u32>(b[at + 3]) << 24);
    }
};

TEST_F(PokerRoomSaveTest, SavedAtTheAnteRestoresToTheSameBytesWithTheAnteWaiting)
{
    // With length 1 the check at offset 2 can tell a stored length from a field left at zero.
    Enter(8, 0, 1);
    ASSERT_TRUE(RunUntil([] { return AnteWaiting(); }, 100));
    EXPECT_TRUE(pokerRoom->HasFixedSaveSize());
    EXPECT_EQ(pokerRoom->GetSaveGameSize(), 44u);
    for (int hand = 0; hand < 2; ++hand) {
        pokerRoom->AnswerAnte(true);
        ASSERT_TRUE(PlayToAnte());
    }
    EXPECT_TRUE(SaveEnabled());
    G().GetPlayer(5)->SetChips(12345);
    const std::vector<u8> saved = Saved();
    ASSERT_EQ(saved.size(), 44u);
    EXPECT_EQ(U16At(saved, 0), G().GetDealer());
    EXPECT_EQ(U16At(saved, 2), 1) << "the game length";
    EXPECT_EQ(U16At(saved, 4), G().GetMultiplier());
    EXPECT_EQ(U16At(saved, 6), 0);
    EXPECT_EQ(I32At(saved, 8), 2) << "hands played";
    // The chip counts fill the rest of the block, four bytes a seat: seat 5 lies at 12 + 4 * 5 =
    // 32, and seat 7 ends at 44.
    for (int seat = 0; seat < 8; ++seat)
        EXPECT_EQ(I32At(saved, 12 + 4 * static_cast<size_t>(seat)), G().GetPlayer(seat)->GetChips()) << seat;
    EXPECT_EQ(I32At(saved, 32), 12345);

    TestSaveChoice dialog("two hands in");
    ASSERT_TRUE(m_shell->GetGameSaver().Save(dialog, nullptr));
    dialog.selected = m_shell->GetGameSaver().ListOwnSaves().at(0).file;
    // A new game throws it away; the saver brings it back byte for byte, at the ante.
    pokerRoom->NewGame(true);
    Ticks(3);
    // If the new game gave the same bytes as the saved one, the comparison after the restore would
    // prove nothing.
    ASSERT_NE(Saved(), saved);
    tableBoxAnswers.push_back(IDYES);
    recordedBoxes.clear();
    ASSERT_TRUE(m_shell->GetGameSaver().Restore(dialog)) << (recordedBoxes.empty() ? "" : recordedBoxes.back().text);
    // Compared before the next tick, so the bytes are those the restore itself left.
    EXPECT_EQ(Saved(), saved);
    Tick();
    EXPECT_TRUE(AnteWaiting());
    EXPECT_TRUE(SaveEnabled());
    EXPECT_FALSE(pokerRoom->IsScriptBusy()) << "no card is dealt before the ante";
    EXPECT_EQ(G().GetPlayer(0)->GetPlayerType(), PokerPlayer::HUMANPLAYER);
    EXPECT_EQ(G().GetHandsPlayed(), 2);
    EXPECT_EQ(G().GetPlayer(5)->GetChips(), 12345);
    // The dealer's button is back at the saved dealer before any card is dealt.
    const vekView* button = pokerRoom->GetSeatMarker();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->IsVisible());
    Character* dealer = m_shell->GetCharacter(U16At(saved, 0));
    ASSERT_NE(dealer, nullptr);
    // The button's place follows the dealer's figure: for a figure at x 100 it is 102 on the left
    // half of the table and 181 on the right.
    EXPECT_EQ(button->GetX(), dealer->GetX() + (dealer->IsOnLeftHalf() ? 2 : 81));
    EXPECT_EQ(button->GetY(), dealer->GetY() + 68);
    // And it plays on.
    pokerRoom->AnswerAnte(true);
    EXPECT_TRUE(PlayToAnte());
    EXPECT_EQ(recordedAsserts, std::vector<std::string>{});
}

TEST_F(PokerRoomSaveTest, ThreeSeatsRestoredUnderACountOfFiveGiveTheNewSeatsTheStartingChips)
{
    Enter(3);
    ASSERT_TRUE(RunUntil([] { return AnteWaiting(); }, 100));
    G().GetPlayer(0)->SetChips(4000);
    G().GetPlayer(1)->SetChips(6100);
    G().GetPlayer(2)->SetChips(4900);
    // Empty seats are written as -1, which keeps them apart from a player who is down to 0 chips.
    const std::vector<u8> saved = Saved();
    for (int seat = 3; seat < 8; ++seat)
        EXPECT_EQ(I32At(saved, 12 + 4 * static_cast<size_t>(seat)), -1) << seat;

    // The count changes after the block is taken, so the block holds three players while the
    // settings ask for five.
    m_shell->GetLoggedInPlayer()->GetGameSettings()->playerCount[POKER_GAME_ID] = 5;
    pokerRoom->RestoreGame(saved.data(), static_cast<u32>(saved.size()));
    // Seats 0 to 2 keep their saved chips, and seats 3 and 4, saved as -1, get 5000. The zeros for
    // seats 5 to 7 are fillers that are not compared.
    const i32 expected[8] = {4000, 6100, 4900, 5000, 5000, 0, 0, 0};
    for (int seat = 0; seat < 8; ++seat) {
        const PokerPlayer& p = *G().GetPlayer(seat);
        EXPECT_EQ(p.GetPlayerType(), seat == 0 ? PokerPlayer::HUMANPLAYER
                                     : seat < 5 ? PokerPlayer::COMPUTERPLAYER
                                                : PokerPlayer::EMPTYSEAT)
            << seat;
        if (seat < 5) {
            EXPECT_EQ(p.GetChips(), expected[seat]) << seat;
        }
    }
    Tick();
    EXPECT_TRUE(AnteWaiting());
}

TEST_F(PokerRoomSaveTest, DamagedBlocksAreRefusedWithTheSaversMessageAndNothingChanges)
{
    Enter(8);
    ASSERT_TRUE(RunUntil([] { return AnteWaiting(); }, 100));
    TestSaveChoice dialog("at the ante");
    ASSERT_TRUE(m_shell->GetGameSaver().Save(dialog, nullptr));
    dialog.selected = m_shell->GetGameSaver().ListOwnSaves().at(0).file;
    const std::string path = ResolveWritePath(dialog.selected.c_str());
    // The test folder reads and writes by names relative to itself, so its own path is cut off the
    // front of the resolved one.
    const std::string file = path.substr(m_folder.File("").size());
    const std::string good = m_folder.Read(file);
    ASSERT_GE(good.size(), static_cast<size_t>(POKER_SAVED_STATE_SIZE));
    // The game's block is the last part of the file, so a damage offset counts from here and not
    // from the file's start.
    const size_t block = good.size() - POKER_SAVED_STATE_SIZE;

    // The bytes are in file order, low byte first: 0, 0, 0, 0x80 is 2^31, one past the largest
    // i32. Offset 20 is seat 2 (12 + 4 * 2), where -2 is neither a chip count nor the -1 of an
    // empty seat.
    struct Damage {
        const char* what;
        size_t at;
        std::vector<u8> bytes;
    } damages[] = {
        {"dealer 8", 0, {8, 0}},
        {"multiplier 0", 4, {0, 0}},
        {"multiplier 5", 4, {5, 0}},
        {"hands played past 2^31 - 1", 8, {0, 0, 0, 0x80}},
        {"seat 0 empty", 12, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"a chip count of -2", 20, {0xFE, 0xFF, 0xFF, 0xFF}},
    };
    // Changed after the save, so the table now differs from the file, and a refused restore that
    // had still applied some of it would show in the bytes.
    G().GetPlayer(3)->SetChips(777);
    const std::vector<u8> before = Saved();
    for (const Damage& d : damages) {
        // Each round starts from the good file, so exactly one field is wrong at a time.
        std::string bytes = good;
        std::memcpy(bytes.data() + block + d.at, d.bytes.data(), d.bytes.size());
        m_folder.Write(file, bytes);
        EXPECT_TRUE(pokerRoom->IsBadSavedGame(reinterpret_cast<const u8*>(bytes.data()) + block, 44)) << d.what;
        recordedBoxes.clear();
        tableBoxAnswers.push_back(IDYES);
        EXPECT_FALSE(m_shell->GetGameSaver().Restore(dialog)) << d.what;
        EXPECT_EQ(Saved(), before) << d.what;
        ASSERT_FALSE(recordedBoxes.empty()) << d.what;
        EXPECT_EQ(recordedBoxes.back().text, GetText(500153)) << d.what;
        EXPECT_EQ(m_folder.Read(file), bytes) << "the file is kept: " << d.what;
    }
    // Blocks of the wrong size.
    std::vector<u8> longer = before;
    // The first 44 bytes are still those of a valid block, as the last check of the four shows, so
    // the size alone gets this one refused.
    longer.push_back(0);
    EXPECT_TRUE(pokerRoom->IsBadSavedGame(longer.data(), 45));
    EXPECT_TRUE(pokerRoom->IsBadSavedGame(before.data(), 43));
    EXPECT_TRUE(pokerRoom->IsBadSavedGame(nullptr, 44));
    EXPECT_FALSE(pokerRoom->IsBadSavedGame(before.data(), 44));
    EXPECT_TRUE(AnteWaiting());
}

} // namespace
