// A face record drawn as props: views and cels per feature, the stacking, the clamp into the
// face box, animated glasses, and clicks.
#include "shell/CharacterTestSupport.h"

#include "shell/FaceFiles.h"
#include "shell/FaceMakerFace.h"
#include "support/TempFolder.h"
#include "veklib/vekEvent.h"
#include "veklib/vekPlane.h"

#include <algorithm>
#include <climits>

using namespace chartest;

namespace {

// The pieces lie 100 apart, so the extra views a feature takes after its first, such as kNose + 2,
// do not run into the next piece.
constexpr i32 kTorso = 1000000;
constexpr i32 kHead = 1000100;
constexpr i32 kEye = 1000200;
constexpr i32 kHair = 1000300;
constexpr i32 kNose = 1000400;
constexpr i32 kGlasses = 1000500;
constexpr i32 kStillGlasses = 1000600;

// The bank is filled before the face is made, so that offset limits worked out from the pictures
// find them. Each test starts with an empty face at (200, 150) that already has its props.
class FaceFixture : public CharacterTest {
protected:
    FaceFixture()
    {
        const std::vector<std::pair<i16, i16>> five(5, {30, 30});
        bank.AddCels(kTorso, five, 20);
        bank.AddCels(kTorso + 1, five, 25);
        bank.AddCels(kHead, five, 30);
        bank.AddCels(kHead + 1, five, 35);
        bank.AddCels(kHair, five, 40);
        bank.AddCels(kHair + 1, five, 45);
        for (i32 i = 0; i < 3; ++i)
            bank.AddCels(kNose + i, {{6, 8}}, static_cast<u8>(50 + i));
        // An eye whose three pictures differ in size and in their cels' offsets.
        bank.AddCels(kEye, {{10, 6}}, 60, 2, 5);
        bank.AddCels(kEye + 1, {{14, 4}}, 61, 7, 1);
        bank.AddCels(kEye + 2, {{8, 9}}, 62, 4, 3);
        bank.AddCels(kGlasses, {{20, 6}, {20, 6}, {20, 6}}, 70);
        bank.AddCels(kStillGlasses, {{20, 6}}, 75);
        face.Init(nullptr, nullptr);
        face.SetPosition(200, 150);
    }
    // Turns a feature and an index within that feature into the index in the face's one flat list
    // of props.
    FacialFeature* Prop(i32 feature, i32 i) { return face.GetProp(FaceMakerFace::GetFeatureFirstProp(feature) + i); }

    FaceMakerFace face;
};

}  // namespace

TEST_F(FaceFixture, AClearedFaceShowsNothing)
{
    face.SetFeature(HEAD, kHead);
    EXPECT_TRUE(face.IsVisible());
    face.Clear();
    EXPECT_TRUE(face.IsHidden());
    // Showing a face that has no piece set leaves it hidden; the skin of a cleared face is 1, not
    // 0.
    face.Show();
    EXPECT_TRUE(face.IsHidden());
    EXPECT_EQ(face.GetSkin(), 1);
    for (i32 f = 0; f < NUM_FACIAL_FEATURES; ++f) {
        EXPECT_EQ(face.GetFeatureResource(f), 0);
        EXPECT_EQ(face.GetXOffset(f), 0);
        EXPECT_EQ(face.GetYOffset(f), 0);
    }
}

