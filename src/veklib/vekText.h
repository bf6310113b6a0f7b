#pragma once
#include <ft2build.h>
#include FT_FREETYPE_H

#include "veklib/FTFontInfo.h"
#include "base/Types.h"
#include "veklib/vekFontTable.h"
#include "veklib/vekRect.h"

class Resource;
class TSprite;

// The engine's default text colour, red 1, green 1, blue 1 (0x00BBGGRR).
constexpr u32 kDefaultTextColor = 0x00010101;

// Alignment flags; within each group the later flag of this list wins.
enum : u32 {
    kAlignLeft = 1,
    kAlignRight = 2,
    kAlignHCenter = 0x20,
    kAlignTop = 4,
    kAlignBottom = 8,
    kAlignVCenter = 0x10,
};

// Pairs of source and target colours handed to every glyph blit.
struct vekColorMappings {
    i32 count = 0;
    u8* pairs = nullptr;  // count x {source red, green, blue, target red, green, blue}; owned
};

// The screen object that shows a string: every label, caption, list line and edit field. It lays
// the string out in its box and draws it glyph by glyph from one of three kinds of font: a glyph
// sheet ("FONT"), an image font (a "TEX " cel per character) or a scalable face ("FNTF") rendered
// once into a cached "FNTS" sprite. Drawing never changes the string.
class vekText : public vekRect {
public:
    vekText();
    ~vekText() override;

    void Init() override;
    using vekRect::Init;
    void Draw(const Rect& update) override;
    virtual void SetNumber(i32 number);
    // An equal string changes nothing; null or empty also puts the caret at 0.
    virtual void SetText(const char* text);
    // "" when there is no text.
    virtual const char* GetText();
    virtual bool IsDrawable();
    // Whether the text takes keys and shows its caret: it is its plane's focus text and that
    // plane is the frontmost of its window (or the open modal plane).
    virtual bool HasFocus();

    void InitText(const char* text, i32 font, i32 width, i32 height, i32 x, i32 y, i32 priority, u32 alignment,
                  i32 id);
    // pointSize -1: the font's own; colour 0x00BBGGRR (faces only).
    void SetFont(i32 font, i32 pointSize = -1, u32 colour = kDefaultTextColor);
    i32 GetFont() const { return m_iFont; }
    vekFontKind GetFontKind() const { return m_eKind; }
    // Drops characters (the last, or the first when right-aligned) until one line fits the box.
    void SetTextFitted(const char* text);
    void SetWidth(i32 width);
    void SetHeight(i32 height);
    i32 GetBoxWidth() const { return m_iBoxWidth; }
    i32 GetBoxHeight() const { return m_iBoxHeight; }
    void SetAlignment(u32 flags);
    u32 GetAlignment() const { return m_uAlignment; }
    void SetMarginsTopLeft(i32 left, i32 top);
    void SetMarginsBottomRight(i32 right, i32 bottom);
    i32 GetLeftMargin() const { return m_iLeftMargin; }
    i32 GetTopMargin() const { return m_iTopMargin; }
    // Takes effect at the next SetFont; -1 takes the font's.
    void SetLineHeight(i32 height);
    void AddColorMapping(u8 sourceRed, u8 sourceGreen, u8 sourceBlue, u8 targetRed, u8 targetGreen, u8 targetBlue);
    const vekColorMappings* GetColorMappings() const { return m_poColorMappings; }
    // Copies the list, or frees this text's for null.
    void SetColorMappings(const vekColorMappings* mappings);
    void SetBackgroundColor(u8 red, u8 green, u8 blue);
    void SetBackgroundColorRGB(u32 rgb);
    void SetDrawLevel(u8 level);
    u8 GetDrawLevel() const { return m_uDrawLevel; }

    // Glyph measurements of a character code (0 to 255).
    i32 MapChar(i32 character) const;
    i32 CharWidth(i32 character, i32 next) const;
    i32 CharHeight(i32 character) const;
    i32 GetLineHeight() const { return m_oMetrics.lineHeight; }
    const vekFontMetrics& GetMetrics() const { return m_oMetrics; }
    TSprite* GetGlyphSprite() const { return m_poGlyphSprite; }
    const FTFontInfo& GetFaceInfo() const { return m_rFTFontInfo; }

