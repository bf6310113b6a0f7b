// The debug preset deal: the settings file may name the hands, the chien, the dealer and the
// leader. Its values are outside input: a deal is taken only when the hands and the chien it
// makes are the 78 cards once each, and a dealer or leader only when it is a seat.
#include "games/tarot/TarotGame.h"

#include "games/tarot/TarotHost.h"
#include "games/tarot/TarotState.h"
#include "base/DebugOutput.h"
#include "base/LittleEndian.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

namespace {

const char* const kHandKeys[TAROT_NUM_PLAYERS] = {"TarotSouthHand", "TarotWestHand", "TarotNorthHand",
                                                  "TarotEastHand"};
constexpr const char* kChienKey = "TarotChien";
constexpr const char* kDealerKey = "TarotDealer";
constexpr const char* kLeaderKey = "TarotLeader";

// A card word as the card-text parser reads it without complaint: rank digits or a Tarot rank
// letter, then one suit letter.
bool IsCardWord(const std::string& word)
{
    size_t i = 0;
    while (i < word.size() && std::isdigit(static_cast<unsigned char>(word[i])))
        ++i;
    if (i == 0 || i > 2) {
        if (i != 0 || word.empty() || !std::strchr("VCDR", word[0]))
            return false;
        i = 1;
    }
    return i + 1 == word.size() && std::strchr("CDHSTE", word[i]) != nullptr;
}

// The words of a key's value as cards, at most `slots`; false when one is no Tarot card.
bool ParseWords(const std::string& text, int slots, CardCode* out)
{
    std::istringstream words(text);
    std::string word;
    for (int i = 0; i < slots && words >> word; ++i) {
        int rank = 0, suit = 0;
        if (!IsCardWord(word) || !ParseCard(word.c_str(), 0, &rank, &suit) || !IsTarotCard(MakeCard(rank, suit)))
            return false;
        out[i] = MakeCard(rank, suit);
    }
    return true;
}

// A seat number as the whole value, or -1.
int ParseSeat(const std::string& text)
{
    if (text.size() != 1 || text[0] < '0' || text[0] > '3')
        return -1;
    return text[0] - '0';
}

} // namespace

void TarotGame::ReadPresetDeal()
{
    TarotRecord& r = tarotState->Record();
    CardCode hands[TAROT_NUM_PLAYERS][TAROT_MAX_HAND];
    CardCode chien[TAROT_CHIEN_SIZE];
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; ++seat)
        std::memcpy(hands[seat], r.players[seat].hand, sizeof hands[seat]);
    std::memcpy(chien, r.chien, sizeof chien);

    bool preset = false, usable = true;
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; ++seat) {
        const std::string text = m_host.ReadPresetKey(kHandKeys[seat]);
        if (text.empty())
            continue;
        preset = true;
        std::memset(hands[seat], 0, TAROT_HAND_SIZE * sizeof(CardCode));
        usable = ParseWords(text, TAROT_HAND_SIZE, hands[seat]) && usable;
    }
    const std::string chienText = m_host.ReadPresetKey(kChienKey);
    if (!chienText.empty()) {
        preset = true;
        std::memset(chien, 0, sizeof chien);
        usable = ParseWords(chienText, TAROT_CHIEN_SIZE, chien) && usable;
    }
    if (preset) {
        RecordCardTally tally(IsTarotCard);
        int cards = 0;
        for (auto& hand : hands)
            for (int i = 0; i < TAROT_HAND_SIZE; ++i)
                cards += hand[i] != EMPTY_CARD && tally.Add(hand[i]);
        for (CardCode card : chien)
            cards += card != EMPTY_CARD && tally.Add(card);
        if (usable && cards == TAROT_DECK_SIZE) {
            for (int seat = 0; seat < TAROT_NUM_PLAYERS; ++seat)
                std::memcpy(r.players[seat].hand, hands[seat], sizeof hands[seat]);
            std::memcpy(r.chien, chien, sizeof chien);
        } else {
            DebugPrintf("PRESET DEAL IGNORED: the hands and the chien are not the 78 cards once each\n");
        }
    }
    for (const char* key : {kDealerKey, kLeaderKey}) {
        const std::string text = m_host.ReadPresetKey(key);
        if (text.empty())
            continue;
        const int seat = ParseSeat(text);
        if (seat == -1)
            DebugPrintf("PRESET IGNORED: %s=%s is not a seat\n", key, text.c_str());
        else
            (key == kDealerKey ? r.dealer : r.leader) = seat;
    }

    // The summary goes out line by line: the debug output takes lines of limited length.
    const std::string summary = GetTarotDealSummary(r);
    for (size_t at = 0; at < summary.size();) {
        const size_t next = summary.find('\n', at);
        DebugPrintf("%s\n", summary.substr(at, next - at).c_str());
        at = next + 1;
    }
}

std::string GetTarotDealSummary(const TarotRecord& r)
{
    std::string summary = "SUMMARY: HANDS:\n";
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; ++seat)
        summary += std::string(GetTarotSeatName(seat)) + " (score: " + std::to_string(r.players[seat].score) + ")\n";
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; ++seat) {
        summary += std::string(kHandKeys[seat]) + "=";
        for (int i = 0; i < TAROT_MAX_HAND && r.players[seat].hand[i] != EMPTY_CARD; ++i)
            summary += GetTarotCardText(r.players[seat].hand[i]) + " ";
        summary += "\n";
    }
    summary += std::string(kChienKey) + "=";
    for (CardCode card : r.chien)
        if (card != EMPTY_CARD)
            summary += GetTarotCardText(card) + " ";
    summary += "\nTarotDealer=" + std::to_string(r.dealer) + "\nTarotLeader=" + std::to_string(r.leader) + "\n";
    return summary;
}
