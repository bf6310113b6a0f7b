// The computer player's card memory: what is played and what is still out, who is known to be
// void or deemed out of trumps, what lies in the current trick, read afresh from the state.
#include "games/skat/SkatAIPlay.h"

#include "games/skat/SkatAI.h"
#include "games/skat/SkatState.h"
#include "base/Assert.h"

#include <algorithm>

namespace {

// Answers the questions that card choosing asks about the position: what the seat holds, what is
// left in a suit, and who can still follow or trump. SuitOf and Strength carry the contract's
// grouping and order, and the hand searches build on them. The number left in a suit includes the
// seat's own cards, so judgements about other players compare it with the seat's own count. Skill
// decides how far they go: level 1 stops at known voids in most of them, higher levels count, and
// level 3 also uses declined trumps.
constexpr const char* kSource = "card\\skatai";
#define AI_ASSERT(cond) VEK_ASSERT(cond, kSource)
constexpr int kSuits[4] = {CLUBS, DIAMONDS, HEARTS, SPADES};
// Highest first: the jacks, then the plain ranks of a trump game.
constexpr int kJacksDown[4] = {CLUBS, SPADES, HEARTS, DIAMONDS};
constexpr int kPlainDown[7] = {ACEHIGH, TEN, KING, QUEEN, NINE, EIGHT, SEVEN};

// The ladder starts at 100, so a jack beats a plain trump as long as GetRankOrder stays below
// that.
int JackStrength(int suit)
{
    switch (suit) {
    case CLUBS: return 103;
    case SPADES: return 102;
    case HEARTS: return 101;
    default: return 100;
    }
}

}  // namespace

// The contract, declarer and leader are copied while m_state is a reference, so the object fits
// one trick: once the lead passes, m_leader is out of date although the hands are current. Members
// are initialised in declaration order, so m_state must be declared before those that read it, and
// m_contract before m_trump and m_null.
SkatAIPlay::SkatAIPlay(SkatAI& ai, int me, int skill)
    : m_ai(ai), m_state(*skatState), m_me(me), m_skill(skill), m_contract(m_state.GetContract()),
      m_trump(SkatState::GetTrumpSuit(m_contract)), m_null(m_contract == SKATCT_NULL),
      m_declarer(m_state.GetDeclarer()), m_leader(m_state.GetLeader(0))
{
}

// --- The seat's cards.

int SkatAIPlay::SuitOf(CardCode card) const
{
    if (m_null)
        return GetSuit(card);
    // The jacks leave their printed suit: in a clubs game the hearts jack belongs to CLUBS, in
    // Grand to the TRUMPS pseudo-suit.
    if (GetRank(card) == JACK || GetSuit(card) == m_trump)
        return m_trump;
    return GetSuit(card);
}

// Meant for comparing cards within one suit as SuitOf groups them. In Null the seven is 0 and the
// ace 7, with the jack in its natural place.
int SkatAIPlay::Strength(CardCode card) const
{
    if (m_null)
        return GetRank(card) - SEVEN;
    if (GetRank(card) == JACK)
        return JackStrength(GetSuit(card));
    return SkatState::GetRankOrder(GetRank(card), false);
}

bool SkatAIPlay::IsTrumpCard(CardCode card) const { return card != EMPTY_CARD && SkatState::IsTrumpIn(card, m_contract); }

int SkatAIPlay::Points(CardCode card) const { return card == EMPTY_CARD ? 0 : SkatState::GetCardPoints(GetRank(card)); }

// Gives the card itself if the seat holds it, otherwise EMPTY_CARD. The range check lets callers
// pass the TRUMPS pseudo-suit or a 0 for no suit.
CardCode SkatAIPlay::Mine(int rank, int suit) const
{
    if (suit < CLUBS || suit > SPADES)
        return EMPTY_CARD;
    const CardCode card = MakeCard(rank, suit);
    return m_state.FindCardInHand(m_me, card) >= 0 ? card : EMPTY_CARD;
}

