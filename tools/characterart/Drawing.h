#pragma once
// The pictures of a character: the face with its mouth shapes and blinks, the figure in front
// of it, whole poses for the habits, and the players' pictures and name plates.
#include "Looks.h"

#include <cstdint>
#include <vector>

constexpr int kArtWidth = 100;
constexpr int kArtHeight = 84;

// Bytes red, green, blue, alpha (not premultiplied), row after row.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

enum class Eyes { Open, Half, Closed, Wink };

struct FacePose {
    int mouth = 0;       // 0 rest, 1..8 the mouth shapes of the lip-sync tracks, 9 a smile
    Eyes eyes = Eyes::Open;
    double look = 1.5;   // where the pupils look, in pixels to the right
    double brows = 0;    // raised by this many pixels
};

// What a habit moves in a whole pose.
enum class HabitKind { Cup, Glasses, Fingers, LookAround, Hat, Knit, Chin, Antenna, Ball, Whistle };

struct HabitPose {
    HabitKind kind = HabitKind::LookAround;
    double step = 0;  // 0 at rest .. 1 at the height of the habit
};

// mirrored: the picture for the other half of the table.
Image DrawFace(const Look& look, const FacePose& pose, bool mirrored);
Image DrawFigure(const Look& look, bool mirrored);
Image DrawWhole(const Look& look, const FacePose& face, const HabitPose& habit, bool mirrored);
// A player picture's last cel: a thin frame; its other cels are whole portraits.
Image DrawPortrait(const Look& look, const FacePose& pose, bool mirrored);
Image DrawPictureFrame();
Image DrawPlate(bool lit);
