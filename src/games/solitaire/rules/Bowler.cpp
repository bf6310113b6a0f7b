/*
 * Keeps one bowler's ten frames, works out their running totals and draws them on a score sheet.
 * RecordBall is the way in: it stores the pins, lets UpdateScores and ScoreBonus settle the totals
 * that have become known, then has the sheet draw the ball and the new totals. AdvanceBall follows
 * and tells the caller whether the frame goes on. A total of 0 stands for a frame not yet scored,
 * so a frame without pins needs its own test.
 */
#include "games/solitaire/rules/Bowler.h"

#include "games/solitaire/core/SolTable.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/WholeText.h"

#include <string>

i32 solBowlersWithoutShell = 1;

namespace {

constexpr u32 kNameAlignment = 5;
constexpr i32 kSheetX = 296;
constexpr i32 kSheetY = 200;

}  // namespace

void BowlingFrame::Clear()
{
    for (i32 b = 0; b < 3; ++b) {
        rolled[b] = 0;
        pins[b] = 0;
    }
    total = 0;
}

BowlingScoreSheet::~BowlingScoreSheet()
{
    ClearMarks();
    if (nameLabel) {
        nameLabel->Hide();
        delete nameLabel;
        nameLabel = nullptr;
    }
}

void BowlingScoreSheet::Show()
{
    vekView::Show();
    if (nameLabel)
        nameLabel->Show();
}

void BowlingScoreSheet::ShowName()
{
    if (!nameLabel) {
        nameLabel = new BowlerName;
        nameLabel->InitText("", kNameFont, kNameWidthInBox, kNameHeight, GetX() + 5, GetY() + 5, GetPriority() + 1,
                            kNameAlignment, -1);
    }
    SetTextWhole(nameLabel, bowler ? bowler->PlayerName() : "", {kNameFont, kNameLabelFont, kSmallPrintFont});
}

void BowlingScoreSheet::ClearMarks()
{
    // Entries must go back to null, because ShowBall and ShowTotals draw an entry only while it is
    // null.
    for (vekText*& mark : marks) {
        if (mark) {
            mark->Hide();
            delete mark;
        }
        mark = nullptr;
    }
}

const char* BowlingScoreSheet::MarkText(i32 n) const
{
    return n >= 0 && n < kMarks && marks[n] ? marks[n]->GetText() : "";
}

vekText* BowlingScoreSheet::NewMark(const char* text, i32 width, i32 x, i32 y)
{
    auto* mark = new vekText;
    mark->InitText(text, kMarkFont, width, 12, x, y, GetPriority() + 1, kAlignLeft | kAlignTop, -1);
    mark->Show();
    return mark;
}

void BowlingScoreSheet::ShowBall(i32 f, i32 b, i32 p)
{
    if (!bowler || f < 0 || f >= Bowler::kFrames || b < 0 || b > 2)
        return;
    const i32 entry = 3 * f + b;
    if (!marks[entry]) {
        // RecordBall has already stored this ball, so the frame's pin total includes it. In an
        // ordinary frame 3 and 7 give "3" and "/"; in the tenth 10, 4, 6 give "X", "4" and "/".
        const BowlingFrame& frame = *bowler->frames[f];
        const bool tenth = f == Bowler::kFrames - 1;
        const bool previousTen = b > 0 && frame.pins[b - 1] == 10;
        std::string text = std::to_string(p);
        if (b == 0 || (tenth && previousTen) || (tenth && b == 2 && frame.pins[0] + frame.pins[1] == 10))
            text = p == 10 ? "X" : std::to_string(p);
        else if ((tenth && b == 2 && frame.pins[0] == 10 && frame.pins[1] + frame.pins[2] == 10) ||
                 frame.GetPinTotal() == 10)
            text = "/";
        // A first ball left in its frame, a second (or a strike's X) in the frame's ball box.
        i32 x = GetX() + kWidth - 38 + 13 * b;
        if (!tenth) {
            const i32 left = GetX() + kNameWidth + kFrameWidth * f;
            // Frame 2 begins 78 + 46 = 124 from the sheet's edge: an opening 7 is drawn at 129, a
            // strike at 138.
            x = left + (b == 0 && p != 10 ? 4 : kFrameWidth - 9) + (frame.GetPinTotal() != 10 ? 1 : 0);
        }
        marks[entry] = NewMark(text.c_str(), 11, x, GetY() + 17);
    }
    ShowTotals();
}