// Asking for the trump suit brings in the jacks, asking for a side suit leaves its jack out. The
// cards come in slot order, unsorted, hence the searches below.
std::vector<CardCode> SkatAIPlay::MyCards(int suit) const
{
    std::vector<CardCode> cards;
    for (int i = 0; i < SKAT_HAND_SLOTS; ++i) {
        const CardCode c = m_state.GetHandCard(m_me, i);
        if (c != EMPTY_CARD && SuitOf(c) == suit)
            cards.push_back(c);
    }
    return cards;
}

int SkatAIPlay::MyJacks() const
{
    int n = 0;
    for (int suit : kSuits)
        n += Has(JACK, suit);
    return n;
}

// Compares by trick order: in a hearts game the diamonds jack beats the hearts ace. A void gives
// EMPTY_CARD.
CardCode SkatAIPlay::Highest(int suit) const
{
    CardCode best = EMPTY_CARD;
    for (CardCode c : MyCards(suit))
        if (best == EMPTY_CARD || Strength(c) > Strength(best))
            best = c;
    return best;
}

CardCode SkatAIPlay::Lowest(int suit) const
{
    CardCode best = EMPTY_CARD;
    for (CardCode c : MyCards(suit))
        if (best == EMPTY_CARD || Strength(c) < Strength(best))
            best = c;
    return best;
}

// The bound is strict and need not be in the hand: with seven, nine and king in Null, the king is
// next above the ten and NextBelow finds the nine.
CardCode SkatAIPlay::NextAbove(int suit, CardCode than) const
{
    CardCode best = EMPTY_CARD;
    for (CardCode c : MyCards(suit))
        if (Strength(c) > Strength(than) && (best == EMPTY_CARD || Strength(c) < Strength(best)))
            best = c;
    return best;
}

CardCode SkatAIPlay::NextBelow(int suit, CardCode than) const
{
    CardCode best = EMPTY_CARD;
    for (CardCode c : MyCards(suit))
        if (Strength(c) < Strength(than) && (best == EMPTY_CARD || Strength(c) > Strength(best)))
            best = c;
    return best;
}

CardCode SkatAIPlay::AnyCard(int suit, int rank) const
{
    if (suit >= CLUBS && suit <= SPADES)
        return MakeCard(rank, suit);
    // The trump pseudo-suit holds only jacks: the clubs jack stands for the top.
    return MakeCard(JACK, CLUBS);
}

// --- Counting.

bool SkatAIPlay::IsPlayed(int rank, int suit) const { return m_state.WasCardPlayed(rank, suit); }

// The skat is known to whoever took it up. In Ramsch that needs the Schieberamsch variant with the
// exchange over; otherwise it is the declarer, unless he plays from the hand.
bool SkatAIPlay::KnowsSkat() const
{
    if (m_contract == SKATCT_RAMSCH)
        return m_state.GetRamschVersion() == SKATR_SCHIEBERAMSCH && m_state.GetRamschStage() > RAMSCH_GS_EXCHANGE_SKAT &&
               m_state.GetLastSchieberamschSkatTaker() == m_me;
    return m_me == m_declarer && !m_state.IsHandGame();
}

// Also false for a card that does lie in the skat when this seat has not seen it, so the counts
// built on it use just what the seat may know.
bool SkatAIPlay::IsKnownSkatCard(int rank, int suit) const
{
    if (!KnowsSkat())
        return false;
    const CardCode card = MakeCard(rank, suit);
    return m_state.GetSkat()[0] == card || m_state.GetSkat()[1] == card;
}

bool SkatAIPlay::IsOutstanding(int rank, int suit) const
{
    // Cards of the current trick still count as outstanding although they are marked as played.
    // The seat's own cards count too.
    if (!IsPlayed(rank, suit))
        return true;
    const CardCode card = MakeCard(rank, suit);
    return card == LeadCard() || card == MiddleCard();
}

// Includes the seat's own jacks, and one lying in a skat it has not seen.
int SkatAIPlay::HowManyJacksLeft() const
{
    int n = 0;
    for (int suit : kSuits)
        n += !IsPlayed(JACK, suit) && !IsKnownSkatCard(JACK, suit);
    return n;
}

