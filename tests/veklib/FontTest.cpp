// Fonts of texts: the font table's image fonts, "FONT" glyph sheets with their fallback to font 2,
// and scalable faces rendered once into a shared sprite.
#include "WidgetSupport.h"

#include "veklib/vekFontTable.h"

namespace {

using namespace widgets;

// Widths run from 2 to 10 and repeat every nine cels, so picking a neighbouring cel changes the
// measured width.
i16 ImageCelWidth(i32 cel) { return static_cast<i16>(2 + cel % 9); }
// Widths from 1 to 7, repeating every seven glyphs; glyph 131 is 1 + 131 % 7 = 6 wide.
u16 SheetGlyphWidth(i32 glyph) { return static_cast<u16>(1 + glyph % 7); }

// Glyphs 0 to 136; 136 is the highest one the character mapping test expects.
constexpr i32 kSheetGlyphs = 137;
// The font record refers to its sheet by this sprite number, so both must be added under the same
// one.
constexpr u16 kSheetImage = 4000;

class FontTest : public WidgetTest {
protected:
    // Supplies image font 31 and glyph sheet font 2. Font 2 is also what a text falls back to when
    // another record is missing or damaged, so most of the sheet tests depend on it.
    void AddResources() override
    {
        AddSprite(2100031, MakeImageFont(ImageCelWidth, 11));
        AddSprite(kSheetImage, MakeSheet(kSheetGlyphs, 9));
        AddBytes(kResourceTypeFONT, 2, MakeFontRecord(kSheetImage, 1, 2, 1, 12, kSheetGlyphs, SheetGlyphWidth, 9));
    }

