/*
 * Plays and scores a five by five grid filled with cards turned one at a time from the stock.
 * OnDealDone turns the first card; each turned card then goes to a cell or, if the option allows
 * it, to the discard. AfterMove ends the game once no cell is empty. The score is worked out
 * afresh from the cells, with LineValue passing each full line to PokrSquareHandValue.
 */
#include "games/solitaire/rules/PokrSquare.h"

#include "games/solitaire/core/SolButtons.h"
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolScripts.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/core/SolTable.h"
#include "veklib/vekView.h"

#include <cstring>

namespace {

constexpr i32 kAnyCard = 4;
constexpr i32 kNothing = 0;

// The hands' points, best first, and the kind each stands for in PokrSquareHandKind.
constexpr i32 kRoyal = 100, kStraightFlush = 60, kFour = 30, kFullHouse = 20, kFlush = 10, kStraight = 25,
              kThree = 15, kTwoPair = 5, kPair = 2;

// Pair kind of ranks sorted highest first: 1 four, 2 full house, 3 three, 4 two pair, 5 a pair.
i32 PairKind(const PokrCard (&c)[5])
{
    // g1 counts the first group of equal ranks and g2 a second one, so equal ranks must be
    // neighbours. K K 5 5 5 gives g1 = 2, g2 = 3, a full house.
    i32 g1 = 1, g2 = 1;
    bool broken = false;
    for (i32 i = 1; i < 5; ++i) {
        if (c[i].rank == c[i - 1].rank) {
            if (broken && g1 > 1) {
                ++g2;
            } else {
                ++g1;
                // Cleared so that a group found after single cards goes on growing in g1: K 9 9 9
                // 4 ends with g1 = 3. If it stayed set, the third 9 would go to g2 and the hand
                // would look like two pairs.
                broken = false;
            }
        } else {
            broken = true;
        }
    }
    if (g1 == 4 || g2 == 4)
        return 1;
    if ((g1 == 3 && g2 == 2) || (g1 == 2 && g2 == 3))
        return 2;
    if (g1 == 3 || g2 == 3)
        return 3;
    if (g1 == 2 && g2 == 2)
        return 4;
    if (g1 == 2 || g2 == 2)
        return 5;
    return 0;
}

// Ordered as the work pile orders them: a card at least as high as the first goes in front, else
// after the last card not below it.
void SortByRank(PokrCard (&c)[5])
{
    PokrCard sorted[5];
    i32 n = 0;
    for (const PokrCard& card : c) {
        if (n == 0 || sorted[0].rank <= card.rank) {
            for (i32 k = n; k > 0; --k)
                sorted[k] = sorted[k - 1];
            sorted[0] = card;
        } else {
            i32 at = n - 1;
            // The front card is known to be higher than this one, so the search can stop at index
            // 0. Adding 7 to 9, 5 passes the 5, stops at the 9 and gives 9, 7, 5.
            while (at > 0 && sorted[at].rank < card.rank)
                --at;
            for (i32 k = n; k > at + 1; --k)
                sorted[k] = sorted[k - 1];
            sorted[at + 1] = card;
        }
        ++n;
    }
    for (i32 i = 0; i < 5; ++i)
        c[i] = sorted[i];
}

}  // namespace

i32 PokrSquareHandValue(const PokrCard (&cards)[5])
{
    // Sorted as a copy, so the caller's cards keep their order.
    PokrCard c[5] = {cards[0], cards[1], cards[2], cards[3], cards[4]};
    SortByRank(c);
    bool flush = true, straight = true;
    for (i32 i = 1; i < 5; ++i) {
        flush = flush && c[i].suit == c[0].suit;
        straight = straight && c[i].rank == c[0].rank - i;
    }
    // The ace ranks 1 and sorts last. 5 4 3 2 1 passes the loop as it is, but K Q J 10 A becomes
    // 13 12 11 10 1, which breaks the step of one and needs its own test.
    const bool aceHigh = c[0].rank == 13 && c[1].rank == 12 && c[2].rank == 11 && c[3].rank == 10 && c[4].rank == 1;
    straight = straight || aceHigh;
    const i32 kind = PairKind(c);
    // A plain straight from a king ends at 9, so a king in front and an ace at the back occur only
    // in the ace-high one.
    if (flush && straight && c[0].rank == 13 && c[4].rank == 1)
        return kRoyal;
    if (flush && straight)
        return kStraightFlush;
    if (kind == 1)
        return kFour;
    if (kind == 2)
        return kFullHouse;
    // A hand that is both flush and straight has already returned, so the order of these two tests
    // does not affect the result, though the straight is worth more.
    if (flush)
        return kFlush;
    if (straight)
        return kStraight;
    if (kind == 3)
        return kThree;
    if (kind == 4)
        return kTwoPair;
    if (kind == 5)
        return kPair;
    return 0;
}

i32 PokrSquareHandKind(i32 value)
{
    // The index is the kind, so the points must all differ for the lookup to work: 25 gives 4, a
    // straight, and a value not in the table gives -1.
    static constexpr i32 kByKind[] = {0, kPair, kTwoPair, kThree, kStraight, kFlush, kFullHouse, kFour, kStraightFlush, kRoyal};
    for (i32 k = 0; k < 10; ++k)
        if (kByKind[k] == value)
            return k;
    return -1;
}