TEST_F(FaceFixture, EachFeatureShowsItsPiecesViewsAndCels)
{
    face.SetSkin(2);
    face.SetFeature(TORSO, kTorso);
    face.SetFeature(HEAD, kHead);
    face.SetFeature(HAIR, kHair);
    face.SetFeature(NOSE, kNose);
    struct Expect {
        i32 feature;
        i32 prop;
        i32 view;
        i32 cel;
    };
    // At skin 2 the torso and the head show one view twice, in cel 2 and in cel 4. The hair
    // ignores the skin and uses cels 0 and 1, and the nose spreads over three views, each in cel
    // 0.
    const Expect expected[] = {
        {TORSO, 0, kTorso, 2}, {TORSO, 1, kTorso, 4}, {HEAD, 0, kHead, 2},     {HEAD, 1, kHead, 4},
        {HAIR, 0, kHair, 0},   {HAIR, 1, kHair, 1},   {NOSE, 0, kNose, 0},     {NOSE, 1, kNose + 1, 0},
        {NOSE, 2, kNose + 2, 0},
    };
    for (const Expect& e : expected) {
        SCOPED_TRACE(testing::Message() << "feature " << e.feature << " prop " << e.prop);
        FacialFeature* prop = Prop(e.feature, e.prop);
        EXPECT_EQ(prop->GetView(), e.view);
        EXPECT_EQ(prop->GetCel(), e.cel);
        EXPECT_TRUE(prop->IsVisible());
        EXPECT_EQ(prop->GetX(), 200);
        EXPECT_EQ(prop->GetY(), 150);
    }
    EXPECT_TRUE(Prop(MOUTH, 0)->IsHidden());
    // Piece 0 means no piece: prop 1 gets view 0 and not 0 + 1.
    face.SetFeature(NOSE, 0);
    EXPECT_TRUE(Prop(NOSE, 1)->IsHidden());
    EXPECT_EQ(Prop(NOSE, 1)->GetView(), 0);
}

TEST_F(FaceFixture, PropsAreStackedByTheirFixedPriorities)
{
    face.SetPriority(10);
    // The priority of a prop is the face's own plus a fixed offset: 10 + 120 for the glasses, 10 +
    // 1 for the torso's back layer. The hair is split between front and back, with offsets 110 and
    // 6.
    EXPECT_EQ(face.GetProp(26)->GetPriority(), 130);  // glasses in front
    EXPECT_EQ(face.GetProp(1)->GetPriority(), 11);    // torso's back layer at the back
    EXPECT_EQ(Prop(HAIR, 0)->GetPriority(), 120);
    EXPECT_EQ(Prop(HAIR, 1)->GetPriority(), 16);
    EXPECT_EQ(Prop(LEYE, 2)->GetPriority(), 70);
    EXPECT_EQ(Prop(RBROW, 0)->GetPriority(), 52);
    i32 total = 0;
    for (i32 f = 0; f < NUM_FACIAL_FEATURES; ++f)
        total += FaceMakerFace::GetFeaturePropCount(f);
    EXPECT_EQ(total, FaceMakerFace::kNumProps);
}

TEST_F(FaceFixture, StackedUpToAPriorityThePropsKeepTheirOrderOneLayerApart)
{
    face.StackUpTo(40);
    i32 lowest = INT_MAX, highest = INT_MIN;
    for (i32 a = 0; a < FaceMakerFace::kNumProps; ++a) {
        const i32 pa = face.GetProp(a)->GetPriority();
        lowest = std::min(lowest, pa);
        highest = std::max(highest, pa);
        // Every pair is compared, so both the order and the ties of the fixed offsets must survive
        // while the gaps between them close. With 24 layers and a top of 40 the priorities run
        // from 17 to 40.
        for (i32 b = 0; b < FaceMakerFace::kNumProps; ++b) {
            const i32 oa = FaceMakerFace::GetPropPriorityOffset(a), ob = FaceMakerFace::GetPropPriorityOffset(b);
            const i32 pb = face.GetProp(b)->GetPriority();
            EXPECT_EQ(oa < ob, pa < pb) << a << " and " << b;
            EXPECT_EQ(oa == ob, pa == pb) << a << " and " << b;
        }
    }
    EXPECT_EQ(highest, 40);
    EXPECT_EQ(face.GetProp(26)->GetPriority(), 40);  // glasses in front
    EXPECT_EQ(lowest, 40 - FaceMakerFace::GetLayerCount() + 1);
    EXPECT_EQ(face.GetProp(1)->GetPriority(), lowest);  // torso's back layer at the back
    // From back to front: 1, 2, 6, 10, 15, 20, three noses, six brows, three mouths, three eyes, 80, 110, 120.
    EXPECT_EQ(FaceMakerFace::GetLayerCount(), 24);
}

