/*
 * Plays timed rounds in which free cards adding up to eleven are taken off a fixed layout of 22
 * places. The deal fills the layout and turns one waste card, then OnDealDone links each card to
 * those lying over it. DropDragged gathers cards in selection; at a sum of eleven MakeEleven
 * removes them, clears the links that pointed to them and ends the round once the layout is empty.
 * Score, playability and the saved block all rest on those links, elevensMade and rowCounts, so
 * they must change together.
 */
#include "games/solitaire/rules/ElevenUp.h"

#include "base/LittleEndian.h"
#include "games/solitaire/core/SolArcade.h"
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolSave.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/core/SolTable.h"
#include "games/solitaire/rules/SolArcadeRound.h"
#include "veklib/vekProp.h"
#include "veklib/vekView.h"

#include <algorithm>
#include <cstring>

namespace {

// Marks an empty card slot or link in the saved block; real deck indexes run from 0 to 51, so the
// value can't clash with one.
constexpr u8 kNoCard = 0xFF;
constexpr i32 kBackdropView = 1018;
constexpr i32 kEleven = 11;
constexpr i32 kSoundEleven = 7005;
constexpr i32 kSoundCleared = 7006;
// RowOf compares a card's y with these values exactly, so they must stay equal to the y values in
// kPlaceTable.
constexpr i32 kRowY[ElevenUp::kRows] = {89, 119, 149, 179, 209, 239};
constexpr i32 kRowValue[ElevenUp::kRows] = {600, 500, 400, 300, 200, 100};
// Counts only tableau cards besides the one tested, so IsPlayable can find a set of seven: the
// card itself, five others and the waste's.
constexpr i32 kMostChosen = 5;

// One fixed place: where its card lies, and the places whose cards lie over it on the left and
// right, -1 for none.
struct Place {
    SolPoint at;
    i32 left;
    i32 right;
};
// The index is also the card's index in the tableau when the deal ends. Place 0 at y 89 lies under
// places 2 and 3 at y 119. A cover has a higher index than the place it covers, and places 7, 20
// and 21 have none, so three cards are free at the start.
constexpr Place kPlaceTable[ElevenUp::kPlaces] = {
    {{290, 89}, 2, 3},    {{170, 119}, 5, 6},   {{260, 119}, 12, 7},  {{320, 119}, 7, 13},  {{410, 119}, 8, 9},
    {{140, 149}, 10, 11}, {{200, 149}, 11, 12}, {{290, 149}, -1, -1}, {{380, 149}, 13, 14}, {{440, 149}, 14, 15},
    {{110, 179}, -1, 16}, {{170, 179}, 16, 17}, {{230, 179}, 17, -1}, {{350, 179}, -1, 18}, {{410, 179}, 18, 19},
    {{470, 179}, 19, -1}, {{140, 209}, -1, 20}, {{200, 209}, 20, -1}, {{380, 209}, -1, 21}, {{440, 209}, 21, -1},
    {{170, 239}, -1, -1}, {{410, 239}, -1, -1},
};

// The lookup's result is used unchecked, so an arcade round must exist for this game's id.
const SolArcadeRound& Round() { return *FindSolArcadeRound(ELEVENUP_GAME_ID); }

vekProp* MakeDigit(i32 x)
{
    auto* prop = new vekProp;
    prop->InitView(SOL_VIEW_DIGITS, x, 32, 10, -1);
    prop->SetCel(0);
    return prop;
}

}  // namespace

Solitaire_Game* MakeElevenUp() { return new ElevenUp; }

// The digits are made here and hidden, which lets AfterMove and CreateExtraViews use them without
// a null check. Double clicks stay off for as long as the object lives; the destructor turns them
// on again.
ElevenUp::ElevenUp()
{
    elevensUnitsDigit = MakeDigit(465);
    elevensTensDigit = MakeDigit(451);
    elevensUnitsDigit->Hide();
    elevensTensDigit->Hide();
    GetSolTable().SetDoubleClicks(false);
}

