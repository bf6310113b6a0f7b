/*
 * Deals Pinochle hands without playing them, writes each deal with every player's trump values and
 * melds, and adds up how often certain melds occur. RunPinochleDeals sets up one game for the
 * variant, and for each hand starts it, writes the deal and passes each player to MeldHand.
 * MeldHand has the hand valued by Evaluate, then counts its melds under a trump suit. Both steps
 * change shared game state for a while and put it back, so that one player's evaluation does not
 * affect the next.
 */
#include "PinochleDealSim.h"

#include "card/HeadlessTable.h"
#include "games/pinochle/PinochleHeadless.h"

#include <string>
#include <vector>

namespace {

// Suit numbers index this string, so its order must follow the suit constants.
const char kSuitLetters[] = "-CDHS";

}  // namespace

std::string PinochlePhysicalCard(const PinochleGame& game, const PinochleCard* card)
{
    if (card == nullptr)
        return "-";
    // A Pinochle deck holds more than one card of the same rank and suit; the deck position after
    // the # tells them apart. The cast only serves IndexOf, which takes a pointer to a non-const
    // card.
    return PinCardText(card->rank, card->suit) + "#" + std::to_string(game.deck->IndexOf(const_cast<PinochleCard*>(card)));
}

void WritePinochleMeld(SimTranscript& transcript, int seat, int points, const std::string& entries)
{
    transcript.Print("meld %d points %d%s\n", seat, points, entries.c_str());
}

void WritePinochleDeal(PinochleGame& game, SimTranscript& transcript, long hand)
{
    transcript.Print("hand %ld dealer %d\n", hand, game.dealer);
    std::string deck;
    for (i32 i = 0; i < game.deck->Size(); ++i)
        deck += " " + PinCardText(game.deck->CardAt(i)->rank, game.deck->CardAt(i)->suit);
    transcript.Print("deck%s\n", deck.c_str());
    // The deal script's order: from the top of the deck, the player after the dealer first.
    std::vector<std::string> dealt(4);
    // The cards above the top index are the ones already dealt. With 48 cards and a top of 11 that
    // makes 48 - 1 - 11 = 36, at positions 47 down to 12.
    const int count = game.GetDeckSize() - 1 - game.deck->GetTop();
    int receiver = game.dealer;
    for (int k = 0; k < count; ++k) {
        receiver = game.GetNextPlayer(receiver);
        const PinochleCard* card = game.deck->CardAt(game.GetDeckSize() - 1 - k);
        // The turn-up gets a line of its own below instead of a place in a hand, though the
        // receiver has already moved on for it.
        if (card != game.trumpCard)
            dealt[receiver] += " " + PinochlePhysicalCard(game, card);
    }
    for (int p = 0; p < game.GetNumberOfPlayers(); ++p)
        transcript.Print("deal %d%s\n", p, dealt[p].c_str());
    if (game.trumpCard != nullptr) {
        transcript.Print("turnup %s\n", PinochlePhysicalCard(game, game.trumpCard).c_str());
        transcript.Print("trump %c\n", kSuitLetters[game.trumpSuit]);
    }
}

