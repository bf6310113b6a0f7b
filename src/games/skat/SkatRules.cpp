/*
 * Works out the rules of Skat, mostly from m_record: whose turn it is, how bids climb, which cards
 * are trumps, who takes a trick, when a hand or game ends and who may claim, double or concede.
 * Questions of card strength end in Beats, which sorting, trick winners and early claims share, so
 * a change there reaches them all. Leaders follow from the trick number, counted from 1, and the
 * stored winner of the trick before. SKAT_ASSERT yields its condition, so some methods also use it
 * to refuse bad input.
 */
#include "games/skat/SkatState.h"

#include "card/TableContext.h"

#include <algorithm>

namespace {

// Jacks, highest first: clubs, spades, hearts, diamonds.
int JackOrder(int suit)
{
    switch (suit) {
    case CLUBS: return 0;
    case SPADES: return 1;
    case HEARTS: return 2;
    default: return 3;
    }
}

// The position of a plain suit in the sort cycle for the contract; lower ranks higher.
int PlainSuitPosition(int suit, i32 contract)
{
    // Black and red alternate round this cycle, and the start is chosen so that the trump suit
    // falls at one end. In Hearts the order is spades, diamonds, clubs, hearts; with hearts set
    // apart as trumps the other three still alternate in the sorted hand. Starting at clubs there
    // would put clubs and spades side by side.
    static const int kCycle[4] = {CLUBS, HEARTS, SPADES, DIAMONDS};
    const int start = contract == SKATCT_HEARTS ? 2 : contract == SKATCT_SPADES ? 3 : 0;
    for (int i = 0; i < 4; ++i)
        if (kCycle[(start + i) % 4] == suit)
            return i;
    return 4;
}

bool IsSuitContract(i32 contract) { return contract >= SKATCT_CLUBS && contract <= SKATCT_DIAMONDS; }

}  // namespace

// --- Turn order and the auction.

int SkatState::GetNextPlayer(int curPlayer) const
{
    // In the first auction stage the turn swaps between forehand and the player after. In the
    // second it goes to the next player who has not passed, so with player 0 out it moves from 2
    // to 1; somebody else must still be in, or the assertion fails. Other stages simply go round
    // the table.
    const int forehand = GetForehand();
    switch (GetGameStage()) {
    case SKAT_GS_AUCTION_FM:
        return curPlayer != forehand ? forehand : (forehand + 1) % SKAT_NUM_PLAYERS;
    case SKAT_GS_AUCTION_MR: {
        int nextPlayer = curPlayer;
        for (int i = 1; i < SKAT_NUM_PLAYERS; ++i) {
            const int p = (curPlayer + i) % SKAT_NUM_PLAYERS;
            if (!m_record.players[p].passed) {
                nextPlayer = p;
                break;
            }
        }
        SKAT_ASSERT(curPlayer != nextPlayer);
        return nextPlayer;
    }
    default:
        return (curPlayer + 1) % SKAT_NUM_PLAYERS;
    }
}

void SkatState::AdvanceCurrentPlayer() { m_record.currentPlayer = static_cast<i8>(GetNextPlayer(m_record.currentPlayer)); }

// Trick 0 asks about the current trick. Forehand leads the first; afterwards the winner of the
// trick before leads, and as trickWinner keeps trick 1 at index 0, the leader of trick 5 is in
// trickWinner[3].
int SkatState::GetLeader(int trick) const
{
    if (trick == 0)
        trick = GetTrickNumber();
    if (!SKAT_ASSERT(trick >= 0 && trick <= GetTrickNumber()))
        return -1;
    if (trick <= 1)
        return GetForehand();
    SKAT_ASSERT(GetGameStage() >= SKAT_GS_PLAYING);
    return trick - 1 <= SKAT_HAND_SIZE ? m_record.trickWinner[trick - 2] : -1;
}

SkatBidInfo SkatState::GetBidInfo(i32 bid)
{
    SkatBidInfo info;
    info.minimum = GetMinBid();
    info.maximum = GetMaxBid();
    if (bid == 0) {
        info.next = kSkatBidLadder[0];
        return info;
    }
    // The binary search needs the ladder in ascending order. If it starts 18, 20, 22, a bid of 20
    // gives previous 18, next 22 and status 1, its index.
    const i32* at = std::lower_bound(kSkatBidLadder, kSkatBidLadder + SKAT_NUM_BIDS, bid);
    if (!SKAT_ASSERT(at != kSkatBidLadder + SKAT_NUM_BIDS && *at == bid)) {
        info.status = -1;
        return info;
    }
    const int i = static_cast<int>(at - kSkatBidLadder);
    info.previous = i > 0 ? kSkatBidLadder[i - 1] : 0;
    // On the top rung next is the bid itself, so RaiseBid leaves the highest bid where it is.
    info.next = i + 1 < SKAT_NUM_BIDS ? kSkatBidLadder[i + 1] : bid;
    info.status = i;
    return info;
}

