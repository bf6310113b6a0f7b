// cardart FOLDER: draws every card picture of the program (faces of the six face sets, jokers,
// backs, pile pictures, the empty gap, the Crazy Eights sheet and the Tarot cards) and writes each as a quantised
// "TEX " file named <number>.TEX into FOLDER.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Backs.h"
#include "CrazySheet.h"
#include "Faces.h"
#include "FaceStyles.h"
#include "GoFishFaces.h"
#include "TarotSheet.h"
#include "card/CardViews.h"
#include "games/crazyeights/CrazyResources.h"
#include "games/crazyeights/CrazyTable.h"
#include "games/tarot/TarotDisplayResources.h"
#include "veklib/platform/TEX.h"

using namespace cardart;

namespace {

constexpr int kJokerViewBase = 27300;
// These sets get one file per card, each with a single cel, numbered by GetFaceSetView.
const int kMultiViewSets[] = {2800, 27694, 27127};
// These sets get one file per set: the set's number is the file's number and the cels are its
// cards.
const int kSingleViewSets[] = {3150000, 3150002, 3150003};
// 3150002 shares the jokers of 3150000; 3150001 has a pair of its own.
const int kJokerSets[] = {2800, 27694, 3150003, 27127, 3150000, 3150001};

// Packs the images as the cels of one TEX in the order given. It prints its own message on
// failure, so the callers just pass false upwards.
bool WriteTex(const std::string& folder, int number, std::vector<Image> images)
{
    TEX tex;
    for (Image& image : images)
        tex.AddImage(image.rgba.data(), image.width, image.height, kTexModePalette, false, false);
    // Runs once after the loop, on the group of images and not on each as it is added.
    tex.QuantizeGroup(kTexModePalette);
    std::vector<u8> data(tex.GetDataSize());
    // The buffer was sized by GetDataSize, so any other count from WriteData means the picture
    // could not be stored. This is settled before a file is opened.
    if (tex.WriteData(data.data()) != data.size()) {
        std::fprintf(stderr, "cardart: picture %d does not fit the format\n", number);
        return false;
    }
    const std::string path = folder + "/" + std::to_string(number) + ".TEX";
    // The data goes to a side file that is then renamed over the target, so a write reported as
    // failed leaves an earlier .TEX as it was.
    const std::string temporary = path + ".tmp";
    {
        // The braces close the stream before the rename, since Windows refuses to rename a file
        // that is still open.
        std::ofstream out(temporary, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        // A stream that did not open fails this test too, so opening needs no check of its own.
        if (!out) {
            std::fprintf(stderr, "cardart: cannot write %s\n", temporary.c_str());
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::fprintf(stderr, "cardart: cannot write %s: %s\n", path.c_str(), error.message().c_str());
        return false;
    }
    return true;
}

// Stops at the first picture that fails; files written before it stay in the folder.
bool WriteFaces(const std::string& folder)
{
    for (int set : kMultiViewSets) {
        const FaceStyle& style = StyleOfFaceSet(set);
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            for (int rank = ACELOW; rank <= KING; ++rank)
                if (!WriteTex(folder, GetFaceSetView(set, MakeCard(rank, suit)), {DrawFace(style, rank, suit)}))
                    return false;
    }
    for (int set : kSingleViewSets) {
        const FaceStyle& style = StyleOfFaceSet(set);
        // Cels are placed by GetSingleViewCel, not by loop order, so its results must be distinct
        // and below kCardsPerFaceSet for the deck to fill the vector.
        std::vector<Image> cels(kCardsPerFaceSet);
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            for (int rank = ACELOW; rank <= KING; ++rank)
                cels[static_cast<size_t>(GetSingleViewCel(MakeCard(rank, suit)))] = DrawFace(style, rank, suit);
        if (!WriteTex(folder, set, std::move(cels)))
            return false;
    }
    if (!WriteTex(folder, kGoFishFacesView, DrawGoFishFaces()))
        return false;
    for (int set : kJokerSets) {
        const FaceStyle& style = StyleOfFaceSet(set);
        if (!WriteTex(folder, GetJokerView(kJokerViewBase, set, MakeCard(JOKER, DIAMONDS)), {DrawJoker(style, true)}) ||
            !WriteTex(folder, GetJokerView(kJokerViewBase, set, MakeCard(JOKER, CLUBS)), {DrawJoker(style, false)}))
            return false;
    }
    return true;
}

bool WriteTable(const std::string& folder)
{
    for (int view : BackViews())
        if (!WriteTex(folder, view, {DrawBack(view)}))
            return false;
    // Layers under the top card: 6 for 11 cards and more, 4 for 6 to 10, 2 for 2 to 5.
    const struct {
        int view;
        int layers;
        bool alternate;
    } piles[] = {{kPileViewLarge, 6, false},          {kPileViewMedium, 4, false},          {kPileViewSmall, 2, false},
                 {kPileViewLargeAlternate, 6, true}, {kPileViewMediumAlternate, 4, true}, {kPileViewSmallAlternate, 2, true}};
    for (const auto& pile : piles)
        if (!WriteTex(folder, pile.view, {DrawPile(pile.layers, pile.alternate)}))
            return false;
    return WriteTex(folder, kGapView, {DrawGap()});
}

// Back 0 is written twice, as the fixed back and as the first of eight consecutive numbers,
// TAROT_VIEW_FIRST_BACK + 0 to + 7.
bool WriteTarot(const std::string& folder)
{
    if (!WriteTex(folder, TAROT_VIEW_CARDS, DrawTarotSheet()) || !WriteTex(folder, TAROT_VIEW_BACK, {DrawTarotBack(0)}))
        return false;
    for (int i = 0; i < kTarotBackCount; ++i)
        if (!WriteTex(folder, TAROT_VIEW_FIRST_BACK + i, {DrawTarotBack(i)}))
            return false;
    return true;
}

} // namespace

// Exit codes: 0 when everything was written, 1 when fonts or a picture failed, 2 for wrong
// arguments.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: cardart FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    std::error_code error;
    // The error is not examined here: if the folder is missing afterwards, the first WriteTex
    // cannot open its file and reports that.
    std::filesystem::create_directories(folder, error);
    std::string fontError;
    if (!LoadFonts(&fontError)) {
        std::fprintf(stderr, "cardart: %s\n", fontError.c_str());
        return 1;
    }
    // The && chain runs left to right and skips the rest after a failure, yet UnloadFonts is still
    // reached.
    const bool written =
        WriteFaces(folder) && WriteTable(folder) && WriteTex(folder, CRAZY_VIEW_CARDS, DrawCrazySheet(CRAZY_CEL_BACK)) &&
        WriteTarot(folder);
    UnloadFonts();
    return written ? 0 : 1;
}
