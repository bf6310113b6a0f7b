// A seat's figure: its parts and their order, facing, the seat kinds, clicks, and the script's
// idle loop, blinks, habits, human idle cels and the intros of two characters.
#include "shell/CharacterTestSupport.h"

#include "shell/FaceFiles.h"
#include "shell/FaceMakerFace.h"
#include "shell/Plaque.h"
#include "support/TempFolder.h"
#include "veklib/vekEvent.h"
#include "veklib/vekPlane.h"
#include "veklib/vekSound.h"
#include "veklib/vekText.h"

#include <cstring>

using namespace chartest;

namespace {

constexpr i32 kRosa = 0;     // facing views
constexpr i32 kGus = 2;      // one view for both halves, intro cels before a line
constexpr i32 kSprocket = 5; // face in front of the figure
constexpr i32 kZelbo = 22;   // a view of its own while it speaks

class CharacterFixture : public CharacterTest {
protected:
    // Registers the art before the character is made from it. A test with more than one figure
    // passes a separate Seat for each, the fixture's own seat serving only one of them.
    Character* Computer(Seat& seat, i32 id)
    {
        AddCharacterArt(id);
        return Make(seat, SEAT_KIND_COMPUTER, id);
    }
    // Runs the script's states directly until it names the given one, at most limit steps.
    std::vector<i32> RunStates(Character* c, i32 steps)
    {
        std::vector<i32> states;
        for (i32 i = 0; i < steps; ++i) {
            // GetValue holds the state queued to run next and GetState the one that has just run.
            // Calling ChangeState here skips the wait until the wake tick, so a test can list the
            // exact order of states without letting time pass. The loop always makes the full
            // number of steps.
            c->GetScript()->ChangeState(c->GetScript()->GetValue());
            states.push_back(c->GetScript()->GetState());
        }
        return states;
    }

    Seat seat;
};

// Builds an event by hand, by default a left press. The button travels in modifiers, so a release
// differs from a press only in its type.
vekEvent Press(i32 x, i32 y, i32 type = kEventButtonDown, i32 button = kModLeftButton)
{
    vekEvent e;
    e.type = type;
    e.modifiers = button;
    e.x = x;
    e.y = y;
    return e;
}

}  // namespace

TEST_F(CharacterFixture, InitMakesEveryPartInItsPlace)
{
    Character* c = Computer(seat, kRosa);
    ASSERT_NE(c->GetFacePart(), nullptr);
    ASSERT_NE(c->GetFigurePart(), nullptr);
    ASSERT_NE(c->GetPlaque(), nullptr);
    ASSERT_NE(c->GetSpeechSound(), nullptr);
    ASSERT_NE(c->GetFaceMakerFace(), nullptr);
    ASSERT_NE(c->GetScript(), nullptr);
    // Straight after Init the face has the character's own 110 and the figure lies one above it.
    // After SetPriority, as the next test shows, the figure takes the given number itself and the
    // face moves around it. The plaque is 200 above the character's number in both cases: 110
    // gives 310, and 50 gives 250.
    EXPECT_EQ(c->GetFacePart()->GetPriority(), 110);
    EXPECT_EQ(c->GetFigurePart()->GetPriority(), 111);
    EXPECT_EQ(c->GetPlaque()->GetPriority(), 310);
    EXPECT_EQ(c->GetPriority(), 110);
    EXPECT_TRUE(c->GetFacePart()->GetPixelHitTest());
    EXPECT_EQ(c->GetFigurePart()->GetHitLevel(), 80);
    EXPECT_EQ(c->GetScript()->GetValue(), CS_IDLE);
    EXPECT_EQ(c->GetWidth(), 100);
    EXPECT_EQ(c->GetHeight(), 84);
    EXPECT_FALSE(c->IsMirrored());
    // Making a character does not put it on the screen; the figure stays hidden until Show is
    // called.
    EXPECT_TRUE(c->GetFigurePart()->IsHidden());
}

