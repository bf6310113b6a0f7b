/*
 * Plays a seven-pile game in which a pile of exactly thirteen face-up cards, king to ace, leaves
 * the table. Taking runs is a side effect of the stuck and win tests: both call TakeCompletedRuns
 * first, which records each card as a move and adds 13 to the score. UndoWithRuns walks those
 * records back and then undoes the move before them. Undo sets holdRuns, which keeps both tests
 * from taking the restored run again until the next AfterMove has finished.
 */
#include "games/solitaire/rules/Spider.h"

#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/core/SolTable.h"

#include <cstring>

namespace {

constexpr i32 kCapacity = 25;
constexpr i32 kRun = 13;
// The larger stock of 31 cards at seven a deal makes four full deals and one of three.
constexpr i32 kStockDeals = 5;

// The pile the stock serves next, and the undo's counts: one value each for the program's run.
i32 turn = 0;
SolRunUndo runUndo;

// The pile must hold the run and nothing else, so a run lying on other cards does not count; suits
// are not compared. Index 0 must be rank 13 - 0 and index 12 rank 13 - 12.
bool IsCompletedRun(SolHand* pile)
{
    if (!pile || pile->Size() != kRun)
        return false;
    for (i32 k = 0; k < kRun; ++k)
        if (!pile->At(k)->IsFaceUp() || pile->At(k)->GetRank() != kRun - k)
            return false;
    return true;
}

}  // namespace

i32 TakeCompletedRuns(Solitaire_Game& game, i32 piles)
{
    i32 runs = 0;
    for (i32 p = 0; p < piles; ++p) {
        SolHand* pile = game.GetHand(p);
        if (!IsCompletedRun(pile))
            continue;
        for (i32 k = 0; k < kRun; ++k) {
            // Taking from the top gives the king the last move number, so an undo, going
            // backwards, returns the king first and the ace last.
            SolCard* card = pile->GetTopCard();
            // Each card is a move of its own, marked as part of a run that left the table.
            game.chainedMove = true;
            card->PushHistory();
            pile->RemoveCard(card);
            card->Hide();
            card->hand = nullptr;
        }
        game.score += kRun;
        ++runs;
    }
    return runs;
}

void ShowRunCard(SolCard* card)
{
    // Works only while the card has no pile and the run's record is still its newest.
    if (card && !card->hand && card->Newest().chainMark)
        card->Show();
}

// Calls itself for each further run card. For one run, runCards climbs from 1 at the king to 13 at
// the ace, then falls as the calls return; the outermost brings it to 0, undoes the move before
// the run and takes 13 * (13 / 13) off the score. A plain undo takes the count to -1, which is set
// back to 0.
void UndoWithRuns(Solitaire_Game& game, SolRunUndo& counts)
{
    Solitaire_Deck* deck = game.deck;
    game.undoing = true;
    bool undidRunCard = false;
    if (deck->moveCounter > 0) {
        const i32 number = deck->moveCounter - 1;
        for (i32 i = deck->Size() - 1; i >= 0; --i) {
            SolCard* card = deck->At(i);
            if (card->Newest().moveNumber != number)
                continue;
            const bool runCard = card->Newest().chainMark;
            card->UndoMove();
            if (runCard) {
                undidRunCard = true;
                ++counts.runCards;
                ++counts.putBack;
            }
        }
    }
    if (game.stock)
        game.stock->Redraw();
    if (--deck->moveCounter < 1) {
        deck->moveCounter = 0;
        game.ShowUndo(false);
    }
    if (game.undoAgain)
        UndoWithRuns(game, counts);
    // The run's next card down, king to ace, each its own move. Only a run's card leads on: the
    // move after a run left is undone alone.
    for (i32 i = 0; undidRunCard && i < deck->Size(); ++i) {
        const SolMoveRecord& record = deck->At(i)->Newest();
        if (record.chainMark && record.moveNumber == deck->moveCounter - 1) {
            UndoWithRuns(game, counts);
            // The call above has already followed the rest of the chain and lowered the counter,
            // so the scan must stop.
            break;
        }
    }
    if (--counts.runCards == 0) {
        // Back in the undo that began the chain: the move the runs left after goes too.
        UndoWithRuns(game, counts);
        game.score -= kRun * (counts.putBack / kRun);
        counts.putBack = 0;
    }
    if (counts.runCards < 0)
        counts.runCards = 0;
    game.undoing = false;
    game.UpdateHighlights();
    game.HideScoreDisplay();
}

i32 DescendingRunScore(Solitaire_Game& game, i32 piles, bool sameSuit)
{
    i32 total = 0;
    for (i32 p = 0; p < piles; ++p) {
        SolHand* pile = game.GetHand(p);
        if (!pile || pile->Size() < 2)
            continue;
        i32 first = 0;
        while (first < pile->Size() && !pile->At(first)->IsFaceUp())
            ++first;
        bool inRun = false;
        for (i32 k = first + 1; k < pile->Size(); ++k) {
            SolCard* below = pile->At(k - 1);
            SolCard* card = pile->At(k);
            const bool link = card->IsFaceUp() && below->IsFaceUp() && card->GetRank() + 1 == below->GetRank() &&
                              (!sameSuit || SolHand::IsSameSuit(card, below));
            // A run's first link brings in two cards, each later one a single card: 9 8 7 scores 2
            // + 1, and 4 3 after it 2 more.
            if (link)
                total += inRun ? 1 : 2;
            inRun = link;
        }
    }
    return total;
}

