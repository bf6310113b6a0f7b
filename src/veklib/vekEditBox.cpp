/*
 * Edits one line of text in place. Key and mouse events move the caret or build a changed copy of
 * the text, and the copy goes through SetText, which cuts it to the limits and reports to the
 * plane. Show and Hide keep three things in step: the background, the plane's focus text and the
 * caret prop with its blinking script. Init must have made the caret prop before Show can give the
 * box focus.
 */
#include "veklib/vekEditBox.h"

#include <algorithm>
#include <cstring>

#include "base/Assert.h"
#include "veklib/vekEvent.h"
#include "veklib/vekPlane.h"
#include "veklib/vekTextCaretScript.h"

namespace {

constexpr const char* kSource = "card\\veklib\\vekeditbox";
constexpr i32 kDefaultPriority = 1000;
constexpr u8 kKeyEnter = 13;
constexpr u8 kKeyEscape = 27;

}  // namespace

vekEditBox::vekEditBox() { m_iPriority = kDefaultPriority; }

vekEditBox::~vekEditBox()
{
    // The plane must not keep pointing at a box that is gone.
    if (m_poPlane && m_poPlane->GetFocusText() == this)
        m_poPlane->SetFocusText(nullptr);
    delete m_poCaretProp;
    delete m_poBackgroundView;
    delete m_poBackgroundRect;
}

void vekEditBox::InitEditBox(i32 background, i32 x, i32 y, i32 font, const char* text, i32 width, i32 height,
                             i32 textDx, i32 textDy, i32 priority, u32 alignment, i32 id)
{
    // The text sits one priority above its background.
    InitText(text, font, width, height, x + textDx, y + textDy, priority + 1, alignment, id);
    if (background != 0) {
        // A background that exists already is kept: calling this again sets up the text anew but
        // neither moves nor replaces the picture.
        if (!m_poBackgroundView) {
            m_poBackgroundView = new vekView;
            m_poBackgroundView->AssignPlane(m_poPlane);
            m_poBackgroundView->InitView(background, x, y, priority, -1);
        }
    } else if (!m_poBackgroundRect) {
        m_poBackgroundRect = new vekRect;
        m_poBackgroundRect->AssignPlane(m_poPlane);
        // Leaves 5 pixels at the left and right and 3 above and below: a text 100 x 20 at (50, 40)
        // gets a frame 110 x 26 at (45, 37).
        m_poBackgroundRect->Init(width + 10, height + 6, x + textDx - 5, y + textDy - 3, priority, -1);
        m_poBackgroundRect->SetFrameColor(0, 0, 0);
    }
}

void vekEditBox::Init()
{
    vekText::Init();
    if (!m_poCaretProp) {
        m_poCaretProp = new vekProp;
        m_poCaretProp->AssignPlane(m_poPlane);
        m_poCaretProp->Init();
        m_poCaretProp->Show();
    }
}

void vekEditBox::Show()
{
    vekText::Show();
    if (m_poBackgroundView)
        m_poBackgroundView->Show();
    if (m_poBackgroundRect)
        m_poBackgroundRect->Show();
    if (!m_poCaretProp)
        return;
    if (m_bEditable) {
        if (m_poPlane)
            m_poPlane->SetFocusText(this);
        // A script that is already running is kept, so showing the box again does not add a second
        // one.
        if (!m_poCaretProp->GetScript())
            m_poCaretProp->SetScript(new CaretScript(this));
        EnableCaret();
    } else {
        // A box that cannot be edited gives up the focus and stops blinking but stays visible.
        // Deactivate relies on this.
        if (m_poPlane)
            m_poPlane->SetFocusText(nullptr);
        ResetCaret();
        m_poCaretProp->SetScript(nullptr);
    }
}

void vekEditBox::Hide()
{
    vekText::Hide();
    if (m_poBackgroundView)
        m_poBackgroundView->Hide();
    if (m_poBackgroundRect)
        m_poBackgroundRect->Hide();
    if (!m_poCaretProp)
        return;
    if (m_poPlane)
        m_poPlane->SetFocusText(nullptr);
    m_poCaretProp->SetScript(nullptr);
    ResetCaret();
}

bool vekEditBox::AcceptsEvent(vekEvent* event) { return m_bEditable && vekFeature::AcceptsEvent(event); }

void vekEditBox::OnLeftMouseDown(vekEvent* event)
{
    Press(event);
    event->claimed = true;
    // The event is in plane coordinates, while the caret is placed relative to the text's corner.
    SetCaretFromPoint(event->x - GetLeft(), event->y - GetTop());
    Invalidate();
}

void vekEditBox::OnRightMouseDown(vekEvent* event) { OnLeftMouseDown(event); }

bool vekEditBox::CanKeyPress(vekEvent* event)
{
    // Key codes 0 to 26 carry the control bit, and backspace is 22, so it has to be let through by
    // name.
    return event->keyCode == kNavBackspace || !(event->modifiers & kModControl);
}

