// Saved hands at the Bridge table: the 36-byte file and its checks, the numbers a save takes, the
// refusals and the failed write that keeps the old file, the typed name selecting its entry,
// deleting, the preview of a saved deal and dealing it again, and pictures of both modes.
#include "BridgeRoomTestSupport.h"

#include "base/MessageTexts.h"
#include "games/bridge/table/BridgeSaveRestoreDialog.h"
#include "games/bridge/model/BridgeRandom.h"
#include "games/bridge/model/BridgeSavedHand.h"
#include "games/bridge/BridgeTestSupport.h"
#include "veklib/platform/AtomicFile.h"
#include "veklib/platform/Paths.h"
#include "veklib/vekButton.h"
#include "veklib/vekProp.h"
#include "veklib/vekText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// These ids go to DoMenuCommand. The texts looked up with GetText below use some of the same
// numbers, 3111006 and 3111007 among them, but there they pick a message and not a command.
constexpr i32 kCmdSaveHand = 3111006;
constexpr i32 kCmdPlaySavedHand = 3111007;

// Start must run before any of the file helpers, since it sets the folder they work in. The
// helpers either write files directly, to set up a case, or go through the dialog, to exercise it;
// expected bytes come from Record.
class BridgeSavedHands : public BridgeRoomTest {
protected:
    void TearDown() override
    {
        // A test may have replaced atomicFileOps and then left early on a failed ASSERT. Resetting
        // here, ahead of the base teardown, keeps the fake write or rename from reaching the next
        // test.
        ResetAtomicFileOps();
        BridgeRoomTest::TearDown();
    }

    // The shell at the table with no saved hands in the player's folder.
    void Start()
    {
        MakeShell();
        EnterBridge();
        // Number 0 is asked for only to learn the folder: the file name is dropped by parent_path
        // and the folder is used for all the numbers.
        std::string path;
        ASSERT_TRUE(GetSavedHandPath(0, true, path));
        m_folder = fs::path(ResolveWritePath(path.c_str())).parent_path();
        // rfind with position 0 can match only at the start of the name, so whatever begins with
        // bhand is removed, whatever its number or extension, and the folder's other files stay.
        for (const auto& entry : fs::directory_iterator(m_folder))
            if (entry.path().filename().string().rfind("bhand", 0) == 0)
                fs::remove(entry.path());
    }

