// List boxes: rows, selecting with the mouse, the check mark, removing, sorting, searching, the
// wheel, fonts while disabled and texts too long for a row.
#include "BoxSupport.h"

#include "veklib/vekListBox.h"

namespace {

using namespace boxes;

// Lists go into the fixture's dialog under id 5. The tests compare two sides of a list: its items,
// addressed by item index, and its rows, the fixed set of visible slots that show a window of
// those items.
class ListBoxTest : public DialogTest {
protected:
    // Items are added in the order given, so a position in the vector is the item index until
    // something is sorted or removed.
    vekListBox* ListOf(const std::vector<std::string>& texts, i32 rows = 4)
    {
        vekListBox* list = AddList(5, rows);
        for (const std::string& text : texts)
            list->AddItem(nullptr, text.c_str());
        return list;
    }
    static std::vector<std::string> Items(vekListBox* list)
    {
        std::vector<std::string> items;
        for (i32 i = 0; i < list->GetNumItems(); ++i)
            items.push_back(list->GetItemText(i));
        return items;
    }
    // One flag per item, so a comparison also catches a second item that was left selected.
    static std::vector<bool> Flags(vekListBox* list)
    {
        std::vector<bool> flags;
        for (i32 i = 0; i < list->GetNumItems(); ++i)
            flags.push_back(list->IsItemSelected(i));
        return flags;
    }
};

TEST_F(ListBoxTest, EmptyListShowsNoRowsAndDisabledArrows)
{
    vekListBox* list = AddList(5, 4);
    for (i32 i = 0; i < 4; ++i)
        EXPECT_TRUE(list->GetRow(i)->IsHidden()) << i;
    // With nothing to scroll the thumb is hidden, while the arrows stay and show their disabled
    // state.
    EXPECT_FALSE(list->GetThumb()->IsVisible());
    EXPECT_EQ(list->GetForwardArrow()->GetState(), kButtonDisabled);
    EXPECT_EQ(list->GetBackwardArrow()->GetState(), kButtonDisabled);
    // Rows stand row-height apart from the text offset, with the text margin inside.
    vekListBoxText* row = list->GetRow(2);
    EXPECT_EQ(row->GetLeft(), kListX + 7);
    EXPECT_EQ(row->GetTop(), kListY + 24 + 32);
    EXPECT_EQ(row->GetBoxWidth(), 200);
    EXPECT_EQ(row->GetAlignment(), kAlignLeft | kAlignVCenter);
    EXPECT_EQ(row->GetPriority(), 12);
}

TEST_F(ListBoxTest, ClickOnARowSelectsItsItemWithFontFillAndCheckMark)
{
    vekListBox* list = ListOf({"north", "east", "south"});
    Click(RowX(), RowY(1));
    EXPECT_EQ(list->GetSelection(), 1);
    EXPECT_EQ(Flags(list), (std::vector<bool>{false, true, false}));
    // The notification names the list's id, 5, and not the index of the chosen item.
    EXPECT_EQ(Log(), (std::vector<std::string>{"select 5"}));
    vekListBoxText* row = list->GetRow(1);
    // Font 69 marks a selected row and 31 a normal one; a disabled list uses 66.
    EXPECT_EQ(row->GetFont(), 69);
    u32 fill = 0;
    EXPECT_TRUE(row->GetFillColor(&fill));
    EXPECT_EQ(fill, PackRGB(200, 200, 200));
    vekProp* mark = row->GetCheckView();
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->IsVisible());
    EXPECT_EQ(mark->GetX(), row->GetLeft());
    EXPECT_EQ(mark->GetY(), row->GetTop());
    // The mark sits at the row's own position, one priority below it.
    EXPECT_EQ(mark->GetPriority(), row->GetPriority() - 1);
    // Unselected rows: normal font, no fill.
    EXPECT_EQ(list->GetRow(0)->GetFont(), 31);
    EXPECT_FALSE(list->GetRow(0)->GetFillColor(&fill));