// A refusal, not an error: a bid off the ladder answers false without a report.
bool SkatState::IsLegalBid(i32 bid) { return IsSkatLadderBid(bid); }

i32 SkatState::GetNextBid(i32 bid) { return GetBidInfo(bid).next; }

i32 SkatState::GetPreviousBid(i32 bid) { return GetBidInfo(bid).previous; }

void SkatState::RaiseBid()
{
    SKAT_ASSERT(GetGameStage() < SKAT_GS_PICKUP_SKAT);
    SetBid(GetNextBid(GetBid()));
}

bool SkatState::IsBidding(int p) const
{
    switch (GetGameStage()) {
    case SKAT_GS_AUCTION_FM: return p == m_record.currentPlayer && p != GetForehand();
    case SKAT_GS_AUCTION_MR: return p == m_record.currentPlayer && p == m_record.dealer;
    default: return false;
    }
}

bool SkatState::IsAnswering(int p) const
{
    switch (GetGameStage()) {
    case SKAT_GS_AUCTION_FM: return p == m_record.currentPlayer && p == GetForehand();
    case SKAT_GS_AUCTION_MR:
        return p == m_record.currentPlayer && p != m_record.dealer && IsSkatPlayer(p) && !m_record.players[p].passed;
    case SKAT_GS_NO_BIDS_YET: SKAT_ASSERT(false); return false;
    default: return false;
    }
}

int SkatState::GetBiddingOpponent(int p) const
{
    const int forehand = GetForehand();
    switch (GetGameStage()) {
    case SKAT_GS_AUCTION_FM: return p == forehand ? GetNextPlayer(forehand) : forehand;
    case SKAT_GS_AUCTION_MR: {
        if (p != m_record.dealer)
            return m_record.dealer;
        int i = 0;
        while (i < SKAT_NUM_PLAYERS && (m_record.players[i].passed || i == m_record.dealer))
            ++i;
        SKAT_ASSERT(i != SKAT_NUM_PLAYERS);
        return i < SKAT_NUM_PLAYERS ? i : -1;
    }
    default: return -1;
    }
}

// --- Cards in hand and the skat.

int SkatState::FindCardInHand(int p, CardCode card, bool includeSkat) const
{
    if (!IsSkatPlayer(p) || card == EMPTY_CARD)
        return -1;
    const CardCode* hand = m_record.players[p].hand;
    const CardCode* at = std::find(hand, hand + SKAT_HAND_SLOTS, card);
    if (at != hand + SKAT_HAND_SLOTS)
        return static_cast<int>(at - hand);
    // A card found here comes back as its skat index, 0 or 1, which looks just like a hand slot.
    // With includeSkat set the result can only tell found from not found, which is how
    // IsCardInHand uses it.
    if (includeSkat)
        for (int i = 0; i < SKAT_SKAT_SIZE; ++i)
            if (m_record.skat[i] == card)
                return i;
    return -1;
}

bool SkatState::IsCardInHand(int p, int rank, int suit, bool includeSkat) const
{
    SKAT_ASSERT(rank >= TWO && rank <= ACEHIGH);
    SKAT_ASSERT(suit >= CLUBS && suit <= SPADES);
    return FindCardInHand(p, MakeCard(rank, suit), includeSkat) >= 0;
}

int SkatState::CountRankInHand(int p, int rank) const
{
    if (!IsSkatPlayer(p))
        return 0;
    const CardCode* hand = m_record.players[p].hand;
    return static_cast<int>(std::count_if(hand, hand + SKAT_HAND_SLOTS,
                                          [rank](CardCode c) { return c != EMPTY_CARD && GetRank(c) == rank; }));
}

bool SkatState::HadCard(int p, CardCode card, bool includeSkat) const
{
    SKAT_ASSERT(GetGameStage() > SKAT_GS_DEAL_CARDS);
    SKAT_ASSERT(GetContract() != SKATCT_RAMSCH);
    if (!IsSkatPlayer(p))
        return false;
    // The hand as dealt is searched, not the present one, so cards since played or discarded still
    // count and the matadors do not change during play.
    const CardCode* dealt = m_record.players[p].dealtHand;
    if (std::find(dealt, dealt + SKAT_HAND_SIZE, card) != dealt + SKAT_HAND_SIZE)
        return true;
    if (!includeSkat)
        return false;
    // A pickup empties m_record.skat and a discard refills it with other cards, so the cards that
    // lay there first are then read from originalSkat. While both its entries are empty, the
    // present skat is taken as the dealt one.
    const bool picked = m_record.originalSkat[0] != EMPTY_CARD || m_record.originalSkat[1] != EMPTY_CARD;
    const CardCode* skat = picked ? m_record.originalSkat : m_record.skat;
    return skat[0] == card || skat[1] == card;
}

