/*
 * Builds one face out of a fixed set of sprites, driven by a FaceData record. Init creates the
 * sprites and must come before Show; until then SetFeature, SetSkin and NudgeFeature only change
 * the record. Display goes through ShowFeature, which picks views from the piece numbers, clamps
 * the offsets, then places and shows the sprites. The clamping writes back to the record, so
 * showing a face can change its stored offsets.
 */
#include "shell/FaceMakerFace.h"

#include "shell/Character.h"
#include "shell/CharacterHost.h"
#include "shell/FaceFiles.h"
#include "base/Assert.h"
#include "veklib/vekCycleLoops.h"
#include "veklib/vekEvent.h"

#include <algorithm>
#include <climits>

namespace {

constexpr const char* kSource = "card\\shell\\facemakerface";

struct FeatureProps {
    i32 count;
    i32 first;
};
// Each pair is a count and a first index, and the runs follow each other without gaps: {3, 5}
// covers props 5 to 7 and the next run starts at 8. The counts must add up to kNumProps, and
// kPropPriority is ordered by the same indexes.
constexpr FeatureProps kFeatureProps[NUM_FACIAL_FEATURES] = {
    {2, 0}, {1, 2}, {2, 3}, {3, 5}, {3, 8}, {2, 11}, {3, 13}, {3, 16}, {3, 19}, {3, 22}, {1, 25}, {1, 26},
};

// Back to front: torso back layer 1, head back layer 2, hair back layer 6, torso 10, clothing 15,
// head 20, nose, brows, mouth, eyes, facial hair 80, hair 110, glasses 120.
constexpr i32 kPropPriority[FaceMakerFace::kNumProps] = {
    10, 1, 15, 20, 2, 62, 61, 60, 62, 61, 60, 110, 6, 32, 31, 30, 52, 51, 50, 45, 44, 43, 42, 41, 40, 80, 120,
};

// A prop's layer: how many distinct priority offsets lie behind its own.
constexpr i32 PropLayer(i32 prop)
{
    i32 layer = 0;
    for (i32 offset = 0; offset < kPropPriority[prop]; ++offset)
        for (i32 other : kPropPriority)
            if (other == offset) {
                ++layer;
                break;
            }
    return layer;
}

// Worked out once, when the program is built: a figure's priority is set often.
struct PropLayers {
    i32 layer[FaceMakerFace::kNumProps] = {};
    i32 count = 0;
};
constexpr PropLayers MakePropLayers()
{
    PropLayers layers;
    for (i32 prop = 0; prop < FaceMakerFace::kNumProps; ++prop) {
        layers.layer[prop] = PropLayer(prop);
        // Layers start at 0, so the count is the highest layer plus one: the table holds 24
        // distinct offsets, giving layers 0 to 23.
        layers.count = std::max(layers.count, layers.layer[prop] + 1);
    }
    return layers;
}
constexpr PropLayers kPropLayers = MakePropLayers();

constexpr i32 kStillGlassesSpeed = 4;
constexpr i32 kGlassesCelTicks = 10;

bool HasSkin(i32 feature) { return feature == TORSO || feature == HEAD; }

bool HasBackLayer(i32 feature) { return feature == TORSO || feature == HEAD || feature == HAIR; }

// Pieces come from face files: a number at the top of the range names no view rather than
// wrapping round.
i32 PieceView(i32 piece, i32 step)
{
    // Added in 64 bits because signed i32 overflow is undefined: INT_MAX with step 1 yields 0.
    const i64 view = static_cast<i64>(piece) + step;
    return view > INT_MAX ? 0 : static_cast<i32>(view);
}

}  // namespace

void FacialFeature::OnLeftMouseDown(vekEvent* event) { PressSeatFigure(this, event, owner, false); }

void FacialFeature::OnRightMouseDown(vekEvent* event) { PressSeatFigure(this, event, owner, true); }

void FacialFeature::OnLeftMouseUp(vekEvent* event) { ReleaseSeatFigure(this, event, owner, false); }

void FacialFeature::OnRightMouseUp(vekEvent* event) { ReleaseSeatFigure(this, event, owner, true); }

FacialFeature::FacialFeature(Character* owner) : owner(owner) { SetPixelHitTest(true); }

FaceMakerFace::~FaceMakerFace()
{
    for (FacialFeature*& prop : props) {
        delete prop;
        prop = nullptr;
    }
}

i32 FaceMakerFace::GetFeaturePropCount(i32 feature)
{
    // An unknown feature has no props, so a loop over the count does nothing.
    return feature >= 0 && feature < NUM_FACIAL_FEATURES ? kFeatureProps[feature].count : 0;
}

i32 FaceMakerFace::GetFeatureFirstProp(i32 feature)
{
    return feature >= 0 && feature < NUM_FACIAL_FEATURES ? kFeatureProps[feature].first : 0;
}

