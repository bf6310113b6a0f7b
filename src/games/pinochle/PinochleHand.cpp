/*
 * Keeps a player's cards in order, lays them out on the table and answers searches by rank, suit
 * and meld use. The layouts share a running point, m_nextX and m_nextY: StartAtOrigin or
 * PlaceSideMeldRows sets it, and the loops advance it card by card or group by group. The hand
 * order setting decides the direction of the walk, through WalkIndex and CardPriority. PlayCard
 * and RemoveCard change the hand and lay the rest out again. The cards belong to the deck; a hand
 * just links to them.
 */
#include "games/pinochle/PinochleHand.h"

#include "base/Assert.h"
#include "card/TableContext.h"
#include "games/pinochle/PinochleGame.h"
#include "games/pinochle/PinochleResources.h"
#include "games/pinochle/PinochleSettings.h"

namespace {

constexpr const char* kSource = "card\\pinochlecard";
constexpr i32 kCentringStep = 5;
constexpr i32 kSecondRowOffset = 20;
constexpr i32 kPlayedPriority = 500;
// The side seats show their melds below their portraits' plates, clear of the meld box in the
// middle; the rows keep inside the table's rim and above the menu bar.
constexpr i32 kCardWidth = 54;
constexpr i32 kCardHeight = 77;
constexpr i32 kSideMeldsTop = 284;
constexpr i32 kSideMeldsBottom = 454;
constexpr i32 kSideMeldsLeft = 20;
constexpr i32 kSideMeldsRight = 620;
constexpr i32 kMeldRowStep = 20;
constexpr i32 kMeldCardStep = 17;

// A rank or suit of 0 matches anything, so 0 and 0 accept every card.
bool Matches(const PinochleCard* card, int rank, int suit)
{
    return (rank == 0 || card->rank == rank) && (suit == 0 || card->suit == suit);
}

// Without an owner the answer is -1, which fits none of the position tests below.
int Position(const PinochlePlayer* owner) { return owner != nullptr ? owner->position : -1; }

}  // namespace

PinochleHand::~PinochleHand()
{
    owner = nullptr;
    RemoveAll();
}

void PinochleHand::AddSorted(PinochleCard* card)
{
    for (i32 i = 0; i < Size(); ++i) {
        PinochleCard* c = CardAt(i);
        // The card goes in front of the first one that sorts after it. Insertion works behind a
        // given node, so index 0 needs AddToFront.
        if (PinochleGame::SortsAfter(c, card)) {
            if (i == 0)
                AddToFront(card);
            else
                AddAfter(At(i - 1), card);
            return;
        }
    }
    AddToEnd(card);
}

void PinochleHand::RemoveAll()
{
    while (!IsEmpty())
        Remove(At(0));
}

// Order setting 0 walks the hand from its last card to its first: with twelve cards step 0 gives
// index 11 and step 11 gives index 0.
i32 PinochleHand::WalkIndex(i32 k) const { return PinochleHandOrderSetting() == 0 ? Size() - 1 - k : k; }

// Priorities rise by two along the walk in both orders. With twelve cards and setting 0, index 11,
// placed first, gets 2 and index 0, placed last, gets 24. Change this together with WalkIndex, or
// the overlap will run against the layout.
i32 PinochleHand::CardPriority(i32 index) const
{
    return PinochleHandOrderSetting() == 0 ? (Size() - index) * 2 : index * 2 + 2;
}

void PinochleHand::ShowCardFace(PinochleCard* card, bool showFaces) const
{
    // With showFaces false the card keeps whichever side it shows now. Otherwise the face needs an
    // owner who is human or a game with all hands shown.
    if (!showFaces)
        return;
    if ((owner != nullptr && owner->IsHuman()) || (owner != nullptr && owner->Game().showAllHands))
        card->ShowFace();
    else
        card->ShowBack();
}

void PinochleHand::StartAtOrigin(bool centre)
{
    m_nextX = m_x;
    m_nextY = m_y;
    if (!centre)
        return;
    // Half a card step per missing card keeps a shrinking hand centred: eight cards left of twelve
    // move the start by (12 - 8) * 5 = 20. Positions 1 and 3 shift downwards, 0 shifts sideways
    // and 2 stays put.
    const i32 shift = (PinCardsPerHand(PinochleGameTypeSetting()) - GetDisplayCount()) * kCentringStep;
    const int position = Position(owner);
    if (position == 1 || position == 3)
        m_nextY += shift;
    else if (position == 0)
        m_nextX += shift;
}

