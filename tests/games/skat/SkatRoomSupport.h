#pragma once
// Skat in the real shell, headless: the room entered as from the games menu, the computer seats
// played by the program, South by scripted choices: the computer player's own advice answered
// through the flow's operations where a dialog would ask, or (byTheBoxes) clicked on the boxes the
// table shows him, the skat laid into the tray and the cards played by right click and by drag.
#include "SkatTestSupport.h"

#include "games/skat/SkatAI.h"
#include "games/skat/SkatBidDialog.h"
#include "games/skat/SkatCardDisplay.h"
#include "games/skat/SkatContractDialog.h"
#include "games/skat/SkatDisplay.h"
#include "games/skat/SkatDialogs.h"
#include "games/skat/SkatDisplayResources.h"
#include "games/skat/SkatGame.h"
#include "games/skat/SkatPickupDialog.h"
#include "games/skat/SkatPlayerDisplay.h"
#include "games/skat/SkatResources.h"
#include "games/skat/SkatRoom.h"
#include "games/skat/SkatScoreDialog.h"
#include "games/skat/SkatScripts.h"
#include "games/skat/SkatState.h"
#include "games/skat/SkatTray.h"
#include "veklib/vekRadioButton.h"
#include "shell/GameSettings.h"
#include "support/OwnHandCoverage.h"
#include "support/TableHarness.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

class SkatRoomTable : public TableHarness {
protected:
    explicit SkatRoomTable(i32 seed = 12345) : TableHarness("SkipMovie=1\n", seed) {}

    // The logged-in player at that play speed, then the room as from the games menu.
    void Enter(i32 speed = 0, bool speech = false)
    {
        StartShell();
        GameSettings* settings = m_shell->GetLoggedInPlayer()->GetGameSettings();
        settings->playDelay = static_cast<i8>(speed);
        settings->showGettingStarted[SKAT_GAME_ID] = 0;
        settings->speechOn = speech ? 1 : 0;
        settings->animationsOn = 1;
        EnterRoom(SKAT_GAME_ID);
        ASSERT_NE(skatRoom, nullptr);
        ASSERT_NE(skatGame, nullptr);
        ASSERT_NE(skatDisplay, nullptr);
    }

    static SkatStateRecord& R() { return skatState->GetRecord(); }
    static void Set(SkatSettingsField field, i32 value)
    {
        SetSkatSetting(shell->GetGameSpecificSettings(SKAT_GAME_ID), field, value);
    }
    // The flow waits: no animation, no script, no step scheduled, no box.
    static bool Idle()
    {
        return !skatRoom->IsBusy() && !skatRoom->IsFlowPending() && !shell->GetDialog();
    }
    static bool ScoreSheetOpen() { return skatDialogs && skatDialogs->score && skatDialogs->score->IsOpen(); }
    static bool SouthToAct() { return Idle() && skatState->GetCurrentPlayer() == 0; }
    static vekScript* Running() { return skatRoom->GetScript() ? skatRoom->GetScript()->GetSubScript() : nullptr; }

    static SkatCardDisplay* Shown(CardCode card)
    {
        for (SkatCardDisplay* display : skatDisplay->cardPool)
            if (display->IsVisible() && display->GetCard() == card && !display->IsFaceDown())
                return display;
        return nullptr;
    }
    // A card by right click, or dragged to the place.
    void Use(CardCode card, bool drop, i32 left, i32 top)
    {
        SkatCardDisplay* display = Shown(card);
        ASSERT_NE(display, nullptr) << CardName(card);
        if (drop)
            DropShownCard(display, left, top);
        else
            RightClickShownCard(display);
    }

