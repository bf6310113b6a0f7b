/*
 * Keeps the position of a Pitch game in one record and applies the rules to it. NewGame leads into
 * NewHand, then MakeBid and PlayCard change the record, TakeTrick hands over the cards of a full
 * trick and ScoreHand turns the taken cards into points. Whose turn it is gets worked out from
 * missing bids and empty table places, not read from a stored seat. No method here deals cards or
 * raises trickNumber, though many tests depend on it, so the code driving the game does both
 * through GetHand and Record.
 */
#include "games/pitch/PitchState.h"

#include "base/RandomNumbers.h"
#include "base/Assert.h"
#include "card/TableContext.h"
#include "games/pitch/PitchSettings.h"

#include <cstring>
#include <utility>

// Starts null and has to be set before the standings dialog is shown, as its Show dereferences it
// without a test.
PitchState* pitchState = nullptr;

namespace {

constexpr const char* SOURCE = "card\\pitchstate";

bool IsSeat(int seat) { return seat >= 0 && seat < PITCH_NUM_PLAYERS; }

// The logged-in player's block, or none (reported) when the table has none to give.
u8* SettingsBlock()
{
    u8* block = GetTableContext().GetGameSpecificSettings(PITCH_GAME_ID);
    if (block == nullptr)
        Assert("block != NULL", SOURCE, __LINE__);
    return block;
}

// Without a block the defaults apply, so the getters still have a value to return.
PitchGameSettings ReadSettings()
{
    const u8* block = SettingsBlock();
    return block ? PitchGameSettings::Load(block) : PitchGameSettings::Defaults();
}

// Loads the whole block, changes one option and stores it again, so the other options keep their
// values. Without a block the change is dropped.
template <typename F> void ChangeSettings(F change)
{
    u8* block = SettingsBlock();
    if (block == nullptr)
        return;
    PitchGameSettings s = PitchGameSettings::Load(block);
    change(s);
    s.Store(block);
}

// The two only serves to make a card of the suit, as GetCardColor takes a card.
int SuitColor(int suit) { return GetCardColor(MakeCard(TWO, suit)); }

} // namespace

PitchState::PitchState()
{
    // Clearing by bytes, here and in NewHand, needs the record to stay plain data without
    // constructors or pointers it owns.
    std::memset(&m_current, 0, sizeof m_current);
    std::memset(&m_snapshot, 0, sizeof m_snapshot);
}

PitchState::~PitchState() = default;

int PitchState::GetHandOrder() const { return ReadSettings().handOrder; }
void PitchState::SetHandOrder(int order)
{
    ChangeSettings([&](PitchGameSettings& s) { s.handOrder = static_cast<u8>(order); });
}
int PitchState::GetTargetScore() const { return ReadSettings().targetScore; }
void PitchState::SetTargetScore(int score)
{
    // Stored as a signed byte, so a target has to be 127 at most. That is also where AddToScore
    // stops a score.
    ChangeSettings([&](PitchGameSettings& s) { s.targetScore = static_cast<i8>(score); });
}
int PitchState::GetSkillLevel() const { return ReadSettings().skillLevel; }
void PitchState::SetSkillLevel(int skill)
{
    ChangeSettings([&](PitchGameSettings& s) { s.skillLevel = skill; });
}
bool PitchState::GetDealerMustBid() const { return ReadSettings().dealerMustBid != 0; }
void PitchState::SetDealerMustBid(bool on)
{
    ChangeSettings([&](PitchGameSettings& s) { s.dealerMustBid = on ? 1 : 0; });
}
bool PitchState::GetDealerCanMatch() const { return ReadSettings().dealerCanMatch != 0; }
void PitchState::SetDealerCanMatch(bool on)
{
    ChangeSettings([&](PitchGameSettings& s) { s.dealerCanMatch = on ? 1 : 0; });
}

void PitchState::Init() { m_current.gamesStarted = 0; }

