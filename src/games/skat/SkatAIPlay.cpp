// The computer player's card: the dispatcher by place, role and contract, and the leads of suit
// games and grands.
#include "games/skat/SkatAIPlay.h"

#include "games/skat/SkatAI.h"
#include "games/skat/SkatState.h"
#include "base/Assert.h"

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr const char* kSource = "card\\skatai";
#define AI_ASSERT(cond) VEK_ASSERT(cond, kSource)
// Scan order for the plain suits. The loops below return at the first suit that qualifies, so this
// order settles ties. The jacks' group in a grand is not listed and has to be asked for as TRUMPS.
constexpr int kSuits[4] = {CLUBS, DIAMONDS, HEARTS, SPADES};

bool IsLow(CardCode c) { return GetRank(c) == SEVEN || GetRank(c) == EIGHT || GetRank(c) == NINE; }

}  // namespace

// SetPlayer runs before the SkatAIPlay is built from this object, and the SkatAIPlay lives for
// this one decision, so m_outside never carries over from an earlier card.
CardCode SkatAI::ChooseCard(int seat, int skill)
{
    SetPlayer(seat, skill);
    SkatAIPlay play(*this, seat, skill);
    return play.ChooseCard();
}

void SkatAIPlay::Log(const char* text) { m_ai.Log("%s", text); }

// Walks the hand slots from 0 and takes the first legal card with no regard to its value.
// Played-out slots hold EMPTY_CARD and are skipped; EMPTY_CARD comes back when nothing in the hand
// is legal.
CardCode SkatAIPlay::FirstLegalCard() const
{
    for (int i = 0; i < SKAT_HAND_SIZE; ++i) {
        const CardCode c = m_state.GetHandCard(m_me, i);
        if (c != EMPTY_CARD && m_state.IsLegalPlay(m_me, c))
            return c;
    }
    return EMPTY_CARD;
}

// Last gate before a card leaves the computer player. Whatever the routines return must be a real
// card, be in this hand and be legal; otherwise illegalCards is counted and the first legal card
// is played instead.
CardCode SkatAIPlay::ChooseCard()
{
    const CardCode card = ChooseCardToPlay();
    if (card != EMPTY_CARD && m_state.FindCardInHand(m_me, card) >= 0 && m_state.IsLegalPlay(m_me, card))
        return card;
    AI_ASSERT(false);
    ++m_ai.illegalCards;
    const CardCode first = FirstLegalCard();
    if (first == EMPTY_CARD)
        AI_ASSERT(false);
    return first;
}

CardCode SkatAIPlay::ChooseCardToPlay()
{
    // Legal cards are counted first so that a forced card is returned without running a routine.
    // The variable only holds the last legal card seen, which is the right one just when the count
    // is 1.
    int legal = 0;
    CardCode only = EMPTY_CARD;
    for (int i = 0; i < SKAT_HAND_SIZE; ++i) {
        const CardCode c = m_state.GetHandCard(m_me, i);
        if (c != EMPTY_CARD && m_state.IsLegalPlay(m_me, c)) {
            ++legal;
            only = c;
        }
    }
    if (legal == 1)
        return only;
    // Seat distance from the leader: 0 leads, 1 is in the middle, 2 plays last. Adding the player
    // count keeps the left side of the modulo from going negative: seat 0 with leader 2 gives (0 -
    // 2 + 3) % 3 = 1.
    const int place = (m_me - m_leader + SKAT_NUM_PLAYERS) % SKAT_NUM_PLAYERS;
    // Cleared before dispatch because only Outside sets it, and it is read below to tell the two
    // causes of an empty card apart.
    m_outside = false;
    CardCode card = place == 0 ? ChooseLead() : place == 1 ? ChooseMiddleCard() : ChooseLastCard();
    if (card == EMPTY_CARD) {
        // An empty card has two meanings: no routine exists for this place, role and contract, or
        // a routine ran and found nothing. They go to separate counters, and both then play the
        // first legal card.
        if (m_outside) {
            ++m_ai.placesOutsideTable;
        } else {
            AI_ASSERT(false);
            ++m_ai.routinesWithoutCard;
        }
        card = FirstLegalCard();
    }
    return card;
}

