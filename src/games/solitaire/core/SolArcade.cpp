// The arcade rounds' displays on the game: a six-digit score with its minus sign, the seconds
// left beside a clock that turns once a second, the round and the score board, and the standings
// of each round.
#include "games/solitaire/core/SolArcade.h"

#include "base/Assert.h"
#include "base/MessageTexts.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolGames.h"
#include "games/solitaire/core/SolTable.h"
#include "shell/DialogFrame.h"
#include "veklib/platform/Resource.h"
#include "veklib/platform/ResourceManager.h"
#include "veklib/platform/VApplication.h"
#include "veklib/vekCycleTo.h"
#include "veklib/vekProp.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <cstdlib>
#include <string>

namespace {

constexpr const char* kSource = "card\\solgame";
constexpr i32 kTritowers = 45;
constexpr i32 kFun = 46;
constexpr i32 kZip = 47;
constexpr i32 kTakeTwo = 48;
constexpr i32 kElevenUp = 49;
constexpr i32 kClockSpeed = 6;
constexpr i32 kLostTitle = 18;
constexpr i32 kWonTitle = 3101056;
constexpr i32 kNextRoundTitle = 3101064;
constexpr i32 kLabels[3] = {3101065, 3101066, 3101067};
constexpr i32 kLabelX[3] = {25, 95, 185};
constexpr i32 kOkLabel = 5;

// The seconds of a round and the bonus a second left is worth.
struct ArcadeClock {
    i32 id;
    i32 seconds;
    i32 bonusPerSecond;
};
// The most a clock can yield is seconds times bonus: 60 * 100 = 6000 for kTritowers, but 90 * 10 =
// 900 for kZip.
constexpr ArcadeClock kClocks[] = {
    {kTritowers, 60, 100}, {kFun, 45, 100}, {kZip, 90, 10}, {kTakeTwo, 60, 100}, {kElevenUp, 90, 100},
};

vekProp* MakeDigit(i32 cel, i32 x, i32 y, i32 priority)
{
    auto* prop = new vekProp;
    prop->InitView(SOL_VIEW_DIGITS, x, y, priority, -1);
    prop->SetCel(cel);
    return prop;
}

// The round's picture: its number, and the last picture for the third round of the three-round
// games.
i32 RoundCel(i32 id, i32 round)
{
    // Rounds 1 to 4 normally give cels 0 to 3. In the three games named here round 3 skips cel 2
    // and takes cel 3.
    if (round == 3 && (id == kTakeTwo || id == kTritowers || id == kElevenUp))
        return 3;
    return round - 1;
}

void StopCycle(vekProp* prop)
{
    if (prop)
        prop->SetCycle(nullptr);
}

}  // namespace

bool Solitaire_Game::IsArcadeGame() { return IsArcadeSolGame(GameId()); }

i32 Solitaire_Game::GetArcadeTimeLimit(i32 id)
{
    // An id of -1 stands for the current game; an id without an entry in kClocks gets 60 seconds.
    if (id == -1)
        id = GameId();
    for (const ArcadeClock& clock : kClocks)
        if (clock.id == id)
            return clock.seconds;
    return 60;
}

i32 Solitaire_Game::GetTimeBonus()
{
    // The count stands at -1 when a round ends by the clock, which must not become a negative
    // bonus. With 12 seconds left kFun gives 100 * 12 = 1200.
    if (secondsLeft <= 0)
        return 0;
    const i32 id = GameId();
    for (const ArcadeClock& clock : kClocks)
        if (clock.id == id)
            return clock.bonusPerSecond * secondsLeft;
    return 0;
}

void Solitaire_Game::CreateArcadeDisplays()
{
    // This may run again for a later game: each view is made once and reused, while the cels, the
    // time and the visibility are set afresh.
    const i32 id = GameId();
    if (!timeDigit1)
        timeDigit1 = MakeDigit(0, 121, 389, 10);
    if (!timeDigit2)
        timeDigit2 = MakeDigit(0, 135, 389, 10);
    timeDigit1->Show();
    timeDigit2->Show();
    if (!clockView) {
        clockView = MakeDigit(0, 154, 389, 10);
        // StartArcadeClock later hands this script to the clock's cycle as the one to cue, so the
        // view must have it by then.
        clockView->SetScript(new SolDigitScript);
        clockView->cycleSpeed = kClockSpeed;
    }
    clockView->Show();
    for (i32 i = 0; i < 6; ++i) {
        if (!scoreDigits[i])
            scoreDigits[i] = MakeDigit(0, 526 + 14 * (5 - i), 32, 10);
        if (i == 0)
            scoreDigits[i]->Show();
        else
            scoreDigits[i]->Hide();
    }
    if (!minusSign) {
        minusSign = new vekView;
        minusSign->InitView(SOL_VIEW_DIGITS, 0, 32, 10, -1);
        minusSign->SetCel(SOL_MINUS_CEL);
    }
    minusSign->Hide();
    ShowArcadeScore(totalScore);
    if (!roundView) {
        roundView = new vekView;
        roundView->InitView(SOL_VIEW_ROUND, 0, 0, 9, -1);
    }
    roundView->SetCel(RoundCel(id, round));
    roundView->Show();
    // The time must be set before ShowArcadeTime, which draws from secondsLeft.
    secondsLeft = GetArcadeTimeLimit(id);
    ShowArcadeTime(false);
    if (!scoreBoard) {
        scoreBoard = new vekView;
        scoreBoard->InitView(SOL_VIEW_SCORE_BOARD, 0, 0, 1, -1);
    }
    scoreBoard->Show();
    if (application && application->GetResourceManager())
        for (i32 sound = 7001; sound <= 7014; ++sound)
            application->GetResourceManager()->Preload(MakeResourceType('W', 'A', 'V', ' '), static_cast<u32>(sound));
}