Solitaire_Game* MakePokrSquare() { return new PokrSquare; }

void PokrSquare::InitGame()
{
    noDiscard = GetOption(0);
    cardsPerDeal = 1;
    stockSize = 52;
}

void PokrSquare::ShowDiscard()
{
    SolHand* discard = piles[kDiscard];
    // The pile's rule and its outline both follow noDiscard, so this is called again after the
    // piles are created or restored.
    discard->emptyRule = noDiscard ? kNothing : kAnyCard;
    if (vekView* outline = discard->outlineView) {
        if (noDiscard)
            outline->Hide();
        else
            outline->Show();
    }
}

void PokrSquare::CreateHands()
{
    piles.Create(POKRSQUARE_GAME_ID);
    ShowDiscard();
}

// The whole deck stays in the stock: the deal lays nothing.
void PokrSquare::PrepareDeal()
{
    dealing = false;
    SkipSolDealToEnd();
}

void PokrSquare::OnDealDone()
{
    // Raised only while the first card is turned from the stock, and lowered again before the
    // redraw.
    dealing = true;
    if (stock)
        stock->DealCards();
    if (SolCard* card = piles[kTurned]->GetTopCard()) {
        // The card is put straight at the pile's next place and shown face up.
        card->SetPosition(piles[kTurned]->GetNextX(), piles[kTurned]->GetNextY());
        card->ShowFace();
    }
    dealing = false;
    if (stock)
        stock->Redraw();
    MarkTime(true);
}

bool PokrSquare::OnTurned(SolCard* card) const { return card && card->hand == piles[kTurned]; }

i32 PokrSquare::FindFoundationFor(SolCard* card)
{
    if (OnTurned(card) && !noDiscard && piles[kDiscard]->Size() < piles[kDiscard]->capacity)
        return kDiscard;
    return -1;
}

i32 PokrSquare::FindTableauFor(SolCard* card)
{
    // A turned card is offered the discard while that has room, then the first empty cell. With
    // noDiscard set it gets no target, and the player must pick the cell.
    if (!OnTurned(card) || noDiscard)
        return -1;
    if (piles[kDiscard]->Size() < piles[kDiscard]->capacity)
        return kDiscard;
    for (i32 i = 0; i < kCells; ++i)
        if (piles[i]->Size() == 0)
            return i;
    return -1;
}

void PokrSquare::AfterMove()
{
    SolTable& table = GetSolTable();
    table.EnableCommand(SOL_COMMAND_SAVE, true);
    const bool undoable = !NoMovesMade() && deck->moveCounter > 0;
    ShowUndo(undoable);
    // Filling the last cell ends the game even if the stock still has cards. The final score is
    // stored before the script state is chosen, and a win already recorded is not celebrated
    // again.
    if (!MovesLeft()) {
        MarkTime(false);
        score = GetScore();
        gameOver = true;
        table.SetScriptState(IsWon() && !winRecorded ? SOL_SCRIPT_CELEBRATE : SOL_SCRIPT_END, 0);
    }
    UpdateHighlights();
}

void PokrSquare::SaveGame(void* block)
{
    SaveCommon(savedState + kPokrSquareBlock.OwnSize());
    WriteSolBlockPiles(kPokrSquareBlock, *this, savedState);
    std::memcpy(block, savedState, sizeof savedState);
}

void PokrSquare::RestoreGame(const void* block)
{
    std::memcpy(savedState, block, sizeof savedState);
    Solitaire_Game::RestoreGame(block);
    RestoreCommon(savedState + kPokrSquareBlock.OwnSize());
    RestoreSolBlockPiles(kPokrSquareBlock, *this, savedState);
    ShowDiscard();
    MarkTime(true);
    GetSolTable().SetScriptState(SOL_SCRIPT_IDLE, 0);
}

bool PokrSquare::IsSoundBlock(const u8* region, size_t size) { return IsSoundSolBlock(kPokrSquareBlock, region, size); }

bool PokrSquare::MovesLeft()
{
    for (i32 i = 0; i < kCells; ++i)
        if (piles[i]->Size() == 0)
            return true;
    return false;
}

void PokrSquare::RefreshHands()
{
    Solitaire_Game::RefreshHands();
    if (NoMovesMade())
        ShowDiscard();
}

i32 PokrSquare::LineValue(i32 line)
{
    PokrCard cards[5];
    for (i32 k = 0; k < 5; ++k) {
        const i32 cell = line < 5 ? 5 * line + k : line - 5 + 5 * k;
        const SolCard* card = piles[cell]->GetTopCard();
        // A line with a gap is worth nothing yet, even if its cards already hold a pair.
        if (!card)
            return 0;
        cards[k] = {card->GetRank(), card->GetSuit()};
    }
    return PokrSquareHandValue(cards);
}

i32 PokrSquare::GetScore()
{
    if (!gameOver && NoMovesMade())
        return 0;
    i32 total = 0;
    // Each cell lies in one line of either direction, so a card can score twice.
    for (i32 line = 0; line < 10; ++line)
        total += LineValue(line);
    return total;
}
