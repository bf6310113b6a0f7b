#pragma once
// A dealt Pinochle table in the real card shell, headless: a human (Ann) at South, the game on
// its headless host, and an actor on the main plane for every card of the deck. The hand flow's
// checks are the test's to answer.
#include "games/pinochle/PinochleCardActor.h"
#include "games/pinochle/PinochleCardChecks.h"
#include "games/pinochle/PinochleFigures.h"
#include "games/pinochle/PinochleHeadless.h"
#include "games/pinochle/PinochleSettings.h"
#include "games/pinochle/PinochleTableScreen.h"
#include "shell/Shell.h"
#include "support/TableHarness.h"

#include <memory>
#include <vector>

// Answers as the test sets them and notes every reason shown.
struct TestCardChecks : PinochleCardChecks {
    bool MayHumanAct() override { return mayAct; }
    bool IsLegalPlay(const PinochleCard* card, i16* reason) override
    {
        (void)card;
        *reason = legal ? 0 : 3;
        return legal;
    }
    void ShowIllegalReason(i16 reason) override { shownReasons.push_back(reason); }

    bool mayAct = true;
    bool legal = true;
    std::vector<i16> shownReasons;
};

// The headless host with the seats' figures and the table on screen; a card's flight is noted
// with the point it starts from.
struct ShellFiguresHost : HeadlessPinochleHost {
    bool HasCharacter(int seat) override { return PinochleFigures::HasCharacter(seat); }
    void PlaceCharacter(int seat, i32 x, i32 y) override { PinochleFigures::PlaceCharacter(seat, x, y); }
    void ShowCharacter(int seat, bool shown) override { PinochleFigures::ShowCharacter(seat, shown); }
    bool GetPlaquePoint(int seat, i32* x, i32* y) override { return PinochleFigures::GetPlaquePoint(seat, x, y); }
    void MoveCard(PinochleCard& card, i32 x, i32 y, bool wakeScript) override
    {
        flightStarts.push_back({card.x, card.y});
        HeadlessPinochleHost::MoveCard(card, x, y, wakeScript);
    }
    void RedrawWindow() override
    {
        HeadlessPinochleHost::RedrawWindow();
        if (screen)
            screen->Redraw();
    }
    void ForgetCards() override
    {
        if (screen)
            screen->ForgetCards();
    }
    std::vector<std::pair<i32, i32>> flightStarts;
    PinochleTableScreen* screen = nullptr;
};

class PinochleTableTest : public TableHarness {
protected:
    // The shell with Ann at South and her picture, computer characters in the other seats.
    void SeatTable(int playDelay = 0)
    {
        StartShell().GetLoggedInPlayer()->GetGameSettings()->playDelay = static_cast<i8>(playDelay);
        m_shell->GetPlayer(0)->CreateCharacter(-1, nullptr, true);
        for (i32 seat = 1; seat < 4; ++seat) {
            m_shell->GetPlayer(seat)->Reset(seat, SEAT_KIND_EMPTY);
            m_shell->GetPlayer(seat)->CreateCharacter(seat + 2, nullptr, true);
        }
    }
    // A game of the variant dealt at the seated table, every card on the table plane.
    void Deal(int variant, int playDelay = 0)
    {
        SeatTable(playDelay);
        u8* block = shell->GetGameSpecificSettings(PINOCHLE_GAME_ID);
        ASSERT_NE(block, nullptr);
        SetPinochleSetting(block, PIN_GAME_TYPE, variant);
        game = std::make_unique<PinochleGame>(host);
        game->CreatePlayers();
        screen = std::make_unique<PinochleTableScreen>(*game, checks, shell->pMainPlane);
        host.screen = screen.get();
        game->StartNewGame();
        StartHeadlessHand(*game);
        UpdateAll();
    }
    // The hand is being played: trump named, every meld made, South to play.
    void ReadyToPlay()
    {
        game->trumpChosen = true;
        for (int i = 0; i < game->GetNumberOfPlayers(); ++i)
            game->Player(i)->didMeld = true;
        game->currentPlayer = 0;
    }
    void UpdateAll()
    {
        screen->Update();
        Tick();
    }
    PinochleCardActor& ActorOf(const PinochleCard* card)
    {
        PinochleCardActor* actor = screen->ActorOf(card);
        EXPECT_NE(actor, nullptr) << "no actor for the card";
        return *actor;
    }
    // The table's screen goes before the game it shows.
    void CloseTable()
    {
        host.screen = nullptr;
        screen.reset();
        game.reset();
    }
    PinochlePlayer& South() { return *game->Player(0); }
    // The card of South's hand at the index, and its actor.
    PinochleCardActor& SouthCard(int index) { return ActorOf(South().hand.CardAt(index)); }

    ShellFiguresHost host;
    TestCardChecks checks;
    std::unique_ptr<PinochleGame> game;
    std::unique_ptr<PinochleTableScreen> screen;

    void TearDown() override { CloseTable(); }
};
