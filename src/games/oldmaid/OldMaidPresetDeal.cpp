// The debug preset deal: hands named in the settings file replace the dealt ones, keeping the
// deck whole so that the game can still end with the troll alone.
#include "games/oldmaid/OldMaidGame.h"

#include "base/DebugOutput.h"
#include "games/oldmaid/OldMaidDeck.h"
#include "games/oldmaid/OldMaidState.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VIniFile.h"

#include <cstring>
#include <sstream>
#include <vector>

namespace {

// Indexed by seat; the summary prints the same keys.
const char kPresetKeys[OLDMAID_NUM_PLAYERS][25] = {"OldMaidSouthHand", "OldMaidWestHand", "OldMaidNorthHand",
                                                   "OldMaidEastHand"};

struct Place {
    int seat, slot;
};

// Where the card lies in the record; seat -1 when nowhere.
Place Find(const OldMaidRecord& r, CardCode card)
{
    for (int seat = 0; seat < OLDMAID_NUM_PLAYERS; ++seat)
        for (int slot = 0; slot < OLDMAID_HAND_SIZE; ++slot)
            if (r.hands[seat][slot] == card)
                return {seat, slot};
    return {-1, -1};
}

// Hands are packed, so the first empty slot ends the count.
int Count(const u16* hand)
{
    int n = 0;
    while (n < OLDMAID_HAND_SIZE && hand[n] != EMPTY_CARD)
        ++n;
    return n;
}

// The key's cards, or nothing when the key is to be ignored.
std::vector<CardCode> ReadKey(const std::string& text, const std::vector<CardCode>& taken)
{
    // One bad word discards the whole key: an unknown card, one repeated here or named by an
    // earlier seat, or a card beyond the hand size.
    std::vector<CardCode> cards;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        const CardCode card = ParseOldMaidCardText(word);
        bool repeated = false;
        for (CardCode c : cards)
            repeated = repeated || c == card;
        for (CardCode c : taken)
            repeated = repeated || c == card;
        if (card == EMPTY_CARD || repeated || cards.size() == OLDMAID_HAND_SIZE)
            return {};
        cards.push_back(card);
    }
    return cards;
}

}  // namespace

// A card is a name followed directly by one digit from 1 to 4 that ends the word; a name followed
// by "12" is refused because the first digit is not the last character.
CardCode ParseOldMaidCardText(const std::string& word)
{
    const size_t digit = word.find_first_of("1234");
    if (digit == std::string::npos || digit + 1 != word.size())
        return EMPTY_CARD;
    const std::string name = word.substr(0, digit);
    for (int entry = 0; entry <= OLDMAID_ANIMALS; ++entry) {
        if (name != OldMaidAnimalNames[entry])
            continue;
        // The table lists the animals from index 0, so entry 0 has rank 1, and the entry after the
        // last animal is the troll.
        const CardCode card = MakeCard(entry == OLDMAID_ANIMALS ? OLDMAID_TROLL : entry + 1, word[digit] - '0');
        return IsOldMaidCard(card) ? card : EMPTY_CARD;
    }
    return EMPTY_CARD;
}

// Rearranges the dealt hands by swapping or moving cards, never adding or dropping one, and
// returns how many keys were accepted. Seats are handled in order, and a card named for one seat
// is closed to the later ones.
int ApplyOldMaidPresetHands(OldMaidRecord& r, const std::string texts[OLDMAID_NUM_PLAYERS])
{
    std::vector<CardCode> taken;
    int keys = 0;
    for (int seat = 0; seat < OLDMAID_NUM_PLAYERS; ++seat) {
        const std::vector<CardCode> cards = ReadKey(texts[seat], taken);
        if (cards.empty())
            continue;
        ++keys;
        u16* hand = r.hands[seat];
        for (size_t n = 0; n < cards.size(); ++n) {
            const CardCode card = cards[n];
            const Place from = Find(r, card);
            // A card that no hand holds is passed over; if the seat has a card at this position,
            // it stays.
            if (from.seat < 0)
                continue;
            const int count = Count(hand);
            // Within the seat's own count the two cards trade places, so no hand changes size.
            // With 3 cards held and 5 named, the first three are swapped in and the last two are
            // taken over, each leaving its holder one card shorter.
            if (static_cast<int>(n) < count) {
                r.hands[from.seat][from.slot] = hand[n];
                hand[n] = card;
                continue;
            }
            // Beyond the seat's cards: the card leaves its hand, which closes up.
            u16* source = r.hands[from.seat];
            // From slot 12 of 14 one card moves down. Without closing the gap, Count would stop at
            // it and lose the cards behind.
            std::memmove(source + from.slot, source + from.slot + 1,
                         (OLDMAID_HAND_SIZE - 1 - from.slot) * sizeof(u16));
            source[OLDMAID_HAND_SIZE - 1] = EMPTY_CARD;
            // Counted again, as the hand grows with each card moved. There is room: this branch
            // needs the count to be at most n, which is below the hand size.
            hand[Count(hand)] = card;
        }
        taken.insert(taken.end(), cards.begin(), cards.end());
    }
    return keys;
}

// The preset goes in first, so that the state ends the deal with the final hands and dealer.
void OldMaidGame::EndDeal()
{
    ApplyPresetDeal();
    oldMaidState->EndDeal();
}

void OldMaidGame::ApplyPresetDeal()
{
    OldMaidRecord& r = oldMaidState->Record();
    VIniFile* ini = application ? application->GetIniFile() : nullptr;
    if (!ini)
        return;
    std::string texts[OLDMAID_NUM_PLAYERS];
    for (int seat = 0; seat < OLDMAID_NUM_PLAYERS; ++seat) {
        char text[256] = "";
        ini->GetString(kPresetKeys[seat], "", text, sizeof text);
        texts[seat] = text;
    }
    ApplyOldMaidPresetHands(r, texts);
    // -1 stands for a missing key. A number that is no seat leaves the dealer alone but still
    // counts as asking for the summary.
    const int dealer = ini->GetInt("OldMaidDealer", -1);
    if (dealer >= 0 && dealer < OLDMAID_NUM_PLAYERS) {
        oldMaidState->SetDealer(dealer);
        // The first turn belongs to the seat after the dealer, so both must change together.
        oldMaidState->SetCurrentPlayer(OldMaidState::GetNextSeat(dealer));
    }
    // The summary is for whoever asked for a preset: ordinary play writes nothing.
    bool asked = dealer != -1;
    // The raw text counts, so a key that was ignored for a bad card still brings the summary,
    // which then shows the hands actually in play.
    for (const std::string& text : texts)
        asked = asked || !text.empty();
    if (!asked)
        return;
    DebugPrintf("\nSUMMARY: HANDS:\n");
    for (int seat = 0; seat < OLDMAID_NUM_PLAYERS; ++seat) {
        std::string line = std::string(kPresetKeys[seat]) + "=";
        for (u16 card : r.hands[seat])
            if (card != EMPTY_CARD)
                line += GetOldMaidCardText(card) + " ";
        DebugPrintf("%s\n", line.c_str());
    }
    DebugPrintf("OldMaidDealer=%d\n", r.dealer);
}
