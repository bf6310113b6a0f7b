#pragma once
// Hearts in the real shell, headless: the room entered as from the games menu, South played by
// scripted clicks and drops, the computer seats by the program itself.
#include "card/CardCodes.h"
#include "card/TableText.h"
#include "card/TrickTable.h"
#include "games/hearts/HeartsAI.h"
#include "games/hearts/HeartsDialogs.h"
#include "games/hearts/HeartsDisplay.h"
#include "games/hearts/HeartsGame.h"
#include "games/hearts/HeartsRoom.h"
#include "games/hearts/HeartsScripts.h"
#include "games/hearts/HeartsSettings.h"
#include "games/hearts/HeartsState.h"
#include "shell/GameSettings.h"
#include "support/TableHarness.h"
#include "veklib/vekButton.h"
#include "veklib/vekShell.h"

#include <cstring>
#include <string>

class HeartsTable : public TableHarness {
protected:
    explicit HeartsTable(i32 seed = 12345) : TableHarness("SkipMovie=1\n", seed) {}

    // The logged-in player at that play speed (the value, 10 minus the slider), then the room.
    // Table talk off unless asked: the lines take their time.
    void Enter(i32 speed = 3, bool speech = false)
    {
        StartShell();
        GameSettings* settings = m_shell->GetLoggedInPlayer()->GetGameSettings();
        settings->playDelay = static_cast<i8>(speed);
        settings->showGettingStarted[HEARTS_GAME_ID] = 0;
        settings->speechOn = speech ? 1 : 0;
        settings->animationsOn = 1;
        EnterRoom(HEARTS_GAME_ID);
        ASSERT_NE(heartsRoom, nullptr);
        ASSERT_NE(heartsState, nullptr);
    }

    HeartsGameSettings Options() { return HeartsGameSettings::Load(m_shell->GetGameSpecificSettings(HEARTS_GAME_ID)); }
    void SetOptions(const HeartsGameSettings& s) { s.Store(m_shell->GetGameSpecificSettings(HEARTS_GAME_ID)); }

    static HeartsStateRecord& Record() { return heartsState->GetRecord(); }
    static bool DialogOpen() { return shell->GetDialog() != nullptr; }
    // South may act: its turn, no animation, no dialog.
    static bool SouthToAct()
    {
        return Record().trickNumber >= 1 && heartsState->GetHand(0)[0] != EMPTY_CARD &&
               heartsState->GetCurrentPlayer() == 0 && !heartsRoom->IsScriptBusy() && !heartsRoom->IsFlowPending() &&
               !DialogOpen() &&
               heartsState->GetPlayerCardPlayed(0) == EMPTY_CARD;
    }
    static bool StandingsOpen()
    {
        return heartsDisplay->standingsDialog->IsOpen() || heartsDisplay->replayStandingsDialog->IsOpen();
    }

    // The display showing that card of South's hand, or null.
    static HeartsCardDisplay* SouthCard(u16 card)
    {
        for (HeartsCardDisplay* display : heartsDisplay->playerDisplays[0]->handCardDisplays)
            if (display->IsVisible() && display->GetCard() == card)
                return display;
        return nullptr;
    }
    static void RightClickCard(u16 card)
    {
        HeartsCardDisplay* display = SouthCard(card);
        ASSERT_NE(display, nullptr) << CardName(card);
        RightClickShownCard(display);
    }
    // Drags the card so that its top left corner lands at (left, top).
    static void DropCard(u16 card, i32 left, i32 top)
    {
        HeartsCardDisplay* display = SouthCard(card);
        ASSERT_NE(display, nullptr) << CardName(card);
        DropShownCard(display, left, top);
    }

    // South's move as the computer player would choose it, by right click or by drag and drop.
    void SouthMoves(bool drop)
    {
        if (heartsState->GetNextPasser() == 0) {
            // The computer player picks from a whole hand only.
            u16 cards[3] = {};
            const u16* chosen = Record().seats[0].passCards;
            if (chosen[0] || chosen[1] || chosen[2]) {
                for (int i = 0, k = 0; i < 3; ++i)
                    if (!chosen[i])
                        cards[k++] = heartsState->GetHand(0)[i];
            } else {
                heartsAI->ChoosePassCards(0, 2, cards);
            }
            for (u16 c : cards) {
                if (!c)
                    continue;
                if (drop)
                    DropCard(c, 250, 150);
                else
                    RightClickCard(c);
                Ticks(2);
            }
            Key(13);  // the pass button
            return;
        }
        const u16 card = heartsAI->ChooseCard(0, 2);
        if (!card) {
            std::string hand;
            for (int i = 0; i < 13; ++i)
                hand += CardName(heartsState->GetHand(0)[i]) + " ";
            ADD_FAILURE() << "trick " << int(Record().trickNumber) << " leader " << int(Record().leader) << " hand " << hand
                          << " table " << Record().seats[0].cardPlayed << " " << Record().seats[1].cardPlayed << " "
                          << Record().seats[2].cardPlayed << " " << Record().seats[3].cardPlayed << " next " << heartsState->GetNextPlayer() << " passer " << heartsState->GetNextPasser();
            return;
        }
        if (drop)
            DropCard(card, 260, 160);
        else
            RightClickCard(card);
    }

    // Plays on, South by the computer player's choices, until the condition holds; the
    // standings are closed with Enter. False after the limit of steps; each step runs that
    // many ticks in one cycle of the program, as a busy program catches up.
    bool PlayUntil(const std::function<bool()>& done, i32 limit, bool closeStandings = true, i32 ticksPerStep = 1)
    {
        i32 moves = 0;
        for (i32 i = 0; i < limit; ++i) {
            if (done())
                return true;
            if (SouthToAct())
                SouthMoves(++moves % 2 == 0);
            else if (closeStandings && StandingsOpen() && !heartsDisplay->reviewDialog->IsOpen())
                Key(13);
            SetTick(Now() + static_cast<u32>(ticksPerStep));
            m_shell->Doit();
        }
        return done();
    }
};