void PinochleHand::Layout(bool showFaces)
{
    // showFaces doubles as the centring switch, so a layout without faces also starts at the plain
    // origin.
    StartAtOrigin(showFaces);
    const bool twoRows = PinCardsPerHand(PinochleGameTypeSetting()) == 20;
    for (i32 k = 0; k < Size(); ++k) {
        const i32 i = WalkIndex(k);
        PinochleCard* card = CardAt(i);
        card->x = m_nextX;
        card->y = m_nextY;
        card->priority = CardPriority(i);
        ShowCardFace(card, showFaces);
        // A hand of twenty breaks after its tenth card, k being 9. The second row sets the running
        // point anew, so no card offset is added on that step.
        if (twoRows && k == 9)
            StartSecondRow(false);
        else
            AddCardOffset();
    }
}

// Direction 0 lays a group's cards side by side, direction 1 lays them downwards, with a wider
// step in the two-hand game.
void PinochleHand::StepMeldRow()
{
    if (m_direction == 0)
        meldRowX += 17;
    else if (m_direction == 1)
        meldRowY += PinochleGameTypeSetting() == PGT_TWOHANDPINOCHLE ? 22 + 16 : 22;
}

// Meld groups come first, each in a row of its own, and the unmelded cards follow from where the
// last group ended. Numbers whose cards have left the hand are skipped, so they leave no gap.
void PinochleHand::LayoutWithMelds(bool showFaces)
{
    StartAtOrigin(showFaces);
    const bool order0 = PinochleHandOrderSetting() == 0;
    for (i32 g = 1; g <= meldGroupCount; ++g) {
        if (!HasMeldGroup(g))
            continue;
        meldRowX = m_nextX;
        meldRowY = m_nextY;
        for (i32 k = 0; k < Size(); ++k) {
            const i32 i = WalkIndex(k);
            PinochleCard* card = CardAt(i);
            if (!VEK_ASSERT(card, kSource) || card->meldGroup != g)
                continue;
            card->x = meldRowX;
            card->y = meldRowY;
            card->priority = order0 ? Size() - i : i + 1;
            card->ShowFace();
            StepMeldRow();
        }
        // The next group clears a whole card: 80 against a height of 77, or 58 against a width of
        // 54.
        if (m_direction == 0)
            m_nextY += 80;
        else if (m_direction == 1)
            m_nextX += 58;
    }
    for (i32 k = 0; k < Size(); ++k) {
        const i32 i = WalkIndex(k);
        PinochleCard* card = CardAt(i);
        if (!VEK_ASSERT(card, kSource) || card->meldGroup != 0)
            continue;
        card->x = m_nextX;
        card->y = m_nextY;
        card->priority = CardPriority(i);
        ShowCardFace(card, showFaces);
        AddCardOffset();
    }
}

// Shows the melds in overlapping rows and hides the cards outside any group. At positions 1 and 3
// the starting point depends on how many rows there are and how wide they get.
void PinochleHand::LayoutMeldsOnly()
{
    m_nextX = m_x + (Position(owner) == 2 ? 20 : 0);
    m_nextY = m_y;
    const int position = Position(owner);
    if (position == 1 || position == 3)
        PlaceSideMeldRows();
    for (i32 g = 1; g <= meldGroupCount; ++g) {
        if (!HasMeldGroup(g))
            continue;
        meldRowX = m_nextX;
        meldRowY = m_nextY;
        // Numbers go up by two from a base of ten per group: group 1 uses 0, 2, 4 and so on, group
        // 2 starts at 10. Up to five cards therefore stay below the next group's base.
        i32 priority = (g - 1) * 10;
        for (i32 k = 0; k < Size(); ++k) {
            PinochleCard* card = CardAt(WalkIndex(k));
            if (card->meldGroup != g)
                continue;
            card->x = meldRowX;
            card->y = meldRowY;
            card->priority = priority;
            priority += 2;
            card->ShowFace();
            StepMeldRow();
        }
        if (m_direction == 0)
            m_nextY += 20;
        else if (m_direction == 1)
            m_nextX += 14;
    }
    for (i32 i = 0; i < Size(); ++i)
        if (CardAt(i)->meldGroup == 0)
            CardAt(i)->Hide();
}

