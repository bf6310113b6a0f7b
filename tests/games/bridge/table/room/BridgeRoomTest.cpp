// The Bridge room entered from the main screen: calls made by bid-box clicks and Enter, cards by
// right click and drag (dummy's too), the score sheet after each deal with its stamp at a
// rubber's end, the rubber saved and restored, the room's interface and settings block, and the
// review pictures (kept in <build>/review/).
#include "BridgeRoomTestSupport.h"

#include "games/bridge/table/BridgeRoomInterface.h"
#include "base/MessageBox.h"
#include "games/bridge/model/BridgeRubberSave.h"
#include "shell/GettingStartedDialog.h"
#include "shell/RoomInterface.h"
#include "shell/ShellDialogs.h"
#include "shell/Room.h"
#include "shell/SavedGame.h"
#include "shell/SettingsDialog.h"
#include "support/ExpectTidy.h"
#include "support/SaveChoice.h"
#include "veklib/vekMenu.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Thirteen top cards for South: every deal is a laydown 3NT with overtricks.
const char* const kLaydown =
    "SkipMovie=1\n"
    "BridgeSouthHand=AS KS QS JS AH KH QH AD KD QD AC KC QC\n"
    "BridgeWestHand=10S 9S 8S JH 10H 9H JD 10D 9D JC 10C 9C 8C\n"
    "BridgeNorthHand=7S 6S 5S 8H 7H 6H 8D 7D 6D 7C 6C 5C 4C\n"
    "BridgeEastHand=4S 3S 2S 5H 4H 3H 2H 5D 4D 3D 2D 3C 2C\n";

constexpr i32 kThreeNotrump = 3 + 5 * 2 + 4;

// The same deal with North holding the top cards: North declares, South is dummy.
const char* const kNorthLaydown =
    "SkipMovie=1\n"
    "BridgeNorthHand=AS KS QS JS AH KH QH AD KD QD AC KC QC\n"
    "BridgeWestHand=10S 9S 8S JH 10H 9H JD 10D 9D JC 10C 9C 8C\n"
    "BridgeSouthHand=7S 6S 5S 8H 7H 6H 8D 7D 6D 7C 6C 5C 4C\n"
    "BridgeEastHand=4S 3S 2S 5H 4H 3H 2H 5D 4D 3D 2D 3C 2C\n";

constexpr i32 kOptionsMenu = 100017;
constexpr i32 kWhoPlaysGroup = 4;
constexpr i32 kTextWhoPlaysOwn = 3111078;
constexpr i32 kTextStartPlay = 3111099;

class BridgeRoomPlay : public BridgeRoomTest {
protected:
    explicit BridgeRoomPlay(const std::string& settings = "SkipMovie=1\n") : BridgeRoomTest(settings) {}

    // Plays South's part until the end-of-deal sheet is up: the first call given (if legal),
    // then Pass by Enter; cards by right click, every other one by drag.
    void PlayDeal(i32 firstCall, bool pictures = false)
    {
        bool called = false;
        bool trickShown = false;
        i32 cards = 0;
        for (int guard = 0; guard < 200; ++guard) {
            const Turn turn = WaitForHuman();
            ASSERT_NE(turn, Turn::Timeout) << "state " << bridgeFlow->GetState();
            if (turn == Turn::Sheet)
                return;
            if (turn == Turn::Call || turn == Turn::CallRight) {
                const bool right = turn == Turn::CallRight;
                if (pictures && !called && !right) {
                    Tick();
                    EXPECT_TRUE(WriteFrame("bridge_bid_box_opening"));
                }
                BridgeCall bc;
                BridgeCallFromIndex(firstCall, bc);
                if (!called && Engine().GetCurrentAuction().IsCallLegal(bc)) {
                    ClickCall(right, firstCall);
                } else {
                    Key(13);
                    Ticks(20);
                }
                called = true;
                continue;
            }
            BridgeCardActor* card = FirstLegalCard();
            ASSERT_NE(card, nullptr);
            if (pictures && cards == 0) {
                Tick();
                EXPECT_TRUE(WriteFrame("bridge_opening_lead_or_dummy"));
            }
            if (cards++ % 2 == 0)
                RightClickShownCard(card);
            else
                DropShownCard(card, 280, 190);
            Tick();
            // A whole trick on the table, before it is swept to its winner.
            if (pictures && !trickShown &&
                RunUntil([] { return bridgeFlow->GetState() == 39 || bridgeGame->IsHumanCardAwaited(); }, 400) &&
                bridgeFlow->GetState() == 39) {
                trickShown = true;
                Tick();
                EXPECT_TRUE(WriteFrame("bridge_trick"));
            }
        }
        FAIL() << "the deal did not end";
    }