void Solitaire_Game::ShowArcadeScore(i32 value)
{
    // Digits are stored ones first: -2500 gives 0, 0, 5, 2, 0, 0. Beyond six digits the higher
    // figures are dropped.
    i32 digits[6] = {};
    i32 rest = std::abs(value);
    for (i32& digit : digits) {
        digit = rest % 10;
        rest /= 10;
    }
    i32 highest = -1;
    for (i32 i = 5; i >= 0; --i) {
        vekProp* prop = scoreDigits[i];
        // The first non-zero digit from the left fixes highest. Everything from there down is
        // shown, inner zeros too, while leading zeros stay hidden; a score of 0 still shows its
        // ones digit.
        if (highest < 0 && digits[i] != 0)
            highest = i;
        const bool shown = highest >= 0 || i == 0;
        if (!prop)
            continue;
        prop->SetCel(digits[i]);
        if (shown)
            prop->Show();
        else
            prop->Hide();
    }
    if (!minusSign)
        return;
    if (value < 0) {
        // The sign goes one place left of the highest digit. For -2500 highest is 3, whose digit
        // lies at 554, so the sign lands at 526 + 14 * 1 = 540.
        minusSign->SetPosition(526 + 14 * (4 - highest), 32);
        minusSign->Show();
    } else {
        minusSign->Hide();
    }
}

void Solitaire_Game::ShowArcadeTime(bool tick)
{
    if (!timeDigit1 || !timeDigit2)
        return;
    if (!tick) {
        // A roll of the tens that is still running would move the digit away from the cel set
        // here, so the cycles stop first.
        StopCycle(timeDigit1);
        StopCycle(timeDigit2);
        timeDigit1->SetCel(secondsLeft / 10);
        timeDigit2->SetCel(secondsLeft % 10);
        return;
    }
    // Going from 60 to 59, the tens are put back on 6 and cycled down to 5 while the ones jump to
    // 9.
    if (secondsLeft % 10 == 9) {
        // The tens roll down to their new figure while the ones show 9.
        timeDigit1->SetCel(secondsLeft / 10 + 1);
        timeDigit1->SetCycle(new vekCycleReverseTo(secondsLeft / 10, nullptr));
        timeDigit2->SetCel(9);
    } else {
        timeDigit2->SetCel(secondsLeft % 10);
    }
}

void Solitaire_Game::StartArcadeClock()
{
    if (!clockView)
        return;
    ShowArcadeTime(false);
    GetSolTable().PlaySound(SOL_SOUND_CLOCK_START);
    clockView->SetCel(0);
    auto* cycle = new SolCounterCycle(clockView->GetScript());
    clockView->SetCycle(cycle);
    // DoCycle wraps to this cel, so 9 makes ten steps from one cue to the next.
    cycle->SetLastCel(9);
}

void Solitaire_Game::ResetArcadeClock()
{
    // The clock's cycle stops before the time is refilled, so it cues no further countdown until
    // StartArcadeClock gives it a new one.
    StopCycle(timeDigit1);
    StopCycle(timeDigit2);
    StopCycle(clockView);
    if (clockView)
        clockView->SetCel(0);
    secondsLeft = GetArcadeTimeLimit();
    ShowArcadeTime(false);
    ShowArcadeRound();
}

void Solitaire_Game::ShowArcadeRound()
{
    if (roundView)
        roundView->SetCel(RoundCel(GameId(), round));
}

void Solitaire_Game::ShowArcadeStandings()
{
    gameOver = true;
    ShowArcadeScore(totalScore);
    // While the dialog is open a further call just refreshes the score. The OK button clears the
    // pointer, which lets the next round build its own dialog.
    if (standingsDialog)
        return;
    standingsDialog = new SolArcadeStandingsDialog(true);
    standingsDialog->SetBackgroundView(SOL_VIEW_STANDINGS, 0);
    // Open shows the parts that Build creates, so Build has to come first.
    standingsDialog->Build();
    standingsDialog->Center(0, 0);
    standingsDialog->Open();
}

