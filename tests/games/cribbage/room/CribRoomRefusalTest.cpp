// What the table tells a player: a card past 31 and a third crib card are refused with a box
// saying why; a short muggins claim names the points the opponent takes before the breakdown,
// which stands alone until its OK, and only then the crib is turned up and counted; the tray
// says whose crib it fills and the plates show the scores.
#include "CribRoomTestSupport.h"

#include "games/cribbage/CribCountDialogs.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "shell/ShellDialogs.h"
#include "support/TextFit.h"
#include "veklib/vekView.h"
#include "veklib/vekText.h"

#include <string>
#include <vector>

namespace {

bool Mentions(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The boxes shown since the given count, by their text.
std::vector<std::string> BoxesSince(size_t before)
{
    std::vector<std::string> texts;
    for (size_t i = before; i < recordedBoxes.size(); ++i)
        texts.push_back(recordedBoxes[i].text);
    return texts;
}

class CribRoomRefusal : public CribRoomTable {
protected:
    explicit CribRoomRefusal(const std::string& dealer = "1")
        : CribRoomTable("SkipMovie=1\nCribbageUpCard=KH\nCribbageDealer=" + dealer +
                        "\nCribbageSouthHand=7H 7S 8C 8D QC QD\nCribbageNorthHand=5C 5D 5S JH 10C 10D\n")
    {
    }

    CribCard* SouthCard(i32 rank, i32 suit)
    {
        CribHand& hand = cribGame->Player(0).Hand();
        for (i32 i = 0; i < hand.Size(); ++i)
            if (hand.At(i)->rank == rank && hand.At(i)->suit == suit)
                return hand.At(i);
        ADD_FAILURE() << "South holds no " << rank << "/" << suit;
        return hand.At(0);
    }
    // The card offered by a drop with its corner at (left, top) or by right click: the text of
    // the one box it brings up, empty when there is not exactly one.
    std::string Offer(CribCard* card, bool drop, i32 left, i32 top)
    {
        const size_t before = recordedBoxes.size();
        if (drop)
            DropShownCard(Shown(card), left, top);
        else
            RightClickShownCard(Shown(card));
        Tick();
        const std::vector<std::string> boxes = BoxesSince(before);
        EXPECT_EQ(boxes.size(), 1u);
        return boxes.size() == 1 ? boxes[0] : std::string();
    }
    // The two queens go to the crib.
    void LayAwayQueens()
    {
        for (i32 suit : {1, 2})
            RightClickShownCard(Shown(SouthCard(12, suit)));
        Tick();
        Key(13);
        Tick();
    }
};

TEST_F(CribRoomRefusal, ACardPastThirtyOneAndAThirdCribCardAreRefusedWithTheReason)
{
    Enter(3);
    ASSERT_TRUE(RunToSouthCrib());
    // The tray says whose crib it fills: North deals.
    ASSERT_NE(cribDisplay->GetTrayPrompt(), nullptr);
    EXPECT_TRUE(cribDisplay->GetTrayPrompt()->IsVisible());
    EXPECT_TRUE(Mentions(cribDisplay->GetTrayPrompt()->GetText(), shell->GetPlayerName(1)))
        << cribDisplay->GetTrayPrompt()->GetText();
    std::vector<std::string> found;
    textfit::CheckText(cribDisplay->GetTrayPrompt(), &found);
    EXPECT_TRUE(found.empty()) << testing::PrintToString(found);
    RightClickShownCard(Shown(SouthCard(12, 1)));
    RightClickShownCard(Shown(SouthCard(12, 2)));
    Tick();
    // A third card, by right click and by a drop on the tray, is refused and stays in the hand.
    for (const bool drop : {false, true}) {
        SCOPED_TRACE(drop ? "drop" : "right click");
        CribCard* third = SouthCard(7, 0);
        const std::string box = Offer(third, drop, 300, 200);
        EXPECT_TRUE(Mentions(box, "two")) << box;
        EXPECT_FALSE(third->inTray);
        EXPECT_EQ(cribGame->GetTrayCount(), 2);
    }
    Key(13);
    ASSERT_TRUE(RunUntil([] { return SouthToMove() && cribGame->GetRunningState() == kCribPegTurn; }, 5000));
    EXPECT_FALSE(cribDisplay->GetTrayPrompt()->IsVisible());
    // South leads; with 24 on the count a seven fits and an eight does not.
    ASSERT_EQ(cribGame->Trick().GetCount(), 0);
    for (i32 rank : {10, 10, 4})
        cribGame->Trick().AddRank(rank);
    cribDisplay->Refresh();
    EXPECT_FALSE(cribDisplay->GetGoButton()->IsEnabled());
    for (const bool drop : {false, true}) {
        SCOPED_TRACE(drop ? "drop" : "right click");
        CribCard* eight = SouthCard(8, 2);
        const std::string box = Offer(eight, drop, 260, 270);
        EXPECT_TRUE(Mentions(box, "24") && Mentions(box, "31")) << box;
        EXPECT_FALSE(eight->played);
        EXPECT_EQ(cribGame->Trick().GetCount(), 24);
    }
}

TEST_F(CribRoomRefusal, WithNoCardThatFitsACardOfferedSaysToPressGo)
{
    Enter(3);
    CribCard* left = nullptr;
    ASSERT_TRUE(PlayUntil(
        [&] {
            if (!SouthToMove() || !cribGame->IsGoEnabled())
                return false;
            CribHand& hand = cribGame->Player(0).Hand();
            for (i32 i = 0; i < hand.Size() && !left; ++i)
                if (!hand.At(i)->played && !hand.At(i)->inCrib)
                    left = hand.At(i);
            return left != nullptr;
        },
        100000));
    const i32 count = cribGame->Trick().GetCount();
    const std::string box = Offer(left, false, 0, 0);
    EXPECT_TRUE(Mentions(box, "Go") && Mentions(box, std::to_string(count))) << box;
    EXPECT_FALSE(left->played);
    EXPECT_TRUE(cribGame->IsGoEnabled());
}

class CribRoomSouthDeals : public CribRoomRefusal {
protected:
    CribRoomSouthDeals() : CribRoomRefusal("0") {}
};

TEST_F(CribRoomSouthDeals, AShortClaimNamesThePointsTakenAndTheBreakdownStandsAloneBeforeTheCrib)
{
    Enter(3);
    SetCribSetting(Block(), CRIB_MUGGINS, 1);
    MugginsScoreDialog* dialog = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] {
            dialog = cribDisplay->GetCountDialog();
            if (dialog && shell->GetDialog() == dialog)
                return true;
            if (vekButton* ok = cribDisplay->GetHandScorePanel().ok)
                Click(ok);
            else if (SouthToMove() && cribGame->GetRunningState() == kCribHumanToCrib)
                LayAwayQueens();
            else if (SouthToMove())
                PlainSouthMove();
            return false;
        },
        40000));
    // South, the dealer, counts his hand (7 7 8 8 and the king: twelve); the crib still lies face down.
    ASSERT_FALSE(dialog->IsCrib());
    ASSERT_EQ(dialog->GetActualPoints(), 12);
    for (i32 k = 0; k < cribGame->Crib().Size(); ++k)
        EXPECT_TRUE(Shown(cribGame->Crib().At(k))->IsFaceDown()) << k;
    const i32 northBefore = cribGame->Player(1).GetScore();
    for (const char* c = "8"; *c; ++c)
        Key(static_cast<u8>(*c));
    const size_t before = recordedBoxes.size();
    Key(13);
    // The box names the claim, the count, the opponent and the four points taken.
    const std::vector<std::string> boxes = BoxesSince(before);
    ASSERT_EQ(boxes.size(), 1u);
    for (const std::string& part : {std::string("8"), std::string("12"), std::string("4"),
                                    std::string(shell->GetPlayerName(1))})
        EXPECT_TRUE(Mentions(boxes[0], part)) << boxes[0] << " lacks " << part;
    // The breakdown opens after North's peg and nothing else opens over it while it waits.
    ASSERT_TRUE(RunUntil([] { return cribDisplay->GetHandScorePanel().ok != nullptr; }, 5000));
    EXPECT_EQ(cribGame->Player(1).GetScore(), northBefore + 4);
    Ticks(200);
    EXPECT_EQ(cribDisplay->GetCountDialog(), nullptr);
    EXPECT_EQ(shell->GetDialog(), nullptr);
    for (i32 k = 0; k < cribGame->Crib().Size(); ++k)
        EXPECT_TRUE(Shown(cribGame->Crib().At(k))->IsFaceDown()) << k;
    EXPECT_TRUE(WriteFrame("crib-muggins-breakdown"));
    // Every line of the breakdown fits its box and keeps inside the panel's gold rule.
    const CribPanel& panel = cribDisplay->GetHandScorePanel();
    const Rect& frame = panel.view->GetRect();
    for (vekText* line : panel.lines) {
        EXPECT_TRUE(line->IsVisible());
        std::vector<std::string> found;
        const Rect ink = textfit::CheckText(line, &found);
        EXPECT_TRUE(found.empty()) << testing::PrintToString(found);
        EXPECT_GE(ink.left, frame.left + kDialogInset) << line->GetText();
        EXPECT_LE(ink.right, frame.right - kDialogInset) << line->GetText();
    }
    // The plates say the scores.
    for (i32 seat = 0; seat < 2; ++seat) {
        Plaque* plaque = shell->GetCharacter(seat)->GetPlaque();
        EXPECT_TRUE(Mentions(plaque->GetSecondLine()->GetText(), std::to_string(cribGame->Player(seat).GetScore())))
            << seat;
    }
    Click(panel.ok);
    ASSERT_TRUE(RunUntil([] { return cribDisplay->GetCountDialog() != nullptr; }, 5000));
    EXPECT_TRUE(cribDisplay->GetCountDialog()->IsCrib());
    EXPECT_EQ(cribDisplay->GetHandScorePanel().ok, nullptr);
    for (i32 k = 0; k < cribGame->Crib().Size(); ++k)
        EXPECT_FALSE(Shown(cribGame->Crib().At(k))->IsFaceDown()) << k;
}

} // namespace

