/*
 * Carries out the moves on the live record and keeps the copies that let a turn be taken back. A
 * turn runs from DrawFromStock, or from PlayPileTopToMeld and later PickUpPile, through any number
 * of PlayCardToMeld calls to Discard, which hands the turn on. The moves do not test whether they
 * are allowed, so the caller asks the Can functions first. Drawing and both steps of taking the
 * pile store a snapshot while melding stores none, so RestoreTurnSnapshot undoes the melds made
 * since the last of them. Card lists are fixed arrays filled from the front, with EMPTY_CARD after
 * the last card.
 */
#include "games/canasta/CanastaState.h"

#include "games/canasta/CanastaSettings.h"
#include "base/Assert.h"
#include "base/LittleEndian.h"
#include "base/RandomNumbers.h"
#include "card/TableContext.h"

#include <cstring>
#include <initializer_list>

namespace {

constexpr const char* kSource = "card\\canastastate";

bool IsHuman(int seat) { return GetTableContext().IsPlayerHuman(seat); }

// The offset of a pile's top card by how many cards lie below it.
void PileOffset(int step, int& x, int& y)
{
    // Added to the position the caller passes in. Each step moves the top card 2 right and 2 up:
    // step 0 adds (5, 6) and step 3 adds (11, 0).
    x += 5 + 2 * step;
    y += 6 - 2 * step;
}

// Turns a card count into a step of 0 to 3. With the discard pile's limits 1, 5 and 10, an empty
// pile gives 0, four cards 1, five cards 2 and ten cards 3.
int PileStep(int count, int low, int mid, int high)
{
    return count >= high ? 3 : count >= mid ? 2 : count >= low ? 1 : 0;
}

}  // namespace

CanastaState::CanastaState() = default;

void CanastaState::SetAllRecords(const CanastaRecord& record)
{
    m_current = record;
    m_snapshot = record;
    m_saveCopy = record;
}

bool CanastaState::RestoreSaveBlock(const u8* block, size_t size)
{
    // The block is read and checked in a local record, so a refused one never touches the running
    // game. Sorting comes before SetAllRecords so that all three copies get the sorted hands.
    CanastaRecord record{};
    if (!block || !ReadCanastaRecord(block, size, &record) || CheckCanastaRecord(record) != nullptr)
        return false;
    for (CanastaSeatRecord& seat : record.seats)
        SortHand(seat.hand, CANASTA_CARDS);
    SetAllRecords(record);
    return true;
}

int CanastaState::CountSlot(int partnership, int slot) const { return CountCards(Slot(partnership, slot), CANASTA_SLOT_SIZE); }

int CanastaState::CountHand(int seat) const { return CountCards(Seat(seat).hand, CANASTA_CARDS); }

int CanastaState::GetStockCount() const { return CountCards(m_current.stock, CANASTA_CARDS); }

void CanastaState::RemoveStockTop()
{
    // The top of the stock is cell 0, so the rest moves forward by one. The last cell must then be
    // emptied, or a full array would hold its last card twice. An empty stock stays empty.
    std::memmove(m_current.stock, m_current.stock + 1, sizeof(CardCode) * (CANASTA_CARDS - 1));
    m_current.stock[CANASTA_CARDS - 1] = EMPTY_CARD;
}

int CanastaState::GetDiscardCount() const { return CountCards(m_current.discardPile, CANASTA_CARDS); }

CardCode CanastaState::GetDiscardTop() const
{
    // Unlike the stock, the discard pile has its top in the last filled cell.
    const int n = GetDiscardCount();
    return n == 0 ? EMPTY_CARD : m_current.discardPile[n - 1];
}

void CanastaState::RemoveDiscardTop()
{
    const int n = GetDiscardCount();
    if (n > 0)
        m_current.discardPile[n - 1] = EMPTY_CARD;
}

bool CanastaState::IsPileFrozen() const
{
    const CardCode* pile = m_current.discardPile;
    // Worked out from the cards each time and not stored: one wild card or red three anywhere in
    // the pile freezes it, however deep it lies.
    return HasWildCard(pile, CANASTA_CARDS) || ContainsCard(pile, CANASTA_CARDS, MakeCard(THREE, DIAMONDS)) ||
           ContainsCard(pile, CANASTA_CARDS, MakeCard(THREE, HEARTS));
}