TEST_F(CharacterFixture, PrioritiesPutTheFaceBehindTheFigureExceptForOneCharacter)
{
    struct Case {
        i32 id;
        i32 kind;
        i32 face;
    };
    // The exception depends on the id and the seat kind together. The same character has its face
    // at 50 + 1 = 51 on a computer seat, but at 50 - 1 = 49 when the seat shows a picture.
    const Case cases[] = {{kSprocket, SEAT_KIND_COMPUTER, 51}, {kRosa, SEAT_KIND_COMPUTER, 49},
                          {kSprocket, SEAT_KIND_HUMAN_PICTURE, 49}};
    for (const Case& k : cases) {
        Seat s;
        AddCharacterArt(k.id);
        Character* c = Make(s, k.kind, k.id);
        c->SetPriority(50);
        EXPECT_EQ(c->GetFacePart()->GetPriority(), k.face) << k.id;
        EXPECT_EQ(c->GetFigurePart()->GetPriority(), 50);
        EXPECT_EQ(c->GetPlaque()->GetPriority(), 250);
    }
}

TEST_F(CharacterFixture, TheViewFollowsTheHalfOfTheScreenAndTheMirror)
{
    Character* rosa = Computer(seat, kRosa);
    Seat other;
    Character* gus = Computer(other, kGus);
    const i32 rosaBase = FindCharacterInfo(kRosa)->viewBase;
    const i32 gusBase = FindCharacterInfo(kGus)->viewBase;
    struct Case {
        i32 x;
        bool mirrored;
        i32 rosaView;
    };
    // Being on the right half and being mirrored each switch to the other view, so both together
    // cancel out: x 500 gives base + 1 unmirrored, but base again when mirrored.
    const Case cases[] = {{40, false, rosaBase}, {500, false, rosaBase + 1}, {40, true, rosaBase + 1},
                          {500, true, rosaBase}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.x);
        for (Character* c : {rosa, gus}) {
            c->SetMirrored(k.mirrored);
            c->SetPosition(k.x, 50);
            c->Show(true, 0);
        }
        EXPECT_EQ(rosa->GetFigurePart()->GetView(), k.rosaView);
        // Both parts draw from the same view: cel 0 is the resting face and the last cel is the
        // figure.
        EXPECT_EQ(rosa->GetFigurePart()->GetCel(), kCharacterCels - 1);
        EXPECT_EQ(rosa->GetFacePart()->GetView(), k.rosaView);
        EXPECT_EQ(rosa->GetFacePart()->GetCel(), 0);
        EXPECT_EQ(gus->GetFigurePart()->GetView(), gusBase);
        EXPECT_EQ(rosa->IsOnRightHalf(), !rosa->IsOnLeftHalf());
    }
    // The middle: the figure's centre decides.
    rosa->SetMirrored(false);
    // The first position puts the centre at 319, still on the left, and the second at exactly 320,
    // which already counts as the right half. The mirror is switched off first because the loop
    // above ends with it on.
    rosa->SetPosition(320 - kArtWidth / 2 - 1, 50);
    EXPECT_TRUE(rosa->IsOnLeftHalf());
    rosa->SetPosition(320 - kArtWidth / 2, 50);
    EXPECT_FALSE(rosa->IsOnLeftHalf());
}

TEST_F(CharacterFixture, AnOrdinaryShowLeavesAHabitAloneAndAForcedOneEndsIt)
{
    Character* c = Computer(seat, kRosa);
    c->SetPosition(40, 50);
    c->Show(false, 0);
    const CharacterHabit& habit = FindCharacterInfo(kRosa)->habits[0];
    // The first number of each pair is the cel, so after one Tick the figure shows cel 3. Track
    // and view share the habit's resource number.
    app.AddTrack(static_cast<u32>(habit.resource), Track({{3, 20}, {4, 20}}));
    Requester requester;
    c->DoHabit(habit.resource, 0, &requester);
    Tick();
    ASSERT_TRUE(c->IsDoingHabit());
    EXPECT_EQ(c->GetFigurePart()->GetView(), habit.resource);
    EXPECT_EQ(c->GetFigurePart()->GetCel(), 3);
    EXPECT_TRUE(c->GetFacePart()->IsHidden());

    // Show normally sets the figure back to its resting view and brings the face out, which would
    // break a habit halfway. Without the force flag it has to leave the view, the cel and the
    // hidden face as they are, and the requester must not be cued yet.
    c->Show(false, 0);
    EXPECT_EQ(c->GetFigurePart()->GetView(), habit.resource);
    EXPECT_EQ(c->GetFigurePart()->GetCel(), 3);
    EXPECT_TRUE(c->GetFacePart()->IsHidden());
    EXPECT_TRUE(c->GetFigurePart()->IsVisible());
    EXPECT_TRUE(requester.cues.empty());

    // Forcing the Show ends the habit at once: the requester gets its single cue before any
    // further Tick, so code waiting for the habit is not left hanging, and both parts return to
    // their resting cels.
    c->Show(true, 0);
    EXPECT_EQ(requester.cues, std::vector<i32>{0});
    EXPECT_EQ(c->GetFigurePart()->GetView(), FindCharacterInfo(kRosa)->viewBase);
    EXPECT_EQ(c->GetFigurePart()->GetCel(), kCharacterCels - 1);
    EXPECT_TRUE(c->GetFacePart()->IsVisible());
    EXPECT_EQ(c->GetFacePart()->GetCel(), 0);
    Tick();
    EXPECT_EQ(c->GetScript()->GetState(), CS_IDLE);
}

