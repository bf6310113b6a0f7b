// The card pictures the build draws: every view the card displays ask for is there, of the right
// size and all different; and a contact sheet of them on the table's felt for review, written to
// review/ in the program folder.
#include "card/CardViews.h"
#include "veklib/platform/FrameBuffer.h"
#include "veklib/platform/TSprite.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Size in pixels that a card picture must have; pile pictures are checked against a larger size
// derived from it.
constexpr int kWidth = 54;
constexpr int kHeight = 77;
// These sets use one view per card, numbered upwards from the set's own number.
const int kMultiViewSets[] = {2800, 27694, 27127};
// These sets keep their cards as cels of one view.
const int kSingleViewSets[] = {3150000, 3150002, 3150003};
// The order of this list is the order of the blocks on the contact sheet, from top to bottom.
const int kCatalogueFaceSets[] = {2800, 27694, 3150003, 27127, 3150000, 3150002};

std::vector<int> BackViews()
{
    // Two single views and the run 3100350..3100375, which is 26 more, make the 28 backs that the
    // tests expect.
    std::vector<int> views = {3100300, 3100301};
    for (int v = 3100350; v <= 3100375; ++v)
        views.push_back(v);
    return views;
}

std::string ProgramFolder()
{
    // Without the variable, pictures are looked up and the review folder is written relative to
    // the current directory.
    const char* folder = std::getenv("ZELBO_PROGRAM_DIR");
    return folder ? folder : ".";
}

struct Picture {
    std::vector<u8> bytes;
    std::unique_ptr<TSprite> sprite;
};

// Loaded once for all tests of this file.
const Picture& Load(int view)
{
    // A std::map keeps its elements in place when others are added, so references handed out
    // earlier stay valid while more pictures are loaded.
    static std::map<int, Picture> pictures;
    auto found = pictures.find(view);
    if (found != pictures.end())
        return found->second;
    Picture& p = pictures[view];
    std::ifstream in(ProgramFolder() + "/resource/" + std::to_string(view) + ".TEX", std::ios::binary);
    p.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    p.sprite = std::make_unique<TSprite>();
    // A file that cannot be read leaves bytes empty and the sprite without data. That entry is
    // kept as well, so the file is not tried again, and ExpectCels reports the picture.
    if (!p.bytes.empty())
        p.sprite->LoadFromData(p.bytes.data(), p.bytes.size());
    return p;
}

void ExpectCels(int view, int cels, int width, int height)
{
    const TSprite& s = *Load(view).sprite;
    // A failed ASSERT leaves just this helper, not the test that called it, so the remaining views
    // are still checked.
    ASSERT_EQ(s.GetNumLoops(), 1) << "picture " << view << " missing or damaged";
    ASSERT_EQ(s.GetNumCels(0), cels) << view;
    for (int c = 0; c < cels; ++c) {
        EXPECT_EQ(s.GetWidth(0, c), width) << view << " cel " << c;
        EXPECT_EQ(s.GetHeight(0, c), height) << view << " cel " << c;
    }
}

// One cel's colours, to tell pictures apart.
std::vector<u32> Pixels(int view, int cel)
{
    const TSprite& s = *Load(view).sprite;
    std::vector<u32> out;
    u8 kind = 0;
    // Pixels are stored row by row, so pixel x, y is at index y * width + x. The corner test below
    // counts on this order.
    for (int y = 0; y < s.GetHeight(0, cel); ++y)
        for (int x = 0; x < s.GetWidth(0, cel); ++x) {
            u32 colour = 0;
            s.GetPixel(0, cel, x, y, colour, kind);
            out.push_back(colour);
        }
    return out;
}

