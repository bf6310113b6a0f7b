/*
 * Plays and scores a square of sixteen cells whose eight lines count as cribbage hands. LineCards
 * turns piles into plain ranks and suits, CountCribLine scores them without touching the table,
 * and both GetScore and ShowScoreDetails build on that pair. AfterMove closes the game: once no
 * cell is empty it sets gameOver, and IsWon then asks the stock for the starter and fixes the
 * score. That flag switches the counting from four positions to five, so it has to be set before
 * the finished square is scored.
 */
#include "games/solitaire/rules/CribSquare.h"

#include "base/Assert.h"
#include "base/MessageTexts.h"
#include "card/TableText.h"
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolScripts.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/core/SolTable.h"
#include "veklib/vekPlane.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <cstring>

namespace {

constexpr const char* kSource = "card\\solgames";
constexpr i32 kAnyCard = 4;
constexpr i32 kNothing = 0;
constexpr i32 kJack = 11;

// The cells of each line: the rows, then the columns.
constexpr i32 kLineCells[CribSquare::kLines][4] = {{0, 1, 2, 3},  {4, 5, 6, 7},  {8, 9, 10, 11}, {12, 13, 14, 15},
                                                   {0, 4, 8, 12}, {1, 5, 9, 13}, {2, 6, 10, 14}, {3, 7, 11, 15}};

// The score boxes: font, size, drawing priority, background, and the ids they take on the plane.
constexpr i32 kBoxFont = 4, kBoxWidth = 54, kBoxHeight = 77, kBoxPriority = 100, kBoxMargin = 3;
constexpr i32 kBoxIdBase = 3101240;

// Texts of the score boxes.
constexpr i32 kFifteenTexts[] = {3101188, 3101189, 3101190, 3101191};  // 2, 4, 6, 8 points
constexpr i32 kPairText = 3101192, kTwoPairsText = 3101193, kThreeText = 3101194, kFourText = 3101195;
constexpr i32 kRunText = 3101196, kFlushText = 3101197, kNobsText = 3101198;

// Court cards count ten towards a fifteen; runs and pairs compare the real rank instead.
i32 CountValue(const CribCard& c) { return c.rank > 10 ? 10 : c.rank; }

// Takes the positions in any order. With repeated ranks ruled out, the distances from the lowest
// card add up to 3, 6 or 10 only when the ranks are consecutive: 5, 3, 4 gives 12 - 3 * 3 = 3,
// while 3, 4, 6 gives 13 - 9 = 4. Callers pass sizes 3 to 5, and the ace is low only.
bool IsRun(const CribCard (&c)[5], const i32* at, i32 size)
{
    i32 low = 14, sum = 0;
    for (i32 i = 0; i < size; ++i) {
        for (i32 j = i + 1; j < size; ++j)
            if (c[at[i]].rank == c[at[j]].rank)
                return false;
        low = c[at[i]].rank < low ? c[at[i]].rank : low;
        sum += c[at[i]].rank;
    }
    const i32 rise = size == 3 ? 3 : size == 4 ? 6 : 10;
    return sum - size * low == rise;
}

void Append(std::string& out, const std::string& text)
{
    if (!out.empty())
        out += "\n";
    out += text;
}

}  // namespace

