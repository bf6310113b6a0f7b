#include "shell/HelpGroupBox.h"

#include "shell/MessageTexts.h"
#include "veklib/vekEvent.h"
#include "veklib/vekText.h"

namespace {

constexpr i32 kHelpTitleText = 10;
constexpr i32 kTitleFont = 72;
constexpr i32 kTextFont = 35;
constexpr u32 kTextAlignment = 5;  // left, top

}  // namespace

HelpGroupBox::HelpGroupBox() : m_poText(new vekText) {}

HelpGroupBox::~HelpGroupBox() { delete m_poText; }

void HelpGroupBox::Create(i32 x, i32 y, i32 priority, i32 width, i32 height, u8 red1, u8 green1, u8 blue1, u8 red2,
                          u8 green2, u8 blue2, const char* title, u8 titleFont, i32 textDx, i32 textDy,
                          i32 textWidth, i32 textHeight, i32 textFont, bool filled, i32 id)
{
    InitGroupBox(title, titleFont, width, height, x, y, priority, red1, green1, blue1, red2, green2, blue2, filled,
                 id);
    m_poText->AssignPlane(GetPlane());
    m_poText->InitText("", textFont, textWidth, textHeight, x + textDx, y + textDy, priority + 1, kTextAlignment, -1);
}

void HelpGroupBox::Hide()
{
    vekGroupBox::Hide();
    m_poText->Hide();
}

void HelpGroupBox::Show()
{
    vekGroupBox::Show();
    m_poText->Show();
}

void HelpGroupBox::CreateStandard(vekPlane* plane, i32 x, i32 y, i32 width, i32 height, i32 textWidth,
                                  i32 textHeight, i32 textDx, i32 textDy)
{
    AssignPlane(plane);
    Create(x, y, 1, width, height, 112, 158, 196, 242, 246, 252, ::GetText(kHelpTitleText), kTitleFont, textDx, textDy,
           textWidth, textHeight, kTextFont, false, -1);
    Show();
}

void HelpGroupBox::ShowHelpFor(vekEvent* event, const HelpLine* lines, i32 count)
{
    for (i32 i = 0; i < count; ++i) {
        if (lines[i].control && lines[i].control->ContainsEvent(event)) {
            m_poText->SetText(::GetText(lines[i].text));
            return;
        }
    }
    if (event->type == kEventMouseMove)
        m_poText->SetText("");
}