    void CloseSheet()
    {
        ASSERT_TRUE(Sheet() && Sheet()->IsOpen());
        Click(Sheet()->GetOkay());
        Tick();
        EXPECT_FALSE(Sheet()->IsOpen());
    }
};

TEST_F(BridgeRoomPlay, DealsFromTheMainScreenToTheScoreSheet)
{
    MakeShell();
    // The main screen's Bridge entry goes straight to the table.
    m_shell->ChooseGame(BRIDGE_GAME_ID);
    Tick();
    ASSERT_NE(bridgeRoom, nullptr);
    ASSERT_NE(bridgeGame, nullptr);
    // The games list knows Bridge and its block.
    RoomInterface* face = m_shell->GetRoomInterface(BRIDGE_GAME_ID);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->GetSizeOfSettings(), 24);
    EXPECT_STREQ(face->GetKeyName(), "brdg");
    ASSERT_EQ(WaitForHuman(), Turn::Call);
    Tick();
    EXPECT_TRUE(WriteFrame("bridge_dealt_table"));
    // South's cards are not hidden behind the figure.
    for (BridgeCardActor* card : bridgeDisplay->GetHandList(0).m_cards) {
        EXPECT_TRUE(card->IsVisible());
        EXPECT_LE(card->GetRect().bottom, 480);
        // In front of the human's portrait, which stands over the hand.
        EXPECT_GT(card->GetPriority(), 111);
    }
    PlayDeal(kThreeNotrump, true);
    EXPECT_TRUE(Sheet()->WillResume());
    Tick();
    EXPECT_TRUE(WriteFrame("bridge_score_sheet_after_deal", 2));
    const u16 deals = Engine().GetDealsRecorded();
    CloseSheet();
    PlayDeal(0);
    // South passing throughout, deals the computers pass out too are recorded without a sheet
    // before the next one bid: how many depends on the shuffles, which the figures' idle draws on
    // the shared generator can shift when frames come late.
    EXPECT_GT(Engine().GetDealsRecorded(), deals);
    EXPECT_EQ(bridgeGame->GetComputerFallbacks(), 0);
}

class BridgeRoomLaydown : public BridgeRoomPlay {
protected:
    BridgeRoomLaydown() : BridgeRoomPlay(kLaydown) {}
};

TEST_F(BridgeRoomLaydown, ThreeNotrumpMadeUntilTheRubberEnds)
{
    MakeShell();
    // The rubber's end is celebrated.
    m_shell->GetLoggedInPlayer()->GetGameSettings()->animationsOn = 1;
    EnterBridge();
    for (int deal = 0; deal < 6; ++deal) {
        EXPECT_EQ(bridgeRoom->GetWinAnimation(), nullptr);
        PlayDeal(kThreeNotrump);
        if (Engine().GetCurrentRubber().IsRubberEnded())
            break;
        CloseSheet();
    }
    EXPECT_NE(bridgeRoom->GetWinAnimation(), nullptr);
    m_shell->GetLoggedInPlayer()->GetGameSettings()->animationsOn = 0;
    const BridgeRubber& br = Engine().GetCurrentRubber();
    ASSERT_TRUE(br.IsRubberFinished());
    EXPECT_TRUE(Sheet()->IsStampShown());
    EXPECT_TRUE(Sheet()->GetStamp()->IsVisible());
    EXPECT_STREQ(Sheet()->GetTitleText()->GetText(), GetText(3111072));
    // A 2-0 rubber shows no game 3 and hides the four-deal total row.
    EXPECT_STREQ(Sheet()->GetLabel(8)->GetText(), "");
    EXPECT_FALSE(Sheet()->GetLabel(10)->IsVisible());
    Tick();
    EXPECT_TRUE(WriteFrame("bridge_score_sheet_rubber_stamp", 2));
    const BridgeGameSettings bgs = BridgeGameSettings::Read(m_shell->GetLoggedInPlayer()->GetGameBlock(BRIDGE_GAME_ID));
    EXPECT_EQ(bgs.m_nRubbersWon, 1);
    EXPECT_GT(bgs.m_nNetPoints, 0);
    CloseSheet();
    // Four-deal scoring from the next match on.
    BridgeGameSettings four = bgs;
    four.m_nScoring = 1;
    four.Write(m_shell->GetLoggedInPlayer()->GetGameBlock(BRIDGE_GAME_ID));
    for (int deal = 0; deal < 4; ++deal) {
        PlayDeal(kThreeNotrump);
        EXPECT_EQ(Engine().GetCurrentRubberType(), BridgeStateEngine::SIMPLIFIEDFOURDEAL);
        if (deal < 3)
            CloseSheet();
    }
    ASSERT_TRUE(Engine().GetCurrentRubber().IsRubberFinished());
    EXPECT_TRUE(Sheet()->IsStampShown());
    EXPECT_TRUE(Sheet()->GetLabel(10)->IsVisible());
    EXPECT_STREQ(Sheet()->GetLabel(9)->GetText(), GetText(3111071));
    Tick();
    EXPECT_TRUE(WriteFrame("bridge_score_sheet_four_deal_stamp", 2));
    EXPECT_EQ(BridgeGameSettings::Read(m_shell->GetLoggedInPlayer()->GetGameBlock(BRIDGE_GAME_ID)).m_nRubbersWon, 2);
}