void PitchState::NewGame()
{
    PitchStateRecord& r = m_current;
    ++r.gamesStarted;
    r.handNumber = 0;
    r.gameOverHandled = 0;
    r.lastEvent = PITCH_EVENT_NONE;
    r.lastEventSeat = -1;
    // NewHand moves the deal on before it is used, so a draw of 3 makes seat 0 the first dealer
    // and seat 1 the first leader.
    r.dealer = static_cast<i8>(RandomBelow(PITCH_NUM_PLAYERS));
    for (PitchSeatRecord& s : r.seats)
        s.score = 0;
    NewHand();
}

// Resets what belongs to one hand and leaves the scores alone, so it also serves for a new deal
// after everyone has passed. The hands are left empty for the caller to fill.
void PitchState::NewHand()
{
    PitchStateRecord& r = m_current;
    for (PitchSeatRecord& s : r.seats) {
        std::memset(s.hand, 0, sizeof s.hand);
        std::memset(s.played, 0, sizeof s.played);
        std::memset(s.taken, 0, sizeof s.taken);
        std::memset(s.shownVoid, 0, sizeof s.shownVoid);
        // GetNextBidder looks for this value, so setting it is what opens the bidding again.
        s.bid = PITCH_NO_BID;
    }
    std::memset(r.tricksLedInSuit, 0, sizeof r.tricksLedInSuit);
    ++r.handNumber;
    r.trickNumber = 0;
    // PlayCard names trump only while this equals NOSUIT, so zero has to stand for no suit.
    r.trumpSuit = 0;
    r.handScored = r.remarkMade = r.standingsShown = 0;
    // The dealer has to move first, because the leader is counted from the new dealer: dealer 2
    // becomes 3, and the leader is then 0.
    r.dealer = static_cast<i8>(GetNextSeat(r.dealer));
    r.leader = static_cast<i8>(GetNextSeat(r.dealer));
    r.highWinner = r.lowWinner = r.jackWinner = r.gamePointWinner = -1;
    ClearTable();
}

// Throws the table cards away without giving them to anyone, so TakeTrick has to come first. The
// leader is not changed either; the caller sets it for the next trick.
void PitchState::ClearTable()
{
    PitchStateRecord& r = m_current;
    r.trickSweepStarted = r.bidDelayDone = r.playDelayDone = 0;
    r.currentPlayer = -1;
    for (PitchSeatRecord& s : r.seats)
        s.tableCard = EMPTY_CARD;
}

// Bidding goes before play, so no seat is due to play while a bid is missing. Returns -1 when all
// have bid and the table is full, until ClearTable empties it.
int PitchState::GetCurrentPlayer() const
{
    int seat = GetNextBidder();
    if (seat == -1)
        seat = GetNextToPlay();
    return seat;
}

// Starts at the seat after the dealer, so the dealer is asked last: with dealer 2 the order is 3,
// 0, 1, 2.
int PitchState::GetNextBidder() const
{
    int seat = m_current.dealer;
    for (int i = 0; i < PITCH_NUM_PLAYERS; ++i) {
        seat = GetNextSeat(seat);
        if (m_current.seats[seat].bid == PITCH_NO_BID)
            return seat;
    }
    return -1;
}

// Unlike the bidding order, this one starts at the leader's own seat, so the step to the next seat
// comes after the test.
int PitchState::GetNextToPlay() const
{
    int seat = m_current.leader;
    for (int i = 0; i < PITCH_NUM_PLAYERS; ++i) {
        if (m_current.seats[seat].tableCard == EMPTY_CARD)
            return seat;
        seat = GetNextSeat(seat);
    }
    return -1;
}

bool PitchState::IsAnyCardOnTable() const
{
    for (const PitchSeatRecord& s : m_current.seats)
        if (s.tableCard != EMPTY_CARD)
            return true;
    return false;
}

bool PitchState::IsGameOver() const
{
    int target = GetTargetScore();
    for (const PitchSeatRecord& s : m_current.seats)
        if (s.score >= target)
            return true;
    return false;
}