void SolDigitScript::HandleState()
{
    Solitaire_Game* game = solGame;
    switch (GetState()) {
    case 0:
        SetValue(1);
        break;
    case 1:
        if (game) {
            // State 0 takes no second away; the countdown happens here, before the tests below
            // look at the new value.
            --game->secondsLeft;
            game->ShowArcadeTime(true);
        }
        SetValue(1);
        break;
    default:
        VEK_ASSERT(false, kSource);
        break;
    }
    if (!game)
        return;
    if (game->secondsLeft == 9)
        GetSolTable().PlaySound(SOL_SOUND_TEN_SECONDS);
    // The test is below zero, not at zero, so the display stands at 00 for one more count before
    // the round ends.
    if (game->secondsLeft < 0) {
        GetSolTable().PlaySound(SOL_SOUND_TIME_UP);
        if (game->clockView) {
            // The cycle is taken off before EndRound so that the clock does not go on cueing into
            // a finished round.
            game->clockView->SetCycle(nullptr);
            game->clockView->SetCel(0);
        }
        game->EndRound(false);
    }
}

void SolCounterCycle::DoCycle()
{
    if (!m_bActive || !IsTimeToCycle())
        return;
    // The count starts at 0, so the first step already wraps to the last cel and cues; after that
    // a cue comes every ten steps when the last cel is 9.
    if (--m_tenth < 0) {
        m_tenth = m_iLastCel;
        m_poClient->SetCel(m_tenth);
        // The cue comes after the new cel is set, so a caller that puts the clock back to cel 0 is
        // not overwritten.
        if (m_poCaller)
            m_poCaller->Wait(0);
        return;
    }
    m_poClient->SetCel(m_tenth);
}

i32 SolArcadeStandingsDialog::ChooseTitle(i32 id, i32 round, i32 totalScore, bool won)
{
    // The score tests come before the round tests, because a total below the mark ends the game
    // early. In round 2 of kTakeTwo 79999 is lost, while 80000 falls through to the next-round
    // title.
    if ((id == kTakeTwo || id == kElevenUp) && round == 2 && totalScore < 80000)
        return kLostTitle;
    if (id == kTritowers && round == 2 && totalScore < 50000)
        return kLostTitle;
    if (id == kZip && round == 3 && totalScore < 30000)
        return kLostTitle;
    if (id == kFun && round == 3 && totalScore < 120000)
        return kLostTitle;
    if (round < 3)
        return kNextRoundTitle;
    // kFun and kZip have a fourth round, so round 3 still leads on; for the other games round 3 is
    // already decided by won.
    if (round < 4 && (id == kFun || id == kZip))
        return kNextRoundTitle;
    return won ? kWonTitle : kLostTitle;
}

void SolArcadeStandingsDialog::Build()
{
    Solitaire_Game* game = solGame;
    if (!game)
        return;
    // The title and the numbers are read from the running game, so this must happen before the
    // next round resets its time, score or round number. Without a game the pointers stay null,
    // which Open allows for.
    const i32 id = Solitaire_Game::GameId();
    title = AddDialogTitle(this, 0, ::GetText(ChooseTitle(id, game->round, game->totalScore, game->IsWon())));
    okButton = new SolDialogOkayButton;
    AddButton(okButton, 1, 3300229, 87, 132, 1, ::GetText(kOkLabel), 72, 75, 74, -1, 0);
    for (i32 i = 0; i < 3; ++i)
        labels[i] = AddText(nullptr, 10 + i, ::GetText(kLabels[i]), 31, 70, 30, kLabelX[i], 44, 1, kAlignLeft | kAlignTop, -1);
    // The order must match kLabels, as label and number share an index.
    const i32 values[3] = {game->GetTimeBonus(), game->GetRoundScore(), game->totalScore};
    const i32 numberX[3] = {30, 100, 185};
    const i32 numberW[3] = {150, 60, 60};
    for (i32 i = 0; i < 3; ++i)
        numbers[i] = AddText(nullptr, 20 + i, std::to_string(values[i]).c_str(), 31, numberW[i], 15, numberX[i], 89, 1,
                             kAlignLeft | kAlignTop, -1);
    AddDialogDivider(this, 124);
}

void SolArcadeStandingsDialog::Open()
{
    vekDialogBox::Open();
    if (okButton)
        okButton->Show();
    for (vekText* text : labels)
        if (text)
            text->Show();
    for (vekText* text : numbers)
        if (text)
            text->Show();
    if (title)
        title->Show();
}

void SolDialogOkayButton::Click()
{
    Solitaire_Game* game = solGame;
    if (!game)
        return;
    game->BeginNewGame();
    // The button belongs to the dialog being disposed of, so from here on the code works through
    // the local game pointer and touches no member of its own.
    if (SolArcadeStandingsDialog* dialog = game->standingsDialog) {
        dialog->Dispose();
        game->standingsDialog = nullptr;
    }
}