TEST_F(CharacterFixture, AHabitOnTheRightHalfUsesItsOtherViewAndEndsWithABlink)
{
    Character* c = Computer(seat, kRosa);
    c->SetPosition(500, 50);
    c->Show(false, 0);
    const CharacterHabit& habit = FindCharacterInfo(kRosa)->habits[1];
    // Only habit.resource gets a track here, although on this half the figure's view is
    // habit.resource + 1.
    app.AddTrack(static_cast<u32>(habit.resource), Track({{2, 4}}));
    c->DoHabit(habit.resource, 0, nullptr);
    // A track of one frame takes two frame states: the first shows the cel, the second finds the
    // track used up and queues the blink.
    EXPECT_EQ(RunStates(c, 2), (std::vector<i32>{CS_HABIT_FRAME, CS_HABIT_FRAME}));
    EXPECT_EQ(c->GetScript()->GetValue(), CS_BLINK);
    // The habit is started again because its view has to be read while a frame is on show, and the
    // two steps above have already ended it.
    c->DoHabit(habit.resource, 0, nullptr);
    RunStates(c, 1);
    EXPECT_EQ(c->GetFigurePart()->GetView(), habit.resource + 1);
}

TEST_F(CharacterFixture, TheIdleLoopBlinksAndRarelyTurnsToAHabit)
{
    Character* c = Computer(seat, kRosa);
    c->SetPosition(40, 50);
    c->Show(false, 0);
    const i32 base = FindCharacterInfo(kRosa)->viewBase;
    // The two blink variants are tracks numbered base and base + 1. Both use only cels 9 and 10,
    // so that these cels can be told apart from the resting cel 0 in faceCels.
    app.AddTrack(static_cast<u32>(base), Track({{9, 3}, {10, 4}, {9, 3}}));
    app.AddTrack(static_cast<u32>(base + 1), Track({{10, 3}, {9, 3}, {10, 3}}));
    for (i32 h = 0; h < GetNumHabits(kRosa); ++h)
        for (i32 v = 0; v < 2; ++v)
            app.AddTrack(static_cast<u32>(FindCharacterInfo(kRosa)->habits[h].resource + v), Track({{1, 5}}));

    std::set<i32> seen;
    std::set<i32> faceCels;
    // Blinks and habits are drawn at random. The fixed seed makes the run repeatable, and 10800
    // Ticks leave room for the rarer habit to come up.
    Seed(7);
    for (i32 i = 0; i < 60 * 60 * 3; ++i) {
        Tick();
        seen.insert(c->GetScript()->GetState());
        if (c->IsBlinking())
            faceCels.insert(c->GetFacePart()->GetCel());
    }
    EXPECT_TRUE(seen.count(CS_BLINK_FRAME));
    EXPECT_TRUE(seen.count(CS_HABIT_FRAME));
    // The blink tracks' cels, and the still face once a blink has ended.
    EXPECT_EQ(faceCels, (std::set<i32>{0, 9, 10}));

    // Without chattiness the character only ever blinks.
    host.chattiness = 0;
    // The script goes on from where the first run stopped, and the seed is not set again. If that
    // run stopped in the middle of a habit, the habit's remaining frames would be counted here, so
    // a change to the seed or to the number of Ticks can upset the checks below.
    seen.clear();
    for (i32 i = 0; i < 60 * 60 * 3; ++i) {
        Tick();
        seen.insert(c->GetScript()->GetState());
    }
    EXPECT_TRUE(seen.count(CS_BLINK_FRAME));
    EXPECT_FALSE(seen.count(CS_HABIT));
    EXPECT_FALSE(seen.count(CS_HABIT_FRAME));
}

