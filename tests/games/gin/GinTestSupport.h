#pragma once
// Gin hands for the tests, set up from card texts ("AS 10D KH", suits S C D H) on cards the
// support owns, and hands written back as text.
#include "games/gin/GinHand.h"

#include <cstring>
#include <deque>
#include <sstream>
#include <string>

inline GinCard GinCardFromText(const std::string& word)
{
    static const char* const suits = "SCDH";
    GinCard card;
    const std::string rank = word.substr(0, word.size() - 1);
    card.suit = static_cast<i32>(std::strchr(suits, word.back()) - suits);
    card.rank = rank == "A" ? 1 : rank == "J" ? 11 : rank == "Q" ? 12 : rank == "K" ? 13 : std::stoi(rank);
    return card;
}

inline std::string GinCardText(const GinCard& card)
{
    static const char* const ranks[14] = {"?", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return std::string(ranks[card.rank]) + "SCDH"[card.suit];
}

inline std::string GinListText(const GinCardList& list)
{
    std::string text;
    for (const GinCard* card : list.Cards())
        text += (text.empty() ? "" : " ") + GinCardText(*card);
    return text;
}

class GinCardPool {
public:
    void Deal(GinHand& hand, const char* text)
    {
        std::istringstream words(text);
        for (std::string word; words >> word;) {
            m_cards.push_back(GinCardFromText(word));
            hand.AddCard(&m_cards.back());
        }
    }

private:
    std::deque<GinCard> m_cards;
};