    // South's one move where the flow waits on South, as the computer player would make it.
    void SouthMoves(bool drop)
    {
        SkatState& s = *skatState;
        const int skill = s.GetSkillLevel();
        if (byTheBoxes && s.GetGameStage() != SKAT_GS_EXCHANGE_SKAT && s.GetGameStage() != SKAT_GS_PLAYING) {
            AnswerTheBox();
            return;
        }
        switch (s.GetGameStage()) {
        case SKAT_GS_AUCTION_FM:
        case SKAT_GS_AUCTION_MR:
        case SKAT_GS_NO_BIDS_YET: {
            const i32 bid = skatAI->ChooseBid(0, skill);
            if (bid < 1)
                skatGame->HumanPass();
            else
                skatGame->HumanBid(bid);
            break;
        }
        case SKAT_GS_RAMSCH_GRAND_BID: skatGame->HumanRamschGrandBid(skatAI->DecideRamschGrandBid(0, skill)); break;
        case SKAT_GS_PICKUP_SKAT:
            // Every fourth time South plays from hand (or pushes the skat on unseen).
            skatGame->HumanPickUpSkat(++m_pickups % 4 != 0);
            break;
        case SKAT_GS_EXCHANGE_SKAT: LayAway(drop); break;
        case SKAT_GS_CHOOSE_CONTRACT: {
            i32 contract = s.GetRamschStage() == RAMSCH_GS_GRAND ? SKATCT_GRAND : skatAI->ChooseContract(0, skill);
            if (contract == SKATCT_NONE)
                contract = SKATCT_CLUBS;
            s.SetContract(contract);
            const bool mayAnnounce =
                s.IsHandGame() || s.GetOption(SKAT_ANNOUNCE_WITHOUT_HAND) || contract == SKATCT_NULL;
            skatGame->HumanDeclare(contract, mayAnnounce ? skatAI->ChooseAnnouncements(0, skill) : 0);
            break;
        }
        case SKAT_GS_PLAYING: {
            Picture("skat-game-mid-trick", SkatCurrentTrickCard(1) != EMPTY_CARD || SkatCurrentTrickCard(2) != EMPTY_CARD);
            const CardCode card = skatAI->ChooseCard(0, skill);
            Use(card, drop, 280, 190);
            break;
        }
        default: break;
        }
    }
    // South's choice where a box asks, the computer player's own, given on the box as a player
    // gives it: the spin box stepped to the bid and the bid button, hold or pass; yes or no; the
    // contract, the announcement and OK. A box not up yet is waited for.
    void AnswerTheBox()
    {
        SkatState& s = *skatState;
        const int skill = s.GetSkillLevel();
        SkatDialogs& boxes = *skatDialogs;
        const auto up = [](vekDialogBox* box) { return box && box->IsOpen(); };
        switch (s.GetGameStage()) {
        case SKAT_GS_AUCTION_FM:
        case SKAT_GS_AUCTION_MR:
        case SKAT_GS_NO_BIDS_YET: {
            if (!up(boxes.bid))
                return Waited();
            SkatBidDialog& box = *boxes.bid;
            const i32 bid = skatAI->ChooseBid(0, skill);
            const bool spin = box.spinBox->IsVisible();
            Seen(s.GetGameStage() == SKAT_GS_NO_BIDS_YET ? "BidOpen" : spin ? "Bid" : "Hold");
            if (bid < 1) {
                Click(box.GetButton(SkatBidDialog::kPassButton));
                return;
            }
            for (int n = 0; spin && box.spinBox->GetValue() < bid && box.spinBox->GetIncrementArrow()->IsEnabled() && n < 40; ++n)
                Click(box.spinBox->GetIncrementArrow());
            if (spin) {
                EXPECT_EQ(box.spinBox->GetValue(), bid) << "the spin box does not reach the bid";
            }
            Click(box.bidButton);
            return;
        }
        case SKAT_GS_RAMSCH_GRAND_BID:
            if (!up(boxes.ramschGrand))
                return Waited();
            Seen("RamschGrand");
            Click(boxes.ramschGrand->GetButton(skatAI->DecideRamschGrandBid(0, skill) ? 1 : 2));
            return;
        case SKAT_GS_PICKUP_SKAT:
            if (!up(boxes.pickup))
                return Waited();
            Seen(s.GetRamschStage() == RAMSCH_GS_EXCHANGE_SKAT ? "PushOn" : "Pickup");
            // Every fourth time South plays from hand (or pushes the skat on unseen).
            Click(boxes.pickup->GetButton(++m_pickups % 4 != 0 ? 1 : 2));
            return;
        case SKAT_GS_CHOOSE_CONTRACT: {
            if (!up(boxes.contract))
                return Waited();
            SkatContractDialog& box = *boxes.contract;
            i32 contract = s.GetRamschStage() == RAMSCH_GS_GRAND ? SKATCT_GRAND : skatAI->ChooseContract(0, skill);
            if (contract == SKATCT_NONE)
                contract = SKATCT_CLUBS;
            Click(box.GetRadioButton(SkatContractButtonOf(contract), SkatContractDialog::kContractGroup));
            // The advice on announcements weighs the contract as declared; the record is put back.
            const i32 before = R().contract;
            R().contract = contract;
            const i32 announced = skatAI->ChooseAnnouncements(0, skill);
            R().contract = before;
            const i32 id = announced == SKATA_OPEN   ? SkatContractDialog::kOpen
                           : announced == SKATA_SCHWARZ ? SkatContractDialog::kNoAnnouncement + 2
                           : announced == SKATA_SCHNEIDER ? SkatContractDialog::kNoAnnouncement + 1
                                                          : SkatContractDialog::kNoAnnouncement;
            vekRadioButton* announcement = box.GetRadioButton(id, SkatContractDialog::kAnnounceGroup);
            if (announcement->IsEnabled())
                Click(announcement);
            Seen("Contract");
            Click(box.playButton);
            return;
        }
        default: break;
        }
    }
    // The first time each box is up, its picture (when the case takes pictures of the boxes).
    void Seen(const std::string& box)
    {
        m_waited = 0;
        if (!boxPicture || std::find(boxesSeen.begin(), boxesSeen.end(), box) != boxesSeen.end())
            return;
        boxesSeen.push_back(box);
        boxPicture(box);
    }
    void Waited()
    {
        if (++m_waited == 200)
            ADD_FAILURE() << "South's box does not come up at stage " << skatState->GetGameStage();
    }

