#pragma once
// The Spades room on the table harness: a human at South and three computer players, with
// helpers that bid and play South's part through the table's buttons and cards, and the sounds
// the shell plays noted.
#include "games/spades/SpadesDialogs.h"
#include "games/spades/SpadesDisplay.h"
#include "games/spades/SpadesGame.h"
#include "games/spades/SpadesRecord.h"
#include "games/spades/SpadesRoom.h"
#include "games/spades/SpadesState.h"
#include "shell/GameSettings.h"
#include "support/TableHarness.h"
#include "veklib/vekButton.h"
#include "veklib/vekEvent.h"

#include <functional>
#include <string>
#include <vector>

// The record as it is written, for comparing whole records.
inline std::vector<u8> RecordBytes(const SpadesRecord& record)
{
    std::vector<u8> bytes(SPADES_RECORD_SIZE);
    WriteSpadesRecord(record, bytes.data());
    return bytes;
}

// The table's card shell (which may seat chosen characters) with the sounds it plays noted.
class SpadesRoomShell : public TableCardShell {
public:
    i32 PlaySound(i32 number, vekScript* client, i32 loopCount, i32 volume, i32 pan) override
    {
        sounds.push_back(number);
        return TableCardShell::PlaySound(number, client, loopCount, volume, pan);
    }
    std::vector<i32> sounds;
};

class SpadesRoomTest : public TableHarness {
protected:
    explicit SpadesRoomTest(i32 seed = 2024) : TableHarness("SkipMovie=1\n", seed) {}

    // The shell with a human at South (its play speed and chattiness given), still on no room.
    SpadesRoomShell& MakeSpadesShell(i32 playDelay = 0)
    {
        // As the harness's StartShell, with the shell that notes its sounds.
        auto owned = std::make_unique<SpadesRoomShell>();
        m_spadesShell = owned.get();
        m_shell = std::move(owned);
        m_shell->CopyProductTexts();
        m_shell->Init();
        // Presses follow each other at once here; as double clicks they would play cards.
        m_shell->doubleClickEnabled = false;
        Player& ann = LogIn(m_humanName.empty() ? "Ann" : m_humanName.c_str());
        if (m_shellStarted)
            m_shellStarted();
        GameSettings* settings = ann.GetGameSettings();
        settings->playDelay = static_cast<i8>(playDelay);
        settings->chattiness = 0;
        settings->speechOn = 0;
        settings->animationsOn = 0;
        settings->showGettingStarted[SPADES_GAME_ID] = 0;
        // A player file of its own, so that saved games find the player again.
        m_shell->SaveLoggedInPlayer();
        return *m_spadesShell;
    }

    void EnterSpades()
    {
        EnterRoom(SPADES_GAME_ID);
        ASSERT_NE(spadesRoom, nullptr);
        ASSERT_NE(spadesDisplay, nullptr);
    }
    // Ticks of the program's cycle; the test's observer, when set, looks at the table after each.
    void Tick(i32 n = 1)
    {
        for (i32 i = 0; i < n; ++i) {
            TableHarness::Tick();
            if (onTick)
                onTick();
        }
    }
    bool RunUntil(const std::function<bool()>& done, i32 limit = 20000)
    {
        for (i32 i = 0; i < limit; ++i) {
            if (done())
                return true;
            Tick();
        }
        return done();
    }
    std::function<void()> onTick;

    SpadesState& S() { return *spadesState; }
    SpadesRecord& R() { return spadesState->Record(); }
    SpadesBidDisplay& Bid() { return *spadesDisplay->GetBidDisplay(); }
    SpadesStandingsDialog& Standings(i32 which = 1) { return *spadesDisplay->GetStandings(which); }
    SpadesReviewTricksDialog& Review() { return *spadesDisplay->GetReview(); }
    bool IsIdle() { return !spadesRoom->IsScriptBusy(); }

