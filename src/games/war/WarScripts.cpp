/*
 * Shows on the table a play the state has already decided, as a script that does one small thing
 * per state. The next state is set before a flight, sound, remark or fade starts, since the end of
 * that wakes the script; where nothing would wake it, a wait does. An undecided card leads to the
 * face-down cards of a war or straight to the end. A decided battle may pass through a remark, a
 * shot and, after a war, the piece's hit and replacement, before the winner collects the cards.
 * The hit marks in the state's record are written here.
 */
#include "games/war/WarScripts.h"

#include "games/war/WarAI.h"
#include "games/war/WarDisplay.h"
#include "games/war/WarResources.h"
#include "games/war/WarRoom.h"
#include "games/war/WarState.h"
#include "shell/Shell.h"
#include "shell/SpeechRequest.h"
#include "veklib/platform/StartupFindings.h"
#include "veklib/vekActor.h"
#include "veklib/vekCycleLooks.h"
#include "veklib/vekMotion.h"
#include "veklib/vekView.h"

#include <algorithm>

namespace {

constexpr i32 kFireFrames = 5;
constexpr i32 kFireTicks = 10;
constexpr i32 kHitCel = 6;
constexpr i32 kImpactTicks = 5;
constexpr i32 kAfterWarTicks = 60;
constexpr i32 kBattlePause = 30;
constexpr i32 kReplaceSpeed = 15;
constexpr i32 kFadeStep = 10;
constexpr i32 kCardPriority = 1000;

WarPlayerDisplay* SeatDisplay(int seat) { return warDisplay->players[seat == 1 ? 1 : 0]; }

// The card flights' speed: the play delay, at least 2 ticks a step; 0 puts the card there at once.
i32 FlightSpeed()
{
    const i32 delay = TablePlayDelay(4);
    return delay < 1 ? 0 : std::max<i32>(delay, 2);
}

} // namespace

WarPlayACardScript::WarPlayACardScript(const WarPlay& play) : m_play(play)
{
    // With two seats the loser is 1 minus the winner. An undecided play sets none, and the states
    // that use m_loser are reached through a decided battle.
    if (play.winner != -1)
        m_loser = 1 - play.winner;
}

// Sends a card from the seat's stock to its place on the table. The caller must have set the state
// to follow, because the end of the flight wakes the script. The index is the number of cards the
// seat already shows, so it picks both a free card display and the next place in the row.
void WarPlayACardScript::MoveCardToTable(int seat, int index, CardCode card, bool faceDown)
{
    PlayTableSound(WAR_SOUND_CARD);
    const WarSeatLayout& layout = WarDisplay::GetSeatLayout(seat);
    WarCardDisplay* display = SeatDisplay(seat)->cards[std::clamp(index, 0, WAR_PILE_SIZE - 1)];
    display->SetCard(card);
    display->SetFaceDown(faceDown);
    display->SetPosition(layout.stockX + 20, layout.stockY);
    display->SetPriority(index + kCardPriority);
    display->Show();
    const i32 speed = FlightSpeed();
    MoveCard(display, WarDisplay::GetTableCardX(index), layout.cardY, speed, this);
    // At speed 0 there is no flight to wake the script, so a wait of no ticks does it.
    if (speed == 0)
        Wait(0);
    warDisplay->AdjustStockCount(seat, -1);
}