ElevenUp::~ElevenUp()
{
    delete backdrop;
    delete elevensUnitsDigit;
    delete elevensTensDigit;
    GetSolTable().SetDoubleClicks(true);
}

SolPoint ElevenUp::PlaceOf(i32 n) { return kPlaceTable[n].at; }
i32 ElevenUp::LeftCover(i32 n) { return kPlaceTable[n].left; }
i32 ElevenUp::RightCover(i32 n) { return kPlaceTable[n].right; }

// Gives -1 for a null card and for a y that matches no row exactly; y 149 gives row 2.
i32 ElevenUp::RowOf(const SolCard* card)
{
    for (i32 r = 0; card && r < kRows; ++r)
        if (card->GetY() == kRowY[r])
            return r;
    return -1;
}

void ElevenUp::InitGame()
{
    cardsPerDeal = 1;
    // 22 tableau cards and one waste card leave 29 of the 52 for the stock.
    stockSize = kStockCards;
    ClearSelection();
    if (undoButton)
        undoButton->Hide();
    // Advance runs while the counters still hold the previous round's values; they are zeroed only
    // afterwards.
    Round().Advance(*this);
    elevensMade = 0;
    arcadeStockDeals = 0;
    std::fill(std::begin(rowCounts), std::end(rowCounts), 0);
    ResetArcadeClock();
}

void ElevenUp::CreateHands() { piles.Create(ELEVENUP_GAME_ID); }

void ElevenUp::CreateExtraViews()
{
    if (!backdrop) {
        backdrop = new vekView;
        backdrop->InitView(kBackdropView, 0, 0, 2, -1);
    }
    backdrop->Show();
    elevensUnitsDigit->SetCel(0);
    elevensTensDigit->SetCel(0);
    elevensUnitsDigit->Show();
    elevensTensDigit->Hide();
    // A new game can't be asked for during the deal; OnDealDone enables the button again.
    if (newGameButton)
        newGameButton->Disable();
}

bool ElevenUp::IsDealFinished(SolHand* hand) { return hand == piles[kWaste] && hand->Size() > 0; }

// The tableau takes cards until it holds 22. The next one goes to the waste, and with that card
// IsDealFinished becomes true.
i32 ElevenUp::GetNextDealHand(i32) { return piles[kTableau]->Size() == kPlaces ? kWaste : kTableau; }

void ElevenUp::OnDealDone()
{
    if (stock)
        stock->Redraw();
    SolHand* tableau = piles[kTableau];
    for (i32 n = 0; n < tableau->Size() && n < kPlaces; ++n) {
        SolCard* card = tableau->At(n);
        card->coveringCard1 = kPlaceTable[n].left >= 0 ? tableau->At(kPlaceTable[n].left) : nullptr;
        card->coveringCard2 = kPlaceTable[n].right >= 0 ? tableau->At(kPlaceTable[n].right) : nullptr;
        // The dealt links keep the layout as it was dealt; MakeEleven clears only the current
        // pair.
        card->dealtCoveringCard1 = card->coveringCard1;
        card->dealtCoveringCard2 = card->coveringCard2;
    }
    if (newGameButton)
        newGameButton->Enable();
}

bool ElevenUp::IsCovered(const SolCard* card) { return card->coveringCard1 || card->coveringCard2; }

bool ElevenUp::IsChoosable(const SolCard* card)
{
    if (!card || !card->hand)
        return false;
    if (card->hand == piles[kTableau])
        return !IsCovered(card);
    return card->hand == piles[kWaste];
}

bool ElevenUp::IsSelected(const SolCard* card) const
{
    return std::find(selection.begin(), selection.end(), card) != selection.end();
}

i32 ElevenUp::SelectedSum() const
{
    i32 sum = 0;
    for (const SolCard* card : selection)
        sum += card->GetRank();
    return sum;
}