bool SkatState::LacksClubJack(int p, bool includeSkat) const { return !HadCard(p, MakeCard(JACK, CLUBS), includeSkat); }

void SkatState::PickUpSkat(int p)
{
    SKAT_ASSERT(GetGameStage() > SKAT_GS_NO_BIDS_YET && GetGameStage() < SKAT_GS_PLAYING);
    if (!IsSkatPlayer(p))
        return;
    const CardCode c1 = m_record.skat[0], c2 = m_record.skat[1];
    SetSkat(EMPTY_CARD, EMPTY_CARD);
    m_record.players[p].tookSkat = 1;
    // Only the first pickup outside Ramsch is recorded, because HadCard treats these two as the
    // cards dealt to the skat.
    if (GetRamschStage() == RAMSCH_GS_NONE && m_record.originalSkat[0] == EMPTY_CARD &&
        m_record.originalSkat[1] == EMPTY_CARD)
        SetOriginalSkat(c1, c2);
    for (CardCode c : {c1, c2})
        if (c != EMPTY_CARD)
            AddCardToArray(m_record.players[p].hand, SKAT_HAND_SLOTS, c);
    m_record.handGame = 0;
}

bool SkatState::Discard(int p, CardCode card1, CardCode card2)
{
    SKAT_ASSERT(GetGameStage() > SKAT_GS_NO_BIDS_YET && GetGameStage() < SKAT_GS_PLAYING);
    if (!IsSkatPlayer(p))
        return false;
    SKAT_ASSERT(GetPlayerHandSize(p) == SKAT_HAND_SIZE + SKAT_SKAT_SIZE);
    if (GetRamschStage() != RAMSCH_GS_NONE && (GetRank(card1) == JACK || GetRank(card2) == JACK))
        return false;
    // Discarding a card the hand does not hold would put a second copy into the skat.
    if (!SKAT_ASSERT(IsCardInHand(p, GetRank(card1), GetSuit(card1))) ||
        !SKAT_ASSERT(IsCardInHand(p, GetRank(card2), GetSuit(card2))) || card1 == card2)
        return false;
    // Every refusal returns before this point, so a rejected pair leaves hand and skat as they
    // were.
    SetSkat(card1, card2);
    RemoveCardFromArray(m_record.players[p].hand, SKAT_HAND_SLOTS, card1);
    RemoveCardFromArray(m_record.players[p].hand, SKAT_HAND_SLOTS, card2);
    return true;
}

bool SkatState::DiscardByIndex(int slot1, int slot2)
{
    const int p = GetDeclarer();
    return Discard(p, GetHandCard(p, slot1), GetHandCard(p, slot2));
}

// --- Trumps and the order of cards.

int SkatState::GetTrumpSuit(i32 contract)
{
    switch (contract) {
    case SKATCT_CLUBS: return CLUBS;
    case SKATCT_SPADES: return SPADES;
    case SKATCT_HEARTS: return HEARTS;
    case SKATCT_DIAMONDS: return DIAMONDS;
    case SKATCT_GRAND:
    case SKATCT_RAMSCH: return TRUMPS;
    default: return 0;
    }
}

i32 SkatState::GetContractForSuit(int suit)
{
    switch (suit) {
    case CLUBS: return SKATCT_CLUBS;
    case DIAMONDS: return SKATCT_DIAMONDS;
    case HEARTS: return SKATCT_HEARTS;
    case SPADES: return SKATCT_SPADES;
    default: return SKATCT_NONE;
    }
}

bool SkatState::IsTrumpIn(CardCode card, i32 contract)
{
    // With no contract chosen yet a jack already counts as a trump, in line with Beats, which
    // ranks such a hand as Grand. In Null a jack is a plain card of its suit.
    if (contract == SKATCT_NULL || card == EMPTY_CARD)
        return false;
    if (GetRank(card) == JACK)
        return true;
    return IsSuitContract(contract) && GetSuit(card) == GetTrumpSuit(contract);
}

int SkatState::GetRankOrder(int rank, bool isNull)
{
    SKAT_ASSERT(rank >= SEVEN);
    if (isNull)
        return rank - SEVEN;
    // Outside Null the ten outranks king and queen: here a ten scores 5 and a king 4, while in
    // Null the ten scores 3, below jack, queen and king.
    static const int kOrder[8] = {SEVEN, EIGHT, NINE, QUEEN, KING, TEN, ACEHIGH, JACK};
    const int* at = std::find(kOrder, kOrder + 8, rank);
    return static_cast<int>(at - kOrder);
}

