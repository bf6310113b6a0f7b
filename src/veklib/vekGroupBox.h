#pragma once
#include "base/Types.h"
#include "veklib/vekFeature.h"
#include "veklib/vekRect.h"
#include "veklib/vekText.h"

class vekGroupBox;

// One of a group box's two frames. Its top edge leaves a gap where the box's title stands.
class vekGroupBoxOutline : public vekRect {
public:
    explicit vekGroupBoxOutline(vekGroupBox* owner) : m_poOwner(owner) {}
    ~vekGroupBoxOutline() override { m_poOwner = nullptr; }

    void Draw(const Rect& update) override;

private:
    vekGroupBox* m_poOwner;
};

// An etched frame that groups controls: a light outline in front of a dark one a pixel lower
// and to the right, an optional title set into the top edge, and optionally a filled inside. It
// takes no input. Moving or resizing it after Init moves only its own invisible rectangle.
class vekGroupBox : public vekFeature {
public:
    vekGroupBox() = default;
    ~vekGroupBox() override;

    // Builds and places the outlines and the title.
    void Init() override;
    void SetPriority(i32 priority) override;
    void Hide() override;
    // The title shows only when a title string is set.
    void Show() override;

    void InitGroupBox(const char* title, i32 font, i32 width, i32 height, i32 x, i32 y, i32 priority, u8 lightRed,
                      u8 lightGreen, u8 lightBlue, u8 darkRed, u8 darkGreen, u8 darkBlue, bool filled, i32 id);
    void SetLightColor(u8 red, u8 green, u8 blue);
    void SetLightColorRGB(u32 rgb);
    void SetDarkColor(u8 red, u8 green, u8 blue);
    void SetDarkColorRGB(u32 rgb);
    void SetBackgroundColor(u8 red, u8 green, u8 blue);
    void SetBackgroundColorRGB(u32 rgb);
    // Takes effect at the next Init or colour setting.
    void SetFilled(bool filled) { m_bFilled = filled ? 1 : 0; }
    bool IsFilled() const { return m_bFilled != 0; }
    void SetTitle(const char* text);
    const char* GetTitle() const { return m_pszTitle; }
    void SetTitleFont(i32 font);
    vekText* GetTitleText() const { return m_poTitle; }
    void SetTitlePriority(i32 priority);
    void SetTitleBackground(u8 red, u8 green, u8 blue);
    void SetTitleBackgroundRGB(u32 rgb);
    vekGroupBoxOutline* GetLightOutline() const { return m_poLight; }
    vekGroupBoxOutline* GetDarkOutline() const { return m_poDark; }

private:
    // The title box from the title string's width and the font's line height.
    void SizeTitle();
    u32 Background() const { return PackRGB(m_aBackground[0], m_aBackground[1], m_aBackground[2]); }

    u8 m_aBackground[3] = {221, 221, 221};
    u8 m_aLight[3] = {251, 251, 251};
    u8 m_aDark[3] = {161, 161, 161};
    vekGroupBoxOutline* m_poLight = nullptr;  // owned
    vekGroupBoxOutline* m_poDark = nullptr;   // owned
    vekText* m_poTitle = nullptr;             // owned
    char* m_pszTitle = nullptr;               // owned
    i32 m_iTitleFont = -1;
    u8 m_bFilled = 1;
};