// Marks the combination as having no routine and returns EMPTY_CARD, which ChooseCardToPlay turns
// into a legal card.
CardCode SkatAIPlay::Outside()
{
    AI_ASSERT(false);
    m_outside = true;
    return EMPTY_CARD;
}

CardCode SkatAIPlay::ChooseLead()
{
    // Ramsch is tested ahead of the role, since the declarer and defender split below does not
    // apply to it.
    if (m_contract == SKATCT_RAMSCH)
        return GetPlayerLeadInRamschGame();
    const bool open = m_state.IsOpenAnnounced();
    if (m_me == m_declarer) {
        if (IsThisASuitGame())
            return GetSoloistLeadInSuitGame();
        // The declarer switches to the open routine for an open or a schwarz game, while the
        // defenders further down look at the open announcement alone.
        if (m_contract == SKATCT_GRAND)
            return OpenOrSchwarz() ? GetSoloistLeadInOpenGrandGame() : GetSoloistLeadInGrandGame();
        return m_null ? GetSoloistLeadInNullGame() : Outside();
    }
    if (m_null)
        return open ? GetDefenderLeadInOpenNullGame() : GetDefenderLeadInNullGame();
    // Has to stand before the general grand test below, which would otherwise catch open grands
    // too.
    if (m_contract == SKATCT_GRAND && open)
        return GetDefenderLeadInOpenGrandGame();
    // Without the lead in the declarer's hands, the defender's choice turns on where the partner
    // sits: if the partner plays last the declarer plays second, and the other way round.
    if (IsThisASuitGame())
        return PartnerPlaysLast() ? GetDefenderLeadWhenSoloistPlaysSecondInSuitGame()
                                  : GetDefenderLeadWhenSoloistPlaysLastInSuitGame();
    if (m_contract == SKATCT_GRAND)
        return PartnerPlaysLast() ? GetDefenderLeadWhenSoloistPlaysSecondInGrandGame()
                                  : GetDefenderLeadWhenSoloistPlaysLastInGrandGame();
    return Outside();
}

CardCode SkatAIPlay::ChooseMiddleCard()
{
    if (m_contract == SKATCT_RAMSCH)
        return GetPlayerPlaysMiddleInRamschGame();
    if (m_me == m_declarer) {
        if (IsThisASuitGame())
            return GetSoloistPlaysMiddleInSuitGame();
        if (m_contract == SKATCT_GRAND)
            return GetSoloistPlaysMiddleInGrandGame();
        return m_null ? GetSoloistPlaysMiddleInNullGame() : Outside();
    }
    // Asked only for defenders. A declarer in the middle always follows a defender's lead, so his
    // routines need no such split.
    const bool soloistLed = SoloistLed();
    if (m_null)
        return soloistLed ? GetDefenderPlaysMiddleAndSoloistLedInNullGame() : GetDefenderPlaysMiddleAndPartnerLedInNullGame();
    if (IsThisASuitGame())
        return soloistLed ? GetDefenderPlaysMiddleHandAndSoloistLedInSuitGame()
                          : GetDefenderPlaysMiddleAndPartnerLedInSuitGame();
    if (m_contract == SKATCT_GRAND)
        return soloistLed ? GetDefenderPlaysMiddleAndSoloistLedInGrandGame()
                          : GetDefenderPlaysMiddleAndPartnerLedInGrandGame();
    return Outside();
}

CardCode SkatAIPlay::ChooseLastCard()
{
    if (m_contract == SKATCT_RAMSCH)
        return GetPlayerPlaysEndInRamschGame();
    if (m_me == m_declarer) {
        if (IsThisASuitGame())
            return GetSoloistPlaysEndInASuitGame();
        if (m_contract == SKATCT_GRAND)
            return GetSoloistPlaysEndInAGrandGame();
        return m_null ? GetSoloistPlaysEndInANullGame() : Outside();
    }
    // For a defender in last place, false means that the partner led and the declarer played
    // second.
    const bool soloistLed = SoloistLed();
    if (m_null)
        return soloistLed ? GetDefenderPlaysEndAndSoloistLedInANullGame() : GetDefenderPlaysEndAndPartnerLedInANullGame();
    if (IsThisASuitGame())
        return soloistLed ? GetDefenderPlaysEndAndSoloistLedInASuitGame() : GetDefenderPlaysEndAndPartnerLedInASuitGame();
    if (m_contract == SKATCT_GRAND)
        return soloistLed ? GetDefenderPlaysEndAndSoloistLedInAGrandGame() : GetDefenderPlaysEndAndPartnerLedInAGrandGame();
    return Outside();
}

