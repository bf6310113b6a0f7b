/*
 * Plays one randomly chosen celebration and then gives control back to the script that asked for
 * it. Start sets up the picture and its extras and attaches a WinAnimationScript, which on each
 * state calls one of three state machines according to the picture. Those machines plan their next
 * state, then wait for a timer or for an animation to cue the script, and end in StopFromScript.
 * Finish is the common end, for a click as well: it detaches the script, settles sound and music,
 * deletes the extras and cues the caller.
 */
#include "shell/WinAnimation.h"

#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/Shell.h"
#include "shell/WholeText.h"
#include "base/RandomNumbers.h"
#include "base/Assert.h"
#include "veklib/platform/VApplication.h"
#include "veklib/vekCycleLoops.h"
#include "veklib/vekCycleTo.h"
#include "veklib/vekMotion.h"
#include "veklib/vekPlane.h"
#include "veklib/vekShell.h"
#include "veklib/vekSound.h"
#include "veklib/vekText.h"

namespace {

constexpr const char* kPlayerSource = "shell\\player";

// Pictures that pick their state machine, an extra or an ending of their own.
constexpr i32 kStarsThrough = 2400000;
constexpr i32 kConfetti = 2400001;
constexpr i32 kConfettiStreamers = 2400002;
constexpr i32 kWreath = 2400003;
constexpr i32 kWreathSparkles = 2400004;
constexpr i32 kCardSpiral = 2400005;
constexpr i32 kShuffledDeck = 2400006;
constexpr i32 kFireworksShow = 2400007;
constexpr i32 kGoldenAce = 2400008;
constexpr i32 kCardCascade = 2400009;
constexpr i32 kRosette = 2400010;
constexpr i32 kBalloons = 2400011;
constexpr i32 kCardFan = 2400012;
constexpr i32 kToast = 2400013;
constexpr i32 kBanner = 2400014;
constexpr i32 kTrophy = 2400015;
constexpr i32 kCongratulations = 2400016;
constexpr i32 kFirstPiece = 2400017;

constexpr i32 kLoopedSound = 8010;
constexpr i32 kPriority = 2000;
constexpr i32 kFullLevel = 255;
// From 255 the steps give 205, 155, 105, 55 and 5. The fades test for exactly kLastFadeLevel, so
// kFullLevel, this step and that level must be changed together; a fade that missed it would wrap
// around in the u8 cast and go on.
constexpr i32 kFadeStep = 50;
constexpr i32 kLastFadeLevel = 5;

struct Celebration {
    i32 picture;
    i32 sound;
    i32 cycleSpeed;
    i32 x;
    i32 y;
};

// Start draws a row at random, so the order has no meaning. There must be kNumCelebrations rows:
// missing ones would be zero-filled and could be drawn as picture 0. The wreath, the streamers and
// the shuffled deck have no row because they appear only as second pictures.
const Celebration kCelebrations[WinAnimation::kNumCelebrations] = {
    {kTrophy, 8001, 15, 120, 103},   {kRosette, 8004, 8, 144, 40},   {kBanner, 8004, 8, 0, 107},
    {kCongratulations, 8002, 15, 136, 156}, {kCardFan, 8005, 8, 165, 0}, {kToast, 8004, 8, 181, 27},
    {kBalloons, 8003, 8, 116, 43},   {kCardCascade, 8006, 12, 0, 75}, {kStarsThrough, 8011, 8, 0, 0},
    {kConfetti, 8008, 8, 0, 0},      {kWreathSparkles, 8007, 4, 0, 0}, {kCardSpiral, 8012, 8, 0, 0},
    {kFireworksShow, 8009, 4, 0, 0}, {kGoldenAce, 8013, 5, 0, 0},
};

// The stepped celebration's cel counter lives outside the object: one for the whole program.
i16 steppedCel = 0;

vekSound* RoomChannel() { return room ? room->GetSoundChannel() : nullptr; }

void PlayOnRoomChannel(i32 sound)
{
    if (vekSound* channel = RoomChannel())
        channel->Play(sound, -1, nullptr, -1);
}

i32 MainPlaneWidth() { return VEKshell && VEKshell->pMainPlane ? VEKshell->pMainPlane->GetWidth() : 640; }
i32 MainPlaneHeight() { return VEKshell && VEKshell->pMainPlane ? VEKshell->pMainPlane->GetHeight() : 480; }

}  // namespace