// Counts the groups that still have cards and the longest of them, then fits the block into the
// side area. Without any such group the caller's starting point stands.
void PinochleHand::PlaceSideMeldRows()
{
    i32 rows = 0, widest = 0;
    for (i32 g = 1; g <= meldGroupCount; ++g) {
        i32 cards = 0;
        for (i32 i = 0; i < Size(); ++i)
            cards += CardAt(i)->meldGroup == g ? 1 : 0;
        rows += cards > 0 ? 1 : 0;
        widest = cards > widest ? cards : widest;
    }
    if (rows == 0)
        return;
    const i32 height = kCardHeight + (rows - 1) * kMeldRowStep;
    // The block starts at 284 unless it would pass the bottom. Five rows are 77 + 4 * 20 = 157
    // high and fit; six are 177 high, so they start at 454 - 177 = 277.
    m_nextY = kSideMeldsBottom - height < kSideMeldsTop ? kSideMeldsBottom - height : kSideMeldsTop;
    const i32 width = kCardWidth + (widest - 1) * kMeldCardStep;
    // The right-hand block is aligned by its widest row: five cards take 54 + 4 * 17 = 122, so it
    // starts at 620 - 122 = 498.
    m_nextX = Position(owner) == 1 ? kSideMeldsLeft : kSideMeldsRight - width;
}

// Needs an owner, whose game and table spot it uses. The card leaves the hand first, so that the
// layout of the rest does not move it again.
void PinochleHand::PlayCard(PinochleCard* card)
{
    RemoveCard(card);
    card->ShowFace();
    card->priority = kPlayedPriority;
    PinochleGame& game = owner->Game();
    game.host.SetNextState(PIN_STATE_CARD_PLAYED);
    game.host.PlaySound(PIN_SOUND_PLAY);
    // With no play delay the card is put straight on its spot and a wait of 0 takes the place of
    // the flight; the next state is already set in both cases.
    if (GetTableContext().GetPlayDelay(0) == 0) {
        card->x = owner->tableX;
        card->y = owner->tableY;
        game.host.Wait(0);
    } else {
        game.host.MoveCard(*card, owner->tableX, owner->tableY, true);
    }
}

void PinochleHand::RemoveCard(PinochleCard* card)
{
    Remove(card);
    // While the two-hand stock has cards, melds stay laid out on the table, so the rest of the
    // hand is arranged around them.
    const bool stockPhase = owner != nullptr && PinochleGameTypeSetting() == PGT_TWOHANDPINOCHLE &&
                            owner->Game().deck && owner->Game().deck->GetTop() >= 0;
    if (stockPhase)
        LayoutWithMelds(true);
    else
        Layout(true);
}

PinochleCard* PinochleHand::FindCard(int rank, int suit) const
{
    for (i32 i = 0; i < Size(); ++i)
        if (Matches(CardAt(i), rank, suit))
            return CardAt(i);
    return nullptr;
}

PinochleCard* PinochleHand::FindSelected(int rank, int suit) const
{
    for (i32 i = 0; i < Size(); ++i)
        if (CardAt(i)->selected && Matches(CardAt(i), rank, suit))
            return CardAt(i);
    return nullptr;
}

// Finds a card still free for the given meld class. Use is tracked per class, so a card spent in
// one may be found for another; a class out of range gives null.
PinochleCard* PinochleHand::HasCard(int rank, int suit, int meldClass) const
{
    if (meldClass < SEQUENCE || meldClass > SPECIAL)
        return nullptr;
    for (i32 i = 0; i < Size(); ++i)
        if (CardAt(i)->Is(rank, suit) && !CardAt(i)->IsUsed(meldClass))
            return CardAt(i);
    return nullptr;
}

PinochleCard* PinochleHand::FindUsed(int rank, int suit, int meldClass) const
{
    for (i32 i = 0; i < Size(); ++i)
        if (CardAt(i)->Is(rank, suit) && CardAt(i)->IsUsed(meldClass))
            return CardAt(i);
    return nullptr;
}