void BowlingScoreSheet::ShowTotals()
{
    if (!bowler)
        return;
    for (i32 i = 0; i < Bowler::kFrames; ++i) {
        const BowlingFrame* frame = bowler->frames[i];
        if (!frame)
            continue;
        // Two rolled balls without a pin are a scored frame, so this 0 is drawn, unlike that of an
        // open frame.
        const bool gutters = frame->total == 0 && frame->rolled[0] && frame->rolled[1] && frame->GetPinTotal() == 0;
        const i32 entry = i == Bowler::kFrames - 1 ? 30 : 3 * i + 2;
        if ((frame->total == 0 && !gutters) || marks[entry])
            continue;
        const i32 t = frame->total;
        // Shorter numbers start further right, to sit nearer the middle of the box.
        const i32 shift = t < 10 ? 11 : t < 100 ? 5 : 2;
        const i32 width = t < 10 ? 11 : t < 100 ? 22 : 33;
        const i32 left = i < Bowler::kFrames - 1 ? kNameWidth + kFrameWidth * i : kTenthX + (kWidth - kTenthX - kFrameWidth) / 2;
        marks[entry] = NewMark(std::to_string(t).c_str(), width, GetX() + left + 3 + shift, GetY() + 33);
    }
}

Bowler::~Bowler()
{
    for (BowlingFrame*& frame : frames) {
        delete frame;
        frame = nullptr;
    }
    if (scoreSheet) {
        scoreSheet->Hide();
        delete scoreSheet;
        scoreSheet = nullptr;
    }
}

bool SolSeatsInPlay() { return shell && shell->GetNumActivePlayers() > 0; }

bool Bowler::IsHuman() const
{
    if (!SolSeatsInPlay())
        return index < solBowlersWithoutShell;
    const Player* player = shell->GetPlayer(index);
    return player && player->IsHuman();
}

const char* Bowler::PlayerName() const
{
    // IsHuman is true here only if the shell returned a player, so the line below can use it
    // without a null test.
    if (!SolSeatsInPlay() || !IsHuman())
        return "";
    return shell->GetPlayer(index)->GetGameSettings()->name;
}

void Bowler::Reset()
{
    // Frames and sheet are made once and reused; a later reset only clears what they show and
    // hold.
    for (BowlingFrame*& frame : frames) {
        if (!frame)
            frame = new BowlingFrame;
        frame->Clear();
    }
    if (!scoreSheet) {
        scoreSheet = new BowlingScoreSheet(this);
        scoreSheet->SetView(BowlingScoreSheet::kView);
        scoreSheet->Init();
        // The art's own height stacks the sheets; a missing picture takes the sheet's design height.
        const i32 height = scoreSheet->GetHeight() > 0 ? scoreSheet->GetHeight() : kSheetHeight;
        scoreSheet->SetPosition(kSheetX, kSheetY + index * height);
        scoreSheet->SetPriority(1);
        scoreSheet->ShowName();
    }
    if (IsHuman()) {
        scoreSheet->ShowName();
        scoreSheet->ClearMarks();
        scoreSheet->Show();
    } else {
        scoreSheet->Hide();
        if (scoreSheet->nameLabel)
            scoreSheet->nameLabel->Hide();
    }
    currentBall = 0;
    currentFrame = 0;
}

