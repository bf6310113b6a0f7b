// The money a player reads at the table: every seat's chip count on its name plate, plain and
// lit, and the game-over sheet's names and amounts, measured on the window as drawn from the
// built pictures and fonts. The letters' ink stands at least 4.5:1 against the pixels under them.
#include "PokerRoomTestSupport.h"

#include "card/TableText.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "veklib/platform/VWindow.h"
#include "veklib/vekText.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr i32 kPlate = 2300602;
constexpr i32 kLitPlate = 2300603;
constexpr double kReadable = 4.5;

double Channel(u8 c)
{
    const double v = c / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double Luminance(const u8* rgb) { return 0.2126 * Channel(rgb[0]) + 0.7152 * Channel(rgb[1]) + 0.0722 * Channel(rgb[2]); }

double Contrast(const u8* a, const u8* b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Reading {
    int letters = 0;      // pixels the text changes
    u32 ink = 0;          // 0xRRGGBB
    double worst = 0.0;   // the ink against the lightest or darkest pixel under the letters
};

class PokerChipCountTest : public PokerRoomTest {
protected:
    static std::vector<u8> Redrawn()
    {
        VWindow* window = Window();
        window->InvalidateAll();
        window->UpdateDirtyRects();
        return FrameRgb();
    }

    // The window drawn with the text and without it: the pixels that differ are its letters.
    static Reading Read(vekText* text)
    {
        Reading reading;
        const std::vector<u8> with = Redrawn();
        text->Hide();
        const std::vector<u8> without = Redrawn();
        text->Show();
        Redrawn();
        i32 left, top;
        WindowPoint(text, 0, 0, &left, &top);
        const Rect& r = text->GetRect();
        const i32 width = 640;
        std::vector<size_t> letters;
        for (i32 y = top; y < top + (r.bottom - r.top); ++y)
            for (i32 x = left; x < left + (r.right - r.left); ++x) {
                if (x < 0 || y < 0 || x >= 640 || y >= 480)
                    continue;
                const size_t at = (static_cast<size_t>(y) * width + x) * 3;
                if (with[at] == without[at] && with[at + 1] == without[at + 1] && with[at + 2] == without[at + 2])
                    continue;
                letters.push_back(at);
            }
        reading.letters = static_cast<int>(letters.size());
        // The ink: the letters' pixel that stands out most from what lies under it (a letter's
        // edges blend into the plate; its full strokes are the ink itself).
        double farthest = 0.0;
        size_t inkAt = 0;
        for (size_t at : letters)
            if (Contrast(&with[at], &without[at]) > farthest) {
                farthest = Contrast(&with[at], &without[at]);
                inkAt = at;
            }
        const u8* ink = &with[inkAt];
        reading.ink = static_cast<u32>(ink[0]) << 16 | ink[1] << 8 | ink[2];
        reading.worst = letters.empty() ? 0.0 : 1e9;
        for (size_t at : letters)
            reading.worst = std::min(reading.worst, Contrast(ink, &without[at]));
        return reading;
    }

    static std::string Hex(u32 colour)
    {
        char text[8];
        std::snprintf(text, sizeof text, "%06X", colour);
        return text;
    }
};

TEST_F(PokerChipCountTest, EverySeatsChipsReadOnItsPlainAndLitPlate)
{
    Enter(8);
    ASSERT_TRUE(RunUntil([] { return AnteWaiting(); }, 100));
    // The longest counts a seat shows, the human's among them.
    const i32 chips[8] = {4900, 1234567, 5000, 25, 0, 999999, 10000, 777};
    for (int seat = 0; seat < 8; ++seat) {
        G().GetPlayer(seat)->SetChips(chips[seat]);
        G().GetPlayer(seat)->ShowChips(false);
    }
    pokerRoom->RefreshDisplay();
    Tick();
    for (i32 plate : {kPlate, kLitPlate}) {
        for (int seat = 0; seat < 8; ++seat) {
            Character* character = m_shell->GetCharacter(seat);
            ASSERT_NE(character, nullptr) << seat;
            ASSERT_NE(character->GetPlaque(), nullptr) << seat;
            character->GetPlaque()->Update(plate);
        }
        if (plate == kPlate) {
            ASSERT_TRUE(WriteFrame("poker-chip-counts"));
        }
        for (int seat = 0; seat < 8; ++seat) {
            vekText* count = pokerRoom->GetDisplay()->Seat(seat).chipsText;
            ASSERT_NE(count, nullptr);
            ASSERT_TRUE(count->IsVisible()) << "seat " << seat << " shows its chips at the table";
            EXPECT_EQ(std::string(count->GetText()), FormatTableMoney(chips[seat])) << seat;
            // The count lies on its seat's plate.
            const Plaque* plaque = m_shell->GetCharacter(seat)->GetPlaque();
            i32 plateX, plateY, countX, countY;
            WindowPoint(plaque, 0, 0, &plateX, &plateY);
            WindowPoint(count, 0, 0, &countX, &countY);
            const i32 plateHeight = plaque->GetRect().bottom - plaque->GetRect().top;
            const i32 countHeight = count->GetRect().bottom - count->GetRect().top;
            EXPECT_GE(countY, plateY) << seat;
            EXPECT_LE(countY + countHeight, plateY + plateHeight) << seat;
            const Reading reading = Read(count);
            EXPECT_GT(reading.letters, 40) << seat;
            EXPECT_GE(reading.worst, kReadable)
                << "seat " << seat << " ink " << Hex(reading.ink) << " on plate " << plate;
        }
    }
    EXPECT_EQ(recordedAsserts, std::vector<std::string>{});
}

TEST_F(PokerChipCountTest, TheGameOverSheetsNamesAndAmountsRead)
{
    Enter(8);
    ASSERT_TRUE(RunUntil([] { return AnteWaiting(); }, 100));
    for (int seat = 0; seat < 8; ++seat)
        G().GetPlayer(seat)->SetChips(seat == 0 ? 0 : 5000 + 1111 * seat);
    PokerGameOverDialog* sheet = pokerRoom->GetTableDialogs()->ShowGameOver();
    ASSERT_NE(sheet, nullptr);
    Ticks(2);
    ASSERT_TRUE(WriteFrame("poker-game-over-sheet"));
    for (int row = 0; row < 8; ++row) {
        for (vekText* text : {sheet->nameTexts[row], sheet->chipTexts[row]}) {
            ASSERT_NE(text, nullptr);
            const Reading reading = Read(text);
            EXPECT_GT(reading.letters, 20) << row << " " << text->GetText();
            EXPECT_GE(reading.worst, kReadable) << row << " " << text->GetText() << " ink " << Hex(reading.ink);
        }
    }
    EXPECT_EQ(recordedAsserts, std::vector<std::string>{});
}

}  // namespace