TEST_F(BridgeRoomLaydown, AClaimAskedOnScreenPlaysTheRestOut)
{
    MakeShell(0, 0, 0, true);
    EnterBridge();
    for (int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer);
        recordedBoxes.clear();
        tableBoxAnswers.push_back(answer);
        PlayDeal(kThreeNotrump);
        const std::vector<RecordedBox> boxes = recordedBoxes;
        const i32 asked = static_cast<i32>(std::count_if(boxes.begin(), boxes.end(), [](const RecordedBox& box) {
            return box.text == GetText(112) && box.caption == GetText(3111020);
        }));
        EXPECT_EQ(asked, 1);
        const BridgePlay& bp = Engine().GetCurrentPlay();
        EXPECT_EQ(bp.CountTricksWon(BridgeSeat::South) + bp.CountTricksWon(BridgeSeat::North), 13);
        // Every hand laid out again whole for the review at the deal's end.
        i32 cards = 0;
        for (i16 sh = 0; sh < 4; ++sh)
            cards += static_cast<i32>(bridgeDisplay->GetHandList(sh).m_cards.size());
        EXPECT_EQ(cards, 52);
        if (Engine().GetCurrentRubber().IsRubberEnded())
            break;
        CloseSheet();
    }
}

TEST_F(BridgeRoomPlay, SaveDuringTheThirdDealAndRestore)
{
    MakeShell();
    EnterBridge();
    for (int deal = 0; deal < 2; ++deal) {
        PlayDeal(0);
        if (Engine().GetCurrentRubber().IsRubberEnded())
            GTEST_SKIP() << "the rubber ended early";
        CloseSheet();
    }
    ASSERT_EQ(WaitForHuman(), Turn::Call);
    ASSERT_EQ(bridgeRoom->GetSaveGameSize(), 76u);
    std::vector<u8> saved(76);
    bridgeRoom->SaveGame(saved.data());
    BridgeRubberSave expected;
    Engine().GetRubberSave(expected);
    std::vector<u8> bytes(76);
    ASSERT_TRUE(WriteBridgeRubberSave(expected, bytes.data(), bytes.size()));
    EXPECT_EQ(saved, bytes);
    EXPECT_FALSE(bridgeRoom->IsBadSavedGame(saved.data(), 76));
    // A damaged record is refused and nothing changes.
    std::vector<u8> damaged = saved;
    std::memset(damaged.data(), 0xEE, 8);
    EXPECT_TRUE(bridgeRoom->IsBadSavedGame(damaged.data(), 76));
    EXPECT_TRUE(bridgeRoom->IsBadSavedGame(saved.data(), 75));
    const i32 before = Engine().GetCurrentRubber().GetTotalScore(BridgeSide::NorthSouth);
    auto sheetTexts = [this] {
        BridgeRubberScoreDialog* sheet = Host().GetScoreSheet(true, true);
        sheet->Refresh();
        std::vector<std::string> texts;
        for (i32 row = 0; row < BRIDGE_SHEET_ROWS; ++row)
            for (vekText* text : {sheet->GetLabel(row), sheet->GetValue(0, row), sheet->GetValue(1, row)})
                texts.push_back(text->GetText());
        return texts;
    };
    const std::vector<std::string> sheetBefore = sheetTexts();
    // Before it deals, the table says that the rubber goes on with new cards.
    recordedBoxes.clear();
    static size_t cardsAtTheMessage;
    static int (*answer)(const char*, const char*, u32);
    cardsAtTheMessage = 99;
    answer = platformHooks.messageBox;
    platformHooks.messageBox = [](const char* text, const char* caption, u32 flags) {
        cardsAtTheMessage = 0;
        for (i16 sh = 0; sh < 4; ++sh)
            cardsAtTheMessage += bridgeDisplay->GetHandList(sh).m_cards.size();
        return answer(text, caption, flags);
    };
    bridgeRoom->RestoreGame(saved.data(), 76);
    EXPECT_TRUE(bridgeGame->m_bGameChanged);
    ASSERT_EQ(WaitForHuman(), Turn::Call);
    platformHooks.messageBox = answer;
    ASSERT_EQ(recordedBoxes.size(), 1u);
    EXPECT_EQ(recordedBoxes[0].text, GetText(3111109));
    EXPECT_EQ(recordedBoxes[0].caption, GetText(3111020));
    EXPECT_EQ(cardsAtTheMessage, 0u);
    EXPECT_EQ(Engine().GetCurrentRubber().GetTotalScore(BridgeSide::NorthSouth), before);
    EXPECT_EQ(sheetTexts(), sheetBefore);
    // The deal in progress is not restored: a new one is dealt.
    EXPECT_EQ(Engine().GetCurrentAuction().GetDealer(), Engine().GetCurrentRubber().GetCurrentDealer());
    BridgeRubberSave after;
    Engine().GetRubberSave(after);
    EXPECT_EQ(std::memcmp(&after, &expected, sizeof after), 0);
}