// --- The declarer leads in a suit game.

int SkatAIPlay::SureTrumpTricks()
{
    // Counts the trumps that win without help, from the top down, and stops at the first one that
    // is neither held nor played, since an opponent could have it. Valid in suit games only,
    // because m_trump is used as a real suit for the ranks below the jacks.
    const int trumpSuit = m_trump;
    AI_ASSERT(IsThisASuitGame());
    AI_ASSERT(trumpSuit >= CLUBS && trumpSuit <= SPADES);
    if (!IHaveHighestCardInThisSuit(m_trump))
        return 0;
    // With no trumps left against the declarer, gaps in the sequence no longer matter and his
    // whole trump holding counts.
    if (!OpponentsMayHaveTrumps())
        return CountMyTrumps();
    int n = 0;
    // Jacks rank clubs, spades, hearts, diamonds. Holding clubs and hearts with spades played and
    // diamonds still out gives 2: spades is passed over without counting, and diamonds ends the
    // count.
    for (int jack : {CLUBS, SPADES, HEARTS, DIAMONDS}) {
        if (Has(JACK, jack))
            ++n;
        else if (!IsPlayed(JACK, jack))
            return n;
    }
    // Reached only when all four jacks are held or played. The ten stands directly below the ace,
    // as in the trick order of Skat.
    for (int rank : {ACEHIGH, TEN, KING, QUEEN, NINE, EIGHT, SEVEN}) {
        if (Has(rank, m_trump))
            ++n;
        else if (!IsPlayed(rank, m_trump))
            return n;
    }
    return n;
}

// Decides whether the declarer should pull trumps now. A true result implies that he holds the
// highest trump, which the caller relies on when it asks for the lowest trump that still wins.
// Skill 1 needs nothing more, skill 2 adds the shortage and safety tests, and higher skills also
// weigh the count.
bool SkatAIPlay::DrawTrumps()
{
    if (!IHaveHighestCardInThisSuit(m_trump))
        return false;
    if (m_skill == 1)
        return true;
    if (IsShortOfTrumps())
        return false;
    const auto heldOrPlayed = [this](int rank) { return Has(rank, m_trump) || IsPlayed(rank, m_trump); };
    // Once ace and ten of trumps are both held or played, an unsafe trump lead is refused; while
    // either is still out, the lead remains possible.
    if (!IsSafeToLead(m_trump) && heldOrPlayed(ACEHIGH) && heldOrPlayed(TEN))
        return false;
    if (m_skill == 2)
        return true;
    // The fewer trumps are left, the fewer sure tricks are asked for. With 6 left none is needed,
    // with 8 left two are, and with 10 left three are.
    const int left = NumLeftInSuit(m_trump, false);
    return left < 7 || (left < 10 && SureTrumpTricks() > 1) || SureTrumpTricks() >= 3;
}