int SkatState::GetLedSuit(bool resolveTrump, int trick) const
{
    if (trick < 1)
        trick = GetTrickNumber();
    if (!SKAT_ASSERT(trick > 0 && trick <= SKAT_HAND_SIZE))
        return 0;
    const int leader = trick == 1 ? GetForehand() : m_record.trickWinner[trick - 2];
    if (leader < 0 || leader >= SKAT_NUM_PLAYERS)
        return 0;
    const CardCode card = m_record.players[leader].playedCards[trick - 1];
    if (card == EMPTY_CARD)
        return 0;
    if (!IsTrump(card))
        return GetSuit(card);
    // A jack led in Hearts counts as a trump whatever its printed suit: the answer is TRUMPS, or
    // HEARTS with resolveTrump set. In Grand it is TRUMPS either way.
    return resolveTrump && IsSuitContract(m_record.contract) ? GetTrumpSuit(m_record.contract) : TRUMPS;
}

bool SkatState::Beats(CardCode card1, CardCode card2, i32 gameType, int ledSuit, bool sortMode)
{
    SKAT_ASSERT(gameType >= SKATCT_NONE && gameType <= SKATCT_RAMSCH);
    // An empty slot counts as stronger than a card. SortCards carries stronger entries to the
    // right, so the gaps gather behind the cards; code that compares a trick has to deal with
    // empty cards itself.
    if (card2 == EMPTY_CARD)
        return false;
    if (card1 == EMPTY_CARD)
        return true;
    const i32 contract = gameType == SKATCT_NONE ? SKATCT_GRAND : gameType;
    const bool isNull = contract == SKATCT_NULL;
    const int suit1 = GetSuit(card1), suit2 = GetSuit(card2);
    const int rank1 = GetRankOrder(GetRank(card1), isNull), rank2 = GetRankOrder(GetRank(card2), isNull);
    // The tests run from the strongest claim to the weakest: jacks, then the trump suit, then the
    // led suit. With the led suit first, a led ace would beat a trump.
    if (!isNull) {
        const bool jack1 = GetRank(card1) == JACK, jack2 = GetRank(card2) == JACK;
        if (jack1 && jack2)
            return JackOrder(suit1) < JackOrder(suit2);
        if (jack1 || jack2)
            return jack1;
    }
    if (IsSuitContract(contract)) {
        const int trump = GetTrumpSuit(contract);
        if (suit1 == trump && suit2 == trump)
            return rank1 > rank2;
        if (suit1 == trump || suit2 == trump)
            return suit1 == trump;
    }
    if (ledSuit != 0 && ledSuit != TRUMPS) {
        if (suit1 == ledSuit && suit2 == ledSuit)
            return rank1 > rank2;
        if (suit1 == ledSuit || suit2 == ledSuit)
            return suit1 == ledSuit;
    }
    // Outside sorting, two plain cards that neither trump nor follow compare by rank alone.
    // Neither can take the trick from the led card, so their order does not change the winner.
    if (!sortMode || suit1 == suit2)
        return rank1 > rank2;
    return PlainSuitPosition(suit1, contract) < PlainSuitPosition(suit2, contract);
}

void SkatState::SortCards(CardCode* cards, int n, i32 contract)
{
    // Swapping whenever the left entry beats the right one leaves the weakest card first, the
    // strongest last and empty slots behind them.
    for (int pass = 0; pass < n; ++pass)
        for (int i = 0; i + 1 < n; ++i)
            if (Beats(cards[i], cards[i + 1], contract, 0, true))
                std::swap(cards[i], cards[i + 1]);
}

void SkatState::SortPlayerHand(int p)
{
    if (IsSkatPlayer(p))
        SortCards(m_record.players[p].hand, SKAT_HAND_SLOTS, GetSortOrder());
}

// --- Playing.

bool SkatState::IsLegalPlay(int p, CardCode card, int ledSuit) const
{
    SKAT_ASSERT(GetGameStage() == SKAT_GS_PLAYING || GetRequestedFinishHandEarly());
    SKAT_ASSERT(card != EMPTY_CARD);
    SKAT_ASSERT(GetSuit(card) >= CLUBS && GetSuit(card) <= SPADES);
    SKAT_ASSERT(GetRank(card) >= SEVEN && GetRank(card) <= ACEHIGH);
    if (card == EMPTY_CARD || GetRank(card) < SEVEN || !IsSkatPlayer(p))
        return false;
    if (GetLeader(0) == p)
        return true;
    const int led = ledSuit != 0 ? ledSuit : GetLedSuit(false);
    const i32 contract = m_record.contract;
    // Outside Null a jack does not follow its printed suit. With hearts led in Grand, a player
    // whose only heart is the jack may play anything, since nothing in that hand follows.
    const auto follows = [led, contract](CardCode c) {
        const bool trump = IsTrumpIn(c, contract);
        return led == TRUMPS ? trump : GetSuit(c) == led && !trump;
    };
    if (follows(card))
        return true;
    const CardCode* hand = m_record.players[p].hand;
    return std::none_of(hand, hand + SKAT_HAND_SLOTS, [&](CardCode c) { return c != EMPTY_CARD && c != card && follows(c); });
}