    // The selected row again notifies nothing; another row moves the mark.
    Click(RowX(), RowY(1));
    EXPECT_EQ(Log().size(), 1u);
    Click(RowX(), RowY(2));
    // The check mark belongs to its row. The pointer still refers to row 1's mark, which has to be
    // hidden, while row 2 shows one of its own.
    EXPECT_FALSE(mark->IsVisible());
    ASSERT_NE(list->GetRow(2)->GetCheckView(), nullptr);
    EXPECT_TRUE(list->GetRow(2)->GetCheckView()->IsVisible());
    // Below the last item the row is hidden and takes nothing.
    Click(RowX(), RowY(3));
    EXPECT_EQ(list->GetSelection(), 2);
}

TEST_F(ListBoxTest, RowOfADuplicateTextSelectsTheFirstItemWithIt)
{
    vekListBox* list = ListOf({"same", "other", "same"});
    Click(RowX(), RowY(2));
    // A clicked row finds its item by text, starting from the front. Row 2 shows "same", the first
    // match is item 0, and so item 0 is selected. Callers that need to tell items apart must give
    // them different texts.
    EXPECT_EQ(list->GetSelection(), 0);
}

TEST_F(ListBoxTest, RemovingFollowsTheSelection)
{
    // A removeIndex of -1 means that removeText picks the item. With a real index the text is left
    // empty.
    struct Case {
        i32 selected;
        i32 removeIndex;
        const char* removeText;
        i32 selectionAfter;
        bool notified;
        std::vector<std::string> itemsAfter;
    };
    const Case cases[] = {
        // The selected first item: nothing is selected, silently.
        {0, 0, "", -1, false, {"b", "c", "d", "e"}},
        // The selected third: the second is selected and reported.
        {2, 2, "", 1, true, {"a", "b", "d", "e"}},
        // By text.
        {3, -1, "d", 2, true, {"a", "b", "c", "e"}},
        // Another item: the selection index stays.
        {3, 0, "", 3, false, {"b", "c", "d", "e"}},
        // A text no item has changes nothing.
        {1, -1, "zzz", 1, false, {"a", "b", "c", "d", "e"}},
        // An index past the end changes nothing.
        {1, 9, "", 1, false, {"a", "b", "c", "d", "e"}},
    };
    for (const Case& c : cases) {
        vekListBox* list = ListOf({"a", "b", "c", "d", "e"});
        list->SelectItem(c.selected, true);
        // Selecting has just been reported, so the log is emptied to leave room for what the
        // removal itself reports.
        Log().clear();
        list->RemoveItem(c.removeIndex, c.removeText);
        // When another item goes, the index is kept and not the text: with item 3 ("d") selected
        // and item 0 removed, the selection is still 3, which is now "e".
        EXPECT_EQ(list->GetSelection(), c.selectionAfter) << c.selected << " " << c.removeIndex;
        EXPECT_EQ(!Log().empty(), c.notified) << c.selected << " " << c.removeIndex;
        EXPECT_EQ(Items(list), c.itemsAfter);
        // The list is taken out of the dialog so that the next case can add one with the same id
        // in the same place.
        dialog->RemoveListBox(list, -1);
    }
}

TEST_F(ListBoxTest, RemovingTheLastItemLeavesNoSelectionAndNoRows)
{
    vekListBox* list = ListOf({"only"});
    list->SelectItem(0, true);
    list->RemoveItem(0, nullptr);
    EXPECT_EQ(list->GetSelection(), -1);
    // The row must be hidden as well, or it would go on showing the text of an item that is gone.
    EXPECT_TRUE(list->GetRow(0)->IsHidden());
}