namespace {

// What the evaluation may change of a player, put back after it.
struct MeldState {
    bool dixDeclared = false;
    i8 count = 0;
    PinMeldEntry list[MELD_TILES] = {};
    i16 points = 0;
    i8 groups = 0;
    std::vector<u8> marks;
};

MeldState Save(const PinochlePlayer& player)
{
    MeldState state;
    state.dixDeclared = player.dixDeclared;
    state.count = player.iMeldsInList;
    for (int i = 0; i < MELD_TILES; ++i)
        state.list[i] = player.meldList[i];
    state.points = player.meldPoints;
    state.groups = player.hand.meldGroupCount;
    for (i32 i = 0; i < player.hand.Size(); ++i)
        state.marks.push_back(player.hand.CardAt(i)->GetMeldByte());
    return state;
}

void Restore(PinochlePlayer& player, const MeldState& state)
{
    player.dixDeclared = state.dixDeclared;
    player.iMeldsInList = state.count;
    for (int i = 0; i < MELD_TILES; ++i)
        player.meldList[i] = state.list[i];
    player.meldPoints = state.points;
    player.hand.meldGroupCount = state.groups;
    // The marks go back by position, so the hand must still hold the same cards in the same order
    // as when it was saved.
    for (i32 i = 0; i < player.hand.Size(); ++i)
        player.hand.CardAt(i)->SetMeldByte(state.marks[static_cast<size_t>(i)]);
}

// The bid evaluation as the auction runs it. In the turn-up variants it runs under the team
// auction's rules (the same deck and melds) on a fresh list, and the player is put back after.
int Evaluate(PinochleGame& game, HeadlessTableContext& context, PinochlePlayer& player, PinTrumpValues* values)
{
    // In an auction game the evaluation already runs under the right rules, and what it changes in
    // the player is left in place.
    if (game.IsAuctionGame())
        return game.ai->EvaluateBid(&player, values);
    const int variant = game.GetGameType();
    const MeldState saved = Save(player);
    // The trump suit belongs to the game and not to the player, so Save does not cover it and it
    // is kept separately.
    const i16 trump = game.trumpSuit;
    SetPinochleSetting(context.Settings(), PIN_GAME_TYPE, PGT_TEAMAUCTION);
    player.dixDeclared = false;
    const int best = game.ai->EvaluateBid(&player, values);
    SetPinochleSetting(context.Settings(), PIN_GAME_TYPE, variant);
    game.trumpSuit = trump;
    // trumpChoice is not among the saved fields, so the suit chosen by the evaluation outlasts
    // this call and MeldHand can write it.
    Restore(player, saved);
    return best;
}

void MeldHand(PinochleGame& game, HeadlessTableContext& context, PinochlePlayer& player, SimTranscript& transcript,
              PinochleDealCounts& counts)
{
    PinTrumpValues values;
    const int best = Evaluate(game, context, player, &values);
    std::string line;
    for (int t = CLUBS; t <= SPADES; ++t)
        line += " " + std::string(1, kSuitLetters[t]) + " " + std::to_string(values.value[t]) + " " +
                std::to_string(values.meld[t]);
    transcript.Print("value %d%s choice %c\n", player.seat, line.c_str(), kSuitLetters[player.trumpChoice]);
    const i16 turned = game.trumpSuit;
    // An auction deal has no turn-up to fix the trump, so the melds are counted under the suit
    // this player would choose. The other variants count under the trump already set, and the old
    // value returns before the next player is evaluated.
    if (game.IsAuctionGame())
        game.trumpSuit = player.trumpChoice;
    const int meld = game.ai->ComputeMeld(&player);
    game.trumpSuit = turned;
    std::string entries;
    int index = -1;
    for (int i = 0; i < player.iMeldsInList; ++i)
        entries += " " + PinMeldEntryText(player.meldList[i].meldType, player.meldList[i].suit, player.meldList[i].count);
    WritePinochleMeld(transcript, player.seat, meld, entries);
    const int pinochles = player.FindMeld(mtPinochle, 0, &index);
    ++counts.hands;
    // A hand with two pinochles counts in both totals, so the first is the number of hands with at
    // least one.
    counts.pinochle += pinochles >= 1 ? 1 : 0;
    counts.doublePinochle += pinochles >= 2 ? 1 : 0;
    counts.acesAround += player.FindMeld(mtAcesAround, 0, &index) >= 1 ? 1 : 0;
    counts.meld += meld;
    counts.value += best;
}

}  // namespace

PinochleDealCounts RunPinochleDeals(int variant, long deals, i32 seed, SimTranscript& transcript)
{
    HeadlessTableContext context(PINOCHLE_GAME_ID, PINOCHLE_SETTINGS_SIZE, seed);
    InitPinochleSettings(context.Settings());
    SetPinochleSetting(context.Settings(), PIN_GAME_TYPE, variant);
    HeadlessPinochleHost host;
    PinochleGame game(host);
    game.CreatePlayers();
    game.StartNewGame();
    PinochleDealCounts counts;
    for (long hand = 1; hand <= deals; ++hand) {
        // The first hand keeps the dealer and hand number that StartNewGame left.
        if (hand > 1) {
            // The dealer moves on by one after every hand.
            game.dealer = game.GetNextPlayer(game.dealer);
            // handNumber has 16 bits, so past 30000 it stays at 2, which fits and still differs
            // from a first hand. The transcript gets the full number from the loop.
            game.handNumber = static_cast<i16>(hand > 30000 ? 2 : hand);
        }
        StartHeadlessHand(game);
        WritePinochleDeal(game, transcript, hand);
        for (int p = 0; p < game.GetNumberOfPlayers(); ++p)
            MeldHand(game, context, *game.Player(p), transcript, counts);
        ++counts.deals;
    }
    return counts;
}