    // The number is not padded: 7 gives bhand7.sav and 12 gives bhand12.sav. The names have to
    // agree with those the dialog writes, or the checks would look at the wrong file.
    fs::path File(i32 n) const { return m_folder / ("bhand" + std::to_string(n) + ".sav"); }
    // A file that does not exist reads as an empty vector, so comparing it with a 36-byte Record
    // fails the expectation instead of stopping the test.
    std::vector<u8> Bytes(i32 n) const
    {
        std::ifstream in(File(n), std::ios::binary);
        return std::vector<u8>(std::istreambuf_iterator<char>(in), {});
    }
    // Replaces the whole file with exactly these bytes, of any length, which is how the short,
    // long and damaged records are made. The stream closes on return, so the next read sees the
    // full content.
    void WriteBytes(i32 n, const std::vector<u8>& bytes) const
    {
        std::ofstream out(File(n), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Goes through the game's own encoder but past the dialog, so no question is asked and no box
    // is recorded.
    void WriteHand(i32 n, const char* name, u32 deal) const
    {
        u8 bytes[BRIDGE_SAVED_HAND_SIZE];
        EncodeSavedHand(MakeSavedHand(name, deal), bytes);
        WriteBytes(n, std::vector<u8>(bytes, bytes + sizeof bytes));
    }
    // The names come in the order the list shows them, so comparing the whole vector checks the
    // sorting too. The dialog must exist, as its pointer is used without a test.
    std::vector<std::string> Listed() const
    {
        std::vector<std::string> names;
        SavedHandsListBox* list = bridgeSaveRestoreDialog->GetList();
        for (i32 i = 0; i < list->GetNumItems(); ++i)
            names.push_back(list->GetItem(i)->GetText());
        return names;
    }
    // The save dialog, the name typed into it, OK.
    void SaveAs(const char* name)
    {
        // Each call opens the dialog anew through the menu. When the save is refused the dialog
        // stays up, and the caller has to cancel it before calling SaveAs again.
        bridgeRoom->DoMenuCommand(kCmdSaveHand, 0);
        ASSERT_NE(bridgeSaveRestoreDialog, nullptr);
        bridgeSaveRestoreDialog->GetNameBox()->SetText(name);
        bridgeSaveRestoreDialog->OnButtonClicked(BridgeSaveRestoreDialog::kOkButton);
    }
    // The pointer is tested first because it is null once the dialog has been closed, for example
    // after Cancel.
    bool DialogUp() const { return bridgeSaveRestoreDialog && bridgeSaveRestoreDialog->IsOpen(); }
    // Holds the boxes since recordedBoxes was last cleared, in order. Comparing the whole vector
    // therefore also shows that no further box came up.
    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        for (const RecordedBox& box : recordedBoxes)
            texts.push_back(box.text);
        return texts;
    }

    // Empty until Start has run; File would then give a path relative to the working directory.
    fs::path m_folder;
};

// Builds the expected file by hand, without EncodeSavedHand, so that an error in the encoder
// cannot hide. The name fills bytes 0 to 31 with zeros after it, and must not be longer than that
// or it would run into the number.
std::vector<u8> Record(const std::string& name, u32 deal)
{
    std::vector<u8> bytes(36, 0);
    std::copy(name.begin(), name.end(), bytes.begin());
    // The number is stored lowest byte first: 0x01020304 becomes 04 03 02 01 in bytes 32 to 35.
    for (int i = 0; i < 4; ++i)
        bytes[32 + i] = static_cast<u8>(deal >> (8 * i));
    return bytes;
}

TEST_F(BridgeSavedHands, ASaveUnderAListedNameAsksAndRewritesThatFile)
{
    Start();
    bridgeGame->m_uDealNumber = 0x01020304;
    SaveAs("slam");
    EXPECT_FALSE(DialogUp());
    EXPECT_EQ(Bytes(0), Record("slam", 0x01020304));
    bridgeGame->m_uDealNumber = 0xA1B2C3D4;
    recordedBoxes.clear();
    // Only the case differs from the listed name, and it still counts as the same entry. No answer
    // is queued, so the test relies on the harness's default answer agreeing to the overwrite.
    SaveAs("Slam");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{GetText(3111009)});
    EXPECT_FALSE(DialogUp());
    EXPECT_EQ(Bytes(0), Record("Slam", 0xA1B2C3D4));
    // Had the name been taken as new, the save would have gone to the next free number, 1.
    EXPECT_FALSE(fs::exists(File(1)));
    bridgeRoom->DoMenuCommand(kCmdSaveHand, 0);
    EXPECT_EQ(Listed(), std::vector<std::string>{"Slam"});
    // No keeps the file as it was.
    tableBoxAnswers.push_back(IDNO);
    // The dialog opened just above is used directly, since SaveAs would issue the menu command a
    // second time.
    bridgeSaveRestoreDialog->GetNameBox()->SetText("SLAM");
    bridgeSaveRestoreDialog->OnButtonClicked(BridgeSaveRestoreDialog::kOkButton);
    EXPECT_TRUE(DialogUp());
    EXPECT_EQ(Bytes(0), Record("Slam", 0xA1B2C3D4));
    // An empty name is refused without a word.
    recordedBoxes.clear();
    bridgeSaveRestoreDialog->GetNameBox()->SetText("");
    bridgeSaveRestoreDialog->OnButtonClicked(BridgeSaveRestoreDialog::kOkButton);
    EXPECT_TRUE(DialogUp());
    EXPECT_TRUE(recordedBoxes.empty());
    bridgeSaveRestoreDialog->OnButtonClicked(BridgeSaveRestoreDialog::kCancelButton);
    EXPECT_EQ(bridgeSaveRestoreDialog, nullptr);
}

