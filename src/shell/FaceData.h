#pragma once
// A face of the player's own making: the chosen piece of each of the twelve facial features, the
// skin colour and where each feature sits. A face file holds exactly this record.
#include "base/Types.h"

#include <cstddef>

// The facial features, always addressed by these numbers.
enum FacialFeatureIndex : i32 {
    TORSO = 0,
    CLOTHING = 1,
    HEAD = 2,
    LEYE = 3,
    REYE = 4,
    HAIR = 5,
    NOSE = 6,
    MOUTH = 7,
    LBROW = 8,
    RBROW = 9,
    FACIALHAIR = 10,
    GLASSES = 11,
};
constexpr i32 NUM_FACIAL_FEATURES = 12;
constexpr i32 FACE_DATA_SIZE = 76;

struct FaceData {
    i32 piece[NUM_FACIAL_FEATURES];  // the first sprite view of the chosen piece; 0 = none
    i8 skinCel;                      // cel of the first view of TORSO and HEAD
    i8 xOffset[NUM_FACIAL_FEATURES]; // pixels from the face's position
    i8 yOffset[NUM_FACIAL_FEATURES];
    u8 reserved[3];                  // kept as read, never compared
};
static_assert(sizeof(FaceData) == FACE_DATA_SIZE);
static_assert(offsetof(FaceData, skinCel) == 48);
static_assert(offsetof(FaceData, xOffset) == 49);
static_assert(offsetof(FaceData, yOffset) == 61);
static_assert(offsetof(FaceData, reserved) == 73);

// Field by field, little-endian, exactly FACE_DATA_SIZE bytes.
void StoreFaceData(const FaceData& face, u8* out);
void LoadFaceData(const u8* in, FaceData& face);