CribCounts CountCribLine(const CribCard (&c)[5], i32 n, CribCard next)
{
    CribCounts counts;
    // Every set of positions, as bit masks over the n positions.
    i32 equalFour = 0, equalThree = 0, tripleRank = 0, runsFour = 0, runsThree = 0;
    // With n = 5 the masks run from 1 to 31, and bit p stands for position p, so each combination
    // of cards is looked at exactly once.
    for (i32 mask = 1; mask < 1 << n; ++mask) {
        i32 at[5], size = 0;
        bool empty = false;
        for (i32 p = 0; p < n; ++p) {
            if (mask & 1 << p) {
                at[size++] = p;
                empty = empty || c[p].rank == 0;
            }
        }
        // No single card scores, and dropping sets with a gap is what lets a half-filled line be
        // counted.
        if (empty || size < 2)
            continue;
        i32 sum = 0;
        bool equal = true;
        for (i32 i = 0; i < size; ++i) {
            sum += CountValue(c[at[i]]);
            equal = equal && c[at[i]].rank == c[at[0]].rank;
        }
        // Each set scores by itself: 5, 5, J, K makes fifteen in four ways, worth 8.
        if (sum == 15)
            counts.fifteens += 2;
        if (equal && size == 4)
            ++equalFour;
        if (equal && size == 3) {
            ++equalThree;
            tripleRank = c[at[0]].rank;
        }
        if (size == 5 && IsRun(c, at, 5))
            counts.runs = -1;
        if (size == 4 && IsRun(c, at, 4))
            ++runsFour;
        if (size == 3 && IsRun(c, at, 3))
            ++runsThree;
    }
    counts.pairs = 12 * equalFour;
    // Four of a kind also contains four triples and six pairs, so it must stop here at 12.
    // Otherwise a triple gives 6 and its own rank is left out of the pair search: 7, 7, 7, K, K
    // comes to 6 + 2 = 8.
    if (counts.pairs != 12) {
        counts.pairs = 6 * equalThree;
        for (i32 i = 0; i < n; ++i)
            for (i32 j = i + 1; j < n; ++j)
                if (c[i].rank != 0 && c[i].rank == c[j].rank && c[i].rank != tripleRank)
                    counts.pairs += 2;
    }
    // The -1 marks a run of all five, which hides the shorter runs inside it. Likewise a run of
    // four hides those of three: 2, 3, 4, 5, 5 holds two runs of four and scores 8, while 3, 3, 4,
    // 5 scores two runs of three, 6.
    if (counts.runs == -1)
        counts.runs = 5;
    else
        counts.runs = runsFour > 0 ? 4 * runsFour : 3 * runsThree;
    // The four cells must share a suit before the starter matters: it can raise a flush from 4 to
    // 5 but never complete one.
    bool cellsFlush = true;
    for (i32 p = 0; p < 4; ++p)
        cellsFlush = cellsFlush && c[p].rank != 0 && c[p].suit == c[0].suit;
    if (n == 5 && cellsFlush && c[4].rank != 0 && c[4].suit == c[0].suit)
        counts.flush = 5;
    else if (cellsFlush)
        counts.flush = 4;
    // Only the four cells are searched, so a jack that is itself the starter earns nothing here.
    for (i32 p = 0; p < 4 && next.rank != 0; ++p) {
        if (c[p].rank == kJack && c[p].suit == next.suit) {
            counts.nobs = 1;
            break;
        }
    }
    return counts;
}

Solitaire_Game* MakeCribSquare() { return new CribSquare; }

// Makes the boxes hidden, columns first: k = 5 is row 1, at x 44 and y 161. Without a plane, or
// when a box can't be made, the pointer stays null and SetDetail copes with that.
CribSquare::CribSquare()
{
    vekPlane* plane = GetSolTable().GetMainPlane();
    for (i32 k = 0; k < 8 && plane; ++k) {
        const bool column = k < 4;
        const i32 i = k % 4;
        const i32 x = column ? 100 + 58 * i : 44, y = column ? 1 : 80 + 81 * i;
        vekText* box = plane->AddText(nullptr, kBoxIdBase + k, "", kBoxFont, kBoxWidth, kBoxHeight, x, y, kBoxPriority,
                                      kAlignLeft | kAlignTop, -1);
        if (!box)
            continue;
        box->SetBackgroundColor(255, 238, 196);
        // Pure black is the planes' see-through colour: the frame takes the engine's near-black.
        box->SetFrameColor(1, 1, 1);
        box->SetMarginsTopLeft(kBoxMargin, kBoxMargin);
        box->Hide();
        (column ? columnScoreTexts : rowScoreTexts)[i] = box;
    }
}

// The boxes leave the plane with the rule object: a restore makes a new one, with boxes of its own.
CribSquare::~CribSquare()
{
    vekPlane* plane = GetSolTable().GetMainPlane();
    for (i32 k = 0; k < 8; ++k) {
        vekText*& box = k < 4 ? columnScoreTexts[k] : rowScoreTexts[k - 4];
        if (box && plane)
            plane->RemoveText(box, -1);
        box = nullptr;
    }
}