// Returns the lowest seat number at or above the target and does not compare scores. It relies on
// ScoreHand stopping at the first seat to get there.
int PitchState::GetGameWinner() const
{
    int target = GetTargetScore();
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; ++seat)
        if (m_current.seats[seat].score >= target)
            return seat;
    return -1;
}

bool PitchState::IsCurrentPlayerHuman() const
{
    int seat = GetCurrentPlayer();
    if (seat == -1) {
        Assert("GetCurrentPlayer() != -1", SOURCE, __LINE__);
        return false;
    }
    return GetTableContext().IsPlayerHuman(seat);
}

// True in the first hand until each human seat has a bid, including a pass that MakeBid fills in
// after a smudge.
bool PitchState::IsAtGameStart() const
{
    if (m_current.handNumber != 1)
        return false;
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; ++seat)
        if (m_current.seats[seat].bid == PITCH_NO_BID && GetTableContext().IsPlayerHuman(seat))
            return true;
    return false;
}

int PitchState::GetHighBid() const
{
    int high = m_current.seats[0].bid;
    for (const PitchSeatRecord& s : m_current.seats)
        if (s.bid > high)
            high = s.bid;
    return high;
}

// Goes round from the seat after the dealer. The strict comparison keeps the earlier of two equal
// bids, and the dealer comes last.
int PitchState::GetBidWinner() const
{
    int winner = -1;
    int best = PITCH_NO_BID;
    int seat = m_current.dealer;
    for (int i = 0; i < PITCH_NUM_PLAYERS; ++i) {
        seat = GetNextSeat(seat);
        int bid = m_current.seats[seat].bid;
        if (bid > best) {
            best = bid;
            winner = seat;
        }
    }
    if (winner == -1)
        return -1;
    int dealerBid = m_current.seats[m_current.dealer].bid;
    // The loop gives an equal bid to the earlier seat, so a matching dealer is picked here. If
    // seat 1 bids 3 and the dealer also bids 3, the dealer wins with the option on and seat 1 with
    // it off.
    if (GetDealerCanMatch() && dealerBid != PITCH_PASS && dealerBid >= best)
        return m_current.dealer;
    return winner;
}

// Judges the bid for the seat whose turn it is, so it must be asked before the bid is stored.
bool PitchState::IsLegalBid(int bid) const
{
    int high = GetHighBid();
    bool isDealer = GetCurrentPlayer() == m_current.dealer;
    bool mustBid = GetDealerMustBid();
    bool canMatch = GetDealerCanMatch();
    // The minimum is tested apart from the high bid because the high bid may still be a pass or no
    // bid at all.
    if (!isDealer || (!mustBid && !canMatch))
        return bid == PITCH_PASS || (bid >= PITCH_MIN_BID && bid > high);
    // Only the matching option can be on here, so the dealer may pass, equal the high bid or beat
    // it.
    if (!mustBid)
        return bid == PITCH_PASS || (bid >= PITCH_MIN_BID && bid >= high);
    if (bid == PITCH_PASS)
        return false;
    // Against a high bid of 3, a dealer who must bid may say 3 if matching is allowed and
    // otherwise needs more than 3.
    return bid >= PITCH_MIN_BID && (canMatch ? bid >= high : bid > high);
}

