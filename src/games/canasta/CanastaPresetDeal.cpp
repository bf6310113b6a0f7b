/*
 * Lays the cards named in the settings file over a deal that is already complete.
 * ApplyCanastaPresetDeal reads the texts and hands them to ApplyCanastaPreset, which parses each
 * one into card codes and trades places inside the record; CanastaDealSummary then turns the
 * result into text for the debug output. Since cards are only exchanged, never written in, the
 * record must already hold its 44 hand cards and 64 stock cards when this runs.
 */
#include "games/canasta/CanastaPresetDeal.h"

#include "games/canasta/CanastaCards.h"
#include "base/DebugOutput.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VIniFile.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <vector>

const char* const kCanastaPresetKeys[6] = {"CanastaSouthHand", "CanastaWestHand", "CanastaNorthHand",
                                           "CanastaEastHand",  "CanastaDrawPile", "CanastaDealer"};

namespace {

constexpr int kDrawPileKey = 4;
constexpr int kHandPlaces = 11;
constexpr int kStockPlaces = 64;
constexpr int kPlaces = CANASTA_SEATS * kHandPlaces + kStockPlaces;
// Each card is twice in the double deck, each joker too.
constexpr int kCopies = 2;

// Numbers the hand and stock places as one run, so that a swap need not know which kind it
// touches. Place 25 is seats[2].hand[3] (25 / 11 and 25 % 11), and place 50 is stock[6] (50 - 44).
CardCode& Place(CanastaRecord& r, int place)
{
    if (place < CANASTA_SEATS * kHandPlaces)
        return r.seats[place / kHandPlaces].hand[place % kHandPlaces];
    return r.stock[place - CANASTA_SEATS * kHandPlaces];
}

std::string CardText(CardCode card)
{
    char text[CARD_TEXT_SIZE] = "";
    GetCardText(text, GetRank(card), GetSuit(card), false);
    return text;
}

// A word is a card of the deck when it is that card's own text ("10C", "JoD"); the card-text
// parser is not asked, as it raises assertions at words that are no card.
bool ParseWord(const std::string& word, CardCode& card)
{
    // Built once, on the first call. IsCanastaCard drops the jokers of the other two suits, which
    // leaves 54 texts, and both copies of a card share one.
    static const std::map<std::string, CardCode> cards = [] {
        std::map<std::string, CardCode> texts;
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            for (int rank = TWO; rank <= JOKER; ++rank)
                if (IsCanastaCard(MakeCard(rank, suit)))
                    texts[CardText(MakeCard(rank, suit))] = MakeCard(rank, suit);
        return texts;
    }();
    const auto found = cards.find(word);
    if (found == cards.end())
        return false;
    card = found->second;
    return true;
}

// The key's first cards, at most its places; false when a word is no card of the deck.
bool ParseKey(const std::string& text, int places, std::vector<CardCode>& cards)
{
    std::istringstream words(text);
    std::string word;
    // The count is tested before a word is read, so words beyond the last place are never looked
    // at: an unknown twelfth word does not spoil a hand.
    while (static_cast<int>(cards.size()) < places && words >> word) {
        CardCode card = EMPTY_CARD;
        if (!ParseWord(word, card))
            return false;
        cards.push_back(card);
    }
    return true;
}

VIniFile* Ini() { return application ? application->GetIniFile() : nullptr; }

}  // namespace

