#pragma once
// The Skat table in the real shell, headless, on a small room of its own: the state and the
// table display as the Skat room holds them, the flow's calls noted instead of made. Positions
// are laid out on the state directly, then the table is refreshed and drawn.
#include "SkatTestSupport.h"

#include "card/CardRoom.h"
#include "games/skat/SkatCardDisplay.h"
#include "games/skat/SkatDisplay.h"
#include "games/skat/SkatDisplayResources.h"
#include "games/skat/SkatDisplayRoom.h"
#include "games/skat/SkatPlayerDisplay.h"
#include "games/skat/SkatResources.h"
#include "games/skat/SkatRoomSeats.h"
#include "games/skat/SkatRoomInterface.h"
#include "games/skat/SkatSettingsPage.h"
#include "games/skat/SkatState.h"
#include "games/skat/SkatTray.h"
#include "shell/GameSettings.h"
#include "support/TableHarness.h"
#include "veklib/vekButton.h"

#include <string>
#include <vector>

// The state and the table with the flow's part noted.
class SkatTestRoom : public CardRoom, public SkatDisplayRoom {
public:
    ~SkatTestRoom() override
    {
        skatDisplayRoom = nullptr;
        delete skatDisplay;
        skatDisplay = nullptr;
        delete skatState;
        skatState = nullptr;
    }
    void Init() override
    {
        CardRoom::Init();
        SeatSkatPlayers(*this);
        skatDisplayRoom = this;
        skatState = new SkatState;
        skatState->ResetGames();
        skatDisplay = new SkatDisplay;
        skatDisplay->Init();
    }
    void BuildSettingsPage(vekTab* tab, vekTab*, SettingsDialog* dialog, i32) override
    {
        lengthItem = BuildSkatSettingsPage(tab, dialog);
    }
    void OnSettingsButtonClicked(SettingsDialog* dialog, i32, i32 id) override { OnSkatSettingsControlClicked(dialog, id); }
    void OnSettingsCheckBoxChanged(SettingsDialog* dialog, i32, i32 id) override { OnSkatSettingsControlClicked(dialog, id); }
    void ApplySettingsPage(SettingsDialog* dialog, i32) override { ApplySkatSettingsPage(dialog); }
    bool SettingsRequireNewGame(SettingsDialog* dialog, i32) override
    {
        return SkatSettingsRequireNewGame(dialog, lengthItem, CanDiscardGame());
    }
    bool CompactsSeats() override { return false; }
    i32 GetPlaqueView(bool highlighted) override { return highlighted ? 2300603 : 2300602; }
    bool CanDiscardGame() override { return skatState && skatState->IsFreshGame(); }
    void OnButtonClicked(i32 id) override
    {
        if (id == SKAT_BUTTON_TRAY_OK && skatState->GetGameStage() == SKAT_GS_EXCHANGE_SKAT && skatDisplay->tray)
            skatDisplay->tray->OnButton(id);
    }

    CardRoom& GetCardRoom() override { return *this; }
    bool IsBusy() override { return animating || IsScriptBusy(); }
    void ContinueGame(int ticks) override { continued.push_back(ticks); }
    void RunPlayCardScript(int player, CardCode card, SkatCardDisplay*) override { played.push_back({player, card}); }
    bool IsRamschEffectPending() override { return ramschEffectPending; }
    void OnSkatPushed() override { ++pushes; }
    void ClearEndOfHandFlags() override { ramschEffectPending = false; }
    void EndAnimation() override { animating = false; }

    bool animating = false;
    bool ramschEffectPending = false;
    int pushes = 0;
    i32 lengthItem = 0;
    std::vector<int> continued;
    std::vector<std::pair<int, CardCode>> played;
};

class SkatTestInterface : public SkatRoomInterface {
public:
    CardRoom* CreateRoom() override { return new SkatTestRoom; }
};

class SkatTable : public TableHarness {
protected:
    void Enter()
    {
        StartShell();
        GameSettings* settings = m_shell->GetLoggedInPlayer()->GetGameSettings();
        settings->showGettingStarted[SKAT_GAME_ID] = 0;
        settings->speechOn = 0;
        m_shell->replaced[SKAT_GAME_ID] = &m_interface;
        EnterRoom(SKAT_GAME_ID);
        room = dynamic_cast<SkatTestRoom*>(cardRoom);
        ASSERT_NE(room, nullptr);
        ASSERT_NE(skatDisplay, nullptr);
    }

    static SkatStateRecord& R() { return skatState->GetRecord(); }
    static void Set(SkatSettingsField field, i32 value)
    {
        SetSkatSetting(shell->GetGameSpecificSettings(SKAT_GAME_ID), field, value);
    }
    // The table laid out again and drawn.
    void Show(bool reveal = false)
    {
        skatDisplay->Refresh(reveal);
        Tick();
    }

