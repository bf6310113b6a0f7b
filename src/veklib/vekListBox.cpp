/*
 * Shows text items through a fixed set of row widgets that are refilled with whichever items are
 * in view. An item holds its text and a selected flag, while a row holds only a copy of the text,
 * so a press on a row finds its item by searching for that text. Adding, removing and sorting
 * items end in RefreshRows so that the rows follow, and ShowItemInRow paints one item into one
 * row. The box deletes its items and rows itself, because vekList owns nothing.
 */
#include "veklib/vekListBox.h"

#include <strings.h>

#include <algorithm>
#include <cstring>

#include "base/Assert.h"
#include "veklib/vekEvent.h"
#include "veklib/vekPlane.h"
#include "veklib/vekShell.h"

namespace {

constexpr const char* kSource = "card\\veklib\\veklistbox";
constexpr u32 kRowAlignment = kAlignLeft | kAlignVCenter;

char* CopyOf(const char* text)
{
    const size_t length = std::strlen(text);
    char* copy = new char[length + 1];
    std::memcpy(copy, text, length + 1);
    return copy;
}

}  // namespace

vekListBoxItem::~vekListBoxItem() { delete[] m_pszText; }

void vekListBoxItem::SetText(const char* text)
{
    if (text && m_pszText && std::strcmp(text, m_pszText) == 0)
        return;
    if (!text && !m_pszText)
        return;
    delete[] m_pszText;
    m_pszText = text ? CopyOf(text) : nullptr;
}

// The casts are unchecked, so the list being sorted may hold nothing but vekListBoxItem objects.
// An item without text compares as an empty string and sorts to the front.
int vekListBoxItem::CompareText(vekObject* a, vekObject* b)
{
    return strcasecmp(static_cast<vekListBoxItem*>(a)->GetText(), static_cast<vekListBoxItem*>(b)->GetText());
}

vekListBoxText::~vekListBoxText() { delete m_poCheckView; }

void vekListBoxText::OnLeftMouseDown(vekEvent* event)
{
    Press(event);
    // The press is claimed even when the list box is disabled; only the selection depends on the
    // enabled state.
    event->claimed = true;
    if (m_poOwner->IsEnabled())
        m_poOwner->SelectItemOfRow(this);
}

void vekListBoxText::Hide()
{
    // The check mark is a separate prop, so hiding the text alone would leave it on screen.
    if (m_poCheckView)
        m_poCheckView->Hide();
    vekText::Hide();
}

void vekListBoxText::SetRow(const char* text, i32 font, u32 colour, i32 priority, bool selected)
{
    SetText(text);
    SetFont(font, -1, kDefaultTextColor);
    SetBackgroundColorRGB(colour);
    SetPriority(priority);
    Show();
    // The mark stands one priority below the text. For a box at priority 10, ShowItemInRow passes
    // 12 and the mark gets 11. The prop is made for the first selected item this row shows and
    // then reused, so view, position and priority are set again on later calls.
    if (selected && m_poOwner->GetCheckView() > 0) {
        if (!m_poCheckView) {
            m_poCheckView = new vekProp;
            m_poCheckView->AssignPlane(m_poPlane);
            m_poCheckView->InitView(m_poOwner->GetCheckView(), GetLeft(), GetTop(), priority - 1, -1);
        } else {
            m_poCheckView->SetView(m_poOwner->GetCheckView());
            m_poCheckView->SetPosition(GetLeft(), GetTop());
            m_poCheckView->SetPriority(priority - 1);
        }
        m_poCheckView->SetCel(m_poOwner->GetCheckCel());
        m_poCheckView->Show();
    } else if (m_poCheckView) {
        // The row may have shown a selected item before this one, and its mark must not stay
        // behind.
        m_poCheckView->Hide();
    }
}

vekListBox::~vekListBox()
{
    // Removal shifts the remaining pointers down, so index 0 is the next item until the list is
    // empty.
    while (!m_oItems.IsEmpty()) {
        vekObject* item = m_oItems.At(0);
        m_oItems.Remove(item);
        delete item;
    }
    while (!m_oRows.IsEmpty()) {
        vekObject* row = m_oRows.At(0);
        m_oRows.Remove(row);
        delete row;
    }
}

