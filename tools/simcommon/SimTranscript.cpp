/*
 * Writes the transcript lines and the card texts in them. Deal and Trick build on Print, which
 * does nothing while no file is open, so callers need not ask whether a transcript was wanted. A
 * write error shows only in the result of Close; the destructor closes the file without a word.
 */
#include "SimTranscript.h"

#include <cstdarg>

std::string SimCardText(CardCode card)
{
    if (card == EMPTY_CARD)
        return "-";
    char text[CARD_TEXT_SIZE];
    GetCardText(text, GetRank(card), GetSuit(card), false);
    return text;
}

std::string SimCardList(const CardCode* cards, int n)
{
    std::string list;
    // The blank comes before each card, which is why Deal's format has none between the seat and
    // the list.
    for (int i = 0; i < n; ++i)
        list += ' ' + SimCardText(cards[i]);
    return list;
}

SimTranscript::~SimTranscript()
{
    if (m_file)
        std::fclose(m_file);
}

bool SimTranscript::Open(const char* program, const char* path)
{
    if (!path)
        return true;
    m_program = program;
    m_path = path;
    m_file = std::fopen(path, "w");
    if (!m_file)
        std::fprintf(stderr, "%s: cannot write %s\n", program, path);
    return m_file != nullptr;
}

bool SimTranscript::Close()
{
    if (!m_file)
        return true;
    const bool ok = !std::ferror(m_file) && std::fclose(m_file) == 0;
    m_file = nullptr;
    if (!ok)
        std::fprintf(stderr, "%s: cannot write %s\n", m_program.c_str(), m_path.c_str());
    return ok;
}

void SimTranscript::Print(const char* format, ...)
{
    if (!m_file)
        return;
    va_list args;
    va_start(args, format);
    std::vfprintf(m_file, format, args);
    va_end(args);
}

void SimTranscript::Deal(int seat, const CardCode* hand, int n)
{
    Print("deal %d%s\n", seat, SimCardList(hand, n).c_str());
}

void SimTranscript::Trick(int number, int leader, const CardCode* cards, int seats, int winner)
{
    Print("trick %d", number);
    for (int i = 0; i < seats; ++i) {
        // Cards are stored by seat but written in playing order: with 3 seats and leader 2 the
        // order is 2, 0, 1.
        const int seat = (leader + i) % seats;
        Print(" %d:%s", seat, SimCardText(cards[seat]).c_str());
    }
    Print(" won %d\n", winner);
}