// With nothing played, a clubs game has 7 plain clubs and 4 jacks, 11 in all; a side suit starts
// at 7, or at 8 with nullGame. The flag must match how SuitOf groups the jacks, or the own count
// can exceed this number and trip the callers' assertions.
int SkatAIPlay::NumLeftInSuit(int suit, bool nullGame) const
{
    // TRUMPS lies outside CLUBS to SPADES, so it has to be handled before the range check returns
    // 0.
    if (suit == TRUMPS)
        return HowManyJacksLeft();
    if (suit < CLUBS || suit > SPADES)
        return 0;
    int n = 0;
    for (int rank = SEVEN; rank <= ACEHIGH; ++rank)
        if ((rank != JACK || nullGame) && !IsPlayed(rank, suit) && !IsKnownSkatCard(rank, suit))
            ++n;
    if (!nullGame && suit == m_trump)
        n += HowManyJacksLeft();
    return n;
}

// Null and Ramsch give 0 here and in HowManyTrumpLeft alike, so the two can be compared whatever
// the contract.
int SkatAIPlay::CountMyTrumps() const
{
    if (m_contract == SKATCT_GRAND)
        return CountIn(TRUMPS);
    return IsThisASuitGame() ? CountIn(m_trump) : 0;
}

int SkatAIPlay::HowManyTrumpLeft() const
{
    if (m_contract == SKATCT_GRAND)
        return HowManyJacksLeft();
    return IsThisASuitGame() ? NumLeftInSuit(m_trump, false) : 0;
}

// Length decides, then the higher top card, then the higher second card; a full tie keeps the suit
// that comes first in kSuits. The result is 100, which is no suit, if none of the four holds a
// card, as with nothing but jacks in Grand.
int SkatAIPlay::GetLongestSuit() const
{
    int best = 100;
    for (int suit : kSuits) {
        const std::vector<CardCode> cards = MyCards(suit);
        if (cards.empty())
            continue;
        if (best == 100) {
            best = suit;
            continue;
        }
        const std::vector<CardCode> other = MyCards(best);
        if (cards.size() != other.size()) {
            if (cards.size() > other.size())
                best = suit;
            continue;
        }
        const CardCode top = Highest(suit), otherTop = Highest(best);
        if (Strength(top) != Strength(otherTop)) {
            if (Strength(top) > Strength(otherTop))
                best = suit;
            continue;
        }
        const CardCode second = NextBelow(suit, top), otherSecond = NextBelow(best, otherTop);
        if (second != EMPTY_CARD && (otherSecond == EMPTY_CARD || Strength(second) > Strength(otherSecond)))
            best = suit;
    }
    return best;
}

// Voids are skipped, and 0 means that no suit was found. At equal length the lower bottom card
// decides: seven and king go before eight and nine.
int SkatAIPlay::GetShortestSuit() const
{
    int best = 0;
    for (int suit : kSuits) {
        const int n = CountIn(suit);
        if (n == 0)
            continue;
        if (best == 0) {
            best = suit;
            continue;
        }
        const int other = CountIn(best);
        if (n != other) {
            if (n < other)
                best = suit;
            continue;
        }
        const CardCode low = Lowest(suit), otherLow = Lowest(best);
        if (Strength(low) != Strength(otherLow)) {
            if (Strength(low) < Strength(otherLow))
                best = suit;
            continue;
        }
        const CardCode second = NextAbove(suit, low), otherSecond = NextAbove(best, otherLow);
        if (second != EMPTY_CARD && otherSecond != EMPTY_CARD && Strength(second) < Strength(otherSecond))
            best = suit;
    }
    return best;
}

int SkatAIPlay::GetLongSuitWithFewCards() const
{
    int best = 0;
    for (int suit : kSuits) {
        // A side suit starts with 7 cards in a trump game, so more than 6 means that none is known
        // to be gone; in Null it starts with 8 and one may be.
        if (suit == m_trump || NumLeftInSuit(suit, m_null) <= 6)
            continue;
        const int n = CountIn(suit);
        if (n >= 1 && (best == 0 || n < CountIn(best)))
            best = suit;
    }
    return best;
}

bool SkatAIPlay::HasSingletonBelowTen() const
{
    for (int suit : kSuits) {
        if (suit == m_trump || CountIn(suit) != 1)
            continue;
        const CardCode c = Highest(suit);
        // Outside Null the jacks sit in the trump suit, so the rank test makes a difference in
        // Null alone.
        if (GetRank(c) != JACK && Strength(c) < SkatState::GetRankOrder(TEN, false))
            return true;
    }
    return false;
}