TEST_F(CharacterFixture, AHiddenFigureOrTheLipSyncViewerRoomOnlyWaits)
{
    Character* c = Computer(seat, kRosa);
    // The character has not been shown yet. With its figure hidden, the idle state only queues
    // itself again 500 ticks ahead and chooses neither a blink nor a habit.
    c->GetScript()->ChangeState(CS_IDLE);
    EXPECT_EQ(c->GetScript()->GetValue(), CS_IDLE);
    EXPECT_EQ(c->GetScript()->GetWakeTick() - VEKshell->GetTime(), 500);

    c->Show(false, 0);
    // The figure is visible by now, so the same 500 ticks can only come from the room number.
    shell->SetCurrentRoomNum(1004);
    c->GetScript()->ChangeState(CS_IDLE);
    EXPECT_EQ(c->GetScript()->GetValue(), CS_IDLE);
    EXPECT_EQ(c->GetScript()->GetWakeTick() - VEKshell->GetTime(), 500);
}

TEST_F(CharacterFixture, AnEmptySeatShowsNothingAndItsScriptStaysDormant)
{
    Character* c = Computer(seat, kRosa);
    c->Show(false, 0);
    // The kind is changed in the seat after the character was made and shown. Show has to read it
    // afresh and hide every part, including the plaque and the face maker's face.
    seat.settings.seatKind = SEAT_KIND_EMPTY;
    c->Show(false, 0);
    EXPECT_TRUE(c->GetFigurePart()->IsHidden());
    EXPECT_TRUE(c->GetFacePart()->IsHidden());
    EXPECT_TRUE(c->GetPlaque()->IsHidden());
    EXPECT_TRUE(c->GetFaceMakerFace()->IsHidden());
    const i32 wake = c->GetScript()->GetWakeTick();
    Tick(2);
    c->GetScript()->ChangeState(CS_IDLE);
    EXPECT_EQ(c->GetScript()->GetState(), CS_IDLE);
    // The wake tick may stay where it was but must not move later: running the idle state on an
    // empty seat asks for no new wait.
    EXPECT_LE(c->GetScript()->GetWakeTick(), wake);
}

TEST_F(CharacterFixture, ContainsEventTestsThePixelsOfBothParts)
{
    // Opaque left half, transparent right half.
    const i32 view = FindCharacterInfo(kRosa)->viewBase;
    scene::CelSpec half{20, 20, 0, 0, [](i32 x, i32) { return scene::Pixel{5, static_cast<u8>(x < 10 ? 255 : 0)}; }};
    bank.Add(view, scene::MakeSprite({{half, half}}));
    seat.settings.seatKind = SEAT_KIND_COMPUTER;
    // Make is called directly instead of through Computer, whose AddCharacterArt would supply the
    // usual art for this character. The half transparent view has to be the one that is tested.
    Character* c = Make(seat, SEAT_KIND_COMPUTER, kRosa);
    c->SetPosition(40, 50);
    c->Show(true, 0);
    // With the character at x 40, an event at x 45 falls on column 5, which is opaque. At 55 it
    // falls on column 15, inside the cel but transparent, and at 80 on column 40, beyond the 20
    // columns of the cel.
    vekEvent inside = Press(45, 55);
    vekEvent clear = Press(55, 55);
    vekEvent outside = Press(80, 55);
    EXPECT_TRUE(c->ContainsEvent(&inside));
    EXPECT_FALSE(c->ContainsEvent(&clear));
    EXPECT_FALSE(c->ContainsEvent(&outside));
}

TEST_F(CharacterFixture, ClicksOnTheFigureGoToTheRoom)
{
    Character* c = Computer(seat, kRosa);
    c->SetPosition(40, 50);
    c->Show(true, 0);
    const std::pair<i32, i32> kinds[] = {{kEventButtonDown, kModLeftButton}, {kEventButtonUp, kModLeftButton},
                                         {kEventButtonDown, kModRightButton}, {kEventButtonUp, kModRightButton}};
    for (const auto& [type, button] : kinds) {
        vekEvent e = Press(45, 55, type, button);
        // The event enters through the main plane, not the character, so finding the part under
        // the pointer is tested too. Each event must end up claimed and reach the host exactly
        // once, in order.
        shell->pMainPlane->HandleEvent(&e);
        EXPECT_TRUE(e.claimed);
    }
    ASSERT_EQ(host.hooks.size(), 4u);
    EXPECT_EQ(host.hooks[0].first, "left down");
    EXPECT_EQ(host.hooks[1].first, "left up");
    EXPECT_EQ(host.hooks[2].first, "right down");
    EXPECT_EQ(host.hooks[3].first, "right up");
    for (const auto& hook : host.hooks)
        EXPECT_EQ(hook.second, c);
    // The figure must not keep a pressed state after the last release.
    EXPECT_FALSE(c->GetFigurePart()->IsPressed());
}

