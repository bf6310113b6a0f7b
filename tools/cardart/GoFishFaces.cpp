/*
 * Draws the table's faces through DrawFace in one shared style; the suit list and the rising ranks
 * fix the cel order, so changing either renumbers the cels.
 */
#include "GoFishFaces.h"

#include "Faces.h"
#include "FaceStyles.h"
#include "card/CardCodes.h"

namespace cardart {

namespace {

constexpr int kClassicFaceSet = 3150000;

} // namespace

std::vector<Image> DrawGoFishFaces()
{
    const FaceStyle& style = StyleOfFaceSet(kClassicFaceSet);
    std::vector<Image> cels;
    for (int suit : {SPADES, CLUBS, DIAMONDS, HEARTS})
        for (int rank = ACELOW; rank <= KING; ++rank)
            cels.push_back(DrawFace(style, rank, suit));
    return cels;
}

} // namespace cardart
