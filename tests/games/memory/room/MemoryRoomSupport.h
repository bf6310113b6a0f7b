#pragma once
// Memory Match in the real shell, headless: the room entered from the games menu or the variation
// dialog, the cards turned by scripted clicks, the standings closed by their OK button.
#include "games/memory/MemoryCard.h"
#include "games/memory/MemoryGame.h"
#include "games/memory/MemoryPlayers.h"
#include "games/memory/MemoryResources.h"
#include "games/memory/MemoryRoom.h"
#include "games/memory/MemoryRoomInterface.h"
#include "games/memory/MemoryScripts.h"
#include "games/memory/MemorySettings.h"
#include "games/memory/MemoryStandingsDialog.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "support/TableHarness.h"

#include <functional>
#include <string>
#include <vector>

class MemoryRoomTable : public TableHarness {
protected:
    explicit MemoryRoomTable(const std::string& settings = "SkipMovie=1\n", i32 seed = 12345)
        : TableHarness(settings, seed)
    {
    }

    // The logged-in player (and a second human in seat 1 for two players) at that play speed,
    // the options set, then the variant from the game's submenu.
    void Enter(int players, i32 speed = 3, const std::function<void(u8*)>& options = {})
    {
        StartShell();
        Prepare(m_shell->GetLoggedInPlayer(), speed, options);
        if (players == 2)
            Prepare(&LogIn(m_secondName.c_str(), "user1.log", 1), speed, options);
        Tick();
        ASSERT_TRUE(shell->GetRoomInterface(MEMORY_GAME_ID)
                        ->DoMenuCommand(players == 1 ? MEMORY_MENU_ONE_PLAYER : MEMORY_MENU_TWO_PLAYERS, MEMORY_MENU));
        ASSERT_TRUE(RunUntil([] { return memoryRoom != nullptr && memoryGame != nullptr; }, 200));
    }

    static void Prepare(Player* player, i32 speed, const std::function<void(u8*)>& options)
    {
        GameSettings* settings = player->GetGameSettings();
        settings->playDelay = static_cast<i8>(speed);
        settings->showGettingStarted[MEMORY_GAME_ID] = 0;
        if (options)
            options(player->GetGameBlock(MEMORY_GAME_ID));
    }

    u8* Block(int seat = 0) { return m_shell->GetPlayer(seat)->GetGameBlock(MEMORY_GAME_ID); }
    static const MemoryCore& Core() { return memoryGame->Core(); }
    static vekScript* RoomScript() { return memoryRoom->GetScript(); }
    // The table waits for a card: the room script idles in its play state, nothing runs.
    static bool WaitsForCard()
    {
        return memoryGame && !memoryGame->IsBusy() && RoomScript()->GetState() == MEMORY_ROOM_WAIT_TURN &&
               RoomScript()->GetWakeTick() == 0 && !RoomScript()->GetSubScript() && !shell->GetDialog();
    }
    static bool StandingsOpen()
    {
        MemoryStandingsDialog* standings = memoryGame ? memoryGame->GetStandings() : nullptr;
        return standings && shell->GetDialog() == standings;
    }
    void TurnCell(int cell) { Click(memoryGame->GetCard(cell)); }
    // A face-down cell of the same picture, or of a wild card, -1 when none.
    static int PartnerOf(int cell)
    {
        for (int other = 0; other < Core().Cards(); ++other)
            if (other != cell && Core().IsOnTable(other) &&
                (Core().Rank(other) == Core().Rank(cell) || Core().Rank(cell) == MEMORY_WILD_RANK))
                return other;
        return -1;
    }
    static int FirstOnTable(int from = 0)
    {
        for (int cell = from; cell < Core().Cards(); ++cell)
            if (Core().IsOnTable(cell))
                return cell;
        return -1;
    }
    // One turn by clicks: a match, or a miss when asked for and possible.
    void PlayTurn(bool miss)
    {
        const int first = FirstOnTable();
        if (first < 0) {
            ADD_FAILURE() << "the table waits with no card on it";
            return;
        }
        int second = PartnerOf(first);
        if (miss)
            for (int cell = first + 1; cell < Core().Cards(); ++cell)
                if (Core().IsOnTable(cell) && Core().Rank(cell) != Core().Rank(first) &&
                    Core().Rank(cell) != MEMORY_WILD_RANK && Core().Rank(first) != MEMORY_WILD_RANK) {
                    second = cell;
                    break;
                }
        TurnCell(first);
        if (second >= 0)
            TurnCell(second);
    }
    // Turns until the condition holds, every third turn a miss; false after the tick limit.
    bool PlayUntil(const std::function<bool()>& done, i32 limit)
    {
        for (i32 i = 0; i < limit; ++i) {
            if (done())
                return true;
            if (WaitsForCard())
                PlayTurn(m_missingSeat >= 0 ? Core().CurrentPlayer() == m_missingSeat : ++m_turns % 3 == 0);
            Tick();
        }
        return done();
    }

    int m_turns = 0;
    // The second human of two players; the seat PlayUntil makes miss every turn it can (-1: every
    // third turn a miss, whoever plays), so that the other one wins.
    std::string m_secondName = "Bea";
    int m_missingSeat = -1;
};