// --- Who holds what.

int SkatAIPlay::Partner() const
{
    // The declarer has no partner and gets -1, which VoidIn takes as void and Declined as not
    // declined.
    return m_me == m_declarer ? -1 : SKAT_NUM_PLAYERS * (SKAT_NUM_PLAYERS - 1) / 2 - m_me - m_declarer;
}

bool SkatAIPlay::Declined(int p) const { return p >= 0 && m_state.GetDeclinedToTrump(p); }

namespace {

// A missing seat or suit counts as void, so nobody is expected to follow or trump there, and
// IsVoid is not asked about an invalid index.
bool VoidIn(const SkatState& s, int p, int suit) { return p < 0 || suit < CLUBS || suit > TRUMPS || s.IsVoid(p, suit); }

}  // namespace

bool SkatAIPlay::OpponentsMayHaveTrumps() const
{
    // Known voids hold at each level. Level 1 then assumes that trumps are out, level 3 first
    // believes two declined chances, and the rest is counting: 5 left with 4 here puts one
    // elsewhere, perhaps in an unseen skat.
    if (VoidIn(m_state, Opponent1(), m_trump) && VoidIn(m_state, Opponent2(), m_trump))
        return false;
    if (m_skill == 1)
        return true;
    if (m_skill == 3 && Declined(Opponent1()) && Declined(Opponent2()))
        return false;
    const int howManyTrumpDoIHave = CountMyTrumps(), howManyTrumpLeft = HowManyTrumpLeft();
    AI_ASSERT(howManyTrumpDoIHave <= howManyTrumpLeft);
    return howManyTrumpLeft > howManyTrumpDoIHave;
}

bool SkatAIPlay::IsShortOfTrumps() const
{
    const int mine = CountMyTrumps(), left = HowManyTrumpLeft();
    // The division rounds down: with 11 trumps left, fewer than 3 is short, and in a suit game
    // with one opponent known void, fewer than 5.
    if (mine < left / 3)
        return true;
    return IsThisASuitGame() && (VoidIn(m_state, Opponent1(), m_trump) || VoidIn(m_state, Opponent2(), m_trump)) &&
           mine < left / 2;
}

bool SkatAIPlay::CanCashSuit(int suit) const
{
    AI_ASSERT(m_me == skatState->GetDeclarer() && m_me == skatState->GetLeader(0));
    if (!OpponentsMayHaveTrumps() || suit == m_trump)
        return true;
    // An opponent without the suit who may still hold a trump could ruff, so one such opponent
    // rules the suit out.
    for (int p : {Opponent1(), Opponent2()})
        if (VoidIn(m_state, p, suit) && !VoidIn(m_state, p, m_trump))
            return false;
    if (m_skill == 1)
        return true;
    const int numCardsIHaveInSuit = CountIn(suit), numLeftInSuit = NumLeftInSuit(suit, m_null);
    AI_ASSERT(numCardsIHaveInSuit <= numLeftInSuit);
    // At least two cards must be out elsewhere: with 3 here, 5 left pass and 4 do not.
    return numLeftInSuit > numCardsIHaveInSuit + 1;
}

bool SkatAIPlay::IsSuitStillLive(int suit, bool nullGame) const
{
    if (VoidIn(m_state, Opponent1(), suit) && VoidIn(m_state, Opponent2(), suit))
        return false;
    // When counting, a single trump elsewhere keeps the trump suit live, while a side suit needs
    // two.
    if (suit == m_trump && !m_null)
        return OpponentsMayHaveTrumps();
    if (m_skill == 1)
        return true;
    const int numInSuit = NumLeftInSuit(suit, nullGame), myNumInSuit = CountIn(suit);
    AI_ASSERT(numInSuit >= myNumInSuit);
    return numInSuit > myNumInSuit + 1;
}