    // Layout (the string's own text when null).
    void GetLineExtent(i32 start, i32* lineStart, i32* lineEnd, i32* lineWidth, const char* string = nullptr) const;
    void MeasureText(const char* string, i32* width, i32* height) const;
    i32 GetTextWidth() const;
    i32 GetTextHeight() const;
    i32 CountLines() const;
    i32 GetFirstLineWidth() const;
    i32 GetHeightByNewlines() const;
    i32 GetWidthByNewlines() const;
    // A newline is measured as a blank.
    i32 GetSingleLineWidth() const;
    i32 GetSingleLineWidth(const char* string) const;
    void SizeToText();

    // The caret, in the text's box coordinates.
    void SetCaretFromPoint(i32 x, i32 y);
    void EnableCaret() { m_bCaretEnabled = 1; }
    void ResetCaret();
    void ShowCaret(bool on);
    bool IsCaretEnabled() const { return m_bCaretEnabled != 0; }
    bool IsCaretShown() const { return m_bCaretShown != 0; }
    i32 GetCaretIndex() const { return m_iCaretIndex; }
    void SetCaretIndex(i32 index) { m_iCaretIndex = index; }
    // Where the last draw placed the caret (box coordinates).
    i32 GetCaretX() const { return m_iCaretX; }
    i32 GetCaretY() const { return m_iCaretY; }

protected:
    // Advance of a character while laying out: its width without the pad, plus the spacing.
    i32 Advance(i32 character, i32 next) const;
    i32 VerticalOffset(i32 measuredHeight) const;
    i32 HorizontalOffset(i32 lineWidth) const;
    // The measured height as drawing fits it into the box.
    i32 FittedHeight(const char* string) const;
    // Where a glyph comes from in its picture and lands in the plane; moves x past it.
    void PlaceGlyph(i32 character, i32 previous, i32& x, i32 y, Rect* source, Rect* dest, i32* cel, bool* draws);
    void DrawGlyph(i32 character, i32 previous, i32& x, i32 y, const Rect& clip);
    // Tells the text observer what of the drawn text a player does not see (vekTextReport.h).
    void ReportLayout(i32 top);
    void DrawCaret(i32 caretX, i32 caretY, const Rect& clip);
    void ReleaseFont();
    void SetImageFont(const vekFontMetrics& row);
    void SetGlyphSheet(i32 font);
    void SetFace(i32 font, const vekFontMetrics& row, i32 pointSize, u32 colour);
    bool LoadGlyphSheet(Resource* resource);
    i32 Kerning(i32 previous, i32 character) const;
    i32 CelOf(i32 character) const;
    // A sheet glyph's top, left, bottom and right; null without one.
    const u16* GlyphRect(i32 character) const;

    char* m_pszText = nullptr;  // owned
    i32 m_iFont = -1;
    vekFontKind m_eKind = kFontNone;
    i32 m_iBoxWidth = 0;
    i32 m_iBoxHeight = 0;
    u32 m_uAlignment = kAlignLeft | kAlignTop;
    i32 m_iLeftMargin = 0;
    i32 m_iTopMargin = 0;
    i32 m_iRightMargin = 0;
    i32 m_iBottomMargin = 0;
    i32 m_iLineHeightOverride = -1;
    u8 m_aBackground[3] = {0, 0, 0};
    vekFontMetrics m_oMetrics;
    u16* m_pGlyphTable = nullptr;  // count, then count x {top, left, bottom, right}; owned
    u8 m_uDrawLevel = 255;
    u8 m_bCaretEnabled = 0;
    u8 m_bCaretShown = 0;
    i32 m_iCaretIndex = 0;
    vekColorMappings* m_poColorMappings = nullptr;  // owned
    TSprite* m_poGlyphSprite = nullptr;             // one use held through the resource manager
    FT_Library m_hFTLibrary = nullptr;
    Resource* m_poFTFontResource = nullptr;  // one use held
    FT_Face m_hFTFace = nullptr;
    FTFontInfo m_rFTFontInfo = {-1, 0, 0, 0, 0, 0, 0, {0, 0, 0}};
    i8 m_aLeftBearings[256] = {};
    i32 m_iCaretX = 0;
    i32 m_iCaretY = 0;
    // The whole text a fitting shortened, kept only while a text observer listens; owned.
    char* m_pszFittedFrom = nullptr;
};
