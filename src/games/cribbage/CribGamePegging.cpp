// The pegging: each turn, the play of a card and its points, the go rule, the score events and
// the bubble that names them.
#include "games/cribbage/CribGame.h"

#include "base/DebugOutput.h"
#include "base/MessageTexts.h"
#include "card/TableContext.h"
#include "card/TableText.h"
#include "games/cribbage/CribPegChoice.h"
#include "games/cribbage/CribResources.h"
#include "shell/SpeechRequest.h"

namespace {

// Runs the pegging as a chain of short steps, each of which sets m_state for the next step and
// then waits, speaks or hands work to the host. A turn ends in a move record, for a card or a go;
// the apply methods then change the trick. Scoring a card fills m_peg and a small queue of
// remarks, which feed the bubble and the speech. The two saidGo flags carry the go rule from turn
// to turn and decide who plays next, who gets the go point and when a new count starts.
constexpr i32 kBubbleTop = 165;
constexpr i32 kBubbleBottom = 265;
constexpr i32 kTopSide = 2;

TableContext& Table() { return GetTableContext(); }

// One row per event number, so the order of the rows must match the numbering of the events. A
// situation of -1 is a placeholder that the switch in AnnounceEvent replaces, and a null debugLine
// prints nothing.
struct EventTalk {
    int situation;
    const char* debugLine;
};
// Events 0 to 16: the speaker's own line; the later ones choose theirs from the scores.
constexpr EventTalk kTalk[] = {
    {CRIB_SAY_YOU_MUST_START_GAME, nullptr}, {CRIB_SAY_HEELS, "Two for heels!"},
    {CRIB_SAY_HEELS + 1, "Fifteen for 2!"}, {CRIB_SAY_HEELS + 2, "Pair for 2!"},
    {CRIB_SAY_HEELS + 3, "Triple for 6!"}, {CRIB_SAY_HEELS + 4, "Four for 12!"},
    {CRIB_SAY_HEELS + 5, "Run of 3 for 3!"}, {CRIB_SAY_HEELS + 6, "Run of 4 for 4!"},
    {CRIB_SAY_HEELS + 7, "Run of 5 for 5!"}, {CRIB_SAY_HEELS + 8, "Run of 6 for 6!"},
    {CRIB_SAY_HEELS + 9, "Run of 7 for 7!"}, {CRIB_SAY_HEELS + 10, "Thirty-One for 2!"},
    {CRIB_SAY_HEELS + 11, "Go dammit!"}, {CRIB_SAY_HEELS + 12, "Last card for 1!"},
    {-1, "Skunk! Game counts 2!"}, {-1, "Double Skunk! Game counts 3!"}, {CRIB_SAY_MUGGINS, "Muggins!"},
};

} // namespace

// Opens a turn for the player in m_turn. A computer player decides at once and submits its own
// card; a human player only gets the input or the go button enabled, and the turn then rests until
// SubmitPlay or SubmitGo.
void CribGame::StartPegTurn()
{
    ClearScoreEvents();
    m_peg = {};
    CribPlayer& player = Current();
    if (!IsHuman(m_turn)) {
        // Only the computer's turn hides the bubble here. On a human turn it stays up until
        // ApplyPlay, so the points of the previous play can still be read.
        HidePegBubble();
        m_state = kCribScorePlay;
        Other().CountUnplayedCards();
        CribCard* card = ChoosePeggingCard(
            player, CribPegView{&m_trick, &Other(), m_starter ? m_starter->rank : 0, GetSkill()});
        if (card) {
            SubmitPlay(*card);
        } else {
            // No card fits. The go is spoken only if the opponent has not said go already;
            // otherwise the game moves on without a remark.
            m_state = kCribGo;
            if (!Other().saidGo)
                AnnounceEvent(kCribEventGo, true);
            else
                Wait(0);
        }
        m_moveRunning = false;
        return;
    }
    // With two people at one screen, the prompt comes before the hand is turned up. It appears
    // when the turn has passed to the other player or no card has been pegged yet, not when the
    // same player goes on playing.
    if (AreBothHuman() && (m_lastPrompted != m_turn || m_trick.GetTotal() == 0)) {
        m_lastPrompted = m_turn;
        m_host.DoMessageBox(FormatTableText(GetText(CRIB_TEXT_PEG_PROMPT), {Table().GetPlayerName(m_turn)}).c_str(),
                            GetText(CRIB_TEXT_TITLE), 0);
    }
    FaceCurrentHand();
    // Card input and the go button exclude each other: a player who holds a playable card cannot
    // say go.
    if (player.HasPlayableCard(m_trick.GetCount())) {
        m_goEnabled = false;
        m_inputOpen = true;
    } else {
        m_goEnabled = true;
    }
    m_saveEnabled = true;
    m_moveRunning = false;
    m_host.Refresh();
}

