/*
 * Picks the computer's card for one turn by building a fresh PlayChoice, which works out what is
 * still out and then runs fixed rules in order until one gives a card. Leads go to a routine for
 * the maker, the maker's partner or a defender; other turns go to Follow, which passes to WhenVoid
 * and ThrowOff when the led suit is not held. What must last between turns lives outside that
 * class: known voids in the game's players, and the maker's plan to lead trump again in EuchreAI.
 * ChoosePlay checks the card and returns its place in the hand.
 */
#include "games/euchre/EuchreAI.h"

#include "base/Assert.h"
#include "base/RandomNumbers.h"

#include <algorithm>

namespace {

constexpr CardCode NONE = EMPTY_CARD;

// What one choice of card knows: the hand, the trick, and the cards still out, rebuilt each time.
class PlayChoice {
public:
    PlayChoice(EuchreGame& game, EuchreAI& ai) : g(game), ai(ai), self(game.current), hand(game.players[self].hand)
    {
        T = game.trump;
        skill = game.GetSkill(self);
        const int inTrick = game.trick.Count();
        second = inTrick == 1;
        third = inTrick == 2;
        fourth = inTrick == 3;
        partner = EuchrePartnerSeat(self);
        left = EuchreNextSeat(self);
        right = (self + 3) % EUCHRE_SEATS;
        firstRound = game.bid == EUCHRE_ORDER_UP;
        up = game.turnedUp;
        held = hand.CountSuit(T, T);
        // Comes last, because the counting reads the trump, round, upcard and seats set above.
        Rebuild();
    }

    CardCode Choose()
    {
        if (hand.Size() == 1)
            return hand.GetCard(0);
        return g.trick.Count() == 0 ? Lead() : Follow();
    }

private:
    bool Seen(CardCode card) const
    {
        if (std::find(g.playedCards.begin(), g.playedCards.end(), card) != g.playedCards.end())
            return true;
        for (const EuchreTrickCard& played : g.trick.Cards())
            if (played.card == card)
                return true;
        return false;
    }
    bool UpUnplayed() const { return !Seen(up); }
    // The cards of a suit from the highest down, by effective rank.
    std::vector<CardCode> SuitCards(int s) const
    {
        // Trump has seven cards, the other suit of its colour five, since its jack is the left
        // bower, and the remaining suits six; the totals in Rebuild have to match these lists.
        std::vector<CardCode> cards;
        if (s == T) {
            cards.push_back(MakeEuchreCard(JACK, T));
            cards.push_back(MakeEuchreCard(JACK, EuchreSameColorSuit(T)));
        }
        for (int rank = ACEHIGH; rank >= NINE; --rank) {
            if (rank == JACK && (s == T || s == EuchreSameColorSuit(T)))
                continue;
            cards.push_back(MakeEuchreCard(rank, s));
        }
        return cards;
    }
    void Rebuild()
    {
        const bool dealerSelf = self == g.dealer;
        for (int s = 0; s < 4; ++s) {
            unseen[s].clear();
            int known = 0;
            for (CardCode card : SuitCards(s)) {
                const bool seen = Seen(card);
                // The dealer knows that its own discard will not appear, so that card leaves the
                // list.
                const bool discardKnown = dealerSelf && firstRound && card == g.discarded;
                // The list keeps this player's own cards, as unseen means not yet played. Place 0
                // is therefore the highest unplayed card whether or not it is held here, and Held
                // and LowestAbove rely on that.
                if (!seen && !discardKnown)
                    unseen[s].push_back(card);
                // Unlike the list, the count leaves out this player's cards: with three trumps
                // played and two held, 7 - 5 = 2 are unaccounted for.
                if (seen || hand.Holds(card))
                    ++known;
            }
            if (!firstRound && EuchreEffectiveSuit(up, T) == s)
                ++known;
            if (firstRound && dealerSelf && g.discarded != NONE && EuchreEffectiveSuit(g.discarded, T) == s)
                ++known;
            // When the partner dealt and took up the upcard, neither opponent can hold it.
            if (firstRound && !dealerSelf && EuchreEffectiveSuit(up, T) == s && partner == g.dealer && UpUnplayed())
                ++known;
            const int all = s == T ? 7 : s == EuchreSameColorSuit(T) ? 5 : 6;
            unseenCount[s] = all - known;
            // With no card of the suit unaccounted for, both opponents must be out of it. The mark
            // goes into the game's own players, so it outlasts this object.
            if (unseenCount[s] <= 0) {
                g.players[left].SetVoid(s);
                g.players[right].SetVoid(s);
            }
        }
    }
    int Eff(CardCode c) const { return EuchreRank(c, T); }
    int SuitOf(CardCode c) const { return EuchreEffectiveSuit(c, T); }
    int TopRank(int s) const { return unseen[s].empty() ? 0 : Eff(unseen[s][0]); }
    int Top() const { return TopRank(T); }
    int UnseenRankAt(int k) const { return k < static_cast<int>(unseen[T].size()) ? Eff(unseen[T][k]) : 0; }
    bool AllTrump() const { return held == hand.Size(); }
    int OpponentVoidsInTrump() const { return (g.players[left].IsVoid(T) ? 1 : 0) + (g.players[right].IsVoid(T) ? 1 : 0); }
    bool PartnerVoid(int s) const { return g.players[partner].IsVoid(s); }
    bool Alone() const { return g.alone; }
    int TeamTricks() const { return g.TeamTricks(self); }

