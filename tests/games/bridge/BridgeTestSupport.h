/*
 * Gives the bridge tests a recorder for assertion reports and a text notation for cards and hands.
 * While a BridgeAssertLog lives, its observer appends to one static list, which Take empties;
 * since list and observer are shared, keep one log alive at a time. BridgeCards parses the
 * notation and BridgeHandOf deals its result into a hand. BridgeHandText writes a different
 * format, grouped by suit, which BridgeCards does not read back.
 */
#pragma once
#include "base/Assert.h"
#include "base/Types.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

// Records every assertion while it lives, so a test can say exactly which checks reported.
class BridgeAssertLog {
public:
    BridgeAssertLog()
    {
        // The static list outlives each log, so reports an earlier test left untaken would
        // otherwise show up here.
        Entries().clear();
        SetAssertObserver([](const char* expression, const char*, int) { Entries().push_back(expression); });
    }
    ~BridgeAssertLog() { SetAssertObserver(nullptr); }
    BridgeAssertLog(const BridgeAssertLog&) = delete;
    BridgeAssertLog& operator=(const BridgeAssertLog&) = delete;

    // The assertions reported since the last Take, in order.
    std::vector<std::string> Take()
    {
        std::vector<std::string> taken;
        // Swapping with an empty vector also resets the list, so a second Take with no report in
        // between returns nothing.
        taken.swap(Entries());
        return taken;
    }

private:
    static std::vector<std::string>& Entries()
    {
        static std::vector<std::string> entries;
        return entries;
    }
};

// A value made from a raw byte, for the bytes the model's own operations never make.
template <class T>
T BridgeFromByte(u8 byte)
{
    // Compiles only if T is trivially copyable and one byte in size; no constructor of T checks
    // the value.
    return std::bit_cast<T>(byte);
}

#include "games/bridge/model/BridgeHand.h"

#include <sstream>

// A hand written by suits from the top, "S 4 3 2, H 6 4 3, D 7 2, C K Q J 10 9".
inline std::string BridgeHandText(const BridgeHand& hand)
{
    const BridgeCardSuit* suits[4] = {&BridgeCard::SpadesSuit, &BridgeCard::HeartsSuit, &BridgeCard::DiamondsSuit,
                                      &BridgeCard::ClubsSuit};
    const char* suitNames = "SHDC";
    const char* rankNames[13] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    std::string text;
    for (int s = 0; s < 4; ++s) {
        if (s > 0)
            text += ",";
        text += std::string(s > 0 ? " " : "") + suitNames[s];
        // Bit 0 is the two and bit 12 the ace: bits 0b111 print " 4 3 2". A void suit leaves just
        // its letter.
        const u16 bits = hand.GetCardsInSuit(*suits[s]).GetBits();
        for (int r = 12; r >= 0; --r)
            if (bits & (1u << r))
                text += std::string(" ") + rankNames[r];
    }
    return text;
}

// Cards written "AS 10H 2C" as a list.
inline std::vector<BridgeCard> BridgeCards(const std::string& text)
{
    const BridgeCardRank* ranks[13] = {&BridgeCard::TwoRank,   &BridgeCard::ThreeRank, &BridgeCard::FourRank,
                                       &BridgeCard::FiveRank,  &BridgeCard::SixRank,   &BridgeCard::SevenRank,
                                       &BridgeCard::EightRank, &BridgeCard::NineRank,  &BridgeCard::TenRank,
                                       &BridgeCard::JackRank,  &BridgeCard::QueenRank, &BridgeCard::KingRank,
                                       &BridgeCard::AceRank};
    // Must stay in step with ranks above, as one index serves both.
    const std::string rankNames[13] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    std::vector<BridgeCard> cards;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        // The suit is the last character, so "10H" splits into "10" and H. Any letter but S, H or
        // D counts as clubs, and an unknown rank adds no card.
        const char suit = word.back();
        const std::string rank = word.substr(0, word.size() - 1);
        const BridgeCardSuit& bcs = suit == 'S'   ? BridgeCard::SpadesSuit
                                    : suit == 'H' ? BridgeCard::HeartsSuit
                                    : suit == 'D' ? BridgeCard::DiamondsSuit
                                                  : BridgeCard::ClubsSuit;
        for (int r = 0; r < 13; ++r)
            if (rankNames[r] == rank)
                cards.push_back(BridgeCard(*ranks[r], bcs));
    }
    return cards;
}

// Hand can be any default-constructible type with AddCard; cards are added in the order written.
template <class Hand = BridgeHand>
Hand BridgeHandOf(const std::string& text)
{
    Hand hand;
    for (const BridgeCard& card : BridgeCards(text))
        hand.AddCard(card);
    return hand;
}
