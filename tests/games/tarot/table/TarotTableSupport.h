#pragma once
// The French Tarot table in the real card shell, headless, before its own room exists: a test
// room answers the shell (buttons, the settings page, whether the game may be discarded) and
// drives the real flow from its room script; the flow's host puts the real display on screen
// and ends every animation at once with the record change its script makes. Ann plays South,
// the computer seats follow the scripted decisions of the rules tests.
#include "card/CardRoom.h"
#include "card/ProvisionalRoomInterface.h"
#include "card/TableScript.h"
#include "games/tarot/TarotBidDialog.h"
#include "games/tarot/TarotCardDisplay.h"
#include "games/tarot/TarotDeclareDialog.h"
#include "games/tarot/TarotDisplay.h"
#include "games/tarot/TarotDisplayResources.h"
#include "games/tarot/TarotPanels.h"
#include "games/tarot/TarotSettingsPage.h"
#include "games/tarot/TarotStandings.h"
#include "games/tarot/TarotTestSupport.h"
#include "shell/GameSettings.h"
#include "support/TableHarness.h"
#include "veklib/vekButton.h"
#include "veklib/vekCheckBox.h"
#include "veklib/vekRadioButton.h"
#include "veklib/vekScript.h"
#include "veklib/vekView.h"

#include <cstring>
#include <memory>
#include <string>

// Its only work is the flow's next step.
class TarotTestRoomScript : public vekScript {
public:
    void HandleState() override
    {
        if (tarotGame)
            tarotGame->DoNextAction();
    }
};

// The flow's requests answered on the screen: the display refreshes, the room script comes back,
// refusals and standings show; animations and speech end at once.
class TarotScreenHost : public TarotHeadlessHost {
public:
    void Refresh() override
    {
        if (tarotDisplay)
            tarotDisplay->Refresh();
    }
    void Resume(int ticks) override
    {
        if (cardRoom)
            cardRoom->ContinueAfter(ticks);
    }
    void SpeakRemark(const SpeechRequest&, int delayTicks) override { Resume(delayTicks); }
    void ShowBidPanel(int) override
    {
        if (tarotDisplay && tarotDisplay->GetBidDialog()->IsClosed())
            tarotDisplay->GetBidDialog()->Open();
    }
    void ShowStandings() override
    {
        if (tarotDisplay)
            tarotDisplay->ShowStandings();
    }
    void PlayWinAnimation() override { Resume(0); }
    void PlaySound(i32 sound) override { PlayTableSound(sound); }
    void ShowRefusal(int reason) override
    {
        refusals.push_back(reason);
        if (tarotDisplay)
            tarotDisplay->ShowRefusal(reason);
    }
    int DoMessageBox(const char* text, const char* caption, u32 flags) override
    {
        return ShowMessageBox(text, caption, flags);
    }
    bool IsReplaying() override { return cardRoom && cardRoom->IsReplaying(); }
    void SetReplaying(bool on) override
    {
        if (cardRoom)
            cardRoom->SetReplaying(on);
    }
};

class TarotTestRoom : public CardRoom {
public:
    void Init() override
    {
        CardRoom::Init();
        tarotState = new TarotState;
        tarotState->Init();
        tarotState->playSound = [](i32 sound) { PlayTableSound(sound); };
        tarotGame = new TarotGame(host, decisions);
        host.SetGame(tarotGame);
        tarotDisplay = new TarotDisplay;
        tarotDisplay->Init();
        SetScript(new TarotTestRoomScript);
        GetScript()->CancelWait();
    }
    ~TarotTestRoom() override
    {
        SetScript(nullptr);
        delete tarotDisplay;
        tarotDisplay = nullptr;
        delete tarotGame;
        tarotGame = nullptr;
        delete tarotState;
        tarotState = nullptr;
    }
    void OnButtonClicked(i32 id) override
    {
        if (tarotDisplay)
            tarotDisplay->OnButton(id);
    }
    void RefreshDisplay() override
    {
        if (tarotDisplay)
            tarotDisplay->Refresh();
    }
    bool CanDiscardGame() override { return !tarotState || tarotState->CanDiscard(); }
    void BuildSettingsPage(vekTab*, vekTab*, SettingsDialog* dialog, i32) override
    {
        shownGameEnd = BuildTarotSettingsPage(dialog);
    }
    void ApplySettingsPage(SettingsDialog* dialog, i32) override { ApplyTarotSettingsPage(dialog); }
    bool SettingsRequireNewGame(SettingsDialog* dialog, i32) override
    {
        return TarotSettingsRequireNewGame(dialog, shownGameEnd, CanDiscardGame());
    }
    // The name plates of the Tarot table.
    i32 GetPlaqueView(bool highlighted) override { return highlighted ? 2300601 : 2300600; }
    i32 GetSeatX(i32 seat) override { return Layout(seat).characterX; }
    i32 GetSeatY(i32 seat) override { return Layout(seat).characterY; }