// A negative ball or frame means the current one. Call this before AdvanceBall, since the scoring
// goes by currentBall and currentFrame. The totals are settled before the sheet draws, because
// drawing reads them.
void Bowler::RecordBall(i32 pins, i32 ball, i32 frame)
{
    const i32 f = frame < 0 ? currentFrame : frame;
    const i32 b = ball < 0 ? currentBall : ball;
    if (f < 0 || f >= kFrames || b < 0 || b > 2 || !frames[f])
        return;
    BowlingFrame& fr = *frames[f];
    // Ten pins on the second ball after a 0 are a spare and play no strike sound.
    if (pins == 10 && (b == 0 || fr.pins[b - 1] == 10))
        GetSolTable().PlaySound(kStrikeSound);
    fr.rolled[b] = 1;
    fr.pins[b] = pins;
    UpdateScores(f);
    if (scoreSheet)
        scoreSheet->ShowBall(f, b, pins);
}

i32 Bowler::GetPins(i32 ball, i32 frame) const
{
    const i32 f = frame < 0 ? currentFrame : frame;
    if (f < 0 || f >= kFrames || ball < 0 || ball > 2 || !frames[f])
        return 0;
    return frames[f]->pins[ball];
}

i32 Bowler::GetFrameTotal(i32 frame) const
{
    if (frame < 0 || frame >= kFrames || !frames[frame])
        return 0;
    return frames[frame]->total;
}

bool Bowler::IsStrike(i32 frame) const
{
    const i32 f = frame < 0 ? currentFrame : frame;
    return f >= 0 && f < kFrames && frames[f] && frames[f]->IsStrike();
}

bool Bowler::IsSpare(i32 frame) const
{
    const i32 f = frame < 0 ? currentFrame : frame;
    return f >= 0 && f < kFrames && frames[f] && frames[f]->IsSpare();
}

// Moves only the ball; on false the caller must move currentFrame on. The tenth frame gets a third
// ball only after a strike or spare: 10, 3 goes on, 4, 3 ends.
bool Bowler::AdvanceBall()
{
    if (currentFrame == kFrames - 1) {
        ++currentBall;
        if (currentBall >= 3)
            return false;
        if (currentBall == 2 && !IsStrike() && !IsSpare()) {
            currentBall = 0;
            return false;
        }
        return true;
    }
    if (IsStrike() || currentBall == 1) {
        currentBall = 0;
        return false;
    }
    currentBall = 1;
    return true;
}

// Earlier frames waiting for bonus pins are settled first, because this frame's total is built on
// the one before it.
void Bowler::UpdateScores(i32 f)
{
    const i32 b = currentBall;
    // Two strikes before this first ball: the older one is complete.
    if (b == 0 && f >= 2 && frames[f - 2]->total == 0 && frames[f - 2]->GetPinTotal() != 0)
        ScoreBonus(f - 2);
    if (b == 0 && f >= 1 && frames[f - 1]->total == 0 && frames[f - 1]->IsSpare())
        ScoreBonus(f - 1);
    if (b == 1 && f >= 1 && frames[f - 1]->total == 0 && frames[f - 1]->IsStrike())
        ScoreBonus(f - 1);
    // A tenth frame with a strike or spare waits for its third ball; an earlier one is left to
    // ScoreBonus, called once later balls are known.
    if (b == 2 || (b == 1 && !frames[f]->IsStrike() && !frames[f]->IsSpare()))
        frames[f]->total = GetFrameTotal(f - 1) + frames[f]->GetPinTotal();
}

// Strikes in frames 0 and 1 and then a 4 give frame 0 a total of 10 + 10 + 4 = 24. In the other
// case the next frame's pin total is the bonus: after its first ball that is one ball, right for a
// spare, and after its second it is two, right for a strike. The tenth frame is turned away, as
// its extra balls are in its own pin total.
void Bowler::ScoreBonus(i32 g)
{
    if (g < 0 || g >= kFrames - 1)
        return;
    if (currentFrame == g + 2)
        frames[g]->total = GetFrameTotal(g - 1) + 10 + frames[g + 1]->pins[0] + frames[g + 2]->pins[0];
    else if (currentFrame == g + 1)
        frames[g]->total = GetFrameTotal(g - 1) + 10 + frames[g + 1]->GetPinTotal();
}