void vekListBox::InitListBox(i32 background, i32 x, i32 y, i32 priority, i32 orientation, i32 forwardView,
                             i32 forwardDx, i32 forwardDy, i32 backwardView, i32 backwardDx, i32 backwardDy,
                             i32 thumbView, i32 thumbCrossOffset, i32 rangeStart, i32 rangeEnd, i32 trackDx,
                             i32 trackDy, i32 trackWidth, i32 trackHeight, i32 textDx, i32 textDy, i32 rowWidth,
                             i32 rowHeight, i32 rowCount, i32 normalFont, i32 selectedFont, i32 disabledFont,
                             u8 selectedRed, u8 selectedGreen, u8 selectedBlue, i32 checkView, i32 id)
{
    InitScrollBox(background, x, y, priority, orientation, forwardView, forwardDx, forwardDy, backwardView,
                  backwardDx, backwardDy, thumbView, thumbCrossOffset, rangeStart, rangeEnd, trackDx, trackDy,
                  trackWidth, trackHeight, id);
    m_iTextDx = textDx;
    m_iTextDy = textDy;
    m_iRowWidth = rowWidth;
    m_iRowHeight = rowHeight;
    m_iRowCount = rowCount;
    m_iNormalFont = normalFont;
    m_iSelectedFont = selectedFont;
    m_iDisabledFont = disabledFont;
    m_aSelectedColor[0] = selectedRed;
    m_aSelectedColor[1] = selectedGreen;
    m_aSelectedColor[2] = selectedBlue;
    // No row exists yet on the first call, so GetRow answers null during the refresh this causes.
    // ShowItemInRow and ClearRow both accept that.
    SetCheckView(checkView, 0);
    for (i32 i = 0; i < rowCount; ++i) {
        vekListBoxText* row = CreateRowText();
        row->AssignPlane(m_poPlane);
        // Rows are stacked downwards without gaps. With y 100, textDy 8 and rowHeight 20, row 2
        // stands at 148.
        row->InitText("", normalFont, rowWidth, rowHeight, x + textDx, y + textDy + i * rowHeight, priority + 2,
                      kRowAlignment, -1);
        row->SetMarginsTopLeft(m_iTextMargin, 0);
        m_oRows.AddToEnd(row);
    }
}

bool vekListBox::AcceptsEvent(vekEvent* event) { return IsEnabled() && vekFeature::AcceptsEvent(event); }

void vekListBox::OnMouseWheel(vekEvent* event)
{
    vekPlane* dialog = VEKshell ? VEKshell->GetDialog() : nullptr;
    // A dialog on another plane suspends the wheel-anywhere setting. The pointer must then be over
    // this box and the box enabled.
    const bool anywhere = m_bWheelAnywhere && (!dialog || dialog == m_poPlane);
    if (!anywhere && !(ContainsPoint(event->x, event->y) && IsEnabled()))
        return;
    // Only the sign of the delta counts, so a large turn in one event scrolls no further than a
    // small one. A delta of 0 goes the same way as a positive one.
    Scroll(event->wheelDelta >= 0, 1);
    event->claimed = true;
}

void vekListBox::Hide()
{
    vekScrollBox::Hide();
    for (i32 i = 0; i < m_oRows.Size(); ++i)
        GetRow(i)->Hide();
}

void vekListBox::Show()
{
    vekScrollBox::Show();
    // When the items fit, for example 8 items in 8 rows, there is nothing to scroll and the thumb
    // is taken away again after the base class has run.
    if (GetNumItems() <= m_iRowCount)
        GetThumb()->Hide();
    RefreshRows();
}

void vekListBox::Enable()
{
    vekScrollBox::Enable();
    for (i32 i = 0; i < m_oRows.Size(); ++i)
        GetRow(i)->SetFont(m_iNormalFont, -1, kDefaultTextColor);
}

void vekListBox::Disable()
{
    vekScrollBox::Disable();
    for (i32 i = 0; i < m_oRows.Size(); ++i)
        GetRow(i)->SetFont(m_iDisabledFont, -1, kDefaultTextColor);
}

void vekListBox::SelectItem(i32 index, bool scrollIntoView)
{
    // Clearing each flag first keeps at most one item selected. An index outside the list, such as
    // -1, therefore leaves none.
    for (i32 i = 0; i < m_oItems.Size(); ++i)
        GetItem(i)->SetSelected(false);
    if (index >= 0 && index < m_oItems.Size())
        GetItem(index)->SetSelected(true);
    // The flags must be right before the base class runs, because ShowItemInRow takes a row's look
    // from the item's flag and not from the selection index.
    vekScrollBox::SelectItem(index, scrollIntoView);
}

void vekListBox::ClearSelection()
{
    SetSelectionIndex(-1);
    for (i32 i = 0; i < m_oItems.Size(); ++i)
        GetItem(i)->SetSelected(false);
    RefreshRows();
}

bool vekListBox::HasHiddenRows()
{
    // Rows are examined only when the items fill them exactly. With any other count the answer is
    // false.
    if (GetNumItems() != m_iRowCount)
        return false;
    for (i32 i = 0; i < m_iRowCount; ++i) {
        vekListBoxText* row = GetRow(i);
        if (!row || row->IsHidden())
            return true;
    }
    return false;
}

void vekListBox::ShowItemInRow(i32 item, i32 row)
{
    vekListBoxText* text = GetRow(row);
    if (!text)
        return;
    char buffer[kListBoxRowBufferSize];
    CopyItemText(item, buffer, sizeof buffer);
    // The same offset as in InitListBox. Reading the priority here is what carries a changed box
    // priority to the row.
    const i32 priority = GetPriority() + 2;
    if (GetItem(item)->IsSelected())
        text->SetRow(buffer, m_iSelectedFont, PackRGB(m_aSelectedColor[0], m_aSelectedColor[1], m_aSelectedColor[2]),
                     priority, true);
    else
        text->SetRow(buffer, m_iNormalFont, 0, priority, false);
}