// A list of rules in order of priority: the first one that yields a card ends the search, so
// moving a block changes the play even if its own condition stays the same.
CardCode SkatAIPlay::GetSoloistLeadInSuitGame()
{
    Enter("GetSoloistLeadInSuitGame\n");
    const int t = m_trump;
    char line[96];
    const bool ace = Has(ACEHIGH, t), ten = Has(TEN, t);
    const CardCode lowestTrump = Lowest(t);
    // The empty test comes first so that no rank is read from a missing card. A lowest trump of
    // king, queen, nine, eight or seven passes.
    const bool plainLow = lowestTrump != EMPTY_CARD && GetRank(lowestTrump) != ACEHIGH && GetRank(lowestTrump) != TEN &&
                          GetRank(lowestTrump) != JACK;
    // The first three alternatives mean that trump ace and ten are both accounted for and at least
    // one of them is in this hand.
    if (((ace && ten) || (ace && IsPlayed(TEN, t)) || (ten && IsPlayed(ACEHIGH, t))) && !IHaveHighestCardInThisSuit(t) &&
        plainLow && NumLeftInSuit(t, false) > 7 && IsSafeToLead(t)) {
        const CardCode jack = GetLowestJack();
        if (jack != EMPTY_CARD && GetSuit(jack) != CLUBS) {
            Log("GetLowestJack\n");
            return jack;
        }
        // A ten is not given up here; control then falls through to the rules below.
        const CardCode c = GetLowestCountingTrump();
        if (c != EMPTY_CARD && GetRank(c) != TEN) {
            Log("GetLowestCountingTrump\n");
            return c;
        }
    }
    if (DrawTrumps()) {
        Log("GetTheLowestTrumpThatStillWins\n");
        return GetTheLowestTrumpThatStillWins();
    }
    if (m_skill >= 2 && !OpenOrSchwarz() && CountMyTrumps() >= 5) {
        for (int suit : kSuits) {
            if (suit == t)
                continue;
            const int n = CountIn(suit);
            // Matches an exact holding. The length is compared first, so ace, king, nine and seven
            // does not pass as ace, king, nine.
            const auto only = [&](std::initializer_list<int> ranks) {
                if (n != static_cast<int>(ranks.size()))
                    return false;
                return std::all_of(ranks.begin(), ranks.end(), [&](int r) { return Has(r, suit); });
            };
            std::snprintf(line, sizeof line, "GetParticularCardWhenThreeInASuit: %d\n", suit);
            // Leads the small card and keeps ace and king behind it; the ace-ten-eight case below
            // does the same with its two high cards.
            if (only({ACEHIGH, KING, NINE})) {
                Log(line);
                return Mine(NINE, suit);
            }
            if (only({ACEHIGH, TEN, EIGHT})) {
                Log(line);
                return Mine(EIGHT, suit);
            }
            if (only({ACEHIGH, EIGHT, SEVEN}) && !IsPlayed(TEN, suit)) {
                const CardCode tenCard = MakeCard(TEN, suit);
                // The ace is led only while the ten may still be with the opponents. In a hand
                // game the declarer has not picked up the skat, so its two cards are not
                // consulted.
                if (m_state.IsHandGame() || (m_state.GetSkat()[0] != tenCard && m_state.GetSkat()[1] != tenCard)) {
                    Log(line);
                    return Mine(ACEHIGH, suit);
                }
            }
            if (only({ACEHIGH, KING, QUEEN, NINE})) {
                std::snprintf(line, sizeof line, "GetParticularCardWhenFourInASuit: %d\n", suit);
                Log(line);
                return Mine(NINE, suit);
            }
        }
    }
    // A side suit needs both the highest card and CanCashSuit; holding the top card alone is not
    // enough.
    for (int suit : kSuits) {
        if (suit != t && IHaveHighestCardInThisSuit(suit) && CanCashSuit(suit)) {
            std::snprintf(line, sizeof line, "GetMyHighestCardInThisSuit: %d\n", suit);
            Log(line);
            return GetMyHighestCardInThisSuit(suit);
        }
    }
    if (CountMyTrumps() > 0 && IsSafeToLead(t) && !IHaveHighestCardInThisSuit(t)) {
        const CardCode c = GetLowestCountingTrump();
        // Ace and ten count 11 and 10 points and fail the first test. A jack counts only 2, so it
        // needs the separate rank test.
        if (Points(c) < 10 && HowManyTrumpLeft() > 0 && GetRank(c) != JACK) {
            Log("GetLowestCountingTrump\n");
            return c;
        }
    }
    // Each path inside this block returns. The last line of the method is therefore reached only
    // when a singleton below the ten exists and the skill is not 1.
    if (!HasSingletonBelowTen() || m_skill == 1) {
        const int tenOrder = SkatState::GetRankOrder(TEN, false);
        if (!OpenOrSchwarz())
            for (int suit : kSuits)
                if (suit != t && CountIn(suit) == 1 && Has(TEN, suit) && IsSafeToLead(suit))
                    return Mine(TEN, suit);
        // Leads low from a suit headed by the ten while its ace is unplayed, so the ten stays in
        // hand. The strength test makes sure that the card led is not the ten itself.
        for (int suit : kSuits) {
            const CardCode low = Lowest(suit);
            if (suit != t && IsSafeToLead(suit) && CountIn(suit) > 1 && Strength(low) < tenOrder && Has(TEN, suit) &&
                !IsPlayed(ACEHIGH, suit))
                return low;
        }
        for (int suit : kSuits) {
            const CardCode low = Lowest(suit);
            if (suit != t && low != EMPTY_CARD && IsSafeToLead(suit) && Strength(low) < tenOrder)
                return low;
        }
        const CardCode c = GetTheLowestSingletonOrLowestCard();
        // If the fallback card is not a seven, eight or nine, a winning trump is led in its place,
        // provided the opponents may still hold trumps and the declarer is not short of them.
        if (!IsLow(c) && IHaveHighestCardInThisSuit(t) && OpponentsMayHaveTrumps() && !IsShortOfTrumps()) {
            Log("GetTheLowestTrumpThatStillWins\n");
            return GetTheLowestTrumpThatStillWins();
        }
        Log("GetTheLowestSingleton or Lowest Card\n");
        return c;
    }
    Log("GetLowestNonTrumpSingletonBelowTen\n");
    return GetLowestNonTrumpSingletonBelowTen();
}