// A picture of the table's felt with cards drawn on it through the sprite drawing.
class Sheet {
public:
    Sheet(int columns, int rows, int cellWidth, int cellHeight)
        : m_cellWidth(cellWidth), m_cellHeight(cellHeight),
          m_frame(columns * cellWidth + 8, rows * cellHeight + 8, 4, true)
    {
        // The corners passed to the fill are the last column and row, hence the - 1.
        m_frame.FillRect(0, 0, m_frame.GetWidth() - 1, m_frame.GetHeight() - 1, 0xFF2F6B23u, kMixBlend);
    }
    void Put(int column, int row, int view, int cel)
    {
        const TSprite& s = *Load(view).sprite;
        const int w = s.GetWidth(0, cel), h = s.GetHeight(0, cel);
        // The 8 pixels added to the frame size are used up by this left and top margin. With cells
        // 58 wide, column 13 starts at 8 + 13 * 58 = 762 and a 54 pixel card ends at 816, inside
        // the 820 pixel frame.
        const int x = 8 + column * m_cellWidth, y = 8 + row * m_cellHeight;
        s.Draw(0, cel, &m_frame, {x, y, x + w, y + h}, {0, 0, w, h}, 255, 1);
    }
    bool WritePng(const std::string& path) const
    {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (!file)
            return false;
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        if (setjmp(png_jmpbuf(png))) {
            png_destroy_write_struct(&png, &info);
            std::fclose(file);
            return false;
        }
        png_init_io(png, file);
        png_set_IHDR(png, info, static_cast<png_uint_32>(m_frame.GetWidth()), static_cast<png_uint_32>(m_frame.GetHeight()),
                     8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        std::vector<u8> row(static_cast<size_t>(m_frame.GetWidth()) * 3);
        for (int y = 0; y < m_frame.GetHeight(); ++y) {
            const u8* p = m_frame.GetRow(y);
            for (int x = 0; x < m_frame.GetWidth(); ++x) {
                // The frame keeps four bytes per pixel with blue first, while the PNG rows want
                // red, green, blue. The fourth byte is dropped, so the sheet has no transparency.
                row[static_cast<size_t>(x) * 3] = p[x * 4 + 2];
                row[static_cast<size_t>(x) * 3 + 1] = p[x * 4 + 1];
                row[static_cast<size_t>(x) * 3 + 2] = p[x * 4];
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
        png_destroy_write_struct(&png, &info);
        // Buffered data may reach the disk only on closing, so a failure there must count as a
        // failed write.
        return std::fclose(file) == 0;
    }

private:
    int m_cellWidth;
    int m_cellHeight;
    FrameBuffer m_frame;
};

// Where a card of a face set is drawn: its view and cel.
std::pair<int, int> PictureOf(int faceSet, CardCode card)
{
    // Sets numbered from kFirstSingleViewFaceSet up pick the card by cel; lower ones pick it by
    // view and use cel 0.
    if (faceSet >= kFirstSingleViewFaceSet)
        return {faceSet, GetSingleViewCel(card)};
    return {GetFaceSetView(faceSet, card), 0};
}

} // namespace

TEST(CardArt, EveryFaceSetHoldsFiftyTwoDistinctCards)
{
    for (int set : kMultiViewSets)
        for (int view = set; view < set + kCardsPerFaceSet; ++view)
            ExpectCels(view, 1, kWidth, kHeight);
    for (int set : kSingleViewSets)
        ExpectCels(set, kCardsPerFaceSet, kWidth, kHeight);
    for (int set : kCatalogueFaceSets) {
        // Equal pixel vectors collapse into one set entry, so 4 suits of 13 ranks give 52 only
        // when no two cards look the same. The ace is taken as the low one, once per suit.
        std::set<std::vector<u32>> seen;
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            for (int rank = ACELOW; rank <= KING; ++rank) {
                auto [view, cel] = PictureOf(set, MakeCard(rank, suit));
                seen.insert(Pixels(view, cel));
            }
        EXPECT_EQ(seen.size(), 52u) << "face set " << set;
    }
}

TEST(CardArt, JokersBacksPilesAndTheGap)
{
    std::set<std::vector<u32>> jokers;
    for (int view = 27300; view <= 27311; ++view) {
        ExpectCels(view, 1, kWidth, kHeight);
        jokers.insert(Pixels(view, 0));
    }
    EXPECT_EQ(jokers.size(), 12u);
    std::set<std::vector<u32>> backs;
    for (int view : BackViews()) {
        ExpectCels(view, 1, kWidth, kHeight);
        backs.insert(Pixels(view, 0));
    }
    EXPECT_EQ(backs.size(), 28u);
    // A pile picture is 54 + 11 = 65 by 77 + 6 = 83 pixels, which leaves room beside and below a
    // card.
    for (int view : {kPileViewLarge, kPileViewMedium, kPileViewSmall, kPileViewLargeAlternate,
                     kPileViewMediumAlternate, kPileViewSmallAlternate})
        ExpectCels(view, 1, kWidth + 11, kHeight + 6);
    ExpectCels(kGapView, 1, kWidth, kHeight);
}

TEST(CardArt, CardCornersAreRoundAndTheStockOpaque)
{
    for (int view : {2800, 2851, 27300, 3100361}) {
        const std::vector<u32> p = Pixels(view, 0);
        // The top byte of a pixel is its opacity: 0 lets the felt show through, 255 covers it.
        EXPECT_EQ(p[0] >> 24, 0u) << view;                                    // corner outside the card
        EXPECT_EQ(p[static_cast<size_t>(kWidth) * kHeight / 2 + kWidth / 2] >> 24, 255u) << view; // middle
        // Index 54 * 48 is column 0 of row 48, well below the rounded corner.
        EXPECT_EQ(p[static_cast<size_t>(kWidth) * 48] >> 24, 255u) << view;  // left edge
    }
}

TEST(CardArt, ContactSheetForReview)
{
    const std::string folder = ProgramFolder() + "/review";
    // Opening a file does not create its folder, so this has to come before the sheets are
    // written. An existing folder is no error.
    std::filesystem::create_directories(folder);
    // Faces: one block of four suit rows per face set, jokers at the end of the first two rows.
    Sheet faces(14, 24, kWidth + 4, kHeight + 4);
    // Runs on over all blocks: six sets of four suits end at row 24, the height of the sheet.
    int row = 0;
    for (int set : kCatalogueFaceSets) {
        for (int suit : {SPADES, HEARTS, CLUBS, DIAMONDS}) {
            for (int rank = ACELOW; rank <= KING; ++rank) {
                auto [view, cel] = PictureOf(set, MakeCard(rank, suit));
                faces.Put(rank - 1, row, view, cel);
            }
            ++row;
        }
        const int jokerBase = 27300;
        // The row has already moved past the block, so row - 4 and row - 3 are its first two rows.
        // Column 13 is free because the ranks 1..13 fill columns 0..12.
        faces.Put(13, row - 4, GetJokerView(jokerBase, set, MakeCard(JOKER, DIAMONDS)), 0);
        faces.Put(13, row - 3, GetJokerView(jokerBase, set, MakeCard(JOKER, CLUBS)), 0);
    }
    // The last block covers rows 20..23 and its own jokers take 20 and 21, so these two views fit
    // below them.
    faces.Put(13, 22, 27310, 0);
    faces.Put(13, 23, 27311, 0);
    EXPECT_TRUE(faces.WritePng(folder + "/card-faces.png"));

    // The cells are wider than on the first sheet because a 65 by 83 pile picture must fit into 70
    // by 87.
    Sheet table(10, 4, kWidth + 16, kHeight + 10);
    const std::vector<int> backs = BackViews();
    for (size_t i = 0; i < backs.size(); ++i)
        table.Put(static_cast<int>(i % 10), static_cast<int>(i / 10), backs[i], 0);
    const int piles[] = {kPileViewLarge, kPileViewMedium, kPileViewSmall, kPileViewLargeAlternate,
                         kPileViewMediumAlternate, kPileViewSmallAlternate};
    // The 28 backs end in row 2, at column 7, so row 3 is free for the six piles and the gap.
    for (int i = 0; i < 6; ++i)
        table.Put(i, 3, piles[i], 0);
    table.Put(6, 3, kGapView, 0);
    EXPECT_TRUE(table.WritePng(folder + "/card-backs.png"));
}
