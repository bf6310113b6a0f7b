#include "Looks.h"

#include "shell/Shell.h"

#include <algorithm>

namespace {

constexpr Rgb kFair = {0.97, 0.84, 0.74};
constexpr Rgb kLight = {0.93, 0.76, 0.64};
constexpr Rgb kTan = {0.82, 0.62, 0.47};
constexpr Rgb kOlive = {0.76, 0.58, 0.42};
constexpr Rgb kBrown = {0.60, 0.42, 0.30};
constexpr Rgb kDark = {0.42, 0.28, 0.19};
constexpr Rgb kRuddy = {0.94, 0.70, 0.60};

uint32_t Mix(uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

}  // namespace

Look CharacterLook(int id)
{
    Look l;
    l.iris = {0.30, 0.22, 0.14};
    switch (id) {
    case 0:  // a grandmother with a silver bun and a lilac cardigan
        l.skin = kFair, l.hair = {0.82, 0.82, 0.86}, l.clothes = {0.68, 0.56, 0.80}, l.accent = {0.98, 0.96, 0.90};
        l.hairStyle = HairStyle::Bun, l.glasses = true, l.wrinkles = true, l.earrings = true;
        l.iris = {0.35, 0.50, 0.70};
        break;
    case 1:  // an old rancher in a cowboy hat with a grey moustache
        l.skin = kTan, l.hair = {0.60, 0.58, 0.55}, l.clothes = {0.30, 0.45, 0.70}, l.accent = {0.55, 0.36, 0.20};
        l.headWear = HeadWear::Cowboy, l.moustache = true, l.wrinkles = true, l.headWidth = 22;
        break;
    case 6:  // a young scientist in a lab coat, long black hair, round glasses
        l.skin = kBrown, l.hair = {0.08, 0.06, 0.06}, l.clothes = {0.96, 0.97, 0.98}, l.accent = {0.10, 0.60, 0.58};
        l.hairStyle = HairStyle::Long, l.glasses = true, l.headWidth = 19;
        break;
    case 2:  // a sea captain with a white beard, a navy coat and a pipe
        l.skin = kRuddy, l.hair = {0.95, 0.95, 0.94}, l.clothes = {0.12, 0.17, 0.38}, l.accent = {0.90, 0.75, 0.25};
        l.headWear = HeadWear::Captain, l.beard = true, l.pipe = true, l.wrinkles = true, l.headWidth = 23;
        l.iris = {0.25, 0.45, 0.60};
        break;
    case 3:  // a glamorous diva: platinum curls, magenta gown, red lips
        l.skin = kFair, l.hair = {0.98, 0.92, 0.70}, l.clothes = {0.80, 0.12, 0.52}, l.accent = {0.95, 0.85, 0.40};
        l.hairStyle = HairStyle::Curly, l.earrings = true, l.lipstick = true, l.headWidth = 19;
        l.iris = {0.25, 0.55, 0.35};
        break;
    case 4:  // a teenager in a backwards red cap and a green hoodie, freckled
        l.skin = kLight, l.hair = {0.45, 0.28, 0.14}, l.clothes = {0.20, 0.62, 0.30}, l.accent = {0.85, 0.15, 0.15};
        l.hairStyle = HairStyle::Spiky, l.headWear = HeadWear::Cap, l.freckles = true, l.headHeight = 23;
        break;
    case 7:  // a chess coach: red bob, dark green turtleneck
        l.skin = kFair, l.hair = {0.75, 0.25, 0.10}, l.clothes = {0.10, 0.32, 0.22}, l.accent = {0.20, 0.20, 0.20};
        l.hairStyle = HairStyle::Bob, l.iris = {0.30, 0.50, 0.30};
        break;
    case 5:  // a robot with a screen for a face and an antenna
        l.skin = {0.20, 0.75, 0.80}, l.hair = {0.62, 0.66, 0.70}, l.clothes = {0.55, 0.60, 0.66};
        l.accent = {0.95, 0.40, 0.20}, l.robot = true, l.hairStyle = HairStyle::Bald, l.iris = {0.05, 0.15, 0.20};
        break;
    case 12:  // a fortune teller: purple headscarf, dark hair, gold hoops, a shawl
        l.skin = kOlive, l.hair = {0.15, 0.10, 0.08}, l.clothes = {0.50, 0.20, 0.55}, l.accent = {0.95, 0.78, 0.25};
        l.hairStyle = HairStyle::Long, l.headWear = HeadWear::Scarf, l.earrings = true, l.lipstick = true;
        break;
    case 8:  // a chef: tall white hat, curled moustache, red neckerchief
        l.skin = kLight, l.hair = {0.10, 0.08, 0.08}, l.clothes = {0.97, 0.97, 0.95}, l.accent = {0.85, 0.15, 0.15};
        l.hairStyle = HairStyle::Slick, l.headWear = HeadWear::Chef, l.moustache = true, l.headWidth = 22;
        break;
    case 9:  // a sports coach: blonde ponytail, red track top, headband
        l.skin = kTan, l.hair = {0.90, 0.75, 0.40}, l.clothes = {0.85, 0.18, 0.18}, l.accent = {0.98, 0.98, 0.98};
        l.hairStyle = HairStyle::Ponytail, l.headWear = HeadWear::Headband;
        break;
    case 10:  // a professor: bald crown, grey beard, tweed jacket, bow tie, glasses
        l.skin = kDark, l.hair = {0.70, 0.70, 0.70}, l.clothes = {0.48, 0.36, 0.24}, l.accent = {0.70, 0.10, 0.20};
        l.hairStyle = HairStyle::Bald, l.beard = true, l.bowTie = true, l.glasses = true, l.wrinkles = true;
        break;
    case 22:  // the host: top hat and tails
        l.skin = kLight, l.hair = {0.20, 0.15, 0.10}, l.clothes = {0.08, 0.08, 0.10}, l.accent = {0.90, 0.75, 0.25};
        l.headWear = HeadWear::TopHat, l.bowTie = true, l.moustache = true;
        break;
    default:
        l.skin = kLight, l.hair = {0.35, 0.25, 0.15}, l.clothes = {0.40, 0.40, 0.60}, l.accent = {0.9, 0.9, 0.9};
        break;
    }
    return l;
}

namespace {

// A person varied by a number (a record's first view) and, should that person be taken, a second
// number.
Look PictureLook(int number, int retry)
{
    const uint32_t h = Mix(static_cast<uint32_t>(number) * 2654435761U + static_cast<uint32_t>(retry) * 0x9E3779B9U);
    const Rgb skins[] = {kFair, kLight, kTan, kOlive, kBrown, kDark, kRuddy};
    const Rgb hairs[] = {{0.10, 0.08, 0.06}, {0.40, 0.26, 0.12}, {0.88, 0.74, 0.42}, {0.72, 0.28, 0.10},
                         {0.75, 0.75, 0.78}, {0.25, 0.16, 0.10}};
    const Rgb clothes[] = {{0.20, 0.40, 0.70}, {0.70, 0.20, 0.20}, {0.20, 0.55, 0.30}, {0.55, 0.35, 0.65},
                           {0.85, 0.60, 0.15}, {0.25, 0.25, 0.30}, {0.10, 0.55, 0.60}, {0.90, 0.45, 0.55}};
    const HairStyle styles[] = {HairStyle::Short, HairStyle::Long, HairStyle::Curly, HairStyle::Bob,
                                HairStyle::Spiky, HairStyle::Ponytail, HairStyle::Slick, HairStyle::Bald};
    Look l;
    l.skin = skins[h % 7];
    l.hair = hairs[(h >> 3) % 6];
    l.clothes = clothes[(h >> 6) % 8];
    l.accent = clothes[(h >> 9) % 8];
    l.iris = (h >> 12) % 3 == 0 ? Rgb{0.30, 0.50, 0.70} : Rgb{0.30, 0.20, 0.12};
    l.hairStyle = styles[(h >> 14) % 8];
    l.glasses = (h >> 17) % 4 == 0;
    l.moustache = (h >> 19) % 6 == 0;
    l.freckles = (h >> 21) % 7 == 0;
    l.earrings = (h >> 23) % 5 == 0;
    l.headWidth = 19 + static_cast<double>((h >> 25) % 4);
    l.headHeight = 23 + static_cast<double>((h >> 27) % 3);
    return l;
}

// What tells two pictures' people apart at a glance.
bool LookAlike(const Look& a, const Look& b)
{
    return a.skin == b.skin && a.hair == b.hair && a.hairStyle == b.hairStyle && a.clothes == b.clothes;
}

}  // namespace

PictureArt PictureOfView(const std::vector<PlayerPictureRecord>& records, int view)
{
    // The records' people in order, each one unlike those before it.
    std::vector<Look> people;
    for (const PlayerPictureRecord& record : records) {
        Look look = PictureLook(record.firstView, 0);
        for (int retry = 1; std::any_of(people.begin(), people.end(), [&](const Look& l) { return LookAlike(l, look); });
             ++retry)
            look = PictureLook(record.firstView, retry);
        if (record.firstView == view || record.secondView == view)
            return {look, view != record.firstView};
        people.push_back(look);
    }
    return {PictureLook(view, 0), false};
}