// --- The declarer leads in a grand.

CardCode SkatAIPlay::GetSoloistLeadInGrandGame()
{
    // In a grand the trump group is just the four jacks. They are drawn first, and only while an
    // opponent may still hold one.
    if (IHaveHighestCardInThisSuit(TRUMPS) && OpponentsMayHaveTrumps())
        return GetTheLowestTrumpThatStillWins();
    const int longest = GetLongestSuit();
    // The value 100 must be ruled out before the result is used as a suit. Unlike the loop below,
    // the longest suit is played without asking CanCashSuit.
    if (longest != 100 && IHaveHighestCardInThisSuit(longest))
        return GetMyHighestCardInThisSuit(longest);
    for (int suit : kSuits)
        if (IHaveHighestCardInThisSuit(suit) && CanCashSuit(suit))
            return GetMyHighestCardInThisSuit(suit);
    const int tenOrder = SkatState::GetRankOrder(TEN, false);
    for (int suit : kSuits) {
        const CardCode low = Lowest(suit);
        if (IsSafeToLead(suit) && CountIn(suit) > 1 && Strength(low) < tenOrder && Has(TEN, suit) &&
            !IsPlayed(ACEHIGH, suit))
            return low;
    }
    // A lone ten is led only while the trick number is below 5; later it is left to the general
    // singleton rule.
    if (!OpenOrSchwarz() && m_state.GetTrickNumber() < 5)
        for (int suit : kSuits)
            if (CountIn(suit) == 1 && Has(TEN, suit) && IsSafeToLead(suit))
                return Mine(TEN, suit);
    Log("GetTheLowestSingleton or Lowest Card\n");
    return GetTheLowestSingletonOrLowestCard();
}

CardCode SkatAIPlay::GetSoloistLeadInOpenGrandGame()
{
    const bool highest = IHaveHighestCardInThisSuit(TRUMPS);
    if (highest && IsSafeToLead(TRUMPS))
        return GetTheLowestTrumpThatStillWins();
    for (int suit : kSuits)
        if (IHaveHighestCardInThisSuit(suit) && CanCashSuit(suit))
            return GetMyHighestCardInThisSuit(suit);
    // Holding the highest jack when its lead was judged unsafe only postpones it: it is played
    // once no side suit can be cashed. Without it, the highest counting card goes.
    return highest ? GetTheLowestTrumpThatStillWins() : GetTheHighestCountingCard();
}

// --- A defender leads in a suit game.