TEST_F(CharacterFixture, SetPositionPlacesThePartsThePlaqueAndItsTexts)
{
    host.plaqueView = 2300602;
    bank.AddSolid(2300602, 104, 40, 7);
    Character* c = Computer(seat, kRosa);
    c->SetPosition(200, 100);
    c->Show(false, 0);
    EXPECT_EQ(c->GetX(), 200);
    EXPECT_EQ(c->GetY(), 100);
    EXPECT_EQ(c->GetFacePart()->GetX(), 200);
    Plaque* plaque = c->GetPlaque();
    EXPECT_EQ(plaque->GetX(), 198);
    EXPECT_EQ(plaque->GetY(), 184);
    EXPECT_EQ(plaque->GetNameText()->GetLeft(), 206);
    EXPECT_EQ(plaque->GetNameText()->GetTop(), 187);
    EXPECT_EQ(plaque->GetSecondLine()->GetLeft(), 206);
    EXPECT_EQ(plaque->GetSecondLine()->GetTop(), 206);
    EXPECT_EQ(c->GetSpeechSound()->GetPan(), 0x8000);
    // On the left half GetPlaqueX gives the middle of the plaque, 198 plus half of its width of
    // 104. On the right half, at x 500, it gives the left edge, 498.
    EXPECT_EQ(c->GetPlaqueX(), 198 + 52);
    EXPECT_EQ(c->GetPlaqueY(), 184);
    c->SetPosition(500, 100);
    EXPECT_EQ(c->GetPlaqueX(), 498);
    plaque->Hide();
    // With the plaque hidden there is nothing to measure from, so both getters fall back to the
    // character's own position.
    EXPECT_EQ(c->GetPlaqueX(), 500);
    EXPECT_EQ(c->GetPlaqueY(), 100);
}

TEST_F(CharacterFixture, APictureSeatShowsItsPictureAndRunsItsIdleCels)
{
    // Picture index 1 selects view 1012001. Its nine cels make cel 8 the last one, which the
    // figure uses, while the face starts on cel 0.
    bank.AddCels(1012001, std::vector<std::pair<i16, i16>>(9, {kArtWidth, kArtHeight}), 30);
    seat.settings.pictureIndex = 1;
    Character* c = Make(seat, SEAT_KIND_HUMAN_PICTURE);
    c->SetPosition(40, 50);
    c->Show(false, 0);
    EXPECT_EQ(c->GetFigurePart()->GetView(), 1012001);
    EXPECT_EQ(c->GetFigurePart()->GetCel(), 8);
    EXPECT_EQ(c->GetFacePart()->GetCel(), 0);
    EXPECT_TRUE(c->GetFaceMakerFace()->IsHidden());

    c->GetScript()->ChangeState(CS_IDLE);
    EXPECT_EQ(c->GetScript()->GetValue(), CS_HUMAN_IDLE);
    // The pause before the idle cels is random, from 180 up to and including 359 ticks, so only
    // its range can be checked.
    const i32 wait = c->GetScript()->GetWakeTick() - VEKshell->GetTime();
    EXPECT_GE(wait, 180);
    EXPECT_LT(wait, 360);
    // This state chooses the sequence, here cels 1, 2, 1 at 5 ticks each. Three frame states show
    // them, and a fourth finds the end, puts the face back on cel 0 and queues CS_IDLE.
    c->GetScript()->ChangeState(CS_HUMAN_IDLE);
    std::vector<std::pair<i32, i32>> frames;
    for (i32 i = 0; i < 3; ++i) {
        c->GetScript()->ChangeState(CS_HUMAN_IDLE_FRAME);
        frames.push_back({c->GetFacePart()->GetCel(), c->GetScript()->GetWakeTick() - VEKshell->GetTime()});
    }
    EXPECT_EQ(frames, (std::vector<std::pair<i32, i32>>{{1, 5}, {2, 5}, {1, 5}}));
    c->GetScript()->ChangeState(CS_HUMAN_IDLE_FRAME);
    EXPECT_EQ(c->GetScript()->GetValue(), CS_IDLE);
    EXPECT_EQ(c->GetFacePart()->GetCel(), 0);

    // Blinks and habits belong to computer characters only.
    scene::AssertCounter asserts;
    Requester requester;
    // Both requests are refused with an assert, yet each still cues the requester, so a caller
    // waiting for the end can carry on.
    c->DoBlink(0, &requester);
    c->DoHabit(2200120, 0, &requester);
    EXPECT_EQ(asserts.Count(), 2);
    EXPECT_EQ(requester.cues, (std::vector<i32>{0, 0}));
}

