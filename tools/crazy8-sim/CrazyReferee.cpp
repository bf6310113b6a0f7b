/*
 * Checks a game of Crazy Eights from outside: it works out from the rules what a move should have
 * led to and compares that with the record. Before keeps a copy of the record, and the checks for
 * a play, a draw, a suit and a pass measure the new record against that copy, so it must be taken
 * just ahead of the move. AfterDeal notes the scores that AfterHand later builds on. A mismatch
 * stops nothing; Violation counts it and the checks go on.
 */
#include "CrazyReferee.h"

#include <algorithm>
#include <cstring>

namespace {

// The queen's penalty runs from 105 down to 100, while twos are stored as a negative count that
// turns into a small positive one. Four twos in a row come to -8, so a value above 100 can't be
// theirs.
constexpr int QUEEN_OF_SPADES_DRAWS = 105;

bool Holds(const u16* cards, CardCode card)
{
    for (int i = 0; i < CRAZY_PILE_SIZE && cards[i] != EMPTY_CARD; ++i)
        if (cards[i] == card)
            return true;
    return false;
}

CardCode Upcard(const CrazyEightsSaveBlock& r) { return r.discardTop >= 0 ? r.discard[r.discardTop] : EMPTY_CARD; }

std::vector<CardCode> Sorted(const u16* cards, int n)
{
    std::vector<CardCode> v(cards, cards + n);
    std::sort(v.begin(), v.end());
    return v;
}

} // namespace

// Cards are packed from index 0 and end at the first EMPTY_CARD; a full array has no end mark,
// hence the bound.
int CountHeld(const u16* cards)
{
    int n = 0;
    while (n < CRAZY_PILE_SIZE && cards[n] != EMPTY_CARD)
        ++n;
    return n;
}

int CardPoints(CardCode card)
{
    const int rank = GetRank(card);
    return rank == EIGHT ? 50 : rank > TEN ? 10 : rank;
}

// The count goes on past the tenth note, so violations may exceed the size of notes.
void CrazyReferee::Violation(const CrazyEightsSaveBlock& r, const std::string& what)
{
    ++violations;
    if (notes.size() < 10)
        notes.push_back("game " + std::to_string(r.gameNumber) + " hand " + std::to_string(r.handNumber) + ": " + what);
}

// Going backwards adds seats - 1 instead of subtracting 1, which keeps the remainder from going
// negative: with four seats, seat 0 goes to (0 + 3) % 4 = 3.
int CrazyReferee::Next(int seat, int direction) const
{
    return (seat + (direction == 0 ? 1 : m_rules.seats - 1)) % m_rules.seats;
}

// The tops are indexes, so the stock holds stockTop + 1 cards. A reshuffle can add the discards
// beneath the upcard, which number discardTop: tops of 2 and 5 give 3 + 5 = 8.
int CrazyReferee::Drawable(const CrazyEightsSaveBlock& r) const
{
    return r.stockTop + 1 + (m_rules.reshuffle && r.discardTop > 0 ? r.discardTop : 0);
}

bool CrazyReferee::Legal(const CrazyEightsSaveBlock& r, CardCode card) const
{
    // Once the drawing has begun the penalty is positive and no card may be played; while it is
    // still negative, a two may be added to it.
    if (r.penalty > 0)
        return false;
    if (r.penalty < 0)
        return GetRank(card) == TWO;
    const CardCode up = Upcard(r);
    const int follow = r.chosenSuit > 0 ? r.chosenSuit : GetSuit(up);
    return GetRank(card) == EIGHT || GetRank(card) == GetRank(up) || GetSuit(card) == follow;
}

void CrazyReferee::ExpectTurn(const CrazyEightsSaveBlock& r, int seat, int penalty, int direction, const char* move)
{
    if (r.currentSeat != seat || r.penalty != penalty || r.direction != direction)
        Violation(r, std::string("after ") + move + ": seat " + std::to_string(r.currentSeat) + " penalty " +
                         std::to_string(r.penalty) + " direction " + std::to_string(r.direction) + ", expected " +
                         std::to_string(seat) + " " + std::to_string(penalty) + " " + std::to_string(direction));
}