CardCode SkatAIPlay::GetDefenderLeadWhenSoloistPlaysSecondInSuitGame()
{
    Enter("GetDefenderLeadWhenSoloistPlaysSecondInSuitGame\n");
    const int t = m_trump;
    char line[96];
    AI_ASSERT(m_me != skatState->GetDeclarer());
    // The half is rounded down: with 5 trumps left the limit is 2, so three trumps are enough and
    // two are not.
    if (CountMyTrumps() > HowManyTrumpLeft() / 2 && IHaveHighestCardInThisSuit(t))
        return GetTheLowestTrumpThatStillWins();
    const int trumps = CountMyTrumps();
    // Leading a singleton leaves this hand void, so it can ruff when the suit comes back. If the
    // first singleton found is a ten, the break gives up the idea and does not try another suit.
    if (m_skill == 3 && (trumps == 3 || trumps == 5) && PartnerPlaysLast())
        for (int suit : kSuits)
            if (suit != t && CountIn(suit) == 1) {
                const CardCode c = Highest(suit);
                if (GetRank(c) != TEN)
                    return c;
                break;
            }
    const int longest = GetLongestSuit();
    const bool otherSuit = longest != 100 && longest != t;
    // A long suit holding seven, eight and nine is treated as weak: it is passed over both here
    // and by the long-suit rules at the end.
    const bool lowRun = otherSuit && Has(SEVEN, longest) && Has(EIGHT, longest) && Has(NINE, longest);
    if (otherSuit && trumps == 4 && !lowRun)
        return GetMyHighestCardInThisSuit(longest);
    for (int suit : kSuits) {
        // At the first trick a two-card suit is not opened, even when it holds the highest card.
        if (suit == t || (CountIn(suit) == 2 && m_state.GetTrickNumber() == 1))
            continue;
        if (IHaveHighestCardInThisSuit(suit) && DeclarerFollows(suit)) {
            std::snprintf(line, sizeof line, "GetMyHighestCardInThisSuit: %d\n", suit);
            Log(line);
            return GetMyHighestCardInThisSuit(suit);
        }
    }
    // Past this point longest is a real side suit, so the remaining lines may use it without
    // further tests.
    if (!otherSuit || lowRun) {
        Log("GetTheLowestSingleton or Lowest Card\n");
        return GetTheLowestSingletonOrLowestCard();
    }
    if (IHaveHighestCardInThisSuit(longest))
        return GetMyHighestCardInThisSuit(longest);
    // With the ten on top and something lower beside it, the lower card is led and the ten is held
    // back.
    if (GetRank(Highest(longest)) == TEN && CountIn(longest) > 1 && HasCardBelow(longest, TEN))
        return GetCardBelow(longest, TEN);
    return GetLowestCardInThisSuit(longest);
}

CardCode SkatAIPlay::GetDefenderLeadWhenSoloistPlaysLastInSuitGame()
{
    const int t = m_trump;
    char line[96];
    AI_ASSERT(m_me != skatState->GetDeclarer());
    if (CountMyTrumps() > HowManyTrumpLeft() / 2 && IHaveHighestCardInThisSuit(t))
        return GetTheLowestTrumpThatStillWins();
    // The first pass takes only suits in which this hand has less than half of what is left; the
    // second drops that limit. Two cards of 5 left qualify at once (4 < 5), three of 5 wait for
    // the second pass (6 >= 5).
    for (int pass = 0; pass < 2; ++pass)
        for (int suit : kSuits) {
            if (suit == t || !IHaveHighestCardInThisSuit(suit) || !DeclarerFollows(suit))
                continue;
            if (pass == 0 && 2 * CountIn(suit) >= NumLeftInSuit(suit, false))
                continue;
            std::snprintf(line, sizeof line,
                          pass == 0 ? "GetMyHighestCardInThisShortSuit: %d\n" : "GetMyHighestCardInThisSuit: %d\n", suit);
            Log(line);
            return GetMyHighestCardInThisSuit(suit);
        }
    // Either search may return 0, which is skipped before it is used as a suit. A suit whose
    // lowest card is the ten is passed over as well.
    for (int suit : {GetLongSuitWithFewCards(), GetShortestSuit()}) {
        if (suit == 0 || suit == t || (CountIn(suit) == 2 && m_state.GetTrickNumber() == 1))
            continue;
        const CardCode low = GetLowestCardInThisSuit(suit);
        if (GetRank(low) != TEN)
            return low;
    }
    Log("GetTheLowestSingleton or Lowest Card\n");
    return GetTheLowestSingletonOrLowestCard();
}

// --- A defender leads in a grand.