void CanastaState::GetDiscardTopOffset(int& x, int& y) const { PileOffset(PileStep(GetDiscardCount(), 1, 5, 10), x, y); }

void CanastaState::GetStockTopOffset(int& x, int& y) const { PileOffset(PileStep(GetStockCount(), 2, 6, 11), x, y); }

int CanastaState::CountNaturalCanastas(int partnership) const
{
    int count = 0;
    // The test adds 1 or 0 for each slot. Starting at four leaves out the slots of the threes,
    // which never count as canastas.
    for (int slot = FOUR; slot <= ACEHIGH; ++slot)
        count += CountSlot(partnership, slot) >= 7 && CountWildCards(Slot(partnership, slot), CANASTA_SLOT_SIZE) == 0;
    return count;
}

int CanastaState::CountMixedCanastas(int partnership) const
{
    int count = 0;
    for (int slot = FOUR; slot <= ACEHIGH; ++slot)
        count += CountSlot(partnership, slot) >= 7 && CountWildCards(Slot(partnership, slot), CANASTA_SLOT_SIZE) > 0;
    return count;
}

bool CanastaState::HasCanasta(int partnership) const
{
    return CountNaturalCanastas(partnership) + CountMixedCanastas(partnership) > 0;
}

bool CanastaState::HasMeldOfRank(CardCode card) const
{
    if (card == EMPTY_CARD || !IsRecordSeat(m_current.currentSeat, CANASTA_SEATS))
        return false;
    const int rank = GetRank(card);
    // Ranks beyond the slot array are refused before it is indexed. Fewer than three cards do not
    // count as a meld yet.
    return rank < CANASTA_SLOTS && CountSlot(GetPartnership(m_current.currentSeat), rank) >= 3;
}

bool CanastaState::AreMeldsValid(int partnership) const
{
    for (int slot = FOUR; slot <= ACEHIGH; ++slot) {
        const CardCode* meld = Slot(partnership, slot);
        const int n = CountCards(meld, CANASTA_SLOT_SIZE);
        if (n == 0)
            continue;
        // A meld needs three cards, at least two of them natural, and at most three wild cards.
        // Two sevens with a two pass; one seven with two twos fails. An empty slot is skipped, so
        // a bare table is valid.
        if (n < 3 || CountRank(meld, CANASTA_SLOT_SIZE, slot) < 2 || CountWildCards(meld, CANASTA_SLOT_SIZE) > 3)
            return false;
    }
    return true;
}

void CanastaState::CheckInitialMeld(int seat)
{
    const int p = GetPartnership(seat);
    // Runs after each melded card and takes effect once per hand. One unfinished meld, such as two
    // lone kings, holds the flag back even when the points suffice, because every meld must be
    // valid.
    if (m_current.hasInitialMeld[p] == 0 && AreMeldsValid(p) && GetMeldPoints(p) >= m_current.initialMeldMinimum[p]) {
        m_current.hasInitialMeld[p] = 1;
        m_current.talkSeat = seat;
        PostTalk(1);
    }
}

int CanastaState::FindSeatHoldingRedThree() const
{
    for (int seat = 0; seat < CANASTA_SEATS; ++seat)
        for (int i = 0; i < CANASTA_CARDS && Seat(seat).hand[i] != EMPTY_CARD; ++i)
            if (IsRedThree(Seat(seat).hand[i]))
                return seat;
    return -1;
}

int CanastaState::FindSeatToReplaceRedThree() const
{
    for (int seat = 0; seat < CANASTA_SEATS; ++seat)
        if (Seat(seat).mustReplaceRedThree != 0)
            return seat;
    return -1;
}

bool CanastaState::IsCurrentPlayerHuman() const
{
    const int seat = m_current.currentSeat;
    if (!IsRecordSeat(seat, CANASTA_SEATS)) {
        Assert("false", kSource, __LINE__);
        return false;
    }
    return IsHuman(seat);
}

int CanastaState::GetSkillLevel(int seat) const
{
    // A human and the human's partner get 3 whatever the setting says, so the chosen skill applies
    // to the other seats alone.
    if (IsHuman(seat) || IsHuman(GetPartnerSeat(seat)))
        return 3;
    return GetCanastaSkillSetting();
}