TEST_F(CharacterFixture, EachPictureHasItsOwnIdleSequences)
{
    struct Case {
        i32 view;
        std::set<std::vector<u8>> sequences;  // cels only
    };
    const std::vector<u8> byDefault = {1, 2, 1};
    // Each set must match completely, so a missing sequence fails as much as an extra one. The
    // entry for 1012012 holds one empty sequence, not an empty set: that picture has no idle
    // frames, but every run still inserts its empty list into seen.
    const Case cases[] = {
        {1012003, {byDefault}},
        {1012012, {{}}},
        {1012038, {{1, 2, 3, 2, 1, 7, 8, 7}, {4, 5, 6, 5, 4, 7, 8, 7}}},
        {1012041, {{3}, byDefault}},
        {1012049, {byDefault, {3, 4, 3}, {5, 6, 7, 8}}},
        {1012050, {byDefault, {3, 4, 3, 4, 3, 4}}},
        {1012053, {byDefault, {5, 6, 5}}},
        {1012065, {byDefault, {4, 5, 4}}},
    };
    Character* c = Make(seat, SEAT_KIND_HUMAN_PICTURE);
    Seed(3);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.view);
        bank.AddCels(k.view, std::vector<std::pair<i16, i16>>(9, {4, 4}), 30);
        std::set<std::vector<u8>> seen;
        // One run yields one randomly chosen sequence. Forty runs from a fixed seed are meant to
        // bring up every variant, at most three for a picture.
        for (i32 run = 0; run < 40; ++run) {
            // The sequence is chosen by the view the face part has at that moment, so a single
            // character can stand in for all the pictures without changing its seat.
            c->GetFacePart()->SetView(k.view);
            c->GetScript()->ChangeState(CS_HUMAN_IDLE);
            const CharacterScript* script = c->GetScript();
            std::vector<u8> cels;
            // Frames are stored as pairs with the cel first. Index 2 * i therefore picks the cel
            // of frame i, and the other value of the pair is left out of the comparison.
            for (i32 i = 0; i < script->GetFrameCount(); ++i)
                cels.push_back(script->GetFrames()[2 * i]);
            seen.insert(cels);
        }
        EXPECT_EQ(seen, k.sequences);
    }
}