CardCode SkatAIPlay::GetDefenderLeadWhenSoloistPlaysSecondInGrandGame()
{
    const int jacks = MyJacks(), left = HowManyJacksLeft();
    const bool highest = IHaveHighestCardInThisSuit(TRUMPS);
    // Two jacks with three left lead a jack, two with two left do not, and one with two left does.
    // The highest jack must be in this hand in each case.
    if ((jacks > 1 && jacks < left && highest) || (left == 2 && jacks == 1 && highest))
        return GetTheLowestTrumpThatStillWins();
    const int longest = GetLongestSuit();
    if (longest != 100) {
        if (IHaveHighestCardInThisSuit(longest))
            return GetMyHighestCardInThisSuit(longest);
        if (GetRank(Highest(longest)) == TEN && CountIn(longest) > 1 && HasCardBelow(longest, TEN))
            return GetCardBelow(longest, TEN);
        return GetLowestCardInThisSuit(longest);
    }
    Log("GetTheLowestSingleton or Lowest Card\n");
    return GetTheLowestSingletonOrLowestCard();
}

CardCode SkatAIPlay::GetDefenderLeadWhenSoloistPlaysLastInGrandGame()
{
    const int jacks = MyJacks(), left = HowManyJacksLeft();
    const bool highest = IHaveHighestCardInThisSuit(TRUMPS);
    // With two or more jacks the highest is led here, whereas the routine for a declarer in second
    // place leads the lowest that still wins.
    if (jacks > 1 && jacks < left && highest)
        return GetMyHighestCardInThisSuit(TRUMPS);
    if (left == 2 && jacks == 1 && highest)
        return GetTheLowestTrumpThatStillWins();
    char line[96];
    for (int suit : kSuits) {
        if (IHaveHighestCardInThisSuit(suit) && DeclarerFollows(suit) && 2 * CountIn(suit) < NumLeftInSuit(suit, false)) {
            std::snprintf(line, sizeof line, "GetMyHighestCardInThisSuit: %d\n", suit);
            Log(line);
            return GetMyHighestCardInThisSuit(suit);
        }
    }
    // Looks for the first suit held here that the declarer is out of, and stops there: if neither
    // rule below fits, the break moves on to the shortest suit without trying another.
    for (int suit : kSuits) {
        if (CountIn(suit) == 0 || !DeclarerHasNone(suit))
            continue;
        // A declarer with neither the suit nor a jack can neither follow nor ruff, so he cannot
        // take this trick and the highest card can be led.
        if (DeclarerHasNone(TRUMPS))
            return GetMyHighestCardInThisSuit(suit);
        if (Has(TEN, suit) && HasCardBelow(suit, TEN))
            return GetCardBelow(suit, TEN);
        break;
    }
    const int shortest = GetShortestSuit();
    if (shortest != 0 && CountIn(shortest) > 1)
        return GetLowestCardInThisSuit(shortest);
    Log("GetTheLowestSingleton or Lowest Card\n");
    return GetTheLowestSingletonOrLowestCard();
}

CardCode SkatAIPlay::GetDefenderLeadInOpenGrandGame()
{
    if (IHaveHighestCardInThisSuit(TRUMPS))
        return GetTheLowestTrumpThatStillWins();
    for (int suit : kSuits) {
        // These vectors are local copies, so sorting them below affects nothing outside this loop
        // pass.
        std::vector<int> mine = MyRanks(suit), declarer = DeclarerRanks(suit), partner = PartnerRanks(suit);
        if (mine.empty() || declarer.empty())
            continue;
        // Highest first by the rank number.
        for (std::vector<int>* ranks : {&mine, &declarer, &partner})
            std::sort(ranks->begin(), ranks->end(), std::greater<int>());
        // True if the declarer's card number k from the top is lower than this hand's best, or
        // than the partner's card at the same position. If his ranks were 7 and 3 and the best
        // here 5, position 0 fails and position 1 passes. A position beyond his holding counts as
        // false, and mine[0] exists because empty suits were skipped.
        const auto below = [&](size_t k) {
            if (declarer.size() <= k)
                return false;
            return declarer[k] < mine[0] || (partner.size() > k && declarer[k] < partner[k]);
        };
        if (below(0) || below(1) || below(2))
            return GetMyHighestCardInThisSuit(suit);
    }
    // If no suit qualifies, the choice falls back to the closed-grand routines by the partner's
    // place, which do not look at the declarer's exposed ranks themselves.
    if (PartnerPlaysSecond())
        return GetDefenderLeadWhenSoloistPlaysLastInGrandGame();
    if (PartnerPlaysLast())
        return GetDefenderLeadWhenSoloistPlaysSecondInGrandGame();
    return GetTheLowestCard();
}
