// The Cribbage saved game: saved while crib cards are chosen and during the pegging, restored
// into a new table that goes on as the old one would; a score of 1 in hole 1; damaged blocks
// refused.
#include "CribFlowSupport.h"

#include "games/cribbage/CribBoard.h"
#include "games/cribbage/CribSaveBlock.h"

#include <vector>

namespace {

// Takes a running game through its whole save path and back: FillSaveRecord, WriteCribSaveRecord,
// ReadCribSaveRecord, then RestoreFromSaveRecord on a second game with a host of its own. The two
// tables are then compared field by field, and in some tests both play on with the same move. The
// later tests alter single bytes or record fields to pin down what the reader and
// CheckCribSaveRecord refuse. The second table is used again for each restore, so a restore has to
// replace all that the one before it left.
class CribSave : public CribFlow {
protected:
    std::vector<u8> Save(const CribGame& from)
    {
        CribSaveRecord record;
        from.FillSaveRecord(&record);
        // The buffer starts as 0xAB and not as zeros, so a byte the writer skips can't pass for a
        // written 0.
        std::vector<u8> bytes(CRIB_SAVE_SIZE, 0xAB);
        WriteCribSaveRecord(record, bytes.data());
        return bytes;
    }
    // Restores into the second table and runs it to its first wait.
    void Restore(const std::vector<u8>& bytes)
    {
        CribSaveRecord record;
        ASSERT_TRUE(ReadCribSaveRecord(bytes.data(), CRIB_SAVE_SIZE, &record));
        restored.RestoreFromSaveRecord(record);
        // Running the host brings the restored game to the point where it waits for a move, which
        // is where the first game stands when it is saved.
        restoredHost.Run(kMaxSteps);
    }
    void ExpectSameTable()
    {
        EXPECT_EQ(restored.GetRunningState(), game.GetRunningState());
        EXPECT_EQ(restored.GetTurnIndex(), game.GetTurnIndex());
        EXPECT_EQ(restored.GetDealerIndex(), game.GetDealerIndex());
        EXPECT_EQ(restored.Trick().GetCount(), game.Trick().GetCount());
        EXPECT_EQ(restored.Trick().GetTotal(), game.Trick().GetTotal());
        EXPECT_EQ(restored.Trick().GetInCount(), game.Trick().GetInCount());
        EXPECT_EQ(restored.IsGoEnabled(), game.IsGoEnabled());
        EXPECT_EQ(restored.IsCountShown(), game.IsCountShown());
        EXPECT_EQ(restored.GetTrayCount(), game.GetTrayCount());
        // The sizes must agree before the loop uses one index for both lists, so a mismatch ends
        // the comparison here.
        ASSERT_EQ(restored.Pegged().size(), game.Pegged().size());
        // Each game has its own card objects, so pointers would differ even for equal cards. The
        // index in each game's own deck is what can be compared.
        for (size_t i = 0; i < game.Pegged().size(); ++i)
            EXPECT_EQ(restored.Deck().IndexOf(restored.Pegged()[i]), game.Deck().IndexOf(game.Pegged()[i]));
        for (i32 p = 0; p < 2; ++p) {
            const CribPlayer& a = game.Player(p);
            const CribPlayer& b = restored.Player(p);
            EXPECT_EQ(b.GetScore(), a.GetScore());
            EXPECT_EQ(b.saidGo, a.saidGo);
            EXPECT_EQ(b.GetCurPeg(), a.GetCurPeg());
            for (i32 peg = 0; peg < CribPlayer::kNumPegs; ++peg) {
                EXPECT_EQ(b.Peg(peg).value, a.Peg(peg).value);
                EXPECT_EQ(b.Peg(peg).place, a.Peg(peg).place);
            }
            ASSERT_EQ(b.Hand().Size(), a.Hand().Size());
            for (i32 i = 0; i < a.Hand().Size(); ++i) {
                EXPECT_EQ(restored.Deck().IndexOf(b.Hand().At(i)), game.Deck().IndexOf(a.Hand().At(i)));
                EXPECT_EQ(b.Hand().At(i)->played, a.Hand().At(i)->played);
                EXPECT_EQ(b.Hand().At(i)->inTray, a.Hand().At(i)->inTray);
            }
        }
    }

    // The host is declared before the game because members are built in this order and the game is
    // constructed with a reference to it.
    CribHeadlessHost restoredHost;
    CribGame restored{restoredHost};