namespace {

class CribRoomCounts : public CribRoomTable {};

// After a 31 or a go the counts done lie face down and the new count starts apart from them;
// at the show every card of the rows is face up again.
TEST_F(CribRoomCounts, ANewCountStartsApartFromTheCountsDoneWhichLieFaceDown)
{
    Enter(3);
    i32 opener = -1;
    ASSERT_TRUE(PlayUntil(
        [&] {
            const std::vector<CribCard*>& pegged = cribGame->Pegged();
            for (i32 i = 1; i < static_cast<i32>(pegged.size()); ++i)
                if (cribGame->OpensCount(i) && Idle() && cribGame->Trick().GetTotal() < CribTrick::kMaxCards) {
                    opener = i;
                    return true;
                }
            return false;
        },
        100000));
    cribDisplay->Refresh();
    Tick();
    EXPECT_TRUE(WriteFrame("crib-new-count"));
    const std::vector<CribCard*>& pegged = cribGame->Pegged();
    const CribCardDisplay* first = Shown(pegged[static_cast<size_t>(opener)]);
    EXPECT_FALSE(first->IsFaceDown());
    for (i32 i = 0; i < opener; ++i) {
        const CribCardDisplay* done = Shown(pegged[static_cast<size_t>(i)]);
        EXPECT_TRUE(done->IsFaceDown()) << i;
        // Cards of the same row: the new count lies to the right of the old with a gap.
        if (pegged[static_cast<size_t>(i)]->owner == pegged[static_cast<size_t>(opener)]->owner) {
            EXPECT_GT(first->GetRect().left - done->GetRect().left, 20) << i;
        }
    }
    for (i32 i = opener + 1; i < static_cast<i32>(pegged.size()); ++i)
        EXPECT_FALSE(Shown(pegged[static_cast<size_t>(i)])->IsFaceDown()) << i;
    ASSERT_TRUE(PlayUntil(
        [] { return cribGame->GetRunningState() == kCribShowHand || cribDisplay->GetHandScorePanel().ok; }, 40000));
    for (const CribCard* card : cribGame->Pegged())
        EXPECT_FALSE(Shown(card)->IsFaceDown());
}

}  // namespace

