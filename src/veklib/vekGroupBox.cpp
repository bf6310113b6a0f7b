/*
 * Builds a titled box from three child features: a light outline, a dark outline shifted by one
 * pixel, and a text on the top edge. The box creates the children in Init, owns them, and passes
 * its priority, visibility and colours on to them. Colours, title and title font are stored before
 * any child is touched, so they can be set before Init, which applies the stored values. When
 * drawing its top edge, an outline asks its owner for the title and leaves a gap around it.
 */
#include "veklib/vekGroupBox.h"

#include <algorithm>
#include <cstring>

#include "veklib/vekPlane.h"

namespace {

constexpr u32 kTitleAlignment = kAlignHCenter | kAlignTop;

// Red is the lowest byte: 0x00332211 gives red 0x11, green 0x22 and blue 0x33.
void Unpack(u32 rgb, u8* red, u8* green, u8* blue)
{
    *red = static_cast<u8>(rgb);
    *green = static_cast<u8>(rgb >> 8);
    *blue = static_cast<u8>(rgb >> 16);
}

}  // namespace

void vekGroupBoxOutline::Draw(const Rect& update)
{
    if (IsHidden() || !m_poPlane)
        return;
    const Rect& r = m_rRect;
    // Right and bottom are exclusive here, so the line calls below end at x1 - 1 and y1 - 1.
    const i32 x0 = std::max(r.left, update.left);
    const i32 x1 = std::min(r.right, update.right);
    const i32 y0 = std::max(r.top, update.top);
    const i32 y1 = std::min(r.bottom, update.bottom);
    if (x0 >= x1 || y0 >= y1)
        return;
    const u32 level = static_cast<u32>(m_uLevel) << 24;
    if (m_bHasFill) {
        const u32 fill = PackRGB(m_aFill[0], m_aFill[1], m_aFill[2]) | level;
        for (i32 y = y0; y < y1; ++y)
            m_poPlane->DrawHLine(x0, x1 - 1, y, fill, m_iMode);
    }
    if (!m_bHasFrame)
        return;
    const u32 frame = PackRGB(m_aFrame[0], m_aFrame[1], m_aFrame[2]) | level;
    // An edge is drawn only if the clipped area still reaches it; otherwise a partial update would
    // paint a frame line inside the box.
    if (y0 == r.top) {
        vekText* title = m_poOwner ? m_poOwner->GetTitleText() : nullptr;
        if (!title || !*title->GetText()) {
            m_poPlane->DrawHLine(x0, x1 - 1, r.top, frame, m_iMode);
        } else {
            // The columns from two left of the title to two right of it stay open. Each piece
            // is cut at the gap itself, so that redrawing part of the edge gives the same
            // pixels as drawing all of it.
            const i32 gapLeft = title->GetLeft() - 2;
            const i32 gapRight = title->GetLeft() + title->GetWidth() + 1;
            // A title at left 110 and 60 wide gives a gap from 108 to 171, so the left piece ends
            // at 107 and the right one starts at 172. A piece outside the update area comes out
            // empty and is skipped.
            const i32 leftEnd = std::min(gapLeft - 1, x1 - 1);
            if (x0 <= leftEnd)
                m_poPlane->DrawHLine(x0, leftEnd, r.top, frame, m_iMode);
            const i32 rightStart = std::max(x0, gapRight + 1);
            if (rightStart <= x1 - 1)
                m_poPlane->DrawHLine(rightStart, x1 - 1, r.top, frame, m_iMode);
        }
    }
    if (y1 == r.bottom)
        m_poPlane->DrawHLine(x0, x1 - 1, r.bottom - 1, frame, m_iMode);
    if (x0 == r.left)
        m_poPlane->DrawVLine(r.left, y0, y1 - 1, frame, m_iMode);
    if (x1 == r.right)
        m_poPlane->DrawVLine(r.right - 1, y0, y1 - 1, frame, m_iMode);
}

vekGroupBox::~vekGroupBox()
{
    delete[] m_pszTitle;
    // Each child leaves its plane's cast in its own destructor.
    delete m_poTitle;
    delete m_poLight;
    delete m_poDark;
}

