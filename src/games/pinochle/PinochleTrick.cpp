// The trick as the rules ask it: who wins it so far, whether it was trumped, the highest card
// of a suit played before a seat, and the order hands are kept in.
#include "games/pinochle/PinochleGame.h"

namespace {

// Diamonds 1, clubs 2, hearts 3, spades 4.
int SuitRank(int suit) { return suit == DIAMONDS ? 1 : suit == CLUBS ? 2 : suit; }

// The play area in the middle of the table, and the program's card size.
constexpr i32 kPlayAreaLeft = 145;
constexpr i32 kPlayAreaRight = 482;
constexpr i32 kPlayAreaTop = 109;
constexpr i32 kPlayAreaBottom = 296;
constexpr i32 kPinCardWidth = 54;
constexpr i32 kPinCardHeight = 77;

}  // namespace

// Suit decides first, then strength. Two equal cards give false both ways round, as a sort's
// comparison must.
bool PinochleGame::SortsAfter(const PinochleCard* a, const PinochleCard* b)
{
    if (SuitRank(a->suit) != SuitRank(b->suit))
        return SuitRank(a->suit) > SuitRank(b->suit);
    return a->GetStrength() > b->GetStrength();
}

// With spades trump and hearts led, any spade beats any heart, a heart beats any club or diamond,
// and between a club and a diamond neither beats the other. Equal cards do not beat each other
// either, so the order of the arguments matters: the challenger goes first.
bool PinochleGame::Beats(const PinochleCard* first, const PinochleCard* second) const
{
    const PinochlePlayer* lead = Player(leader);
    const int led = lead != nullptr && lead->cardPlayed != nullptr ? lead->cardPlayed->suit : 0;
    const bool firstTrump = first->suit == trumpSuit;
    const bool secondTrump = second->suit == trumpSuit;
    if (secondTrump && !firstTrump)
        return false;
    if (firstTrump && !secondTrump)
        return true;
    if (firstTrump || (first->suit == led && second->suit == led))
        return first->GetStrength() > second->GetStrength();
    if (second->suit == led)
        return false;
    return first->suit == led;
}

// Walks from the leader in playing order and replaces the winner only when beaten, so of two equal
// cards the one played earlier keeps the trick. Seats yet to play are passed over, which gives the
// winner so far; before the lead there is none.
PinochlePlayer* PinochleGame::TrickWinner() const
{
    PinochlePlayer* winner = Player(leader);
    if (winner == nullptr || winner->cardPlayed == nullptr)
        return nullptr;
    int index = leader;
    for (int visit = 1; visit < GetNumberOfPlayers(); ++visit) {
        index = GetNextPlayer(index);
        PinochlePlayer* player = Player(index);
        if (player->cardPlayed != nullptr && Beats(player->cardPlayed, winner->cardPlayed))
            winner = player;
    }
    return winner;
}

// No seat is numbered -1, so the walk covers the whole trick.
bool PinochleGame::IsTrickTrumped() const { return TrumpedBefore(-1); }

bool PinochleGame::TrumpedBefore(int seat) const
{
    const PinochlePlayer* lead = Player(leader);
    // A trick led in trump does not count as trumped.
    if (lead == nullptr || lead->cardPlayed == nullptr || lead->cardPlayed->suit == trumpSuit)
        return false;
    int index = leader;
    // Stops on reaching the seat, so its own card is left out.
    for (int visit = 0; visit < GetNumberOfPlayers() && index != seat; ++visit) {
        const PinochleCard* card = Player(index)->cardPlayed;
        if (card != nullptr && card->suit == trumpSuit)
            return true;
        index = GetNextPlayer(index);
    }
    return false;
}

i16 PinochleGame::HighestBefore(int suit, int seat) const
{
    // 0 also means that no card of the suit was played before the seat.
    i16 highest = 0;
    if (Player(leader) == nullptr)
        return highest;
    int index = leader;
    for (int visit = 0; visit < GetNumberOfPlayers() && index != seat; ++visit) {
        const PinochleCard* card = Player(index)->cardPlayed;
        if (card != nullptr && card->suit == suit && card->GetStrength() > highest)
            highest = card->GetStrength();
        index = GetNextPlayer(index);
    }
    return highest;
}

bool PinochleGame::IsTrickFull() const
{
    for (int i = 0; i < GetNumberOfPlayers(); ++i)
        if (players[i]->cardPlayed == nullptr)
            return false;
    return true;
}

bool PinochleGame::IsInPlayArea(const PinochleCard& card)
{
    // The whole card must lie inside, not just its corner: x from 145 to 428 and y from 109 to
    // 219.
    return card.x >= kPlayAreaLeft && card.x + kPinCardWidth <= kPlayAreaRight && card.y >= kPlayAreaTop &&
           card.y + kPinCardHeight <= kPlayAreaBottom;
}

bool PinochleGame::AllMelded() const
{
    for (int i = 0; i < GetNumberOfPlayers(); ++i)
        if (!players[i]->didMeld)
            return false;
    return true;
}