    void SetUp() override
    {
        restoredHost.SetGame(&restored);
        context.seats[0] = HeadlessSeat::Human;
        Start();
    }
};

TEST_F(CribSave, WhileChoosingCribCardsWithOneCardInTheTray)
{
    ASSERT_EQ(game.GetRunningState(), kCribHumanToCrib);
    // One card in the tray is a half-made choice: it is still in the hand, marked inTray, and its
    // index 2 must come back as cribPassCard1.
    game.ToggleTray(*game.Player(0).Hand().At(2));
    Restore(Save(game));
    ExpectSameTable();
    EXPECT_EQ(restored.GetRunningState(), kCribHumanToCrib);
    EXPECT_TRUE(restored.IsTrayShown());
    EXPECT_TRUE(restored.Player(0).Hand().At(2)->inTray);
    EXPECT_EQ(restored.Player(0).cribPassCard1, 2);
    // The crib already holds two cards while the human has given none; his two bring it to four
    // once ConfirmCrib has run.
    EXPECT_EQ(restored.Crib().Size(), 2);
    // The restored table goes on: a second card and the crib is complete.
    restored.ToggleTray(*restored.Player(0).Hand().At(0));
    restored.ConfirmCrib();
    restoredHost.Run(kMaxSteps);
    EXPECT_EQ(restored.Crib().Size(), 4);
}

TEST_F(CribSave, EveryPeggingTurnComesBackAsItWasAndTheNextCardContinuesTheCount)
{
    // These counters show at the end that the game really passed through the special turns;
    // without them a game that ended early would pass with little compared.
    int compared = 0, afterNewCount = 0, goTurns = 0;
    while (!host.standingsOpen && compared < 200) {
        if (game.GetRunningState() == kCribPegTurn && game.IsHuman(game.GetTurnIndex())) {
            SCOPED_TRACE(testing::Message() << "turn " << compared);
            Restore(Save(game));
            ExpectSameTable();
            ++compared;
            // No card in the current count but some in the deal means a count has just ended. The
            // restored table must know this and not add the old cards to the new count.
            if (game.Trick().GetInCount() == 0 && game.Trick().GetTotal() > 0)
                ++afterNewCount;
            // With Go enabled there is no card to play, so the turn falls through to MoveHuman
            // below.
            if (game.IsGoEnabled()) {
                ++goTurns;
            } else {
                CribHand& hand = game.Current().Hand();
                for (i32 i = 0; i < hand.Size(); ++i) {
                    CribCard* mine = hand.At(i);
                    if (!game.IsCardClickable(*mine) || !game.Trick().CanPlay(*mine))
                        continue;
                    // The same hand index picks the same card at both tables, as ExpectSameTable
                    // has just checked the order of the hands. The counts are compared before
                    // either table runs on, so they show the effect of this one card.
                    ASSERT_TRUE(restored.SubmitPlay(*restored.Current().Hand().At(i)));
                    ASSERT_TRUE(game.SubmitPlay(*mine));
                    EXPECT_EQ(restored.Trick().GetCount(), game.Trick().GetCount());
                    EXPECT_EQ(restored.Trick().GetInCount(), game.Trick().GetInCount());
                    break;
                }
                Run();
                // The human's move is already made, so MoveHuman must not make another in this
                // round.
                continue;
            }
        }
        ASSERT_TRUE(MoveHuman());
    }
    EXPECT_GT(compared, 20);
    EXPECT_GT(afterNewCount, 0);
    EXPECT_GT(goTurns, 0);
}

TEST_F(CribSave, AScoreOfOneShowsItsPegInHoleOne)
{
    CribSaveRecord record;
    game.FillSaveRecord(&record);
    record.players[0].score = 1;
    // A peg value is its hole less one, so 0 could mean hole 1 or the start hole. With a score of
    // 1 peg 0 belongs in hole 1 and peg 1 stays at the start.
    record.players[0].pegValues = {0, 0, 0, 0};
    std::vector<u8> bytes(CRIB_SAVE_SIZE);
    WriteCribSaveRecord(record, bytes.data());
    Restore(bytes);
    const CribPlayer& player = restored.Player(0);
    EXPECT_EQ(player.Peg(0).place, GetCribHole(player.GetTrackSide(), 1));
    EXPECT_EQ(player.Peg(1).place, GetCribStartHole(player.GetTrackSide(), 1));
}

TEST_F(CribSave, DamagedBlocksAreRefused)
{
    ASSERT_EQ(game.GetRunningState(), kCribHumanToCrib);
    game.ToggleTray(*game.Player(0).Hand().At(1));
    const std::vector<u8> good = Save(game);
    CribSaveRecord check;
    // The undamaged block must be accepted first, or the refusals below would prove nothing about
    // the changed byte.
    ASSERT_TRUE(ReadCribSaveRecord(good.data(), CRIB_SAVE_SIZE, &check));
    const u8 handCard = good[CRIB_SAVE_HANDS_AT];
    // Each hand takes six bytes, so this is the first card of the second player.
    const u8 otherHandCard = good[CRIB_SAVE_HANDS_AT + 6];
    struct Damage {
        const char* what;
        u32 offset;
        u8 value;
    };
    // Each entry breaks one rule with one byte. A deck byte has the rank in its low four bits and
    // the suit above them: 0x0E is rank 14, 0x41 is suit 4 with rank 1. A peg byte is the hole
    // less one, so 121 means hole 122, one past the end.
    const Damage damages[] = {
        {"a negative game number", 3, 0x80},
        {"deal number 0", 4, 0},
        {"dealer 2", 8, 2},
        {"turn 2", 9, 2},
        {"a starter past the deck", 10, 52},
        {"the go flag 2", 11, 2},
        {"a repeated deck card", CRIB_SAVE_DECK_AT + 1, good[CRIB_SAVE_DECK_AT]},
        {"a rank of 14", CRIB_SAVE_DECK_AT, 0x0E},
        {"a suit of 4", CRIB_SAVE_DECK_AT, 0x41},
        {"a tray card out of the hand", CRIB_SAVE_TRAY_AT, otherHandCard},
        {"a card in two hands", CRIB_SAVE_HANDS_AT + 6, handCard},
        {"a card after an empty slot", CRIB_SAVE_HANDS_AT + 4, 0xFF},
        {"a hand card past the deck", CRIB_SAVE_HANDS_AT, 60},
        {"a pegged card in no hand", CRIB_SAVE_TRAY_AT + 2, 51},
        {"said go 2", CRIB_SAVE_PLAYERS_AT, 2},
        {"the next peg 2", CRIB_SAVE_PLAYERS_AT + 6, 2},
        {"a crib index of 6", CRIB_SAVE_PLAYERS_AT + 8, 6},
        {"table side 1", CRIB_SAVE_PLAYERS_AT + 14, 1},
        {"a score of 122", CRIB_SAVE_PLAYERS_AT + 16, 122},
        {"a rank of 14 laid away", CRIB_SAVE_PLAYERS_AT + 18, 14},
        {"eight games won", CRIB_SAVE_PLAYERS_AT + 22, 8},
        {"a peg in hole 122", CRIB_SAVE_PEGS_AT, 121},
        {"a go limit of 0", CRIB_SAVE_PEGS_AT + 16, 0},
        {"a last-card point of 2", CRIB_SAVE_PEGS_AT + 20, 2},
        {"byte 139 written", CRIB_SAVE_COUNTS_AT + 1, 1},
        {"skill 4", CRIB_SAVE_OPTIONS_AT, 4},
        {"muggins 2", CRIB_SAVE_OPTIONS_AT + 4, 2},
        {"first dealer 3", CRIB_SAVE_OPTIONS_AT + 5, 3},
        {"hand order 3", CRIB_SAVE_OPTIONS_AT + 6, 3},
        {"quick count 2", CRIB_SAVE_OPTIONS_AT + 10, 2},
    };
    for (const Damage& damage : damages) {
        std::vector<u8> bad = good;
        bad[damage.offset] = damage.value;
        CribSaveRecord record;
        // The 77 is a marker: a refused read must leave the caller's record as it was, not half
        // filled.
        record.gameNumber = 77;
        EXPECT_FALSE(ReadCribSaveRecord(bad.data(), CRIB_SAVE_SIZE, &record)) << damage.what;
        EXPECT_EQ(record.gameNumber, 77) << damage.what;
    }
    CribSaveRecord record;
    EXPECT_FALSE(ReadCribSaveRecord(good.data(), CRIB_SAVE_SIZE - 1, &record));
}

TEST_F(CribSave, ACountPastThirtyOneIsRefused)
{
    // Four ten-cards pegged in one count pass 31; a count begun at the fourth does not.
    std::vector<u8> bytes = Save(game);
    CribSaveRecord r;
    ASSERT_TRUE(ReadCribSaveRecord(bytes.data(), CRIB_SAVE_SIZE, &r));
    // Deal a hand of tens: each player holds four ten-cards, the crib four more and a starter.
    for (i32 i = 0; i < 52; ++i)
        r.deck[static_cast<size_t>(i)] = static_cast<u8>((i % 13 + 1) | (i / 13) << 4);
    // Deck index i has rank i % 13 + 1 and suit i / 13, so 22 is rank 10 of suit 1. The 0xFF slots
    // are the places of the two cards each player gave to the crib.
    r.hands[0] = {9, 10, 11, 12, 0xFF, 0xFF};     // 10, J, Q, K of spades
    r.hands[1] = {22, 23, 24, 25, 0xFF, 0xFF};    // 10, J, Q, K of clubs
    r.crib = {0, 1, 2, 3};
    r.starter = 4;
    r.tray = {0xFF, 0xFF};
    r.pegged.fill(0xFF);
    r.pegged[0] = 9;
    r.pegged[1] = 22;
    r.pegged[2] = 10;
    // Bit n of countStarts says that a count begins at pegged card n. With only bit 0 set, the
    // three cards make one count of 30, which is allowed.
    r.countStarts = 1;
    EXPECT_TRUE(CheckCribSaveRecord(r));
    r.pegged[3] = 23;
    EXPECT_FALSE(CheckCribSaveRecord(r));
    // Bits 0 and 3 split the cards into counts of 30 and 10; with one count the fourth card made
    // 40.
    r.countStarts = 1 | 1 << 3;
    EXPECT_TRUE(CheckCribSaveRecord(r));
}

} // namespace