TEST_F(BridgeSavedHands, ANewSaveTakesTheFirstFreeNumber)
{
    struct Case {
        const char* name;
        std::vector<i32> taken;  // file numbers holding a hand
        bool shortZero;          // file 0 is 35 bytes
        i32 expected;
        std::vector<std::string> listed;
    };
    // With 0 and 2 taken the save goes to 1, the lowest gap, and not to 3 after the highest. In
    // the last case file 0 is one byte too short to be listed, yet it must not be overwritten, so
    // the save goes to 1 again.
    const Case cases[] = {
        {"none taken", {}, false, 0, {}},
        {"0 and 2 taken", {0, 2}, false, 1, {"h0", "h2"}},
        {"a short file 0 is not listed and its number stays taken", {}, true, 1, {}},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round leaves its own save behind as well as the files set up for it, so all the
        // numbers the cases can touch are cleared first.
        for (i32 n = 0; n < 4; ++n)
            fs::remove(File(n));
        for (i32 n : c.taken)
            WriteHand(n, ("h" + std::to_string(n)).c_str(), 7);
        if (c.shortZero)
            WriteBytes(0, std::vector<u8>(35, 'x'));
        bridgeRoom->DoMenuCommand(kCmdSaveHand, 0);
        ASSERT_NE(bridgeSaveRestoreDialog, nullptr);
        // Read before the save, so the new name is not in it.
        EXPECT_EQ(Listed(), c.listed);
        bridgeSaveRestoreDialog->GetNameBox()->SetText("New");
        bridgeSaveRestoreDialog->OnButtonClicked(BridgeSaveRestoreDialog::kOkButton);
        EXPECT_FALSE(DialogUp());
        EXPECT_EQ(Bytes(c.expected), Record("New", bridgeGame->m_uDealNumber));
    }
}

TEST_F(BridgeSavedHands, AHundredSavedHandsRefuseEvenAListedName)
{
    Start();
    // Fills numbers 0 to 99. "Deal 5" lies in file 5 with deal number 5.
    for (i32 n = 0; n < 100; ++n)
        WriteHand(n, ("Deal " + std::to_string(n)).c_str(), static_cast<u32>(n));
    const std::vector<u8> before = Bytes(5);
    recordedBoxes.clear();
    SaveAs("Deal 5");
    // The single box shows that the limit is checked before the name: the overwrite question,
    // 3111009, is not asked even though "Deal 5" is listed and would need no new number.
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{GetText(3111007)});
    EXPECT_TRUE(DialogUp());
    EXPECT_EQ(Bytes(5), before);
    EXPECT_EQ(bridgeSaveRestoreDialog->GetList()->GetNumItems(), 100);
}

TEST_F(BridgeSavedHands, AFailedWriteKeepsTheDialogAndTheOldFile)
{
    Start();
    WriteHand(0, "Keep", 42);
    const std::vector<u8> before = Bytes(0);
    for (int which = 0; which < 2; ++which) {
        SCOPED_TRACE(which == 0 ? "the record's write" : "the rename");
        // A write that reports 0 items written fails before the record is complete. The second
        // round lets the real write succeed and fails only the rename that would put the new file
        // in place.
        if (which == 0)
            atomicFileOps.write = [](const void*, size_t, size_t, std::FILE*) -> size_t { return 0; };
        else
            atomicFileOps.rename = [](const char*, const char*) { return -1; };
        // "Keep" is listed, so it would replace file 0; "Other" is new and would take number 1.
        // After either failure file 0 must be unchanged and file 1 must not exist.
        for (const char* name : {"Keep", "Other"}) {
            SCOPED_TRACE(name);
            recordedBoxes.clear();
            SaveAs(name);
            std::vector<std::string> expected;
            // The overwrite question comes before the write is tried, so for "Keep" two boxes are
            // expected, and for "Other" just the failure message.
            if (std::string(name) == "Keep")
                expected.push_back(GetText(3111009));
            expected.push_back(GetText(3111106));
            EXPECT_EQ(BoxTexts(), expected);
            EXPECT_EQ(recordedBoxes.back().caption, GetText(11));
            EXPECT_TRUE(DialogUp());
            EXPECT_EQ(Bytes(0), before);
            EXPECT_FALSE(fs::exists(File(1)));
            bridgeSaveRestoreDialog->OnButtonClicked(BridgeSaveRestoreDialog::kCancelButton);
        }
        // Without this the fake write would still be in place in the second round, and the rename
        // would not be what fails.
        ResetAtomicFileOps();
    }
    // No temporary file is left behind.
    for (const auto& entry : fs::directory_iterator(m_folder))
        EXPECT_FALSE(AtomicFileWriter::IsTemporaryName(entry.path().filename().string())) << entry.path();
}

