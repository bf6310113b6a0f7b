#pragma once
// A poker table without a screen: the program's generator seeded, seat 0 a human and the chosen
// number of computers, the headless host, and the game set up and started on it.
#include "support/SourceTexts.h"
#include "PokerTestSupport.h"
#include "base/MessageTexts.h"
#include "card/HeadlessTable.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerHeadless.h"
#include "games/poker/table/PokerSettings.h"
#include "games/poker/table/PokerTalk.h"
#include "shell/SpeechRequest.h"
#include "veklib/vekScript.h"

#include <cstdlib>
#include <memory>
#include <string>


// A script that waits on a remark: counts the cues it gets.
class CountingScript : public vekScript {
public:
    void Wait(i32 ticks) override
    {
        ++cues;
        lastWait = ticks;
        vekScript::Wait(ticks);
    }
    int cues = 0;
    int lastWait = -1;
};

struct PokerTable {
    explicit PokerTable(int players = 8, i32 seed = 1234, int gameLength = 0)
        : context(POKER_GAME_ID, static_cast<int>(POKER_SETTINGS_SIZE), seed)
    {
        LoadSourceTexts();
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