WinAnimation::WinAnimation() = default;

WinAnimation::~WinAnimation()
{
    if (m_poOwnSound)
        m_poOwnSound->Stop(false);
    DeleteExtras();
}

// Each pointer is set to null after its delete, because Start and MakePieces create only what is
// null and because the destructor comes here again after Finish.
void WinAnimation::DeleteExtras()
{
    delete m_poNameText;
    m_poNameText = nullptr;
    for (vekActor*& piece : m_apPieces) {
        delete piece;
        piece = nullptr;
    }
    delete m_poSecondPicture;
    m_poSecondPicture = nullptr;
    delete m_poOwnSound;
    m_poOwnSound = nullptr;
}

void WinAnimation::Start(vekScript* caller, i32 seat)
{
    m_bRunning = true;
    const Celebration& celebration = kCelebrations[RandomBelow(kNumCelebrations)];
    vekProp::Init();

    m_iSound = celebration.sound;
    m_iPicture = celebration.picture;
    m_poCaller = caller;
    Player* winner = shell ? shell->GetPlayer(seat) : nullptr;
    // Borrowed from the player's settings, not copied, so it is good only as long as those
    // settings are.
    m_pszWinnerName = winner ? winner->GetGameSettings()->name : "";

    InitView(m_iPicture, celebration.x, celebration.y, kPriority, -1);
    SetCel(0);
    // The object is kept between wins and a fade leaves it at level 5, so the next celebration has
    // to begin from full level again.
    SetLevel(kFullLevel);

    if (m_iPicture == kWreathSparkles || m_iPicture == kConfetti || m_iPicture == kCardSpiral) {
        if (!m_poSecondPicture) {
            m_poSecondPicture = new vekProp;
            m_poSecondPicture->AssignPlane(GetPlane());
        }
        // The wreath keeps the lower priority 1999 and gets no cycle. The streamers and the deck
        // go to 2001, above the main picture's 2000; the streamers loop, the deck runs once.
        const i32 second = m_iPicture == kWreathSparkles ? kWreath : m_iPicture == kConfetti ? kConfettiStreamers
                                                                                              : kShuffledDeck;
        m_poSecondPicture->InitView(second, 0, 0, kPriority - 1, -1);
        m_poSecondPicture->Show();
        if (m_iPicture == kConfetti) {
            m_poSecondPicture->SetPriority(kPriority + 1);
            m_poSecondPicture->SetCycle(new vekCycleForward(nullptr));
        } else if (m_iPicture == kCardSpiral) {
            m_poSecondPicture->SetPriority(kPriority + 1);
            m_poSecondPicture->SetCycle(new vekCycleForwardToEnd(nullptr));
        }
    }

    if (m_iPicture == kToast || m_iPicture == kRosette) {
        if (!m_poNameText) {
            m_poNameText = new vekText;
            m_poNameText->AssignPlane(GetPlane());
        }
        // The box must have its size, 130 by 15, before the name is set, since SetTextWhole
        // measures against it to choose a font.
        m_poNameText->InitText("", 31, 130, 15, 0, 0, kPriority + 1, kAlignHCenter | kAlignVCenter, -1);
        SetTextWhole(m_poNameText, m_pszWinnerName, {31, kSmallPrintFont, kSmallestPrintFont});
        if (m_iPicture == kToast) {
            m_poNameText->SetPosition(258, 352);
            m_poNameText->Show();
        } else {
            // The rosette's name is placed but not shown yet; state 1 shows it once the picture
            // has run to its end.
            m_poNameText->SetPosition(260, 220);
        }
        Show();
    }

    cycleSpeed = celebration.cycleSpeed;
    // Attached last, because the states read the picture, the sound and the extras set above.
    SetScript(new WinAnimationScript);
}