    // Waits for the human's turn to bid, to play, or the standings.
    enum class Turn { Bid, Play, Standings, Timeout };
    Turn WaitForHuman(i32 maxTicks = 20000)
    {
        Turn turn = Turn::Timeout;
        RunUntil(
            [&] {
                if (Standings(1).IsOpen() || Standings(2).IsOpen())
                    turn = Turn::Standings;
                else if (Bid().IsShown() && IsIdle())
                    turn = Turn::Bid;
                else if (IsIdle() && S().GetTrickNumber() >= 1 && S().GetTrickNumber() <= SPADES_NUM_TRICKS &&
                         S().IsBiddingOver() && !S().IsTrickComplete() && S().GetNextToPlay() == 0 &&
                         spadesRoom->GetScript() && spadesRoom->GetScript()->GetWakeTick() == 0)
                    turn = Turn::Play;
                else
                    return false;
                return true;
            },
            maxTicks);
        return turn;
    }

    // The first card of South's hand the rules allow; none while South is not to play.
    CardCode FirstLegalCard()
    {
        if (S().GetCurrentPlayer() != 0)
            return EMPTY_CARD;
        for (u16 card : R().players[0].hand) {
            int reason = 0;
            if (card != EMPTY_CARD && !S().WasCardPlayed(card) && S().IsLegalPlay(0, card, &reason))
                return card;
        }
        return EMPTY_CARD;
    }

    using TableHarness::Drag;
    // Drags a card display by a point near its top left corner so that its corner lands on (x, y).
    void Drag(SpadesCardDisplay* card, i32 x, i32 y)
    {
        i32 fromX, fromY;
        WindowPoint(card, 5, 5, &fromX, &fromY);
        Drag(fromX, fromY, x + 5, y + 5);
    }
    void RightClick(SpadesCardDisplay* card)
    {
        i32 x, y;
        WindowPoint(card, 5, 5, &x, &y);
        Click(x, y, true);
    }

    // Bids by the panel's buttons: look, then the number (0 for nil).
    void BidByButtons(i32 bid)
    {
        if (Bid().GetLookButton()->IsEnabled())
            Click(Bid().GetLookButton());
        Click(bid == 0 ? Bid().GetNilButton() : Bid().GetNumberButton(bid));
    }

    // South plays its first legal card with a right click on it.
    bool PlayFirstLegalCard()
    {
        const CardCode card = FirstLegalCard();
        SpadesCardDisplay* display = spadesDisplay->GetPlayer(0)->FindHandCard(card);
        if (!display)
            return false;
        RightClick(display);
        return true;
    }

    // Plays South's part until the hand's standings are up; false when the table stalls.
    bool PlayHand(i32 bid = 3)
    {
        for (i32 step = 0; step < 200; ++step) {
            switch (WaitForHuman()) {
            case Turn::Standings:
                return true;
            case Turn::Bid:
                BidByButtons(bid);
                break;
            case Turn::Play:
                if (!PlayFirstLegalCard())
                    return false;
                break;
            case Turn::Timeout:
                return false;
            }
        }
        return false;
    }

    // Plays on until done holds, South's part given through his own input: each bid on the
    // panel's buttons (the number the chooser names, 0 for nil), each card a right click or
    // (every other one) a drag to the middle of the table, the standings closed with their OK.
    bool PlayUntil(const std::function<bool()>& done, i32 limit, const std::function<i32()>& bid = {},
                   bool closeStandings = true)
    {
        i32 cards = 0;
        for (i32 i = 0; i < limit; ++i) {
            if (done())
                return true;
            const Turn turn = WaitForHuman(0);
            if (turn == Turn::Standings && closeStandings) {
                Click((Standings(1).IsOpen() ? Standings(1) : Standings(2)).GetOkButton());
            } else if (turn == Turn::Bid) {
                BidByButtons(bid ? bid() : 3);
            } else if (turn == Turn::Play) {
                const CardCode card = FirstLegalCard();
                if (SpadesCardDisplay* display = card == EMPTY_CARD ? nullptr : spadesDisplay->GetPlayer(0)->FindHandCard(card)) {
                    if (cards++ % 2 == 0)
                        RightClick(display);
                    else
                        Drag(display, 250, 170);
                }
            }
            Tick();
        }
        return done();
    }

    // The next frame, kept as <build>/review/<name>.png.
    bool Screenshot(const std::string& name)
    {
        m_shell->pMainPlane->InvalidateAll();
        Tick();
        return WriteFrame(name);
    }

    i32 CountSounds(i32 number) const
    {
        i32 n = 0;
        for (i32 s : m_spadesShell->sounds)
            n += s == number;
        return n;
    }

    SpadesRoomShell* m_spadesShell = nullptr;
};