    CardCode Highest(int s, CardCode except = NONE) const
    {
        CardCode best = NONE;
        for (CardCode c : hand.Cards())
            if (SuitOf(c) == s && c != except && (best == NONE || Eff(c) > Eff(best)))
                best = c;
        return best;
    }
    CardCode Lowest(int s) const
    {
        CardCode best = NONE;
        for (CardCode c : hand.Cards())
            if (SuitOf(c) == s && (best == NONE || Eff(c) < Eff(best)))
                best = c;
        return best;
    }
    // The list runs from high to low, so the last match is the cheapest winner: over a ten, a hand
    // with ace and queen gives the queen. NONE means no held card is higher.
    CardCode LowestAbove(int s, int rank) const
    {
        CardCode found = NONE;
        for (CardCode c : unseen[s])
            if (Eff(c) > rank && hand.Holds(c))
                found = c;
        return found;
    }
    // The card at place k among the unplayed cards of the suit, if it is held here; Held(0, T)
    // asks for the highest unplayed trump.
    CardCode Held(int k, int s) const
    {
        if (k >= static_cast<int>(unseen[s].size()))
            return NONE;
        const CardCode c = unseen[s][static_cast<size_t>(k)];
        return hand.Holds(c) ? c : NONE;
    }
    int UnseenAbove(CardCode c) const
    {
        int n = 0;
        for (CardCode u : unseen[SuitOf(c)])
            n += Eff(u) > Eff(c) ? 1 : 0;
        return n;
    }
    // Tells whether no one else can still beat the card in this trick. Higher cards that have been
    // played or are held here do not count against it.
    bool IsBoss(CardCode c) const
    {
        const bool dealerPlayed = std::any_of(g.trick.Cards().begin(), g.trick.Cards().end(),
                                              [&](const EuchreTrickCard& p) { return p.seat == g.dealer; });
        for (CardCode k : SuitCards(SuitOf(c))) {
            if (Eff(k) <= Eff(c) || Seen(k) || hand.Holds(k))
                continue;
            // The dealer has already played to this trick, so an upcard still in its hand cannot
            // fall on it.
            if (firstRound && k == up && dealerPlayed)
                continue;
            return false;
        }
        return true;
    }
    // For a king or ace turned up, true when some unplayed trump above it is not in this hand.
    // With a king up, the ace and both bowers unplayed and one of them held, 3 differs from 1.
    bool HeldTopCount() const
    {
        int above = 0;
        for (CardCode u : unseen[T])
            above += Eff(u) > GetRank(up) ? 1 : 0;
        int mine = 0;
        for (size_t k = 0; k < 3 && k < unseen[T].size(); ++k) {
            const CardCode u = unseen[T][k];
            const bool counts = Eff(u) >= EUCHRE_LEFT_BOWER_RANK || (GetRank(up) == KING && Eff(u) == ACEHIGH);
            mine += counts && hand.Holds(u) ? 1 : 0;
        }
        return above != mine;
    }
    // A later candidate replaces the chosen one on a coin toss.
    static bool Toss() { return RandomBelow(2) == 1; }
    bool IsTopOfSuit(CardCode c) const { return c != NONE && GetRank(c) == TopRank(SuitOf(c)); }