void WinAnimation::RunCycledCelebration(i32 state)
{
    vekScript* script = GetScript();
    switch (state) {
    case 0:
        // The next state is set before the cycle starts, so that the cue at the cycle's end finds
        // state 1. The toast loops without cueing anyone, so a wait of 200 ticks moves it on
        // instead.
        script->SetValue(1);
        if (m_iPicture == kToast) {
            SetCycle(new vekCycleForward(nullptr));
            script->SetValueAndWait(1, 200);
        } else if (m_iPicture == kRosette) {
            SetCycle(new vekCycleForwardToEnd(script));
        } else {
            Show();
            SetCycle(new vekCycleForwardToEnd(script));
        }
        PlayOnRoomChannel(m_iSound);
        break;
    case 1:
        // State 3 ends at once, state 2 fades first. All three celebrations with a second picture
        // go to 3, which suits FadeStep, as it does not darken that picture.
        switch (m_iPicture) {
        case kStarsThrough:
        case kConfetti:
        case kCardSpiral:
            script->SetValueAndWait(3, 0);
            break;
        case kWreathSparkles:
        case kFireworksShow:
            script->SetValueAndWait(3, 60);
            break;
        case kBalloons:
        case kCardCascade:
            script->SetValueAndWait(2, 30);
            break;
        case kRosette:
            if (m_poNameText)
                m_poNameText->Show();
            script->SetValueAndWait(2, 200);
            break;
        default:
            script->SetValueAndWait(2, 2);
            break;
        }
        break;
    case 2:
        FadeStep(2);
        break;
    case 3:
        StopFromScript();
        break;
    default:
        break;
    }
}

void WinAnimation::RunPiecesCelebration(i32 state)
{
    vekScript* script = GetScript();
    switch (state) {
    case 0:
        Show();
        MakePieces();
        script->SetValueAndWait(1, 2);
        break;
    case 1: {
        script->SetValue(2);
        PlayOnRoomChannel(m_iSound);
        SetCycle(new vekCycleForward(nullptr));
        const i32 width = MainPlaneWidth();
        // Stops one short: the last piece is handled below, since it alone carries the script's
        // cue.
        for (i32 i = 0; i < kNumPieces - 1; ++i) {
            if (vekActor* piece = m_apPieces[i]) {
                piece->SetMotion(new vekMotionTo(nullptr, RandomBelow(width), -100, false));
                piece->moveSpeed = 4 + RandomBelow(4);
            }
        }
        if (vekActor* last = m_apPieces[kNumPieces - 1]) {
            last->moveSpeed = 12;
            last->SetMotion(new vekMotionTo(script, RandomBelow(width), -100, false));
        } else {
            // With no last piece nothing would cue the script, and the celebration would never
            // reach its fade.
            script->Wait(0);
        }
        break;
    }
    case 2:
        FadeStep(5);
        break;
    case 3:
        StopFromScript();
        break;
    default:
        break;
    }
}

void WinAnimation::FadeStep(i32 ticks)
{
    vekScript* script = GetScript();
    if (GetLevel() == kLastFadeLevel) {
        script->SetValue(3);
    } else {
        SetLevel(static_cast<u8>(GetLevel() - kFadeStep));
        if (m_poNameText)
            m_poNameText->SetDrawLevel(GetLevel());
        for (vekActor* piece : m_apPieces)
            if (piece)
                piece->SetLevel(GetLevel());
        // Asks for state 2 again, so the fade repeats itself until the last level is reached.
        script->SetValue(2);
    }
    script->Wait(ticks);
}

void WinAnimation::MakePieces()
{
    const i32 height = MainPlaneHeight();
    for (i32 i = 0; i < kNumPieces; ++i) {
        if (!m_apPieces[i]) {
            m_apPieces[i] = new vekActor;
            m_apPieces[i]->AssignPlane(GetPlane());
        }
        vekActor* piece = m_apPieces[i];
        const bool subtract = RandomBelow(2) == 0;
        const i32 spread = RandomBelow(20);
        // Gives an x from 211 to 249, on either side of 230.
        const i32 x = subtract ? 230 - spread : 230 + spread;
        // The pieces start at or below the lower edge, later ones possibly deeper: on a plane 480
        // high piece 0 starts at 480, piece 14 anywhere from 480 to 984.
        const i32 y = height + i * 4 * RandomBelow(10);
        // From 1990 to 2009, so pieces fall on both sides of the main picture's priority of 2000.
        const i32 priority = 1990 + RandomBelow(20);
        piece->InitView(kFirstPiece + i, x, y, priority, -1);
        piece->Show();
        piece->cycleSpeed = RandomBelow(15);
        piece->moveSpeed = 2 + 2 * RandomBelow(3);
        piece->stepSize = 40;
        piece->SetCel(RandomBelow(7));
        piece->SetCycle(new vekCycleOscillate);
    }
}