void ElevenUp::ClearSelection()
{
    for (SolCard* card : selection)
        card->HideHighlight();
    selection.clear();
}

// Nothing is dragged here: the card is only marked, and DropDragged does the choosing.
void ElevenUp::StartDrag(SolCard* card, i32, i32)
{
    if (card)
        card->beingDragged = true;
}

// Toggles a card in the selection. With a 5 chosen, a 7 would make 12 and is ignored, leaving the
// 5 chosen; a 6 makes 11 and the pair leaves the game; the 5 again is put back. Covered cards and
// cards in no pile are refused before the clock is touched.
void ElevenUp::DropDragged(SolCard* card)
{
    if (!card || !card->hand || (card->hand == piles[kTableau] && IsCovered(card)))
        return;
    // The round's clock waits for the first accepted click, also after a restore, which clears
    // clockStarted.
    if (!clockStarted) {
        clockStarted = true;
        StartArcadeClock();
    }
    if (!IsSelected(card) && SelectedSum() + card->GetRank() <= kEleven) {
        selection.insert(selection.begin(), card);
        card->ShowHighlight();
    } else if (IsSelected(card)) {
        selection.erase(std::find(selection.begin(), selection.end(), card));
        card->HideHighlight();
    }
    if (!selection.empty() && SelectedSum() == kEleven)
        MakeEleven();
    AfterMove();
}

void ElevenUp::MakeEleven()
{
    SolHand* tableau = piles[kTableau];
    SolHand* waste = piles[kWaste];
    // Rows are counted while the cards still have their pile and position, since both are needed
    // to tell the row. Cards from the waste add to no row.
    for (const SolCard* card : selection)
        if (card->hand == tableau && RowOf(card) >= 0)
            ++rowCounts[RowOf(card)];
    // Dropping the links to the chosen cards is what frees the cards beneath them. It must come
    // before the selection is emptied, because IsSelected looks there.
    for (i32 i = 0; i < tableau->Size(); ++i) {
        SolCard* c = tableau->At(i);
        if (IsSelected(c->coveringCard1))
            c->coveringCard1 = nullptr;
        if (IsSelected(c->coveringCard2))
            c->coveringCard2 = nullptr;
    }
    // The loop works on a copy, so the selection is already empty while piles change.
    const std::vector<SolCard*> chosen = selection;
    selection.clear();
    for (SolCard* card : chosen) {
        card->HideHighlight();
        if (card->hand)
            card->hand->RemoveCard(card);
        // Out of the game: in play, in no pile, hidden.
        card->hand = nullptr;
        card->SetOwner(-1);
        card->Hide();
    }
    GetSolTable().PlaySound(kSoundEleven);
    ++elevensMade;
    // An emptied waste is refilled from the stock at once, so a waste card stays on offer while
    // the stock lasts.
    if (waste->Size() == 0 && stock && stock->Size() > 0) {
        stock->DealCards();
        stock->Redraw();
    }
    if (tableau->Size() == 0) {
        GetSolTable().PlaySound(kSoundCleared);
        EndRound(false);
    }
}

void ElevenUp::AfterMove()
{
    GetSolTable().EnableCommand(SOL_COMMAND_SAVE, true);
    UpdateHighlights();
    ShowArcadeScore(GetRoundScore() + totalScore);
    // The cel number equals the digit: 14 elevens show cels 1 and 4, while 7 shows a single 7 with
    // the tens hidden.
    elevensUnitsDigit->SetCel(elevensMade % 10);
    elevensUnitsDigit->Show();
    elevensTensDigit->SetCel(elevensMade / 10 % 10);
    if (elevensMade >= 10)
        elevensTensDigit->Show();
    else
        elevensTensDigit->Hide();
}

