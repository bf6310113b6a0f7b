// Saving at the table and coming back: during the crib choice with one card in the tray, during
// the pegging, right after the opponent's go and at a new count after a go, the restored table
// shows what was saved and the game goes on from there; a score of one shows its peg in the first
// hole; a damaged block is refused, a damaged file with the message, before anything changes.
#include "CribRoomTestSupport.h"

#include "games/cribbage/CribBoard.h"
#include "base/MessageTexts.h"
#include "support/SaveChoice.h"
#include "support/SavedGameFile.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <functional>
#include <vector>

namespace {

// Proves that a saved block can stand in for the live table. The round-trip tests steer the game
// to a chosen moment, take a block with Save, play on so that the live state moves away from it,
// then hand the block to Restore and check both the game's state and what is drawn. The score test
// edits bytes of a good block before restoring it, and the last two tests damage a file or a block
// and expect a refusal. The helpers assume that South is to move when the block is taken.
class CribRoomSave : public CribRoomTable {
protected:
    std::vector<u8> Save()
    {
        // SaveGame gets a bare pointer, so the buffer must have its full size first. The vector
        // starts zeroed, so two blocks of the same table compare equal even at bytes that SaveGame
        // might not write.
        std::vector<u8> block(cribRoom->GetSaveGameSize());
        cribRoom->SaveGame(block.data());
        return block;
    }

    void Restore(const std::vector<u8>& block)
    {
        // The room's own check comes first, so a block it rejects never reaches RestoreGame. A
        // failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_FALSE(cribRoom->IsBadSavedGame(block.data(), static_cast<u32>(block.size())));
        cribRoom->RestoreGame(block.data(), static_cast<u32>(block.size()));
        // The restored game is run until South can move, so a block saved at another moment may
        // play past the state it holds before the checks see it.
        ASSERT_TRUE(RunUntil([] { return SouthToMove(); }, 3000));
    }

    // What the table shows of the pegging.
    struct Pegging {
        i32 count;
        size_t pegged;
        std::string countText;
        bool goEnabled;
        std::array<i32, 2> scores;
        std::vector<std::pair<i32, i32>> pegs;
        // The defaulted comparison covers each field, so a field added here joins the check by
        // itself. Seen fills the fields by position and must keep their order.
        bool operator==(const Pegging&) const = default;
    };
    static Pegging Seen()
    {
        Pegging seen{cribGame->Trick().GetCount(), cribGame->Pegged().size(), cribDisplay->GetCountText()->GetText(),
                     cribDisplay->GetGoButton()->IsEnabled(),
                     {cribGame->Player(0).GetScore(), cribGame->Player(1).GetScore()}, {}};
        // Screen positions are recorded, player 0's pegs first, so a peg drawn in the wrong hole
        // shows up even when the scores agree.
        for (i32 player = 0; player < 2; ++player)
            for (i32 peg = 0; peg < CribPlayer::kNumPegs; ++peg)
                seen.pegs.push_back({cribDisplay->GetPeg(player, peg)->GetLeft(), cribDisplay->GetPeg(player, peg)->GetTop()});
        return seen;
    }

    // Plays South's plain moves until South is to peg with the table as asked.
    bool RunToPegging(const std::function<bool()>& when)
    {
        return RunUntil(
            [&] {
                // The OK click ends this pass, and the state is judged afresh on a later one.
                if (vekButton* ok = cribDisplay->GetHandScorePanel().ok) {
                    Click(ok);
                    return false;
                }
                if (!SouthToMove())
                    return false;
                // The moment is tested before South moves, so the run stops with the move still to
                // be made. When it does not suit, a plain move is played, the crib choice
                // included, and the search can go on into later deals.
                if (cribGame->GetRunningState() == kCribPegTurn && when())
                    return true;
                PlainSouthMove();
                return false;
            },
            60000);
    }

