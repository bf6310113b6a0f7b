/*
 * Computes where the table draws the hands and melds, which picture a meld slot gets and which
 * slots a dragged card may go to. GetCanastaHandLayout gives a seat's start, steps and span, and
 * LayOutCanastaHand turns them into one place per card. South's hand stands in columns by rank,
 * the other three run in a single row or column. Nothing is drawn or stored here; the results
 * depend on the arguments and the constants alone.
 */
#include "games/canasta/CanastaTableLayout.h"

#include "games/canasta/CanastaCards.h"

namespace {

constexpr TableSeatLayout kSeats[CANASTA_SEATS] = {
    {143, 333, 195, 300, 1, 0, 0, 0, 0},
    {3, 170, 54, 72, 0, 0, 0, 0, 0},
    {172, 1, 185, 4, 1, 0, 0, 0, 0},
    {538, 170, 534, 72, 0, 0, 0, 0, 0},
};
constexpr i32 kSouthStep = 20;
constexpr i32 kSouthLongColumnStep = 10;
constexpr int kSouthLongColumn = 4;
// A hand of many ranks reaches over the foot of South's figure: her columns are drawn over it,
// still under its plate, the buttons and the cards in flight.
constexpr i32 kSouthHandPriority = 150;
constexpr i32 kSpans[CANASTA_SEATS] = {314, 291, 268, 291};
constexpr i32 kRackY[2] = {251, 116};
constexpr i32 kBlackThreeY[2] = {197, 169};
constexpr i32 kFirstRankX = 116;
constexpr i32 kSlotStep = 34;
constexpr i32 kBlackThreeX = 136;
constexpr i32 kRankViews[3] = {3115100, 3115101, 3115107};  // empty, a meld, a canasta
constexpr i32 kRedThreeViews[2] = {3115103, 3115104};
constexpr i32 kBlackThreeViews[2] = {3115105, 3115106};

// A computer hand closes up as it grows, so that a taken pile still fits its side.
i32 GrowingStep(i32 step, int cards) { return cards > 39 ? 2 : cards > 19 ? 5 : step; }

}  // namespace

const TableLayout CANASTA_TABLE{kSeats, CANASTA_SEATS, CANASTA_CARDS, 10, 10, 17, 0, Rect{174, 85, 520, 274}};

CanastaHandLayout GetCanastaHandLayout(int seat, int cardsInHand, bool openHands)
{
    // A seat outside the table is laid out as seat 0.
    const int s = seat >= 0 && seat < CANASTA_SEATS ? seat : 0;
    const TableSeatLayout& row = GetTableSeat(CANASTA_TABLE, s);
    CanastaHandLayout layout{row.characterX, row.characterY, row.handX, row.handY, row.horizontal, 0, 0, kSpans[s]};
    if (s == 0) {
        // For South dx separates the columns and dy the cards within one; for the other seats one
        // of the two stays 0.
        layout.dx = kSouthStep;
        layout.dy = kSouthStep;
    } else if (row.horizontal) {
        layout.dx = GrowingStep(CANASTA_TABLE.horizontalStep, cardsInHand);
    } else {
        layout.dy = GrowingStep(openHands ? CANASTA_TABLE.verticalStepAllShown : CANASTA_TABLE.verticalStep,
                                cardsInHand);
    }
    return layout;
}

int LayOutCanastaHand(int seat, const CardCode* hand, int n, bool openHands, bool facesShown,
                      CanastaCardPlace* out)
{
    const CanastaHandLayout layout = GetCanastaHandLayout(seat, n, openHands);
    int placed = 0;
    if (seat == 0) {
        const i32 columns = CountDistinctRanks(hand, n);
        // Centres the columns in the span. The hand must be sorted, because a rank split into two
        // runs would take two columns while being counted once.
        i32 x = layout.firstX + (layout.span - ((columns - 1) * layout.dx + CANASTA_CARD_WIDTH)) / 2;
        for (int i = 0; i < n && hand[i] != EMPTY_CARD;) {
            const int rank = GetRank(hand[i]);
            int end = i;
            while (end < n && hand[end] != EMPTY_CARD && GetRank(hand[end]) == rank)
                ++end;
            // Five or more cards of a rank close up to half the step: four cards reach down 3 * 20
            // = 60, five reach 4 * 10 = 40. Jokers always keep the full step.
            const i32 step = rank != JOKER && end - i > kSouthLongColumn ? kSouthLongColumnStep : layout.dy;
            // The priority rises with every card placed, from 151 on, so later cards cover earlier
            // ones within a column and across columns.
            for (int k = i; k < end; ++k, ++placed)
                out[placed] = {k, x, layout.firstY + (k - i) * step, kSouthHandPriority + placed + 1};
            x += layout.dx;
            i = end;
        }
        return placed;
    }
    i32 x = layout.firstX;
    i32 y = layout.firstY;
    if (layout.horizontal)
        x += (layout.span - ((n - 1) * layout.dx + CANASTA_CARD_WIDTH)) / 2;
    else
        y += (layout.span - ((n - 1) * layout.dy + CANASTA_CARD_HEIGHT)) / 2;
    for (int i = 0; i < n && hand[i] != EMPTY_CARD; ++i, ++placed)
        out[placed] = {i, x + i * layout.dx, y + i * layout.dy, i + (facesShown ? 501 : 1)};
    return placed;
}

CanastaMeldPosition GetCanastaMeldPosition(int partnership, int slot)
{
    const int p = partnership == 1 ? 1 : 0;
    if (slot == CANASTA_BLACK_THREE_SLOT)
        return {kBlackThreeX, kBlackThreeY[p], kBlackThreeViews[0]};
    if (slot == CANASTA_RED_THREE_SLOT)
        return {kFirstRankX, kRackY[p], kRedThreeViews[0]};
    // Rank slots stand 34 apart to the right of the red threes: four at 116 + 34 = 150, the ace,
    // slot 14, at 116 + 34 * 11 = 490. The view returned is the empty one;
    // GetCanastaMeldButtonView picks the one that fits the cards.
    return {kFirstRankX + kSlotStep * (slot - 3), kRackY[p], kRankViews[0]};
}

i32 GetCanastaMeldButtonView(int slot, int n, bool hasWildCard)
{
    if (slot == CANASTA_BLACK_THREE_SLOT)
        return kBlackThreeViews[n > 0];
    if (slot == CANASTA_RED_THREE_SLOT)
        return kRedThreeViews[n > 0];
    const i32 view = kRankViews[n == 0 ? 0 : n < 7 ? 1 : 2];
    // The picture with a wild card has the id right after the plain one: five cards with a two
    // give 3115102, seven with a two 3115108.
    return n > 0 && hasWildCard ? view + 1 : view;
}

// Returns how many entries of slots are valid; the rest are not written or, for a refused black
// three, must be ignored. A wild card gets the eleven slots from four to ace, a red three none.
int GetCanastaDropSlots(CardCode card, bool mayMeldBlackThrees, int slots[CANASTA_SLOTS])
{
    if (IsWildCard(card)) {
        int n = 0;
        for (int slot = FOUR; slot <= ACEHIGH; ++slot)
            slots[n++] = slot;
        return n;
    }
    if (IsRedThree(card))
        return 0;
    if (IsBlackThree(card)) {
        slots[0] = CANASTA_BLACK_THREE_SLOT;
        return mayMeldBlackThrees ? 1 : 0;
    }
    slots[0] = GetRank(card);
    return 1;
}
