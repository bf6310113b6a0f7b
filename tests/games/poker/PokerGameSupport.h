#pragma once
// A poker table without a screen: the program's generator seeded, seat 0 a human and the chosen
// number of computers, the headless host, and the game set up and started on it.
#include "PokerTestSupport.h"
#include "base/MessageTexts.h"
#include "card/HeadlessTable.h"
#include "games/poker/PokerGame.h"
#include "games/poker/PokerHeadless.h"
#include "games/poker/PokerSettings.h"

#include <cstdlib>
#include <memory>
#include <string>

// The program's texts, read once from the sources.
inline void LoadPokerTexts()
{
    static const bool loaded = [] {
        const char* source = std::getenv("ZELBO_SOURCE_DIR");
        const std::string root =
            source ? source : std::string(__FILE__).substr(0, std::string(__FILE__).rfind("/tests/"));
        return LoadStringsFromFile((root + "/assets/strings.txt").c_str());
    }();
    (void)loaded;
}

struct PokerTable {
    explicit PokerTable(int players = 8, i32 seed = 1234, int gameLength = 0)
        : context(POKER_GAME_ID, static_cast<int>(POKER_SETTINGS_SIZE), seed)
    {
        LoadPokerTexts();
        context.SeatComputers(players);
        SetGameLength(gameLength);
        game = std::make_unique<PokerGame>(host);
        game->SetupTable();
        game->StartGame();
    }
    void SetGameLength(int length)
    {
        PokerSettings settings = ReadPokerSettings(context.Settings(), POKER_SETTINGS_SIZE);
        settings.nGameLength = length;
        WritePokerSettings(settings, context.Settings(), POKER_SETTINGS_SIZE);
    }
    PokerSettings Settings() { return ReadPokerSettings(context.Settings(), POKER_SETTINGS_SIZE); }
    PokerPlayer& Seat(int seat) { return *game->GetPlayer(seat); }

    HeadlessTableContext context;
    PokerHeadlessHost host;
    std::unique_ptr<PokerGame> game;
};