void WinAnimation::RunSteppedCelebration(i32 state)
{
    vekScript* script = GetScript();
    switch (state) {
    case 0:
        Hide();
        // State 1 increments before it draws, so -1 makes cel 0 the first one shown.
        steppedCel = -1;
        PlayOnRoomChannel(m_iSound);
        script->SetValueAndWait(1, 30);
        break;
    case 1:
        ++steppedCel;
        SetCel(steppedCel);
        Show();
        // Cels 0 to 7 are stepped here, 2 ticks apart; cel 7 is held for 60 ticks before state 2
        // goes on with 8 to 15.
        if (steppedCel < 7)
            script->SetValueAndWait(1, 2);
        else
            script->SetValueAndWait(2, 60);
        break;
    case 2:
        ++steppedCel;
        SetCel(steppedCel);
        if (steppedCel < 15)
            script->SetValueAndWait(2, 2);
        else
            script->SetValueAndWait(3, 120);
        break;
    case 3:
        // This machine fades and ends in the same state, unlike the other two, where state 3 only
        // ends.
        if (GetLevel() == kLastFadeLevel) {
            StopFromScript();
        } else {
            SetLevel(static_cast<u8>(GetLevel() - kFadeStep));
            script->SetValueAndWait(3, 2);
        }
        break;
    default:
        break;
    }
}

void WinAnimation::OnCelChanged()
{
    const i32 cel = GetCel();
    if (m_iPicture == kFireworksShow) {
        if (!m_poOwnSound)
            m_poOwnSound = new vekSound(application ? application->GetResourceManager() : nullptr);
        // The looped sound runs in two stretches tied to the picture, from cel 1 to 28 and from 52
        // to 76. A change to the picture's cels needs these numbers changed too.
        if (cel == 1 || cel == 52) {
            m_poOwnSound->SetLoopCount(-1);
            m_poOwnSound->Play(kLoopedSound, -1, nullptr, -1);
        } else if (cel == 28 || cel == 76) {
            m_poOwnSound->Stop(false);
        }
    } else if (m_iPicture == kCardSpiral && cel == 56) {
        if (vekSound* channel = RoomChannel())
            channel->Stop(false);
    }
}

void WinAnimation::StopFromScript()
{
    // The room drops this script while its state runs; vekScript keeps the memory until the
    // outermost script call has returned, and nothing here touches the script afterwards.
    if (room && room->GetWinAnimation() == this)
        room->StopWinAnimation(false);
    else
        Finish(false);
}

void WinAnimation::Finish(bool byClick)
{
    // Nothing runs: no caller to release, and the channel and the music belong to others now.
    if (!m_bRunning)
        return;
    Hide();
    SetCycle(nullptr);
    SetScript(nullptr);

    vekSound* channel = RoomChannel();
    // When a celebration ends by itself, only the confetti and the golden ace have their room
    // sound stopped here; the others are left to play out.
    if (channel && (byClick || m_iPicture == kConfetti || m_iPicture == kGoldenAce))
        channel->Stop(true);

    if (shell) {
        bool previous = false;
        if (shell->IsMusicOn()) {
            Player* player = shell->GetLoggedInPlayer();
            if (player && player->IsEmpty())
                Assert("!IsEmpty()", kPlayerSource, __LINE__);
            // The earlier song returns only if music is on, the logged-in player's choice is -1
            // and a song was remembered; otherwise UpdateMusic decides.
            previous = player && player->GetGameSettings()->music == -1 && m_iPreviousSong != -1;
        }
        if (previous)
            shell->PlayMusic(m_iPreviousSong);
        else
            shell->UpdateMusic();
    }

    if (m_poOwnSound)
        m_poOwnSound->Stop(false);
    DeleteExtras();

    if (vekScript* caller = m_poCaller) {
        // Cleared before the cue, so that a Finish reached again from the caller finds nobody left
        // to cue.
        m_poCaller = nullptr;
        caller->Wait(0);
    }
    m_bRunning = false;
}

void WinAnimationScript::HandleState()
{
    auto* animation = dynamic_cast<WinAnimation*>(GetClient());
    if (!animation)
        return;
    // The card fan and the congratulations have machines of their own; the other twelve pictures
    // share the cycled one, so a new picture lands there unless it gets a case.
    switch (animation->GetPicture()) {
    case kCardFan:
        animation->RunSteppedCelebration(GetState());
        break;
    case kCongratulations:
        animation->RunPiecesCelebration(GetState());
        break;
    default:
        animation->RunCycledCelebration(GetState());
        break;
    }
}