i32 FaceMakerFace::GetPropPriorityOffset(i32 prop) { return prop >= 0 && prop < kNumProps ? kPropPriority[prop] : 0; }

FacialFeature* FaceMakerFace::GetProp(i32 index) const { return index >= 0 && index < kNumProps ? props[index] : nullptr; }

// Can be called again: existing props are kept and only moved to the given plane. The owner
// reaches newly created props only, so a later call with another owner does not change the old
// ones.
void FaceMakerFace::Init(vekPlane* plane, Character* owner)
{
    for (FacialFeature*& prop : props) {
        if (!prop)
            prop = new FacialFeature(owner);
        if (prop->IsInitialised()) {
            if (plane)
                prop->SetPlane(plane);
            continue;
        }
        if (plane)
            prop->AssignPlane(plane);
        prop->Init();
    }
    // Gives new props their depth. It also restores the wide spacing, so StackUpTo has to be
    // called after Init.
    SetPriority(priority);
}

bool FaceMakerFace::Load(const char* fileName) { return ReadFaceFile(fileName, data); }

void FaceMakerFace::SetPosition(i32 newX, i32 newY)
{
    x = newX;
    y = newY;
}

void FaceMakerFace::SetPriority(i32 newPriority)
{
    priority = newPriority;
    for (i32 i = 0; i < kNumProps; ++i)
        if (props[i])
            props[i]->SetPriority(priority + kPropPriority[i]);
}

i32 FaceMakerFace::GetLayerCount() { return kPropLayers.count; }

void FaceMakerFace::StackUpTo(i32 top)
{
    // The face's priority becomes that of the rearmost layer. With 24 layers and top 100 it is 77:
    // prop 1 sits at 77, prop 0 at 80 and the glasses at 100. A later SetPriority spreads the
    // props out again.
    priority = top - (kPropLayers.count - 1);
    for (i32 i = 0; i < kNumProps; ++i)
        if (props[i])
            props[i]->SetPriority(priority + kPropLayers.layer[i]);
}

void FaceMakerFace::SetPlane(vekPlane* plane)
{
    for (FacialFeature* prop : props)
        if (prop)
            prop->SetPlane(plane);
}

void FaceMakerFace::Show()
{
    // Testing the first prop is enough, since Init fills the whole array in one go.
    if (!VEK_ASSERT(HasProps(), kSource))
        return;
    for (i32 f = 0; f < NUM_FACIAL_FEATURES; ++f)
        ShowFeature(f);
}

void FaceMakerFace::Hide()
{
    for (FacialFeature* prop : props)
        if (prop)
            prop->Hide();
}

bool FaceMakerFace::IsHidden() const
{
    for (FacialFeature* prop : props)
        if (prop && prop->IsVisible())
            return false;
    // Also the answer before Init, when there are no props to be visible.
    return true;
}

bool FaceMakerFace::ContainsEvent(vekEvent* event)
{
    for (FacialFeature* prop : props)
        if (prop && prop->ContainsEvent(event))
            return true;
    return false;
}

void FaceMakerFace::SetFeature(i32 feature, i32 piece)
{
    if (!VEK_ASSERT(IsFeature(feature), kSource))
        return;
    data.piece[feature] = piece;
    // Redraws the whole face, so a hidden face with props becomes visible here.
    if (HasProps())
        Show();
}

i32 FaceMakerFace::GetFeatureResource(i32 feature) const { return IsFeature(feature) ? data.piece[feature] : 0; }

void FaceMakerFace::SetSkin(i32 cel)
{
    data.skinCel = static_cast<i8>(cel);
    if (HasProps())
        Show();
}

void FaceMakerFace::NudgeFeature(i32 feature, bool horizontal, bool positive)
{
    if (!VEK_ASSERT(IsFeature(feature), kSource))
        return;
    i8& offset = horizontal ? data.xOffset[feature] : data.yOffset[feature];
    // Worked out in i32 and limited to the i8 range before it is stored: 127 plus 1 stays 127
    // instead of wrapping to -128. The Show below may then tighten the offset to the face box.
    const i32 moved = offset + (positive ? 1 : -1);
    offset = static_cast<i8>(std::clamp(moved, -128, 127));
    if (HasProps())
        Show();
}

i32 FaceMakerFace::GetXOffset(i32 feature) const { return IsFeature(feature) ? data.xOffset[feature] : 0; }

i32 FaceMakerFace::GetYOffset(i32 feature) const { return IsFeature(feature) ? data.yOffset[feature] : 0; }