    // Runs to South's next move of the kind; the computer's and the dialogs' turns go by.
    bool RunToSouth(i32 state)
    {
        // Only the breakdown's OK is clicked here. South's own moves are left to the test, so ask
        // for a state that comes up without one.
        return RunUntil(
            [state] {
                if (vekButton* ok = cribDisplay->GetHandScorePanel().ok)
                    Click(ok);
                return SouthToMove() && cribGame->GetRunningState() == state;
            },
            20000);
    }
};

TEST_F(CribRoomSave, TheCribChoiceComesBackWithItsTrayCard)
{
    Enter(3);
    ASSERT_TRUE(RunToSouth(kCribHumanToCrib));
    CribCard* first = cribGame->Player(0).Hand().At(2);
    RightClickShownCard(Shown(first));
    Tick();
    ASSERT_TRUE(first->inTray);
    const std::vector<u8> block = Save();
    // With a second card in the tray the live count is two, so the count of one after the restore
    // can only come from the block.
    RightClickShownCard(Shown(cribGame->Player(0).Hand().At(0)));
    Tick();
    ASSERT_EQ(cribGame->GetTrayCount(), 2);

    Restore(block);
    EXPECT_EQ(cribGame->GetRunningState(), kCribHumanToCrib);
    EXPECT_EQ(cribGame->GetTrayCount(), 1);
    EXPECT_FALSE(cribDisplay->GetTrayOk()->IsEnabled());
    CribCard* trayed = nullptr;
    for (i32 i = 0; i < cribGame->Player(0).Hand().Size(); ++i)
        if (cribGame->Player(0).Hand().At(i)->inTray)
            trayed = cribGame->Player(0).Hand().At(i);
    ASSERT_NE(trayed, nullptr);
    // Rank and suit are folded into one number, distinct while suits stay below four: rank 12 with
    // suit 1 gives 49.
    EXPECT_EQ(trayed->rank * 4 + trayed->suit, first->rank * 4 + first->suit);
    EXPECT_EQ(Shown(trayed)->GetLeft(), 277);
    EXPECT_EQ(Shown(trayed)->GetTop(), 190);
    EXPECT_TRUE(WriteFrame("crib-restored-tray"));
    // The choice goes on from there.
    RightClickShownCard(Shown(cribGame->Player(0).Hand().At(trayed == cribGame->Player(0).Hand().At(0) ? 1 : 0)));
    Tick();
    Key(13);
    // Two cards from each hand make four, so the crib fills only if the restored tray card goes in
    // along with the one just added.
    EXPECT_TRUE(RunUntil([] { return cribGame->Crib().Size() == 4; }, 3000));
}

TEST_F(CribRoomSave, ThePeggingComesBackWithItsCountAndRows)
{
    Enter(3);
    ASSERT_TRUE(RunToSouth(kCribHumanToCrib));
    RightClickShownCard(Shown(cribGame->Player(0).Hand().At(0)));
    RightClickShownCard(Shown(cribGame->Player(0).Hand().At(1)));
    Tick();
    Key(13);
    // The first run wants cards already pegged. If South has to lead, nothing is pegged and it
    // runs out its limit; the second then accepts South's turn with empty rows.
    ASSERT_TRUE(RunUntil([] { return SouthToMove() && !cribGame->Pegged().empty(); }, 20000) ||
                RunUntil([] { return SouthToMove() && cribGame->GetRunningState() == kCribPegTurn; }, 20000));
    const i32 count = cribGame->Trick().GetCount();
    const size_t pegged = cribGame->Pegged().size();
    const std::string countText = cribDisplay->GetCountText()->GetText();
    const std::array<i32, 2> scores{cribGame->Player(0).GetScore(), cribGame->Player(1).GetScore()};
    const std::vector<u8> block = Save();
    if (CribCard* card = FittingCard()) {
        RightClickShownCard(Shown(card));
        Tick();
    }

    Restore(block);
    EXPECT_EQ(cribGame->GetRunningState(), kCribPegTurn);
    EXPECT_EQ(cribGame->Trick().GetCount(), count);
    EXPECT_EQ(cribGame->Pegged().size(), pegged);
    EXPECT_EQ(cribDisplay->GetCountText()->GetText(), countText);
    EXPECT_EQ(cribGame->Player(0).GetScore(), scores[0]);
    EXPECT_EQ(cribGame->Player(1).GetScore(), scores[1]);
    for (const CribCard* card : cribGame->Pegged())
        EXPECT_TRUE(Shown(card)->IsVisible());
    EXPECT_TRUE(WriteFrame("crib-restored-pegging"));
}

TEST_F(CribRoomSave, AfterAGoTheCountComesBackAsItStoodAndTheNextCardContinuesIt)
{
    // Fewer than eight pegged cards means the pegging is not over, since six cards less two for
    // the crib leave four a hand.
    const struct {
        const char* moment;
        std::function<bool()> when;
    } moments[] = {
        // North said go and South plays on in the same count.
        {"after North's go", [] { return cribGame->Other().saidGo && cribGame->Trick().GetCount() > 0; }},
        // A count ended with a go; South leads the new one.
        {"a new count after a go",
         [] { return cribGame->Trick().GetCount() == 0 && !cribGame->Pegged().empty() && cribGame->Pegged().size() < 8; }},
    };
    Enter(3);
    // Both moments are sought in one game, the second from where the first left off.
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.moment);
        ASSERT_TRUE(RunToPegging(moment.when));
        const Pegging before = Seen();
        const std::vector<u8> block = Save();
        PlainSouthMove();
        ASSERT_TRUE(RunUntil([] { return !cribRoom->IsScriptBusy(); }, 600));
        // This is the answer the same move must give again after the restore: from a saved count
        // of 20, a seven played makes 27 both times.
        const i32 countAfter = cribGame->Trick().GetCount();

