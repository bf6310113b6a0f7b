// The save and restore dialog over a table of fakes: listing, dates, thumbnails, typing, deleting.
#include "shell/BitmapFeature.h"
#include "shell/SaveRestoreDialog.h"
#include "veklib/platform/Bitmap.h"
#include "veklib/vekButton.h"

#include "shell/SavedGameFakes.h"
#include "veklib/WidgetSupport.h"
#include "base/MessageBox.h"

#include <filesystem>
#include <memory>

#include <sys/stat.h>

// Opens the save and restore dialog over a fake game world and checks its list, texts and
// thumbnail against the save files on disk. SaveAs and SaveChosen put files there beforehand;
// OpenDialog then shows the dialog, and the tests call its button, key and mouse handlers
// directly. Message boxes are recorded in boxes and answered from boxAnswer, which must be set
// before the click that asks. A closed dialog clears saveRestoreDialog at once but lives until the
// frame ends, so some tests still look at it after closing.
std::vector<std::string> cycleLog;

namespace {

using namespace widgets;
using savetest::boxAnswer;
using savetest::boxes;

// The dialog's pictures and fonts, made in memory.
void AddDialogArt()
{
    AddLabelFonts({2100031, 2100066, 2100069, 2100072, 2100073, 2100074, 2100075});
    AddSprite(3100245, scene::MakeSprite({{{560, 390, 0, 0, scene::Solid(200)}}}));
    AddSprite(3300229, MakeFramedCels(4, 80, 24, 0, 10));
    AddSprite(3300222, MakeFramedCels(4, 80, 24, 0, 20));
    AddSprite(3300236, scene::MakeSprite({{{304, 130, 0, 0, scene::Solid(30)}}}));
    AddSprite(3300204, MakeFramedCels(4, 16, 16, 0, 40));
    AddSprite(3300203, MakeFramedCels(4, 16, 16, 0, 50));
    AddSprite(3300207, scene::MakeSprite({{{16, 18, 0, 0, scene::Solid(60)}}}));
    AddSprite(3300238, scene::MakeSprite({{{8, 8, 0, 0, scene::Solid(70)}}}));
    AddSprite(3300233, scene::MakeSprite({{{260, 30, 0, 0, scene::Solid(80)}}}));
    AddSprite(3300234, scene::MakeSprite({{{226, 190, 0, 0, scene::Solid(90)}}}));
}

class SaveRestoreDialogTest : public WidgetTestT<WidgetShell, RecordingRoom> {
protected:
    void AddResources() override { AddDialogArt(); }
    void SetUp() override
    {
        WidgetTestT::SetUp();
        world = std::make_unique<savetest::SavedGameWorld>();
        // Only the address is handed over; the saver is part of world, so TearDown takes it back
        // before world goes.
        SetGameSaver(&world->saver);
    }
    void TearDown() override
    {
        // The order matters: the dialog is closed and disposed while its saver still exists, then
        // the saver is unhooked, and only then is the world that holds it destroyed.
        CloseSaveRestoreDialog();
        Tick();  // the disposed dialog goes at the end of the frame
        SetGameSaver(nullptr);
        world.reset();
        WidgetTestT::TearDown();
    }

    SaveRestoreDialog* OpenDialog(bool save)
    {
        // Checks made after opening then see only boxes from this opening or later.
        boxes.clear();
        ShowSaveRestoreDialog(save);
        // Null when no dialog came up, as when restoring without saves.
        return saveRestoreDialog;
    }
    // Needs an open dialog: the global pointer is followed without a check.
    std::string DialogText(i32 id) const { return saveRestoreDialog->GetText(id)->GetText(); }
    long ModificationTime(const std::string& file) const
    {
        struct stat st;
        // -1 when the file cannot be found, which no real date matches by accident.
        return ::stat(world->UserFile(file).c_str(), &st) == 0 ? static_cast<long>(st.st_mtime) : -1;
    }
    void Type(char key)
    {
        vekEvent event;
        event.type = kEventKeyPress;
        // The cast keeps characters above 127 from turning negative where char is signed.
        event.keyCode = static_cast<u8>(key);
        // The key goes straight to the name box, so the tests do not depend on where the focus is.
        saveRestoreDialog->GetNameBox()->OnKeyPress(&event);
    }
    void TypeText(const char* text)
    {
        for (const char* p = text; *p; ++p)
            Type(*p);
    }
    std::vector<std::string> ListTexts() const
    {
        std::vector<std::string> texts;
        SavedGamesListBox* list = saveRestoreDialog->GetSavedGames();
        for (i32 i = 0; i < list->GetNumItems(); ++i)
            texts.push_back(list->GetItem(i)->GetText());
        return texts;
    }

