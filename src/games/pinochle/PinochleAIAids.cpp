// The play aids: two-hand meld keeping, the winning-card comparisons, the last-two-tricks lead
// and the fixed table of the 24 suit orders.
#include "base/Assert.h"
#include "games/pinochle/PinochleGame.h"

namespace {

constexpr const char* kSource = "card\\pinochleai";

// Suits 1 clubs to 4 spades, each order a permutation.
constexpr i8 kSuitOrders[24][4] = {
    {4, 1, 2, 3}, {4, 2, 1, 3}, {4, 2, 3, 1}, {4, 1, 3, 2}, {4, 3, 1, 2}, {4, 3, 2, 1},
    {1, 4, 2, 3}, {1, 2, 4, 3}, {1, 2, 3, 4}, {1, 4, 3, 2}, {1, 3, 4, 2}, {1, 3, 2, 4},
    {2, 1, 4, 3}, {2, 4, 1, 3}, {2, 4, 3, 1}, {2, 1, 3, 4}, {2, 3, 1, 4}, {2, 3, 4, 1},
    {3, 1, 2, 4}, {3, 2, 1, 4}, {3, 2, 4, 1}, {3, 1, 4, 2}, {3, 4, 1, 2}, {3, 4, 2, 1},
};

constexpr int kRunRanks[5] = {ACEHIGH, TEN, KING, QUEEN, JACK};
constexpr int kAroundRanks[4] = {ACEHIGH, KING, QUEEN, JACK};
constexpr i16 kAroundValues[4] = {100, 80, 60, 40};

// For two-hand play only, with seats 0 and 1: from seat 1, (1 + 1) % 2 gives 0.
const PinochlePlayer* Opponent(const PinochleGame& game, const PinochlePlayer* player)
{
    return game.Player((player->seat + 1) % 2);
}

}  // namespace

// r counts from 0 but j from 1: r = 6 and j = 2 read the row {1, 4, 2, 3} at index 1 and give 4,
// spades. Arguments out of range give 0.
i16 PinochleAI::RandomSuitOrder(int r, int j)
{
    if (r < 0 || r > 23 || j < 1 || j > 4)
        return 0;
    const i16 suit = kSuitOrders[r][j - 1];
    if (suit < CLUBS || suit > SPADES)
        Assert("i >= CLUBS && i <= SPADES", kSource, __LINE__);
    return suit;
}

void PinochleAI::Keep(PinochleCard* card) const
{
    if (card != nullptr)
        card->keepForMeld = true;
}

void PinochleAI::KeepFree(int rank, int suit, int meldClass) const { Keep(hand->HasCard(rank, suit, meldClass)); }

// Neither MarkCardsToKeep nor MarkPossibleMelds removes old marks, so this has to run first when
// they must not carry over. It reads the shared hand pointer, which must be set by then.
void PinochleAI::ClearKeepMarks() const
{
    for (i32 i = 0; i < hand->Size(); ++i)
        hand->CardAt(i)->keepForMeld = false;
}