TEST_F(ListBoxTest, RemovingEverythingResetsTheWindowAndTheRows)
{
    vekListBox* list = AddList(5, 4);
    Fill(list, 10);
    // Selecting the last of ten items gives the removal a selection to reset.
    list->SelectItem(9, true);
    list->RemoveAllItems();
    EXPECT_EQ(list->GetNumItems(), 0);
    EXPECT_EQ(list->GetSelection(), -1);
    EXPECT_EQ(list->GetFirstVisible(), 0);
    EXPECT_FALSE(list->GetThumb()->IsVisible());
    // The thumb goes back to the start of its range even though it is hidden, so it is in the
    // right place when the list fills up again.
    EXPECT_EQ(list->GetThumb()->GetY(), list->GetThumb()->GetRangeStart());
    for (i32 i = 0; i < 4; ++i)
        EXPECT_TRUE(list->GetRow(i)->IsHidden()) << i;
}

TEST_F(ListBoxTest, SortIsCaseInsensitiveAndKeepsEqualTextsInOrder)
{
    vekListBox* list = ListOf({"beta", "Alpha", "alpha", "Gamma", "b"});
    list->Sort();
    // "Alpha" stays ahead of "alpha" because they compare equal and it was added first. "b" comes
    // before "beta" as its shorter prefix.
    EXPECT_EQ(Items(list), (std::vector<std::string>{"Alpha", "alpha", "b", "beta", "Gamma"}));
    // Sorting also refreshes the rows; no separate call is made here.
    EXPECT_EQ(list->GetRow(0)->GetText(), std::string("Alpha"));
}

TEST_F(ListBoxTest, SearchesAreExactOrCaseInsensitiveWhenAsked)
{
    vekListBox* list = ListOf({"Anna", "bert"});
    // FindItem returns an index, or -1 for no match, and respects case. FindItemNoCase returns a
    // bool, and its second argument decides whether case is ignored. Both compare whole texts, so
    // "Ann" does not find "Anna".
    EXPECT_EQ(list->FindItem("bert"), 1);
    EXPECT_EQ(list->FindItem("Bert"), -1);
    EXPECT_FALSE(list->FindItemNoCase("BERT", false));
    EXPECT_TRUE(list->FindItemNoCase("BERT", true));
    EXPECT_TRUE(list->FindItemNoCase("Anna", false));
    EXPECT_FALSE(list->FindItemNoCase("Ann", true));
}

TEST_F(ListBoxTest, WheelScrollsOverTheListOrAnywhereWhenAsked)
{
    vekListBox* list = AddList(5, 4);
    // Ten items for four rows leave six hidden, which gives the wheel something to scroll.
    Fill(list, 10);
    // Over the list: down one item for a negative delta, up for zero or more.
    Wheel(RowX(), RowY(1), -120);
    EXPECT_EQ(list->GetFirstVisible(), 1);
    Wheel(RowX(), RowY(1), -120);
    Wheel(RowX(), RowY(1), 0);
    // The window went from 1 to 2 and back to 1, so a delta of zero counts as up.
    EXPECT_EQ(list->GetFirstVisible(), 1);
    // Away from it nothing, until the switch is on.
    Wheel(500, 400, -120);
    EXPECT_EQ(list->GetFirstVisible(), 1);
    list->SetWheelAnywhere(true);
    Wheel(500, 400, -120);
    EXPECT_EQ(list->GetFirstVisible(), 2);
    // A disabled list ignores the wheel even over it.
    list->SetWheelAnywhere(false);
    list->Disable();
    Wheel(RowX(), RowY(1), -120);
    EXPECT_EQ(list->GetFirstVisible(), 2);
}

TEST_F(ListBoxTest, WheelAnywhereWaitsWhileAnotherPlaneIsTheDialog)
{
    // This list stands on the main plane and not in the dialog. The event goes straight to that
    // plane, so the list itself has to notice that a dialog is open.
    vekListBox* list = AddList(main, 8, 4);
    Fill(list, 10);
    list->SetWheelAnywhere(true);
    vekEvent event;
    event.type = kEventWheel;
    event.x = 600;
    event.y = 10;
    event.wheelDelta = -120;
    main->HandleEvent(&event);
    EXPECT_EQ(list->GetFirstVisible(), 0);
    // The list left the event alone, so the same object can be sent again once the dialog is
    // closed.
    EXPECT_FALSE(event.claimed);
    dialog->Close();
    main->HandleEvent(&event);
    EXPECT_EQ(list->GetFirstVisible(), 1);
    EXPECT_TRUE(event.claimed);
}

