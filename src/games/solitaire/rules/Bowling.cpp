/*
 * Plays bowling with cards: ten piles are the pins, two more take misses, and a ball's score is
 * the number of pins it fills. After each move AfterMove calls CheckBall, which sees whether the
 * ball is over, records it with the current Bowler and either lets the rack stand, renews it, or
 * passes the turn through NextTurn. The bowlers keep the scores across racks, while piles and
 * stock are set up again for each new one. The game ends with the last bowler's tenth frame.
 */
#include "games/solitaire/rules/Bowling.h"

#include "base/DebugOutput.h"
#include "base/MessageTexts.h"
#include "card/TableText.h"
#include "games/solitaire/core/SolButtons.h"
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolScripts.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/core/SolTable.h"
#include "shell/Shell.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/vekView.h"

#include <cstring>
#include <string>

namespace {

constexpr i32 kSummaryText = 3101068;
constexpr i32 kLastFrame = Bowler::kFrames - 1;

}  // namespace

Solitaire_Game* MakeBowling() { return new Bowling; }

Bowling::Bowling()
{
    numBowlers = SolSeatsInPlay() ? shell->GetNumActivePlayers() : solBowlersWithoutShell;
    // At least one bowler is needed, since NextTurn divides by this count and indexes the last
    // bowler with it.
    if (numBowlers < 1)
        numBowlers = 1;
    if (numBowlers > kMaxBowlers)
        numBowlers = kMaxBowlers;
}

Bowling::~Bowling()
{
    for (Bowler*& bowler : bowlers) {
        delete bowler;
        bowler = nullptr;
    }
    if (turnMarker) {
        turnMarker->Hide();
        delete turnMarker;
        turnMarker = nullptr;
    }
}

void Bowling::InitGame()
{
    smallMissPiles = GetOption(0);
    cardsPerDeal = 1;
    stockSize = 52;
}

void Bowling::SetMissCapacity()
{
    piles[kFirstMiss]->capacity = smallMissPiles ? 2 : 3;
    piles[kSecondMiss]->capacity = smallMissPiles ? 2 : 3;
}

void Bowling::CreateHands()
{
    piles.Create(BOWLING_GAME_ID);
    SetMissCapacity();
    // Every seat gets a bowler, even those beyond numBowlers, because RestoreGame can raise that
    // count up to kMaxBowlers.
    for (i32 i = 0; i < kMaxBowlers; ++i) {
        if (!bowlers[i])
            bowlers[i] = new Bowler(i);
        bowlers[i]->Reset();
    }
    currentBowler = 0;
    PlaceTurnMarker();
}

void Bowling::PlaceTurnMarker()
{
    if (!turnMarker) {
        turnMarker = new vekView;
        turnMarker->SetView(kMarkerView);
        turnMarker->Init();
    }
    BowlingScoreSheet* sheet = CurrentBowler() ? CurrentBowler()->scoreSheet : nullptr;
    if (!sheet)
        return;
    turnMarker->SetPriority(sheet->GetPriority() + 1);
    turnMarker->SetPosition(sheet->GetX(), sheet->GetY());
}

// The whole deck stays in the stock: the deal lays nothing.
void Bowling::PrepareDeal()
{
    dealing = false;
    SkipSolDealToEnd();
}

void Bowling::OnDealDone()
{
    dealing = false;
    if (stock)
        stock->Redraw();
    MarkTime(true);
}

i32 Bowling::FindFoundationFor(SolCard* card)
{
    if (!card || card->hand != piles[kTurned])
        return -1;
    for (i32 i = 0; i < kPins; ++i) {
        const SolCard* bottom = piles[i]->At(0);
        // A pin started with the same rank is preferred to an earlier pin that would merely accept
        // the card.
        if (bottom && bottom->GetRank() == card->GetRank())
            return i;
    }
    for (i32 i = 0; i < kPins; ++i)
        if (piles[i]->CanAccept(card))
            return i;
    return -1;
}