void CrazyReferee::AfterDeal(const CrazyEightsSaveBlock& r, const std::vector<CardCode>& deck)
{
    for (int seat = 0; seat < CRAZY_NUM_SEATS; ++seat)
        scoreBefore[seat] = r.seats[seat].score;
    const int n = m_rules.seats;
    const int size = n == 2 ? 7 : 5;
    for (int i = 0; i < n; ++i) {
        // The deal goes round one card at a time from the dealer's left, so the i-th seat after
        // the dealer gets cards i, n + i, 2n + i and so on.
        const int seat = (r.dealer + 1 + i) % n;
        std::vector<CardCode> dealt;
        for (int round = 0; round < size; ++round)
            dealt.push_back(deck[static_cast<size_t>(round * n + i)]);
        std::sort(dealt.begin(), dealt.end());
        if (CountHeld(r.seats[seat].hand) != size || Sorted(r.seats[seat].hand, size) != dealt)
            Violation(r, "seat " + std::to_string(seat) + " was not dealt its cards");
    }
    const int rest = n * size;
    // With 52 cards, the hands and the upcard leave 51 - rest, so the top index is 50 - rest: four
    // seats take 20 and leave stockTop at 30. The deck's order is kept, so the first draw is its
    // last card but one.
    if (r.stockTop != 50 - rest || !std::equal(deck.begin() + rest, deck.end() - 1, r.stock))
        Violation(r, "the stock is not the rest of the deck");
    if (r.discardTop != 0 || r.discard[0] != deck.back())
        Violation(r, "the upcard is not the last card");
    if (r.chosenSuit != (GetRank(deck.back()) == EIGHT ? GetSuit(deck.back()) : CRAZY_NO_SUIT))
        Violation(r, "the first upcard's suit");
    AfterMove(r, false);
}

void CrazyReferee::AfterPlay(const CrazyEightsSaveBlock& r, CardCode card)
{
    const CrazyEightsSaveBlock& b = m_before;
    const int p = b.currentSeat;
    if (!Holds(b.seats[p].hand, card) || !Legal(b, card))
        Violation(r, "illegal play");
    if (Holds(r.seats[p].hand, card) || Upcard(r) != card)
        Violation(r, "the card played did not reach the discard pile");
    if (CountHeld(r.seats[p].hand) == 0)
        return;  // the hand's end is checked with its score
    // An eight keeps the turn with its player until a suit is named; AfterSuit then checks that
    // the turn moves on.
    if (GetRank(card) == EIGHT) {
        if (r.chosenSuit != ANY_SUIT)
            Violation(r, "an eight asks for no suit");
        ExpectTurn(r, p, 0, b.direction, "an eight");
        return;
    }
    int seat = Next(p, b.direction);
    int penalty = 0;
    int direction = b.direction;
    if (m_rules.rules == 1) {
        const int rank = GetRank(card);
        if (rank == TWO) {
            // Twos pile up: answering a penalty of -2 makes it -4. With nothing left to draw there
            // is no penalty.
            penalty = Drawable(r) == 0 ? 0 : b.penalty < 0 ? b.penalty - 2 : -2;
        } else if (rank == JACK) {
            // A second step skips one seat; with two players the turn comes back to the one who
            // played the jack.
            seat = Next(seat, direction);
        } else if (rank == QUEEN && GetSuit(card) == SPADES) {
            if (Drawable(r) > 0)
                penalty = QUEEN_OF_SPADES_DRAWS;
            else
                seat = Next(seat, direction);
        } else if (rank == KING) {
            // The seat before the player in the old direction; with two, the other player.
            direction = 1 - direction;
            seat = Next(p, direction);
        }
    }
    ExpectTurn(r, seat, penalty, direction, "a play");
}

void CrazyReferee::AfterDraw(const CrazyEightsSaveBlock& r, CardCode card)
{
    const CrazyEightsSaveBlock& b = m_before;
    const int p = b.currentSeat;
    if (b.stockTop < 0 || b.stock[b.stockTop] != card)
        Violation(r, "the card drawn was not the stock's top");
    if (!Holds(r.seats[p].hand, card) || CountHeld(r.seats[p].hand) != CountHeld(b.seats[p].hand) + 1)
        Violation(r, "the card drawn did not reach the hand");
    const bool more = Drawable(r) > 0;
    int seat = p;
    int penalty = 0;
    if (b.penalty < 0) {
        // The first draw turns the negative count into the draws still owed, so -4 becomes 3, and
        // from then on Legal refuses a two. When the count reaches 0 the same seat still has its
        // turn.
        penalty = more ? -1 - b.penalty : 0;
    } else if (b.penalty > QUEEN_OF_SPADES_DRAWS - 5) {
        const int left = b.penalty - 1;
        // The queen's penalty costs the turn as well: the fifth draw takes 101 to 100 and the next
        // seat plays. Running out of cards ends it early in the same way.
        if (left == QUEEN_OF_SPADES_DRAWS - 5 || !more)
            seat = Next(p, b.direction);
        else
            penalty = left;
    } else if (b.penalty > 0) {
        penalty = more ? b.penalty - 1 : 0;
    }
    ExpectTurn(r, seat, penalty, b.direction, "a draw");
}

