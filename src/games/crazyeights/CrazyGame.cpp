/*
 * Moves a game of Crazy Eights forward one step at a time, reading where it stands from
 * crazyState's record and leaving the visible part to the host. NextAction settles a pending
 * remark and the hot-seat notice, refreshes the table, takes a snapshot, then starts the deal,
 * Turn or HandOver. Steps that take time end in a host call that later brings the flow back, so
 * the record's flags are set before that call. When a human has to act, Turn simply returns and
 * the table calls DrawOrPlay or ChooseSuitStep.
 */
#include "games/crazyeights/CrazyGame.h"

#include "card/TableContext.h"
#include "card/TableText.h"
#include "games/crazyeights/CrazyAI.h"
#include "games/crazyeights/CrazyResources.h"
#include "games/crazyeights/CrazyState.h"
#include "shell/SpeechRequest.h"
#include "base/DebugOutput.h"
#include "base/MessageBox.h"
#include "base/MessageTexts.h"
#include "base/Util.h"

#include <string>

CrazyGame* crazyGame = nullptr;

namespace {

std::string SeatName(int seat)
{
    char name[16];
    return GetSeatName(name, seat);
}

std::string CardName(CardCode card)
{
    char text[CARD_TEXT_SIZE] = "";
    if (card != EMPTY_CARD)
        GetCardText(text, GetRank(card), GetSuit(card), false);
    return text;
}

} // namespace

int CrazyGame::ThinkingPause() const { return GetTableContext().GetPlayDelay(2); }

CardCode CrazyGame::ChooseCard(int seat, int skill) { return crazyAI->ChooseCard(seat, skill); }

int CrazyGame::ChooseSuit(int seat, int skill) { return crazyAI->ChooseSuit(seat, skill); }

void CrazyGame::NewGameAndStart()
{
    crazyState->NewGame();
    NextAction();
}

void CrazyGame::EndTurnLight() { crazyState->Record().turnSeat = -1; }

void CrazyGame::DrawOrPlay(int seat, CardCode card)
{
    // The mover's plate stops blinking as the card moves, not after the remark on it.
    EndTurnLight();
    // This only logs the card on top of the stock. With an empty stock the name stays blank,
    // because the discards are reshuffled later, when the host applies the draw.
    if (card == EMPTY_CARD) {
        const CrazyState& s = *crazyState;
        DebugPrintf("DRAW: %s: %s\n", SeatName(seat).c_str(),
                    CardName(s.GetStockCount() > 0 ? s.PeekStock() : EMPTY_CARD).c_str());
    } else {
        DebugPrintf("PLAY: %s: %s\n", SeatName(seat).c_str(), CardName(card).c_str());
    }
    // The host's script changes the cards here, whereas ChooseSuitStep and PassStep update the
    // state themselves before the host shows anything.
    m_host.RunPlayCardScript(seat, card);
}

void CrazyGame::ChooseSuitStep(int seat, int suit)
{
    DebugPrintf("CHOOSE: %s: %s\n", SeatName(seat).c_str(), CardName(MakeCard(EIGHT, suit)).c_str());
    EndTurnLight();
    crazyState->ChooseSuit(suit);
    m_host.RunChooseSuitScript(seat, suit);
}

void CrazyGame::PassStep()
{
    // Read before Pass, so the log and the host name the seat that passed even if the turn moves
    // on.
    const int seat = crazyState->GetCurrentSeat();
    DebugPrintf("PASS: %s\n", SeatName(seat).c_str());
    EndTurnLight();
    crazyState->Pass();
    m_host.ShowPass(seat, ThinkingPause());
}

void CrazyGame::RecordGameEnd()
{
    const int winner = crazyState->GetGameWinner();
    for (int seat = 0; seat < CRAZY_NUM_SEATS; ++seat)
        if (GetTableContext().IsPlayerHuman(seat))
            m_host.CountGame(seat, seat == winner);
}

bool CrazyGame::Speak()
{
    CrazyEightsSaveBlock& r = crazyState->Record();
    if (r.talkEvent == CRAZY_TALK_NONE)
        return false;
    SpeechRequest request;
    const bool speaks = crazyAI->ChooseTalk(r.talkEvent, &request);
    // Cleared whether or not anyone speaks; otherwise the next NextAction would find the same
    // event and never get past the remark.
    r.talkEvent = CRAZY_TALK_NONE;
    if (speaks)
        m_host.SpeakRemark(request, ThinkingPause());
    return speaks;
}