void PitchState::MakeBid(int seat, int bid)
{
    if (!IsSeat(seat)) {
        Assert("seat >= 0 && seat < 4", SOURCE, __LINE__);
        return;
    }
    if (!IsLegalBid(bid))
        Assert("IsLegalBid(bid)", SOURCE, __LINE__);
    PitchStateRecord& r = m_current;
    r.seats[seat].bid = static_cast<i8>(bid);
    // Worked out again after each bid, so the last one leaves the final bid winner to lead. It
    // takes effect only if trickNumber is already 1 during the bidding.
    if (!IsAnyCardOnTable() && r.trickNumber == 1)
        r.leader = static_cast<i8>(GetBidWinner());
    // Nobody may answer a smudge. The seats still to bid are marked as passing, so GetNextBidder
    // finds none and the bidding is over.
    if (bid == PITCH_SMUDGE)
        for (PitchSeatRecord& s : r.seats)
            if (s.bid == PITCH_NO_BID)
                s.bid = PITCH_PASS;
    r.lastEvent = PITCH_EVENT_BID;
    r.lastEventSeat = seat;
    // NewHand does not touch the last event, so the one set here survives the reset. The deal
    // passes to the next seat and the scores stay as they are.
    if (IsBiddingOver() && GetHighBid() == PITCH_PASS) {
        r.lastEvent = PITCH_EVENT_ALL_PASSED;
        r.lastEventSeat = -1;
        NewHand();
    }
}

// Means something only once the leader has played, as the suit is read from the leader's table
// card.
int PitchState::GetLedSuit() const { return GetSuit(m_current.seats[m_current.leader].tableCard); }

// The leader may play anything; the others may follow suit or trump at will, and may play another
// suit only when they hold none of the suit led. On a refusal for not following suit, reason is 2
// if trump was led, 1 if the hand also holds trump, and 3 if it does not. With hearts led and
// spades trump, a club from a hand with hearts and a spade gives 1. Other refusals leave reason at
// 0.
bool PitchState::IsLegalPlay(int seat, CardCode card, int* reason) const
{
    if (reason)
        *reason = 0;
    if (seat != GetCurrentPlayer() || card == HIDDEN_CARD) {
        Assert("seat == GetCurrentPlayer() && card != HIDDEN_CARD", SOURCE, __LINE__);
        return false;
    }
    if (card == EMPTY_CARD)
        return false;
    const CardCode* hand = m_current.seats[seat].hand;
    if (!ContainsCard(hand, PITCH_HAND_SIZE, card)) {
        Assert("ContainsCard(hand, card)", SOURCE, __LINE__);
        return false;
    }
    if (seat == m_current.leader)
        return true;
    if (m_current.seats[m_current.leader].tableCard == EMPTY_CARD) {
        Assert("GetPlayerCardPlayed(leader) != EMPTY_CARD", SOURCE, __LINE__);
        return false;
    }
    int trump = m_current.trumpSuit;
    int led = GetLedSuit();
    if (trump != NOSUIT && GetSuit(card) == trump)
        return true;
    // Rank 0 asks for a card of any rank in the suit.
    if (GetSuit(card) == led || !HasCard(hand, PITCH_HAND_SIZE, 0, led))
        return true;
    if (reason) {
        if (led == trump)
            *reason = 2;
        else if (HasCard(hand, PITCH_HAND_SIZE, 0, trump))
            *reason = 1;
        else
            *reason = 3;
    }
    return false;
}