i16 PinochleAI::MarkCardsToKeep(PinochlePlayer* player)
{
    hand = &player->hand;
    player->SelectAll(true);
    const int t = Trump();
    i16 value = 0;
    // Only the first kind found sets the value, while the marking goes on through the other kinds:
    // a run together with kings around gives 150, not 230.
    const auto first = [&value](i16 v) {
        if (value == 0)
            value = v;
    };
    if (player->CanMeldRun()) {
        for (int rank : kRunRanks)
            KeepFree(rank, t, SEQUENCE);
        value = 150;
    } else if (hand->HasCard(ACEHIGH, t, SEQUENCE) && hand->HasCard(TEN, t, SEQUENCE) && hand->HasCard(JACK, t, SEQUENCE) &&
               hand->FindCard(KING, t) && hand->FindCard(QUEEN, t)) {
        // This is the run built on a royal marriage. The king and queen are looked up without a
        // meld class, unlike the other three cards, and 110 is the 150 of a run less the 40 of the
        // marriage.
        KeepFree(ACEHIGH, t, SEQUENCE);
        KeepFree(TEN, t, SEQUENCE);
        KeepFree(JACK, t, SEQUENCE);
        Keep(hand->FindCard(KING, t));
        Keep(hand->FindCard(QUEEN, t));
        value = 110;
    }
    if (player->CanMeldRoyalMarriage()) {
        KeepFree(KING, t, SEQUENCE);
        KeepFree(QUEEN, t, SEQUENCE);
        first(40);
    }
    const bool arounds[4] = {player->CanMeldAces(), player->CanMeldKings(), player->CanMeldQueens(), player->CanMeldJacks()};
    for (int k = 0; k < 4; ++k) {
        if (!arounds[k])
            continue;
        for (int s = CLUBS; s <= SPADES; ++s)
            KeepFree(kAroundRanks[k], s, AROUND);
        first(kAroundValues[k]);
    }
    if (player->CanMeldPinochle()) {
        KeepFree(QUEEN, SPADES, SPECIAL);
        KeepFree(JACK, DIAMONDS, SPECIAL);
        first(40);
    }
    // The trump marriage is skipped because it was handled above, at 40 instead of 20.
    for (int s = CLUBS; s <= SPADES; ++s) {
        if (s == t || !player->CanMeldMarriage(s))
            continue;
        KeepFree(KING, s, SEQUENCE);
        KeepFree(QUEEN, s, SEQUENCE);
        first(20);
    }
    if (PinochleCard* nine = hand->HasCard(NINE, t, SPECIAL)) {
        Keep(nine);
        first(10);
        // Further nines of trumps not yet used are kept as well, but they add nothing to the
        // value.
        for (i32 i = 0; i < hand->Size(); ++i)
            if (hand->CardAt(i)->Is(NINE, t) && !hand->CardAt(i)->usedInSpecial)
                Keep(hand->CardAt(i));
    }
    player->SelectAll(false);
    return value;
}

// Consults the opponent's actual hand and the undealt cards as well as the player's own. One
// source is enough; how likely the player is to get the card is not weighed.
bool PinochleAI::Obtainable(const PinochlePlayer* player, int rank, int suit, int meldClass) const
{
    return player->hand.HasCard(rank, suit, meldClass) != nullptr || Opponent(m_game, player)->hand.HasUnmelded(rank, suit) ||
           m_game.deck->IsUndealt(rank, suit);
}

bool PinochleAI::PinochlePossible(const PinochlePlayer* player) const
{
    return Obtainable(player, JACK, DIAMONDS, SPECIAL) && Obtainable(player, QUEEN, SPADES, SPECIAL);
}

bool PinochleAI::RunPossible(const PinochlePlayer* player) const
{
    for (int rank : kRunRanks)
        if (!Obtainable(player, rank, Trump(), SEQUENCE))
            return false;
    return true;
}

bool PinochleAI::AroundPossible(int rank, const PinochlePlayer* player) const
{
    for (int s = CLUBS; s <= SPADES; ++s)
        if (!Obtainable(player, rank, s, AROUND))
            return false;
    return true;
}

bool PinochleAI::MarriagePossible(int suit, const PinochlePlayer* player) const
{
    return Obtainable(player, QUEEN, suit, SEQUENCE) && Obtainable(player, KING, suit, SEQUENCE);
}

void PinochleAI::MarkPossibleMelds(PinochlePlayer* player)
{
    hand = &player->hand;
    player->SelectAll(true);
    if (PinochlePossible(player)) {
        KeepFree(QUEEN, SPADES, SPECIAL);
        KeepFree(JACK, DIAMONDS, SPECIAL);
    }
    if (RunPossible(player))
        for (int rank : kRunRanks)
            KeepFree(rank, Trump(), SEQUENCE);
    // Has to follow the pinochle and run marks, since a nine, ten or jack already kept for those
    // is not spare. Without a spare low card the queens, kings and aces get no further marks and
    // stay available to the pickers of unmarked cards.
    bool spare = false;
    for (int rank : {NINE, TEN, JACK})
        for (int s = CLUBS; s <= SPADES; ++s) {
            const PinochleCard* c = hand->FindCard(rank, s);
            spare = spare || (c != nullptr && !c->keepForMeld);
        }
    if (spare) {
        for (int rank : {QUEEN, KING, ACEHIGH})
            if (AroundPossible(rank, player))
                for (int s = CLUBS; s <= SPADES; ++s)
                    KeepFree(rank, s, AROUND);
        for (int s = CLUBS; s <= SPADES; ++s)
            if (MarriagePossible(s, player)) {
                KeepFree(KING, s, SEQUENCE);
                KeepFree(QUEEN, s, SEQUENCE);
            }
    }
    player->SelectAll(false);
}