void vekEditBox::MoveCaretTo(i32 index)
{
    SetCaretIndex(index);
    Invalidate();
}

void vekEditBox::OnKeyPress(vekEvent* event)
{
    const i32 length = static_cast<i32>(std::strlen(GetText()));
    // A text set from outside may be shorter than where the caret stood.
    const i32 caret = std::max(0, std::min(GetCaretIndex(), length));
    switch (event->keyCode) {
    case kKeyEnter:
    case kKeyEscape:
        // Returns without claiming the event, which leaves these two keys to other handlers.
        return;
    case kNavUp:
    case kNavDown:
    // Page keys have no use in one line; they are not typed as characters 7 and 8.
    case kNavPageUp:
    case kNavPageDown:
        break;
    case kNavLeft:
        MoveCaretTo(std::max(0, caret - 1));
        break;
    case kNavRight:
        MoveCaretTo(std::min(length, caret + 1));
        break;
    case kNavHome:
        MoveCaretTo(0);
        break;
    case kNavEnd:
        MoveCaretTo(length);
        break;
    case kNavBackspace:
        if (length > 0 && caret > 0) {
            char buffer[kEditBufferSize] = {};
            std::memcpy(buffer, GetText(), static_cast<size_t>(length));
            // The count includes the closing zero. With "abcd" and the caret at 2, three bytes
            // move down from index 2 to 1, giving "acd" with the caret at 1.
            std::memmove(buffer + caret - 1, buffer + caret, static_cast<size_t>(length - caret + 1));
            // The caret moves first, because SetText reports to the plane before it returns.
            SetCaretIndex(caret - 1);
            SetText(buffer);
        }
        break;
    case kNavDelete:
        if (length > 0 && caret < length) {
            char buffer[kEditBufferSize] = {};
            std::memcpy(buffer, GetText(), static_cast<size_t>(length));
            // With "abcd" and the caret at 1, "cd" and its closing zero move down to index 1,
            // giving "acd". The caret stays where it is.
            std::memmove(buffer + caret, buffer + caret + 1, static_cast<size_t>(length - caret));
            SetCaretIndex(caret);
            SetText(buffer);
        }
        break;
    default:
        InsertCharacter(static_cast<char>(event->keyCode));
        break;
    }
    event->claimed = true;
}

void vekEditBox::InsertCharacter(char character)
{
    if (m_iMaxLength < 1)
        Assert("maxLength > 0", kSource, 142);
    // A zero byte would end the text where it stands; it is never typed.
    if (character == 0)
        return;
    const u32 length = static_cast<u32>(std::strlen(GetText()));
    // A full box drops the character, yet OnKeyPress still claims the key. The maximum starts at
    // 0, so SetMaxLength has to be called before anything can be typed.
    if (length >= static_cast<u32>(kEditTypingLimit) || length >= static_cast<u32>(m_iMaxLength))
        return;
    const i32 caret = std::max(0, std::min(GetCaretIndex(), static_cast<i32>(length)));
    char buffer[kEditBufferSize] = {};
    std::memcpy(buffer, GetText(), length);
    // Opens a gap of one byte: "abd" with the caret at 2 moves "d" to index 3, and "c" fills index
    // 2. The closing zero is not moved; the zero-filled buffer supplies it.
    std::memmove(buffer + caret + 1, buffer + caret, length - static_cast<u32>(caret));
    buffer[caret] = character;
    SetCaretIndex(caret + 1);
    SetText(buffer);
}

void vekEditBox::SetText(const char* text)
{
    // Longer texts than the editing copy holds, or than the box allows, are cut to fit.
    size_t limit = kEditBufferSize - 1;
    // A maximum below 1 sets no limit of its own here, so a text can be given before SetMaxLength
    // is called.
    if (m_iMaxLength >= 1)
        limit = std::min(limit, static_cast<size_t>(m_iMaxLength));
    if (text && std::strlen(text) > limit) {
        char buffer[kEditBufferSize] = {};
        std::memcpy(buffer, text, limit);
        vekText::SetText(buffer);
    } else {
        vekText::SetText(text);
    }
    // Reported after the change, so the plane can read the new text.
    if (m_poPlane)
        m_poPlane->OnEditBoxChanged(m_iId);
}

void vekEditBox::Activate()
{
    if (m_bEditable)
        return;
    m_bEditable = true;
    // Takes the focus and starts the caret; it also makes a hidden box visible.
    Show();
}

void vekEditBox::Deactivate()
{
    if (!m_bEditable)
        return;
    m_bEditable = false;
    Invalidate();
    Show();
}

void vekEditBox::DeleteBackgroundRect()
{
    delete m_poBackgroundRect;
    // Cleared so that Show, Hide and the destructor pass over it; InitEditBox with picture 0 can
    // then make a new frame.
    m_poBackgroundRect = nullptr;
}