void PitchState::PlayCard(int seat, CardCode card)
{
    if (!IsSeat(seat)) {
        Assert("seat >= 0 && seat < 4", SOURCE, __LINE__);
        return;
    }
    if (seat != GetCurrentPlayer())
        Assert("p == GetCurrentPlayer()", SOURCE, __LINE__);
    PitchStateRecord& r = m_current;
    PitchSeatRecord& s = r.seats[seat];
    if (s.tableCard != EMPTY_CARD)
        Assert("GetPlayerCardPlayed(p) == EMPTY_CARD", SOURCE, __LINE__);
    int reason = 0;
    // The test has to come before the card moves: it needs the card in the hand and the seat's
    // table place empty, or the seat is no longer the current player.
    if (!IsLegalPlay(seat, card, &reason))
        Assert("IsLegalPlay(p, card)", SOURCE, __LINE__);

    RemoveCardFromArray(s.hand, PITCH_HAND_SIZE, card);
    s.tableCard = card;
    AddCardToArray(s.played, PITCH_HAND_SIZE, card);

    // The first card led in a hand names trump. The bids of the other seats become passes, so from
    // here on GetBidWinner gives the same seat even if the matching option is changed during the
    // hand.
    if (r.trumpSuit == NOSUIT && seat == r.leader) {
        r.trumpSuit = static_cast<i8>(GetSuit(card));
        r.lastEvent = PITCH_EVENT_TRUMP_SET;
        r.lastEventSeat = seat;
        int bidder = GetBidWinner();
        for (int other = 0; other < PITCH_NUM_PLAYERS; ++other)
            if (other != bidder)
                r.seats[other].bid = PITCH_PASS;
    }
    // A card that is neither of the led suit nor trump is legal only from a hand without the led
    // suit, so it shows the seat to be void. A trump shows nothing, as it may be played while
    // holding the led suit.
    if (seat != r.leader && r.seats[r.leader].tableCard != EMPTY_CARD) {
        int led = GetLedSuit();
        if (GetSuit(card) != led && GetSuit(card) != r.trumpSuit)
            s.shownVoid[led] = 1;
    }
    if (IsTrickFull()) {
        ++r.tricksLedInSuit[GetLedSuit()];
        // The last trick leaves the event as it was.
        if (r.trickNumber != PITCH_NUM_TRICKS) {
            r.lastEvent = PITCH_EVENT_TRICK_WON;
            r.lastEventSeat = GetTrickWinner();
        }
    }
}

// Compares each card in playing order with the best so far. Empty places are skipped, so once the
// leader has played it also gives the winner so far of an unfinished trick.
int PitchState::GetTrickWinner() const
{
    const PitchStateRecord& r = m_current;
    int winner = r.leader;
    int led = GetLedSuit();
    int seat = r.leader;
    for (int i = 1; i < PITCH_NUM_PLAYERS; ++i) {
        seat = GetNextSeat(seat);
        CardCode card = r.seats[seat].tableCard;
        if (card != EMPTY_CARD && IsHigherCardInTrick(card, r.seats[winner].tableCard, led, r.trumpSuit))
            winner = seat;
    }
    return winner;
}

// Copies the table cards to the winner's pile and leaves the table as it is. Call it once for each
// trick, before ClearTable, or GetTricksWon, which divides the pile by the number of seats, comes
// out wrong.
void PitchState::TakeTrick(int winner)
{
    if (!IsSeat(winner)) {
        Assert("winner >= 0 && winner < 4", SOURCE, __LINE__);
        return;
    }
    for (const PitchSeatRecord& s : m_current.seats)
        if (s.tableCard != EMPTY_CARD)
            AddCardToArray(m_current.seats[winner].taken, PITCH_TAKEN_SIZE, s.tableCard);
}

int PitchState::CountCardsInHand(int seat) const
{
    return CountCardsInSuit(m_current.seats[seat].hand, PITCH_HAND_SIZE, NOSUIT);
}

int PitchState::CountCardsTaken(int seat) const
{
    return CountCardsInSuit(m_current.seats[seat].taken, PITCH_TAKEN_SIZE, NOSUIT);
}

int PitchState::CountCardsPlayed(int seat) const
{
    return CountCardsInSuit(m_current.seats[seat].played, PITCH_HAND_SIZE, NOSUIT);
}

int PitchState::CountAllCardsPlayed() const
{
    int total = 0;
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; ++seat)
        total += CountCardsPlayed(seat);
    return total;
}

bool PitchState::IsCardTaken(CardCode card) const { return GetCardTaker(card) != -1; }

bool PitchState::IsCardOnTable(CardCode card) const
{
    for (const PitchSeatRecord& s : m_current.seats)
        if (s.tableCard == card)
            return card != EMPTY_CARD;
    return false;
}