TEST_F(ListBoxTest, DisabledRowsTakeTheDisabledFontUntilTheyAreShownAgain)
{
    vekListBox* list = ListOf({"a", "b"});
    list->SelectItem(1, true);
    list->Disable();
    EXPECT_EQ(list->GetRow(0)->GetFont(), 66);
    EXPECT_EQ(list->GetRow(1)->GetFont(), 66);
    // Adding an item shows the rows again, and that gives them the normal and selected fonts
    // although the list is still disabled.
    list->AddItem(nullptr, "c");
    EXPECT_EQ(list->GetRow(0)->GetFont(), 31);
    EXPECT_EQ(list->GetRow(1)->GetFont(), 69);
    list->Enable();
    EXPECT_EQ(list->GetRow(1)->GetFont(), 31);
}

TEST_F(ListBoxTest, HiddenListKeepsItsRowsHiddenAndShowingBringsThemBack)
{
    vekListBox* list = ListOf({"a"});
    list->Hide();
    // The item is stored while the list is hidden, but its row must not appear before Show.
    list->AddItem(nullptr, "b");
    EXPECT_TRUE(list->GetRow(0)->IsHidden());
    EXPECT_TRUE(list->GetRow(1)->IsHidden());
    list->Show();
    EXPECT_TRUE(list->GetRow(1)->IsVisible());
    EXPECT_EQ(list->GetRow(1)->GetText(), std::string("b"));
    // Two items fit into four rows, so showing the list must not bring up the thumb.
    EXPECT_FALSE(list->GetThumb()->IsVisible());
}

TEST_F(ListBoxTest, TextLongerThanARowHoldsIsCut)
{
    vekListBox* list = ListOf({std::string(300, 'w')});
    // The item keeps its full text; the row alone is limited, to 255 characters.
    EXPECT_EQ(std::string(list->GetItemText(0)).size(), 300u);
    EXPECT_EQ(std::string(list->GetRow(0)->GetText()), std::string(255, 'w'));
}

TEST_F(ListBoxTest, ItemsKeepTheirOwnTextAndListId)
{
    vekListBox* list = AddList(5, 4);
    auto* own = new vekListBoxItem;
    own->SetText("mine");
    // The list keeps this very object and not a copy: changing the text through own further down
    // changes what GetItemText returns. The test does not delete it.
    list->AppendItem(own);
    // A null item is ignored, which is why the count stays at 1.
    list->AppendItem(nullptr);
    EXPECT_EQ(list->GetNumItems(), 1);
    EXPECT_EQ(own->GetListId(), 5);
    own->SetText(nullptr);
    EXPECT_STREQ(list->GetItemText(0), "");
    // Room for three characters and the terminator, so "abcdef" is copied as "abc".
    char buffer[4];
    list->AddItem(nullptr, "abcdef");
    list->CopyItemText(1, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "abc");
}

TEST_F(ListBoxTest, EveryRowHiddenWithAsManyItemsAsRowsStillScrolls)
{
    vekListBox* list = AddList(5, 4);
    Fill(list, 5);
    // The first argument is false for down and true for up. Of five items, 1 to 4 are now visible.
    list->Scroll(false, 1);
    list->RemoveItem(0, nullptr);
    ASSERT_EQ(list->GetNumItems(), 4);
    // After the removal the four items would fit, but the window still starts at 1, so item 0 is
    // out of sight. Hidden rows therefore depend on the window's start as well as on the number of
    // items.
    EXPECT_TRUE(list->HasHiddenRows());
    list->Scroll(true, 1);
    EXPECT_EQ(list->GetFirstVisible(), 0);
    EXPECT_FALSE(list->HasHiddenRows());
}

}  // namespace