void WarPlayACardScript::HandleState()
{
    if (!warDisplay || !warState)
        return;
    // Counted anew on each wake, so the cards put down by earlier states are included and the next
    // card gets the next index.
    for (int seat = 0; seat < WAR_NUM_SEATS; ++seat)
        m_counts[seat] = SeatDisplay(seat)->CountVisibleCards();
    const int onTable = m_counts[0] + m_counts[1];
    // A plain battle has two cards on the table. After one war with three down each there are 2 +
    // 6 + 2 = 10, which sets both flags.
    m_war = onTable > 2;
    m_manyCards = onTable > 8;

    switch (GetState()) {
    case WAR_PLAY_START:
        SetValue(m_play.winner != -1 ? WAR_PLAY_SHOW_BATTLE : WAR_PLAY_WAR_SOUND);
        MoveCardToTable(m_play.seat, m_counts[m_play.seat], m_play.card, false);
        break;
    case WAR_PLAY_WAR_SOUND:
        // This also covers the first card of a comparison: nothing was put down, so there is no
        // war to announce and the script runs through to its end.
        if (!m_play.warCards[0][0] && !m_play.warCards[1][0]) {
            SetValueAndWait(WAR_PLAY_PUT_DOWN, 0);
            break;
        }
        SetValue(WAR_PLAY_WAR_REMARK);
        PlayTableSound(WAR_SOUND_WAR, this);
        break;
    case WAR_PLAY_WAR_REMARK:
        // A war inside a war has more than the two turned-up cards on the table.
        m_manyCards = m_war;
        Remark(WAR_REMARK_WAR_BEGINS, WAR_PLAY_PUT_DOWN);
        break;
    case WAR_PLAY_PUT_DOWN:
        PutDownNextCard();
        break;
    case WAR_PLAY_SHOW_BATTLE:
        ShowBattle();
        break;
    case WAR_PLAY_BATTLE_REMARK:
        Remark(WAR_REMARK_BATTLE_WON, WAR_PLAY_AIM);
        break;
    case WAR_PLAY_AIM:
        m_shooter = SeatDisplay(m_play.winner)->PickStandingPiece();
        m_target = SeatDisplay(m_loser)->PickStandingPiece();
        SeatDisplay(m_play.winner)->AimPiece(m_shooter, m_target);
        m_frame = 0;
        SetValueAndWait(WAR_PLAY_FIRE, 0);
        PlayTableSound(WAR_SOUND_FIRE);
        break;
    case WAR_PLAY_FIRE:
        Fire();
        break;
    case WAR_PLAY_IMPACT:
        WarDisplay::ChooseImpact(&m_impactView, &m_impactX, &m_impactY, m_loser, m_target, m_war);
        m_impactFrame = 0;
        if (vekView* impact = warDisplay->impact) {
            impact->SetView(m_impactView);
            impact->SetCel(0);
            impact->SetPosition(0, 0);
            // The rectangle gives the cel's size, and half of it is taken off to centre the
            // picture: a 60 by 40 cel for the point (200, 150) is placed at (170, 130).
            const Rect& r = impact->GetRect();
            impact->SetPosition(m_impactX - (r.right - r.left) / 2, m_impactY - (r.bottom - r.top) / 2);
        }
        SetValueAndWait(WAR_PLAY_IMPACT_CELS, 0);
        PlayTableSound(WAR_SOUND_IMPACT);
        break;
    case WAR_PLAY_IMPACT_CELS:
        ShowImpactCel();
        break;
    case WAR_PLAY_CROSSING:
        StartCrossing();
        break;
    case WAR_PLAY_AFTER_CROSSING:
        AfterCrossing();
        break;
    case WAR_PLAY_REPLACE:
        Replace();
        break;
    case WAR_PLAY_REPLACED:
        SetValueAndWait(WAR_PLAY_TURN_UP, 0);
        break;
    case WAR_PLAY_TURN_UP:
        TurnUpNextCard();
        break;
    case WAR_PLAY_COLLECT:
        CollectNextCard();
        break;
    case WAR_PLAY_END:
        EndScript();
        break;
    default:
        break;
    }
}

// Goes to the next state when the remark has been spoken, or at once when there is nothing to say,
// so a silent table plays through the same states.
void WarPlayACardScript::Remark(int kind, i32 next)
{
    SpeechRequest request;
    if (warAI && shell &&
        warAI->ChooseRemark(kind, request, m_manyCards, m_play.winner, m_war, m_play.close)) {
        SetValue(next);
        shell->SpeakLine(&request, this, 0, true);
        return;
    }
    SetValueAndWait(next, 0);
}