        Restore(block);
        EXPECT_EQ(cribGame->GetRunningState(), kCribPegTurn);
        // The message gives only the count texts; if they match, the difference lies in the
        // scores, the pegs, the Go button or the number of cards pegged.
        EXPECT_TRUE(Seen() == before) << before.countText << " came back as " << Seen().countText;
        // The game's own flag is held against the button's state before the save, so rule and
        // button must agree.
        EXPECT_EQ(cribGame->IsGoEnabled(), before.goEnabled);
        PlainSouthMove();
        ASSERT_TRUE(RunUntil([] { return !cribRoom->IsScriptBusy(); }, 600));
        EXPECT_EQ(cribGame->Trick().GetCount(), countAfter);
    }
}

TEST_F(CribRoomSave, AScoreOfOneShowsItsPegInTheFirstHole)
{
    Enter(3);
    ASSERT_TRUE(RunToPegging([] { return true; }));
    std::vector<u8> block = Save();
    // South has scored one point: its first peg moved once, to the hole of score 1.
    block[CRIB_SAVE_PLAYERS_AT + 16] = 1;  // score
    block[CRIB_SAVE_PLAYERS_AT + 6] = 1;   // the next peg to move
    // Zero in these two bytes is not the start: the checks below expect the first peg in the hole
    // of score 1.
    block[CRIB_SAVE_PEGS_AT] = 0;
    block[CRIB_SAVE_PEGS_AT + 1] = 0;
    Restore(block);
    const i32 track = cribGame->Player(0).GetTrackSide();
    const ShellPoint first = CribDisplay::GetPegPoint(GetCribHole(track, 1));
    EXPECT_EQ(cribDisplay->GetPeg(0, 0)->GetLeft(), first.x);
    EXPECT_EQ(cribDisplay->GetPeg(0, 0)->GetTop(), first.y);
    // The second argument is the peg here, while for GetCribHole it is the score. The second peg
    // has not moved and stays at its start.
    const ShellPoint start = CribDisplay::GetPegPoint(GetCribStartHole(track, 1));
    EXPECT_EQ(cribDisplay->GetPeg(0, 1)->GetLeft(), start.x);
    EXPECT_EQ(cribDisplay->GetPeg(0, 1)->GetTop(), start.y);
}

TEST_F(CribRoomSave, ADamagedSaveFileIsRefusedWithTheMessageAndTheTableStays)
{
    Enter(3);
    ASSERT_TRUE(m_shell->GetLoggedInPlayer()->Save());
    ASSERT_TRUE(RunToSouth(kCribHumanToCrib));
    TestSaveChoice choice("crib");
    ASSERT_TRUE(m_shell->GetGameSaver().Save(choice, nullptr));
    const SavedGameFile file(m_folder.File("data"));
    ASSERT_FALSE(file.path.empty());
    std::vector<u8> bytes = file.Read();
    // Without this guard a short file would make the unsigned subtraction below wrap round to a
    // huge index.
    ASSERT_GT(bytes.size(), static_cast<size_t>(CRIB_SAVE_SIZE));
    // South's score past 121.
    const size_t state = bytes.size() - CRIB_SAVE_SIZE;
    // The table's state fills the last CRIB_SAVE_SIZE bytes of the file, so block offsets count
    // from there. 122 is the first score out of range.
    bytes[state + CRIB_SAVE_PLAYERS_AT + 16] = 122;
    file.Write(bytes);
    const std::vector<u8> table = Save();
    // Earlier boxes are dropped so that the one read below comes from the refused restore.
    recordedBoxes.clear();
    choice.selected = file.Choice();
    EXPECT_FALSE(m_shell->GetGameSaver().Restore(choice));
    ASSERT_FALSE(recordedBoxes.empty());
    EXPECT_EQ(recordedBoxes.back().text, GetText(500153));
    // Comparing whole blocks catches a change to any saved part of the table, not just the fields
    // a test would think to name.
    EXPECT_EQ(Save(), table);
    EXPECT_EQ(cribGame->GetRunningState(), kCribHumanToCrib);
}

TEST_F(CribRoomSave, ADamagedBlockIsRefusedAndTheTableStays)
{
    Enter(3);
    ASSERT_TRUE(RunToSouth(kCribHumanToCrib));
    std::vector<u8> block = Save();
    const i32 size = static_cast<i32>(block.size());
    // Two places of the packed deck hold the same card.
    block[13] = block[12];
    EXPECT_TRUE(cribRoom->IsBadSavedGame(block.data(), static_cast<u32>(size)));
    EXPECT_TRUE(cribRoom->IsBadSavedGame(block.data(), static_cast<u32>(size - 1)));
    EXPECT_TRUE(cribRoom->IsBadSavedGame(nullptr, static_cast<u32>(size)));
    // The check only answers the question; South still holds all six cards, with the crib choice
    // open.
    EXPECT_EQ(cribGame->GetRunningState(), kCribHumanToCrib);
    EXPECT_EQ(cribGame->Player(0).Hand().Size(), 6);
}

} // namespace