bool SkatAIPlay::IsSafeToLead(int suit) const
{
    AI_ASSERT(skatState->GetContract() != SKATCT_NULL);
    if (VoidIn(m_state, Opponent1(), suit) || VoidIn(m_state, Opponent2(), suit))
        return false;
    if (m_skill == 1)
        return true;
    if (m_skill == 3 && suit == m_trump && (Declined(Opponent1()) || Declined(Opponent2())))
        return false;
    const int numCardsIHaveInSuit = CountIn(suit), numLeftInSuit = NumLeftInSuit(suit, m_null);
    AI_ASSERT(numCardsIHaveInSuit <= numLeftInSuit);
    // An unseen skat may hide cards of the suit, so it raises the margin by one. With 2 here and 5
    // left, 5 > 4 passes for a seat that knows the skat and 5 > 5 fails for the others.
    return numLeftInSuit > numCardsIHaveInSuit + (KnowsSkat() ? 2 : 3);
}

// A player has none if he is known void, if from level 2 on the remaining cards are all in this
// hand, or if at level 3 he declined to trump. The partner of the declarer, seat -1, has none of
// any suit.
bool SkatAIPlay::HasNone(int p, int suit, bool nullGame) const
{
    if (VoidIn(m_state, p, suit))
        return true;
    const int numInSuit = CountIn(suit), numLeftInSuit = NumLeftInSuit(suit, nullGame);
    AI_ASSERT(numInSuit <= numLeftInSuit);
    if (m_skill != 1 && numLeftInSuit == numInSuit)
        return true;
    return m_skill == 3 && suit == m_trump && Declined(p);
}

// Null forces the flag on, because CountIn includes the jack of the suit there and the number left
// has to match.
bool SkatAIPlay::DeclarerHasNone(int suit, bool nullGame) const { return HasNone(m_declarer, suit, nullGame || m_null); }

bool SkatAIPlay::PartnerHasNone(int suit, bool nullGame) const { return HasNone(Partner(), suit, nullGame || m_null); }

bool SkatAIPlay::NextOpponentHasNone(int suit) const
{
    AI_ASSERT(m_me == skatState->GetDeclarer());
    // Two seats after the leader sits the player who is last in the trick.
    return HasNone((m_leader + 2) % SKAT_NUM_PLAYERS, suit, m_null);
}

// For the trump suit itself the two halves exclude each other, so the answer is false.
bool SkatAIPlay::NextOpponentRuffs(int suit) const { return NextOpponentHasNone(suit) && !NextOpponentHasNone(m_trump); }

// True means that the declarer is not expected to ruff, which covers one who has neither the suit
// nor trumps. While he may hold trumps, two or fewer cards elsewhere are too few for him to be
// relied on, unless the partner is known void: 3 here and 5 left gives false.
bool SkatAIPlay::DeclarerFollows(int suit) const
{
    const bool declarerTrumps = !m_null && !DeclarerHasNone(m_trump);
    if (DeclarerHasNone(suit) && declarerTrumps)
        return false;
    return !(declarerTrumps && NumLeftInSuit(suit, m_null) <= CountIn(suit) + 2 && !VoidIn(m_state, Partner(), suit));
}

bool SkatAIPlay::PartnerCanRuff(int suit) const
{
    if (suit == m_trump || m_null || HowManyTrumpLeft() == 0)
        return false;
    // If the declarer may still hold trumps, enough must be left for the partner as well: two
    // jacks in Grand, three trumps in a suit game. These numbers include the seat's own.
    if (m_contract == SKATCT_GRAND) {
        AI_ASSERT(HowManyTrumpLeft() == HowManyJacksLeft());
        if (!DeclarerHasNone(TRUMPS) && HowManyJacksLeft() < 2)
            return false;
    } else if (!DeclarerHasNone(m_trump) && HowManyTrumpLeft() < 3) {
        return false;
    }
    return PartnerHasNone(suit) && !PartnerHasNone(m_trump);
}

bool SkatAIPlay::PartnerPlaysLast() const
{
    AI_ASSERT(m_me != skatState->GetDeclarer());
    return Partner() == (m_leader + 2) % SKAT_NUM_PLAYERS;
}

bool SkatAIPlay::PartnerPlaysSecond() const { return Partner() == (m_leader + 1) % SKAT_NUM_PLAYERS; }

bool SkatAIPlay::SoloistLed() const { return m_declarer == m_leader; }

bool SkatAIPlay::OpenOrSchwarz() const { return m_state.IsOpenAnnounced() || m_state.IsSchwarzAnnounced(); }