// Needs one definite card: a rank or suit of 0 is reported and gives -1. Also returns -1 for a
// card that nobody has taken, including one that was never dealt.
int PitchState::GetCardTaker(CardCode card) const
{
    bool hasRank = GetRank(card) != 0;
    bool hasSuit = GetSuit(card) != 0;
    if (!hasRank)
        Assert("rank != ANY_RANK", SOURCE, __LINE__);
    if (!hasSuit)
        Assert("suit != ANY_SUIT", SOURCE, __LINE__);
    if (!hasRank || !hasSuit)
        return -1;
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; ++seat)
        if (FindCardIndex(m_current.seats[seat].taken, PITCH_TAKEN_SIZE, GetRank(card), GetSuit(card)) != -1)
            return seat;
    return -1;
}

CardCode PitchState::GetHighestInHand(int seat, int suit) const
{
    int rank = GetHighestRankInSuit(m_current.seats[seat].hand, PITCH_HAND_SIZE, suit);
    // Rank 0 means the hand has no card of the suit.
    return rank ? MakeCard(rank, suit) : EMPTY_CARD;
}

CardCode PitchState::FindTrumpTaken(bool highest) const
{
    // Depends on trickNumber having moved past 1 once the first trick is taken.
    if (!HasTrickBeenTaken())
        return EMPTY_CARD;
    int trump = m_current.trumpSuit;
    int best = 0;
    for (const PitchSeatRecord& s : m_current.seats)
        for (CardCode c : s.taken)
            if (c != EMPTY_CARD && GetSuit(c) == trump
                && (best == 0 || (highest ? GetRank(c) > best : GetRank(c) < best)))
                best = GetRank(c);
    return best ? MakeCard(best, trump) : EMPTY_CARD;
}

CardCode PitchState::GetHighestTrumpTaken() const { return FindTrumpTaken(true); }
CardCode PitchState::GetLowestTrumpTaken() const { return FindTrumpTaken(false); }

// Nobody holds high or low while no trump has been taken.
int PitchState::GetHighTaker() const
{
    CardCode card = GetHighestTrumpTaken();
    return card == EMPTY_CARD ? -1 : GetCardTaker(card);
}

int PitchState::GetLowTaker() const
{
    CardCode card = GetLowestTrumpTaken();
    return card == EMPTY_CARD ? -1 : GetCardTaker(card);
}

// Trump has to be named first, since GetCardTaker wants a real suit. With 24 cards dealt, the jack
// of trump may not be in the hand at all, and the result is then -1.
int PitchState::GetJackTaker() const { return GetCardTaker(MakeCard(JACK, m_current.trumpSuit)); }

int PitchState::GetCardGamePoints(CardCode card)
{
    switch (GetRank(card)) {
    case TEN: return 10;
    case JACK: return 1;
    case QUEEN: return 2;
    case KING: return 3;
    case ACEHIGH: return 4;
    default: return 0;
    }
}

int PitchState::GetGamePoints(int seat) const
{
    int total = 0;
    for (CardCode c : m_current.seats[seat].taken)
        if (c != EMPTY_CARD)
            total += GetCardGamePoints(c);
    return total;
}

int PitchState::CountPointCardsOnTable() const
{
    int trump = m_current.trumpSuit;
    int count = 0;
    for (const PitchSeatRecord& s : m_current.seats) {
        CardCode c = s.tableCard;
        if (c == EMPTY_CARD)
            continue;
        int rank = GetRank(c);
        // In trump, the ace is certain to be high and the two certain to be low, while the jack is
        // a point by itself. A ten counts in any suit for its 10 game points, and the ten of trump
        // still counts once.
        bool trumpPoint = GetSuit(c) == trump && (rank == ACEHIGH || rank == JACK || rank == TWO);
        if (trumpPoint || rank == TEN)
            ++count;
    }
    return count;
}

bool PitchState::IsPointCardOnTable() const { return CountPointCardsOnTable() >= 1; }
bool PitchState::AreTwoPointCardsOnTable() const { return CountPointCardsOnTable() >= 2; }

// The caller passes its own line number, so the report names the place that asked too early
// instead of this one.
bool PitchState::IsHandOverChecked(int line) const
{
    if (IsHandOver())
        return true;
    Assert("IsHandOver()", SOURCE, line);
    return false;
}