bool SkatState::PlayCard(int p, CardCode card)
{
    // A card the hand does not hold is refused like an illegal one.
    if (FindCardInHand(p, card) < 0 || !IsLegalPlay(p, card, 0))
        return false;
    SetTrickCard(p, card, 0);
    return true;
}

bool SkatState::PlayCard(int p, int rank, int suit)
{
    SKAT_ASSERT(rank >= SEVEN && rank <= ACEHIGH);
    SKAT_ASSERT(suit >= CLUBS && suit <= SPADES);
    return PlayCard(p, MakeCard(rank, suit));
}

int SkatState::GetTrickWinnerOfCards() const
{
    // The cards meet in a knockout, player 0 against 1, then the better against 2. With clubs led
    // in Grand and club ten, club ace and heart ace on the table, the ten (5) loses to the ace
    // (6), which beats the heart that did not follow, so the answer is 1. All three cards must be
    // down, as Beats ranks an empty one above a card.
    const CardCode c0 = GetTrickCard(0, 0), c1 = GetTrickCard(1, 0), c2 = GetTrickCard(2, 0);
    const int led = GetLedSuit(false);
    const i32 contract = m_record.contract;
    if (Beats(c0, c1, contract, led, false))
        return Beats(c0, c2, contract, led, false) ? 0 : 2;
    return Beats(c1, c2, contract, led, false) ? 1 : 2;
}

void SkatState::UpdateVoids()
{
    // Must run after the current player's card is down and before the turn or the trick number
    // moves on, since both are read here.
    SKAT_ASSERT(GetGameStage() == SKAT_GS_PLAYING);
    const int p = m_record.currentPlayer;
    const int led = GetLedSuit(false);
    if (led == 0 || !IsSkatPlayer(p) || GetLeader(0) == p)
        return;
    const CardCode card = GetTrickCard(p, 0);
    if (!SKAT_ASSERT(card != EMPTY_CARD))
        return;
    const bool trump = IsTrump(card);
    const bool followed = led == TRUMPS ? trump : GetSuit(card) == led && !trump;
    if (followed)
        return;
    // A void in trumps is stored under the trump suit in a suit contract and under TRUMPS
    // otherwise. If a jack is led in Hearts and a plain club answers it, the player is marked as
    // out of hearts.
    const int suit = led != TRUMPS ? led : IsSuitContract(m_record.contract) ? GetTrumpSuit(m_record.contract) : TRUMPS;
    if (!IsVoid(p, suit))
        SetVoid(p, suit, GetTrickNumber());
}

bool SkatState::WouldWinTrick(int p, CardCode card) const
{
    if (!IsSkatPlayer(p) || GetLeader(0) == p)
        return false;
    const int led = GetLedSuit(false);
    for (int q = 0; q < SKAT_NUM_PLAYERS; ++q) {
        // Cards not yet played are passed over, so the answer covers the table as it stands; a
        // player still to come may beat the card.
        const CardCode other = q == p ? EMPTY_CARD : GetTrickCard(q, 0);
        if (other != EMPTY_CARD && !Beats(card, other, m_record.contract, led, false))
            return false;
    }
    return true;
}

bool SkatState::WasCardPlayed(int rank, int suit) const
{
    const CardCode card = MakeCard(rank, suit);
    return std::any_of(std::begin(m_record.players), std::end(m_record.players), [card](const SkatPlayerRecord& p) {
        return std::find(p.playedCards, p.playedCards + SKAT_HAND_SIZE, card) != p.playedCards + SKAT_HAND_SIZE;
    });
}

int SkatState::GetTrickOfCard(int p, CardCode card) const
{
    SKAT_ASSERT(GetGameStage() >= SKAT_GS_PLAYING);
    if (!IsSkatPlayer(p) || card == EMPTY_CARD)
        return -1;
    const CardCode* played = m_record.players[p].playedCards;
    const CardCode* at = std::find(played, played + SKAT_HAND_SIZE, card);
    return at == played + SKAT_HAND_SIZE ? -1 : static_cast<int>(at - played) + 1;
}

