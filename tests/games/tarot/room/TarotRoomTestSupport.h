#pragma once
// The French Tarot room on the table harness, entered as the games menu enters it: Ann at South
// and three computer players, with helpers that answer South's part through the table's dialogs,
// panels and cards, and a first deal that can be preset through the settings file.
#include "card/TableScript.h"
#include "games/tarot/TarotAI.h"
#include "games/tarot/TarotBidDialog.h"
#include "games/tarot/TarotCardDisplay.h"
#include "games/tarot/TarotDeclareDialog.h"
#include "games/tarot/TarotDisplay.h"
#include "games/tarot/TarotPanels.h"
#include "games/tarot/TarotRoom.h"
#include "games/tarot/TarotRoomInterface.h"
#include "games/tarot/TarotScripts.h"
#include "games/tarot/TarotSettings.h"
#include "games/tarot/TarotStandings.h"
#include "games/tarot/TarotState.h"
#include "shell/GameSettings.h"
#include "support/OwnHandCoverage.h"
#include "support/TableHarness.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VIniFile.h"
#include "veklib/vekButton.h"
#include "veklib/vekCheckBox.h"
#include "veklib/vekRadioButton.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

inline std::vector<u8> TarotBlock()
{
    std::vector<u8> block(TAROT_SAVE_BLOCK_SIZE);
    tarotRoom->SaveGame(block.data());
    return block;
}

class TarotRoomTest : public TableHarness {
protected:
    explicit TarotRoomTest(i32 seed = 2026) : TableHarness("SkipMovie=1\n", seed) {}

    // The shell with Ann at South (her play speed given), then the room from the games menu.
    void Enter(i32 playDelay = 0, i32 hands = 8)
    {
        StartShell();
        GameSettings* settings = m_shell->GetLoggedInPlayer()->GetGameSettings();
        settings->playDelay = static_cast<i8>(playDelay);
        settings->chattiness = 0;
        settings->speechOn = 0;
        settings->showGettingStarted[TAROT_GAME_ID] = 0;
        m_shell->SaveLoggedInPlayer();
        TarotSettings::SetNumberOfHands(hands);
        Tick();
        ASSERT_TRUE(m_shell->GetRoomInterface(TAROT_GAME_ID)->DoMenuCommand(TAROT_TEXT_BASE, 100011));
        Tick();
        ASSERT_NE(tarotRoom, nullptr);
        ASSERT_NE(tarotDisplay, nullptr);
        recordedAsserts.clear();
        SetAssertObserver([](const char* expression, const char* source, int line) {
            recordedAsserts.push_back(std::string(expression) + " " + source + ":" + std::to_string(line));
        });
    }

    static TarotRecord& R() { return tarotState->Record(); }
    static TarotDisplay& D() { return *tarotDisplay; }
    static bool Idle() { return !tarotRoom->IsScriptBusy() && tarotRoom->GetScript()->GetWakeTick() == 0; }
    static bool StandingsOpen() { return D().GetStandingsDialog()->IsOpen(); }

    // The settings file's preset deal keys (empty values: the deal is the shuffle's).
    static void PresetDeal(const std::vector<std::string>& hands, const std::string& chien)
    {
        VIniFile* ini = application->GetIniFile();
        const char* keys[TAROT_NUM_PLAYERS] = {"TarotSouthHand", "TarotWestHand", "TarotNorthHand", "TarotEastHand"};
        for (int seat = 0; seat < TAROT_NUM_PLAYERS; ++seat)
            ini->WriteString(keys[seat], seat < static_cast<int>(hands.size()) ? hands[seat].c_str() : "");
        ini->WriteString("TarotChien", chien.c_str());
    }
    // South's hand and the chien preset, the other cards dealt round in the order of the deck:
    // a hand at a time, or one card at a time to each seat in turn.
    static void PresetSouth(const std::string& south, const std::string& chien, bool oneAtATime = false)
    {
        std::vector<std::string> hands(TAROT_NUM_PLAYERS);
        hands[0] = south;
        int n = 0;
        auto give = [&](CardCode card) {
            const std::string word = GetTarotCardText(card);
            if ((" " + south + " " + chien + " ").find(" " + word + " ") != std::string::npos)
                return;
            std::string& hand = hands[static_cast<size_t>(1 + (oneAtATime ? n % 3 : n / TAROT_HAND_SIZE))];
            hand += (hand.empty() ? "" : " ") + word;
            ++n;
        };
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            for (int rank = 1; rank <= TAROT_KING; ++rank)
                give(MakeCard(rank, suit));
        for (int rank = 1; rank <= 21; ++rank)
            give(MakeCard(rank, TAROT_TRUMPS));
        give(TAROT_EXCUSE_CARD);
        PresetDeal(hands, chien);
    }
    // South with twelve trumps and the petit and 21, a chien of low clubs, the rest dealt round.
    static void PresetStrongSouth()
    {
        PresetSouth("1T 11T 12T 13T 14T 15T 16T 17T 18T 19T 20T 21T RH RS RD DH 2C 3C", "4C 5C 6C 7C 8C 9C");
    }