i32 Bowling::FindTableauFor(SolCard* card)
{
    if (!card || card->hand != piles[kTurned])
        return -1;
    for (i32 i = kFirstMiss; i <= kSecondMiss; ++i)
        if (piles[i]->CanAccept(card))
            return i;
    return -1;
}

bool Bowling::Full(i32 pile) const { return piles[pile]->Size() == piles[pile]->capacity; }

bool Bowling::AllPinsFilled() const { return FilledPins() == kPins; }

i32 Bowling::FilledPins() const
{
    i32 filled = 0;
    // A pin counts once, however many cards lie on it.
    for (i32 i = 0; i < kPins; ++i)
        filled += piles[i]->Size() > 0 ? 1 : 0;
    return filled;
}

bool Bowling::CheckBall()
{
    Bowler* bowler = CurrentBowler();
    if (!bowler || bowler->currentFrame > kLastFrame)
        return false;
    const i32 f = bowler->currentFrame, b = bowler->currentBall;
    const BowlingFrame& frame = *bowler->frames[f];
    const i32 p0 = frame.pins[0], p1 = frame.pins[1];
    // The balls bowled at a fresh rack put their misses on the first pile, so its filling ends them.
    bool fresh = b == 0;
    if (f == kLastFrame)
        fresh = fresh || (b == 1 && p0 == 10) || (b == 2 && p0 == 10 && p1 == 10) || (b == 2 && frame.IsSpare());
    // A ball at a rack already bowled at goes on past a full first miss pile, until the second is
    // full or all pins are filled.
    const bool ends = AllPinsFilled() || Full(kSecondMiss) || (Full(kFirstMiss) && fresh);
    if (!ends)
        return false;

    // Pins filled by an earlier ball at the same rack come off: 6 pins, then all ten filled,
    // records 4. In the tenth frame 10, 4 and then nine filled records 9 - 4 = 5, as the rack was
    // renewed after the strike. After two strikes or a spare the rack is new and nothing comes
    // off.
    i32 count = FilledPins();
    if (b > 0) {
        if (f == kLastFrame && b == 1 && p0 == 10) {
        } else if (f == kLastFrame && b == 2 && (p0 + p1 == 10 || p0 + p1 == 20)) {
        } else if (f == kLastFrame && b == 2 && p0 == 10) {
            count -= p1;
        } else {
            count -= p0;
        }
    }
    bowler->RecordBall(count);
    // The ball is now scored, so its moves must not be undone. Clearing the histories and the
    // counter ensures that, and AfterMove hides the undo button when it finds the counter at 0.
    for (i32 i = 0; i < deck->Size(); ++i)
        for (SolMoveRecord& record : deck->At(i)->history)
            record = SolMoveRecord{};
    deck->moveCounter = 0;

    if (!bowler->AdvanceBall()) {
        NextTurn();
    } else if (f == kLastFrame) {
        const i32 nb = bowler->currentBall;
        // Read again, because p0 and p1 were copied before RecordBall stored this ball.
        const i32 q0 = frame.pins[0], q1 = frame.pins[1];
        if ((nb == 1 && q0 == 10) || (nb == 2 && q0 == 10 && q1 == 10) || (nb == 2 && frame.IsSpare()))
            ResetRack();
    }
    return true;
}

void Bowling::NextTurn()
{
    for (i32 i = 0; i < numBowlers; ++i) {
        std::string line = FormatTableText(GetText(kSummaryText), {std::to_string(i)});
        for (i32 f = 0; f < Bowler::kFrames; ++f)
            line += std::to_string(bowlers[i]->GetFrameTotal(f)) + " ";
        line += "\n";
        WriteDebugLogOnly(line.c_str());
    }
    // This must come before currentBowler changes, or the wrong bowler's frame would move on.
    ++CurrentBowler()->currentFrame;
    ResetRack();
    currentBowler = (currentBowler + 1) % numBowlers;
    CurrentBowler()->currentBall = 0;
    PlaceTurnMarker();
    lastBlinkTime = GetSystemMilliseconds();
    // Turns go round in order, so the last bowler's tenth frame is the last of the game. The
    // second test catches a game total of 0, which otherwise looks unscored.
    const BowlingFrame& last = *bowlers[numBowlers - 1]->frames[kLastFrame];
    if (last.total != 0 || (last.rolled[0] && last.rolled[1] && last.GetPinTotal() == 0))
        gameOver = true;
}