void vekGroupBox::InitGroupBox(const char* title, i32 font, i32 width, i32 height, i32 x, i32 y, i32 priority,
                               u8 lightRed, u8 lightGreen, u8 lightBlue, u8 darkRed, u8 darkGreen, u8 darkBlue,
                               bool filled, i32 id)
{
    // What Init reads to build and place the children is set before it; priority and colours
    // follow and reach the children through their setters.
    SetFilled(filled);
    SetTitleFont(font);
    SetTitle(title);
    SetSize(width, height);
    SetPosition(x, y);
    SetId(id);
    Init();
    SetPriority(priority);
    SetLightColor(lightRed, lightGreen, lightBlue);
    SetDarkColor(darkRed, darkGreen, darkBlue);
}

void vekGroupBox::Init()
{
    // Runs first because it settles the plane, falling back to the main one, that the children are
    // given below.
    vekFeature::Init();
    if (!m_poLight)
        m_poLight = new vekGroupBoxOutline(this);
    if (!m_poDark)
        m_poDark = new vekGroupBoxOutline(this);
    if (!m_poTitle)
        m_poTitle = new vekText;
    // Assigning does not join the cast; each child joins in its own Init.
    for (vekFeature* part : {static_cast<vekFeature*>(m_poLight), static_cast<vekFeature*>(m_poDark),
                             static_cast<vekFeature*>(m_poTitle)})
        part->AssignPlane(m_poPlane);
    const i32 left = GetLeft(), top = GetTop();
    // Each outline is one pixel short both ways, so the shifted pair fills the box exactly: for
    // 200 by 100 at (50, 40), light covers 50 to 249 and dark 51 to 250, right edges exclusive.
    m_poLight->Init(GetWidth() - 1, GetHeight() - 1, left, top, GetPriority() + 1, -1);
    m_poDark->Init(GetWidth() - 1, GetHeight() - 1, left + 1, top + 1, GetPriority(), -1);
    // The top is provisional; it is set again below once font and text have given the title its
    // height.
    m_poTitle->SetPosition(left + 10, top - 5);
    if (m_iTitleFont != -1)
        m_poTitle->SetFont(m_iTitleFont, -1, kDefaultTextColor);
    if (m_pszTitle) {
        m_poTitle->SetText(m_pszTitle);
        SizeTitle();
    }
    // The title sits on the top line, half above it.
    m_poTitle->SetY(m_poDark->GetTop() - m_poTitle->GetHeight() / 2);
    if (m_bFilled)
        m_poTitle->SetBackgroundColorRGB(Background());
    m_poTitle->SetAlignment(kTitleAlignment);
    m_poTitle->Init();
    if (m_bFilled)
        SetBackgroundColor(m_aBackground[0], m_aBackground[1], m_aBackground[2]);
    // Colours set before the outlines existed were only stored, so they are sent again here.
    SetLightColor(m_aLight[0], m_aLight[1], m_aLight[2]);
    SetDarkColor(m_aDark[0], m_aDark[1], m_aDark[2]);
    // The base call returns early for an unchanged priority, but the override still passes the
    // offsets on, which gives the title its place above both outlines.
    SetPriority(GetPriority());
    // Repeats an earlier Show for the new children, which start hidden.
    if (IsVisible())
        Show();
}

void vekGroupBox::SizeTitle()
{
    // Expects the title child to exist. In a box 200 wide the limit is 185: a text of 60 gets 68
    // and one of 300 gets 185, ending 5 pixels before the right edge as the title starts 10 in.
    const i32 wanted = m_poTitle->GetSingleLineWidth() + 8;
    const i32 widest = GetWidth() - 15;
    m_poTitle->SetWidth(wanted < widest ? wanted : widest);
    m_poTitle->SetHeight(m_poTitle->GetLineHeight() + 1);
}