void CrazyReferee::AfterSuit(const CrazyEightsSaveBlock& r, int suit)
{
    const CrazyEightsSaveBlock& b = m_before;
    if (b.chosenSuit != ANY_SUIT || GetRank(Upcard(b)) != EIGHT || suit < CLUBS || suit > SPADES)
        Violation(r, "a suit named with no eight to name it for");
    if (r.chosenSuit != suit)
        Violation(r, "the suit named was not taken");
    ExpectTurn(r, Next(b.currentSeat, b.direction), 0, b.direction, "a suit");
}

// A pass is right when the hand has no legal card and nothing can be drawn, even by a reshuffle.
// Both are judged on the record before it.
void CrazyReferee::AfterPass(const CrazyEightsSaveBlock& r)
{
    const CrazyEightsSaveBlock& b = m_before;
    const u16* hand = b.seats[b.currentSeat].hand;
    for (int i = 0; i < CountHeld(hand); ++i)
        if (Legal(b, hand[i]))
            Violation(r, "a pass with a card to play");
    if (Drawable(b) > 0)
        Violation(r, "a pass with a card to draw");
    if (r.passes != b.passes + 1)
        Violation(r, "the pass was not counted");
    if (r.currentSeat != Next(b.currentSeat, b.direction))
        Violation(r, "the turn did not pass");
}

void CrazyReferee::AfterMove(const CrazyEightsSaveBlock& r, bool handOver)
{
    bool seen[CRAZY_PILE_SIZE] = {};
    int count = 0;
    auto tally = [&](const u16* cards, int n) {
        for (int i = 0; i < n; ++i) {
            const int rank = GetRank(cards[i]), suit = GetSuit(cards[i]);
            // Maps suit and rank to 0 to 51. The range tests come before seen[index] in the
            // condition, so a bad card code is refused before it can index outside the array.
            const int index = (suit - 1) * 13 + rank - 1;
            if (rank < ACELOW || rank > KING || suit < CLUBS || suit > SPADES || seen[index])
                return false;
            seen[index] = true;
            ++count;
        }
        return true;
    };
    bool ok = tally(r.stock, r.stockTop + 1) && tally(r.discard, r.discardTop + 1);
    bool out = r.passes >= 4;
    for (int seat = 0; seat < CRAZY_NUM_SEATS; ++seat) {
        const int held = CountHeld(r.seats[seat].hand);
        // Seats that aren't playing must hold nothing, or their cards would be missing from play.
        ok = ok && tally(r.seats[seat].hand, held) && (seat < m_rules.seats || held == 0);
        out = out || (seat < m_rules.seats && held == 0);
    }
    if (!ok || count != CRAZY_PILE_SIZE)
        Violation(r, "the 52 cards are not each in one place");
    if (out != handOver)
        Violation(r, handOver ? "the hand ended early" : "the hand went on after its end");
}

void CrazyReferee::AfterHand(const CrazyEightsSaveBlock& r, int gameWinner)
{
    int winner = -1;
    // Counting down leaves the lowest matching seat as the result. A blocked hand then resets it
    // to -1, so nobody scores.
    for (int seat = m_rules.seats - 1; seat >= 0; --seat)
        if (CountHeld(r.seats[seat].hand) == 0)
            winner = seat;
    if (r.passes >= 4)
        winner = -1;
    // The winner takes the points of all cards still held: an eight, a king and a three make 50 +
    // 10 + 3 = 63.
    int points = 0;
    for (int seat = 0; seat < m_rules.seats; ++seat)
        for (int i = 0; i < CountHeld(r.seats[seat].hand); ++i)
            points += CardPoints(r.seats[seat].hand[i]);
    for (int seat = 0; seat < CRAZY_NUM_SEATS; ++seat)
        if (r.seats[seat].score != scoreBefore[seat] + (seat == winner ? points : 0))
            Violation(r, "seat " + std::to_string(seat) + " scored wrongly");
    int expected = -1;
    for (int seat = m_rules.seats - 1; seat >= 0; --seat)
        if (r.seats[seat].score > 0 && r.seats[seat].score >= m_rules.points)
            expected = seat;
    if (gameWinner != expected)
        Violation(r, "the game's end: winner " + std::to_string(gameWinner) + ", expected " + std::to_string(expected));
}

// Writes the record to bytes, reads it back and compares the two, so a field lost on the way shows
// up as a difference.
void CrazyReferee::SavedRecord(const CrazyEightsSaveBlock& r)
{
    u8 bytes[CRAZY_RECORD_SIZE];
    WriteCrazyRecord(r, bytes);
    CrazyEightsSaveBlock back{};
    const char* error = nullptr;
    if (!ReadCrazyRecord(bytes, &back, &error))
        Violation(r, std::string("a saved game would be refused: ") + error);
    else if (std::memcmp(&back, &r, sizeof back) != 0)
        Violation(r, "a saved game reads back different");
}