TEST_F(BridgeRoomPlay, DamagedSavesAreRefusedWithTheFileAndTableKept)
{
    MakeShell();
    EnterBridge();
    PlayDeal(0);
    CloseSheet();
    ASSERT_EQ(WaitForHuman(), Turn::Call);
    TestSaveChoice dialog("second deal");
    ASSERT_TRUE(m_shell->GetGameSaver().Save(dialog, nullptr));
    dialog.selected = m_shell->GetGameSaver().ListOwnSaves().at(0).file;
    const std::string path = ResolveWritePath(dialog.selected.c_str());
    const std::string file = path.substr(m_folder.File("").size());
    const std::string good = m_folder.Read(file);
    ASSERT_GE(good.size(), BRIDGE_RUBBER_SAVE_SIZE);
    const size_t block = good.size() - BRIDGE_RUBBER_SAVE_SIZE;
    // Fields of the record's 19, each set to a value (a second field too where it takes two).
    struct Damage {
        const char* what;
        size_t field;
        i32 value;
        size_t secondField;
        i32 secondValue;
    };
    const Damage damages[] = {
        {"next dealer 20", 0, 20, 0, 20},
        {"next dealer -1", 0, -1, 0, -1},
        {"a score not of tens", 1, 35, 1, 35},
        {"a negative score", 8, -10, 8, -10},
        {"a score beyond any rubber", 7, 20000000, 7, 20000000},
        {"overtricks and undertricks of one side", 9, 50, 11, 50},
    };
    BridgeRubberSave before;
    Engine().GetRubberSave(before);
    const i32 state = bridgeFlow->GetState();
    const u16 deals = Engine().GetDealsRecorded();
    auto put = [&](std::string& bytes, size_t field, i32 value) {
        for (size_t k = 0; k < 4; ++k)
            bytes[block + field * 4 + k] = static_cast<char>((static_cast<u32>(value) >> (8 * k)) & 0xFF);
    };
    for (const Damage& d : damages) {
        std::string bytes = good;
        put(bytes, d.field, d.value);
        put(bytes, d.secondField, d.secondValue);
        m_folder.Write(file, bytes);
        EXPECT_TRUE(bridgeRoom->IsBadSavedGame(reinterpret_cast<const u8*>(bytes.data()) + block, 76)) << d.what;
        recordedBoxes.clear();
        tableBoxAnswers.push_back(IDYES);
        EXPECT_FALSE(m_shell->GetGameSaver().Restore(dialog)) << d.what;
        ASSERT_FALSE(recordedBoxes.empty()) << d.what;
        EXPECT_EQ(recordedBoxes.back().text, GetText(500153)) << d.what;
        EXPECT_EQ(m_folder.Read(file), bytes) << d.what;
        BridgeRubberSave after;
        Engine().GetRubberSave(after);
        EXPECT_TRUE(after == before) << d.what;
        EXPECT_EQ(bridgeFlow->GetState(), state) << d.what;
        EXPECT_EQ(Engine().GetDealsRecorded(), deals) << d.what;
    }
    // The sound file still restores.
    m_folder.Write(file, good);
    tableBoxAnswers.push_back(IDYES);
    EXPECT_TRUE(m_shell->GetGameSaver().Restore(dialog));
    EXPECT_TRUE(bridgeGame->m_bGameChanged);
}