TEST_F(BridgeSavedHands, TheRecordIsReadWholeAndItsNameCutAtThirtyTwoBytes)
{
    Start();
    // All 32 name bytes are N with no terminator, so the reader has to stop at byte 32 by itself.
    // Bytes 32 to 35 then hold 9, 0, 0, 0, which is deal number 9.
    std::vector<u8> noZero(36, 'N');
    noZero[32] = 9;
    noZero[33] = noZero[34] = noZero[35] = 0;
    WriteBytes(0, noZero);
    std::vector<u8> longer = Record("Longer", 3);
    // Makes 37 bytes. A record with something after it is still listed, unlike one that is too
    // short.
    longer.push_back(0xFF);
    WriteBytes(1, longer);
    std::vector<u8> garbage = Record("Tail", 4);
    garbage[10] = 'z';  // after the terminator: not read
    WriteBytes(2, garbage);
    const std::vector<BridgeSavedHandEntry> entries = ListSavedHands();
    ASSERT_EQ(entries.size(), 3u);
    // The entries follow the file numbers here and not the names, as the N name comes ahead of
    // "Longer"; the dialog's list is the one that is sorted.
    EXPECT_EQ(entries[0].name, std::string(32, 'N'));
    EXPECT_EQ(entries[1].name, "Longer");
    EXPECT_EQ(entries[2].name, "Tail");
    BridgeSavedHand bsh;
    ASSERT_TRUE(ReadSavedHand(entries[0].path, bsh));
    EXPECT_EQ(bsh.uDealNumber, 9u);
    // Written back, the name goes out with its terminator and zeros after it.
    u8 bytes[BRIDGE_SAVED_HAND_SIZE];
    // A name being saved is cut at 20 characters, so the 26 letters end at T, while a name being
    // read may use all 32 bytes.
    EncodeSavedHand(MakeSavedHand("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 0x11223344), bytes);
    EXPECT_EQ(std::vector<u8>(bytes, bytes + 36), Record("ABCDEFGHIJKLMNOPQRST", 0x11223344));
    // The date is the file's own, in the dialog's form.
    const std::string date = GetSavedHandDate(entries[0].path);
    // The length is asserted first because the checks below index into the text, and substr throws
    // when its start lies past the end.
    ASSERT_GE(date.size(), 20u);
    EXPECT_TRUE(date.substr(date.size() - 2) == "AM" || date.substr(date.size() - 2) == "PM") << date;
    EXPECT_EQ(date[3], ' ');
    EXPECT_EQ(date.substr(10, 2), ", ") << date;
}

TEST_F(BridgeSavedHands, TypingAListedNameSelectsItAndDeletingTheLastClosesTheDialog)
{
    Start();
    WriteHand(0, "Beta", 2);
    WriteHand(1, "alpha", 1);
    bridgeRoom->DoMenuCommand(kCmdSaveHand, 0);
    ASSERT_NE(bridgeSaveRestoreDialog, nullptr);
    // The sort ignores case: by plain character codes "Beta" would come before "alpha".
    EXPECT_EQ(Listed(), (std::vector<std::string>{"alpha", "Beta"}));
    EXPECT_EQ(bridgeSaveRestoreDialog->GetList()->GetSelection(), -1);
    // The name box has the caret: its help shows from the start and while a name is typed,
    // wherever the pointer is.
    EXPECT_STREQ(bridgeSaveRestoreDialog->GetHelpBox()->GetHelpText()->GetText(), GetText(3111014));
    MouseMove(bridgeSaveRestoreDialog->GetX() + 200, bridgeSaveRestoreDialog->GetY() + 320);
    // Sent as single key presses, since the selection has to follow the typing; SetText would not
    // show that.
    for (char c : std::string("Beta"))
        Key(static_cast<u8>(c));
    EXPECT_STREQ(bridgeSaveRestoreDialog->GetHelpBox()->GetHelpText()->GetText(), GetText(3111014));
    EXPECT_STREQ(bridgeSaveRestoreDialog->GetNameBox()->GetText(), "Beta");
    EXPECT_EQ(bridgeSaveRestoreDialog->GetList()->GetSelection(), 1);
    EXPECT_STREQ(bridgeSaveRestoreDialog->GetText(BridgeSaveRestoreDialog::kNameText)->GetText(), "Beta");
    EXPECT_STRNE(bridgeSaveRestoreDialog->GetText(BridgeSaveRestoreDialog::kDateText)->GetText(), "");
    // The name is now "Betax", which matches no entry, so the selection and the preview texts must
    // be cleared.
    Key('x');
    EXPECT_EQ(bridgeSaveRestoreDialog->GetList()->GetSelection(), -1);
    EXPECT_STREQ(bridgeSaveRestoreDialog->GetText(BridgeSaveRestoreDialog::kNameText)->GetText(), "");
    // The help pane names the control under the pointer.
    struct Help {
        vekFeature* control;
        i32 text;
        i32 dx = -1, dy = -1;  // the point in the control, -1: its middle
    };
    // The list is pointed at near its corner, at 4, 8, and the other controls at their middle.
    const Help helps[] = {{bridgeSaveRestoreDialog->GetButton(BridgeSaveRestoreDialog::kOkButton), 3111011},
                          {bridgeSaveRestoreDialog->GetButton(BridgeSaveRestoreDialog::kCancelButton), 3111012},
                          {bridgeSaveRestoreDialog->GetList()->GetBackground(), 3111013, 4, 8},
                          {bridgeSaveRestoreDialog->GetNameBox(), 3111014}};
    for (const Help& help : helps) {
        i32 x, y;
        WindowPoint(help.control, help.dx, help.dy, &x, &y);
        MouseMove(x, y);
        EXPECT_STREQ(bridgeSaveRestoreDialog->GetHelpBox()->GetHelpText()->GetText(), GetText(help.text));
    }
    Tick();
    EXPECT_TRUE(WriteFrame("bridge_saved_hands_save"));
    MouseMove(bridgeSaveRestoreDialog->GetX() + 200, bridgeSaveRestoreDialog->GetY() + 320);
    EXPECT_STREQ(bridgeSaveRestoreDialog->GetHelpBox()->GetHelpText()->GetText(), "");
    bridgeSaveRestoreDialog->OnButtonClicked(BridgeSaveRestoreDialog::kCancelButton);

    // Leaves "Beta" as the only entry, so that deleting it further down empties the list.
    fs::remove(File(1));
    bridgeRoom->OpenSaveRestoreDialog(BridgeSaveRestoreDialog::kRestoreMode, nullptr);
    ASSERT_TRUE(DialogUp());
    EXPECT_EQ(Listed(), std::vector<std::string>{"Beta"});
    {
        i32 x, y;
        WindowPoint(bridgeSaveRestoreDialog->GetButton(BridgeSaveRestoreDialog::kDeleteButton), -1, -1, &x, &y);
        MouseMove(x, y);
        EXPECT_STREQ(bridgeSaveRestoreDialog->GetHelpBox()->GetHelpText()->GetText(), GetText(3111018));
    }
    // A file damaged since it was listed is refused with a message, the dialog kept.
    const std::vector<u8> beta = Bytes(0);
    // Cut to 10 of its 36 bytes while the dialog still lists it, so the record has to be checked
    // again when OK is pressed. The test selects nothing itself and relies on the dialog having
    // its one entry chosen.
    WriteBytes(0, std::vector<u8>(beta.begin(), beta.begin() + 10));
    recordedBoxes.clear();
    bridgeSaveRestoreDialog->OnButtonClicked(BridgeSaveRestoreDialog::kOkButton);
    ASSERT_EQ(recordedBoxes.size(), 1u);
    EXPECT_EQ(recordedBoxes[0].text, GetText(3111006));
    EXPECT_EQ(recordedBoxes[0].caption, GetText(11));
    EXPECT_TRUE(DialogUp());
    // The refusal must neither delete nor rewrite the damaged file.
    EXPECT_EQ(Bytes(0).size(), 10u);
    WriteBytes(0, beta);
    recordedBoxes.clear();
    // The queued No serves only the first Delete. The second finds the queue empty and gets the
    // default answer, which lets the deletion go ahead.
    tableBoxAnswers.push_back(IDNO);
    bridgeSaveRestoreDialog->OnButtonClicked(BridgeSaveRestoreDialog::kDeleteButton);
    EXPECT_TRUE(DialogUp());
    EXPECT_TRUE(fs::exists(File(0)));
    bridgeSaveRestoreDialog->OnButtonClicked(BridgeSaveRestoreDialog::kDeleteButton);
    // The boxes were not cleared between the two clicks, so two of them means that each Delete
    // asked.
    ASSERT_EQ(recordedBoxes.size(), 2u);
    EXPECT_EQ(recordedBoxes[1].text, GetText(16));
    EXPECT_EQ(recordedBoxes[1].caption, GetText(17));
    EXPECT_FALSE(fs::exists(File(0)));
    EXPECT_EQ(bridgeSaveRestoreDialog, nullptr);
    // With nothing left to choose, restoring only tells so.
    recordedBoxes.clear();
    bridgeRoom->OpenSaveRestoreDialog(BridgeSaveRestoreDialog::kRestoreMode, nullptr);
    EXPECT_EQ(bridgeSaveRestoreDialog, nullptr);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{GetText(3111004)});
}

TEST_F(BridgeSavedHands, DescribeDealLaysOutEachHoldingFromTheAceDown)
{
    MakeShell();
    BridgeDealDescription d;
    DescribeDeal(1, d);
    // The raw holding has one character for each card, with T for the ten; FormatHolding puts
    // spaces between them and writes 10.
    EXPECT_STREQ(d.aszHoldings[0][0], "AT8");
    EXPECT_EQ(FormatHolding(d.aszHoldings[0][0]), "A 10 8");
    EXPECT_EQ(FormatHolding(d.aszHoldings[0][1]), "A Q 8 2");
    EXPECT_EQ(FormatHolding(d.aszHoldings[0][2]), "Q 10 6 4");
    EXPECT_EQ(FormatHolding(d.aszHoldings[0][3]), "8 2");
    EXPECT_EQ(FormatHolding(d.aszHoldings[2][0]), "4 3 2");
    // A suit without cards is shown as a text of its own and not left blank.
    EXPECT_EQ(FormatHolding(""), GetText(73));
    EXPECT_EQ(FormatHolding("AT2"), "A 10 2");
    // The holdings are those of the deal itself, and the generator is left as the deal leaves it.
    SeedDeal(1);
    // Deals number 1 independently, then draws one more number from the generator. Drawing the
    // same number after DescribeDeal shows that it reseeds with the deal and uses up just what the
    // shuffle does. The draw must come straight after Shuffle.
    BridgeDeal deal;
    deal.Shuffle();
    const i32 after = BridgeRand();
    DescribeDeal(1, d);
    EXPECT_EQ(BridgeRand(), after);
    // The order has to match the first index of aszHoldings: 0 is South, 1 West, 2 North and 3
    // East. The second index runs through the suits as in "SHDC".
    const BridgeSeat* seats[4] = {&BridgeSeat::South, &BridgeSeat::West, &BridgeSeat::North, &BridgeSeat::East};
    for (int b = 0; b < 4; ++b) {
        std::string text;
        const char* suits = "SHDC";
        for (int j = 0; j < 4; ++j) {
            std::string h = FormatHolding(d.aszHoldings[b][j]);
            // BridgeHandText writes a bare suit letter for a suit without cards, so the text
            // FormatHolding gives for it is turned back into nothing before comparing.
            if (h == GetText(73))
                h = "";
            text += std::string(j ? ", " : "") + suits[j] + (h.empty() ? "" : " " + h);
        }
        EXPECT_EQ(text, BridgeHandText(deal.GetHand(*seats[b])));
    }
}

// Saved deal 1 chosen from the menu is previewed, then dealt next without the shuffle; chosen
// while the end-of-deal sheet is up, it comes after the finished deal.
TEST_F(BridgeSavedHands, ASavedDealIsPreviewedAndDealtAgain)
{
    Start();
    WriteHand(0, "Deal one", 1);
    WriteHand(1, "Another", 5);
    recordedBoxes.clear();
    // Chosen before the table has reached a call, the command only shows a message and opens no
    // dialog.
    bridgeRoom->DoMenuCommand(kCmdPlaySavedHand, 0);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{GetText(3111038)});
    EXPECT_EQ(bridgeSaveRestoreDialog, nullptr);
    ASSERT_EQ(WaitForHuman(), Turn::Call);
    bridgeRoom->DoMenuCommand(kCmdPlaySavedHand, 0);
    ASSERT_TRUE(DialogUp());
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Another", "Deal one"}));
    // The list is sorted by name, so entry 1 is "Deal one" although it was written first, as file
    // 0.
    bridgeSaveRestoreDialog->GetList()->SelectItem(1, true);
    EXPECT_EQ(std::string(bridgeSaveRestoreDialog->GetHolding(0, 0)->GetText()), "A 10 8");
    EXPECT_EQ(std::string(bridgeSaveRestoreDialog->GetHolding(0, 1)->GetText()), "A Q 8 2");
    EXPECT_EQ(std::string(bridgeSaveRestoreDialog->GetHolding(0, 2)->GetText()), "Q 10 6 4");
    EXPECT_EQ(std::string(bridgeSaveRestoreDialog->GetHolding(0, 3)->GetText()), "8 2");
    EXPECT_EQ(std::string(bridgeSaveRestoreDialog->GetHolding(2, 0)->GetText()), "4 3 2");
    EXPECT_TRUE(bridgeSaveRestoreDialog->GetHolding(3, 3)->IsVisible());
    Tick();
    EXPECT_TRUE(WriteFrame("bridge_saved_hands_restore"));
    // Cleared just before OK, so the count below covers only the sounds of the new deal.
    tableSounds.clear();
    bridgeSaveRestoreDialog->OnButtonClicked(BridgeSaveRestoreDialog::kOkButton);
    EXPECT_EQ(bridgeSaveRestoreDialog, nullptr);
    ASSERT_EQ(WaitForHuman(), Turn::Call);
    EXPECT_EQ(bridgeGame->m_uDealNumber, 1u);
    EXPECT_EQ(std::count(tableSounds.begin(), tableSounds.end(), 4001), 0);
    EXPECT_EQ(BridgeHandText(Engine().GetCurrentDeal().GetHand(BridgeSeat::South)), "S A 10 8, H A Q 8 2, D Q 10 6 4, C 8 2");
    // The cards on the table are the deal's.
    for (i16 player = 0; player < 4; ++player) {
        // Players and seats are numbered separately, so the hand is looked up through the player's
        // seat before it is compared with the cards on the table.
        const BridgeHand hand = Engine().GetCurrentDeal().GetHand(bridgeGame->GetSeatOfPlayer(player));
        for (BridgeCardActor* card : bridgeDisplay->GetHandList(player).m_cards)
            EXPECT_TRUE(hand.ContainsCard(card->GetBridgeCard()));
        EXPECT_EQ(bridgeDisplay->GetHandList(player).m_cards.size(), 13u);
    }
    // Once the deal has changed, the menu asks before it throws the deal away; No keeps it.
    bridgeGame->m_bGameChanged = 1;
    recordedBoxes.clear();
    tableBoxAnswers.push_back(IDNO);
    bridgeRoom->DoMenuCommand(kCmdPlaySavedHand, 0);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{GetText(3111039)});
    EXPECT_EQ(bridgeSaveRestoreDialog, nullptr);
    // The queued No has been used up, so the same question now gets the default answer and the
    // dialog opens.
    bridgeRoom->DoMenuCommand(kCmdPlaySavedHand, 0);
    EXPECT_TRUE(DialogUp());
}

}  // namespace