// A bounded subset sum: whether one to five of the free tableau cards but the card add up to
// the wanted total.
bool ElevenUp::IsPlayable(SolCard* card)
{
    if (!card || !card->hand || (card->hand == piles[kTableau] && IsCovered(card)))
        return false;
    // When the waste's own card is being tested it must not be counted a second time as its
    // partner.
    SolCard* waste = piles[kWaste]->GetTopCard();
    if (waste == card)
        waste = nullptr;
    const i32 rank = card->GetRank();
    // The search below needs at least one tableau card, so the pair of this card and the waste's
    // is tested here.
    if (waste && rank + waste->GetRank() == kEleven)
        return true;
    // reach[k] holds bit s when k free cards add up to s.
    u32 reach[kMostChosen + 1] = {1u};
    SolHand* tableau = piles[kTableau];
    for (i32 i = 0; i < tableau->Size(); ++i) {
        const SolCard* c = tableau->At(i);
        if (c == card || IsCovered(c))
            continue;
        // Counting k down uses each card once, since reach[k - 1] does not yet include it. Free
        // cards 4 and 6 set bits 4 and 6 in reach[1] and bit 10 in reach[2], so an ace is
        // playable. Counting up would let the 4 pair with itself as 8. The mask drops sums over
        // eleven.
        for (i32 k = kMostChosen; k >= 1; --k)
            reach[k] |= (reach[k - 1] << c->GetRank()) & ((1u << (kEleven + 1)) - 1);
    }
    for (i32 k = 1; k <= kMostChosen; ++k) {
        // The sign is tested first because a shift by a negative count is undefined. A 3 with a 2
        // on the waste needs 8 from the tableau alone, or 6 together with the waste.
        if (kEleven - rank >= 0 && (reach[k] >> (kEleven - rank) & 1u))
            return true;
        if (waste && kEleven - rank - waste->GetRank() >= 0 && (reach[k] >> (kEleven - rank - waste->GetRank()) & 1u))
            return true;
    }
    return false;
}

void ElevenUp::EndRound(bool quit)
{
    ClearSelection();
    Round().End(*this, quit);
}

bool ElevenUp::IsWon() { return Round().IsWon(*this); }

// Three elevens that took two cards from the bottom row and one from the top, with one stock deal,
// give 4500 + 200 + 600 - 200 = 5100. An empty tableau adds 10000. Enough stock deals can make the
// result negative.
i32 ElevenUp::GetRoundScore()
{
    i32 total = 1500 * elevensMade;
    for (i32 r = 0; r < kRows; ++r)
        total += kRowValue[r] * rowCounts[r];
    if (piles[kTableau] && piles[kTableau]->Size() == 0)
        total += 10000;
    return total - 200 * arcadeStockDeals;
}

void ElevenUp::SaveGame(void* block)
{
    SaveCommon(savedState + kElevenUpBlock.OwnSize());
    WriteSolBlockPiles(kElevenUpBlock, *this, savedState);
    for (i32 i = 0; i < deck->Size() && i < 52; ++i) {
        const SolCard* card = deck->At(i);
        const SolCard* linked[4] = {card->coveringCard1, card->coveringCard2, card->dealtCoveringCard1,
                                    card->dealtCoveringCard2};
        // Four tables of 52 bytes, one for each kind of link, are indexed by the card's place in
        // the deck: the right cover of card 10 is at byte 52 + 10 = 62.
        for (i32 a = 0; a < 4; ++a) {
            const i32 index = linked[a] ? deck->IndexOf(const_cast<SolCard*>(linked[a])) : -1;
            savedState[kLinkBytes + 52 * a + i] = index < 0 ? kNoCard : static_cast<u8>(index);
        }
    }
    // The waste's slots end at byte 298 and the seconds begin at 300; the two bytes between are
    // given a fixed value.
    savedState[298] = savedState[299] = 0;
    WriteSolBlockField(kElevenUpBlock.fields[0], savedState, secondsLeft);
    WriteSolBlockField(kElevenUpBlock.fields[1], savedState, round);
    WriteSolBlockField(kElevenUpBlock.fields[2], savedState, elevensMade);
    WriteSolBlockField(kElevenUpBlock.fields[3], savedState, totalScore);
    WriteSolBlockField(kElevenUpBlock.fields[4], savedState, arcadeStockDeals);
    // The last row's count, at byte 340, is also the layout's sixth field, so this loop writes it
    // rather than WriteSolBlockField.
    for (i32 r = 0; r < kRows; ++r)
        LittleEndianWriter(savedState + kRowsAt + 4 * r, 4).I32(rowCounts[r]);
    std::memcpy(block, savedState, sizeof savedState);
}

