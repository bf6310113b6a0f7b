// The debug preset deal: the settings file may name the dealt hands, the draw pile and the
// dealer. Its values are outside input, so the deal stays a permutation of the deck whatever
// they say: each preset card takes its slot and the card it displaces takes its old place.
#include "games/gofish/GoFishGame.h"

#include "base/DebugOutput.h"
#include "card/CardCodes.h"
#include "games/gofish/GoFishState.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VIniFile.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <sstream>
#include <vector>

const char* const kGoFishPresetKeys[6] = {"GoFishSouthHand", "GoFishWestHand", "GoFishNorthHand",
                                          "GoFishEastHand",  "GoFishDrawPile", "GoFishDealer"};

namespace {

constexpr int kDrawPileKey = 4;
constexpr int kPlaces = GOFISH_DEAL_SIZE + GOFISH_STOCK_SIZE;

// The 52 places of a dealt deck: five hand slots a seat, then the stock.
CardCode& Place(GoFishSaveBlock& r, int place)
{
    if (place < GOFISH_DEAL_SIZE)
        return r.seats[place / GOFISH_HAND_SIZE].hand[place % GOFISH_HAND_SIZE];
    return r.stock[place - GOFISH_DEAL_SIZE];
}

// A card of the deck as the card-text parser reads it: a rank of 2 to 10 or a rank letter, then a
// suit letter, nothing else (the parser reports any other character).
bool IsDeckCardWord(const std::string& word)
{
    size_t i = 0;
    if (i < word.size() && std::isdigit(static_cast<unsigned char>(word[i]))) {
        int rank = 0;
        while (i < word.size() && std::isdigit(static_cast<unsigned char>(word[i])))
            rank = rank * 10 + (word[i++] - '0');
        if (rank < TWO || rank > 10)
            return false;
    } else if (i < word.size() && std::strchr("AKQJRDCV", word[i])) {
        ++i;
    } else {
        return false;
    }
    return i + 1 == word.size() && std::strchr("CDHS", word[i]);
}

// The key's cards, at most its slots; false when a word is no card of the deck or names one twice.
bool ParseKey(const std::string& text, int slots, std::vector<CardCode>& cards)
{
    std::istringstream words(text);
    std::string word;
    while (static_cast<int>(cards.size()) < slots && words >> word) {
        int rank = 0, suit = 0;
        if (!IsDeckCardWord(word) || !ParseCard(word.c_str(), 0, &rank, &suit))
            return false;
        const CardCode card = MakeCard(rank, suit);
        if (std::find(cards.begin(), cards.end(), card) != cards.end())
            return false;
        cards.push_back(card);
    }
    return true;
}

std::string CardText(CardCode card)
{
    char text[CARD_TEXT_SIZE] = "";
    GetCardText(text, GetRank(card), GetSuit(card), false);
    return text;
}

VIniFile* Ini() { return application ? application->GetIniFile() : nullptr; }

} // namespace

int ApplyGoFishPreset(GoFishSaveBlock& r, const std::string texts[5], int dealer)
{
    int taken = 0;
    bool named[SPADES + 1][ACEHIGH + 1] = {};
    for (int key = 0; key <= kDrawPileKey; ++key) {
        if (texts[key].empty())
            continue;
        const int first = key * GOFISH_HAND_SIZE;
        const int slots = key == kDrawPileKey ? GOFISH_STOCK_SIZE : GOFISH_HAND_SIZE;
        std::vector<CardCode> cards;
        if (!ParseKey(texts[key], slots, cards))
            continue;
        bool clash = false;
        for (CardCode card : cards)
            clash = clash || named[GetSuit(card)][GetRank(card)];
        if (clash)
            continue;
        for (size_t k = 0; k < cards.size(); ++k) {
            named[GetSuit(cards[k])][GetRank(cards[k])] = true;
            CardCode& slot = Place(r, first + static_cast<int>(k));
            for (int place = 0; place < kPlaces; ++place)
                if (Place(r, place) == cards[k]) {
                    Place(r, place) = slot;
                    break;
                }
            slot = cards[k];
        }
        taken |= 1 << key;
    }
    if (dealer >= 0 && dealer < GOFISH_NUM_PLAYERS) {
        r.dealer = static_cast<i8>(dealer);
        r.currentPlayer = static_cast<i8>(GoFishState::GetNextSeat(dealer));
        taken |= 1 << (kDrawPileKey + 1);
    }
    return taken;
}

std::string GoFishDealSummary(const GoFishSaveBlock& r)
{
    std::string summary = "SUMMARY: HANDS:\n";
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; ++seat) {
        summary += std::string(kGoFishPresetKeys[seat]) + "=";
        for (int i = 0; i < GOFISH_HAND_SIZE; ++i)
            summary += CardText(r.seats[seat].hand[i]) + " ";
        summary += "\n";
    }
    summary += std::string(kGoFishPresetKeys[kDrawPileKey]) + "=";
    for (CardCode card : r.stock)
        summary += CardText(card) + " ";
    summary += "\n" + std::string(kGoFishPresetKeys[kDrawPileKey + 1]) + "=" + std::to_string(r.dealer) + "\n";
    return summary;
}

void GoFishGame::ApplyPresetDeal()
{
    GoFishSaveBlock& r = goFishState->Record();
    std::string texts[5];
    int dealer = -1;
    if (VIniFile* ini = Ini()) {
        for (int key = 0; key <= kDrawPileKey; ++key) {
            std::vector<char> text(key == kDrawPileKey ? 513 : 256, '\0');
            ini->GetString(kGoFishPresetKeys[key], "", text.data(), static_cast<i32>(text.size()));
            texts[key] = text.data();
        }
        dealer = ini->GetInt(kGoFishPresetKeys[kDrawPileKey + 1], -1);
    }
    // Only a deal the settings file presets is summed up: ordinary play writes nothing.
    if (dealer == -1 && std::all_of(std::begin(texts), std::end(texts), [](const std::string& t) { return t.empty(); }))
        return;
    ApplyGoFishPreset(r, texts, dealer);
    // The summary goes out line by line: the debug output takes lines of limited length.
    const std::string summary = GoFishDealSummary(r);
    size_t start = 0;
    while (start < summary.size()) {
        const size_t end = summary.find('\n', start);
        DebugPrintf("%s\n", summary.substr(start, end - start).c_str());
        start = end + 1;
    }
}