// Sets up piles and a shuffled stock without going through CreateHands, which would also reset
// every bowler's frames. The miss capacities are set again after the piles are created.
void Bowling::ResetRack()
{
    for (i32 i = 0; i < deck->Size(); ++i) {
        SolCard* card = deck->At(i);
        card->hand = nullptr;
        card->inPlay = false;
    }
    piles.Create(BOWLING_GAME_ID);
    SetMissCapacity();
    ShuffleDeck(false);
    CreateStock();
    if (stock)
        stock->Redraw();
}

void Bowling::AfterMove()
{
    // A finished ball has no history left to take back.
    const bool undoable = !NoMovesMade() && deck->moveCounter > 0;
    ShowUndo(undoable);
    CheckBall();
    if (!(deck->moveCounter > 0))
        ShowUndo(false);
    if (gameOver) {
        // The score must be set before the base class's step, which is run only once the game is
        // over.
        score = bowlers[0]->GetFrameTotal(kLastFrame);
        Solitaire_Game::AfterMove();
        return;
    }
    UpdateHighlights();
}

void Bowling::SaveGame(void* block)
{
    SaveCommon(savedState + kBowlingBlock.OwnSize());
    WriteSolBlockPiles(kBowlingBlock, *this, savedState);
    savedState[kBowlersOffset] = static_cast<u8>(numBowlers);
    std::memcpy(block, savedState, sizeof savedState);
}

void Bowling::RestoreGame(const void* block)
{
    std::memcpy(savedState, block, sizeof savedState);
    Solitaire_Game::RestoreGame(block);
    RestoreCommon(savedState + kBowlingBlock.OwnSize());
    // The byte is read as signed, so 255 becomes -1; a count outside 1 to kMaxBowlers falls back
    // to 1.
    const i32 saved = static_cast<i8>(savedState[kBowlersOffset]);
    numBowlers = saved >= 1 && saved <= kMaxBowlers ? saved : 1;
    RestoreSolBlockPiles(kBowlingBlock, *this, savedState);
    MarkTime(true);
    GetSolTable().SetScriptState(SOL_SCRIPT_IDLE, 0);
}

bool Bowling::IsSoundBlock(const u8* region, size_t size) { return IsSoundSolBlock(kBowlingBlock, region, size); }

bool Bowling::NoMovesMade()
{
    // The frame test keeps a later frame from passing for a new game, even though CheckBall sets
    // the move counter back to 0.
    return Solitaire_Game::NoMovesMade() && bowlers[0] && bowlers[0]->currentFrame == 0;
}

void Bowling::RefreshHands()
{
    Solitaire_Game::RefreshHands();
    if (NoMovesMade())
        SetMissCapacity();
}

void Bowling::Doit()
{
    Bowler* bowler = CurrentBowler();
    if (numBowlers < 2 || !bowler || !bowler->scoreSheet || !turnMarker)
        return;
    const u32 now = GetSystemMilliseconds();
    // The unsigned difference stays right when the clock wraps: from 10 before the wrap to 5 after
    // it gives 15.
    if (now - lastBlinkTime < kBlinkMs)
        return;
    if (turnMarker->IsVisible())
        turnMarker->Hide();
    else
        turnMarker->Show();
    lastBlinkTime = now;
}

i32 Bowling::GetFinalScore()
{
    // Frames still waiting for bonus pins hold 0 and are passed over. With 61 in frame 4 and an
    // open strike in frame 5 the result is 61.
    for (i32 f = kLastFrame; f >= 0; --f)
        if (const i32 total = bowlers[0] ? bowlers[0]->GetFrameTotal(f) : 0)
            return total;
    return 0;
}