    // South's bid: the contract when the dialog offers it, else a pass.
    void Bid(int contract)
    {
        vekRadioButtonGroup* contracts = D().GetBidDialog()->GetContracts();
        vekRadioButton* button = contracts->FindButton(contract);
        Click(button && button->IsEnabled() ? button : contracts->FindButton(TAROT_PASS));
        Click(D().GetBidDialog()->GetOkButton());
    }

    // South's discard: three cards by right click, three dropped above the chien's line, then OK.
    void Discard()
    {
        int n = 0;
        for (int pass = 0; pass < 2 && CountTarotCardsInSuit(R().chien, TAROT_CHIEN_SIZE, 0) < TAROT_CHIEN_SIZE; ++pass)
            for (int k = 0; k < TAROT_MAX_HAND && CountTarotCardsInSuit(R().chien, TAROT_CHIEN_SIZE, 0) < TAROT_CHIEN_SIZE;
                 ++k) {
                TarotCardDisplay* card = D().GetSeat(0)->GetHandCard(k);
                const CardCode code = card->GetCard();
                if (!card->IsVisible() || TarotState::IsKing(code) || TarotState::IsOudler(code) ||
                    (pass == 0 && GetSuit(code) == TAROT_TRUMPS))
                    continue;
                const int before = CountTarotCardsInSuit(R().chien, TAROT_CHIEN_SIZE, 0);
                if (n % 2 == 0)
                    RightClickShownCard(card);
                else {
                    const Rect panel = D().GetChienPanel()->GetPanel()->GetRect();
                    DropShownCard(card, panel.left + 20, panel.top + 20);
                }
                Tick();
                if (CountTarotCardsInSuit(R().chien, TAROT_CHIEN_SIZE, 0) > before) {
                    ++n;
                    rightClicked += n % 2;
                    dropped += 1 - n % 2;
                }
                k = -1;  // the hand is laid out again
            }
        Click(D().GetChienPanel()->GetOkButton());
    }

    // The first legal card of South's hand (with southPlaysAsComputer the card the computer
    // player would choose for him), by right click or by a drop in the middle.
    bool PlayCard(bool drop)
    {
        const CardCode chosen = southPlaysAsComputer && tarotAI ? tarotAI->ChooseCard(0, 2) : EMPTY_CARD;
        for (int k = TAROT_MAX_HAND - 1; k >= 0; --k) {
            TarotCardDisplay* card = D().GetSeat(0)->GetHandCard(k);
            int reason = 0;
            if (!card->IsVisible() || !tarotState->CanPlayCard(0, card->GetCard(), &reason))
                continue;
            if (chosen != EMPTY_CARD && card->GetCard() != chosen)
                continue;
            if (drop)
                DropShownCard(card, 270, 200);
            else
                RightClickShownCard(card);
            return true;
        }
        return false;
    }