TEST_F(CharacterFixture, AFaceMakerSeatShowsItsFaceAndLosesItWhenTheFileIsGone)
{
    TempFolder folder;
    SetFaceFolder(folder.Path().c_str());
    FaceData face{};
    face.piece[HEAD] = 1000100;
    // The skin selects a cel of the head's view, which is why the head prop is expected on cel 2
    // below. The view gets five cels so that this one exists.
    face.skinCel = 2;
    ASSERT_TRUE(WriteFaceFile("Ann.fac", face));
    bank.AddCels(1000100, std::vector<std::pair<i16, i16>>(5, {30, 30}), 50);

    Seat ann;
    std::snprintf(ann.settings.faceFile, sizeof ann.settings.faceFile, "Ann.fac");
    Character* c = Make(ann, SEAT_KIND_HUMAN_FACE);
    EXPECT_EQ(ann.settings.seatKind, SEAT_KIND_HUMAN_FACE);
    c->SetPosition(40, 50);
    c->Show(false, 0);
    EXPECT_TRUE(c->GetFaceMakerFace()->IsVisible());
    EXPECT_EQ(c->GetFaceMakerFace()->GetProp(FaceMakerFace::GetFeatureFirstProp(HEAD))->GetCel(), 2);
    EXPECT_TRUE(c->GetFigurePart()->IsHidden());
    EXPECT_TRUE(c->GetFacePart()->IsHidden());
    // The whole face lies where the picture would, under what a table lays over the picture.
    for (i32 priority : {111, 100, 20}) {
        c->SetPriority(priority);
        for (i32 p = 0; p < FaceMakerFace::kNumProps; ++p) {
            // The layers are stacked downwards from just below the given number: for 111 the
            // topmost may be at 110 at most. The lower bound keeps the whole face within
            // GetLayerCount() steps.
            EXPECT_LE(c->GetFaceMakerFace()->GetProp(p)->GetPriority(), priority - 1) << priority << ", prop " << p;
            EXPECT_GE(c->GetFaceMakerFace()->GetProp(p)->GetPriority(), priority - FaceMakerFace::GetLayerCount())
                << priority << ", prop " << p;
        }
    }
    // Its script only waits, its parts being hidden.
    c->GetScript()->ChangeState(CS_IDLE);
    EXPECT_EQ(c->GetScript()->GetWakeTick() - VEKshell->GetTime(), 500);

    // When the face cannot be loaded, Make changes the seat itself: it becomes a picture seat and
    // its file name is emptied. The name with a folder part further down ends the same way.
    Seat gone;
    std::snprintf(gone.settings.faceFile, sizeof gone.settings.faceFile, "Gone.fac");
    Make(gone, SEAT_KIND_HUMAN_FACE);
    EXPECT_EQ(gone.settings.seatKind, SEAT_KIND_HUMAN_PICTURE);
    EXPECT_STREQ(gone.settings.faceFile, "");

    Seat hostile;
    std::snprintf(hostile.settings.faceFile, sizeof hostile.settings.faceFile, "../Ann.fac");
    Make(hostile, SEAT_KIND_HUMAN_FACE);
    EXPECT_EQ(hostile.settings.seatKind, SEAT_KIND_HUMAN_PICTURE);
    EXPECT_STREQ(hostile.settings.faceFile, "");
    // The folder setting is global and the temporary folder goes away with this test, so later
    // tests must not find it still set.
    SetFaceFolder("");
}

TEST_F(CharacterFixture, ABlinkTrackTooLongStartsNothingAndCuesNobody)
{
    Character* c = Computer(seat, kRosa);
    c->Show(false, 0);
    app.AddTrack(static_cast<u32>(FindCharacterInfo(kRosa)->viewBase), std::vector<u8>(1026, 1));
    scene::AssertCounter asserts;
    Requester requester;
    // The track of 1026 bytes is refused with one assert and the script stays idle. Unlike a blink
    // asked of a picture seat, this failure does not cue the requester.
    c->DoBlink(0, &requester);
    EXPECT_EQ(asserts.Count(), 1);
    EXPECT_TRUE(requester.cues.empty());
    EXPECT_EQ(c->GetScript()->GetValue(), CS_IDLE);
}