// Puts down one card a call and blanks its entry in the script's copy of the play, so the next
// wake finds the one after it. With three cards each, seat 0's go first, then seat 1's, and the
// seventh call moves on to the end.
void WarPlayACardScript::PutDownNextCard()
{
    SetValue(WAR_PLAY_PUT_DOWN);
    for (int seat = 0; seat < WAR_NUM_SEATS; ++seat)
        for (CardCode& card : m_play.warCards[seat]) {
            if (card == EMPTY_CARD)
                continue;
            const CardCode down = card;
            card = EMPTY_CARD;
            MoveCardToTable(seat, m_counts[seat], down, true);
            return;
        }
    SetValueAndWait(WAR_PLAY_END, 0);
}

void WarPlayACardScript::ShowBattle()
{
    const i32 delay = TablePlayDelay(2);
    // A plain battle just rests for the play delay, but at least 30 ticks: a delay of 20 gives 30,
    // one of 45 stays 45.
    SetValueAndWait(WAR_PLAY_TURN_UP, delay > kBattlePause ? delay : kBattlePause);
    // This replaces the pause with the remark and the shot. A war takes that way even with
    // animations off, because the shot is what marks the loser's piece as hit.
    if (m_war || (m_play.close && shell && shell->AreAnimationsOn()))
        SetValueAndWait(WAR_PLAY_BATTLE_REMARK, 0);
}

void WarPlayACardScript::Fire()
{
    // Frames 0 to 4 show for 10 ticks each, so the impact follows after 50 ticks.
    if (m_frame < kFireFrames) {
        SeatDisplay(m_play.winner)->SetFiringFrame(m_shooter, m_frame);
        ++m_frame;
        SetValueAndWait(WAR_PLAY_FIRE, kFireTicks);
        return;
    }
    SetValueAndWait(WAR_PLAY_IMPACT, 0);
}

void WarPlayACardScript::ShowImpactCel()
{
    // By now cels 0 to 5 have been shown, 30 ticks in all. Only a war's shot hits its target; the
    // near miss of a close battle leaves the record alone.
    if (m_impactFrame == kHitCel && m_war) {
        warState->Record().seats[m_loser].pieceHit[m_target] = 1;
        SeatDisplay(m_loser)->LayoutPieces();
    }
    vekView* impact = warDisplay->impact;
    if (m_impactFrame < WAR_IMPACT_CELS) {
        if (impact) {
            impact->SetCel(m_impactFrame);
            impact->Show();
        }
        ++m_impactFrame;
        SetValueAndWait(WAR_PLAY_IMPACT_CELS, kImpactTicks);
        return;
    }
    if (impact)
        impact->Hide();
    SetValueAndWait(m_war ? WAR_PLAY_CROSSING : WAR_PLAY_TURN_UP, m_war ? kAfterWarTicks : 0);
}

void WarPlayACardScript::StartCrossing()
{
    const WarSeatRecord& lost = warState->GetRecord().seats[m_loser];
    int hitCount = 0;
    for (u8 hit : lost.pieceHit)
        hitCount += hit ? 1 : 0;
    const int warsToWin = WarState::GetWarsToWin();
    // The piece is replaced when the winner still needs more wars than the loser has pieces
    // standing; 0 means no limit. Playing to 6 with one piece hit, a winner with 3 wars needs 3 >
    // 2, so it is replaced; with 4 wars 2 > 2 fails and the piece stays down, which leaves the
    // last piece to fall with the last war.
    m_replace = warsToWin == 0 ||
                warsToWin - warState->GetRecord().seats[m_play.winner].warsWon > WAR_NUM_PIECES - hitCount;
    if (WarState::IsCrossingOn() && !dataInProgramFolder) {
        SetValue(WAR_PLAY_AFTER_CROSSING);
        warDisplay->StartCrossing(m_loser, hitCount, m_replace, this);
        return;
    }
    SetValueAndWait(WAR_PLAY_AFTER_CROSSING, 0);
}

