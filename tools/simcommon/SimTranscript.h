#pragma once
// The transcript file a simulator writes when one was asked for: one line a deal, bid, play,
// trick and score, in the words of the card layer ("AS", "10D").
#include "card/CardCodes.h"

#include <cstdio>
#include <string>

// A card's text; "-" for no card.
std::string SimCardText(CardCode card);
// The texts of n cards, each after a blank.
std::string SimCardList(const CardCode* cards, int n);

// Writing to a transcript that is not open does nothing.
class SimTranscript {
public:
    SimTranscript() = default;
    ~SimTranscript();
    SimTranscript(const SimTranscript&) = delete;
    SimTranscript& operator=(const SimTranscript&) = delete;

    // False, with a message on stderr, when the file cannot be made. No path: nothing is written.
    bool Open(const char* program, const char* path);
    // False, with a message on stderr, when the file could not be written whole.
    bool Close();
    bool IsOpen() const { return m_file != nullptr; }
    void Print(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // "deal SEAT CARD..."
    void Deal(int seat, const CardCode* hand, int n);
    // "trick NUMBER SEAT:CARD... won WINNER", from the leader round the table; cards by seat.
    void Trick(int number, int leader, const CardCode* cards, int seats, int winner);

private:
    std::FILE* m_file = nullptr;
    std::string m_program, m_path;
};