// Returns false and submits nothing if the card is not in the current hand or would not fit the
// count. The record holds the card's index in the hand, not the card, so the hand must keep its
// order until ApplyPlay looks it up.
bool CribGame::SubmitPlay(CribCard& card)
{
    const i32 index = Current().Hand().IndexOf(&card);
    if (index < 0 || !m_trick.CanPlay(card))
        return false;
    CribMoveRecord move;
    move.type = kCribMovePlay;
    move.data[0] = kCribToCount;
    move.data[1] = static_cast<u8>(index);
    SubmitMove(move);
    m_saveEnabled = false;
    return true;
}

void CribGame::SubmitGo()
{
    // A go counts only while the peg turn itself is running, which rules out a late click during
    // an animation or the scoring.
    if (m_running != kCribPegTurn || !m_goEnabled || !IsHuman(m_turn))
        return;
    CribMoveRecord move;
    move.type = kCribMovePlay;
    move.data[0] = kCribSayGo;
    SubmitMove(move);
}

// Puts the card on the trick and starts its run to the row. An index without a card changes
// nothing.
void CribGame::ApplyPlay(i32 handIndex)
{
    CribCard* card = Current().Hand().At(handIndex);
    if (!card)
        return;
    m_saveEnabled = false;
    m_moveRunning = true;
    m_state = kCribScorePlay;
    if (IsHuman(m_turn)) {
        HidePegBubble();
        m_inputOpen = false;
    }
    // Must be worked out before PlayCard changes both numbers. Bit n of m_countStarts means that
    // pegged card n opened a count: with four cards pegged and none in the current count, the
    // fifth card gives 1 << 4 = 16. The saved game relies on these bits to split the cards into
    // counts.
    const i32 opens = m_trick.GetInCount() == 0 ? 1 << m_trick.GetTotal() : 0;
    if (!m_trick.PlayCard(*card, m_dealFinished)) {
        m_moveRunning = false;
        return;
    }
    m_countStarts = static_cast<u8>(m_countStarts | opens);
    m_pegged.push_back(card);
    m_host.RunPlayToRow(m_turn, card);
}

// Scores the card just played. AddScoreEvent turns each part into an entry in m_peg, so the bubble
// has to be built after the calls; the points themselves are not added to a score here.
void CribGame::ScorePeggingPlay()
{
    m_goEnabled = false;
    ClearScoreEvents();
    CribPegBreakdown parts;
    CribHand& hand = Current().Hand();
    const i32 points = hand.ScorePegging(m_trick, &parts);
    if (parts.fifteen)
        AddScoreEvent(kCribEventFifteen);
    if (parts.pairs)
        AddScoreEvent(parts.pairs == 2 ? kCribEventPair : parts.pairs == 6 ? kCribEventTriple : kCribEventFour);
    // The run events are consecutive from three upwards, so a run of 5 gives kCribEventRun3 + 2.
    if (parts.runLength)
        AddScoreEvent(kCribEventRun3 + parts.runLength - 3);
    if (parts.thirtyOne)
        AddScoreEvent(kCribEventThirtyOne);
    // The last card has no event here, so it is copied straight into m_peg for the bubble and
    // causes no remark.
    m_peg.lastCard = parts.lastCard;
    if (m_log && !m_pegged.empty())
        m_log->OnPlay(m_turn, *m_pegged.back(), m_trick.GetCount(), points, parts);
    ShowPegBubble(false, false, -1);
    m_state = kCribHub;
    m_host.Refresh();
    // The queue stays empty on a human turn, even when points were made, and then the game simply
    // goes on.
    if (m_eventCount == 0)
        Wait(0);
    else
        AnnounceEvent(kCribEventNone, true);
}

void CribGame::NewCount()
{
    m_trick.NewCount();
    if (m_log)
        m_log->OnNewCount();
}