void CanastaState::TurnUpCard(CardCode card)
{
    // The stock is not touched here or in DrawFromStock; the caller takes the card off with
    // RemoveStockTop. A wild card or red three leaves upCardSettled at 0.
    AddCardToArray(m_current.discardPile, CANASTA_CARDS, card);
    const CardCode top = GetDiscardTop();
    m_current.upCardSettled = !IsWildCard(top) && !IsRedThree(top);
}

void CanastaState::DrawFromStock(int seat, CardCode card)
{
    CanastaSeatRecord& s = Seat(seat);
    // A card replacing a red three is not the turn's draw: it sets neither hasDrawn nor
    // humanHasMoved, though drawCount still counts it.
    const bool replacement = s.mustReplaceRedThree != 0;
    if (!replacement) {
        s.hasDrawn = 1;
        if (IsHuman(seat))
            m_current.humanHasMoved = 1;
    }
    AddCardToArray(s.hand, CANASTA_CARDS, card);
    SortHand(s.hand, CANASTA_CARDS);
    ++m_current.drawCount;
    const CardCode top = GetDiscardTop();
    // Drawing while a four or higher lies on the pile notes that the seat passed it up. This is
    // recorded only for a partnership that has made its initial meld.
    if (top != EMPTY_CARD && GetRank(top) >= FOUR && !replacement && m_current.hasInitialMeld[GetPartnership(seat)] != 0)
        PushHistory(s.passedCards, CANASTA_CARDS, top);
    s.mustReplaceRedThree = 0;
    // Taken after the card is in the hand and the replacement flag is cleared, so a take-back
    // keeps the drawn card and does not ask for another.
    TakeTurnSnapshot();
}

void CanastaState::PlayCardToMeld(int seat, CardCode card, int slot)
{
    CanastaSeatRecord& s = Seat(seat);
    const int p = GetPartnership(seat);
    RemoveCardFromArray(s.hand, CANASTA_CARDS, card);
    PushHistory(s.meldedHistory, CANASTA_CARDS, card);
    AddCardToArray(Slot(p, slot), CANASTA_SLOT_SIZE, card);
    RemoveCardFromArray(s.takenFromPile, CANASTA_CARDS, card);
    // A red three leaves the seat owing a draw and does not set humanMeldedThisTurn, so by itself
    // it does not bring up the take-back button.
    const bool redThree = IsRedThree(card);
    if (redThree)
        s.mustReplaceRedThree = 1;
    else if (IsHuman(seat))
        m_current.humanMeldedThisTurn = 1;
    // While the pile is being taken, counts the cards of the pile's rank that the seat lays down.
    // This comes before CheckInitialMeld, which may change the hasInitialMeld flag tested here.
    if (s.takingPile != 0 && (IsPileFrozen() || m_current.hasInitialMeld[p] == 0) && GetRank(card) == m_current.pileRank)
        ++s.pileRankPlayed;
    CheckInitialMeld(seat);
    if (redThree && m_current.talkEvent == -1 && m_current.humanHasMoved != 0)
        PostTalk(0);
    // Exactly seven, so an eighth card does not announce the canasta again. The event replaces one
    // posted earlier in this call.
    if (CountSlot(p, slot) == 7)
        PostTalk(5);
}

void CanastaState::PlayPileTopToMeld(int seat, CardCode card, int slot)
{
    const int p = seat;
    VEK_ASSERT(p == GetCurrentPlayer(), kSource);
    CanastaSeatRecord& s = Seat(seat);
    const int partnership = GetPartnership(seat);
    // The caller has already lifted the card off the pile. It is put back just for the snapshot,
    // so that a take-back returns it there, and then removed again. With five cards in the pile,
    // the snapshot holds five and the live record four.
    AddCardToArray(m_current.discardPile, CANASTA_CARDS, card);
    TakeTurnSnapshot();
    RemoveDiscardTop();
    PushHistory(s.meldedHistory, CANASTA_CARDS, card);
    AddCardToArray(Slot(partnership, slot), CANASTA_SLOT_SIZE, card);
    // Judged after the top card is gone, so only the cards below it count.
    const bool frozen = IsPileFrozen();
    if (IsHuman(seat)) {
        // The new card is already counted. Adding to a finished meld of three gives four and, with
        // an unfrozen pile, needs no take-back; a new meld gives one and does.
        if (frozen || CountSlot(partnership, slot) <= 3)
            m_current.humanMeldedThisTurn = 1;
        m_current.humanHasMoved = 1;
    }
    if (frozen)
        m_current.pileRank = GetRank(card);
    s.takingPile = 1;
    s.hasDrawn = 1;
    ++m_current.drawCount;
}