    // The two cards the computer player would lay away go into the tray; OK with Enter.
    void LayAway(bool drop)
    {
        CardCode cards[2] = {};
        skatAI->ChooseSkatCards(0, skatState->GetSkillLevel(), &cards[0], &cards[1]);
        SkatTray* tray = skatDisplay->tray;
        for (CardCode card : cards) {
            Use(card, drop, SkatTray::GetArea().left + 20, SkatTray::GetArea().top + 20);
            Tick();
            Tick();
        }
        // A choice the tray refuses (a jack in a Ramsch) gives way to the first other cards.
        for (int slot = 0; tray->GetNumberCardsInTray() < 2 && slot < SKAT_HAND_SLOTS; ++slot) {
            const CardCode card = skatState->GetHandCard(0, slot);
            if (card != EMPTY_CARD && GetRank(card) != JACK) {
                Use(card, false, 0, 0);
                Tick();
                Tick();
            }
        }
        Picture("skat-game-exchange", tray->GetNumberCardsInTray() == 2);
        Key(13);
    }

    // Plays on, South as above, until the condition holds; the score sheet is answered with
    // Enter, which goes on to the next hand or game. Each step runs that many ticks at once.
    bool PlayUntil(const std::function<bool()>& done, i32 limit, i32 ticksPerStep = 1)
    {
        i32 moves = 0;
        for (i32 i = 0; i < limit; ++i) {
            if (done())
                return true;
            if (ScoreSheetOpen() && !skatRoom->IsBusy() && !skatRoom->IsFlowPending()) {
                NoteScored();
                Key(13);
            } else if (Idle() && skatState->GetCurrentPlayer() == 0) {
                SouthMoves(++moves % 2 == 0);
            }
            SetTick(Now() + static_cast<u32>(ticksPerStep));
            m_shell->Doit();
            NoteStage();
        }
        return done();
    }