bool SkatState::IsTrickOver() const
{
    SKAT_ASSERT(GetGameStage() == SKAT_GS_PLAYING || IsHandOver());
    const int trick = GetTrickNumber();
    // After the last trick the number can reach SKAT_HAND_SIZE + 1, past the end of playedCards,
    // so the range test has to come before the lookup.
    if (trick < 1 || trick > SKAT_HAND_SIZE)
        return false;
    return std::all_of(std::begin(m_record.players), std::end(m_record.players),
                       [trick](const SkatPlayerRecord& p) { return p.playedCards[trick - 1] != EMPTY_CARD; });
}

bool SkatState::IsHandOver() const
{
    const bool playedSome = GetGameStage() >= SKAT_GS_PLAYING;
    // Null is lost with the declarer's first trick, and an announced Schwarz with the opponents'
    // first, so neither needs to be played out.
    if (m_record.contract == SKATCT_NULL && playedSome && !IsDeclarerPileEmpty())
        return true;
    // Outside Null only: a computer's open Null carries the Schwarz bit too.
    if (m_record.contract != SKATCT_RAMSCH && m_record.contract != SKATCT_NULL && IsSchwarzAnnounced() && playedSome &&
        !IsOpponentPileEmpty())
        return true;
    if (GetGameStage() >= SKAT_GS_SCORING)
        return true;
    if (GetGameStage() != SKAT_GS_PLAYING)
        return false;
    if (GetTrickNumber() == SKAT_HAND_SIZE + 1)
        return true;
    return GetPlayerHandSize(0) == 0 && GetPlayerHandSize(1) == 0 && GetPlayerHandSize(2) == 0;
}

bool SkatState::IsGameOver() const
{
    if (GetGameType() == SKAT_GAMETYPE_POINTS) {
        const i32 target = GetPointsToWin();
        return std::any_of(std::begin(m_record.players), std::end(m_record.players),
                           [target](const SkatPlayerRecord& p) { return p.score >= target; });
    }
    const i32 hands = GetNumHands();
    // In a game of 12 hands, hand 11 is not the end, hand 13 is, and hand 12 counts only once
    // scoring has begun.
    if (m_record.handNumber != hands)
        return m_record.handNumber > hands;
    return GetGameStage() >= SKAT_GS_SCORING;
}

int SkatState::GetGameWinner() const
{
    SKAT_ASSERT(IsGameOver());
    int best = 0;
    for (int p = 1; p < SKAT_NUM_PLAYERS; ++p)
        if (GetScore(p) > GetScore(best))
            best = p;
    // A shared top score has no winner: with 120, 80 and 120 the first loop stays on player 0, and
    // player 2's equal score gives -1.
    for (int p = 0; p < SKAT_NUM_PLAYERS; ++p)
        if (p != best && GetScore(p) == GetScore(best))
            return -1;
    return best;
}

// --- Matadors.

int SkatState::GetNumMatadors(int p, i32 contract, bool includeSkat) const
{
    SKAT_ASSERT(GetGameStage() > SKAT_GS_DEAL_CARDS && GetGameStage() <= SKAT_GS_GAME_OVER);
    // From playing on, the contract in the record replaces the argument, which therefore counts
    // only before play.
    if (GetGameStage() >= SKAT_GS_PLAYING)
        contract = m_record.contract;
    if (p == -1)
        p = GetGameStage() >= SKAT_GS_PLAYING ? GetDeclarer() : GetCurrentPlayer();
    if (contract == SKATCT_NONE || contract == SKATCT_NULL || contract == SKATCT_RAMSCH || !IsSkatPlayer(p))
        return 0;
    CardCode sequence[11];
    int n = 0;
    for (int suit : {CLUBS, SPADES, HEARTS, DIAMONDS})
        sequence[n++] = MakeCard(JACK, suit);
    if (IsSuitContract(contract))
        for (int rank : {ACEHIGH, TEN, KING, QUEEN, NINE, EIGHT, SEVEN})
            sequence[n++] = MakeCard(rank, GetTrumpSuit(contract));
    // Counts the unbroken run from the club jack down, whether held or missing. Clubs and spades
    // held but hearts missing gives 2; clubs and spades missing but hearts held gives 2 as well.
    // The count starts at 1 because the first card agrees with itself, and it ends at 4 at most in
    // Grand and 11 in a suit contract.
    const bool first = HadCard(p, sequence[0], includeSkat);
    int numMatadors = 1;
    while (numMatadors < n && HadCard(p, sequence[numMatadors], includeSkat) == first)
        ++numMatadors;
    SKAT_ASSERT(numMatadors < 12);
    return numMatadors;
}