// Measures the views and cels the props have now, so those must be set first. The feature is not
// checked here; callers do that before the table is indexed.
FaceMakerFace::Extents FaceMakerFace::FeatureExtents(i32 feature) const
{
    Extents e{INT_MAX, INT_MIN, INT_MAX, INT_MIN, 0, 0};
    const FeatureProps fp = kFeatureProps[feature];
    for (i32 i = 0; i < fp.count; ++i) {
        FacialFeature* prop = props[fp.first + i];
        const i32 celX = prop ? prop->GetCelX() : 0;
        const i32 celY = prop ? prop->GetCelY() : 0;
        e.minCelX = std::min(e.minCelX, celX);
        e.maxCelX = std::max(e.maxCelX, celX);
        e.minCelY = std::min(e.minCelY, celY);
        e.maxCelY = std::max(e.maxCelY, celY);
        e.maxWidth = std::max(e.maxWidth, prop ? prop->GetWidth() : 0);
        e.maxHeight = std::max(e.maxHeight, prop ? prop->GetHeight() : 0);
    }
    return e;
}

i32 FaceMakerFace::GetMinYOffset(i32 feature) const
{
    // The offset at which the topmost cel touches the top of the box: with the smallest cel y at
    // 10, the feature can move up by 10.
    return IsFeature(feature) ? -FeatureExtents(feature).minCelY : 0;
}

i32 FaceMakerFace::GetMaxYOffset(i32 feature) const
{
    if (!IsFeature(feature))
        return 0;
    const Extents e = FeatureExtents(feature);
    // The largest y and the largest height may come from different props, so the limit errs on the
    // strict side. With y 30 and height 20 it is 84 - 30 - 20 = 34; a feature too tall for the box
    // gets 0.
    return std::max(0, kBoxHeight - e.maxCelY - e.maxHeight);
}

i32 FaceMakerFace::GetMinXOffset(i32 feature) const
{
    return IsFeature(feature) ? -FeatureExtents(feature).maxCelX : 0;
}

i32 FaceMakerFace::GetMaxXOffset(i32 feature) const
{
    if (!IsFeature(feature))
        return 0;
    const Extents e = FeatureExtents(feature);
    return std::max(0, kBoxWidth - e.minCelX - e.maxWidth);
}

void FaceMakerFace::ClampFeatureOffsets(i32 feature)
{
    // Torso and clothing may leave the box. A feature without a piece has no picture to measure,
    // so its stored offset is left as it is.
    if (!IsFeature(feature) || feature == TORSO || feature == CLOTHING || data.piece[feature] == 0)
        return;
    // Raised to the minimum first, then lowered to the maximum: the maximum wins a conflict.
    auto clamp = [](i8& offset, i32 low, i32 high) {
        i32 v = std::max<i32>(offset, low);
        v = std::min(v, high);
        offset = static_cast<i8>(std::clamp(v, -128, 127));
    };
    clamp(data.yOffset[feature], GetMinYOffset(feature), GetMaxYOffset(feature));
    clamp(data.xOffset[feature], GetMinXOffset(feature), GetMaxXOffset(feature));
}

// Works in two passes: every prop of the feature gets its view and cel, then the offsets are
// clamped, then the props are placed. The clamp measures all the props together, so it cannot move
// into the first loop.
void FaceMakerFace::ShowFeature(i32 feature)
{
    if (!VEK_ASSERT(IsFeature(feature) && HasProps(), kSource))
        return;
    const FeatureProps fp = kFeatureProps[feature];
    const i32 piece = data.piece[feature];
    for (i32 i = 0; i < fp.count; ++i) {
        const i32 index = fp.first + i;
        FacialFeature* prop = props[index];
        if (piece == 0) {
            prop->Hide();
            prop->SetView(0);
            prop->SetCycle(nullptr);
            continue;
        }
        if (i == 1 && HasBackLayer(feature)) {
            // The back layer is another cel of the same sprite.
            prop->SetView(piece);
            prop->SetCel(feature == HAIR ? 1 : 4);
        } else {
            // The remaining layers are consecutive views: piece 500 with three props uses 500, 501
            // and 502.
            prop->SetView(PieceView(piece, i));
            if (i == 0 && HasSkin(feature))
                prop->SetCel(data.skinCel);
        }
        // Glasses with a single cel stand still; those with more are cycled. An existing cycle is
        // kept, so showing the face again does not start a new one.
        if (index == kGlassesProp) {
            if (prop->GetLastCel() == 0) {
                prop->cycleSpeed = kStillGlassesSpeed;
                prop->SetCycle(nullptr);
            } else if (!prop->GetCycle()) {
                prop->cycleSpeed = kGlassesCelTicks;
                prop->SetCycle(new vekCycleForward(nullptr));
            }
        }
    }
    ClampFeatureOffsets(feature);
    // Piece 0 was hidden in the loop above and stays so; only a positive piece is placed and
    // shown.
    if (piece <= 0)
        return;
    for (i32 i = 0; i < fp.count; ++i) {
        FacialFeature* prop = props[fp.first + i];
        prop->SetPosition(x + data.xOffset[feature], y + data.yOffset[feature]);
        prop->Show();
    }
}

void FaceMakerFace::Clear()
{
    data = FaceData{};
    // Must follow the reset, which replaces the whole record including the skin cel.
    data.skinCel = 1;
    Hide();
}