void vekGroupBox::SetPriority(i32 priority)
{
    vekFeature::SetPriority(priority);
    if (m_poLight)
        m_poLight->SetPriority(priority + 1);
    if (m_poDark)
        m_poDark->SetPriority(priority);
    if (m_poTitle)
        m_poTitle->SetPriority(priority + 2);
}

void vekGroupBox::Show()
{
    vekFeature::Show();
    if (m_poLight)
        m_poLight->Show();
    if (m_poDark)
        m_poDark->Show();
    // A box without a title keeps its text child hidden.
    if (m_poTitle && m_pszTitle)
        m_poTitle->Show();
}

void vekGroupBox::Hide()
{
    vekFeature::Hide();
    if (m_poLight)
        m_poLight->Hide();
    if (m_poDark)
        m_poDark->Hide();
    if (m_poTitle)
        m_poTitle->Hide();
}

void vekGroupBox::SetLightColor(u8 red, u8 green, u8 blue)
{
    m_aLight[0] = red;
    m_aLight[1] = green;
    m_aLight[2] = blue;
    if (!m_poLight)
        return;
    m_poLight->SetFrameColor(red, green, blue);
    if (m_bFilled)
        m_poLight->SetFillColor(0, 0, 0);
}

void vekGroupBox::SetLightColorRGB(u32 rgb)
{
    u8 r, g, b;
    Unpack(rgb, &r, &g, &b);
    SetLightColor(r, g, b);
}

void vekGroupBox::SetDarkColor(u8 red, u8 green, u8 blue)
{
    m_aDark[0] = red;
    m_aDark[1] = green;
    m_aDark[2] = blue;
    if (!m_poDark)
        return;
    m_poDark->SetFrameColor(red, green, blue);
    if (m_bFilled)
        m_poDark->SetFillColorRGB(Background());
}

void vekGroupBox::SetDarkColorRGB(u32 rgb)
{
    u8 r, g, b;
    Unpack(rgb, &r, &g, &b);
    SetDarkColor(r, g, b);
}

void vekGroupBox::SetBackgroundColor(u8 red, u8 green, u8 blue)
{
    m_aBackground[0] = red;
    m_aBackground[1] = green;
    m_aBackground[2] = blue;
    // An unfilled box only remembers the colour.
    if (!m_bFilled)
        return;
    if (m_poDark)
        m_poDark->SetFillColorRGB(Background());
    if (m_poTitle)
        m_poTitle->SetBackgroundColorRGB(Background());
}

void vekGroupBox::SetBackgroundColorRGB(u32 rgb)
{
    u8 r, g, b;
    Unpack(rgb, &r, &g, &b);
    SetBackgroundColor(r, g, b);
}

void vekGroupBox::SetTitle(const char* text)
{
    // The old copy is freed before the new one is made, so text must not point into it. Null
    // removes the title.
    delete[] m_pszTitle;
    m_pszTitle = nullptr;
    if (text) {
        m_pszTitle = new char[std::strlen(text) + 1];
        std::strcpy(m_pszTitle, text);
    }
    if (!m_poTitle)
        return;
    m_poTitle->SetText(m_pszTitle);
    // Refits width and height only; the title's position stays as it was.
    if (m_pszTitle)
        SizeTitle();
}

void vekGroupBox::SetTitleFont(i32 font)
{
    m_iTitleFont = font;
    if (m_poTitle)
        m_poTitle->SetFont(font, -1, kDefaultTextColor);
}

void vekGroupBox::SetTitlePriority(i32 priority)
{
    // Not stored: it does nothing before Init, and the next SetPriority puts the title back at the
    // box's priority plus 2.
    if (m_poTitle)
        m_poTitle->SetPriority(priority);
}

void vekGroupBox::SetTitleBackground(u8 red, u8 green, u8 blue)
{
    // Colours the title alone and is not remembered; on a filled box the next SetBackgroundColor
    // replaces it.
    if (m_poTitle)
        m_poTitle->SetBackgroundColor(red, green, blue);
}

void vekGroupBox::SetTitleBackgroundRGB(u32 rgb)
{
    if (m_poTitle)
        m_poTitle->SetBackgroundColorRGB(rgb);
}