    // South's answer to whatever the table waits for; false when it waits for nothing of South's.
    bool SouthActs(int contract, bool declarePoignee)
    {
        const TarotRecord& r = R();
        if (!Idle())
            return false;
        if (D().GetBidDialog()->IsOpen()) {
            CheckOwnHand("bid");
            Bid(contract);
            return true;
        }
        if (D().GetDeclarationsDialog()->IsOpen()) {
            CheckOwnHand("declarations");
            vekCheckBox* poignee = D().GetDeclarationsDialog()->GetPoigneeBox(1);
            if (declarePoignee && poignee->IsEnabled() && !poignee->IsChecked())
                Click(poignee);
            Click(D().GetDeclarationsDialog()->GetOkButton());
            return true;
        }
        if (r.phase == TAROT_PHASE_POIGNEE_SHOWN && D().GetPoigneePanel()->GetOkButton()->IsVisible()) {
            CheckOwnHand("poignee");
            if (onPoignee)
                onPoignee();
            Click(D().GetPoigneePanel()->GetOkButton());
            ++poigneesAccepted;
            return true;
        }
        if (r.phase == TAROT_PHASE_DISCARD && r.taker == 0) {
            CheckOwnHand("discard");
            if (onDiscard)
                onDiscard();
            Discard();
            return true;
        }
        if (D().GetChienPanel()->GetOkButton()->IsVisible() && r.phase != TAROT_PHASE_DISCARD) {
            CheckOwnHand("chien");
            if (onChienShown)
                onChienShown();
            Click(D().GetChienPanel()->GetOkButton());
            return true;
        }
        if (r.phase != TAROT_PHASE_PLAY || tarotState->GetNextPlayer() != 0 || r.promptSeat != 0)
            return false;
        CheckOwnHand(r.trickNumber >= TAROT_NUM_TRICKS - 2 ? "play-last-tricks" : "play");
        if (onSouthPlays)
            onSouthPlays();
        if (!tarotRoom || !tarotState)
            return true;
        if (!PlayCard(cardsPlayed % 2 == 1))
            return false;
        // An accepted card starts its play script at once.
        cardsPlayed += tarotRoom->IsScriptBusy();
        Tick();
        return true;
    }

    // South's part until the hand's standings open; false when the table stalls.
    bool PlayHand(int contract, bool declarePoignee = false, i32 limit = 30000)
    {
        for (i32 i = 0; i < limit; ++i) {
            if (StandingsOpen() && Idle())
                return true;
            if (!SouthActs(contract, declarePoignee))
                Tick();
            celebrated |= tarotRoom->GetWinAnimation() != nullptr;
        }
        return false;
    }

    // The first time South answers that moment, and at every size the hand shrinks to: every
    // index and the upper half of South's hand show, whatever the table opens over it; the
    // moment's first frame is kept as tarot-own-hand-<moment>.
    void CheckOwnHand(const std::string& moment)
    {
        if (!checkOwnHand)
            return;
        std::vector<vekFeature*> hand;
        for (int k = 0; k < TAROT_MAX_HAND; ++k)
            hand.push_back(D().GetSeat(0)->GetHandCard(k));
        const bool first = ownHandChecked.insert(moment).second;
        if (!first && ownHandSizes.Seen(InDrawingOrder(hand).size()))
            return;
        if (first)
            Screenshot("tarot-own-hand-" + moment);
        else
            Window()->UpdateAll();
        ownHandSizes.Check(moment, hand, kOwnHandHalfCard);
    }

    // The next frame, kept as <build>/review/<name>.png.
    bool Screenshot(const std::string& name)
    {
        m_shell->pMainPlane->InvalidateAll();
        Tick();
        return WriteFrame(name);
    }

    void ExpectNoAsserts()
    {
        for (const std::string& a : recordedAsserts)
            ADD_FAILURE() << a;
        recordedAsserts.clear();
    }

    std::function<void()> onSouthPlays, onDiscard, onPoignee, onChienShown;
    bool southPlaysAsComputer = false;
    bool checkOwnHand = false;
    std::set<std::string> ownHandChecked;
    OwnHandSizes ownHandSizes;
    int cardsPlayed = 0, rightClicked = 0, dropped = 0, poigneesAccepted = 0;
    bool celebrated = false;
};