void ElevenUp::RestoreGame(const void* block)
{
    std::memcpy(savedState, block, sizeof savedState);
    Solitaire_Game::RestoreGame(block);
    RestoreCommon(savedState + kElevenUpBlock.OwnSize());
    for (i32 i = 0; i < deck->Size() && i < 52; ++i) {
        SolCard* card = deck->At(i);
        SolCard** linked[4] = {&card->coveringCard1, &card->coveringCard2, &card->dealtCoveringCard1,
                               &card->dealtCoveringCard2};
        // An index past the deck's end, which includes kNoCard, becomes a null link.
        for (i32 a = 0; a < 4; ++a) {
            const u8 index = savedState[kLinkBytes + 52 * a + i];
            *linked[a] = index < deck->Size() ? deck->At(index) : nullptr;
        }
    }
    RestoreSolBlockPiles(kElevenUpBlock, *this, savedState);
    // Each tableau card is drawn at its place's priority, as it was when it came there.
    for (i32 i = 0; i < piles[kTableau]->Size(); ++i) {
        SolCard* card = piles[kTableau]->At(i);
        card->SetPriority(piles[kTableau]->GetCardPriority(card));
    }
    round = ReadSolBlockField(kElevenUpBlock.fields[1], savedState);
    elevensMade = ReadSolBlockField(kElevenUpBlock.fields[2], savedState);
    totalScore = ReadSolBlockField(kElevenUpBlock.fields[3], savedState);
    arcadeStockDeals = ReadSolBlockField(kElevenUpBlock.fields[4], savedState);
    for (i32 r = 0; r < kRows; ++r)
        rowCounts[r] = LittleEndianReader(savedState + kRowsAt + 4 * r, 4).I32();
    ClearSelection();
    ResetArcadeClock();
    // Set after ResetArcadeClock so that the saved time stands. One second is given back, up to
    // the limit: 40 saved comes back as 41.
    secondsLeft = std::min(ReadSolBlockField(kElevenUpBlock.fields[0], savedState) + 1, GetArcadeTimeLimit());
    ShowArcadeTime(false);
    clockStarted = false;
    GetSolTable().SetScriptState(SOL_SCRIPT_IDLE, 0);
}

bool ElevenUp::IsSoundBlock(const u8* region, size_t size)
{
    // Must pass first: the slots read below are used as indexes into a table of 52.
    if (!IsSoundSolBlock(kElevenUpBlock, region, size, 0, 52))
        return false;
    bool inTableau[52] = {};
    for (i32 k = 0; k < kPlaces; ++k) {
        const u8 slot = region[kElevenUpBlock.runs[0].offset + k];
        if (slot != kNoCard)
            inTableau[slot] = true;
    }
    // A link may not name its own card. The current covers (tables 0 and 1) must still lie in the
    // tableau, because MakeEleven clears a link when its cover goes; the dealt covers may name a
    // card that has left.
    for (i32 a = 0; a < 4; ++a)
        for (i32 i = 0; i < 52; ++i) {
            const u8 link = region[kLinkBytes + 52 * a + i];
            if (link != kNoCard && (link >= 52 || link == i || (a < 2 && !inTableau[link])))
                return false;
        }
    for (i32 r = 0; r < kRows; ++r) {
        const i32 count = LittleEndianReader(region + kRowsAt + 4 * r, 4).I32();
        if (count < 0 || count > 52)
            return false;
    }
    return true;
}