void CrazyGame::ShowHotSeatNotice()
{
    CrazyEightsSaveBlock& r = crazyState->Record();
    m_host.RefreshTable(true);
    m_host.PaintNow();
    char text[256];
    FormatTableText(text, sizeof text, GetText(CRAZY_TEXT_HOT_SEAT),
                    {GetTableContext().GetPlayerName(r.currentSeat)});
    r.noticeShown = 1;
    m_host.DoMessageBox(text, GetText(CRAZY_TEXT_HOT_SEAT_CAPTION), MB_OK);
}

void CrazyGame::NextAction()
{
    CrazyState& s = *crazyState;
    CrazyEightsSaveBlock& r = s.Record();
    if (Speak())
        return;
    if (r.hideHands && !r.noticeShown)
        ShowHotSeatNotice();
    // With hideHands set, the notice was painted over hidden hands and this call now turns them
    // up; with it clear, the argument is true.
    m_host.RefreshTable(r.hideHands == 0);
    s.TakeSnapshot();
    r.turnSeat = -1;
    if (s.IsDealPending()) {
        m_host.RunDealScript();
        return;
    }
    if (s.IsHandOver())
        HandOver();
    else
        Turn();
}

void CrazyGame::Turn()
{
    CrazyState& s = *crazyState;
    CrazyEightsSaveBlock& r = s.Record();
    const int seat = s.GetCurrentSeat();
    r.turnSeat = seat;
    if (s.MustCurrentPlayerPass()) {
        PassStep();
        return;
    }
    const bool human = GetTableContext().IsPlayerHuman(seat);
    // Only positive penalties force a draw: 3 or 105 draws here, while a pending -4 falls through
    // to the ordinary choice of a move.
    if (s.GetPenalty() > 0) {
        if (!human || s.GetAutoDraw())
            DrawOrPlay(seat, EMPTY_CARD);
        return;
    }
    if (human) {
        if (s.GetAutoDraw() && s.CannotPlay())
            DrawOrPlay(seat, EMPTY_CARD);
        return;
    }
    // A computer's move takes two passes: the first sets pause and asks to be resumed after half
    // the thinking time, the second clears it and moves. Naming a suit after an eight therefore
    // gets a pause of its own.
    if (!r.pause) {
        r.pause = 1;
        m_host.Resume(ThinkingPause() / 2);
        return;
    }
    r.pause = 0;
    if (s.GetChosenSuit() == ANY_SUIT)
        ChooseSuitStep(seat, ChooseSuit(seat, s.GetSkill()));
    else
        DrawOrPlay(seat, ChooseCard(seat, s.GetSkill()));
}

void CrazyGame::HandOver()
{
    CrazyState& s = *crazyState;
    CrazyEightsSaveBlock& r = s.Record();
    // Each stage sets its flag and returns, so re-entry reaches the next one. When a human wins a
    // game to 100, the first call counts the game and plays the animation, the second shows the
    // standings, and the third clears both flags and sets up the next hand.
    if (s.IsGameOver() && !r.gameEndRecorded) {
        r.gameEndRecorded = 1;
        RecordGameEnd();
        if (s.IsGameWinnerHuman()) {
            m_host.PlayWinAnimation();
            return;
        }
    }
    if (!r.resultsShown) {
        r.resultsShown = 1;
        if (s.GetPointsToWin() != 0) {
            m_host.ShowStandings();
            return;
        }
        // A game of one hand has no totals to stand: a box says who went out, or that the hand
        // was blocked and nobody scores.
        const int winner = s.GetHandWinner();
        const std::string text = winner == -1 ? std::string(GetText(CRAZY_TEXT_BLOCKED))
                                              : FormatTableText(GetText(CRAZY_TEXT_HAND_WON),
                                                                {GetTableContext().GetPlayerName(winner)});
        m_host.DoMessageBox(text.c_str(), GetText(CRAZY_TEXT_TITLE), MB_OK);
        m_host.Resume(0);
        return;
    }
    r.gameEndRecorded = r.resultsShown = 0;
    // Read before NewHand changes the state the answer depends on.
    const bool gameOver = s.IsGameOver();
    s.NewHand();
    ++r.handNumber;
    if (gameOver)
        s.NewGame();
    m_host.Resume(0);
}
