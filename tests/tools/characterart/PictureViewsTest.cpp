// The players' pictures: both views of a record are one person, the second turned to face the
// other way, in the art tool's looks and in the pictures it built; contact sheets of every
// record's two views go to the review folder.
#include "Looks.h"

#include "shell/Shell.h"
#include "support/ShellTestSupport.h"
#include "veklib/platform/FrameBuffer.h"
#include "veklib/platform/PngFile.h"
#include "veklib/platform/TSprite.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr i32 kWidth = 100;
constexpr i32 kHeight = 84;

class PictureViewsTest : public ShellTest {
protected:
    PictureViewsTest()
    {
        const char* program = std::getenv("ZELBO_PROGRAM_DIR");
        m_program = program ? program : ".";
        MakeShell(false);
        for (i32 i = 0; i < m_shell->GetNumPlayerPictures(); ++i) {
            PlayerPictureRecord record;
            m_shell->GetPlayerPicture(&record, i);
            m_records.push_back(record);
        }
    }

    std::unique_ptr<TSprite> View(i32 view) const
    {
        std::ifstream in(m_program + "/resource/" + std::to_string(view) + ".TEX", std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        auto sprite = std::make_unique<TSprite>();
        EXPECT_TRUE(!bytes.empty() && sprite->LoadFromData(bytes.data(), bytes.size())) << view;
        return sprite;
    }

    // A cel's pixel at a point of the whole picture, transparent outside the cel.
    static u32 Pixel(const TSprite& sprite, i32 cel, i32 x, i32 y)
    {
        u32 colour = 0;
        u8 kind = 0;
        x -= sprite.GetXOffset(0, cel);
        y -= sprite.GetYOffset(0, cel);
        if (x < 0 || y < 0 || x >= sprite.GetWidth(0, cel) || y >= sprite.GetHeight(0, cel))
            return 0;
        sprite.GetPixel(0, cel, x, y, colour, kind);
        return colour >> 24 ? colour : 0;
    }

    // The view as it stands at the table: the still portrait with the frame in front of it.
    static void Draw(const TSprite& sprite, FrameBuffer* frame, i32 left, i32 top)
    {
        const i32 cels[] = {0, sprite.GetNumCels(0) - 1};
        for (i32 cel : cels) {
            const i32 x = left + sprite.GetXOffset(0, cel), y = top + sprite.GetYOffset(0, cel);
            const i32 w = sprite.GetWidth(0, cel), h = sprite.GetHeight(0, cel);
            sprite.Draw(0, cel, frame, {x, y, x + w, y + h}, {0, 0, w, h}, 255, 1);
        }
    }

    std::string m_program;
    std::vector<PlayerPictureRecord> m_records;
};

TEST_F(PictureViewsTest, BothViewsOfEveryRecordAreOnePersonFacingEachWay)
{
    ASSERT_EQ(m_records.size(), 90u);
    const auto marks = [](const Look& l) {
        return std::tuple(l.skin.r, l.hair.r, l.hair.g, l.clothes.r, l.clothes.g, l.clothes.b, l.hairStyle);
    };
    std::vector<decltype(marks(Look{}))> people;
    i32 pairs = 0;
    for (size_t i = 0; i < m_records.size(); ++i) {
        const PlayerPictureRecord& record = m_records[i];
        SCOPED_TRACE(testing::Message() << "picture " << i << ": " << record.firstView << "/" << record.secondView);
        const PictureArt first = PictureOfView(m_records, record.firstView);
        const PictureArt second = PictureOfView(m_records, record.secondView);
        EXPECT_TRUE(first.look == second.look);
        EXPECT_FALSE(first.mirrored);
        EXPECT_EQ(second.mirrored, record.secondView != record.firstView);
        pairs += record.secondView != record.firstView;
        // And a person no other record shows.
        const auto same = std::find(people.begin(), people.end(), marks(first.look));
        EXPECT_EQ(same, people.end()) << "the same person as picture " << same - people.begin();
        people.push_back(marks(first.look));
    }
    EXPECT_EQ(pairs, 9);
}

TEST_F(PictureViewsTest, TheBuiltSecondViewIsTheFirstMirrored)
{
    for (const PlayerPictureRecord& record : m_records) {
        if (record.secondView == record.firstView)
            continue;
        SCOPED_TRACE(testing::Message() << record.firstView << "/" << record.secondView);
        const std::unique_ptr<TSprite> first = View(record.firstView);
        const std::unique_ptr<TSprite> second = View(record.secondView);
        ASSERT_EQ(first->GetNumCels(0), 10);
        ASSERT_EQ(second->GetNumCels(0), 10);
        // Every portrait cel: the same skin, hair and clothes at the mirrored places, but for a
        // few pixels of edges the palettes round differently.
        for (i32 cel = 0; cel < 9; ++cel) {
            i32 differ = 0, opaque = 0;
            for (i32 y = 0; y < kHeight; ++y)
                for (i32 x = 0; x < kWidth; ++x) {
                    const u32 a = Pixel(*first, cel, x, y), b = Pixel(*second, cel, kWidth - 1 - x, y);
                    opaque += (a >> 24) == 255;
                    i32 most = 0;
                    for (int shift = 0; shift < 32; shift += 8)
                        most = std::max(most, std::abs(static_cast<i32>((a >> shift) & 0xFF) - static_cast<i32>((b >> shift) & 0xFF)));
                    differ += most > 48;
                }
            EXPECT_GT(opaque, kWidth * kHeight / 2) << "cel " << cel;
            EXPECT_LT(differ, kWidth * kHeight / 100) << "cel " << cel;
        }
    }
}

TEST_F(PictureViewsTest, ContactSheetsOfEveryRecordsTwoViews)
{
    // Eighteen records a sheet, three across: the first view, then the second beside it.
    constexpr i32 kPerSheet = 18, kAcross = 3, kGap = 4, kMargin = 12;
    constexpr i32 kTile = 2 * kWidth + kGap;
    const std::string folder = m_program + "/review";
    std::filesystem::create_directories(folder);
    for (size_t start = 0, sheet = 1; start < m_records.size(); start += kPerSheet, ++sheet) {
        const i32 count = static_cast<i32>(std::min<size_t>(kPerSheet, m_records.size() - start));
        const i32 rows = (count + kAcross - 1) / kAcross;
        FrameBuffer frame(kAcross * kTile + (kAcross + 1) * kMargin, rows * kHeight + (rows + 1) * kMargin, 4, true);
        frame.FillRect(0, 0, frame.GetWidth() - 1, frame.GetHeight() - 1, 0xFF2A6B2E, kMixBlend);
        for (i32 k = 0; k < count; ++k) {
            const PlayerPictureRecord& record = m_records[start + static_cast<size_t>(k)];
            const i32 left = kMargin + (k % kAcross) * (kTile + kMargin), top = kMargin + (k / kAcross) * (kHeight + kMargin);
            Draw(*View(record.firstView), &frame, left, top);
            Draw(*View(record.secondView), &frame, left + kWidth + kGap, top);
        }
        // Written at twice the size, as a doubled window shows it.
        const i32 w = frame.GetWidth() * 2, h = frame.GetHeight() * 2;
        std::vector<u8> rgb(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
        for (i32 y = 0; y < h; ++y)
            for (i32 x = 0; x < w; ++x) {
                const u8* p = frame.GetRow(y / 2) + (x / 2) * 4;
                u8* out = &rgb[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 3];
                out[0] = p[2], out[1] = p[1], out[2] = p[0];
            }
        EXPECT_TRUE(WritePngFile(folder + "/picture-views-" + std::to_string(sheet) + ".png", rgb.data(), w, h, 3));
    }
}

}  // namespace