// Leaving out marked cards lets a caller that marks what it finds reach the second of two
// identical cards.
PinochleCard* PinochleHand::FindUsedUnmarked(int rank, int suit, int meldClass) const
{
    for (i32 i = 0; i < Size(); ++i)
        if (CardAt(i)->Is(rank, suit) && CardAt(i)->IsUsed(meldClass) && !CardAt(i)->markShown)
            return CardAt(i);
    return nullptr;
}

bool PinochleHand::HasMeldGroup(int group) const
{
    for (i32 i = 0; i < Size(); ++i)
        if (CardAt(i)->meldGroup == group)
            return true;
    return false;
}

bool PinochleHand::HasUnmelded(int rank, int suit) const
{
    for (i32 i = 0; i < Size(); ++i)
        if (CardAt(i)->Is(rank, suit) && CardAt(i)->meldGroup == 0)
            return true;
    return false;
}

// Compares by rank and suit, not by pointer, so a melded twin of the card counts as well.
bool PinochleHand::IsOnDisplay(const PinochleCard* card) const
{
    for (i32 i = 0; i < Size(); ++i)
        if (CardAt(i)->Is(card->rank, card->suit) && CardAt(i)->meldGroup > 0)
            return true;
    return false;
}

// Returns the first stronger card in hand order, which need not be the weakest one that would do.
PinochleCard* PinochleHand::FindStronger(int strength, int suit) const
{
    for (i32 i = 0; i < Size(); ++i)
        if (CardAt(i)->suit == suit && CardAt(i)->GetStrength() > strength)
            return CardAt(i);
    return nullptr;
}

i16 PinochleHand::CountSuit(int suit) const { return CountSuitInRange(suit, NINE, ACEHIGH); }

i16 PinochleHand::CountSuitInRange(int suit, int lowRank, int highRank) const
{
    i16 count = 0;
    for (i32 i = 0; i < Size(); ++i)
        if (CardAt(i)->suit == suit && CardAt(i)->rank >= lowRank && CardAt(i)->rank <= highRank)
            ++count;
    return count;
}

PinochleCard* PinochleHand::GetHighest(int suit) const
{
    PinochleCard* best = nullptr;
    // Walking from the back with a strict comparison gives ties to the card nearer the end;
    // GetLowest does the same. Suit 0 searches the whole hand, and null means no card of the suit.
    for (i32 i = Size() - 1; i >= 0; --i) {
        PinochleCard* card = CardAt(i);
        if (Matches(card, 0, suit) && (best == nullptr || card->GetStrength() > best->GetStrength()))
            best = card;
    }
    return best;
}

PinochleCard* PinochleHand::GetLowest(int suit) const
{
    PinochleCard* best = nullptr;
    for (i32 i = Size() - 1; i >= 0; --i) {
        PinochleCard* card = CardAt(i);
        if (Matches(card, 0, suit) && (best == nullptr || card->GetStrength() < best->GetStrength()))
            best = card;
    }
    if (best != nullptr) {
        const i16 minRank = best->GetStrength();
        VEK_ASSERT(minRank < 10 && minRank > -1, kSource);
    }
    return best;
}

i16 PinochleHand::GetDisplayCount() const
{
    // Double pack lays its cards in two rows, so the count used for centring stays at 20 until
    // fewer than ten cards remain. Seven cards count as 17, which makes a shift of (20 - 17) * 5 =
    // 15.
    if (PinochleGameTypeSetting() == PGT_DOUBLEPACK)
        return static_cast<i16>(Size() + 10 < 20 ? Size() + 10 : 20);
    return static_cast<i16>(Size());
}

// Starts again from the hand's origin, 20 across or down, and repeats the centring of
// StartAtOrigin so that both rows line up.
void PinochleHand::StartSecondRow(bool noCentring)
{
    const i32 shift = (PinCardsPerHand(PinochleGameTypeSetting()) - GetDisplayCount()) * kCentringStep;
    if (m_direction == 0) {
        m_nextX = m_x + kSecondRowOffset;
        m_nextY = m_y + (noCentring ? 0 : shift);
    } else if (m_direction == 1) {
        m_nextY = m_y + kSecondRowOffset;
        m_nextX = m_x + (!noCentring && Position(owner) == 0 ? shift : 0);
    }
}

bool PinochleHand::HoldsAnyMarriage() const
{
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (HoldsMarriage(suit))
            return true;
    return false;
}