int PitchState::GetHighWinner() const { return IsHandOverChecked(__LINE__) ? GetHighTaker() : -1; }
int PitchState::GetLowWinner() const { return IsHandOverChecked(__LINE__) ? GetLowTaker() : -1; }
int PitchState::GetJackWinner() const { return IsHandOverChecked(__LINE__) ? GetJackTaker() : -1; }

// A shared best total wins nothing. Totals of 9, 9, 14, 3 set tie at seat 1, but seat 2 clears it
// and wins; 14, 14, 9, 3 leave it set and give -1.
int PitchState::GetGamePointWinner() const
{
    if (!IsHandOverChecked(__LINE__))
        return -1;
    int winner = -1;
    int best = -1;
    bool tie = false;
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; ++seat) {
        int points = GetGamePoints(seat);
        if (points > best) {
            best = points;
            winner = seat;
            tie = false;
        } else if (points == best) {
            tie = true;
        }
    }
    return tie ? -1 : winner;
}

// Works from the taken cards, not from the stored winners, so ScoreHand can ask before it has
// stored any.
bool PitchState::IsBidderSet() const
{
    if (!IsHandOverChecked(__LINE__))
        return false;
    int bidder = GetBidWinner();
    if (bidder == -1)
        return false;
    int won = int(WonHigh(bidder)) + int(WonLow(bidder)) + int(WonJack(bidder)) + int(WonGamePoint(bidder));
    int bid = m_current.seats[bidder].bid;
    // A smudge needs all four points and every trick, so it fails if the jack of trump was not
    // dealt. Other bids need only as many points as were bid: 2 points on a bid of 3 is set.
    if (bid == PITCH_SMUDGE)
        return !(won == 4 && GetTricksWon(bidder) == PITCH_NUM_TRICKS);
    return won < bid;
}

// Scores are single bytes: they stop at the ends of the range instead of wrapping round.
void PitchState::AddToScore(int seat, int delta)
{
    // Added up as an int so that a result out of range is seen before the cast: -126 with a delta
    // of -4 gives -130 and is stored as -128.
    int score = m_current.seats[seat].score + delta;
    if (score < -128)
        score = -128;
    if (score > 127)
        score = 127;
    m_current.seats[seat].score = static_cast<i8>(score);
}

// Takes off a failed bid first, then awards high, low, jack and game in that order and stops at
// the first seat to reach the target. With a target of 11 and two seats on 10, the one with high
// wins before the other's low is counted. The points not reached stay at -1, which the standings
// dialog uses to cover their columns.
void PitchState::ScoreHand()
{
    PitchStateRecord& r = m_current;
    r.highWinner = r.lowWinner = r.jackWinner = r.gamePointWinner = -1;
    int bidder = GetBidWinner();
    if (bidder == -1) {
        Assert("bidder != -1", SOURCE, __LINE__);
        return;
    }
    int bid = r.seats[bidder].bid;
    bool set = IsBidderSet();
    if (set)
        AddToScore(bidder, -bid);

    int target = GetTargetScore();
    // The order has to match the cases of the switch below, as point indexes both.
    i32* fields[] = {&r.highWinner, &r.lowWinner, &r.jackWinner, &r.gamePointWinner};
    for (int point = 0; point < 4; ++point) {
        int winner = -1;
        switch (point) {
        case 0: winner = GetHighWinner(); break;
        case 1: winner = GetLowWinner(); break;
        case 2: winner = GetJackWinner(); break;
        default: winner = GetGamePointWinner(); break;
        }
        *fields[point] = winner;
        // A set bidder scores nothing for points taken, yet the winner is already stored above, so
        // the standings can still mark who took it. The other seats score as usual.
        if (winner == -1 || (set && winner == bidder))
            continue;
        AddToScore(winner, 1);
        if (r.seats[winner].score >= target) {
            r.lastEvent = PITCH_EVENT_GAME_WON;
            r.lastEventSeat = winner;
            return;
        }
    }
    // The four points have been added by now, so this one brings a made smudge to five.
    if (bid == PITCH_SMUDGE && !set) {
        AddToScore(bidder, 1);
        if (r.seats[bidder].score >= target) {
            r.lastEvent = PITCH_EVENT_GAME_WON;
            r.lastEventSeat = bidder;
            return;
        }
    }
    r.lastEvent = set ? PITCH_EVENT_BIDDER_SET : PITCH_EVENT_BIDDER_MADE;
    r.lastEventSeat = bidder;
}