void vekListBox::ClearRow(i32 row)
{
    if (vekListBoxText* text = GetRow(row))
        text->Hide();
}

vekListBoxText* vekListBox::CreateRowText() { return new vekListBoxText(this); }

const char* vekListBox::GetItemText(i32 index)
{
    vekListBoxItem* item = GetItem(index);
    // Answering an empty string after the assertion lets callers measure and copy the result
    // without a null check.
    if (!item) {
        Assert("false", kSource, __LINE__);
        return "";
    }
    return item->GetText();
}

void vekListBox::CopyItemText(i32 index, char* buffer, size_t size)
{
    // Without this test size - 1 would wrap to a huge length. One byte is kept for the terminator,
    // so size 4 turns "queen" into "que".
    if (size == 0)
        return;
    const char* text = GetItemText(index);
    const size_t length = std::min(std::strlen(text), size - 1);
    std::memcpy(buffer, text, length);
    buffer[length] = 0;
}

i32 vekListBox::FindItem(const char* text)
{
    if (!text)
        return -1;
    for (i32 i = 0; i < m_oItems.Size(); ++i)
        if (std::strcmp(GetItem(i)->GetText(), text) == 0)
            return i;
    return -1;
}

bool vekListBox::SelectTypedItem(const char* typed)
{
    ClearSelection();
    // With an item "Anna", typing "anna" answers true but selects nothing, while "Anna" also
    // selects the item. A null text matches nothing and leaves the selection cleared.
    if (!FindItemNoCase(typed, true))
        return false;
    const i32 exact = FindItem(typed);
    if (exact >= 0)
        SelectItem(exact, true);
    return true;
}

bool vekListBox::FindItemNoCase(const char* text, bool ignoreCase)
{
    if (!text)
        return false;
    for (i32 i = 0; i < m_oItems.Size(); ++i) {
        const char* own = GetItem(i)->GetText();
        if (ignoreCase ? strcasecmp(own, text) == 0 : std::strcmp(own, text) == 0)
            return true;
    }
    return false;
}

// When several items share a text, a press on any of their rows selects the first of them.
void vekListBox::SelectItemOfRow(vekListBoxText* row) { SelectItem(FindItem(row->GetText()), true); }

vekListBoxItem* vekListBox::AddItem(vekListBoxItem* item, const char* text)
{
    if (!item)
        item = new vekListBoxItem;
    // From here the list box owns the item, including one passed in by the caller, and deletes it
    // on removal or destruction.
    m_oItems.AddToEnd(item);
    item->SetListId(m_iId);
    item->SetText(text);
    RefreshRows();
    return item;
}

void vekListBox::AppendItem(vekListBoxItem* item)
{
    if (item) {
        m_oItems.AddToEnd(item);
        item->SetListId(m_iId);
    }
    RefreshRows();
}

void vekListBox::RemoveItem(i32 index, const char* text)
{
    // A text that is not found leaves the index at -1. GetItem then answers null and nothing is
    // removed.
    if (index == -1)
        index = FindItem(text);
    vekListBoxItem* item = GetItem(index);
    if (item) {
        // Must be read before the removal, while the index still names this item.
        const bool wasSelected = index == GetSelection();
        m_oItems.Remove(item);
        delete item;
        // The selection moves to the item before the removed one: removing selected item 3 selects
        // item 2. Removing item 0 gives -1, which selects nothing.
        if (wasSelected)
            SelectItem(m_oItems.IsEmpty() ? -1 : index - 1, true);
    }
    RefreshRows();
}

void vekListBox::RemoveAllItems()
{
    while (!m_oItems.IsEmpty()) {
        vekObject* item = m_oItems.At(0);
        m_oItems.Remove(item);
        delete item;
    }
    // The selection, the first visible item and the thumb all refer to the old contents, so each
    // goes back to its start.
    SelectItem(-1, false);
    SetFirstVisible(0);
    vekScrollThumb* thumb = GetThumb();
    thumb->Hide();
    if (IsHorizontal())
        thumb->SetX(thumb->GetRangeStart());
    else
        thumb->SetY(thumb->GetRangeStart());
    // The rows must not go on showing the texts of items that are gone.
    RefreshRows();
}

void vekListBox::Sort()
{
    m_oItems.Sort(&vekListBoxItem::CompareText);
    RefreshRows();
}

bool vekListBox::IsItemSelected(i32 index)
{
    vekListBoxItem* item = GetItem(index);
    return item && item->IsSelected();
}

void vekListBox::SetCheckView(i32 view, i32 cel)
{
    // The view is stored before SetCheckCel, whose refresh then draws with the new view and cel
    // together.
    m_iCheckView = view;
    SetCheckCel(cel);
}

void vekListBox::SetCheckCel(i32 cel)
{
    m_iCheckCel = cel;
    RefreshRows();
}

void vekListBox::RefreshRow(i32 row)
{
    vekListBoxText* text = GetRow(row);
    if (!text || !text->IsVisible())
        return;
    // The row does not know its item's index, so it is found again by text. A row whose text
    // matches no item is left as it is.
    const i32 item = FindItem(text->GetText());
    if (item >= 0)
        ShowItemInRow(item, row);
}