void CribSquare::InitGame()
{
    noDiscard = GetOption(0);
    showScores = GetOption(1);
    cardsPerDeal = 1;
    stockSize = 52;
    ShowScoreDetails();
}

void CribSquare::ShowDiscard()
{
    SolHand* discard = piles[kDiscard];
    if (!discard)
        return;
    // The rule and the outline change together, so the pile never looks open while it refuses
    // cards.
    discard->emptyRule = noDiscard ? kNothing : kAnyCard;
    if (vekView* outline = discard->outlineView) {
        if (noDiscard)
            outline->Hide();
        else
            outline->Show();
    }
}

void CribSquare::CreateHands()
{
    piles.Create(CRIBSQUARE_GAME_ID);
    ShowDiscard();
}

// The whole deck stays in the stock: the deal lays nothing.
void CribSquare::PrepareDeal()
{
    dealing = false;
    SkipSolDealToEnd();
}

void CribSquare::OnDealDone()
{
    dealing = true;
    if (stock)
        stock->DealCards();
    // The first card is placed and turned up directly.
    if (SolCard* card = piles[kNext]->GetTopCard()) {
        card->SetPosition(piles[kNext]->GetNextX(), piles[kNext]->GetNextY());
        card->ShowFace();
    }
    dealing = false;
    if (stock)
        stock->Redraw();
    MarkTime(true);
}

bool CribSquare::OnNext(SolCard* card) const { return card && card->hand == piles[kNext]; }

i32 CribSquare::FindFoundationFor(SolCard* card)
{
    if (OnNext(card) && !noDiscard && piles[kDiscard]->Size() < piles[kDiscard]->capacity)
        return kDiscard;
    return -1;
}

// With discards allowed, the next card goes to the discard pile while that has room, then to the
// lowest-numbered empty cell. Without them no target is offered, and the player has to choose the
// cell.
i32 CribSquare::FindTableauFor(SolCard* card)
{
    if (!OnNext(card) || noDiscard)
        return -1;
    if (piles[kDiscard]->Size() < piles[kDiscard]->capacity)
        return kDiscard;
    for (i32 i = 0; i < kCells; ++i)
        if (piles[i]->Size() == 0)
            return i;
    return -1;
}

void CribSquare::AfterMove()
{
    SolTable& table = GetSolTable();
    table.EnableCommand(SOL_COMMAND_SAVE, true);
    const bool undoable = !NoMovesMade() && deck->moveCounter > 0;
    ShowUndo(undoable);
    if (!MovesLeft()) {
        MarkTime(false);
        gameOver = true;
        // IsWon stands first because it also deals the starter and sets the score; behind
        // winRecorded it could be skipped. It needs gameOver, set just above.
        table.SetScriptState(IsWon() && !winRecorded ? SOL_SCRIPT_CELEBRATE : SOL_SCRIPT_END, 0);
    }
    // Runs after the end check so that the boxes already count the starter.
    ShowScoreDetails();
    UpdateHighlights();
}

void CribSquare::SaveGame(void* block)
{
    // The common part lies directly behind the piles' own bytes, and both must be in savedState
    // before it is copied out.
    SaveCommon(savedState + kCribSquareBlock.OwnSize());
    WriteSolBlockPiles(kCribSquareBlock, *this, savedState);
    std::memcpy(block, savedState, sizeof savedState);
}

void CribSquare::RestoreGame(const void* block)
{
    std::memcpy(savedState, block, sizeof savedState);
    Solitaire_Game::RestoreGame(block);
    RestoreCommon(savedState + kCribSquareBlock.OwnSize());
    RestoreSolBlockPiles(kCribSquareBlock, *this, savedState);
    ShowDiscard();
    MarkTime(true);
    GetSolTable().SetScriptState(SOL_SCRIPT_IDLE, 0);
}

bool CribSquare::IsSoundBlock(const u8* region, size_t size) { return IsSoundSolBlock(kCribSquareBlock, region, size); }

// A game ends only by filling the square; the stock is not asked.
bool CribSquare::MovesLeft()
{
    for (i32 i = 0; i < kCells; ++i)
        if (piles[i]->Size() == 0)
            return true;
    return false;
}

void CribSquare::Undo()
{
    Solitaire_Game::Undo();
    ShowScoreDetails();
}