TEST_F(BridgeRoomPlay, ScoreSheetBeforeTheFirstDealAndTheReview)
{
    MakeShell();
    EnterBridge();
    ASSERT_EQ(WaitForHuman(), Turn::Call);
    Tick();
    // The viewing sheet: zeros before the first deal, rubber layout.
    bridgeRoom->EndGame();
    BridgeRubberScoreDialog* review = Host().GetScoreSheet(true, false);
    ASSERT_NE(review, nullptr);
    EXPECT_TRUE(review->IsOpen());
    EXPECT_STREQ(review->GetValue(0, 0)->GetText(), "0");
    EXPECT_STREQ(review->GetValue(1, 9)->GetText(), "0");
    EXPECT_STREQ(review->GetValue(0, 7)->GetText(), "");
    EXPECT_FALSE(review->GetLabel(10)->IsVisible());
    EXPECT_FALSE(review->WillResume());
    const i32 state = bridgeFlow->GetState();
    review->Close();
    Ticks(5);
    EXPECT_EQ(bridgeFlow->GetState(), state);
    // The bid box of the first call: Pass and every bid, neither Double nor Redouble.
    BridgeCallDialog* box = Box();
    for (i32 i = 3; i < BRIDGE_CALL_COUNT; ++i) {
        BridgeCall bc;
        BridgeCallFromIndex(i, bc);
        EXPECT_EQ(box->GetButton(i)->IsEnabled(), Engine().GetCurrentAuction().IsCallLegal(bc)) << i;
        EXPECT_TRUE(box->GetButton(i)->IsVisible()) << i;
    }
    EXPECT_TRUE(box->GetButton(0)->IsEnabled());
    EXPECT_EQ(box->GetScoreValue(0)->GetText(), std::string("0"));
}

TEST(BridgeRoomInterface, AnswersAndSettingsBlock)
{
    BridgeRoomInterface face;
    EXPECT_EQ(face.GetSizeOfSettings(), 24);
    EXPECT_STREQ(face.GetKeyName(), "brdg");
    u8 block[24];
    std::memset(block, 0x55, sizeof block);
    ASSERT_TRUE(face.InitSettings(block));
    BridgeGameSettings s = BridgeGameSettings::Read(block);
    EXPECT_EQ(s.m_bAutoClaim, 0);
    EXPECT_EQ(s.m_bReverseHandOrder, 0);
    EXPECT_EQ(s.m_shWhoPlays, 0);
    EXPECT_EQ(s.m_nScoring, 0);
    EXPECT_EQ(s.m_nComputerSkill, 2);
    // The statistics are not the defaults' business.
    EXPECT_EQ(block[12], 0x55);
    s.m_nScoring = 1;
    s.m_nRubbersWon = 3;
    s.m_nRubbersLost = 2;
    s.m_nNetPoints = -40;
    s.Write(block);
    ASSERT_TRUE(face.ResetStatistics(block));
    s = BridgeGameSettings::Read(block);
    EXPECT_EQ(s.m_nScoring, 0);
    EXPECT_EQ(s.m_nRubbersWon + s.m_nRubbersLost + s.m_nNetPoints, 0);
    EXPECT_FALSE(face.InitSettings(nullptr));
    EXPECT_FALSE(face.ResetStatistics(nullptr));
    const MenuItemRecord* entry = face.GetGamesMenuEntry();
    EXPECT_EQ(entry[0].id, 3111000);
    EXPECT_EQ(entry[0].textId, 3111020);
    EXPECT_EQ(entry[1].id, MENU_END);
    i32 limits[7] = {};
    ASSERT_TRUE(face.GetPlayerLimits(limits, -1));
    EXPECT_EQ(limits[1] + limits[2] + limits[3] + limits[4] + limits[5] + limits[6], 16);
}

