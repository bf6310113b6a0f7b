#pragma once
// The Canasta room on the table harness: Ann at South with a computer partner against two
// computer opponents, the options set before the room opens, and South's part played through the
// table as a player would (clicks on the stock and the pile, right clicks and drags onto the meld
// buttons, drags onto the discard area, the ask-partner and end-hand buttons), deciding as the
// computer player would on South's own hand.
#include "games/canasta/CanastaDisplay.h"
#include "games/canasta/CanastaResources.h"
#include "games/canasta/CanastaRoom.h"
#include "games/canasta/CanastaSettings.h"
#include "games/canasta/CanastaStandingsDialog.h"
#include "shell/GameSettings.h"
#include "support/TableHarness.h"
#include "veklib/vekButton.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

// Four dealt hands without a red three, so that nothing is replaced before the up card; the
// draw pile and the dealer are added to it.
inline std::string CanastaPresetHands(const std::string& drawPile)
{
    return "SkipMovie=1\n"
           "CanastaSouthHand=JoC 2C 4C 4D 4H 5S 7H 9S 10D KC AS\n"
           "CanastaWestHand=5C 5D 6C 6D 6H 6S 7C 7D 8C 8D 9C\n"
           "CanastaNorthHand=9D 10C 10H JC JD JH JS QC QD QH QS\n"
           "CanastaEastHand=KD KH KS AC AD AH 3C 3S 4S 5H 7S\n"
           "CanastaDrawPile=" + drawPile + "\nCanastaDealer=3\n";
}

class CanastaRoomTest : public TableHarness {
protected:
    explicit CanastaRoomTest(const std::string& settings = "SkipMovie=1\n", i32 seed = 4115)
        : TableHarness(settings, seed)
    {
    }

    void MakeShell(int playDelay = 0, bool speech = false, bool animations = false)
    {
        StartShell("Ann");
        Player* ann = m_shell->GetLoggedInPlayer();
        GameSettings* settings = ann->GetGameSettings();
        settings->playDelay = playDelay;
        settings->chattiness = 0;
        settings->speechOn = speech ? 1 : 0;
        settings->animationsOn = animations ? 1 : 0;
        settings->showGettingStarted[CANASTA_GAME_ID] = 0;
        m_shell->SaveLoggedInPlayer();
    }
    void EnterCanasta()
    {
        EnterRoom(CANASTA_GAME_ID);
        ASSERT_NE(canastaRoom, nullptr);
        ASSERT_NE(canastaDisplay, nullptr);
    }
    u8* Block() { return m_shell->GetGameSpecificSettings(CANASTA_GAME_ID); }

    bool RunUntil(const std::function<bool()>& done, i32 limit = 30000) { return TableHarness::RunUntil(done, limit); }

    static CanastaState& S() { return *canastaState; }
    static CanastaRecord& R() { return canastaState->Current(); }
    static bool Idle() { return !canastaRoom->IsScriptBusy() && !canastaRoom->IsFlowPending() && !shell->GetDialog(); }
    static bool StandingsOpen() { return canastaDisplay->GetStandings()->IsOpen(); }
    // South's turn with the table waiting for its move.
    static bool SouthToMove()
    {
        return Idle() && !StandingsOpen() && R().currentSeat == 0 && !S().IsHandOver() && R().actingSeat == 0 &&
               !S().MayPickUpPile(0);
    }

    // A point of a shown card that no later card of its column covers.
    static void CardPoint(const vekFeature* card, i32* x, i32* y)
    {
        *x = card->GetRect().left + 5;
        *y = card->GetRect().top + 4;
    }
    static CanastaCardDisplay* SouthCard(CardCode card) { return canastaDisplay->GetPlayer(0)->FindCard(card); }
    static void RightClickCard(CardCode card)
    {
        i32 x, y;
        CardPoint(SouthCard(card), &x, &y);
        Click(x, y, true);
    }
    // Drags the card so that its top left corner lands at (left, top).
    static void DragCardTo(CardCode card, i32 left, i32 top)
    {
        const vekFeature* display = SouthCard(card);
        i32 x, y;
        CardPoint(display, &x, &y);
        Drag(x, y, left + (x - display->GetRect().left), top + (y - display->GetRect().top));
    }
    // Drags the card from its corner's point to the pointer's end point (x, y).
    static void DragCardWithPointerTo(CardCode card, i32 x, i32 y)
    {
        i32 fromX, fromY;
        CardPoint(SouthCard(card), &fromX, &fromY);
        Drag(fromX, fromY, x, y);
    }
    static void DragCardToMeld(CardCode card, int slot)
    {
        const CanastaMeldPosition place = GetCanastaMeldPosition(0, slot);
        DragCardTo(card, place.x + 3, place.y + 3);
    }
    static void DragCardToDiscard(CardCode card) { DragCardTo(card, 380, 150); }
    static void ClickStock() { Click(canastaDisplay->GetStock()->GetTopCard(), 10, 10); }
    static void ClickPile() { Click(canastaDisplay->GetPile()->GetTopCard(), 10, 10); }
    static bool ButtonShown(i32 id) { return canastaDisplay->GetButton(id)->IsVisible(); }
    static void ClickButton(i32 id) { Click(canastaDisplay->GetButton(id)); }

    struct Moves {
        int stockClicks = 0, pileTakes = 0, rightClickMelds = 0, dragMelds = 0, wildDrags = 0, discards = 0;
        int asks = 0, endHands = 0, refusals = 0;
    };