    // The text is aligned left and top, so its first glyph starts exactly at (x, y). The pixel
    // checks below rely on that.
    vekText* AddText(const char* string, i32 font, i32 x = 0, i32 y = 0)
    {
        auto* text = new vekText;
        main->AddWidget(kWidgetTexts, text);
        text->InitText(string, font, 200, 40, x, y, 10, kAlignLeft | kAlignTop, -1);
        text->Show();
        return text;
    }
};

// A text that was never initialised or placed in a plane already has font 31 and can measure
// characters.
TEST_F(FontTest, ImageFontCharactersUseTheirCels)
{
    vekText text;
    ASSERT_EQ(text.GetFont(), 31);
    ASSERT_EQ(text.GetFontKind(), kFontImage);
    struct Case {
        i32 code;
        i32 cel;
    };
    // Codes 32-127 are cels 0-95, 128-160 draw the blank of cel 0, 161-255 are cels 96-190.
    const Case cases[] = {{'A', 33}, {' ', 0}, {0x1F, 0}, {0x7F, 95}, {0x80, 0},
                          {0xA0, 0}, {0xA1, 96}, {0xE9, 168}, {0xFF, 190}};
    for (const Case& c : cases) {
        // For 'A', code 65 less 32 is cel 33, which is 2 + 33 % 9 = 8 wide. For 0xE9, code 233
        // less 65 is cel 168.
        EXPECT_EQ(text.CharWidth(c.code, -1), ImageCelWidth(c.cel)) << c.code;
        EXPECT_EQ(text.CharHeight(c.code), 11) << c.code;
    }
    // The line height is a value of its own and not the cel height of 11.
    EXPECT_EQ(text.GetLineHeight(), 14);
}

TEST_F(FontTest, ImageFontDrawsTheCharactersCel)
{
    AddText("\xE9", 31, 40, 30);
    Tick();
    // Cel 168 is painted in palette index 169.
    EXPECT_EQ(PixelAt(40, 30), scene::PaletteBGR(169));
    // The cel is 2 + 168 % 9 = 8 wide and 11 high, so (47, 40) is its bottom right pixel.
    EXPECT_EQ(PixelAt(40 + ImageCelWidth(168) - 1, 40), scene::PaletteBGR(169));
}

TEST_F(FontTest, SettingTheSameFontAgainChangesNothing)
{
    vekText* text = AddText("x", 31);
    Tick();
    // Kept as a baseline, so that the checks count only what this text takes and releases.
    const i32 uses = UseCount(kResourceTypeTEX, 2100031);
    text->SetFont(31);
    EXPECT_EQ(main->GetWindow()->GetDirtyRects().Count(), 0u);
    EXPECT_EQ(UseCount(kResourceTypeTEX, 2100031), uses);
    // Another font releases the image; coming back takes it again.
    text->SetFont(4);
    EXPECT_EQ(UseCount(kResourceTypeTEX, 2100031), uses - 1);
    text->SetFont(31);
    EXPECT_EQ(UseCount(kResourceTypeTEX, 2100031), uses);
}

// Codes without a glyph of their own, such as 0xE9 and 0x80 here, use glyph 0 and are measured
// with its width.
TEST_F(FontTest, GlyphSheetMapsTheMacSignsToTheirGlyphs)
{
    vekText text;
    text.SetFont(2);
    ASSERT_EQ(text.GetFontKind(), kFontGlyphSheet);
    struct Case {
        i32 code;
        i32 glyph;
    };
    const Case cases[] = {{'A', 'A'}, {0x8E, 127}, {0xA1, 128}, {0xA5, 129}, {0xA8, 130}, {0xA9, 131},
                          {0xAA, 132}, {0xD2, 133}, {0xD3, 134}, {0xD4, 135}, {0xD5, 136}, {0xE9, 0}, {0x80, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(text.MapChar(c.code), c.glyph) << c.code;
        // The width pad (1) and the height pad (2) of the record are added to every glyph.
        EXPECT_EQ(text.CharWidth(c.code, -1), 1 + SheetGlyphWidth(c.glyph)) << c.code;
        EXPECT_EQ(text.CharHeight(c.code), 2 + 9) << c.code;
    }
    EXPECT_EQ(text.GetLineHeight(), 12);
    EXPECT_EQ(text.GetMetrics().spacing, 1);
}

TEST_F(FontTest, GlyphSheetDrawsTheGlyphsPartOfTheSheet)
{
    AddText("\xA9", 2, 100, 50);
    Tick();
    // Glyph 131 lies at column 8 x 131 of the sheet, painted in index 132.
    EXPECT_EQ(PixelAt(100, 50), scene::PaletteBGR(132));
    // The sheet's own size counts here, without the pads: 6 wide and 9 high, so the last pixel is
    // (105, 58).
    EXPECT_EQ(PixelAt(100 + SheetGlyphWidth(131) - 1, 58), scene::PaletteBGR(132));
}

// Font 7 has no record at all, 8 is cut short at three bytes, 9 claims more glyphs than it holds
// and 10 has a glyph with impossible edges. Each must end at font 2 with its line height of 12.
TEST_F(FontTest, MissingOrDamagedFontRecordFallsBackToFontTwo)
{
    scene::AssertCounter asserts;
    AddBytes(kResourceTypeFONT, 8, {1, 2, 3});
    Bytes tooMany = MakeFontRecord(kSheetImage, 0, 0, 0, 12, 3, SheetGlyphWidth, 9);
    // The glyph count is stored low byte first: 0x012C is 300, while the record holds data for 3.
    tooMany[10] = 0x2C;  // 300 glyphs claimed
    tooMany[11] = 0x01;
    AddBytes(kResourceTypeFONT, 9, tooMany);
    Bytes noArea = MakeFontRecord(kSheetImage, 0, 0, 0, 12, 3, SheetGlyphWidth, 9);
    // Glyph entries start at byte 12 and take 8 bytes each, so glyph 1 begins at byte 20 with its
    // top, and its bottom is at byte 24.
    noArea[12 + 8 + 4] = 0;  // glyph 1: bottom above top
    noArea[12 + 8] = 5;
    AddBytes(kResourceTypeFONT, 10, noArea);
    for (i32 font : {7, 8, 9, 10}) {
        vekText text;
        text.SetFont(font);
        // GetFont reports the font in use, not the number that was asked for.
        EXPECT_EQ(text.GetFont(), 2) << font;
        EXPECT_EQ(text.GetFontKind(), kFontGlyphSheet) << font;
        EXPECT_EQ(text.GetLineHeight(), 12) << font;
    }
    // The fallback is silent, unlike a missing face, which raises an assertion.
    EXPECT_EQ(asserts.Count(), 0);
}

TEST_F(FontTest, WithoutFontTwoTheTextHasNoFontAndDrawsNothing)
{
    // Freed before the text is made, so that the fallback itself finds no record.
    Manager()->FreeResource(Manager()->FindNode(kResourceTypeFONT, 2)->m_poResource);
    vekText* text = AddText("abc", 12, 10, 10);
    EXPECT_EQ(text->GetFont(), 2);
    // The number still says 2, so only the kind tells that the text has no usable font.
    EXPECT_EQ(text->GetFontKind(), kFontNone);
    EXPECT_EQ(text->CharWidth('a', -1), 0);
    EXPECT_EQ(text->CharHeight('a'), 0);
    EXPECT_EQ(text->GetLineHeight(), 0);
    EXPECT_FALSE(text->IsDrawable());
    const u32 before = PixelAt(10, 10);
    Tick();
    EXPECT_EQ(PixelAt(10, 10), before);
}

TEST_F(FontTest, MissingImageDrawsNothingAndMeasuresZero)
{
    vekText* text = AddText("abc", 66, 10, 10);
    // A missing image does not lead to font 2: the kind stays kFontImage and the measurements
    // become zero.
    EXPECT_EQ(text->GetFontKind(), kFontImage);
    // The text holds the picture without data that the manager made for the missing number.
    ASSERT_NE(text->GetGlyphSprite(), nullptr);
    // The sprite pointer is valid but has no loops, so a null check alone does not show that the
    // picture is missing.
    EXPECT_EQ(text->GetGlyphSprite()->GetNumLoops(), 0);
    EXPECT_EQ(text->CharWidth('a', -1), 0);
    EXPECT_EQ(text->GetTextWidth(), 0);
    const u32 before = PixelAt(10, 10);
    Tick();
    EXPECT_EQ(PixelAt(10, 10), before);
}

// A face row added for the test: "FNTF" 3000120 holds DejaVu Sans, default size 12.
class FaceTest : public FontTest {
protected:
    static constexpr i32 kFaceFont = 120;
    static constexpr u32 kFaceNumber = 3000120;

    void AddResources() override
    {
        FontTest::AddResources();
        // The font table outlives the fixture, so the row replaced here is kept for TearDown to
        // put back.
        m_saved = SetFontTableRow(kFaceFont, {kFaceNumber, 0, 0, 12, -1});
        AddBytes(kResourceTypeFNTF, kFaceNumber, ReadFile(kDejaVuSans));
    }
    void TearDown() override
    {
        // The base class goes first, so the test's row is still in the table while it tears down.
        FontTest::TearDown();
        SetFontTableRow(kFaceFont, m_saved);
    }

    vekFontMetrics m_saved;
};

TEST_F(FaceTest, TwoTextsWithOneFaceSizeAndColourShareOneRendering)
{
    // Stops early with a clear failure if the face file could not be read.
    ASSERT_FALSE(ReadFile(kDejaVuSans).empty());
    const u32 red = PackRGB(255, 0, 0);
    vekText* first = AddText("Hi", kFaceFont, 10, 10);
    first->SetFont(kFaceFont, 12, red);
    ASSERT_EQ(first->GetFontKind(), kFontFace);
    ASSERT_NE(first->GetGlyphSprite(), nullptr);
    // Font number, point size and colour together form the key, so a change in any of them asks
    // for another rendering.
    const u32 key = FontSpriteKey(kFaceFont, 12, 255, 0, 0);
    EXPECT_EQ(first->GetGlyphSprite()->GetNumber(), key);
    EXPECT_EQ(first->GetGlyphSprite()->GetNumCels(0), 256);
    // AddText had first set the default colour, which has its own key; only the red rendering is
    // counted here.
    EXPECT_EQ(UseCount(kResourceTypeFNTS, key), 1);

    vekText* second = AddText("Ho", kFaceFont, 10, 40);
    second->SetFont(kFaceFont, 12, red);
    EXPECT_EQ(second->GetGlyphSprite(), first->GetGlyphSprite());
    // The second text adds a use to the existing sprite instead of rendering the face again.
    EXPECT_EQ(UseCount(kResourceTypeFNTS, key), 2);
    EXPECT_EQ(second->GetLineHeight(), first->GetLineHeight());
    EXPECT_GT(first->GetLineHeight(), 12);
    EXPECT_EQ(first->GetFaceInfo().iPointSize, 12);
    EXPECT_EQ(first->GetFaceInfo().bRed, 255);

    // Another size is another rendering; the first stays cached for the other text.
    first->SetFont(kFaceFont, 20, red);
    EXPECT_NE(first->GetGlyphSprite(), second->GetGlyphSprite());
    // The first text gave up its use of the 12 point rendering, and the second one's use keeps it
    // alive.
    EXPECT_EQ(UseCount(kResourceTypeFNTS, key), 1);
    EXPECT_GT(first->GetLineHeight(), second->GetLineHeight());
}

TEST_F(FaceTest, FaceGlyphsMeasureAndDrawInTheTextColour)
{
    vekText* text = AddText("W", kFaceFont, 10, 10);
    text->SetFont(kFaceFont, 24, PackRGB(255, 0, 0));
    EXPECT_GT(text->CharWidth('W', -1), text->CharWidth('i', -1));
    // A face needs no character mapping: the code is the cel number, in line with the 256 cels of
    // the rendering.
    EXPECT_EQ(text->MapChar(0xE9), 0xE9);
    Tick();
    // Somewhere in the glyph's box the red of the text shows fully.
    bool red = false;
    // Glyph edges may be blended with the background, so the whole box is searched for a single
    // pixel of pure red. PixelAt holds red in the high byte, hence 0xFF0000.
    for (i32 y = 10; y < 10 + text->GetLineHeight(); ++y)
        for (i32 x = 10; x < 10 + text->CharWidth('W', -1); ++x)
            red = red || PixelAt(x, y) == 0xFF0000u;
    EXPECT_TRUE(red);
    // The blank's cel is transparent: the background shows through it.
    text->SetText(" ");
    // Row 200 is below the text's box, which ends at 50, so this pixel is background whatever the
    // text draws.
    const u32 background = PixelAt(200, 200);
    Tick();
    for (i32 y = 10; y < 10 + text->GetLineHeight(); ++y)
        for (i32 x = 10; x < 10 + text->CharWidth(' ', -1); ++x)
            ASSERT_EQ(PixelAt(x, y), background) << x << "," << y;
}

// With neither size nor colour passed, the size of 12 comes from the table row, and the red part
// is 1, not 0.
TEST_F(FaceTest, DefaultPointSizeAndColourComeFromTheRow)
{
    vekText text;
    text.SetFont(kFaceFont);
    EXPECT_EQ(text.GetFaceInfo().iPointSize, 12);
    EXPECT_EQ(text.GetFaceInfo().bRed, 1);
    EXPECT_EQ(text.GetFaceInfo().bAntiAlias, 1);
    // The spacing column held the size; the face itself has no spacing.
    EXPECT_EQ(text.GetMetrics().spacing, 0);
    EXPECT_NE(text.GetGlyphSprite(), nullptr);
}

TEST_F(FaceTest, MissingFaceIsReportedAndDrawsNothing)
{
    scene::AssertCounter asserts;
    // This row names a face that was never added as a resource.
    SetFontTableRow(121, {3000121, 0, 0, 12, -1});
    vekText text;
    text.SetFont(121);
    EXPECT_EQ(asserts.Count(), 1);
    // The expected string is the asserted expression itself, so renaming those members in the
    // library means changing it here too.
    EXPECT_EQ(asserts.Last(), "m_poFTFontResource && m_poFTFontResource->GetData()");
    // Here the sprite is null, whereas a missing image font leaves an empty sprite.
    EXPECT_EQ(text.GetGlyphSprite(), nullptr);
    EXPECT_EQ(text.CharWidth('a', -1), 0);
    // The row is emptied by hand because the fixture restores only row 120.
    SetFontTableRow(121, {});
}

}  // namespace
