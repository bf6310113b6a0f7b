// The preset deal of the settings file's debug keys.
#include "games/cribbage/CribGame.h"

#include "base/DebugOutput.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char* kHandKeys[2] = {"CribbageSouthHand", "CribbageNorthHand"};
constexpr size_t kHandTextSize = 255;
constexpr size_t kUpCardTextSize = 20;

// The first `most` words as cards of the deck; none when a word is no card or a card repeats.
std::vector<CribCard*> ParseCards(CribDeck& deck, std::string text, size_t size, size_t most)
{
    text.resize(std::min(text.size(), size));
    std::istringstream words(text);
    std::string word;
    std::vector<CribCard*> cards;
    while (cards.size() < most && words >> word) {
        i32 rank = 0, suit = 0;
        if (!ParseCribCardName(word, &rank, &suit))
            return {};
        CribCard* card = deck.Find(rank, suit);
        if (std::find(cards.begin(), cards.end(), card) != cards.end())
            return {};
        cards.push_back(card);
    }
    return cards;
}

std::string Names(const CribHand& hand)
{
    std::string names;
    for (i32 i = 0; i < hand.Size(); ++i)
        names += CribCardName(*hand.At(i)) + " ";
    return names;
}

} // namespace

void CribGame::ApplyPresetDeal()
{
    // The places of the pack each hand was dealt from.
    std::vector<CribCard*> dealt;
    std::array<std::vector<i32>, 2> places;
    for (i32 p = 0; p < 2; ++p)
        for (i32 i = 0; i < Player(p).Hand().Size(); ++i) {
            dealt.push_back(Player(p).Hand().At(i));
            places[static_cast<size_t>(p)].push_back(m_deck.IndexOf(Player(p).Hand().At(i)));
        }
    // Each named card trades places in the pack with the card dealt where it is wanted, so that
    // the deck keeps its 52 cards.
    std::vector<CribCard*> taken;
    for (i32 p = 0; p < 2; ++p) {
        const std::vector<CribCard*> cards =
            ParseCards(m_deck, m_host.ReadPresetKey(kHandKeys[p]), kHandTextSize, 6);
        const bool clash = std::any_of(cards.begin(), cards.end(), [&taken](CribCard* card) {
            return std::find(taken.begin(), taken.end(), card) != taken.end();
        });
        if (clash)
            continue;
        for (size_t i = 0; i < cards.size() && i < places[static_cast<size_t>(p)].size(); ++i)
            m_deck.Swap(places[static_cast<size_t>(p)][i], m_deck.IndexOf(cards[i]));
        taken.insert(taken.end(), cards.begin(), cards.end());
    }
    const std::vector<CribCard*> upCard = ParseCards(m_deck, m_host.ReadPresetKey("CribbageUpCard"), kUpCardTextSize, 1);
    if (!upCard.empty() && std::find(taken.begin(), taken.end(), upCard[0]) == taken.end())
        m_deck.Swap(m_deck.GetTop(), m_deck.IndexOf(upCard[0]));
    // The hands take the cards that now stand at their places of the pack.
    for (i32 p = 0; p < 2; ++p) {
        CribHand& hand = Player(p).Hand();
        const std::vector<i32>& own = places[static_cast<size_t>(p)];
        bool moved = false;
        for (size_t i = 0; i < own.size(); ++i)
            moved = moved || hand.IndexOf(m_deck.GetCard(own[i])) < 0;
        if (!moved)
            continue;
        hand.Reset();
        for (i32 place : places[static_cast<size_t>(p)]) {
            CribCard* card = m_deck.GetCard(place);
            card->Reset();
            hand.AddCard(card);
            card->faceUp = !AreBothHuman() && hand.GetHandNumber() == 0;
        }
    }
    for (CribCard* card : dealt)
        if (Player(0).Hand().IndexOf(card) < 0 && Player(1).Hand().IndexOf(card) < 0)
            card->Reset();
    const std::string dealer = m_host.ReadPresetKey("CribbageDealer");
    if ((dealer == "0" || dealer == "1") && std::stoi(dealer) != GetDealerIndex()) {
        SetTurn(std::stoi(dealer));
        Current().isDealer = true;
        Other().isDealer = false;
    }
    DebugPrintf("SUMMARY: PLAYER SCORES:\n");
    for (i32 p = 0; p < 2; ++p)
        DebugPrintf("%s score = %d\n", kHandKeys[p], Player(p).GetScore());
    DebugPrintf("SUMMARY: HANDS:\n");
    for (i32 p = 0; p < 2; ++p)
        DebugPrintf("%s=%s\n", kHandKeys[p], Names(Player(p).Hand()).c_str());
    const CribCard* top = m_deck.GetCard(m_deck.GetTop());
    DebugPrintf("CribbageUpCard=%s\n", top ? CribCardName(*top).c_str() : "");
    DebugPrintf("CribbageDealer=%d\n", GetDealerIndex());
}