bool PinochleAI::HoldsSuit(int suit, int player) const { return m_game.Player(player)->hand.CountSuit(suit) > 0; }

// An opponent who holds the suit but nothing stronger must follow and lose, while one without the
// suit may still trump. With hearts as trumps, an ace of clubs fails against a hand with no clubs
// and one heart.
bool PinochleAI::WinsAgainst(const PinochleCard* card, int opponent) const
{
    const PinochleHand& theirs = m_game.Player(opponent)->hand;
    if (theirs.FindStronger(card->GetStrength(), card->suit) != nullptr)
        return false;
    if (theirs.CountSuit(card->suit) > 0 || card->suit == Trump())
        return true;
    return theirs.CountSuit(Trump()) == 0;
}

// Cards of equal strength do not beat each other, nor do cards of two different plain suits, so a
// false answer does not mean that b beats a.
bool PinochleAI::CardBeats(const PinochleCard* a, const PinochleCard* b) const
{
    const int t = Trump();
    if (a->suit == t && b->suit != t)
        return true;
    if (b->suit == t && a->suit != t)
        return false;
    return a->suit == b->suit && a->GetStrength() > b->GetStrength();
}

// Uses the opponent's actual cards to find the lead that leaves a winner for the last trick. With
// hearts as trumps, take jack of clubs and ace of spades against ace of clubs and king of spades:
// the jack draws the ace, and the kept ace then beats the king. Null means that both cards win
// anyway or that neither lead passes. The player's own cards come from hand, which must already be
// set to this player's.
PinochleCard* PinochleAI::ChooseTwoCardLead(PinochlePlayer* player) const
{
    const PinochlePlayer* opponent = Opponent(m_game, player);
    const auto at = [](const PinochleHand& h, int i) { return i < h.Size() ? h.CardAt(i) : nullptr; };
    PinochleCard* mine[2] = {at(*hand, 0), at(*hand, 1)};
    const PinochleCard* o1 = at(opponent->hand, 0);
    const PinochleCard* o2 = at(opponent->hand, 1);
    if (!mine[0] || !mine[1] || !o1 || !o2) {
        Assert("cardOne && cardTwo && opponentCardOne && opponentCardTwo", kSource, __LINE__);
        return nullptr;
    }
    if (WinsAgainst(mine[0], opponent->seat) && WinsAgainst(mine[1], opponent->seat))
        return nullptr;
    const int t = Trump();
    for (int k = 0; k < 2; ++k) {
        const PinochleCard* lead = mine[k];
        const PinochleCard* kept = mine[1 - k];
        const bool first = o1->suit == lead->suit;
        const bool second = o2->suit == lead->suit;
        bool holds = false;
        // A single card in the led suit is a forced reply, so the kept card need only beat the
        // other one. With two the opponent can choose, so it must beat both. With none, a lone
        // trump is forced in the same way.
        if (first && !second)
            holds = CardBeats(kept, o2);
        else if (second && !first)
            holds = CardBeats(kept, o1);
        else if (first && second)
            holds = !WinsAgainst(lead, opponent->seat) && CardBeats(kept, o1) && CardBeats(kept, o2);
        else if (o1->suit == t && o2->suit != t)
            holds = CardBeats(kept, o2);
        else if (o2->suit == t && o1->suit != t)
            holds = CardBeats(kept, o1);
        else if (o1->suit == t && o2->suit == t)
            holds = CardBeats(kept, o1) && CardBeats(kept, o2);
        if (holds)
            return mine[k];
    }
    return nullptr;
}
