// The Bridge menu's rewinds: Bid Again and Play Again refused while a deal is being dealt or
// when there is nothing of this deal to take back, accepted ones laying the cards out again and
// taking a scored deal out of the statistics once, and New Game with the sheet up leaving the
// statistics alone.
#include "BridgeRoomTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

#include <algorithm>

namespace {

const char* const kLaydown =
    "SkipMovie=1\n"
    "BridgeSouthHand=AS KS QS JS AH KH QH AD KD QD AC KC QC\n"
    "BridgeWestHand=10S 9S 8S JH 10H 9H JD 10D 9D JC 10C 9C 8C\n"
    "BridgeNorthHand=7S 6S 5S 8H 7H 6H 8D 7D 6D 7C 6C 5C 4C\n"
    "BridgeEastHand=4S 3S 2S 5H 4H 3H 2H 5D 4D 3D 2D 3C 2C\n";
constexpr i32 kThreeNotrump = 3 + 5 * 2 + 4;

class BridgeRoomRewind : public BridgeRoomTest {
protected:
    explicit BridgeRoomRewind(const std::string& settings = kLaydown) : BridgeRoomTest(settings) {}

    BridgeGameSettings Block() { return BridgeGameSettings::Read(m_shell->GetLoggedInPlayer()->GetGameBlock(BRIDGE_GAME_ID)); }

    bool Shown(i32 text)
    {
        return std::any_of(recordedBoxes.begin(), recordedBoxes.end(),
                           [&](const RecordedBox& box) { return box.text == GetText(text); });
    }