    static TarotSeatLayout Layout(i32 seat)
    {
        TarotSeatLayout layout{};
        TarotDisplay::GetSeatLayout(seat, &layout);
        return layout;
    }

    TarotScreenHost host;
    ScriptedDecisions decisions;
    i32 shownGameEnd = -1;
};

inline TarotTestRoom* TarotRoomOf() { return dynamic_cast<TarotTestRoom*>(cardRoom); }

class TarotTestInterface : public ProvisionalRoomInterface {
public:
    TarotTestInterface()
        : ProvisionalRoomInterface({"tarot", 4, 4, {4, 4, 1, 1, 3, 3}, TAROT_SETTINGS_SIZE, InitTarotSettings},
                                   TAROT_TEXT_BASE)
    {
    }
    CardRoom* CreateRoom() override { return new TarotTestRoom; }
};

class TarotScreenTable : public TableHarness {
protected:
    explicit TarotScreenTable(const std::string& settings = "SkipMovie=1\n") : TableHarness(settings) {}

    void Enter()
    {
        StartShell();
        m_shell->replaced[TAROT_GAME_ID] = &m_interface;
        GameSettings* settings = m_shell->GetLoggedInPlayer()->GetGameSettings();
        settings->playDelay = 0;
        settings->showGettingStarted[TAROT_GAME_ID] = 0;
        EnterRoom(TAROT_GAME_ID);
        ASSERT_NE(TarotRoomOf(), nullptr);
        ASSERT_NE(tarotDisplay, nullptr);
        tarotAssertsSeen = 0;
        SetAssertObserver([](const char* expression, const char*, int) {
            recordedAsserts.push_back(expression);
            ++tarotAssertsSeen;
        });
    }

    static TarotRecord& R() { return tarotState->Record(); }
    static TarotDisplay& D() { return *tarotDisplay; }

    // A hand just dealt by the dealer from a shuffled deck: hands sorted, nothing bid.
    static void Deal(int dealer)
    {
        tarotState->NewGame();
        R().dealer = (dealer + 1) % TAROT_NUM_PLAYERS;
        tarotState->NewHand();
        tarotState->FillDeck();
        tarotState->DistributeDeck();
        for (int seat = 0; seat < TAROT_NUM_PLAYERS; ++seat)
            tarotState->SortHand(seat);
        R().trickNumber = 1;
    }
    static void SetHand(int seat, const char* text)
    {
        u16* hand = R().players[seat].hand;
        std::memset(hand, 0, TAROT_MAX_HAND * sizeof(u16));
        int n = 0;
        for (CardCode c : TarotCards(text))
            hand[n++] = c;
        tarotState->SortHand(seat);
    }
    // Every seat has bid: the taker its contract, the others passed.
    static void Contract(int taker, int bid)
    {
        for (TarotPlayerRecord& p : R().players)
            p.bid = TAROT_PASS;
        R().players[taker].bid = static_cast<i8>(bid);
        tarotState->SetTaker(taker);
    }
    // The chien taken into the taker's hand, as the flow leaves it in the discard phase.
    static void TakeChien()
    {
        TarotRecord& r = R();
        for (u16& card : r.chien) {
            AddCardToArray(r.players[r.taker].hand, TAROT_MAX_HAND, card);
            card = EMPTY_CARD;
        }
        tarotState->SortHand(r.taker);
        r.phase = TAROT_PHASE_DISCARD;
    }

    // The table drawn again from the record and shown a tick later.
    void Show()
    {
        D().Refresh();
        Tick();
    }
    // The flow's next step at once, then a frame.
    void Continue()
    {
        cardRoom->ContinueAfter(0);
        Tick();
    }
    static bool Idle() { return !cardRoom->IsScriptBusy() && cardRoom->GetScript()->GetWakeTick() == 0; }

    // The display of that card in the seat's hand, or null.
    static TarotCardDisplay* HandCard(int seat, CardCode card)
    {
        for (int k = 0; k < TAROT_MAX_HAND; ++k) {
            TarotCardDisplay* display = D().GetSeat(seat)->GetHandCard(k);
            if (display->IsVisible() && display->GetCard() == card)
                return display;
        }
        return nullptr;
    }
    static TarotCardDisplay* ChienCard(CardCode card)
    {
        for (int k = 0; k < TAROT_CHIEN_SIZE; ++k) {
            TarotCardDisplay* display = D().GetChienPanel()->GetCard(k);
            if (display->IsVisible() && display->GetCard() == card)
                return display;
        }
        return nullptr;
    }
    static int CountShown(int seat)
    {
        int n = 0;
        for (int k = 0; k < TAROT_MAX_HAND; ++k)
            n += D().GetSeat(seat)->GetHandCard(k)->IsVisible();
        return n;
    }

    TarotTestInterface m_interface;
};