void CanastaState::PickUpPile(int seat)
{
    const int p = seat;
    VEK_ASSERT(p == GetCurrentPlayer(), kSource);
    CanastaSeatRecord& s = Seat(seat);
    int picked = 0;
    // Empties the pile from the top down. The card that PlayPileTopToMeld melded is no longer in
    // it.
    for (CardCode top = GetDiscardTop(); top != EMPTY_CARD; top = GetDiscardTop()) {
        RemoveDiscardTop();
        AddCardToArray(s.hand, CANASTA_CARDS, top);
        PushHistory(s.takenFromPile, CANASTA_CARDS, top);
        ++picked;
    }
    SortHand(s.hand, CANASTA_CARDS);
    for (int rank = TWO; rank <= JOKER; ++rank) {
        if (!HasRank(s.takenFromPile, CANASTA_CARDS, rank))
            continue;
        // A rank the seat now holds from the pile is struck from its own lists of discarded and
        // passed cards. Running from the end keeps a removal that closes the gap from making the
        // loop skip a card.
        for (CardCode* list : {s.discardedHistory, s.passedCards})
            for (int i = CANASTA_CARDS - 1; i >= 0; --i)
                if (list[i] != EMPTY_CARD && GetRank(list[i]) == rank)
                    RemoveCardFromArray(list, CANASTA_CARDS, list[i]);
    }
    s.takingPile = 0;
    if (IsHuman(seat))
        m_current.humanMeldedThisTurn = 0;
    s.pileRankPlayed = 0;
    m_current.pileRank = -1;
    // From here a take-back can no longer return the pile, which is why the flags of the taking
    // are reset before the copy is made.
    TakeTurnSnapshot();
    if (picked > 0) {
        m_current.talkSeat = seat;
        // The melded top card is not counted: a pile of seven picks up six and posts 2, a pile of
        // six picks up five and posts 3. A pile of one picks up nothing and stays silent.
        PostTalk(picked >= 6 ? 2 : picked >= 3 ? 3 : 4);
    }
}

void CanastaState::Discard(int seat, CardCode card)
{
    const int p = seat;
    VEK_ASSERT(p == GetCurrentPlayer(), kSource);
    CanastaSeatRecord& s = Seat(seat);
    RemoveCardFromArray(s.hand, CANASTA_CARDS, card);
    AddCardToArray(m_current.discardPile, CANASTA_CARDS, card);
    PushHistory(s.discardedHistory, CANASTA_CARDS, card);
    RemoveCardFromArray(s.takenFromPile, CANASTA_CARDS, card);
    s.hasDrawn = 0;
    // Every card the seat put on the table, red threes included, is in its melded history.
    if (CountHand(seat) > 0 && s.meldedHistory[0] != EMPTY_CARD)
        s.hasMeldedEarlier = 1;
    const int next = GetNextSeat(seat);
    m_current.currentSeat = static_cast<i8>(next);
    // The question to the partner belongs to one turn, so the next seat starts with none asked and
    // no answer, -1.
    Seat(next).partnerAnswer = -1;
    Seat(next).askedPartner = 0;
    if (IsHuman(seat))
        m_current.humanMeldedThisTurn = 0;
}

void CanastaState::SetAskedPartner(int seat, bool value)
{
    Seat(seat).askedPartner = value ? 1 : 0;
    m_current.askPartnerState = 1;
}

void CanastaState::SetPartnerAnswer(int seat, int answer)
{
    // The answer is stored with the seat that asked, not the one that answers: when seat 2
    // replies, it goes into seat 0's record while seat 2 does the talking.
    Seat(GetPartnerSeat(seat)).partnerAnswer = answer;
    m_current.talkSeat = seat;
    PostTalk(answer == 0 ? 7 : 8);
}

void CanastaState::RestoreTurnSnapshot()
{
    // The snapshot itself stays, so the same turn can be taken back again after new melds.
    m_current = m_snapshot;
    for (CanastaSeatRecord& s : m_current.seats)
        SortHand(s.hand, CANASTA_CARDS);
}