    // Takes a top card from a suit that has not been led yet and prefers the suit with the most
    // cards out, where the others are likelier to follow. Equal counts keep the higher-numbered
    // suit, as the loop runs downward.
    CardCode BossLead(CardCode x) const
    {
        CardCode best = NONE;
        int bestCount = -1;
        for (int s = 3; s >= 0; --s) {
            if (g.trick.suitLeaders[s] >= 0)
                continue;
            const CardCode h = Highest(s, x);
            if (IsTopOfSuit(h) && unseenCount[s] > bestCount) {
                best = h;
                bestCount = unseenCount[s];
            }
        }
        return best;
    }
    CardCode AnyBoss(CardCode x) const
    {
        CardCode best = NONE;
        for (int s = 0; s < 4; ++s) {
            const CardCode h = Highest(s, x);
            if (IsTopOfSuit(h) && (best == NONE || Toss()))
                best = h;
        }
        return best;
    }
    // Chooses the side suit with the most cards out in mode 0 and the fewest otherwise, then
    // offers its second-highest unplayed card. The suit is chosen without looking at the hand, so
    // the result can be NONE and callers need another choice ready.
    CardCode CountLead(int mode) const
    {
        int chosen = -1;
        for (int s = 0; s < 4; ++s) {
            if (s == T || (mode == 0 && unseenCount[s] <= 0))
                continue;
            const bool better = chosen < 0 || (mode == 0 ? unseenCount[s] > unseenCount[chosen] : unseenCount[s] < unseenCount[chosen]);
            // While chosen is -1, better is true, so the count is not read at -1.
            if (better || (unseenCount[s] == unseenCount[chosen] && Toss()))
                chosen = s;
        }
        return chosen < 0 ? NONE : Held(1, chosen);
    }
    CardCode HighestAmong(bool (PlayChoice::*qualifies)(int) const) const
    {
        CardCode best = NONE;
        for (int s = 0; s < 4; ++s) {
            const CardCode h = s == T || !(this->*qualifies)(s) ? NONE : Highest(s);
            if (h == NONE)
                continue;
            if (best == NONE || GetRank(h) > GetRank(best) || (GetRank(h) == GetRank(best) && Toss()))
                best = h;
        }
        return best;
    }
    bool LedByAnyone(int s) const { return g.trick.suitLeaders[s] >= 0; }
    bool LedByPartner(int s) const { return g.trick.suitLeaders[s] == partner; }
    bool AnySide(int) const { return true; }
    bool HoldsAceOf(int s) const { return hand.Holds(MakeEuchreCard(ACEHIGH, s)); }
    CardCode LedLead() const { return HighestAmong(&PlayChoice::LedByAnyone); }
    CardCode PartnerLead() const { return HighestAmong(&PlayChoice::LedByPartner); }
    CardCode HighSide() const
    {
        CardCode best = NONE;
        for (CardCode c : hand.Cards())
            if (SuitOf(c) != T && (best == NONE || GetRank(c) > GetRank(best) || (GetRank(c) == GetRank(best) && Toss())))
                best = c;
        return best;
    }
    CardCode UnledLead() const
    {
        CardCode best = NONE;
        for (int s = 0; s < 4; ++s) {
            const CardCode h = LedByAnyone(s) ? NONE : Highest(s);
            if (h != NONE && (best == NONE || Toss()))
                best = h;
        }
        return best;
    }
    CardCode Singleton(bool boss) const
    {
        CardCode best = NONE;
        for (CardCode c : hand.Cards()) {
            const int s = SuitOf(c);
            if (s == T || hand.CountSuit(s, T) != 1)
                continue;
            if (boss) {
                if (IsTopOfSuit(c))
                    return c;
            } else if (best == NONE || GetRank(c) > GetRank(best) || (GetRank(c) == GetRank(best) && Toss())) {
                best = c;
            }
        }
        return best;
    }
    // The braced list is evaluated in full before the call, so coin tosses inside later candidates
    // use up random numbers even when an earlier one is taken.
    static CardCode First(std::initializer_list<CardCode> cards)
    {
        for (CardCode c : cards)
            if (c != NONE)
                return c;
        return NONE;
    }