    // South holds a natural pair of the pile's rank and its side has its first meld: it takes
    // the pile.
    static bool SouthTakesPile()
    {
        const CardCode top = S().GetDiscardTop();
        int code = 0;
        if (top == EMPTY_CARD || R().hasInitialMeld[0] == 0 || !S().CanTakePile(0, top, code))
            return false;
        int naturals = 0;
        for (CardCode card : S().Seat(0).hand)
            naturals += card != EMPTY_CARD && GetRank(card) == GetRank(top) && !IsWildCard(card);
        return naturals >= 2;
    }

    // One move of South's, as the computer player would make it; a refused meld takes the turn's
    // melds back and discards what the rules allow.
    void SouthMoves(Moves& moves)
    {
        CanastaSeatRecord& south = S().Seat(0);
        if (ButtonShown(CANASTA_BUTTON_END_HAND)) {
            ClickButton(CANASTA_BUTTON_END_HAND);
            ++moves.endHands;
            return;
        }
        if (south.hasDrawn == 0) {
            m_planned = false;
            if (SouthTakesPile()) {
                m_takenRank = GetRank(S().GetDiscardTop());
                ClickPile();
                ++moves.pileTakes;
            } else {
                ClickStock();
                ++moves.stockClicks;
            }
            return;
        }
        // The pile's rank first, until the pile may be picked up.
        if (south.takingPile != 0) {
            for (CardCode card : south.hand)
                if (card != EMPTY_CARD && GetRank(card) == m_takenRank && !IsWildCard(card)) {
                    Meld(card, m_takenRank, moves);
                    return;
                }
            ADD_FAILURE() << "South took the pile without the cards to meld with it";
            return;
        }
        if (ButtonShown(CANASTA_BUTTON_ASK_PARTNER) && south.askedPartner == 0) {
            m_planned = false;
            ClickButton(CANASTA_BUTTON_ASK_PARTNER);
            ++moves.asks;
            return;
        }
        const size_t boxes = recordedBoxes.size();
        if (!m_fallback) {
            if (!m_planned)
                PlanTurn();
            if (m_next < m_melds.size()) {
                Meld(m_melds[m_next].first, m_melds[m_next].second, moves);
                ++m_next;
            } else if (m_discard != EMPTY_CARD) {
                DragCardToDiscard(m_discard);
                ++moves.discards;
                m_planned = false;
            }
            if (recordedBoxes.size() == boxes)
                return;
            ++moves.refusals;
            m_fallback = true;
            if (ButtonShown(CANASTA_BUTTON_TAKE_BACK))
                ClickButton(CANASTA_BUTTON_TAKE_BACK);
            return;
        }
        for (CardCode card : south.hand) {
            int code = 0;
            if (card != EMPTY_CARD && S().CanDiscard(0, card, code)) {
                DragCardToDiscard(card);
                ++moves.discards;
                m_fallback = false;
                m_planned = false;
                return;
            }
        }
        int code = 0;
        S().CanDiscard(0, south.hand[0], code);
        ADD_FAILURE() << "South has no card it may discard: code " << code << ", cards " << S().CountHand(0);
        m_fallback = false;
        m_planned = false;
    }

    // The turn's melds and discard as the computer player plans them on South's hand; after a yes
    // from the partner, the plan that goes out.
    void PlanTurn()
    {
        const CanastaSeatRecord& south = S().Seat(0);
        CanastaMeldPlan plan;
        m_discard = EMPTY_CARD;
        if (south.askedPartner != 0 && south.partnerAnswer == 1 && canastaAI->CanHumanGoOut()) {
            plan = canastaAI->GetBestPlan();
            for (CardCode card : plan.hand)
                if (card != EMPTY_CARD) {
                    m_discard = card;
                    break;
                }
        } else {
            m_discard = canastaAI->ChooseMeldsAndDiscard(0, &plan, 3);
        }
        CardCode cards[CANASTA_CARDS];
        int slots[CANASTA_CARDS];
        S().BuildPlaySequence(0, plan, cards, slots);
        m_melds.clear();
        for (int i = 0; i < CANASTA_CARDS && cards[i] != EMPTY_CARD; ++i)
            m_melds.push_back({cards[i], slots[i]});
        m_next = 0;
        m_planned = true;
    }

    // Naturals and black threes by right click and by drag in turn; wild cards only by drag.
    void Meld(CardCode card, int slot, Moves& moves)
    {
        if (IsWildCard(card)) {
            DragCardToMeld(card, slot);
            ++moves.wildDrags;
        } else if ((moves.rightClickMelds + moves.dragMelds) % 2 == 0) {
            RightClickCard(card);
            ++moves.rightClickMelds;
        } else {
            DragCardToMeld(card, slot);
            ++moves.dragMelds;
        }
    }

    // Plays on until the condition holds: South's turns through the table, the standings
    // answered with their OK once shown a while.
    bool PlayUntil(const std::function<bool()>& done, i32 limit)
    {
        return PlayMovesUntil(
            done, limit, [] { return StandingsOpen() ? canastaDisplay->GetStandings()->GetOkButton() : nullptr; },
            SouthToMove, [this] { SouthMoves(m_played); });
    }
    Moves m_played;

    bool m_fallback = false;
    bool m_planned = false;
    int m_takenRank = 0;
    std::vector<std::pair<CardCode, int>> m_melds;
    size_t m_next = 0;
    CardCode m_discard = EMPTY_CARD;
};
