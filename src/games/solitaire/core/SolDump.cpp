/*
 * Builds text lines from a game by asking it through its own virtual methods, so the rule set's
 * overrides decide which piles, score and saved block appear. SolDumpLines gathers the lines and
 * uses SolPileName and SolStockText for its parts; SolPileFromName leads from a name back to a
 * pile number. Nothing is kept between calls.
 */
#include "games/solitaire/core/SolDump.h"

#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolHand.h"
#include "games/solitaire/core/SolSimulator.h"
#include "games/solitaire/core/SolStock.h"

#include <cstdio>

std::string SolPileName(Solitaire_Game& game, i32 pile)
{
    static const char kKinds[] = "tfdwr";
    SolHand* hand = game.GetHand(pile);
    // A missing pile gets kind -1 and so the same "?" as a kind beyond the letters.
    const i32 kind = hand ? hand->GetLayout() : -1;
    return std::string(1, kind >= 0 && kind <= SOL_PILE_RESERVE ? kKinds[kind] : '?') + std::to_string(pile);
}

i32 SolPileFromName(Solitaire_Game& game, const std::string& name)
{
    // Names are rebuilt and compared whole, so the letter must fit too: "t7" does not find pile 7
    // when its name is "f7".
    for (i32 p = 0; p < Solitaire_Game::GetNumHands(); ++p)
        if (game.GetHand(p) && SolPileName(game, p) == name)
            return p;
    return -1;
}

std::string SolStockText(Solitaire_Game& game)
{
    // The undealt cards stay in the deck, and a click turns them from its top down.
    Solitaire_Deck* deck = game.deck;
    std::string text = std::to_string(game.stock ? game.stock->Size() : 0);
    if (!game.stock)
        return text;
    // Cards in play are still in the deck's array, so the scan has to skip them.
    for (i32 i = deck->GetTop(); i >= 0; --i) {
        SolCard* card = deck->At(i);
        if (!card->inPlay) {
            text += ' ';
            // A face-down card's text loses its first character here; a face-up card's is kept
            // whole.
            text += SolSimCardText(card).substr(card->IsFaceUp() ? 0 : 1);
        }
    }
    return text;
}

std::vector<std::string> SolDumpLines(Solitaire_Game& game, const SolCounters& counters)
{
    std::vector<std::string> lines;
    for (i32 p = 0; p < Solitaire_Game::GetNumHands(); ++p) {
        SolHand* pile = game.GetHand(p);
        if (!pile)
            continue;
        std::string line = "pile " + SolPileName(game, p);
        for (i32 k = 0; k < pile->Size(); ++k)
            line += " " + SolSimCardText(pile->At(k));
        lines.push_back(line);
    }
    if (game.stock)
        lines.push_back("stock " + SolStockText(game));
    lines.push_back("moveCounter " + std::to_string(game.deck->moveCounter));
    lines.push_back("score " + std::to_string(game.GetScore()));
    lines.push_back(std::string("gameOver ") + (game.gameOver ? "1" : "0"));
    lines.push_back("passes " + std::to_string(game.passes));
    for (const auto& [name, value] : counters)
        lines.push_back("counter " + name + " " + std::to_string(value));
    const i32 size = game.GetSaveGameSize();
    if (size > 0) {
        std::vector<u8> block(static_cast<size_t>(size));
        game.SaveGame(block.data());
        std::string hex = "block";
        // "block", a space and two digits a byte: 10 bytes make 26 characters.
        hex.reserve(6 + 2 * block.size());
        hex += ' ';
        for (const u8 byte : block) {
            char two[3];
            std::snprintf(two, sizeof two, "%02x", byte);
            hex += two;
        }
        lines.push_back(hex);
    }
    return lines;
}
