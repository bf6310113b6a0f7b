#include "FaceStyles.h"

#include <stdexcept>

namespace cardart {

namespace {

const Rgb kBlack = Hex(0x1B1B1E);
const Rgb kRed = Hex(0xC4162F);

const FaceStyle kStyles[] = {
    // Classic: cream stock, serif indices, the traditional mirrored courts.
    {2800, Hex(0xFFFDF5), Hex(0xF5EEDC), Hex(0x3A342C), {kBlack, kBlack, kRed, kRed, kBlack},
     Font::SerifBold, Font::SerifCondensedBold, 12.0, 8.0, false, SuitLook::Traditional, 9.0, 26.0,
     CourtLook::DoubleHeaded,
     {{Hex(0x1F3F8F), Hex(0xB71C2C), Hex(0xE0A82E), Hex(0x1B1B1E)}, Hex(0xE8B53A), Hex(0xC4162F), Hex(0xF5D3B3),
      Hex(0xD9A441), Hex(0x7A4A22), Hex(0x1B1B1E), Hex(0xFFF7E4), Hex(0xC9CED6)},
     Border::None, Hex(0)},
    // Four colours: every suit its own ink, sans indices.
    {27694, Hex(0xFFFFFF), Hex(0xF1F4F7), Hex(0x39414B),
     {kBlack, Hex(0x17803D), Hex(0x1B5FC1), Hex(0xD3202F), Hex(0x17181C)}, Font::SansBold, Font::SansCondensedBold,
     11.5, 8.0, false, SuitLook::Traditional, 9.0, 25.0, CourtLook::DoubleHeaded,
     {{Hex(0x17803D), Hex(0x1B5FC1), Hex(0xD3202F), Hex(0x2B2D33)}, Hex(0xF0C046), Hex(0xF0C046), Hex(0xF3D1B0),
      Hex(0x6B4524), Hex(0x5A3A1E), Hex(0x17181C), Hex(0xF4F7FA), Hex(0xC9CED6)},
     Border::Rule, Hex(0xB9C3CF)},
    // The single-view sets share one palette for 52 cards: their stock is flat, so that the
    // quantiser spends its colours on the pictures.
    // Large print: big indices in two corners, emblems on the courts.
    {3150003, Hex(0xFFFDF6), Hex(0xFFFDF6), Hex(0x3A342C), {kBlack, Hex(0x141416), Hex(0xCC1530), Hex(0xCC1530), Hex(0x141416)},
     Font::SansBold, Font::SansCondensedBold, 17.0, 10.0, true, SuitLook::Traditional, 8.0, 22.0, CourtLook::Emblem,
     {{Hex(0x24479A), Hex(0xC21D31), Hex(0xE3AA30), Hex(0x222226)}, Hex(0xE6AE33), Hex(0xC21D31), Hex(0xF5D3B3),
      Hex(0xD9A441), Hex(0x7A4A22), Hex(0x1B1B1E), Hex(0xFFF8E8), Hex(0xC9CED6)},
     Border::None, Hex(0)},
    // Vintage: parchment, sepia and brick inks, a double rule, cameo portraits.
    {27127, Hex(0xF8EDD3), Hex(0xEBD9B2), Hex(0x5A4330), {kBlack, Hex(0x2E2219), Hex(0x9C2B1E), Hex(0x9C2B1E), Hex(0x2E2219)},
     Font::SerifBold, Font::SerifCondensedBold, 12.0, 8.0, false, SuitLook::Traditional, 9.0, 24.0,
     CourtLook::Portrait,
     {{Hex(0x3E5A7A), Hex(0x8E2E22), Hex(0xB88A3A), Hex(0x3B3A2E)}, Hex(0xC29A48), Hex(0x8E2E22), Hex(0xEFCFA6),
      Hex(0x8A5A2E), Hex(0x6A4426), Hex(0x2E2219), Hex(0xF3E3BF), Hex(0xB8B2A2)},
     Border::Ornate, Hex(0x9A7A48)},
    // Modern: white stock, geometric pips, flat courts.
    {3150000, Hex(0xFFFFFF), Hex(0xFFFFFF), Hex(0x8E99A6), {kBlack, Hex(0x22313F), Hex(0xE5484D), Hex(0xE5484D), Hex(0x22313F)},
     Font::SansCondensedBold, Font::SansCondensedBold, 13.0, 8.0, false, SuitLook::Geometric, 9.0, 24.0,
     CourtLook::Flat,
     {{Hex(0x2F6FB0), Hex(0xE5484D), Hex(0xF2B134), Hex(0x22313F)}, Hex(0xF2B134), Hex(0xE5484D), Hex(0xF4CDAA),
      Hex(0x3D3A4B), Hex(0x3D3A4B), Hex(0x22313F), Hex(0xEEF2F6), Hex(0xB5BDC7)},
     Border::None, Hex(0)},
    // Midnight: a deep blue face with ivory and coral inks and a gold rule.
    {3150002, Hex(0x1C2748), Hex(0x1C2748), Hex(0x0C1124), {kBlack, Hex(0xF3ECDA), Hex(0xFF7A6B), Hex(0xFF7A6B), Hex(0xF3ECDA)},
     Font::SerifBold, Font::SerifCondensedBold, 12.0, 8.0, false, SuitLook::Traditional, 9.0, 25.0,
     CourtLook::DoubleHeaded,
     {{Hex(0x3A62B8), Hex(0xC93A4A), Hex(0xD9A63C), Hex(0x4A4F6B)}, Hex(0xE2B95A), Hex(0xFF7A6B), Hex(0xF2D2B4),
      Hex(0xE2B95A), Hex(0xC9C2B0), Hex(0x0C1124), Hex(0x2B3A66), Hex(0xD8DDE6)},
     Border::Rule, Hex(0xC9A24B)},
};

// 3150001's jokers: the midnight look with a silver rule.
const FaceStyle kJokerOnlyStyle = [] {
    FaceStyle s = kStyles[5];
    s.faceSet = 3150001;
    s.stockTop = Hex(0x2A2440);
    s.stockBottom = Hex(0x2A2440);
    s.borderColour = Hex(0xC8CCD8);
    return s;
}();

} // namespace

const FaceStyle& StyleOfFaceSet(int faceSet)
{
    for (const FaceStyle& s : kStyles)
        if (s.faceSet == faceSet)
            return s;
    if (faceSet == kJokerOnlyStyle.faceSet)
        return kJokerOnlyStyle;
    throw std::invalid_argument("no such face set: " + std::to_string(faceSet));
}

} // namespace cardart
