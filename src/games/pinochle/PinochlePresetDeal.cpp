/*
 * Lets the ini file fix the order of the deck and the dealer, then prints the resulting deck and
 * dealer to the debug output. The short ApplyPresetDeck reads the two keys and hands them to the
 * long one, which checks each separately: a bad value is reported and leaves that part of the game
 * as it was. The leader is worked out again at the end in either case.
 */
#include "games/pinochle/PinochlePresetDeal.h"

#include "base/DebugOutput.h"
#include "games/pinochle/PinochleGame.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VIniFile.h"

#include <map>
#include <sstream>
#include <vector>

namespace {

constexpr const char* kDeckKey = "PinochleDeck";
constexpr const char* kDealerKey = "PinochleDealer";
// The key is read into this many bytes.
constexpr int kDeckTextSize = 512;

// A word of the key as a Pinochle rank and suit ("10H", "QS"); false for any other word.
bool ReadCard(const std::string& word, int* rank, int* suit)
{
    // The two arrays run in parallel, so a rank added to one needs its value at the same index in
    // the other.
    static const char* const kRanks[] = {"9", "10", "J", "Q", "K", "A"};
    static const int kRankValues[] = {NINE, TEN, JACK, QUEEN, KING, ACEHIGH};
    if (word.size() < 2)
        return false;
    // The last letter is the suit and the rest is the rank, so "10H" splits into "10" and offset
    // 2, giving CLUBS + 2. The suits must therefore be numbered in the order of these letters.
    // Lower case is not accepted.
    const size_t letter = std::string("CDHS").find(word.back());
    const std::string rankText = word.substr(0, word.size() - 1);
    for (int i = 0; i < 6 && letter != std::string::npos; ++i)
        if (rankText == kRanks[i]) {
            *rank = kRankValues[i];
            *suit = CLUBS + static_cast<int>(letter);
            return true;
        }
    return false;
}

// The words as cards, when they are exactly the cards of the deck, each as often as it holds it.
bool ParseDeck(const std::string& text, const PinochleDeck& deck, std::vector<std::pair<int, int>>* cards)
{
    // Counts how often the deck holds each card, then takes one off per word. A card that is
    // foreign to the deck, or appears once too often, drops below zero and fails at once. Too few
    // cards are caught by the size test at the end. On failure the output may be partly filled.
    std::map<std::pair<int, int>, int> wanted;
    for (i32 i = 0; i < deck.Size(); ++i)
        ++wanted[{deck.CardAt(i)->rank, deck.CardAt(i)->suit}];
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        int rank = 0, suit = 0;
        if (!ReadCard(word, &rank, &suit) || --wanted[{rank, suit}] < 0)
            return false;
        cards->push_back({rank, suit});
    }
    return static_cast<i32>(cards->size()) == deck.Size();
}

}  // namespace

void ApplyPresetDeck(PinochleGame& game)
{
    VIniFile* ini = application ? application->GetIniFile() : nullptr;
    // With no ini file the long form still runs, so the leader is set and the deck is printed.
    if (ini == nullptr) {
        ApplyPresetDeck(game, "", false, 0);
        return;
    }
    char text[kDeckTextSize] = "";
    ini->GetString(kDeckKey, "", text, sizeof text);
    char dealer[32] = "";
    ini->GetString(kDealerKey, "", dealer, sizeof dealer);
    // The dealer is read as text as well, because a number alone could not tell a missing key from
    // player 0.
    ApplyPresetDeck(game, text, dealer[0] != 0, ini->GetInt(kDealerKey, game.dealer));
}

void ApplyPresetDeck(PinochleGame& game, const std::string& deckText, bool hasDealer, int dealer)
{
    PinochleDeck& deck = *game.deck;
    if (deckText.find_first_not_of(" \t") != std::string::npos) {
        std::vector<std::pair<int, int>> cards;
        // The deck is written only once the whole text has been accepted, so a bad list never
        // leaves it half changed.
        if (ParseDeck(deckText, deck, &cards)) {
            for (i32 i = 0; i < deck.Size(); ++i) {
                deck.CardAt(i)->rank = static_cast<i16>(cards[static_cast<size_t>(i)].first);
                deck.CardAt(i)->suit = static_cast<i16>(cards[static_cast<size_t>(i)].second);
            }
        } else {
            DebugPrintf("%s ignored: not the %d cards of this deck\n", kDeckKey, deck.Size());
        }
    }
    if (hasDealer) {
        if (dealer >= 0 && dealer < game.GetNumberOfPlayers())
            game.dealer = static_cast<i16>(dealer);
        else
            DebugPrintf("%s ignored: no player %d at this table\n", kDealerKey, dealer);
    }
    // Must follow the dealer check, which may just have changed the dealer.
    game.leader = game.GetNextPlayer(game.dealer);
    std::string line = std::string(kDeckKey) + "=";
    for (i32 i = 0; i < deck.Size(); ++i) {
        char card[CARD_TEXT_SIZE] = "";
        GetCardText(card, deck.CardAt(i)->rank, deck.CardAt(i)->suit, false);
        line += std::string(card) + " ";
    }
    DebugPrintf("\nSUMMARY: PINOCHLE DECK ORDER:\n");
    DebugPrintf("%s\n", line.c_str());
    DebugPrintf("%s=%d\n\n", kDealerKey, game.dealer);
}