TEST_F(FaceFixture, GlassesWithSeveralCelsAnimateAndOneCelStaysStill)
{
    face.SetFeature(GLASSES, kGlasses);
    FacialFeature* glasses = face.GetProp(FaceMakerFace::kGlassesProp);
    ASSERT_NE(glasses->GetCycle(), nullptr);
    EXPECT_EQ(glasses->cycleSpeed, 10);
    std::set<i32> cels;
    for (i32 i = 0; i < 40; ++i) {
        Tick();
        cels.insert(glasses->GetCel());
    }
    EXPECT_EQ(cels, (std::set<i32>{0, 1, 2}));
    face.SetFeature(GLASSES, kStillGlasses);
    // Changing to glasses with one cel has to remove the running cycle and put the speed back to
    // 4.
    EXPECT_EQ(glasses->GetCycle(), nullptr);
    EXPECT_EQ(glasses->cycleSpeed, 4);
}

TEST_F(FaceFixture, OffsetsAreClampedIntoTheFaceBoxByTheFeaturesPictures)
{
    face.SetFeature(LEYE, kEye);
    // Cel offsets x 2, 7, 4 and y 5, 1, 3; widths up to 14, heights up to 9.
    EXPECT_EQ(face.GetMinYOffset(LEYE), -1);
    // Across, the loosest limit of the three pictures counts: -7 from the largest offset, and 100
    // - 2 - 14 = 84 from the smallest. Down, the strictest counts: -1 from the smallest offset,
    // and 84 - 5 - 9 = 70 from the largest.
    EXPECT_EQ(face.GetMaxYOffset(LEYE), 84 - 5 - 9);
    EXPECT_EQ(face.GetMinXOffset(LEYE), -7);
    EXPECT_EQ(face.GetMaxXOffset(LEYE), 100 - 2 - 14);
    for (i32 i = 0; i < 200; ++i)
        face.NudgeFeature(LEYE, true, true);
    EXPECT_EQ(face.GetXOffset(LEYE), 84);
    for (i32 i = 0; i < 200; ++i)
        face.NudgeFeature(LEYE, false, false);
    EXPECT_EQ(face.GetYOffset(LEYE), -1);
    // The prop stands at the face's position plus the feature's offset; the cel's own offset is
    // not added to it.
    EXPECT_EQ(Prop(LEYE, 0)->GetX(), 200 + 84);
    EXPECT_EQ(Prop(LEYE, 0)->GetY(), 150 - 1);
}

TEST_F(FaceFixture, TorsoAndClothingAreNeverClamped)
{
    face.SetFeature(TORSO, kTorso);
    for (i32 i = 0; i < 120; ++i)
        face.NudgeFeature(TORSO, true, true);
    EXPECT_EQ(face.GetXOffset(TORSO), 120);
    face.SetFeature(CLOTHING, kNose);
    for (i32 i = 0; i < 130; ++i)
        face.NudgeFeature(CLOTHING, false, false);
    // The offset is a signed byte, so 130 steps down have to stop at -128 instead of wrapping
    // round to 127.
    EXPECT_EQ(face.GetYOffset(CLOTHING), -128);  // the record's range is the only bound
}