bool SpiderHasMove(Solitaire_Game& game, i32 piles, i32 capacity)
{
    for (i32 t = 0; t < piles; ++t) {
        SolHand* onto = game.GetHand(t);
        SolCard* top = onto->GetTopCard();
        if (!top)
            return true;
        for (i32 s = 0; s < piles; ++s) {
            SolHand* from = game.GetHand(s);
            if (s == t)
                continue;
            // Face-down cards are passed over, not a stop.
            for (i32 k = 0; k < from->Size(); ++k) {
                SolCard* card = from->At(from->Size() - 1 - k);
                // With k cards above it, k + 1 cards would move: at a capacity of 25, a pile of 23
                // takes two (23 + 1 < 25) but not three.
                if (card->IsFaceUp() && onto->Size() + k < capacity && from->IsDownByStep(top, card) &&
                    (k == 0 || from->IsMovableRun(card)))
                    return true;
            }
        }
    }
    return false;
}

// A completed run leaves before the stuck test looks, so the move that completes it is never the
// last one.
bool SpiderMovesLeft(Solitaire_Game& game, i32 piles, bool hold)
{
    if (!hold)
        TakeCompletedRuns(game, piles);
    if (game.stock && game.stock->Size() > 0)
        return true;
    return SpiderHasMove(game, piles, kCapacity);
}

bool SpiderIsWon(Solitaire_Game& game, i32 piles, bool hold)
{
    if (!hold)
        TakeCompletedRuns(game, piles);
    for (i32 p = 0; p < piles; ++p)
        if (game.GetHand(p)->Size() > 0)
            return false;
    return true;
}

i32 SpiderScore(Solitaire_Game& game, i32 piles)
{
    if (!game.gameOver && game.NoMovesMade())
        return 0;
    // Taking a run off keeps the total: its twelve links score 2 + 11 = 13 on the table, and
    // game.score then holds the same 13.
    return DescendingRunScore(game, piles, false) + game.score;
}

Solitaire_Game* MakeSpider() { return new Spider; }

i32 Spider::GetTurn() { return turn; }
void Spider::SetTurn(i32 value) { turn = value; }
SolRunUndo& Spider::RunUndo() { return runUndo; }

void Spider::InitGame()
{
    dealFourCards = GetOption(0);
    // 52 cards less 7 * 4 dealt leave 24; less 7 * 3 they leave 31.
    stockSize = dealFourCards ? 24 : 31;
    cardsPerDeal = kPiles;
}

void Spider::CreateHands()
{
    piles.Create(SPIDER_GAME_ID);
    for (SpiderHand* pile : piles.piles)
        if (pile)
            pile->numFaceDown = dealFourCards ? 3 : 2;
}

SolHand* Spider::GetStockTarget()
{
    // The wrap waits for the next request: after the last pile is served, turn stays at 7 until
    // then.
    if (turn >= kPiles)
        turn = 0;
    return piles[turn++];
}

// The deal goes round the piles in order, so the last pile is the last to reach its full count.
bool Spider::IsDealFinished(SolHand* hand) { return hand == piles[kPiles - 1] && hand->Size() == (dealFourCards ? 4 : 3); }

void Spider::OnDealDone()
{
    if (stock)
        stock->Redraw();
    MarkTime(true);
}

void Spider::AfterMove()
{
    Solitaire_Game::AfterMove();
    // Cleared after the frame's step, so that the step following an undo still sees the hold.
    holdRuns = false;
}

void Spider::SaveGame(void* block)
{
    // The shared part goes behind the game's own 232 bytes, which hold the piles.
    SaveCommon(savedState + kSpiderBlock.OwnSize());
    WriteSolBlockPiles(kSpiderBlock, *this, savedState);
    std::memcpy(block, savedState, sizeof savedState);
}

void Spider::RestoreGame(const void* block)
{
    // Copied first, because the shared part and the piles are read back from savedState.
    std::memcpy(savedState, block, sizeof savedState);
    Solitaire_Game::RestoreGame(block);
    RestoreCommon(savedState + kSpiderBlock.OwnSize());
    RestoreSolBlockPiles(kSpiderBlock, *this, savedState);
    MarkTime(true);
    GetSolTable().SetScriptState(SOL_SCRIPT_IDLE, 0);
}

// Runs that left the table are in play and in no pile; every stock deal may take a pile one
// past its capacity.
bool Spider::IsSoundBlock(const u8* region, size_t size)
{
    return IsSoundSolBlock(kSpiderBlock, region, size, kStockDeals, 52);
}

bool Spider::MovesLeft() { return SpiderMovesLeft(*this, kPiles, holdRuns); }

void Spider::Undo()
{
    const i32 before = deck->moveCounter;
    UndoWithRuns(*this, runUndo);
    // With nothing to undo the counter stays at 0 and no hold is set.
    holdRuns = deck->moveCounter != before;
}

void Spider::RefreshHands()
{
    // Noted before the frame's refresh, to tell whether the deal size changed; a game with moves
    // made is not dealt anew.
    const u8 before = dealFourCards;
    Solitaire_Game::RefreshHands();
    if (NoMovesMade() && dealFourCards != before)
        BeginNewGame();
}

bool Spider::IsWon() { return SpiderIsWon(*this, kPiles, holdRuns); }

i32 Spider::GetScore() { return SpiderScore(*this, kPiles); }
