#pragma once
#include <cstddef>

#include "base/Types.h"
#include "veklib/vekList.h"
#include "veklib/vekObject.h"
#include "veklib/vekScrollBox.h"
#include "veklib/vekText.h"

class vekListBox;

// Rows copy an item's text into a buffer of this size before showing it: at most 255 characters.
constexpr size_t kListBoxRowBufferSize = 256;

// One entry of a list box.
class vekListBoxItem : public vekObject {
public:
    vekListBoxItem() = default;
    ~vekListBoxItem() override;
    vekListBoxItem(const vekListBoxItem&) = delete;
    vekListBoxItem& operator=(const vekListBoxItem&) = delete;

    // An equal text changes nothing; null leaves the item without text.
    virtual void SetText(const char* text);
    virtual void SetSelected(bool selected) { m_bSelected = selected ? 1 : 0; }

    // "" when the item has none.
    const char* GetText() const { return m_pszText ? m_pszText : ""; }
    bool IsSelected() const { return m_bSelected != 0; }
    i32 GetListId() const { return m_iListId; }
    void SetListId(i32 id) { m_iListId = id; }
    // Case-insensitive order of the two items' texts.
    static int CompareText(vekObject* a, vekObject* b);

private:
    char* m_pszText = nullptr;  // owned
    i32 m_iListId = -1;
    u8 m_bSelected = 0;
};

// One visible row of a list box. A press on it selects the item with the row's text; a selected
// row may show the list box's check mark at its top-left corner, behind the text.
class vekListBoxText : public vekText {
public:
    explicit vekListBoxText(vekListBox* owner) : m_poOwner(owner) {}
    ~vekListBoxText() override;

    void OnLeftMouseDown(vekEvent* event) override;
    void Hide() override;
    // Text, font, background (0x00BBGGRR; black is no fill) and priority, then shown.
    virtual void SetRow(const char* text, i32 font, u32 colour, i32 priority, bool selected);

    vekProp* GetCheckView() const { return m_poCheckView; }

private:
    vekListBox* m_poOwner;
    vekProp* m_poCheckView = nullptr;  // owned, made on first use
};

// A list of text items shown in a fixed number of rows, one of which the user may select with
// the mouse; the scroll box supplies the arrows, the thumb, the selection and the first visible
// item. There is no keyboard handling. A new priority reaches the rows when they are next shown.
class vekListBox : public vekScrollBox {
public:
    vekListBox() = default;
    ~vekListBox() override;

    bool AcceptsEvent(vekEvent* event) override;
    void OnMouseWheel(vekEvent* event) override;
    void Hide() override;
    void Show() override;
    void Enable() override;
    void Disable() override;
    i32 GetNumItems() override { return m_oItems.Size(); }
    i32 GetNumVisibleItems() override { return m_iRowCount; }
    void SelectItem(i32 index, bool scrollIntoView) override;
    void ClearSelection() override;
    bool HasHiddenRows() override;
    void ShowItemInRow(i32 item, i32 row) override;
    void ClearRow(i32 row) override;
    // Subclasses make their own kind of row.
    virtual vekListBoxText* CreateRowText();
    virtual const char* GetItemText(i32 index);
    // The buffer holds 'size' bytes; a longer text is cut to fit.
    virtual void CopyItemText(i32 index, char* buffer, size_t size = kListBoxRowBufferSize);
    // The first item whose text equals it exactly, -1 when none.
    virtual i32 FindItem(const char* text);
    virtual bool FindItemNoCase(const char* text, bool ignoreCase);
    // What a name box beside the list does as the user types: the selection is cleared, and the
    // item spelt exactly as typed is selected when some item matches regardless of case.
    // Answers whether any item matched.
    bool SelectTypedItem(const char* typed);
    virtual void SelectItemOfRow(vekListBoxText* row);

    // The scroll box's arguments, then the rows: offset of the first row from (x, y), row size
    // and count, fonts of normal, selected and disabled rows, the selected row's fill and the
    // check-mark view (above 0 turns the mark on).
    void InitListBox(i32 background, i32 x, i32 y, i32 priority, i32 orientation, i32 forwardView, i32 forwardDx,
                     i32 forwardDy, i32 backwardView, i32 backwardDx, i32 backwardDy, i32 thumbView,
                     i32 thumbCrossOffset, i32 rangeStart, i32 rangeEnd, i32 trackDx, i32 trackDy, i32 trackWidth,
                     i32 trackHeight, i32 textDx, i32 textDy, i32 rowWidth, i32 rowHeight, i32 rowCount,
                     i32 normalFont, i32 selectedFont, i32 disabledFont, u8 selectedRed, u8 selectedGreen,
                     u8 selectedBlue, i32 checkView, i32 id);

    // A null item makes a new one.
    vekListBoxItem* AddItem(vekListBoxItem* item, const char* text);
    void AppendItem(vekListBoxItem* item);
    // An index of -1 looks the text up.
    void RemoveItem(i32 index, const char* text);
    void RemoveAllItems();
    // Case-insensitive, equal texts keeping their order.
    void Sort();
    bool IsItemSelected(i32 index);
    vekListBoxItem* GetItem(i32 index) const { return static_cast<vekListBoxItem*>(m_oItems.At(index)); }
    vekListBoxText* GetRow(i32 index) const { return static_cast<vekListBoxText*>(m_oRows.At(index)); }
    void SetCheckView(i32 view, i32 cel);
    void SetCheckCel(i32 cel);
    i32 GetCheckView() const { return m_iCheckView; }
    i32 GetCheckCel() const { return m_iCheckCel; }
    // For rows made afterwards.
    void SetTextMargin(i32 pixels) { m_iTextMargin = pixels; }
    void SetWheelAnywhere(bool on) { m_bWheelAnywhere = on ? 1 : 0; }
    void RefreshRow(i32 row);
    i32 GetNormalFont() const { return m_iNormalFont; }
    i32 GetSelectedFont() const { return m_iSelectedFont; }
    i32 GetDisabledFont() const { return m_iDisabledFont; }

private:
    vekList m_oItems;  // owned
    vekList m_oRows;   // owned
    i32 m_iCheckView = -1;
    i32 m_iCheckCel = 0;
    i32 m_iRowWidth = 0;
    i32 m_iRowHeight = 0;
    i32 m_iTextDx = 0;
    i32 m_iTextDy = 0;
    i32 m_iNormalFont = 0;
    i32 m_iSelectedFont = 0;
    i32 m_iDisabledFont = 0;
    u8 m_aSelectedColor[3] = {0, 0, 0};
    i32 m_iTextMargin = 5;
    i32 m_iRowCount = 0;
    u8 m_bWheelAnywhere = 0;
};