TEST_F(BridgeRoomPlay, TheGamesMenuStartsBridgeFromAnotherRoom)
{
    MakeShell();
    EnterRoom(15);
    ASSERT_EQ(bridgeRoom, nullptr);
    static_cast<Room*>(room)->DoMenuCommand(3111000, 100011);
    Tick();
    ASSERT_NE(bridgeRoom, nullptr);
    ASSERT_EQ(WaitForHuman(), Turn::Call);
    // South calls by Enter in the new room.
    const i16 calls = Engine().GetCurrentAuction().GetCallCount();
    Key(13);
    Ticks(20);
    EXPECT_GT(Engine().GetCurrentAuction().GetCallCount(), calls);
}

TEST_F(BridgeRoomPlay, ScoreSheetItemIsNamedInTheBridgeRoomOnly)
{
    MakeShell();
    EnterBridge();
    vekMenuItemDef item;
    ASSERT_TRUE(bridgeRoom->GetMenuItemDef(3100000, &item));
    EXPECT_EQ(item.textNumber, 3111107);
    EnterRoom(15);
    ASSERT_TRUE(static_cast<Room*>(room)->GetMenuItemDef(3100000, &item));
    EXPECT_EQ(item.textNumber, 600040);
}

// The help page (as the source holds it) names every command of the Game menu, every dialog of
// the table by its title and the options it explains, as the player reads them on screen.
TEST_F(BridgeRoomPlay, TheHelpPageNamesEveryMenuItemDialogAndOption)
{
    MakeShell();
    const char* source = std::getenv("ZELBO_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    std::ifstream in(std::string(source) + "/assets/help/3111000.html", std::ios::binary);
    ASSERT_TRUE(in.good());
    const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const i32 texts[] = {3111107, 3111100, 3111101, 3111102, 3111103, 3111104, 3111105,  // the menu
                         3111046, 3111075, 3111040, 3111054, 3111001, 3111003,           // the dialogs
                         3111022, 3111023, 3111024, 3111041, 3111042,                    // their buttons, columns
                         3111084, 3111078, 3111079, 3111080, 3111083};                   // the options
    for (i32 text : texts)
        EXPECT_NE(page.find(GetText(text)), std::string::npos) << text << " \"" << GetText(text) << "\"";
}

// The Getting Started page: its three bullets, the last of them on the claims that come by
// themselves, each within the lines the room gives it, broken evenly and clear of the page's
// rules and controls; a picture of it is kept for review.
TEST_F(BridgeRoomPlay, TheGettingStartedBulletsFitTheirLinesAndTellOfClaims)
{
    MakeShell();
    m_shell->GetLoggedInPlayer()->GetGameSettings()->showGettingStarted[BRIDGE_GAME_ID] = 1;
    EnterBridge();
    ASSERT_NE(gettingStartedDialog, nullptr);
    Ticks(2);
    EXPECT_TRUE(WriteFrame("bridge-getting-started", 2));
    std::vector<std::string> bullets;
    for (i32 id = 0; id < 8; ++id) {
        vekText* bullet = gettingStartedDialog->GetText(id);
        if (!bullet || bullet->GetLineHeight() <= 0)
            continue;
        for (i32 text : {3111098, 3111099, 3111110})
            if (std::string(bullet->GetText()) == GetText(text))
                bullets.push_back(bullet->GetText());
        EXPECT_LE(bullet->CountLines() * bullet->GetLineHeight(), bullet->GetHeight()) << bullet->GetText();
        ExpectEvenBreaks(bullet, "the Bridge Getting Started");
    }
    EXPECT_EQ(bullets.size(), 3u);
    ExpectTidy(gettingStartedDialog, "the Bridge Getting Started");
    EXPECT_NE(std::string(GetText(3111110)).find(GetText(3111084)), std::string::npos);
    CloseGettingStartedDialog();
    Tick();
}

// Once a deal is on the table, the help of an option whose change starts a new game says so
// under its own words: every help text with that notice fits the help box.
TEST_F(BridgeRoomPlay, TheOptionsHelpWithTheNewGameNoticeFitsItsBoxDuringADeal)
{
    MakeShell();
    EnterBridge();
    ASSERT_EQ(WaitForHuman(), Turn::Call);
    ChooseFromMenu(kOptionsMenu, kCmdGameOptionsPage);
    Tick();
    auto* page = dynamic_cast<SettingsDialog*>(shell->GetDialog());
    ASSERT_NE(page, nullptr);
    ExpectTidyWhileHovering(page, "the Bridge options page during a deal");
    Click(page->GetButton(SettingsDialog::kCancelButton));
    Tick();
}

class BridgeRoomNorthDeclares : public BridgeRoomPlay {
protected:
    BridgeRoomNorthDeclares() : BridgeRoomPlay(kNorthLaydown) {}
};

// With the default Who plays choice and North declaring, the player is asked for dummy's (his
// own) cards and for North's. What the player reads before that deal must tell him so: the
// choice's label on the options page, as the Game Options item opens it, and Getting Started.
TEST_F(BridgeRoomNorthDeclares, TheWhoPlaysLabelAndGettingStartedSayYouPlayBothHandsWhenYourSideDeclares)
{
    MakeShell();
    EnterBridge();
    ChooseFromMenu(kOptionsMenu, kCmdGameOptionsPage);
    Tick();
    auto* page = dynamic_cast<SettingsDialog*>(shell->GetDialog());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetSettingsRadioSelection(kWhoPlaysGroup), 0);
    ExpectTidyWhileHovering(page, "the Bridge options page");
    // The choice's label, and its help line with the pointer over it.
    const auto shownText = [page](const std::string& wanted) -> vekText* {
        const vekList& cast = page->GetCast();
        for (i32 i = 0; i < cast.Size(); ++i)
            if (auto* text = dynamic_cast<vekText*>(static_cast<vekFeature*>(cast.At(i)));
                text && text->IsVisible() && std::string(text->GetText()).find(wanted) != std::string::npos)
                return text;
        return nullptr;
    };
    vekText* label = shownText(GetText(kTextWhoPlaysOwn));
    ASSERT_NE(label, nullptr) << GetText(kTextWhoPlaysOwn);
    i32 x = 0, y = 0;
    WindowPoint(label, -1, -1, &x, &y);
    MouseMove(x, y);
    Ticks(2);
    EXPECT_NE(shownText(GetText(3111092)), nullptr) << "the help line of the choice";
    EXPECT_TRUE(WriteFrame("bridge-options-page", 2));
    Click(page->GetButton(SettingsDialog::kCancelButton));
    Tick();

    // The deal: South passes, North declares; after East's lead the player plays dummy's card
    // and then North's.
    std::vector<i16> asked;
    for (int guard = 0; guard < 40 && asked.size() < 2; ++guard) {
        const Turn turn = WaitForHuman();
        ASSERT_TRUE(turn == Turn::Call || turn == Turn::Card) << "state " << bridgeFlow->GetState();
        if (turn == Turn::Call) {
            Key(13);
            Ticks(20);
            continue;
        }
        ASSERT_EQ(Engine().GetCurrentAuction().GetDeclarer(), BridgeSeat::North);
        asked.push_back(bridgeGame->m_pCurrentPlayer->m_shPosition);
        RightClickShownCard(FirstLegalCard());
        Tick();
    }
    EXPECT_EQ(asked, (std::vector<i16>{BOTTOM, TOP}));

    // Each text tells what the player then does: he plays both hands whenever his side declares.
    const struct {
        i32 text;
        std::vector<std::string> says;
    } texts[] = {
        {kTextWhoPlaysOwn, {"both", "we declare"}},
        {kTextStartPlay, {"you or your partner declares", "you play both hands"}},
        {3111092, {"you or your partner declares", "you play both hands"}},
    };
    for (const auto& t : texts) {
        std::string text = GetText(t.text);
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        for (const std::string& words : t.says)
            EXPECT_NE(text.find(words), std::string::npos)
                << t.text << " \"" << GetText(t.text) << "\" does not say \"" << words << "\"";
    }
}

}  // namespace