bool SkatState::ComputeSkatLowersMatadors() const
{
    SKAT_ASSERT(GetGameStage() < SKAT_GS_CHOOSE_CONTRACT && GetRamschStage() == RAMSCH_GS_NONE);
    const int declarer = GetDeclarer();
    // Say the hand's only jack is the diamond one: three higher jacks are missing, so it counts 3.
    // A club jack in the skat turns that into a run of 1, clubs held and spades missing, and 1 < 3
    // answers true.
    return LacksClubJack(declarer, false) &&
           GetNumMatadors(declarer, SKATCT_GRAND, true) < GetNumMatadors(declarer, SKATCT_GRAND, false);
}

bool SkatState::CanWarnMatadors() const
{
    if (m_record.contract == SKATCT_RAMSCH || GetRamschStage() != RAMSCH_GS_NONE || IsHandGame() ||
        GetGameStage() != SKAT_GS_CHOOSE_CONTRACT || GetCurrentPlayer() != GetDeclarer())
        return false;
    return GetSkatLowersMatadors();
}

// --- Claiming the rest.

bool SkatState::CanFinishHandEarly(int p) const
{
    if (!GetOption(SKAT_ALLOW_FINISH_EARLY) || GetRequestedFinishHandEarly() || GetGameStage() != SKAT_GS_PLAYING ||
        !IsSkatPlayer(p))
        return false;
    const int trick = GetTrickNumber();
    // The claimer must be about to lead, which also meets the demand of HoldsAllRemainingTricks
    // that no card lies in the current trick.
    if (trick < 6 || trick > 9 || GetLeader(0) != p || GetTrickCard(p, 0) != EMPTY_CARD)
        return false;
    return HoldsAllRemainingTricks(p);
}

bool SkatState::HoldsAllRemainingTricks(int p) const
{
    const int trick = GetTrickNumber();
    const bool started = trick >= 1 && trick <= SKAT_HAND_SIZE &&
                         std::any_of(std::begin(m_record.players), std::end(m_record.players),
                                     [trick](const SkatPlayerRecord& r) { return r.playedCards[trick - 1] != EMPTY_CARD; });
    if (!SKAT_ASSERT(p >= 0 && p < SKAT_NUM_PLAYERS && !started))
        return false;
    const i32 contract = m_record.contract;
    for (CardCode led : m_record.players[p].hand) {
        // Stopping at the first empty slot needs the hand packed to the front, the way SortCards
        // leaves it.
        if (led == EMPTY_CARD)
            break;
        const int suit = IsTrump(led) ? TRUMPS : GetSuit(led);
        for (int q = 0; q < SKAT_NUM_PLAYERS; ++q) {
            if (q == p)
                continue;
            // This is stricter than real play, as it ignores whether the opponent would have to
            // follow suit. In Grand a single jack in another hand defeats the claim of a plain
            // ace, even if that hand also holds cards of the ace's suit.
            for (CardCode other : m_record.players[q].hand)
                if (other != EMPTY_CARD && Beats(other, led, contract, suit, false))
                    return false;
        }
    }
    return true;
}

void SkatState::FinishHandEarly()
{
    // The hands are kept aside because the tricks below use them up. At the end only the hands are
    // put back, while the played cards and trick winners stay recorded.
    SkatPlayerRecord saved[SKAT_NUM_PLAYERS];
    std::copy(std::begin(m_record.players), std::end(m_record.players), saved);
    const int claimer = GetCurrentPlayer();
    if (!IsSkatPlayer(claimer))
        return;
    while (GetTrickNumber() >= 1 && GetTrickNumber() <= SKAT_HAND_SIZE) {
        const int trick = GetTrickNumber();
        // Each round leads whatever is in slot 0, so the loop counts on SetTrickCard taking the
        // card out and closing the gap. The order is free, as HoldsAllRemainingTricks tests each
        // card of the hand as a lead.
        const CardCode lead = m_record.players[claimer].hand[0];
        const int led = IsTrump(lead) ? TRUMPS : GetSuit(lead);
        SetTrickCard(claimer, lead, trick);
        SetTrickWinner(claimer, trick);
        for (int q = 0; q < SKAT_NUM_PLAYERS; ++q) {
            if (q == claimer)
                continue;
            int j = 0;
            while (j < SKAT_HAND_SIZE && m_record.players[q].hand[j] != EMPTY_CARD &&
                   !IsLegalPlay(q, m_record.players[q].hand[j], led))
                ++j;
            SKAT_ASSERT(j < SKAT_HAND_SIZE);
            SetTrickCard(q, m_record.players[q].hand[j < SKAT_HAND_SIZE ? j : 0], trick);
        }
        ++m_record.trickNumber;
        if (trick < SKAT_HAND_SIZE && !IsReplaying()) {
            // The trick number has already moved on, so entry 6 is the state at the start of trick
            // 7. The claim flag is cleared in the copy alone.
            m_trickRecords[trick] = m_record;
            m_trickRecords[trick].requestedFinishHandEarly = 0;
        }
    }
    // With cards put back into the hands, IsHandOver can no longer tell the end from empty hands;
    // this trick number tells it instead.
    m_record.trickNumber = SKAT_HAND_SIZE + 1;
    for (int q = 0; q < SKAT_NUM_PLAYERS; ++q)
        std::copy(saved[q].hand, saved[q].hand + SKAT_HAND_SLOTS, m_record.players[q].hand);
}