// Relies on the suit contracts being consecutive from clubs to diamonds.
bool SkatAIPlay::IsThisASuitGame() const { return m_contract >= SKATCT_CLUBS && m_contract <= SKATCT_DIAMONDS; }

// --- Highest and lowest outstanding.

CardCode SkatAIPlay::HighestOutstandingCard(int suit) const
{
    if (m_null) {
        for (int rank = ACEHIGH; rank >= SEVEN; --rank)
            if (IsOutstanding(rank, suit))
                return MakeCard(rank, suit);
        return EMPTY_CARD;
    }
    // Jacks stand above the plain trumps, and the TRUMPS pseudo-suit ends with them. A card in the
    // seat's own hand can be the result, which is how IHaveHighestCardInThisSuit gets its answer.
    if (suit == m_trump) {
        for (int jack : kJacksDown)
            if (IsOutstanding(JACK, jack))
                return MakeCard(JACK, jack);
        if (suit == TRUMPS)
            return EMPTY_CARD;
    }
    if (suit < CLUBS || suit > SPADES)
        return EMPTY_CARD;
    for (int rank : kPlainDown)
        if (IsOutstanding(rank, suit))
            return MakeCard(rank, suit);
    return EMPTY_CARD;
}

int SkatAIPlay::GetHighestOutstandingRank(int suit) const
{
    const CardCode c = HighestOutstandingCard(suit);
    return c == EMPTY_CARD ? 0 : GetRank(c);
}

int SkatAIPlay::GetLowestOutstandingRank(int suit) const
{
    if (m_null) {
        for (int rank = SEVEN; rank <= ACEHIGH; ++rank)
            if (IsOutstanding(rank, suit))
                return rank;
        return 0;
    }
    // Plain cards come before the jacks here, so JACK is returned when no plain card of the trump
    // suit is left; 0 means that the suit is exhausted.
    if (suit >= CLUBS && suit <= SPADES)
        for (int i = 6; i >= 0; --i)
            if (IsOutstanding(kPlainDown[i], suit))
                return kPlainDown[i];
    if (suit == m_trump)
        for (int i = 3; i >= 0; --i)
            if (IsOutstanding(JACK, kJacksDown[i]))
                return JACK;
    return 0;
}

int SkatAIPlay::GetSuitOfHighestOutstandingJack() const
{
    for (int jack : kJacksDown)
        if (IsOutstanding(JACK, jack))
            return jack;
    return 0;
}

bool SkatAIPlay::IHaveHighestCardInThisSuit(int suit) const
{
    const CardCode c = HighestOutstandingCard(suit);
    return c != EMPTY_CARD && m_state.FindCardInHand(m_me, c) >= 0;
}

bool SkatAIPlay::IHaveLowestCardInThisSuit(int suit) const
{
    const i32 contract = m_contract;
    AI_ASSERT(contract == SKATCT_RAMSCH);
    const int rank = GetLowestOutstandingRank(suit);
    // A lowest rank of JACK means that just jacks remain, and the rank does not tell which one, so
    // it is refused.
    return rank != 0 && rank != JACK && Has(rank, suit);
}

bool SkatAIPlay::IsLeadCardHighest() const
{
    const CardCode high = HighestOutstandingCard(GetSuitOfLeadCard(true));
    // A higher card in the seat's own hand makes this false too, since own cards are outstanding.
    return high == EMPTY_CARD || high == LeadCard();
}

// --- The current trick.

CardCode SkatAIPlay::LeadCard() const
{
    // Without a leader there is no seat to index, so the trick reads as empty.
    return m_leader >= 0 ? m_state.GetTrickCard(m_leader, 0) : EMPTY_CARD;
}

CardCode SkatAIPlay::MiddleCard() const
{
    return m_leader >= 0 ? m_state.GetTrickCard((m_leader + 1) % SKAT_NUM_PLAYERS, 0) : EMPTY_CARD;
}

// With trumpsAsSuit, a hearts jack led in a clubs game reads as CLUBS, the suit to be followed;
// without it as HEARTS.
int SkatAIPlay::GetSuitOfLeadCard(bool trumpsAsSuit) const
{
    const CardCode lead = LeadCard();
    return trumpsAsSuit && IsTrumpCard(lead) ? m_trump : GetSuit(lead);
}