void WarPlayACardScript::AfterCrossing()
{
    if (WarState::IsCrossingOn())
        warDisplay->HideCrossing();
    // When the game is over the target stays hit, as the final picture of the table.
    if (!m_replace || warState->IsGameOver()) {
        SetValueAndWait(WAR_PLAY_TURN_UP, 0);
        return;
    }
    SetValue(WAR_PLAY_REPLACE);
    m_replacedPiece = SeatDisplay(m_loser)->pieces[m_target];
    if (m_replacedPiece)
        m_replacedPiece->SetCycle(new vekCycleFade(this, kFadeStep, false, -1));
    else
        Wait(0);
}

void WarPlayACardScript::Replace()
{
    SetValue(WAR_PLAY_REPLACED);
    const WarSeatLayout& layout = WarDisplay::GetSeatLayout(m_loser);
    // The mark is cleared even when there is no actor to show it, so the record has the piece
    // standing again either way.
    warState->Record().seats[m_loser].pieceHit[m_target] = 0;
    PlayTableSound(WAR_SOUND_REPLACED);
    if (!m_replacedPiece) {
        Wait(0);
        return;
    }
    // The fade is dropped and the full level set again before the standing picture slides in;
    // otherwise the new piece would keep the faded look. It keeps its x and moves from the entry
    // row to its own.
    m_replacedPiece->SetCycle(nullptr);
    m_replacedPiece->SetLevel(255);
    m_replacedPiece->SetView(layout.standingView);
    m_replacedPiece->SetCel(
        WarPlayerDisplay::GetPieceCel(m_loser, warState->GetRecord().seats[m_loser].pieceAim[m_target]));
    const i32 x = m_replacedPiece->GetX();
    m_replacedPiece->SetPosition(x, layout.pieceEntryY);
    m_replacedPiece->moveSpeed = kReplaceSpeed;
    m_replacedPiece->SetMotion(new vekMotionTo(this, x, layout.pieceY, false));
}

void WarPlayACardScript::TurnUpNextCard()
{
    for (int seat = 0; seat < WAR_NUM_SEATS; ++seat)
        for (WarCardDisplay* card : SeatDisplay(seat)->cards) {
            if (!card->IsVisible() || !card->IsFaceDown())
                continue;
            card->SetFaceDown(false);
            card->Show();
            // Half the play delay, but at least 15 ticks: a delay of 20 gives 10 and so 15, one of
            // 40 gives 20. Turning a card face up takes it out of the search, so each wake finds
            // the next one.
            const i32 delay = TablePlayDelay(3) / 2;
            SetValueAndWait(WAR_PLAY_TURN_UP, delay < 16 ? 15 : delay);
            PlayTableSound(WAR_SOUND_CARD);
            return;
        }
    SetValueAndWait(WAR_PLAY_COLLECT, 0);
}

void WarPlayACardScript::CollectNextCard()
{
    const WarSeatLayout& to = WarDisplay::GetSeatLayout(m_play.winner);
    for (int seat = 0; seat < WAR_NUM_SEATS; ++seat)
        for (WarCardDisplay* card : SeatDisplay(seat)->cards) {
            // A card counts as collected once it is hidden or no further right than stockX + 10,
            // the very x its flight ends at. With stockX 30, a card at 200 flies to 40 and is then
            // passed over. The flight's target and this limit must change together, or the same
            // card would be collected again and again.
            if (!card->IsVisible() || card->GetX() <= to.stockX + 10)
                continue;
            card->SetPriority(0);
            const i32 speed = FlightSpeed();
            // Without a flight the card would stay where it is and be found again, so it is hidden
            // instead.
            if (speed == 0) {
                card->Hide();
                Wait(0);
            } else {
                card->moveSpeed = speed;
                card->SetMotion(new vekMotionTo(this, to.stockX + 10, to.stockY, true));
            }
            PlayTableSound(WAR_SOUND_CARD);
            warDisplay->AdjustStockCount(m_play.winner, 1);
            return;
        }
    SetValueAndWait(WAR_PLAY_END, 0);
}