void CanastaState::Init()
{
    // StartNewGame adds one, so the first game is number 0.
    m_current.gameNumber = -1;
    StartNewGame();
}

void CanastaState::StartNewGame()
{
    ++m_current.gameNumber;
    m_current.handNumber = 0;
    m_current.statsRecorded = 0;
    m_current.talkEvent = -1;
    m_current.talkSeat = -1;
    // StartNewHand moves the dealer on by one before play, so the seat drawn here is the one
    // before the first dealer.
    m_current.dealer = static_cast<i8>(RandomBelow(CANASTA_SEATS));
    m_current.score[0] = 0;
    m_current.score[1] = 0;
    StartNewHand();
}

void CanastaState::StartNewHand()
{
    CanastaRecord& r = m_current;
    r.dealer = static_cast<i8>(GetNextSeat(r.dealer));
    r.currentSeat = static_cast<i8>(GetNextSeat(r.dealer));
    r.upCardSettled = r.humanMeldedThisTurn = r.handEndedByStock = 0;
    r.handScored = r.thinkPause = r.standingsShown = r.humanHasMoved = 0;
    r.askPartnerState = 0;
    r.pileRank = -1;
    r.actingSeat = -1;
    r.drawCount = 0;
    ++r.handNumber;
    for (CanastaSeatRecord& s : r.seats) {
        s = CanastaSeatRecord{};
        s.partnerAnswer = -1;
    }
    // Clearing the piles with zero bytes relies on EMPTY_CARD being the zero code. No cards are
    // dealt here: the stock is left empty, and the snapshot and save copy keep their old contents.
    std::memset(r.melds, 0, sizeof r.melds);
    r.hasInitialMeld[0] = r.hasInitialMeld[1] = 0;
    std::memset(r.stock, 0, sizeof r.stock);
    std::memset(r.discardPile, 0, sizeof r.discardPile);
    for (int p = 0; p < 2; ++p)
        r.initialMeldMinimum[p] = GetInitialMeldMinimum(p);
}

void CanastaState::BuildPlaySequence(int seat, const CanastaMeldPlan& plan, CardCode cards[CANASTA_CARDS],
                                     int slots[CANASTA_CARDS])
{
    for (int i = 0; i < CANASTA_CARDS; ++i) {
        cards[i] = EMPTY_CARD;
        slots[i] = 0;
    }
    CardCode hand[CANASTA_CARDS];
    // Cards are taken out of a copy, so the real hand is untouched and no card is planned twice.
    std::memcpy(hand, Seat(seat).hand, sizeof hand);
    const int p = GetPartnership(seat);
    int next = 0;
    auto take = [&](int rank, int count, int slot) {
        for (int k = 0; k < count; ++k) {
            const int index = FindCardIndex(hand, CANASTA_CARDS, rank, 0);
            // A planned card missing from the hand is skipped and counted, and the rest of the
            // sequence closes up. The count keeps adding up over calls.
            if (index < 0) {
                Assert("false", kSource, __LINE__);
                ++m_playSequenceMisses;
                continue;
            }
            const CardCode card = hand[index];
            RemoveCardFromArray(hand, CANASTA_CARDS, card);
            if (next < CANASTA_CARDS) {
                cards[next] = card;
                slots[next] = slot;
                ++next;
            }
        }
    };
    for (int slot = ACEHIGH; slot >= TWO; --slot) {
        if (slot == CANASTA_RED_THREE_SLOT)
            continue;
        const CanastaMeldSlotPlan& want = plan.slots[slot];
        const CardCode* meld = Slot(p, slot);
        const int naturalRank = slot == CANASTA_BLACK_THREE_SLOT ? THREE : slot;
        const int naturalsThere = CountRank(meld, CANASTA_SLOT_SIZE, naturalRank);
        // The plan gives whole melds, so the cards already on the table are subtracted. For five
        // kings' worth with one two, and three kings lying there, this takes 5 - 1 - 0 - 3 = 1
        // king, and the next line the two. A count of zero or less takes nothing. Naturals come
        // before wild cards.
        take(naturalRank, want.total - want.twos - want.jokers - naturalsThere, slot);
        take(TWO, want.twos - CountRank(meld, CANASTA_SLOT_SIZE, TWO), slot);
        take(JOKER, want.jokers - CountJokers(meld, CANASTA_SLOT_SIZE), slot);
    }
}