void CribSquare::RefreshHands()
{
    Solitaire_Game::RefreshHands();
    if (NoMovesMade())
        ShowDiscard();
    ShowScoreDetails();
}

// Not a plain query: it asks the stock to deal the starter and overwrites score. Before gameOver
// it returns at once and does neither.
bool CribSquare::IsWon()
{
    if (!gameOver)
        return false;
    if (stock)
        stock->DealCards();
    score = GetScore();
    return score > 74;
}

// An empty pile gives rank 0, which the counting takes as a gap.
void CribSquare::LineCards(i32 line, CribCard (&cards)[5])
{
    for (i32 k = 0; k < 5; ++k) {
        const SolCard* card = piles[k < 4 ? kLineCells[line][k] : kNext]->GetTopCard();
        cards[k] = card ? CribCard{card->GetRank(), card->GetSuit()} : CribCard{};
    }
}

// Counts complete lines only: four cells in play, and the starter as well once the game is over.
// In play no next card is handed on, so nobs adds nothing until the end.
i32 CribSquare::GetScore()
{
    if (!gameOver && NoMovesMade())
        return 0;
    i32 total = 0;
    for (i32 line = 0; line < kLines; ++line) {
        CribCard cards[5];
        LineCards(line, cards);
        bool full = cards[0].rank && cards[1].rank && cards[2].rank && cards[3].rank;
        if (gameOver)
            full = full && cards[4].rank;
        if (!full)
            continue;
        const CribCounts counts = CountCribLine(cards, gameOver ? 5 : 4, gameOver ? cards[4] : CribCard{});
        total += counts.Total();
    }
    return total;
}

void CribSquare::SetDetail(i32 line, const std::string& text, bool shown)
{
    // The text is kept even when there is no box, so ScoreDetail still answers.
    details[line] = text;
    vekText* box = line < 4 ? rowScoreTexts[line] : columnScoreTexts[line - 4];
    if (!box)
        return;
    box->SetText(text.c_str());
    if (shown)
        box->Show();
    else
        box->Hide();
}

// Unlike GetScore, this also describes lines that are still incomplete, so the boxes can name
// points the score does not hold yet.
void CribSquare::ShowScoreDetails()
{
    const bool fresh = !gameOver && NoMovesMade();
    for (i32 line = 0; line < kLines; ++line) {
        // LineCards reads the next-card pile, so a missing one must be caught here; InitGame calls
        // this method as well. With the option on, the boxes stay visible but blank.
        if (!showScores || fresh || !piles[kNext]) {
            SetDetail(line, "", showScores != 0);
            continue;
        }
        CribCard cards[5];
        LineCards(line, cards);
        const CribCounts counts = CountCribLine(cards, gameOver ? 5 : 4, cards[4]);
        // Ten points of fifteens take text 8 / 2 - 1 = 3 first, then text 0 for the 2 left over.
        std::string text;
        // Fifteens past 8 come only with the starter: a full eight each, then what is left.
        for (i32 left = counts.fifteens; left > 0; left -= 8)
            Append(text, ::GetText(kFifteenTexts[(left > 8 ? 8 : left) / 2 - 1]));
        // Five cards from one pack give no other totals; 8 can only be a pair beside a triple, as
        // four of a kind is 12.
        switch (counts.pairs) {
        case 0:
            break;
        case 2:
            Append(text, ::GetText(kPairText));
            break;
        case 4:
            Append(text, ::GetText(kTwoPairsText));
            break;
        case 6:
            Append(text, ::GetText(kThreeText));
            break;
        case 8:
            Append(text, ::GetText(kPairText));
            Append(text, ::GetText(kThreeText));
            break;
        case 12:
            Append(text, ::GetText(kFourText));
            break;
        default:
            VEK_ASSERT(false, kSource);
            break;
        }
        if (counts.runs > 0)
            Append(text, FormatTableText(::GetText(kRunText), {std::to_string(counts.runs)}));
        if (counts.flush > 0)
            Append(text, FormatTableText(::GetText(kFlushText), {std::to_string(counts.flush)}));
        if (counts.nobs > 0)
            Append(text, FormatTableText(::GetText(kNobsText), {std::to_string(counts.nobs)}));
        SetDetail(line, text, true);
    }
}