// Counts the winners stored by ScoreHand, so that has to run first. For the bidder the count may
// be replaced: two points on a bid of 2 stay 2, but on a bid of 3 they become -3.
int PitchState::GetHandPoints(int seat) const
{
    const PitchStateRecord& r = m_current;
    int points = 0;
    for (i32 w : {r.highWinner, r.lowWinner, r.jackWinner, r.gamePointWinner})
        if (w == seat)
            ++points;
    if (seat == GetBidWinner()) {
        int bid = r.seats[seat].bid;
        if (IsBidderSet())
            points = -bid;
        else if (bid == PITCH_SMUDGE)
            points = PITCH_SMUDGE;
    }
    return points;
}

void PitchState::SortHand(CardCode* cards, int n, int seat) const
{
    int order[4] = {CLUBS, DIAMONDS, HEARTS, SPADES};
    // Indexed by suit code, so the codes have to stay between 0 and 4.
    int count[5] = {};
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        count[suit] = CountCardsInSuit(cards, n, suit);

    // Longest first; equal counts keep their order.
    for (int pass = 0; pass < 4; ++pass)
        for (int i = 0; i < 3; ++i)
            if (count[order[i + 1]] > count[order[i]])
                std::swap(order[i], order[i + 1]);

    // Looks in the seat's stored hand while the counts come from cards, so both have to hold the
    // same cards.
    auto top = [&](int suit) { return GetRank(GetHighestInHand(seat, suit)); };
    // Suits of equal length at the front are ordered by their highest card. For three pairs topped
    // by king, ace and nine, the suit with the ace moves to the front.
    if (count[order[0]] == 2 && count[order[1]] == 2) {
        if (count[order[2]] == 2) {
            int highest = 0;
            for (int i = 0; i < 3; ++i)
                if (top(order[i]) > highest)
                    highest = top(order[i]);
            for (int i = 1; i < 3; ++i)
                if (HasCard(cards, n, highest, order[i]))
                    std::swap(order[i], order[0]);
        } else if (top(order[1]) > top(order[0])) {
            std::swap(order[0], order[1]);
        }
    } else if (count[order[0]] == 3 && count[order[1]] == 3 && top(order[1]) > top(order[0])) {
        std::swap(order[0], order[1]);
    }

    int present = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (count[suit] > 0)
            ++present;
    auto sameColor = [&](int i, int j) { return SuitColor(order[i]) == SuitColor(order[j]); };
    // Two of three suits must share a colour, so the odd one goes in the middle: hearts, clubs,
    // spades becomes clubs, hearts, spades. This can move the longest suit to second place. The
    // missing suit has count 0 and stays last.
    if (present == 3) {
        if (sameColor(1, 2))
            std::swap(order[0], order[1]);
        if (sameColor(0, 1))
            std::swap(order[1], order[2]);
    } else if (present == 4) {
        // With all four suits one swap is enough, and the first suit keeps its place. Clubs,
        // spades, hearts, diamonds becomes clubs, hearts, spades, diamonds through the first test;
        // clubs, hearts, diamonds, spades gets there through the second.
        if (sameColor(0, 1))
            std::swap(order[1], order[2]);
        if (sameColor(1, 2))
            std::swap(order[2], order[3]);
    }
    SortCardsBySuitPriority(cards, n, order[0], order[1], order[2], order[3]);
}