    // A fresh deal with player 0 at the seat after the dealer's (forehand) unless told.
    static void Deal(int dealer = 2)
    {
        skatState->ResetGames();
        skatState->SetDealer(dealer);
        skatState->DealAll();
    }
    // The auction won by the player at 18; the others passed.
    static void WinAuction(int declarer)
    {
        skatState->SetBid(18);
        for (int p = 0; p < SKAT_NUM_PLAYERS; ++p)
            skatState->SetPassed(p, p != declarer);
        skatState->SetDeclarer(declarer);
        skatState->SetCurrentPlayer(declarer);
        skatState->SetPlayerToMove(declarer);
    }
    // The declarer has taken the skat up and holds twelve cards.
    static void Exchanging(int declarer)
    {
        WinAuction(declarer);
        skatState->SetGameStage(SKAT_GS_PICKUP_SKAT);
        skatState->SetGameStage(SKAT_GS_EXCHANGE_SKAT);
        skatState->PickUpSkat(declarer);
    }
    // Trick 1 of the contract, forehand to lead; the declarer laid his first two cards away.
    static void Playing(i32 contract, int declarer)
    {
        Exchanging(declarer);
        skatState->Discard(skatState->GetHandCard(declarer, 0), skatState->GetHandCard(declarer, 1));
        skatState->SetGameStage(SKAT_GS_CHOOSE_CONTRACT);
        skatState->SetContract(contract);
        skatState->SetGameStage(SKAT_GS_PLAYING);
        skatState->SetMultiplier(1);
        skatState->SetCurrentPlayer(skatState->GetForehand());
    }
    // The current player plays the card; the turn passes on.
    static void PlayInTurn(CardCode card)
    {
        const int p = skatState->GetCurrentPlayer();
        ASSERT_TRUE(skatState->PlayCard(p, card)) << "player " << p << " " << CardName(card);
        skatState->UpdateVoids();
        if (!skatState->IsTrickOver())
            skatState->AdvanceCurrentPlayer();
    }
    // The first legal card of the current player, the rules' sort order aside.
    static CardCode FirstLegal(bool legal = true)
    {
        const int p = skatState->GetCurrentPlayer();
        for (int i = 0; i < skatState->GetPlayerHandSize(p); ++i)
            if (skatState->IsLegalPlay(p, skatState->GetHandCard(p, i)) == legal)
                return skatState->GetHandCard(p, i);
        return EMPTY_CARD;
    }

    // Hands (as dealt and held) and the skat from card texts.
    static void SetHands(const char* south, const char* west, const char* east, const char* skat)
    {
        const char* hands[SKAT_NUM_PLAYERS] = {south, west, east};
        for (int p = 0; p < SKAT_NUM_PLAYERS; ++p) {
            SkatPlayerRecord& player = R().players[p];
            std::fill(std::begin(player.hand), std::end(player.hand), EMPTY_CARD);
            int i = 0;
            for (CardCode c : Cards(hands[p]))
                player.hand[i++] = c;
            std::copy(player.hand, player.hand + SKAT_HAND_SIZE, player.dealtHand);
        }
        const std::vector<CardCode> cards = Cards(skat);
        skatState->SetSkat(cards.at(0), cards.at(1));
    }
    // Grand declared by West, who leads (the club jack unless told); East follows (the spade
    // jack), and South, holding two jacks, hearts and clubs, is to play.
    void SouthFollowsAJackLead(const char* lead = "JC", const char* follow = "JS")
    {
        Deal(0);
        SetHands("JH JD 9H 10H QH KH AH 9C 10C QC", "JC 7S 8S 9S 10S QS KS AS 7H 8H",
                 "JS 7D 8D 9D 10D QD KD AD 7C 8C", "KC AC");
        WinAuction(1);
        R().gameStage = SKAT_GS_PLAYING;
        skatState->SetContract(SKATCT_GRAND);
        skatState->SetMultiplier(1);
        R().trickNumber = 1;
        skatState->SetCurrentPlayer(1);
        PlayInTurn(Card(lead));
        PlayInTurn(Card(follow));
        Show();
    }

    // The shown pool display of that card, or null.
    static SkatCardDisplay* Shown(CardCode card)
    {
        for (SkatCardDisplay* display : skatDisplay->cardPool)
            if (display->IsVisible() && display->GetCard() == card)
                return display;
        return nullptr;
    }
    static std::vector<SkatCardDisplay*> HandOf(int p)
    {
        std::vector<SkatCardDisplay*> cards;
        for (SkatCardDisplay* display : skatDisplay->seatDisplays[p]->handCards)
            if (display)
                cards.push_back(display);
        return cards;
    }

    SkatTestInterface m_interface;
    SkatTestRoom* room = nullptr;
};
