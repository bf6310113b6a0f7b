// The debug deal: hands, the undealt cards and the dealer named in the program's ini file are
// put in place after the deal, then the table is written to the debug log.
#include "games/euchre/EuchreGame.h"

#include "base/DebugOutput.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VIniFile.h"

#include <algorithm>
#include <sstream>

namespace {

constexpr const char* kHandKeys[EUCHRE_SEATS] = {"EuchreSouthHand", "EuchreWestHand", "EuchreNorthHand",
                                                 "EuchreEastHand"};
constexpr const char* kDrawPileKey = "EuchreDrawPile";
constexpr const char* kDealerKey = "EuchreDealer";

// The words of a key as cards of the Euchre pack; false on a word that is no such card or a card
// named twice.
bool ParseEuchreCards(const std::string& text, size_t count, std::vector<CardCode>* cards)
{
    static const std::string ranks[] = {"9", "10", "J", "Q", "K", "A"};
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        const size_t suit = std::string("SCDH").find(word.back());
        const std::string rankText = word.substr(0, word.size() - 1);
        const auto* rank = std::find(std::begin(ranks), std::end(ranks), rankText);
        if (word.size() < 2 || suit == std::string::npos || rank == std::end(ranks))
            return false;
        const CardCode card = MakeEuchreCard(NINE + static_cast<int>(rank - std::begin(ranks)), static_cast<int>(suit));
        if (std::find(cards->begin(), cards->end(), card) != cards->end())
            return false;
        cards->push_back(card);
    }
    return cards->size() == count;
}

std::string CardText(CardCode card)
{
    char text[CARD_TEXT_SIZE] = "";
    GetCardText(text, GetRank(card), GetSuit(card), false);
    return text;
}

}  // namespace

void EuchreGame::ApplyPresetHands(const std::string hands[EUCHRE_SEATS], const std::string& drawPile, int presetDealer)
{
    // Every card has one place: a slot of a hand or of the undealt pile (deck[top] deals next).
    // A named card changes places with the card where it is wanted.
    std::vector<CardCode> slots[EUCHRE_SEATS + 1];
    for (int seat = 0; seat < EUCHRE_SEATS; ++seat)
        slots[seat] = players[seat].hand.Cards();
    for (int i = top; i >= 0; --i)
        slots[EUCHRE_SEATS].push_back(deck[i]);
    auto put = [&](CardCode card, std::vector<CardCode>& into, size_t slot) {
        for (std::vector<CardCode>& from : slots)
            for (CardCode& held : from)
                if (held == card)
                    std::swap(held, into[slot]);
    };
    for (int seat = 0; seat < EUCHRE_SEATS; ++seat) {
        std::vector<CardCode> cards;
        if (slots[seat].size() == 5 && ParseEuchreCards(hands[seat], 5, &cards))
            for (size_t i = 0; i < cards.size(); ++i)
                put(cards[i], slots[seat], i);
    }
    std::vector<CardCode> pile;
    if (slots[EUCHRE_SEATS].size() >= 4 && ParseEuchreCards(drawPile, 4, &pile))
        for (size_t i = 0; i < pile.size(); ++i)
            put(pile[i], slots[EUCHRE_SEATS], i);
    // The deck stays one of each card: the dealt part holds the hands' cards.
    const int sortOrder = Options().sortOrder;
    int dealt = EUCHRE_DECK_SIZE - 1;
    for (int seat = 0; seat < EUCHRE_SEATS; ++seat) {
        players[seat].hand.Clear();
        for (CardCode card : slots[seat]) {
            players[seat].hand.AddCard(card, EUCHRE_NO_TRUMP, false, sortOrder);
            deck[dealt--] = card;
        }
    }
    for (int i = top, k = 0; i >= 0; --i, ++k)
        deck[i] = slots[EUCHRE_SEATS][static_cast<size_t>(k)];
    if (presetDealer >= 0 && presetDealer < EUCHRE_SEATS)
        dealer = current = presetDealer;
}

void EuchreGame::ApplyPresetDeal()
{
    VIniFile* ini = application ? application->GetIniFile() : nullptr;
    if (ini) {
        std::string hands[EUCHRE_SEATS];
        for (int seat = 0; seat < EUCHRE_SEATS; ++seat) {
            char text[256] = "";
            ini->GetString(kHandKeys[seat], "", text, sizeof text);
            hands[seat] = text;
        }
        char pile[51] = "";
        ini->GetString(kDrawPileKey, "", pile, sizeof pile);
        ApplyPresetHands(hands, pile, ini->GetInt(kDealerKey, dealer));
    }
    const int target = GetTargetScore();
    DebugPrintf("SUMMARY: NS SCORE: %d\n", players[0].GetScore(target));
    DebugPrintf("SUMMARY: EW SCORE: %d\n", players[1].GetScore(target));
    DebugPrintf("SUMMARY: HANDS:\n");
    for (int seat = 0; seat < EUCHRE_SEATS; ++seat) {
        std::string line = std::string(kHandKeys[seat]) + "=";
        for (CardCode card : players[seat].hand.Cards())
            line += CardText(card) + " ";
        DebugPrintf("%s\n", line.c_str());
    }
    std::string line = std::string(kDrawPileKey) + "=";
    for (int i = top; i > top - 4 && i >= 0; --i)
        line += CardText(deck[i]) + " ";
    DebugPrintf("%s\n", line.c_str());
    DebugPrintf("%s=%d\n", kDealerKey, dealer);
}