namespace {

class CribRoomModal : public CribRoomTable {};

// A remark or a sound ending behind a modal dialog does not play the next card.
TEST_F(CribRoomModal, TheTableWaitsBehindTheStatisticsDialog)
{
    Enter(3);
    // North to play, nothing in flight: the room script waits for its next step.
    ASSERT_TRUE(PlayUntil(
        [] {
            return cribGame->GetRunningState() == kCribPegTurn && cribGame->GetTurnIndex() == 1 &&
                   !cribGame->IsPegMoving() && !cribRoom->IsScriptBusy();
        },
        40000));
    OpenStatisticsDialog();
    ASSERT_NE(shell->GetDialog(), nullptr);
    const size_t pegged = cribGame->Pegged().size();
    const i32 count = cribGame->Trick().GetCount();
    cribRoom->GetScript()->Cue();
    Ticks(1500);
    EXPECT_EQ(cribGame->Pegged().size(), pegged);
    EXPECT_EQ(cribGame->Trick().GetCount(), count);
    CloseStatisticsDialog();
    const i32 running = cribGame->GetRunningState();
    EXPECT_TRUE(RunUntil([&] { return cribGame->GetRunningState() != running || cribGame->Pegged().size() != pegged; },
                         5000))
        << "the table goes on after";
}

}  // namespace