int ApplyCanastaPreset(CanastaRecord& r, const std::string texts[5], int dealer)
{
    int taken = 0;
    // Copies named by the keys taken so far; with the places marked in fixed, this is what one key
    // passes on to the next.
    std::map<CardCode, int> named;
    bool fixed[kPlaces] = {};
    for (int key = 0; key <= kDrawPileKey; ++key) {
        if (texts[key].empty())
            continue;
        const int places = key == kDrawPileKey ? kStockPlaces : kHandPlaces;
        std::vector<CardCode> cards;
        if (!ParseKey(texts[key], places, cards))
            continue;
        // Counted on a trial copy, so a refused key leaves the earlier totals as they were. If
        // South names two 10C and West a third, the count reaches 3 and West's key is dropped.
        std::map<CardCode, int> counts = named;
        bool tooMany = false;
        for (CardCode card : cards)
            tooMany = tooMany || ++counts[card] > kCopies;
        if (tooMany)
            continue;
        named = counts;
        const int first = key * kHandPlaces;
        for (size_t k = 0; k < cards.size(); ++k) {
            // With 10C wanted at place 0 and lying at place 50, the swap sends the old card of
            // place 0 to stock[6]. The loop ends as soon as the target holds its card, at once if
            // it was there already.
            const int target = first + static_cast<int>(k);
            // A copy of the card that no earlier name holds in place changes places with it.
            for (int place = 0; place < kPlaces && Place(r, target) != cards[k]; ++place)
                if (!fixed[place] && Place(r, place) == cards[k])
                    std::swap(Place(r, place), Place(r, target));
            fixed[target] = true;
        }
        taken |= 1 << key;
    }
    // The seat to move follows from the dealer, so the two are set together.
    if (dealer >= 0 && dealer < CANASTA_SEATS) {
        r.dealer = static_cast<i8>(dealer);
        r.currentSeat = static_cast<i8>(GetNextSeat(dealer));
        taken |= 1 << (kDrawPileKey + 1);
    }
    // A swap can also change a hand that no key named, so all four are sorted again. The stock is
    // left alone, as its order is the order given.
    for (CanastaSeatRecord& seat : r.seats)
        SortHand(seat.hand, CANASTA_CARDS);
    return taken;
}

std::string CanastaDealSummary(const CanastaRecord& r)
{
    std::string summary = "SUMMARY: NS SCORE: " + std::to_string(r.score[0]) + "\n";
    summary += "SUMMARY: EW SCORE: " + std::to_string(r.score[1]) + "\n";
    summary += "SUMMARY: HANDS:\n";
    for (int seat = 0; seat < CANASTA_SEATS; ++seat) {
        summary += std::string(kCanastaPresetKeys[seat]) + "=";
        for (int i = 0; i < CANASTA_CARDS && r.seats[seat].hand[i] != EMPTY_CARD; ++i)
            summary += CardText(r.seats[seat].hand[i]) + " ";
        summary += "\n";
    }
    summary += std::string(kCanastaPresetKeys[kDrawPileKey]) + "=";
    for (int i = 0; i < CANASTA_CARDS && r.stock[i] != EMPTY_CARD; ++i)
        summary += CardText(r.stock[i]) + " ";
    summary += "\n" + std::string(kCanastaPresetKeys[kDrawPileKey + 1]) + "=" + std::to_string(r.dealer) + "\n";
    return summary;
}

void ApplyCanastaPresetDeal(CanastaRecord& r)
{
    std::string texts[5];
    int dealer = -1;
    if (VIniFile* ini = Ini()) {
        for (int key = 0; key <= kDrawPileKey; ++key) {
            // Zero-filled, so the text is an empty string if nothing is written to it.
            std::vector<char> text(key == kDrawPileKey ? 513 : 256, '\0');
            ini->GetString(kCanastaPresetKeys[key], "", text.data(), static_cast<i32>(text.size()));
            texts[key] = text.data();
        }
        dealer = ini->GetInt(kCanastaPresetKeys[kDrawPileKey + 1], -1);
    }
    // Only a deal the settings file presets is summed up: ordinary play writes nothing.
    if (dealer == -1 && std::all_of(std::begin(texts), std::end(texts), [](const std::string& t) { return t.empty(); }))
        return;
    ApplyCanastaPreset(r, texts, dealer);
    const std::string summary = CanastaDealSummary(r);
    // Relies on the summary ending in a line break: without one, find would give npos, and end + 1
    // would wrap to 0 and start over.
    for (size_t start = 0; start < summary.size();) {
        const size_t end = summary.find('\n', start);
        DebugPrintf("%s\n", summary.substr(start, end - start).c_str());
        start = end + 1;
    }
}