// --- Kontra, Re and conceding.

bool SkatState::CanKontraNow(bool force) const
{
    if (GetGameStage() != SKAT_GS_PLAYING || !GetOption(SKAT_ALLOW_KONTRA) || m_record.contract == SKATCT_RAMSCH)
        return false;
    const int p = GetCurrentPlayer();
    if (!IsSkatPlayer(p) || (!force && !IsCurrentPlayerHuman()))
        return false;
    const i32 multiplier = m_record.multiplier;
    // The declarer can only answer a multiplier of 2, and a defender can only double one of 1, so
    // Kontra has to come before Re.
    if (p == GetDeclarer() ? multiplier != 2 : multiplier != 1)
        return false;
    if (GetOption(SKAT_KONTRA_ONLY_IF_BID) && !HasBid(p))
        return false;
    const int trick = GetTrickNumber();
    // With a multiplier of 1 the chance ends with trick 1; only the declarer's answer to a 2 may
    // still come in trick 2.
    if (trick > 2 || (trick == 2 && multiplier != 2))
        return false;
    return GetTrickCard(p, 0) == EMPTY_CARD;
}

bool SkatState::CanSchenkenNow() const
{
    return GetGameStage() == SKAT_GS_PLAYING && GetOption(SKAT_ALLOW_SCHENKEN) && IsCurrentPlayerHuman() &&
           GetCurrentPlayer() != GetDeclarer() && m_record.contract != SKATCT_RAMSCH;
}

bool SkatState::CanReviewLastTrick() const { return GetGameStage() == SKAT_GS_PLAYING && GetTrickNumber() > 1; }

bool SkatState::DidDeclarerConcede() const
{
    return GetGameStage() >= SKAT_GS_CHOOSE_CONTRACT && GetRamschStage() == RAMSCH_GS_NONE &&
           m_record.concededPlayer != -1 && m_record.concededPlayer == m_record.declarer;
}

bool SkatState::DidOpponentConcede() const
{
    // Without the test for -1, a hand nobody gave up would pass as conceded by the opponents,
    // since -1 differs from the declarer's number.
    return GetGameStage() >= SKAT_GS_CHOOSE_CONTRACT && GetRamschStage() == RAMSCH_GS_NONE &&
           GetOption(SKAT_ALLOW_SCHENKEN) && m_record.concededPlayer != -1 &&
           m_record.concededPlayer != m_record.declarer;
}

int SkatState::GetKontraPlayer() const
{
    // During trick 1 the answer is -1 even if a double is already recorded; it shows from trick 2
    // on.
    if (GetGameStage() < SKAT_GS_PLAYING || GetTrickNumber() < 2 || m_record.contract == SKATCT_RAMSCH)
        return -1;
    for (int p = 0; p < SKAT_NUM_PLAYERS; ++p)
        if (p != GetDeclarer() && m_record.players[p].doubledInTrick != 0)
            return p;
    return -1;
}

int SkatState::GetRePlayer() const
{
    if (GetGameStage() < SKAT_GS_PLAYING || GetTrickNumber() < 2 || m_record.contract == SKATCT_RAMSCH)
        return -1;
    // The doubledInTrick field serves both sides: set for the declarer it means Re, for a defender
    // Kontra.
    const int declarer = GetDeclarer();
    return IsSkatPlayer(declarer) && m_record.players[declarer].doubledInTrick != 0 ? declarer : -1;
}

int SkatState::GetLastSchieberamschSkatTaker() const
{
    SKAT_ASSERT(GetGameStage() >= SKAT_GS_PLAYING);
    SKAT_ASSERT(GetRamschStage() > RAMSCH_GS_EXCHANGE_SKAT);
    SKAT_ASSERT(GetRamschVersion() == SKATR_SCHIEBERAMSCH);
    for (int i = 0; i < SKAT_NUM_PLAYERS; ++i) {
        const int p = (GetDealer() + 2 + i) % SKAT_NUM_PLAYERS;
        if (m_record.players[p].tookRamschSkat)
            return p;
    }
    return -1;
}
