// The simulator's own checks of every step, made apart from the game's code, and the transcript.
#include "GoFishSim.h"

#include "games/gofish/GoFishRecord.h"
#include "games/gofish/GoFishState.h"

#include <algorithm>

// Counts every report, but keeps text for only the first ten, so counts.violations can exceed the
// number of notes. Reporting doesn't stop the run.
void GoFishSim::Violation(const std::string& what)
{
    ++counts.violations;
    if (counts.notes.size() < 10)
        counts.notes.push_back("game " + std::to_string(goFishState->GetGameNumber()) + " turn " +
                               std::to_string(goFishState->GetTurnNumber()) + ": " + what);
}

// Empty slots are skipped, so a fixed array such as the three cards of a give prints just the
// cards it holds, with a single space between them and none in front.
std::string GoFishSim::CardsText(const CardCode* cards, int n)
{
    std::string text;
    for (int i = 0; i < n; ++i) {
        if (cards[i] == EMPTY_CARD)
            continue;
        char buffer[CARD_TEXT_SIZE];
        GetCardText(buffer, GetRank(cards[i]), GetSuit(cards[i]), false);
        text += (text.empty() ? "" : " ") + std::string(buffer);
    }
    return text;
}

// Borrows the club of the rank and cuts off the last character of its text, which relies on
// GetCardText writing the suit as one trailing character.
std::string GoFishSim::RankText(int rank)
{
    const CardCode card = MakeCard(rank, CLUBS);
    const std::string text = CardsText(&card, 1);
    return text.substr(0, text.size() - 1);
}

// The record the room would save at this moment, as a file: it must be read back whole.
void GoFishSim::CheckSnapshot()
{
    u8 bytes[GOFISH_RECORD_SIZE];
    WriteGoFishRecord(goFishState->GetSnapshot(), bytes);
    GoFishSaveBlock back;
    const char* error = nullptr;
    if (!ReadGoFishRecord(bytes, sizeof bytes, &back, &error))
        Violation(std::string("saved record refused: ") + error);
}

// Every card of the deck in one place: a hand, the undrawn stock or a book laid down.
void GoFishSim::CheckCards()
{
    const GoFishSaveBlock& r = goFishState->GetRecord();
    if (r.stage == GOFISH_GS_DEALING)
        return;
    // Indexed directly by suit and rank, hence the + 1 sizes. The range test in place() must come
    // before the increment, or a bad code would write outside the table.
    int places[SPADES + 1][ACEHIGH + 1] = {};
    bool valid = true;
    auto place = [&](CardCode c) {
        if (GetSuit(c) >= CLUBS && GetSuit(c) <= SPADES && GetRank(c) >= TWO && GetRank(c) <= ACEHIGH)
            ++places[GetSuit(c)][GetRank(c)];
        else
            valid = false;
    };
    for (const GoFishSeatRecord& seat : r.seats) {
        int n = 0;
        // The first empty slot ends the hand. A card found behind it is reported as a gap and not
        // placed, so unless its rank is booked it also turns up below as missing.
        while (n < GOFISH_MAX_HAND_SIZE && seat.hand[n] != EMPTY_CARD)
            place(seat.hand[n++]);
        for (int i = n; i < GOFISH_MAX_HAND_SIZE; ++i)
            if (seat.hand[i] != EMPTY_CARD)
                Violation("a hand with a gap");
    }
    // Stock before stockPosition has been drawn; those cards must be found in a hand or a book
    // instead.
    for (int pos = r.stockPosition; pos < GOFISH_STOCK_SIZE; ++pos)
        place(r.stock[pos]);
    if (!valid)
        Violation("a card code that is no card");
    // A booked rank counts as one place for all four of its suits. If one of its cards were still
    // in a hand, the sum would be 1 + 1 = 2 and the card would be reported. The first bad card
    // ends the check.
    for (int rank = TWO; rank <= ACEHIGH; ++rank)
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (places[suit][rank] + (m_booked[rank] ? 1 : 0) != 1) {
                const CardCode card = MakeCard(rank, suit);
                Violation(CardsText(&card, 1) + " not in exactly one place");
                return;
            }
}

// The question about to be asked: of another seat that holds cards, for a rank the asker holds.
void GoFishSim::CheckQuestion()
{
    const GoFishState& s = *goFishState;
    const int asker = s.GetCurrentPlayer();
    const int asked = s.GetChosenPlayer();
    const int index = s.GetChosenCardIndex();
    // The range tests stand first so that GetPlayerHandSize is not called with a seat outside the
    // table.
    if (asked < 0 || asked >= GOFISH_NUM_PLAYERS || asked == asker || s.GetPlayerHandSize(asked) == 0)
        Violation("a question of a seat that cannot be asked");
    if (index < 0 || index >= s.GetPlayerHandSize(asker))
        Violation("a question for a rank the asker does not hold");
}

// Compares the state's own book totals with those OnBook tallied during the game. Seats that tie
// for the most books are each credited with a win, so the wins can add up to more than the games.
void GoFishSim::CountGameEnd()
{
    const GoFishState& s = *goFishState;
    ++counts.games;
    int most = 0, total = 0;
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; ++seat) {
        const int books = s.GetBooks(seat);
        counts.books[seat] += books;
        total += books;
        most = std::max(most, books);
        if (books != m_booksSeen[seat])
            Violation("books differ from the books laid down");
    }
    if (total != GOFISH_NUM_RANKS)
        Violation("a game over without 13 books");
    std::string winners;
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; ++seat)
        if (s.GetBooks(seat) == most) {
            ++counts.wins[seat];
            winners += " " + std::to_string(seat);
        }
    counts.pastTurn127 += s.GetTurnNumber() > 127;
    m_transcript.Print("end books %d %d %d %d winners%s\n", s.GetBooks(0), s.GetBooks(1), s.GetBooks(2), s.GetBooks(3),
          winners.c_str());
}
