// Bridge and Spades played with South a real human seat under each long name: every call a click
// on its button in the bid box, every Spades bid a button of the bid panel, every card of South's
// hand (and of dummy's when South declares) a right click or a drag to the table, each score sheet
// and standings closed with its OK, and every box of the table's bar menus opened with the mouse
// on the way. The computer seats take the characters with the longest names; the text engine's
// report is on the whole way, and the check fails on every report, every shortened name and every
// kind of end the table should have reached and did not.
#include "playthrough/HumanSeat.h"

#include "games/bridge/table/room/BridgeRoomTestSupport.h"
#include "games/spades/room/SpadesRoomTestSupport.h"

#include "games/spades/SpadesResources.h"
#include "shell/Room.h"
#include "shell/SettingsDialog.h"
#include "veklib/vekText.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace playthrough;

namespace {

std::string Joined(const std::vector<std::string>& labels)
{
    std::string text;
    for (const std::string& label : labels)
        text += " [" + label + "]";
    return text;
}

// South deals and holds twelve sure tricks in notrump, every top card but the jack of spades,
// which takes West's fourth spade: seven notrump goes down one, three notrump is made.
const char* const kSouthTwelveTricks =
    "SkipMovie=1\n"
    "BridgeDealer=0\n"
    "BridgeSouthHand=AS KS QS 2S AH KH QH AD KD QD AC KC QC\n"
    "BridgeWestHand=JS 10S 9S 8S JH 10H 9H JD 10D 9D JC 10C 9C\n"
    "BridgeNorthHand=7S 6S 5S 8H 7H 6H 8D 7D 6D 8C 7C 6C 5C\n"
    "BridgeEastHand=4S 3S 5H 4H 3H 2H 5D 4D 3D 2D 4C 3C 2C\n";
// Then West holds every top card: East-West make whatever they bid.
const char* const kWestHolds[][2] = {{"BridgeWestHand", "AS KS QS JS AH KH QH AD KD QD AC KC QC"},
                                     {"BridgeSouthHand", "10S 9S 8S 2S JH 10H 9H JD 10D 9D JC 10C 9C"}};

// The twelve tricks in West's hand instead: West bids seven notrump himself and goes down one.
const char* const kWestTwelveTricks[][2] = {{"BridgeWestHand", "AS KS QS 2S AH KH QH AD KD QD AC KC QC"},
                                            {"BridgeSouthHand", "JS 10S 9S 8S JH 10H 9H JD 10D 9D JC 10C 9C"}};
constexpr i32 kThreeNotrump = 3 + 5 * 2 + 4;
constexpr i32 kSevenNotrump = 3 + 5 * 6 + 4;
// The bar's Options menu.
constexpr i32 kOptionsMenu = 100017;
// Players in the game's order: South, West, North, East.
constexpr i16 kNorth = 2;

class BridgeHumanTable : public BridgeRoomTest {
protected:
    BridgeHumanTable() : BridgeRoomTest(kSouthTwelveTricks) {}
};

class BridgeHumanSeat : public HumanSeat<BridgeHumanTable> {};

TEST_P(BridgeHumanSeat, CallsAndCardsGivenByThePlayerShowEveryTextWhole)
{
    FindingLog& log = ReportFor(BRIDGE_GAME_ID);
    MakeShell();
    EnterBridge();
    // Seven notrump on the rubber's first deal, then three notrump; a call the auction has passed
    // by is a Pass.
    auto call = [this] {
        return Engine().GetCurrentRubber().GetDealsRecorded() == 0 ? kSevenNotrump : kThreeNotrump;
    };
    auto sheetUp = [this] { return Sheet() && Sheet()->IsOpen(); };

    ASSERT_TRUE(PlayUntil([this] { return Box(false) && Box(false)->IsOpen(); }, 3000, call));
    Picture("Bridge", "BidBox");
    // South declares: dummy's cards are his to play, after a few tricks of both hands.
    ASSERT_TRUE(PlayUntil(
        [this] {
            return bridgeGame->IsHumanCardAwaited() && !bridgeRoom->IsFlowPending() &&
                   bridgeGame->m_pCurrentPlayer->m_shIndex == kNorth &&
                   Engine().GetCurrentPlay().CountTricksWon(BridgeSeat::South) >= 3;
        },
        6000, call));
    Picture("Bridge", "Dummy");
    const std::vector<std::string> boxes = OpenEachBoxOfTheMenus("Bridge");
    std::printf("BOXES Bridge_%s:%s\n", kKeys[GetParam()], Joined(boxes).c_str());
    EXPECT_GE(boxes.size(), 3u);
    // Seven notrump down one; the sheet's row of the deal's tricks tells so (an empty sheet
    // names the row as a made deal does).
    ASSERT_TRUE(PlayUntil(sheetUp, 6000, call, false));
    Picture("Bridge", "Set");
    EXPECT_STREQ(Sheet()->GetLabel(4)->GetText(), "Undertricks");
    // Three notrump made: the first game.
    ASSERT_TRUE(PlayUntil([&] { return sheetUp() && Engine().GetCurrentRubber().GetDealsRecorded() == 2; }, 10000, call));
    EXPECT_STREQ(Sheet()->GetLabel(4)->GetText(), "Overtricks");
    EXPECT_STREQ(Sheet()->GetValue(0, 6)->GetText(), "100");
    // Three notrump again: the rubber won.
    ASSERT_TRUE(PlayUntil([&] { return sheetUp() && Engine().GetCurrentRubber().IsRubberFinished(); }, 20000, call));
    Picture("Bridge", "RubberWon");
    // East-West with South's cards make two games of their own: the next rubber lost.
    for (const auto& [key, hand] : kWestHolds)
        m_app->GetIniFile()->WriteString(key, hand);
    ASSERT_TRUE(PlayUntil(
        [&] { return sheetUp() && Engine().GetRubbersRecorded() == 2 && Engine().GetCurrentRubber().IsRubberFinished(); },
        30000));
    Picture("Bridge", "RubberLost");
    SetTextObserver(nullptr);
    ExpectWholeAndEnded(log, {"made", "set", "won", "lost"}, std::string("Bridge_") + kKeys[GetParam()]);
}
INSTANTIATE_TEST_SUITE_P(EachName, BridgeHumanSeat, ::testing::Range(0, 4), KeyName);

// Four-deal scoring, chosen on the options page as a player chooses it, and a match that ends
// level: each side goes down one in seven notrump once not vulnerable and once vulnerable,
// holding the four aces both times.
TEST_P(BridgeHumanSeat, AFourDealMatchEndsInATie)
{
    FindingLog& log = ReportFor(BRIDGE_GAME_ID);
    MakeShell();
    EnterBridge();
    ASSERT_TRUE(PlayUntil([this] { return Box(false) && Box(false)->IsOpen(); }, 3000));
    ChooseFromMenu(kOptionsMenu, kCmdGameOptionsPage);
    Tick();
    auto* page = dynamic_cast<SettingsDialog*>(shell->GetDialog());
    ASSERT_NE(page, nullptr);
    vekText* fourDeal = nullptr;
    const vekList& cast = page->GetCast();
    for (i32 i = 0; i < cast.Size(); ++i)
        if (auto* text = dynamic_cast<vekText*>(static_cast<vekFeature*>(cast.At(i)));
            text && text->IsVisible() && std::string(text->GetText()) == "Four-deal scoring")
            fourDeal = text;
    ASSERT_NE(fourDeal, nullptr);
    Click(fourDeal);
    Tick();
    ASSERT_EQ(page->GetSettingsRadioSelection(1), 1);
    // Its help, with the notice that the change starts a new game.
    Picture("Bridge", "FourDealOption");
    Click(page->GetButton(SettingsDialog::kOkButton));
    Ticks(5);
    auto played = [this] { return Engine().GetCurrentRubber().GetDealsRecorded(); };
    // South deals every deal, so North-South are vulnerable on the second and third: South holds
    // the twelve tricks and calls seven notrump on the first two deals, West on the last two.
    auto call = [&] { return played() <= 1 ? kSevenNotrump : 0; };
    ASSERT_TRUE(PlayUntil([&] { return Sheet() && Sheet()->IsOpen() && played() == 2; }, 16000, call));
    EXPECT_EQ(Engine().GetCurrentRubberType(), BridgeStateEngine::SIMPLIFIEDFOURDEAL);
    for (const auto& [key, hand] : kWestTwelveTricks)
        m_app->GetIniFile()->WriteString(key, hand);
    ASSERT_TRUE(PlayUntil([&] { return Sheet() && Sheet()->IsOpen() && Engine().GetCurrentRubber().IsRubberFinished(); },
                          16000, call));
    Picture("Bridge", "FourDealTie");
    SetTextObserver(nullptr);
    ExpectWholeAndEnded(log, {"set", "tie"}, std::string("BridgeFourDeal_") + kKeys[GetParam()]);
}

class SpadesHumanSeat : public HumanSeat<SpadesRoomTest> {};

TEST_P(SpadesHumanSeat, BidsAndCardsGivenByThePlayerShowEveryTextWhole)
{
    FindingLog& log = ReportFor(SPADES_GAME_ID);
    MakeSpadesShell();
    EnterSpades();
    // One made hand of a bid of one, then thirteen a hand until the partnership's score falls
    // past the end.
    auto bid = [&] { return R().handNumber <= 1 ? 1 : 13; };
    ASSERT_TRUE(PlayUntil([this] { return Bid().IsShown() && IsIdle(); }, 3000, bid));
    Picture("Spades", "BidPanel");
    ASSERT_TRUE(PlayUntil([this] { return S().IsBiddingOver() && S().GetTrickNumber() >= 3; }, 6000, bid));
    Picture("Spades", "Hand");
    const std::vector<std::string> boxes = OpenEachBoxOfTheMenus("Spades");
    std::printf("BOXES Spades_%s:%s\n", kKeys[GetParam()], Joined(boxes).c_str());
    EXPECT_GE(boxes.size(), 3u);
    // The last trick, from the table's button.
    ASSERT_TRUE(spadesDisplay->GetReviewButton()->IsVisible());
    Click(spadesDisplay->GetReviewButton());
    ASSERT_TRUE(RunUntil([this] { return Review().IsOpen(); }, 40));
    Tick(20);
    Picture("Spades", "LastTrick");
    Click(Review().GetButton(1));
    ASSERT_TRUE(RunUntil([this] { return !Review().IsOpen(); }, 40));
    ASSERT_TRUE(PlayUntil([this] { return Standings(1).IsOpen(); }, 6000, bid, false));
    Picture("Spades", "Standings");
    ASSERT_TRUE(PlayUntil([this] { return Standings(1).IsOpen() && S().IsGameOver(); }, 40000, bid));
    Picture("Spades", "GameOver");
    SetTextObserver(nullptr);
    ExpectWholeAndEnded(log, {"made", "set", "lost"}, std::string("Spades_") + kKeys[GetParam()]);
}
INSTANTIATE_TEST_SUITE_P(EachName, SpadesHumanSeat, ::testing::Range(0, 4), KeyName);

}  // namespace