    // The stage trace, sampled after each step: each change is made of the stage machine's
    // transitions (a step of several ticks may take up to three of them).
    void NoteStage()
    {
        const i32 stage = skatState->GetGameStage();
        if (stage == SKAT_GS_DEAL_CARDS && m_stage != SKAT_GS_DEAL_CARDS) {
            ++handsDealt;
            m_scoredHand = false;
        }
        if (m_stage >= 0 && stage != m_stage && !IsStagePath(m_stage, stage, 3))
            ADD_FAILURE() << "stage " << m_stage << " to " << stage;
        m_stage = stage;
    }
    // A replay puts the state back to an earlier stage: the trace starts again from there.
    void ForgetStage() { m_stage = -1; }
    void NoteScored()
    {
        if (!m_scoredHand) {
            ++handsScored;
            m_scoredHand = true;
        }
    }
    static bool IsStagePath(i32 from, i32 to, int steps)
    {
        if (IsStageTransition(from, to))
            return true;
        for (i32 via = SKAT_GS_DEAL_CARDS; steps > 1 && via <= SKAT_GS_GAME_OVER; ++via)
            if (via != from && IsStageTransition(from, via) && IsStagePath(via, to, steps - 1))
                return true;
        return false;
    }
    static bool IsStageTransition(i32 from, i32 to)
    {
        if (to == SKAT_GS_DEAL_CARDS)
            return true;  // a new hand, a redeal or a new game
        struct Step {
            i32 from, to;
        };
        static const Step steps[] = {
            {0, 1}, {1, 2}, {1, 5}, {1, 6}, {2, 5}, {2, 6}, {3, 5}, {3, 6}, {2, 3}, {3, 10}, {3, 8},
            {3, 4}, {4, 7}, {4, 5}, {4, 6}, {5, 6}, {5, 7}, {6, 7}, {6, 5}, {5, 8}, {6, 8}, {7, 8},
            {7, 9}, {8, 9}, {9, 10},
        };
        for (const Step& step : steps)
            if (step.from == from && step.to == to)
                return true;
        return false;
    }

    // A Grand South declared and leads to the trick after the ones played: the hands still held
    // (South, West, East), the tricks played (a card each in that order) and the skat.
    static void SouthLeadsAGrand(const std::vector<const char*>& hands, const std::vector<const char*>& tricks,
                                 const char* skat)
    {
        SkatStateRecord& r = R();
        for (int p = 0; p < SKAT_NUM_PLAYERS; ++p) {
            std::fill(std::begin(r.players[p].hand), std::end(r.players[p].hand), EMPTY_CARD);
            std::fill(std::begin(r.players[p].playedCards), std::end(r.players[p].playedCards), EMPTY_CARD);
            const std::vector<CardCode> hand = Cards(hands[static_cast<size_t>(p)]);
            std::copy(hand.begin(), hand.end(), r.players[p].hand);
        }
        for (size_t t = 0; t < tricks.size(); ++t) {
            const std::vector<CardCode> cards = Cards(tricks[t]);
            for (int p = 0; p < SKAT_NUM_PLAYERS; ++p)
                r.players[p].playedCards[t] = cards[static_cast<size_t>(p)];
            r.trickWinner[t] = 0;
        }
        const std::vector<CardCode> laid = Cards(skat);
        skatState->SetSkat(laid.at(0), laid.at(1));
        r.contract = SKATCT_GRAND;
        r.declarer = 0;
        r.bid = 18;
        r.multiplier = 1;
        r.announcements = 0;
        r.concededPlayer = -1;
        r.requestedFinishHandEarly = 0;
        r.trickNumber = static_cast<i32>(tricks.size()) + 1;
        r.currentPlayer = 0;
        r.gameStage = SKAT_GS_PLAYING;
    }

    // The frame kept once under the name, the first time the moment comes (when pictures are on).
    void Picture(const std::string& name, bool moment)
    {
        if (!pictures || !moment || std::find(m_pictures.begin(), m_pictures.end(), name) != m_pictures.end())
            return;
        m_pictures.push_back(name);
        Window()->UpdateAll();
        EXPECT_TRUE(WriteFrame(name));
        if (checkOwnHand && skatState->GetPlayerHandSize(0) > 0 && skatState->GetGameStage() < SKAT_GS_SCORING)
            ExpectOwnHandShown(name, SouthHand(), kOwnHandHalfCard);
    }
    static std::vector<vekFeature*> SouthHand()
    {
        const auto& cards = skatDisplay->seatDisplays[0]->handCards;
        return {std::begin(cards), std::end(cards)};
    }

    int handsScored = 0;
    int handsDealt = 0;
    bool pictures = false;
    // Each picture's moment in a hand also asks that every index and the upper half of South's
    // hand show.
    bool checkOwnHand = false;
    OwnHandSizes ownHandSizes;
    // South's bids, the skat question, the Ramsch grand and the contract given on the boxes.
    bool byTheBoxes = false;
    // Called with each box's name the first time it is up (before it is answered).
    std::function<void(const std::string&)> boxPicture;
    std::vector<std::string> boxesSeen;

private:
    int m_waited = 0;
    i32 m_stage = -1;
    bool m_scoredHand = false;
    int m_pickups = 0;
    std::vector<std::string> m_pictures;
};