    // South's part until the sheet: the call given first, then passes; the first legal cards.
    void PlayToSheet(i32 firstCall)
    {
        bool called = false;
        for (int guard = 0; guard < 200; ++guard) {
            const Turn turn = WaitForHuman();
            ASSERT_NE(turn, Turn::Timeout);
            if (turn == Turn::Sheet)
                return;
            if (turn == Turn::Call) {
                BridgeCall bc;
                BridgeCallFromIndex(firstCall, bc);
                ClickCall(false, !called && Engine().GetCurrentAuction().IsCallLegal(bc) ? firstCall : 0);
                called = true;
            } else {
                RightClickShownCard(FirstLegalCard());
            }
            Tick();
        }
        FAIL() << "no sheet";
    }
};

TEST_F(BridgeRoomRewind, RefusedWhileDealingAndAfterAPassedOutDeal)
{
    MakeShell(3);
    EnterBridge();
    // Bid Again and Play Again during the shuffle sound or the deal animation change nothing.
    ASSERT_TRUE(RunUntil([] { return bridgeGame->m_bDealing != 0; }, 2000));
    const u8 state = Engine().GetCurrentState().GetByte();
    const u16 deals = Engine().GetDealsRecorded();
    bridgeRoom->OnRebid();
    bridgeRoom->OnReplay();
    EXPECT_EQ(Engine().GetCurrentState().GetByte(), state);
    EXPECT_EQ(Engine().GetDealsRecorded(), deals);
    EXPECT_TRUE(bridgeGame->m_bDealing);
    // The deal goes on to South's call; everybody passes and the deal is thrown in.
    for (int calls = 0; calls < 4; ++calls) {
        const Turn turn = WaitForHuman();
        if (turn != Turn::Call)
            break;
        ClickCall(false, 0);
        Tick();
        if (Engine().GetDealsRecorded() > deals)
            break;
    }
    ASSERT_TRUE(RunUntil([&] { return Engine().GetDealsRecorded() > deals && Box() && Box()->IsOpen(); }, 20000));
    // The last play is no play of this deal.
    recordedBoxes.clear();
    bridgeRoom->OnReplay();
    EXPECT_TRUE(Shown(3111036));
    EXPECT_TRUE(Box()->IsOpen());
}

TEST_F(BridgeRoomRewind, PlayAgainWithTheSheetUpCountsTheDealOnce)
{
    MakeShell();
    EnterBridge();
    PlayToSheet(kThreeNotrump);
    const BridgeGameSettings scored = Block();
    ASSERT_GT(scored.m_nNetPoints, 0);
    const i32 tricks = Engine().GetCurrentRubber().GetTotalScore(BridgeSide::NorthSouth);
    bridgeRoom->OnReplay();
    EXPECT_FALSE(Sheet()->IsOpen());
    EXPECT_EQ(Block().m_nNetPoints, 0);
    EXPECT_EQ(Block().m_nRubbersWon, 0);
    EXPECT_TRUE(Engine().GetCurrentState() == BridgeState::PlayBegin);
    // Every card back in its hand, the contract kept.
    i32 cards = 0;
    for (i16 sh = 0; sh < 4; ++sh)
        cards += static_cast<i32>(bridgeDisplay->GetHandList(sh).m_cards.size());
    EXPECT_EQ(cards, 52);
    PlayToSheet(kThreeNotrump);
    EXPECT_EQ(Block().m_nNetPoints, scored.m_nNetPoints);
    EXPECT_EQ(Engine().GetCurrentRubber().GetTotalScore(BridgeSide::NorthSouth), tricks);
    // Bid Again from the sheet: the same cards, the auction again from the dealer.
    bridgeRoom->OnRebid();
    EXPECT_EQ(Block().m_nNetPoints, 0);
    EXPECT_TRUE(Engine().GetCurrentState() == BridgeState::AuctionBegin);
    PlayToSheet(kThreeNotrump);
    EXPECT_EQ(Block().m_nNetPoints, scored.m_nNetPoints);
}

TEST_F(BridgeRoomRewind, NewGameWithTheSheetUpThenDealAgain)
{
    MakeShell();
    EnterBridge();
    PlayToSheet(kThreeNotrump);
    const BridgeGameSettings scored = Block();
    bridgeRoom->NewGame(true);
    EXPECT_FALSE(Sheet()->IsOpen());
    ASSERT_EQ(WaitForHuman(), Turn::Call);
    EXPECT_EQ(Engine().GetCurrentRubber().GetDealsRecorded(), 0);
    bridgeRoom->OnRedeal();
    ASSERT_EQ(WaitForHuman(), Turn::Call);
    EXPECT_EQ(Block().m_nNetPoints, scored.m_nNetPoints);
    EXPECT_EQ(Block().m_nRubbersWon, scored.m_nRubbersWon);
}

TEST_F(BridgeRoomRewind, BetweenRubbersAndAfterARestoreWithTheSheetUp)
{
    MakeShell();
    EnterBridge();
    ASSERT_EQ(WaitForHuman(), Turn::Call);
    std::vector<u8> saved(76);
    bridgeRoom->SaveGame(saved.data());
    // The laydown wins the rubber in two deals.
    for (int deal = 0; deal < 4 && !Engine().GetCurrentRubber().IsRubberEnded(); ++deal) {
        PlayToSheet(kThreeNotrump);
        if (!Engine().GetCurrentRubber().IsRubberEnded())
            Click(Sheet()->GetOkay());
    }
    ASSERT_TRUE(Engine().GetCurrentRubber().IsRubberFinished());
    const BridgeGameSettings won = Block();
    ASSERT_EQ(won.m_nRubbersWon, 1);
    // Closed, the sheet lets the next rubber begin: a command given before its first deal is
    // chosen takes nothing of the last rubber back.
    Click(Sheet()->GetOkay());
    const u16 rubbers = Engine().GetRubbersRecorded();
    ASSERT_TRUE(RunUntil([&] { return Engine().GetRubbersRecorded() > rubbers; }, 200));
    ASSERT_FALSE(Engine().IsDealChoose() || bridgeGame->m_bDealing);
    const u16 deals = Engine().GetDealsRecorded();
    bridgeRoom->OnRedeal();
    bridgeRoom->OnRebid();
    bridgeRoom->OnReplay();
    EXPECT_EQ(Engine().GetDealsRecorded(), deals);
    EXPECT_TRUE(Engine().GetRecordedRubber(rubbers).IsRubberFinished());
    EXPECT_EQ(Block().m_nRubbersWon, won.m_nRubbersWon);
    EXPECT_EQ(Block().m_nNetPoints, won.m_nNetPoints);
    ASSERT_EQ(WaitForHuman(), Turn::Call);
    // A deal scored, then the game saved before it restored with the sheet up, then Deal Again:
    // the statistics keep the scored deal.
    PlayToSheet(kThreeNotrump);
    const BridgeGameSettings scored = Block();
    ASSERT_GT(scored.m_nNetPoints, won.m_nNetPoints);
    bridgeRoom->RestoreGame(saved.data(), 76);
    EXPECT_FALSE(Sheet()->IsOpen());
    ASSERT_EQ(WaitForHuman(), Turn::Call);
    bridgeRoom->OnRedeal();
    ASSERT_EQ(WaitForHuman(), Turn::Call);
    EXPECT_EQ(Block().m_nNetPoints, scored.m_nNetPoints);
    EXPECT_EQ(Block().m_nRubbersWon, scored.m_nRubbersWon);
}

}  // namespace