    std::unique_ptr<savetest::SavedGameWorld> world;
};

TEST_F(SaveRestoreDialogTest, RestoreListsOnlyOwnSavesSortedWithDateAndThumbnail)
{
    ASSERT_TRUE(world->SaveAs("beta"));
    // Carol and Alice use the same player file, so the list can tell their saves apart only by the
    // player's name.
    world->shell.SeatHuman(0, "Carol", "user3.log");
    ASSERT_TRUE(world->SaveAs("Carol's game"));
    world->shell.SeatHuman(0, "Alice", "user3.log");
    // A second save with a thumbnail of its own.
    {
        savetest::FakeDialog dialog;
        dialog.description = "Alpha";
        // One value throughout makes this thumbnail easy to tell from the default one that beta
        // has.
        for (u8& b : dialog.thumbnail)
            b = 0x5A;
        ASSERT_TRUE(world->saver.SaveChosen(dialog));
    }

    SaveRestoreDialog* dialog = OpenDialog(false);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_EQ(shell->GetDialog(), dialog);
    // Sorted by description and not by file: Alpha was saved last, in heart2, yet comes before
    // beta in heart0. Carol's game holds heart1 and is left out.
    EXPECT_EQ(ListTexts(), (std::vector<std::string>{"Alpha", "beta"}));
    EXPECT_EQ(DialogText(SaveRestoreDialog::kTitleText), GetText(500152));
    ASSERT_NE(dialog->GetButton(SaveRestoreDialog::kDeleteButton), nullptr);

    // The first save is selected: its date in the C locale, its label, its description and its
    // thumbnail.
    ASSERT_STREQ(dialog->GetSelectedFile(), "user3\\heart2.sav");
    EXPECT_EQ(DialogText(SaveRestoreDialog::kDateText), savetest::SystemDate(ModificationTime("user3/heart2.sav")));
    EXPECT_EQ(DialogText(SaveRestoreDialog::kDateLabel), GetText(500160));
    EXPECT_EQ(DialogText(SaveRestoreDialog::kDescriptionText), "Alpha");
    const Bitmap* bitmap = dialog->GetThumbnailFeature()->GetBitmap();
    EXPECT_EQ(bitmap->GetWidth(), 640);
    EXPECT_EQ(bitmap->GetPixels()[0], 0x5A);
    // The thumbnail has 160 rows of 212 pixels, 848 bytes each, in the corner of a wider bitmap.
    // Row 159, byte 847 is its last byte, so a copy that stops short shows here.
    EXPECT_EQ(bitmap->GetPixels()[159 * bitmap->GetStride() + 847], 0x5A);
    EXPECT_TRUE(dialog->GetThumbnailFeature()->IsVisible());

    // Choosing the other one shows its thumbnail.
    dialog->GetSavedGames()->SelectItem(1, true);
    EXPECT_STREQ(dialog->GetSelectedFile(), "user3\\heart0.sav");
    EXPECT_EQ(DialogText(SaveRestoreDialog::kDescriptionText), "beta");
    // A fresh FakeDialog has the default thumbnail, the one beta was saved with.
    savetest::FakeDialog fake;
    EXPECT_EQ(bitmap->GetPixels()[0], fake.thumbnail[0]);
    // The two sides step differently: the bitmap by its own stride, the saved thumbnail by 848.
    // Byte 40 of row 100 is the start of pixel 10.
    EXPECT_EQ(bitmap->GetPixels()[100 * bitmap->GetStride() + 40], fake.thumbnail[100 * 848 + 40]);
}

TEST_F(SaveRestoreDialogTest, RestoreWithoutSavesShowsAMessageInstead)
{
    EXPECT_EQ(OpenDialog(false), nullptr);
    world->ExpectBox(500159, 15);
    EXPECT_EQ(shell->GetDialog(), nullptr);
    // Another player's save does not count.
    world->shell.SeatHuman(0, "Carol", "user3.log");
    // This puts a save into the folder Alice shares, so the message must depend on the owner and
    // not on the folder being empty.
    ASSERT_TRUE(world->SaveAs("Carol's game"));
    world->shell.SeatHuman(0, "Alice", "user3.log");
    EXPECT_EQ(OpenDialog(false), nullptr);
    world->ExpectBox(500159, 15);
}

TEST_F(SaveRestoreDialogTest, RestoringFromTheDialogAsksOverAGameInProgressAndCloses)
{
    ASSERT_TRUE(world->SaveAs("Lunch"));
    // Done after saving: the file keeps the state from before, and the 0xEE bytes show whether the
    // table was overwritten.
    world->shell.room.state.assign(10, 0xEE);
    // Makes the restore ask before it throws the game away.
    world->shell.room.canDiscard = false;

    SaveRestoreDialog* dialog = OpenDialog(false);
    ASSERT_NE(dialog, nullptr);
    boxAnswer = IDNO;
    dialog->OnButtonClicked(SaveRestoreDialog::kOkButton);
    world->ExpectBox(500151, 500152);
    EXPECT_EQ(saveRestoreDialog, nullptr);  // closed whatever the answer
    // The pointer is still good here because no frame has ended since the dialog closed.
    EXPECT_TRUE(dialog->IsDisposed());
    EXPECT_EQ(world->shell.room.state, std::vector<u8>(10, 0xEE));

    dialog = OpenDialog(false);
    boxAnswer = IDYES;
    dialog->OnButtonClicked(SaveRestoreDialog::kOkButton);
    world->ExpectBox(500151, 500152);
    // The saved ten bytes have replaced the 0xEE ones.
    EXPECT_EQ(world->shell.room.state, (std::vector<u8>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(saveRestoreDialog, nullptr);
}

TEST_F(SaveRestoreDialogTest, DeletingAsksFirstAndTheLastDeletionCloses)
{
    ASSERT_TRUE(world->SaveAs("One"));
    ASSERT_TRUE(world->SaveAs("Two"));
    SaveRestoreDialog* dialog = OpenDialog(false);
    ASSERT_NE(dialog, nullptr);

    boxAnswer = IDNO;
    dialog->OnButtonClicked(SaveRestoreDialog::kDeleteButton);
    world->ExpectBox(16, 9);
    EXPECT_EQ(ListTexts().size(), 2u);
    // "One" sorts first and is selected on opening, so heart0 is the file at stake.
    EXPECT_TRUE(std::filesystem::exists(world->UserFile("user3/heart0.sav")));

    boxes.clear();
    boxAnswer = IDYES;
    dialog->OnButtonClicked(SaveRestoreDialog::kDeleteButton);
    EXPECT_FALSE(std::filesystem::exists(world->UserFile("user3/heart0.sav")));
    EXPECT_EQ(ListTexts(), std::vector<std::string>{"Two"});
    // The save that is left becomes the selected one, so the next click on Delete has a target
    // without a new choice.
    EXPECT_STREQ(dialog->GetSelectedFile(), "user3\\heart1.sav");
    EXPECT_EQ(saveRestoreDialog, dialog);

    boxes.clear();
    dialog->OnButtonClicked(SaveRestoreDialog::kDeleteButton);
    EXPECT_FALSE(std::filesystem::exists(world->UserFile("user3/heart1.sav")));
    EXPECT_EQ(saveRestoreDialog, nullptr);
    // Read after closing but before a frame ends, while the button still exists.
    EXPECT_FALSE(dialog->GetButton(SaveRestoreDialog::kDeleteButton)->IsEnabled());
}

TEST_F(SaveRestoreDialogTest, SavingCapturesTheTableAndClosesOnlyWhenSaved)
{
    // The table: every pixel tells its place.
    FrameBuffer* frame = Frame();
    for (i32 y = 0; y < 480; ++y)
        for (i32 x = 0; x < 640; ++x)
            frame->SetPixel(x, y, 0xFF000000u | static_cast<u32>(x / 3) << 8 | static_cast<u32>(y / 3), kMixBlend);
    // The table is painted first, because the thumbnail is already visible once the dialog has
    // opened.
    SaveRestoreDialog* dialog = OpenDialog(true);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(DialogText(SaveRestoreDialog::kTitleText), GetText(500149));
    // Deleting is offered only when restoring; here the lookup gives null.
    EXPECT_EQ(dialog->GetButton(SaveRestoreDialog::kDeleteButton), nullptr);
    EXPECT_TRUE(dialog->GetThumbnailFeature()->IsVisible());

    // An empty name is refused and the dialog stays.
    dialog->OnButtonClicked(SaveRestoreDialog::kOkButton);
    world->ExpectBox(500150, 500149);
    EXPECT_EQ(saveRestoreDialog, dialog);
    EXPECT_TRUE(dialog->IsOpen());

    boxes.clear();
    TypeText("Evening");
    dialog->OnButtonClicked(SaveRestoreDialog::kOkButton);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(saveRestoreDialog, nullptr);
    const std::string bytes = world->ReadUserFile("user3/heart0.sav");
    // 0x16 bytes before the thumbnail and 160 * 848 = 0x21200 bytes of it make 0x21216; the file
    // must go on beyond that.
    ASSERT_GT(bytes.size(), 0x21216u);
    // The description starts at the second byte and is read up to its terminating zero.
    EXPECT_EQ(std::string(bytes.data() + 1), "Evening");
    // The first and last thumbnail pixels and one between. For (17, 100) the offset is 22 + 100 *
    // 848 + 17 * 4 = 84890, where the bytes must be 0, 17, 100.
    for (auto [x, y] : {std::pair{0, 0}, {211, 159}, {17, 100}}) {
        // Screen pixel (3 x, 3 y): blue 0, green x, red y.
        const u8* p = reinterpret_cast<const u8*>(bytes.data()) + 0x16 + y * 848 + x * 4;
        EXPECT_EQ((std::vector<int>{p[0], p[1], p[2]}), (std::vector<int>{0, x, y})) << x << ", " << y;
    }
}

TEST_F(SaveRestoreDialogTest, TypingADescriptionSelectsThatSave)
{
    ASSERT_TRUE(world->SaveAs("Lunch"));
    ASSERT_TRUE(world->SaveAs("Dinner"));
    SaveRestoreDialog* dialog = OpenDialog(true);
    ASSERT_NE(dialog, nullptr);
    SavedGamesListBox* list = dialog->GetSavedGames();
    EXPECT_EQ(list->GetSelection(), -1);  // nothing chosen when saving

    TypeText("Lunch");
    // Row 1 although Lunch was saved first: Dinner sorts ahead of it. The file is still heart0.
    ASSERT_EQ(list->GetSelection(), 1);
    EXPECT_STREQ(dialog->GetSelectedFile(), "user3\\heart0.sav");
    EXPECT_EQ(DialogText(SaveRestoreDialog::kDateText), savetest::SystemDate(ModificationTime("user3/heart0.sav")));
    EXPECT_EQ(DialogText(SaveRestoreDialog::kDescriptionText), "Lunch");

    // One more character: nothing matches, the texts are emptied.
    Type('x');
    EXPECT_EQ(list->GetSelection(), -1);
    EXPECT_EQ(DialogText(SaveRestoreDialog::kDateText), "");
    EXPECT_EQ(DialogText(SaveRestoreDialog::kDateLabel), "");
    EXPECT_EQ(DialogText(SaveRestoreDialog::kDescriptionText), "");

    // Choosing a save puts its description into the name box; saving then overwrites it after
    // asking, whatever case the name box holds.
    list->SelectItem(0, true);
    EXPECT_STREQ(dialog->GetNameBox()->GetText(), "Dinner");
    boxes.clear();
    dialog->OnButtonClicked(SaveRestoreDialog::kOkButton);
    world->ExpectBox(500146, 500147);
    EXPECT_EQ(saveRestoreDialog, nullptr);
    // Files 0 and 1 hold the two saves, so a third file would mean that Dinner was saved anew and
    // not overwritten.
    EXPECT_FALSE(std::filesystem::exists(world->UserFile("user3/heart2.sav")));
}

TEST_F(SaveRestoreDialogTest, TheNameBoxTakesTwentyCharacters)
{
    SaveRestoreDialog* dialog = OpenDialog(true);
    ASSERT_NE(dialog, nullptr);
    TypeText("abcdefghijklmnopqrstuvwxyz");
    // Of 26 letters the first 20 stay, up to t; later keys are dropped and do not push out earlier
    // ones.
    EXPECT_EQ(std::string(dialog->GetDescription()), "abcdefghijklmnopqrst");
}

TEST_F(SaveRestoreDialogTest, HelpTextOfTheControlUnderThePointer)
{
    ASSERT_TRUE(world->SaveAs("Lunch"));
    // Both layouts are asked at the same kinds of places. The buttons shift between them: x 380 is
    // OK when saving but Cancel when restoring.
    for (bool save : {true, false}) {
        SaveRestoreDialog* dialog = OpenDialog(save);
        ASSERT_NE(dialog, nullptr);
        const struct {
            i32 x, y;
            i32 saveText, restoreText;
        } cases[] = {
            {save ? 380 : 290, 360, 500161, 500166},  // OK
            {save ? 470 : 380, 360, 500162, 500167},  // Cancel
            {20, save ? 140 : 80, 500163, 500168},    // list
            {400, 120, 500164, 500169},                // thumbnail
            {30, 65, 500165, 500168},                  // the name box; the list when restoring
            {470, 360, 500162, 500170},                // Cancel when saving, Delete when restoring
            {5, 370, 0, 0},                            // nothing
        };
        for (const auto& c : cases) {
            vekEvent event;
            event.type = kEventMouseMove;
            event.x = c.x;
            event.y = c.y;
            // The result is a text id, with 0 where no control lies under the point.
            EXPECT_EQ(dialog->GetHelpTextAt(&event), save ? c.saveText : c.restoreText)
                << (save ? "save " : "restore ") << c.x << ", " << c.y;
        }
        // The dialog has to be closed and its frame ended before the next round opens the other
        // kind.
        CloseSaveRestoreDialog();
        Tick();
    }
}

TEST_F(SaveRestoreDialogTest, TheHelpPaneShowsTheTextOfTheControlUnderThePointer)
{
    SaveRestoreDialog* dialog = OpenDialog(true);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->GetHelpBox(), nullptr);
    vekText* help = dialog->GetHelpBox()->GetHelpText();
    EXPECT_EQ(help->GetLeft(), 17);
    EXPECT_EQ(help->GetTop(), 264);
    // Goes through the dialog's own event handling, so it tests that the pane is updated and not
    // just which id is found.
    auto send = [dialog](i32 type, i32 x, i32 y) {
        vekEvent event;
        event.type = type;
        event.x = x;
        event.y = y;
        dialog->HandleEvent(&event);
    };
    send(kEventMouseMove, 380, 360);
    EXPECT_STREQ(help->GetText(), GetText(500161));
    // Makes sure the text is not empty to begin with; otherwise the last check would prove
    // nothing.
    EXPECT_STRNE(help->GetText(), "");
    send(kEventButtonDown, 5, 370);
    send(kEventButtonUp, 5, 370);
    EXPECT_STREQ(help->GetText(), GetText(500161)) << "a click on empty space keeps the text";
    // Only moving the pointer onto empty space empties the pane; the click at the same point did
    // not.
    send(kEventMouseMove, 5, 370);
    EXPECT_STREQ(help->GetText(), "");
}

}  // namespace
