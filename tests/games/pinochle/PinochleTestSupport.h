/*
 * Sets up a Pinochle game that runs without a screen and turns cards, hands and melds into short
 * strings that tests can compare. Constructing a PinochleTable stores the variant in the settings,
 * creates the players and starts a game; Give then fills hands from that game's deck. Assertions
 * raised meanwhile collect in one list shared by all tables, which each new table empties, so read
 * it before building another.
 */
#pragma once
// A Pinochle table of any variant at a headless table, and hands written as the transcripts
// write cards ("QS", "10H", "9C").
#include "support/SourceTexts.h"
#include "games/pinochle/PinochleHeadless.h"

#include "base/Assert.h"
#include "base/MessageTexts.h"
#include "card/HeadlessTable.h"
#include "games/pinochle/PinochleSettings.h"

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

// The last character is the suit and the rest is the rank: "10H" splits into "10" and H, giving
// suit 3. The text must not be empty. An unknown rank comes back as 0.
inline void ParsePinCard(const std::string& text, int* rank, int* suit)
{
    static const std::string ranks[] = {"9", "10", "J", "Q", "K", "A"};
    static const int values[] = {NINE, TEN, JACK, QUEEN, KING, ACEHIGH};
    const std::string r = text.substr(0, text.size() - 1);
    *rank = 0;
    for (int i = 0; i < 6; ++i)
        if (r == ranks[i])
            *rank = values[i];
    *suit = static_cast<int>(std::string("CDHS").find(text.back())) + 1;
}

inline std::string PinCardName(const PinochleCard* card) { return PinCardText(card->rank, card->suit); }

inline std::string PinMeldListText(const PinochlePlayer& player)
{
    std::string out;
    for (int i = 0; i < player.iMeldsInList; ++i)
        out += (i ? " " : "") + PinMeldEntryText(player.meldList[i].meldType, player.meldList[i].suit,
                                                 player.meldList[i].count);
    return out;
}

inline std::string PinHandText(const PinochleHand& hand)
{
    std::string out;
    for (i32 i = 0; i < hand.Size(); ++i)
        out += (i ? " " : "") + PinCardName(hand.CardAt(i));
    return out;
}

// Every assertion raised while a table lives, by its text.
inline std::vector<std::string>& PinAsserts()
{
    static std::vector<std::string> asserts;
    return asserts;
}

struct PinochleTable {
    explicit PinochleTable(int variant = PGT_TEAMAUCTION, i32 seed = 1)
        : context(PINOCHLE_GAME_ID, PINOCHLE_SETTINGS_SIZE, seed), game(host)
    {
        LoadSourceTexts();
        PinAsserts().clear();
        // Installed before the players exist, so assertions raised during setup are recorded too.
        SetAssertObserver([](const char* expression, const char*, int) { PinAsserts().push_back(expression); });
        InitPinochleSettings(context.Settings());
        // The variant must be stored before CreatePlayers, since it decides how many players there
        // are.
        SetPinochleSetting(context.Settings(), PIN_GAME_TYPE, variant);
        game.CreatePlayers();
        game.StartNewGame();
    }
    ~PinochleTable() { SetAssertObserver(nullptr); }
    void SetOption(PinochleSettingsField field, int value) { SetPinochleSetting(context.Settings(), field, value); }
    // Gives the player the cards named, taken from the deck, in sort order.
    PinochlePlayer& Give(int index, const std::string& cards)
    {
        PinochlePlayer& player = *game.Player(index);
        std::istringstream words(cards);
        std::string word;
        while (words >> word) {
            int rank = 0;
            int suit = 0;
            ParsePinCard(word, &rank, &suit);
            PinochleCard* card = game.deck->FindUnowned(rank, suit);
            if (card == nullptr)
                continue;
            // Owning the card hides it from the next FindUnowned, so "AS AS" yields both copies. A
            // word with no free card left is skipped.
            card->owner = &player;
            player.hand.AddSorted(card);
        }
        return player;
    }
    // Declaration order matters: game is built from host, so it must come last and is destroyed
    // first.
    HeadlessTableContext context;
    HeadlessPinochleHost host;
    PinochleGame game;
};