    CardCode Lead();
    CardCode MakerLead();
    CardCode PartnerOfMakerLead();
    CardCode DefenderLead();
    CardCode DefensiveLead();
    CardCode Follow();
    CardCode WhenVoid();
    CardCode ThrowOff();

    // Members are initialised in declaration order: self reads g, and hand needs self, so these
    // must stay in this order.
    EuchreGame& g;
    EuchreAI& ai;
    int self;
    EuchreHand& hand;
    int T = 0;
    int skill = 2;
    bool second = false, third = false, fourth = false;
    int partner = 0, left = 0, right = 0;
    bool firstRound = false;
    CardCode up = NONE;
    int held = 0;
    std::vector<CardCode> unseen[4];
    int unseenCount[4] = {};
};

CardCode PlayChoice::Lead()
{
    if (self == g.maker)
        return MakerLead();
    if (self == EuchrePartnerSeat(g.maker))
        return PartnerOfMakerLead();
    return DefenderLead();
}

CardCode PlayChoice::MakerLead()
{
    const int voids = OpponentVoidsInTrump();
    const int unseenT = unseenCount[T];
    if (held == 0)
        return DefensiveLead();
    if (AllTrump())
        return Highest(T);
    if (hand.Size() == 2 && held == 1 && TeamTricks() == 3)
        return Highest(T);
    // Neither opponent has trump, so they cannot beat a top side card, nor even the lowest trump.
    if (voids == 2) {
        for (int s = 0; s < 4; ++s)
            if (s != T && IsTopOfSuit(Highest(s)))
                return Highest(s);
        return Alone() ? DefensiveLead() : Lowest(T);
    }
    // Holding the two highest unplayed trumps, the maker draws trump and, with more than three
    // cards in hand and more than one trump out, plans to do so again.
    if (Held(0, T) != NONE && Held(1, T) != NONE) {
        if (hand.Size() > 3 && unseenT > 1)
            ai.leadTrumpAgain = true;
        return Highest(T);
    }
    // The plan is good for one further lead, made even without the two highest trumps.
    if (unseenT > 0 && ai.leadTrumpAgain) {
        ai.leadTrumpAgain = false;
        return Highest(T);
    }
    ai.leadTrumpAgain = false;
    const bool top0 = Held(0, T) != NONE;
    // A known void lowers the limit: three trumps may be out when neither opponent is void, two
    // when one is.
    if (top0 && Held(2, T) != NONE && unseenT <= 3 - voids)
        return Highest(T);
    // Leading the second-highest trump can draw out the highest, which leaves the third as the
    // best.
    if (skill >= 2 && held > 2 && !top0 && Held(1, T) != NONE && Held(2, T) != NONE)
        return Highest(T);
    if (held == 1 && top0 && (unseenT <= 3 - voids || hand.Size() == 2))
        return Highest(T);
    const CardCode b = Singleton(true);
    if (b != NONE)
        return top0 ? Highest(T) : b;
    if (skill >= 2 && !Alone() && !PartnerVoid(T)) {
        const CardCode p = PartnerLead();
        if (p != NONE)
            return p;
    }
    return HighSide();
}

CardCode PlayChoice::PartnerOfMakerLead()
{
    const int voids = OpponentVoidsInTrump();
    if (held == 0)
        return DefensiveLead();
    if (AllTrump())
        return Highest(T);
    if (Held(0, T) != NONE && voids != 2)
        return Highest(T);
    const int upRank = GetRank(up);
    // The dealer plays next with the king or ace it took up, and the maker plays after it. A low
    // trump gives the maker the chance to go over the upcard with a higher trump that this hand
    // lacks.
    if (skill >= 2 && firstRound && g.orderOfPlay[1] == g.dealer && UpUnplayed() && g.maker != g.dealer &&
        (upRank == KING || upRank == ACEHIGH) && Top() > upRank && !g.players[g.maker].IsVoid(T) && HeldTopCount())
        return Lowest(T);
    if (held >= 2 && voids < 2)
        return Lowest(T);
    if (Held(0, T) != NONE && Held(1, T) != NONE)
        return Highest(T);
    return First({Singleton(true), Singleton(false), HighSide()});
}

CardCode PlayChoice::DefenderLead()
{
    const int voids = OpponentVoidsInTrump();
    const int unseenT = unseenCount[T];
    if (held > 0 && PartnerVoid(T)) {
        if (Held(0, T) != NONE)
            return Held(0, T);
        if (held >= 2 && AnyBoss(NONE) != NONE && unseenT <= 2 - voids)
            return Highest(T);
    }
    // The partner dealt and holds the upcard, now the highest unplayed trump, so a low lead lets
    // it win. A bower's effective rank differs from its printed one, hence the separate test for
    // the right bower.
    if (held > 0 && !PartnerVoid(T) && skill >= 2 && firstRound && partner == g.dealer && UpUnplayed() &&
        ((Top() == EUCHRE_RIGHT_BOWER_RANK && IsEuchreRightBower(up, T)) || Top() == GetRank(up)) && unseenT < 2) {
        if (held >= 2 || AnyBoss(Highest(T)) != NONE)
            return Lowest(T);
    }
    const CardCode led = skill >= 2 ? LedLead() : NONE;
    // Trump is the last resort, led when no side card is found.
    return First({BossLead(NONE), CountLead(0), led, HighSide(), Highest(T)});
}

CardCode PlayChoice::DefensiveLead()
{
    const CardCode boss = BossLead(NONE);
    if (boss != NONE)
        return boss;
    if (OpponentVoidsInTrump() < 2) {
        const CardCode c = unseenCount[T] >= 2 ? UnledLead() : HighSide();
        if (c != NONE)
            return c;
    }
    const CardCode count = CountLead(3);
    if (count != NONE)
        return count;
    if (skill >= 2 && !Alone() && !PartnerVoid(T)) {
        const CardCode p = PartnerLead();
        if (p != NONE)
            return p;
    }
    return HighSide();
}

CardCode PlayChoice::Follow()
{
    const int led = g.trick.ledSuit;
    const CardCode W = g.trick.winningCard;
    const bool trumpLed = led == T;
    const int n = hand.CountSuit(led, T);
    if (n == 0)
        return WhenVoid();
    const CardCode H = Highest(led);
    if (n == 1)
        return H;
    // Once a side-suit trick has been trumped, following suit cannot win it.
    const bool canBeat = trumpLed ? Eff(H) > Eff(W) : (!IsEuchreTrump(W, T) && GetRank(H) > GetRank(W));
    if (!canBeat)
        return Lowest(led);
    const int winner = g.trick.winnerSeat;
    const bool partnerWinning = winner == partner;
    const int effW = Eff(W);
    const int effUp = Eff(up);
    const int makerPartner = EuchrePartnerSeat(g.maker);
    if (g.IsOnMakingTeam(self)) {
        if (!partnerWinning)
            return fourth ? LowestAbove(led, effW) : H;
        if (fourth)
            return Lowest(led);
        if (hand.Size() > 2) {
            // The left seat is still to play: if it may trump, or as dealer holds an upcard that
            // beats H, a high card would be spent for nothing.
            if (!Alone() && g.players[left].IsVoid(led))
                return Lowest(led);
            if (skill >= 2 && firstRound && left == g.dealer && UpUnplayed() && SuitOf(up) == led && effUp > Eff(H))
                return Lowest(led);
        }
        return H;
    }
    if (winner == g.maker) {
        if (fourth || !trumpLed)
            return fourth ? LowestAbove(led, effW) : H;
        // The maker's partner has an upcard higher than the maker's card, so beating the maker
        // alone is not enough: go over the upcard or play low.
        if (skill >= 2 && !Alone() && UpUnplayed() && makerPartner == g.dealer && effUp > effW)
            return Eff(H) <= effUp ? Lowest(led) : LowestAbove(led, effUp);
        return LowestAbove(led, effW);
    }
    if (partnerWinning) {
        if (fourth)
            return Lowest(led);
        if (!trumpLed) {
            const CardCode above = LowestAbove(led, effW);
            // Counts how many places overtaking gains. Over a queen with king and ace unplayed,
            // the king gains one (2 - 1) and is kept back, while the ace gains two (2 - 0) and is
            // played.
            if (g.players[g.orderOfPlay[3]].IsVoid(T) || (above != NONE && UnseenAbove(W) - UnseenAbove(above) < 2))
                return Lowest(led);
            return H;
        }
        // The partner led this trick, so if the second seat is not the maker, the maker plays last
        // and can still take it.
        if (g.orderOfPlay[1] != g.maker) {
            if (IsBoss(W))
                return Lowest(led);
            if (unseenCount[T] == 1 && !g.players[g.maker].IsVoid(T) && Eff(H) == Top())
                return H;
            if (effW > 12 && Eff(H) < 14)
                return Lowest(led);
            return H;
        }
        if (skill < 2)
            return H;
        // The maker has played and its partner is still to come. Overtaking pays when that partner
        // is the dealer with an upcard between the winning card and H.
        if (!Alone() && firstRound && UpUnplayed() && makerPartner == g.dealer && effUp > effW && Eff(H) > effUp)
            return LowestAbove(led, effUp);
        return Lowest(led);
    }
    // The maker's partner is winning.
    if (fourth)
        return LowestAbove(led, effW);
    const bool dealerLeads = g.dealer == g.orderOfPlay[0];
    if (third) {
        // A maker who is out of the led suit may trump, so no more than the cheapest winner is
        // risked.
        if (!trumpLed)
            return g.players[g.maker].IsVoid(led) ? LowestAbove(led, effW) : H;
        if (Eff(H) == Top())
            return H;
        if (skill >= 2 && firstRound) {
            if (!dealerLeads && g.dealer != g.orderOfPlay[1])
                return LowestAbove(led, effW);
            // The dealer has already played to this trick, so the upcard cannot fall on it, and
            // the next trump below the upcard is as good as the highest.
            if (UpUnplayed() && Eff(H) == UnseenRankAt(1) && effUp == UnseenRankAt(0))
                return H;
        }
        return LowestAbove(led, effW);
    }
    if (!trumpLed)
        return g.players[g.maker].IsVoid(led) ? LowestAbove(led, effW) : H;
    const bool upcardAhead = skill >= 2 && firstRound && dealerLeads && UpUnplayed();
    // H counts as the top trump when just the upcard is higher, because the dealer led another
    // card and cannot play the upcard to this trick.
    if (Eff(H) != Top() && !(upcardAhead && Eff(H) == UnseenRankAt(1) && effUp == UnseenRankAt(0))) {
        // A single unplayed trump beats H, so H is kept for a later trick, when that one may be
        // gone.
        if (Eff(H) == UnseenRankAt(1))
            return Lowest(led);
        if (upcardAhead && Eff(H) == UnseenRankAt(2))
            return effUp == UnseenRankAt(0) || effUp == UnseenRankAt(1) ? Lowest(led) : LowestAbove(led, effW);
        return LowestAbove(led, effW);
    }
    const int u = unseenCount[T] - (firstRound && dealerLeads && UpUnplayed() ? 1 : 0);
    return u == 1 ? H : LowestAbove(led, effW);
}

CardCode PlayChoice::WhenVoid()
{
    if (held == 0)
        return ThrowOff();
    const CardCode W = g.trick.winningCard;
    const bool partnerWinning = g.trick.winnerSeat == partner;
    const bool defender = !g.IsOnMakingTeam(self);
    if (!partnerWinning && second) {
        const int led = g.trick.ledSuit;
        if (skill >= 2 && partner == g.dealer && firstRound && UpUnplayed() && TopRank(led) == GetRank(up))
            return ThrowOff();
        if (defender) {
            const CardCode low = Lowest(T);
            bool allMine = true;
            // If every trump above the lowest one is held here too, no one else can beat it, and
            // the trumps are saved for later tricks.
            for (CardCode u : unseen[T])
                allMine = allMine && (Eff(u) <= Eff(low) || hand.Holds(u));
            return allMine ? ThrowOff() : low;
        }
        return Lowest(T);
    }
    if (!partnerWinning) {
        if (!IsEuchreTrump(W, T))
            return Lowest(T);
        return Eff(Highest(T)) > Eff(W) ? LowestAbove(T, Eff(W)) : ThrowOff();
    }
    if (!fourth) {
        const int led = g.trick.ledSuit;
        const int above = UnseenAbove(W);
        // The partner is ahead, but the next seat may still follow suit with a higher card.
        if (!g.players[left].IsVoid(led) && above > 0) {
            if (above == 1 && !g.players[g.orderOfPlay[3]].IsVoid(led)) {
                // With a single higher card out, anyone but the maker lets the partner's card
                // stand, and so does a maker of skill 2 or more whose bid strength was below 31.
                if (self != g.maker)
                    return ThrowOff();
                return skill >= 2 && hand.bidStrength < 31 ? ThrowOff() : Lowest(T);
            }
            return Lowest(T);
        }
    }
    return ThrowOff();
}

CardCode PlayChoice::ThrowOff()
{
    if (AllTrump())
        return Lowest(T);
    if (hand.Size() - held == 1)
        return HighSide();
    const EuchreHand& h = hand;
    CardCode singleton = NONE;
    for (CardCode c : h.Cards())
        if (SuitOf(c) != T && h.CountSuit(SuitOf(c), T) == 1 && (singleton == NONE || GetRank(c) < GetRank(singleton)))
            singleton = c;
    // Emptying a suit while trump is held makes it possible to trump that suit later; a lone king
    // or ace is not thrown at this step.
    if (singleton != NONE && GetRank(singleton) < KING && held > 0)
        return singleton;
    CardCode lowest = NONE;
    for (CardCode c : h.Cards())
        if (SuitOf(c) != T && (lowest == NONE || GetRank(c) < GetRank(lowest) || (GetRank(c) == GetRank(lowest) && Toss())))
            lowest = c;
    // Past this test the side cards are all kings and aces.
    if (GetRank(lowest) < KING || skill <= 1)
        return lowest;
    auto find = [&](int rank, bool (PlayChoice::*when)(int) const) {
        for (int s = 0; s < 4; ++s) {
            const CardCode c = MakeEuchreCard(rank, s);
            if (s != T && h.Holds(c) && (this->*when)(s))
                return c;
        }
        return NONE;
    };
    // Gives up a king covered by its own ace first, then a king and then an ace of a suit already
    // led. The last two tests accept any side suit, so a card is found.
    return First({find(KING, &PlayChoice::HoldsAceOf), find(KING, &PlayChoice::LedByAnyone),
                  find(ACEHIGH, &PlayChoice::LedByAnyone), find(KING, &PlayChoice::AnySide),
                  find(ACEHIGH, &PlayChoice::AnySide)});
}

}  // namespace

int EuchreAI::ChoosePlay(EuchreGame& game)
{
    if (game.playedCards.empty() && game.trick.Count() == 0)
        leadTrumpAgain = false;
    PlayChoice choice(game, *this);
    const CardCode card = choice.Choose();
    const EuchreHand& hand = game.players[game.current].hand;
    // A missing or illegal choice falls through to the first legal card, so a rule that fails
    // costs quality of play and not the turn.
    if (VEK_ASSERT(card != EMPTY_CARD && game.trick.IsLegalPlay(card, hand), "EuchreAI"))
        return hand.IndexOf(card);
    ++fallbacks;
    for (int i = 0; i < hand.Size(); ++i)
        if (game.trick.IsLegalPlay(hand.GetCard(i), hand))
            return i;
    return 0;
}