int SkatAIPlay::GetSuitOfMiddleCard(bool trumpsAsSuit) const
{
    const CardCode middle = MiddleCard();
    return trumpsAsSuit && IsTrumpCard(middle) ? m_trump : GetSuit(middle);
}

int SkatAIPlay::GetRankOfLeadCard() const { return GetRank(LeadCard()); }

int SkatAIPlay::GetRankOfMiddleCard() const
{
    AI_ASSERT(m_me == (skatState->GetLeader(0) + 2) % 3);
    return GetRank(MiddleCard());
}

int SkatAIPlay::GetPointsOfLeadCard() const { return Points(LeadCard()); }

int SkatAIPlay::GetPointsOfMiddleCard() const { return Points(MiddleCard()); }

bool SkatAIPlay::LeadCardBeatsMiddle() const
{
    return SkatState::Beats(LeadCard(), MiddleCard(), m_contract, m_state.GetLedSuit(false), false);
}

CardCode SkatAIPlay::WinningCard() const { return LeadCardBeatsMiddle() ? LeadCard() : MiddleCard(); }

// The rank of the card that is winning, not the larger of the two: an ace thrown on a led nine of
// another suit in Null leaves the nine.
int SkatAIPlay::GetHighestRankPlayed() const { return GetRank(WinningCard()); }

bool SkatAIPlay::MiddlemanTrumpedLead() const
{
    AI_ASSERT(m_me == (skatState->GetLeader(0) + 2) % 3);
    return GetSuitOfLeadCard(true) != m_trump && IsTrumpCard(MiddleCard());
}

// --- Open games.

void SkatAIPlay::SortInSuit(std::vector<int>& ranks, int suit) const
{
    // Strength needs a whole card, so each rank is put back into its suit. The ten thus sorts
    // above the king in trump games and below the jack in Null.
    std::sort(ranks.begin(), ranks.end(),
              [this, suit](int a, int b) { return Strength(MakeCard(a, suit)) < Strength(MakeCard(b, suit)); });
}

// Reads the declarer's hand without asking whether it is open, so callers must check that before
// they act on the list.
std::vector<int> SkatAIPlay::DeclarerRanks(int suit) const
{
    std::vector<int> ranks;
    for (int i = 0; i < SKAT_HAND_SLOTS; ++i) {
        const CardCode c = m_state.GetHandCard(m_declarer, i);
        if (c != EMPTY_CARD && GetSuit(c) == suit && (m_null || GetRank(c) != JACK))
            ranks.push_back(GetRank(c));
    }
    SortInSuit(ranks, suit);
    return ranks;
}

std::vector<int> SkatAIPlay::MyRanks(int suit) const
{
    std::vector<int> ranks;
    // For the trump suit MyCards also brings jacks of other suits, so suit and rank are tested
    // once more.
    for (CardCode c : MyCards(suit))
        if (GetSuit(c) == suit && (m_null || GetRank(c) != JACK))
            ranks.push_back(GetRank(c));
    SortInSuit(ranks, suit);
    return ranks;
}

// Eliminating the declarer's cards needs sight of his hand, so the list suits a defender in an
// open game.
std::vector<int> SkatAIPlay::PartnerRanks(int suit) const
{
    std::vector<int> ranks;
    for (int rank = SEVEN; rank <= ACEHIGH; ++rank) {
        const CardCode c = MakeCard(rank, suit);
        if ((m_null || rank != JACK) && m_state.FindCardInHand(m_declarer, c) < 0 &&
            m_state.FindCardInHand(m_me, c) < 0 && !IsPlayed(rank, suit))
            ranks.push_back(rank);
    }
    SortInSuit(ranks, suit);
    return ranks;
}

// Goes by natural rank, the order of Null, and includes the seat's own lower cards: with the eight
// played, seven and nine remain below a ten, giving 2. Cards of the current trick count as gone,
// unlike in IsOutstanding.
int SkatAIPlay::CountOutstandingBelow(int suit, int rank) const
{
    int n = 0;
    for (int r = SEVEN; r < rank; ++r)
        n += !IsPlayed(r, suit);
    return n;
}