TEST_F(CharacterFixture, OneCharacterBringsItsLineInAndOutWithItsOwnCels)
{
    const i32 base = FindCharacterInfo(kGus)->viewBase;
    Character* c = Computer(seat, kGus);
    bank.AddCels(base + 4, std::vector<std::pair<i16, i16>>(3, {kArtWidth, kArtHeight}), 90);
    c->SetPosition(40, 50);
    c->Show(false, 0);
    const i32 line = 11100000;
    app.AddSound(line, 60);
    // In 0x23 the low digit is cel 3, which the face shows once the line is under way, and the
    // 0x20 above it is the offset. An offset on the first frame is what calls for the intro.
    app.AddTrack(line, Track({{0x23, 10}, {0x25, 10}}));
    c->PlayLine(line, nullptr, 0);
    RunStates(c, 1);
    EXPECT_EQ(c->GetScript()->GetState(), CS_LINE_INTRO);
    EXPECT_EQ(c->GetFigurePart()->GetView(), base + 4);
    EXPECT_EQ(c->GetFigurePart()->GetCel(), 0);
    EXPECT_TRUE(c->GetFacePart()->IsHidden());
    // The view base + 4 has three cels; three steps bring the figure to the last of them, cel 2,
    // and only then does the sound start.
    EXPECT_EQ(RunStates(c, 3), (std::vector<i32>{CS_INTRO_CELS, CS_INTRO_CELS, CS_INTRO_CELS}));
    EXPECT_EQ(c->GetFigurePart()->GetCel(), 2);
    EXPECT_EQ(RunStates(c, 2), (std::vector<i32>{CS_START_SOUND, CS_LINE_FRAME}));
    EXPECT_EQ(c->GetFacePart()->GetView(), base + 1);
    EXPECT_EQ(c->GetFacePart()->GetCel(), 3);
    // Stopping the sound is what lets the line finish: one more frame state runs, then the outro
    // takes over. It begins on cel 2, where the intro stopped, and the figure is back in its base
    // view by CS_LINE_END.
    c->GetSpeechSound()->Stop(false);
    EXPECT_EQ(RunStates(c, 1), (std::vector<i32>{CS_LINE_FRAME}));
    EXPECT_EQ(RunStates(c, 1), (std::vector<i32>{CS_LINE_OUTRO}));
    EXPECT_EQ(c->GetFigurePart()->GetView(), base + 4);
    EXPECT_EQ(c->GetFigurePart()->GetCel(), 2);
    EXPECT_EQ(RunStates(c, 4), (std::vector<i32>{CS_OUTRO_CELS, CS_OUTRO_CELS, CS_OUTRO_CELS, CS_LINE_END}));
    EXPECT_EQ(c->GetFigurePart()->GetView(), base);

    // A line whose first frame has no offset has no intro.
    app.AddSound(line + 1, 60);
    // Only the first frame counts: the second still has an offset, yet CS_LINE_INTRO goes straight
    // on to CS_START_SOUND.
    app.AddTrack(line + 1, Track({{0x03, 10}, {0x25, 10}}));
    c->PlayLine(line + 1, nullptr, 0);
    EXPECT_EQ(RunStates(c, 2), (std::vector<i32>{CS_LINE_INTRO, CS_START_SOUND}));
}

TEST_F(CharacterFixture, TheHostSpeaksFromAViewOfItsOwn)
{
    const i32 base = FindCharacterInfo(kZelbo)->viewBase;
    Character* c = Computer(seat, kZelbo);
    c->Show(false, 0);
    const i32 line = 12345678;
    app.AddSound(line, 60);
    app.AddTrack(line, Track({{0x01, 10}}));
    c->PlayLine(line, nullptr, 0);
    RunStates(c, 1);
    // The intro state switches the figure to view base + 2 and hides the separate face part. It
    // then queues the sound 3 ticks later, with no intro cels in between.
    EXPECT_EQ(c->GetFigurePart()->GetView(), base + 2);
    EXPECT_TRUE(c->GetFacePart()->IsHidden());
    EXPECT_EQ(c->GetScript()->GetValue(), CS_START_SOUND);
    EXPECT_EQ(c->GetScript()->GetWakeTick() - VEKshell->GetTime(), 3);
}

TEST(CharacterInfoTest, TheTableHoldsTheComputerCharactersWithTheirFixedViews)
{
    for (i32 id : {0, 1, 6, 2, 3, 4, 7, 5, 12, 8, 9, 10}) {
        SCOPED_TRACE(id);
        const CharacterInfo* info = FindCharacterInfo(id);
        ASSERT_NE(info, nullptr);
        EXPECT_GT(GetNumHabits(id), 0);
        EXPECT_GT(info->blinkVariants, 0);
        EXPECT_NE(info->displayName[0], '\0');
    }
    EXPECT_EQ(FindCharacterInfo(2)->viewBase, 2200400);
    EXPECT_EQ(FindCharacterInfo(22)->viewBase, 2203100);
    // An id outside the table gives a null pointer, which callers have to check, while
    // GetNumHabits answers 0 for it, so a loop over the habits simply does nothing.
    EXPECT_EQ(FindCharacterInfo(11), nullptr);
    EXPECT_EQ(FindCharacterInfo(-1), nullptr);
    EXPECT_EQ(GetNumHabits(11), 0);
    // The flag is true for the left half. Character 0 has a second view at base + 1 for the right
    // one; character 2 has a single view and gets 2200400 there as well.
    EXPECT_EQ(GetCharacterInfoView(0, true), FindCharacterInfo(0)->viewBase);
    EXPECT_EQ(GetCharacterInfoView(0, false), FindCharacterInfo(0)->viewBase + 1);
    EXPECT_EQ(GetCharacterInfoView(2, false), 2200400);
}