TEST_F(FaceFixture, AWhollyNegativeOrHugePieceShowsNothingAndNeverOverflows)
{
    face.SetFeature(NOSE, -1);
    EXPECT_TRUE(Prop(NOSE, 0)->IsHidden());
    // The views are counted on from the piece, here -1 + 2 = 1, although the first prop is hidden.
    // From INT_MAX the same sum would overflow, so the next prop gets view 0 instead.
    EXPECT_EQ(Prop(NOSE, 2)->GetView(), 1);
    face.SetFeature(NOSE, INT_MAX);
    EXPECT_EQ(Prop(NOSE, 0)->GetView(), INT_MAX);
    EXPECT_EQ(Prop(NOSE, 1)->GetView(), 0);
}

TEST_F(FaceFixture, ValuesSetBeforeTheFaceHasPropsAreOnlyStored)
{
    // Before Init there are no props to update, so the setters may only fill in the record. Init
    // and Show then apply it: the head appears at x 10 in cel 3.
    FaceMakerFace bare;
    bare.SetFeature(HEAD, kHead);
    bare.SetSkin(3);
    bare.SetPosition(10, 20);
    EXPECT_FALSE(bare.HasProps());
    EXPECT_EQ(bare.GetFeatureResource(HEAD), kHead);
    bare.SetPriority(5);
    vekEvent e;
    EXPECT_FALSE(bare.ContainsEvent(&e));
    bare.Init(nullptr, nullptr);
    bare.Show();
    EXPECT_EQ(bare.GetProp(FaceMakerFace::GetFeatureFirstProp(HEAD))->GetCel(), 3);
    EXPECT_EQ(bare.GetProp(FaceMakerFace::GetFeatureFirstProp(HEAD))->GetX(), 10);
}

TEST_F(FaceFixture, LoadReadsTheFaceFileAndKeepsTheRecordWhenItCannot)
{
    TempFolder folder;
    SetFaceFolder(folder.Path().c_str());
    FaceData saved{};
    saved.piece[HEAD] = kHead;
    saved.skinCel = 3;
    saved.reserved[1] = 9;
    ASSERT_TRUE(WriteFaceFile("Bo.fac", saved));
    face.SetFeature(NOSE, kNose);
    EXPECT_FALSE(face.Load("Nobody.fac"));
    EXPECT_EQ(face.GetFeatureResource(NOSE), kNose);
    EXPECT_TRUE(face.Load("Bo.fac"));
    // A successful load replaces the whole record, so the nose set earlier is gone from it, while
    // the failed load above left it in place.
    EXPECT_EQ(face.GetFeatureResource(NOSE), 0);
    EXPECT_EQ(face.GetFeatureResource(HEAD), kHead);
    EXPECT_EQ(face.data.reserved[1], 9);
    EXPECT_TRUE(Prop(NOSE, 0)->IsVisible());  // a load leaves the pictures as they were
    SetFaceFolder("");
}

TEST_F(FaceFixture, ClicksOnTheFaceReachTheRoomWithItsCharacter)
{
    Seat seat;
    Character* owner = Make(seat, SEAT_KIND_HUMAN_FACE);
    FaceMakerFace* seated = owner->GetFaceMakerFace();
    seated->SetPosition(300, 300);
    seated->SetFeature(HEAD, kHead);
    vekEvent down;
    down.type = kEventButtonDown;
    down.modifiers = kModRightButton;
    // The click lies 10 pixels right of and below the face's position, within its 30 by 30 head.
    down.x = 310;
    down.y = 310;
    EXPECT_TRUE(seated->ContainsEvent(&down));
    shell->pMainPlane->HandleEvent(&down);
    vekEvent up = down;
    up.type = kEventButtonUp;
    // The copy was taken after the press had been handled; a claimed flag left set would mark the
    // release as already dealt with.
    up.claimed = false;
    shell->pMainPlane->HandleEvent(&up);
    ASSERT_EQ(host.hooks.size(), 2u);
    EXPECT_EQ(host.hooks[0], (std::pair<std::string, Character*>{"right down", owner}));
    EXPECT_EQ(host.hooks[1], (std::pair<std::string, Character*>{"right up", owner}));
    EXPECT_TRUE(owner->ContainsEvent(&down));
}
