/*
 * Lays a text over an etched group box and keeps the two together: they share one plane and are
 * shown and hidden as one. CreateStandard fills in the common look and goes through Create, and
 * ShowHelpFor then changes the text as events arrive.
 */
#include "shell/HelpGroupBox.h"

#include "base/MessageTexts.h"
#include "veklib/vekDialogBox.h"
#include "veklib/vekEvent.h"
#include "veklib/vekText.h"

namespace {

constexpr i32 kHelpTitle = 10;
constexpr i32 kTitleFont = 72;
constexpr i32 kTextFont = 35;
constexpr u32 kTextAlignment = kAlignLeft | kAlignTop;

}  // namespace

HelpGroupBox::HelpGroupBox() : m_poText(new vekText) {}

HelpGroupBox::~HelpGroupBox()
{
    delete m_poText;
    m_poText = nullptr;
}

void HelpGroupBox::Create(i32 x, i32 y, i32 priority, i32 width, i32 height, u8 r1, u8 g1, u8 b1, u8 r2, u8 g2,
                          u8 b2, const char* title, i32 titleFont, i32 textDx, i32 textDy, i32 textWidth,
                          i32 textHeight, i32 textFont, bool filled, i32 id)
{
    InitGroupBox(title, titleFont, width, height, x, y, priority, r1, g1, b1, r2, g2, b2, filled, id);
    m_poText->AssignPlane(GetPlane());
    // The text's place is counted from the box's corner: with x 100 and textDx 8 it starts at 108.
    m_poText->InitText("", textFont, textWidth, textHeight, x + textDx, y + textDy, priority + 1, kTextAlignment, -1);
}

void HelpGroupBox::CreateStandard(i32 x, i32 y, i32 width, i32 height, i32 textDx, i32 textDy, i32 textWidth,
                                  i32 textHeight)
{
    const vekEtchedColours c = GetDialogEtchedColours();
    Create(x, y, 1, width, height, c.shadow[0], c.shadow[1], c.shadow[2], c.highlight[0], c.highlight[1],
           c.highlight[2], GetText(kHelpTitle), kTitleFont, textDx, textDy, textWidth, textHeight, kTextFont, false,
           -1);
    Show();
}

void HelpGroupBox::Show()
{
    vekGroupBox::Show();
    m_poText->Show();
}

void HelpGroupBox::Hide()
{
    vekGroupBox::Hide();
    m_poText->Hide();
}

void HelpGroupBox::ShowHelpFor(vekEvent* event, i32 textNumber)
{
    if (!event)
        return;
    // With number 0, moving the mouse empties the pane, while other events such as a click keep
    // the last help readable.
    if (textNumber != 0)
        m_poText->SetText(GetText(textNumber));
    else if (event->type == kEventMouseMove)
        m_poText->SetText("");
}
