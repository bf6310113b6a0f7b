#pragma once
// Turns a face record into pictures: 27 sprite props, two or three per facial feature, placed at
// the face's position plus the feature's offset, stacked by fixed priorities and kept inside the
// 100 x 84 face box.
#include "shell/FaceData.h"
#include "base/Types.h"
#include "veklib/vekObject.h"
#include "veklib/vekProp.h"

class Character;
class vekEvent;
class vekPlane;

// One picture of a face; clicks go to the room like clicks on a seat's figure.
class FacialFeature : public vekProp {
public:
    explicit FacialFeature(Character* owner);
    ~FacialFeature() override = default;

    void OnLeftMouseDown(vekEvent* event) override;
    void OnRightMouseDown(vekEvent* event) override;
    void OnLeftMouseUp(vekEvent* event) override;
    void OnRightMouseUp(vekEvent* event) override;

    Character* owner;
};

class FaceMakerFace : public vekObject {
public:
    static constexpr i32 kNumProps = 27;
    static constexpr i32 kBoxWidth = 100;
    static constexpr i32 kBoxHeight = 84;
    static constexpr i32 kGlassesProp = 26;

    FaceMakerFace() = default;
    ~FaceMakerFace() override;
    FaceMakerFace(const FaceMakerFace&) = delete;
    FaceMakerFace& operator=(const FaceMakerFace&) = delete;

    // Every piece 0, skin cel 1, every offset 0; all props end hidden.
    virtual void Clear();

    // plane: null keeps each prop's plane (the main plane for a new one).
    void Init(vekPlane* plane, Character* owner);
    // Reads the face file into the record; false leaves the record. Shows nothing.
    bool Load(const char* fileName);
    // Takes effect at the next Show.
    void SetPosition(i32 x, i32 y);
    void SetPriority(i32 priority);
    // The props in the same order, one priority apart, the front one at top: the face takes
    // no more room among its neighbours' priorities than one picture of that many layers.
    void StackUpTo(i32 top);
    // The distinct layers of the fixed order, so the face stacked up to top starts at
    // top - GetLayerCount() + 1.
    static i32 GetLayerCount();
    void SetPlane(vekPlane* plane);
    void Show();
    void Hide();
    bool IsHidden() const;
    bool IsVisible() const { return !IsHidden(); }
    bool ContainsEvent(vekEvent* event);
    void SetFeature(i32 feature, i32 piece);
    i32 GetFeatureResource(i32 feature) const;
    void SetSkin(i32 cel);
    i32 GetSkin() const { return data.skinCel; }
    void NudgeFeature(i32 feature, bool horizontal, bool positive);
    i32 GetXOffset(i32 feature) const;
    i32 GetYOffset(i32 feature) const;
    i32 GetMinYOffset(i32 feature) const;
    i32 GetMaxYOffset(i32 feature) const;
    i32 GetMinXOffset(i32 feature) const;
    i32 GetMaxXOffset(i32 feature) const;
    void ShowFeature(i32 feature);
    void ClampFeatureOffsets(i32 feature);

    static i32 GetFeaturePropCount(i32 feature);
    static i32 GetFeatureFirstProp(i32 feature);
    // Priority of a prop over the face's priority.
    static i32 GetPropPriorityOffset(i32 prop);

    bool HasProps() const { return props[0] != nullptr; }
    FacialFeature* GetProp(i32 index) const;
    i32 GetX() const { return x; }
    i32 GetY() const { return y; }
    i32 GetPriority() const { return priority; }

    i32 x = 0;
    i32 y = 0;
    i32 priority = 10;
    FaceData data{};

private:
    struct Extents {
        i32 minCelX, maxCelX, minCelY, maxCelY, maxWidth, maxHeight;
    };
    bool IsFeature(i32 feature) const { return feature >= 0 && feature < NUM_FACIAL_FEATURES; }
    Extents FeatureExtents(i32 feature) const;

    FacialFeature* props[kNumProps] = {};  // owned
};