// Decides who plays after a scored card. The turn passes if the opponent still holds cards and has
// not said go, or if the count reached 31; otherwise the same player goes on.
void CribGame::NextPegTurn()
{
    m_state = kCribPegTurn;
    if (AreBothHuman())
        ShowBothBacks();
    const i32 before = m_turn;
    CribPlayer& other = Other();
    const bool otherHolds = other.CountUnplayedCards();
    // 31 closes the count without a go point, and a go said during it no longer binds an opponent
    // who has cards. One without cards is marked as having said go, so the current player carries
    // on alone.
    if (m_trick.GetCount() == 31) {
        NewCount();
        if (otherHolds) {
            other.saidGo = false;
            SwitchTurn();
        } else {
            other.saidGo = true;
        }
    } else if (!other.saidGo && otherHolds) {
        SwitchTurn();
    } else if (other.saidGo) {
        // The current player is stuck and the opponent is out of cards, so nobody can add to this
        // count and the go point is given at once. If the opponent still holds cards, the turn
        // stays here and the point comes through ApplyGo.
        if (!Current().HasPlayableCard(m_trick.GetCount()) && !otherHolds) {
            if (m_log)
                m_log->OnGoPoint(m_turn);
            ShowPegBubble(false, true, Current().GetSeat());
            NewCount();
            ScorePoints(Current(), 1, false, false);
            return;
        }
    } else {
        other.saidGo = true;
    }
    m_host.Refresh();
    // The pause is only for a turn that has just passed to the computer.
    Wait(m_turn != before && !IsHuman(m_turn) ? MoveDelay() : 0);
}

// Handles a go by the current player. If the opponent had said go before, the current player takes
// the point; if not, the opponent plays on, or takes the point when out of cards.
void CribGame::ApplyGo()
{
    if (AreBothHuman())
        ShowBothBacks();
    if (m_log)
        m_log->OnGo(m_turn);
    CribPlayer& current = Current();
    CribPlayer& other = Other();
    const bool otherHolds = other.CountUnplayedCards();
    CribPlayer* scorer = nullptr;
    bool switchAfter = false;
    if (other.saidGo) {
        scorer = &current;
        ShowPegBubble(false, true, current.GetSeat());
        if (otherHolds) {
            other.saidGo = false;
            NewCount();
            if (IsHuman(m_turn))
                m_inputOpen = false;
            // The switch is left to ScorePoints, so the point is scored while the scorer is still
            // the current player.
            switchAfter = true;
        } else {
            NewCount();
        }
    } else {
        // The limit is the smallest card value that would pass 31: at a count of 25 it is 7, since
        // a 6 would still fit. It is stored on the opponent's hand, not on that of the player who
        // said go.
        other.Hand().SetGoLimit(32 - m_trick.GetCount());
        if (otherHolds) {
            current.saidGo = true;
            SwitchTurn();
        } else {
            scorer = &other;
            ShowPegBubble(false, true, other.GetSeat());
            NewCount();
        }
    }
    m_state = kCribPegTurn;
    m_host.Refresh();
    if (!scorer) {
        WaitForMove();
        return;
    }
    if (m_log)
        m_log->OnGoPoint(scorer->GetPlayerIndex());
    ScorePoints(*scorer, 1, switchAfter, false);
}

void CribGame::ClearScoreEvents()
{
    m_events = {kCribEventNone, kCribEventNone};
    m_eventCount = 0;
}

// Records one scoring part twice: as a remark, for a computer player only, and as a value in m_peg
// for the bubble. A full queue drops the remark but still keeps the value.
void CribGame::AddScoreEvent(i32 event)
{
    if (m_running != kCribScorePlay)
        return;
    if (!IsHuman(m_turn) && m_eventCount < static_cast<i32>(m_events.size()))
        m_events[static_cast<size_t>(m_eventCount++)] = event;
    if (event == kCribEventFifteen)
        m_peg.fifteen = 2;
    else if (event >= kCribEventPair && event <= kCribEventFour)
        m_peg.pairs = event == kCribEventPair ? 2 : event == kCribEventTriple ? 6 : 12;
    else if (event >= kCribEventRun3 && event <= kCribEventRun7)
        m_peg.runLength = static_cast<u8>(event - kCribEventRun3 + 3);
    else if (event == kCribEventThirtyOne)
        m_peg.thirtyOne = 2;
}

// Speaks one event as the computer player, or takes the first from the queue when given
// kCribEventNone. With wake set, a path that says nothing must call Wait(0) itself, or the game
// would stand still.
void CribGame::AnnounceEvent(i32 event, bool wake)
{
    if (AreBothHuman()) {
        if (wake)
            Wait(0);
        return;
    }
    const i32 speaker = IsHuman(m_turn) ? 1 - m_turn : m_turn;
    if (event == kCribEventNone && m_eventCount > 0) {
        event = m_events[0];
        m_events[0] = m_events[1];
        m_events[1] = kCribEventNone;
        --m_eventCount;
    }
    if (event == kCribEventNone) {
        if (wake)
            Wait(0);
        return;
    }
    // With speech off, the bubble is the only sign of the computer's go.
    if (event == kCribEventGo && !m_host.IsSpeechOn())
        ShowPegBubble(false, true, -1);
    SpeechRequest request;
    request.seat = speaker;
    request.alternativeProbability = 0.5;
    request.importance = 1.0;
    const bool player0Won = Player(0).HasWon();
    const i32 mine = Current().GetScore();
    const i32 theirs = Other().GetScore();
    const bool currentHuman = IsHuman(m_turn);
    if (event < static_cast<i32>(std::size(kTalk))) {
        request.situation = kTalk[event].situation;
        if (kTalk[event].debugLine)
            DebugPrintf("\n*****\n%s\n*****\n", kTalk[event].debugLine);
    }
    const i32 winner = Current().HasWon() ? m_turn : 1 - m_turn;
    switch (event) {
    case kCribEventSkunk: request.situation = IsHuman(winner) ? CRIB_SAY_YOU_SKUNKED_ME : CRIB_SAY_I_SKUNKED_YOU; break;
    case kCribEventDoubleSkunk:
        request.situation = IsHuman(winner) ? CRIB_SAY_YOU_DOUBLE_SKUNKED_ME : CRIB_SAY_I_DOUBLE_SKUNKED_YOU;
        break;
    case kCribEventCloseGame: request.alternative = player0Won ? CRIB_SAY_YOU_WIN_CLOSE_GAME : CRIB_SAY_I_WIN_CLOSE_GAME; break;
    case kCribEventPositive: request.alternative = CRIB_SAY_POSITIVE; break;
    case kCribEventNegative: request.alternative = CRIB_SAY_NEGATIVE; break;
    case kCribEventGameWon: request.alternative = player0Won ? CRIB_SAY_YOU_WON : CRIB_SAY_I_WON; break;
    case kCribEventAhead:
        request.alternative = (mine > theirs) == currentHuman ? CRIB_SAY_YOU_ARE_AHEAD : CRIB_SAY_I_AM_AHEAD;
        break;
    case kCribEventBehind:
        request.alternative = (mine < theirs) == currentHuman ? CRIB_SAY_YOU_ARE_BEHIND : CRIB_SAY_I_AM_BEHIND;
        break;
    default: break;
    }
    if (wake)
        m_host.SpeakRemark(request, 0);
    else
        m_host.SpeakAside(request);
}

// Builds the bubble for heels, a go, or the parts in m_peg, in that order of precedence. A goSide
// of -1 selects the other go text and the top position. If m_peg is empty, the old bubble is left
// as it was.
void CribGame::ShowPegBubble(bool heels, bool go, i32 goSide)
{
    CribBubble bubble;
    if (heels) {
        bubble.texts = {CRIB_TEXT_HEELS};
        bubble.values = {2};
        bubble.top = Other().GetSeat() == kTopSide ? kBubbleTop : kBubbleBottom;
    } else if (go) {
        bubble.texts = {goSide == -1 ? CRIB_TEXT_GO_TOP : CRIB_TEXT_GO_SIDE};
        bubble.values = {1};
        bubble.top = goSide == -1 || goSide != 0 ? kBubbleTop : kBubbleBottom;
    } else {
        const auto line = [&bubble](i32 text, i32 value) {
            bubble.texts.push_back(text);
            bubble.values.push_back(value);
        };
        if (m_peg.fifteen)
            line(CRIB_TEXT_FIFTEEN, 2);
        if (m_peg.pairs)
            line(m_peg.pairs == 2 ? CRIB_TEXT_PAIR : m_peg.pairs == 6 ? CRIB_TEXT_THREE_OF_A_KIND : CRIB_TEXT_FOUR_OF_A_KIND,
                 m_peg.pairs);
        if (m_peg.runLength)
            line(CRIB_TEXT_RUN_OF_THREE + m_peg.runLength - 3, m_peg.runLength);
        if (m_peg.thirtyOne)
            line(CRIB_TEXT_THIRTY_ONE, m_peg.thirtyOne);
        if (m_peg.lastCard)
            line(CRIB_TEXT_LAST_CARD, 1);
        if (bubble.texts.empty())
            return;
        bubble.top = Current().GetSeat() == kTopSide ? kBubbleTop : kBubbleBottom;
    }
    bubble.shown = true;
    m_bubble = bubble;
}
