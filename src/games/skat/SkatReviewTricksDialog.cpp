/*
 * Shows the tricks of a Skat hand in a dialog, either the last trick during play or the tricks one
 * by one after the hand, and can restart play from the trick on show. Init builds the parts and
 * has to run before Start, which picks the mode and opens the dialog. The picture then comes from
 * ShowTrick, which reads the state of the hand anew from skatState and places the parts for the
 * mode in afterHand. The arrows alter shownTrick and call it again; Replay hands shownTrick to the
 * game state and lets the table continue from there.
 */
#include "games/skat/SkatReviewTricksDialog.h"
#include "shell/WholeText.h"

#include "card/TableArea.h"
#include "card/TableContext.h"
#include "card/TrickReviewLayout.h"
#include "games/skat/SkatDialogResources.h"
#include "games/skat/SkatDialogs.h"
#include "games/skat/SkatDisplay.h"
#include "games/skat/SkatDisplayRoom.h"
#include "games/skat/SkatPlayerDisplay.h"
#include "games/skat/SkatHeadless.h"
#include "games/skat/SkatReviewResources.h"
#include "games/skat/SkatReviewTricksPlayer.h"
#include "games/skat/SkatState.h"
#include "games/skat/SkatText.h"
#include "base/MessageBox.h"
#include "card/CardRoom.h"
#include "veklib/vekEvent.h"
#include "veklib/vekGroupBox.h"
#include "veklib/vekRect.h"
#include "veklib/vekShell.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <algorithm>

namespace {

constexpr i32 kScreenWidth = 640;
constexpr i32 kAfterHandShift = 10;
constexpr i32 kTooltipWidth = 240;
constexpr i32 kTooltipHeight = 80;
constexpr i32 kTooltipPriority = 1000;

// Where the trick frame and the done button stand in each mode, and the rest around the frame.
constexpr TrickReviewPoint kAfterHandFrame{157, 33};
constexpr TrickReviewPoint kInPlayFrame{328, 44};
constexpr TrickReviewPoint kAfterHandDone{501, 394};
constexpr TrickReviewPoint kInPlayDone{217, 238};
// The InFrame points are offsets from the frame's corner, so the same ones serve both modes: the
// info text stands at 167, 58 after the hand and at 338, 69 in play.
constexpr TrickReviewPoint kReplayInFrame{40, 133};
constexpr TrickReviewPoint kPreviousInFrame{6, 6};
constexpr TrickReviewPoint kNextInFrame{146, 6};
constexpr TrickReviewPoint kLabelInFrame{22, 3};
constexpr TrickReviewPoint kInfoInFrame{10, 25};
// The key to the marks, under the trick's lines and above the replay button.
constexpr TrickReviewPoint kLegendInFrame{10, 110};
constexpr TrickReviewPoint kFirstSkatCard{515, 180};

// The three lines: across in play (from the frame's rule); down beside the boxes and across above
// done after the hand.
struct LinePlace {
    i32 x, y, width, height;
};
// Entry 0 is the line used in play; entries 1 and 2 are shown after the hand. ShowTrick and
// ShowAfterHandParts rely on this order.
constexpr LinePlace kLines[3] = {{8, 234, 509, 1}, {487, 32, 1, 390}, {494, 384, 99, 1}};

void Place(vekFeature* feature, TrickReviewPoint at) { PlaceSkatPart(feature, at.x, at.y); }

TrickReviewPoint Plus(TrickReviewPoint a, TrickReviewPoint b) { return {a.x + b.x, a.y + b.y}; }

std::string PlayerName(i32 player)
{
    const char* name = GetTableContext().GetPlayerName(SkatState::PlayerToSeat(player));
    return name ? name : "";
}

}  // namespace

// ---- The skat button ----

void SkatShowOriginalSkatButton::OnLeftMouseDown(vekEvent* event)
{
    // The dealt view lasts while the button is held: OnLeftMouseUp calls ShowTrick again with
    // false. OnButtonClicked therefore needs no case for this button.
    m_dialog->ShowTrick(true);
    vekButton::OnLeftMouseDown(event);
}

void SkatShowOriginalSkatButton::OnLeftMouseUp(vekEvent* event)
{
    vekButton::OnLeftMouseUp(event);
    m_dialog->ShowTrick(false);
}

// ---- The dialog ----

SkatReviewTricksDialog::~SkatReviewTricksDialog()
{
    for (SkatReviewTricksPlayer* player : players)
        delete player;
    for (SkatReviewTricksCardDisplay* card : skatCards)
        delete card;
}

// Many parts start at 0, 0 because their places depend on the mode, which is known only when
// ShowTrick runs. The Close at the end keeps the finished dialog out of sight until Start.
void SkatReviewTricksDialog::Init()
{
    SetBackgroundView(SKAT_VIEW_REVIEW_AFTER_HAND, 0);
    // The title in the title band of the review's pictures, the Spades review's place.
    titleText = AddText(nullptr, 0, ::GetText(SKAT_TEXT_REVIEW_TITLE), SKAT_FONT_TITLE, 1, 25, TRICK_REVIEW_TITLE_X,
                        TRICK_REVIEW_TITLE_Y, 1, kAlignHCenter | kAlignVCenter, -1);
    doneButton = AddSkatDialogButton(this, kDoneButton, SKAT_VIEW_DEFAULT_BUTTON, 0, 0, SKAT_TEXT_DONE, SKAT_KEY_ENTER);
    replayButton = AddSkatDialogButton(this, kReplayButton, SKAT_VIEW_BUTTON, 0, 0, SKAT_TEXT_REPLAY, 0);
    tooltip = AddText(nullptr, -1, "", SKAT_FONT_LABEL, kTooltipWidth, kTooltipHeight, 0, 0, kTooltipPriority,
                      kAlignLeft | kAlignVCenter, -1);
    tooltip->SetMarginsTopLeft(10, 0);
    tooltip->SetMarginsBottomRight(10, 0);
    tooltip->SetBackgroundColor(255, 238, 196);
    // A frame without fill over the tip's edge.
    tooltipFrame = AddRect(nullptr, -1, kTooltipWidth, kTooltipHeight, 0, 0, kTooltipPriority + 1, 0, 0, 0, 0, 0, 0);
    trickFrame = AddView(nullptr, -1, SKAT_VIEW_REVIEW_TRICK_FRAME, 0, 0, 1, 0, 255, false);
    previousButton = AddButton(nullptr, kPreviousButton, SKAT_VIEW_REVIEW_PREVIOUS, 0, 0, 2, "", -1, -1, -1, -1, 0);
    nextButton = AddButton(nullptr, kNextButton, SKAT_VIEW_REVIEW_NEXT, 0, 0, 2, "", -1, -1, -1, -1, 0);
    trickLabel = AddText(nullptr, -1, "", SKAT_FONT_BUTTON, 122, 20, 0, 0, 2, kAlignHCenter | kAlignVCenter, -1);
    // The height is 110 - 25 = 85, so the text ends where the key to the marks begins.
    infoText = AddText(nullptr, -1, "", kSmallPrintFont, 145, kLegendInFrame.y - kInfoInFrame.y, 0, 0, 2,
                       kAlignLeft | kAlignTop, -1);
    ledMark = AddView(nullptr, -1, SKAT_VIEW_REVIEW_LED, 0, 0, 100, 0, 255, false);
    wonMark = AddView(nullptr, -1, SKAT_VIEW_REVIEW_WON, 0, 0, 100, 0, 255, false);
    legend.Add(this, SKAT_VIEW_REVIEW_LED, SKAT_VIEW_REVIEW_WON, SKAT_FONT_REVIEW_SMALL, 2);
    originalSkatButton = new SkatShowOriginalSkatButton(this);
    AddButton(originalSkatButton, kOriginalSkatButton, SKAT_VIEW_BUTTON, 500, 285, 1, ::GetText(SKAT_TEXT_AS_DEALT),
              SKAT_FONT_BUTTON, SKAT_FONT_BUTTON_PRESSED, SKAT_FONT_BUTTON_DISABLED, -1, 0);
    skatBox = AddEtchedGroupBox(nullptr, -1, ::GetText(SKAT_TEXT_SKAT_BOX), SKAT_FONT_BUTTON, 99, 153, 494, 166, 1);
    contractBox =
        AddEtchedGroupBox(nullptr, -1, ::GetText(SKAT_TEXT_CONTRACT_CAPTION), SKAT_FONT_BUTTON, 99, 98, 494, 46, 1);
    contractText = AddText(nullptr, -1, "", SKAT_FONT_LABEL, 90, 88, 498, 52, 1, kAlignHCenter | kAlignVCenter, 14);
    const vekEtchedColours c = GetDialogEtchedColours();
    for (i32 i = 0; i < 3; ++i) {
        const LinePlace& at = kLines[i];
        // Each line is two rectangles, a shadow and a highlight one unit right and down, which
        // together look etched. Both must be shown and hidden together.
        lines[i][0] = AddRect(nullptr, -1, at.width, at.height, at.x, at.y, 1, c.shadow[0], c.shadow[1], c.shadow[2],
                              0, 0, 0);
        lines[i][1] = AddRect(nullptr, -1, at.width, at.height, at.x + 1, at.y + 1, 1, c.highlight[0],
                              c.highlight[1], c.highlight[2], 0, 0, 0);
    }
    for (i32 p = 0; p < SKAT_NUM_PLAYERS; ++p) {
        players[p] = new SkatReviewTricksPlayer;
        players[p]->Init(p, this);
    }
    for (SkatReviewTricksCardDisplay*& card : skatCards) {
        card = new SkatReviewTricksCardDisplay(-1, this);
        card->Hide();
    }
    Close();
}

void SkatReviewTricksDialog::PlaceOnTable(SkatReviewMode mode)
{
    // Centred above the menu bar; after the hand a little to the right, as far as the screen allows.
    const vekPlane* main = VEKshell ? VEKshell->pMainPlane : nullptr;
    const i32 width = main ? main->GetWidth() : kScreenWidth;
    const i32 shift = mode == SkatReviewMode::AfterHand ? kAfterHandShift : 0;
    // The inner max keeps the upper limit at 0 or more, as std::clamp needs its limits in order.
    // On a 640 wide screen a dialog 600 wide goes to 20 + 10 = 30; one 630 wide would go to 15 but
    // is held at 10.
    const i32 x = std::clamp((width - GetWidth()) / 2 + shift, 0, std::max(width - GetWidth(), 0));
    MoveTo(x, std::max((GetTableAreaBottom() - GetHeight()) / 2, 0));
}

void SkatReviewTricksDialog::Start(SkatReviewMode mode, bool keepTrick)
{
    if (!skatState)
        return;
    afterHand = mode == SkatReviewMode::AfterHand;
    SetBackgroundView(afterHand ? SKAT_VIEW_REVIEW_AFTER_HAND : SKAT_VIEW_REVIEW_IN_PLAY, 0);
    PlaceOnTable(mode);
    titleText->SetWidth(GetWidth() - 2 * TRICK_REVIEW_TITLE_X);
    titleText->SetText(::GetText(afterHand ? SKAT_TEXT_REVIEW_TITLE : SKAT_TEXT_LAST_TRICK_TITLE));
    // In play the last complete trick is one before the current one, so trick 5 gives 4, and trick
    // 1 is held at 1. After the hand keepTrick leaves shownTrick where it was; otherwise the
    // review begins at trick 1.
    if (!afterHand)
        lastTrick = std::max(skatState->GetTrickNumber() - 1, 1);
    else if (!keepTrick)
        shownTrick = 1;
    Open();
    ShowTrick(false);
}

i32 SkatReviewTricksDialog::GetLastTrick()
{
    // A trick number of 11 gives 10, and 1 gives 1 rather than 0. The result stays within 1 to 10
    // even with no game state, so it can serve as the upper limit for the arrows.
    return skatState ? std::clamp(skatState->GetTrickNumber() - 1, 1, SKAT_HAND_SIZE) : 1;
}

bool SkatReviewTricksDialog::IsConceded() { return skatState && skatState->GetConcededPlayer() != -1; }

std::string SkatReviewTricksDialog::GetName(i32 player) const
{
    return player == 0 ? m_humanName : PlayerName(player);
}

// Redraws the dialog for the trick that GetShownTrick gives. With showDealt the skat is shown as
// dealt and the players' parts are told the same; the trick itself doesn't change.
void SkatReviewTricksDialog::ShowTrick(bool showDealt)
{
    if (!skatState)
        return;
    const i32 t = GetShownTrick();
    const bool conceded = IsConceded();
    if (conceded) {
        trickLabel->SetFont(SKAT_FONT_LABEL);
        trickLabel->SetText(::GetText(SKAT_TEXT_GIVEN_UP));
    } else {
        trickLabel->SetFont(SKAT_FONT_BUTTON);
        trickLabel->SetText(SkatText(SKAT_TEXT_TRICK_NUMBER, {SkatNumber(t)}).c_str());
    }
    // What belongs to the after-hand view is hidden first, so nothing is left over when the mode
    // changes; the branches below bring back what they need. An open tooltip goes too.
    HideAfterHandParts();
    // Set before the parts below are filled: ShowContract and ShowTrickResult get player 0's name
    // through GetName, which returns this copy.
    m_humanName = PlayerName(0);

    TrickReviewPoint frame;
    if (afterHand) {
        ShowAfterHandParts(showDealt);
        frame = kAfterHandFrame;
        Place(doneButton, kAfterHandDone);
        Place(replayButton, Plus(frame, kReplayInFrame));
    } else {
        previousButton->Hide();
        nextButton->Hide();
        originalSkatButton->Hide();
        replayButton->Hide();
        frame = kInPlayFrame;
        Place(doneButton, kInPlayDone);
        for (vekRect* line : lines[0])
            line->Show();
    }
    // The frame has to be placed before ShowTrickResult runs, as the key to the marks takes its
    // position from the frame's rectangle.
    Place(trickFrame, frame);
    // The arrows only step after the hand.
    if (afterHand) {
        Place(previousButton, Plus(frame, kPreviousInFrame));
        Place(nextButton, Plus(frame, kNextInFrame));
    }
    Place(trickLabel, Plus(frame, kLabelInFrame));
    Place(infoText, Plus(frame, kInfoInFrame));
    for (SkatReviewTricksPlayer* player : players)
        player->Show(afterHand, t, showDealt);
    ShowTrickResult(t);
}

void SkatReviewTricksDialog::HideAfterHandParts()
{
    contractBox->Hide();
    contractText->Hide();
    skatBox->Hide();
    for (SkatReviewTricksCardDisplay* card : skatCards)
        card->Hide();
    for (auto& line : lines)
        for (vekRect* part : line)
            part->Hide();
    tooltip->Hide();
    tooltipFrame->Hide();
}

void SkatReviewTricksDialog::ShowAfterHandParts(bool showDealt)
{
    const bool conceded = IsConceded();
    previousButton->SetEnabled(!conceded && shownTrick >= 2);
    nextButton->SetEnabled(!conceded && shownTrick < GetLastTrick());
    ShowContract();
    // The button is of use only where the skat can change. In a hand game it isn't picked up, and
    // plain Ramsch, unlike Schieberamsch, has no exchange.
    const bool plainRamsch =
        skatState->GetContract() == SKATCT_RAMSCH && skatState->GetRamschVersion() == SKATR_RAMSCH;
    originalSkatButton->SetVisible(!plainRamsch && !skatState->IsHandGame());
    skatBox->Show();
    const CardCode* skat = showDealt ? skatState->GetOriginalSkat() : skatState->GetSkat();
    for (i32 i = 0; i < SKAT_SKAT_SIZE; ++i) {
        SkatReviewTricksCardDisplay* card = skatCards[i];
        card->SetCard(skat[i]);
        card->SetFaceDown(false);
        // Priorities 1 and 2 put the second card over the first, which it overlaps, since it lies
        // only 19 lower: they stand at y 180 and 199.
        if (card->GetPriority() != i + 1)
            card->SetPriority(i + 1);
        Place(card, {kFirstSkatCard.x, kFirstSkatCard.y + SKAT_REVIEW_HAND_STEP * i});
    }
    for (i32 i = 1; i < 3; ++i)
        for (vekRect* line : lines[i])
            line->Show();
}

void SkatReviewTricksDialog::ShowContract()
{
    contractBox->Show();
    std::string text;
    if (skatState->GetContract() == SKATCT_RAMSCH) {
        text = ::GetText(SKAT_TEXT_RAMSCH_REVIEW);
    } else {
        // The player who gave up takes the declarer's place in the text: if player 1 declares and
        // player 2 concedes, the box names 2 with the opponent's line. Ramsch has no declarer, so
        // it takes a fixed text without a name.
        const int conceded = skatState->GetConcededPlayer();
        const int declarer = conceded != -1 ? conceded : skatState->GetDeclarer();
        // Whole: a name too long for a line takes a second one.
        text = GetName(declarer) + "\n\n";
        if (conceded == -1)
            text += skatState->GetContractString(true);
        else
            text += ::GetText(conceded == skatState->GetDeclarer() ? SKAT_TEXT_DECLARER_GAVE_UP
                                                                   : SKAT_TEXT_OPPONENT_GAVE_UP);
    }
    contractText->SetText(text.c_str());
    contractText->Show();
}

void SkatReviewTricksDialog::ShowTrickResult(i32 trick)
{
    if (IsConceded()) {
        ledMark->Hide();
        wonMark->Hide();
        legend.Hide();
        infoText->SetText("");
        return;
    }
    legend.Show(Plus({trickFrame->GetRect().left, trickFrame->GetRect().top}, kLegendInFrame));
    const SkatState& s = *skatState;
    const int leader = s.GetLeader(trick);
    const int winner = s.GetTrickWinner(trick);
    // leader and winner index the places below, which have three entries, so other values must
    // stop here.
    if (leader < 0 || leader >= SKAT_NUM_PLAYERS || winner < 0 || winner >= SKAT_NUM_PLAYERS) {
        SKAT_DISPLAY_ASSERT(false);
        return;
    }
    const SkatReviewPlaces* places = afterHand ? kSkatReviewAfterHand : kSkatReviewInPlay;
    // The marks stand 34 to the right of the trick card's place: after the hand, player 0's card
    // at 215, 260 puts the mark at 249, 260. If the same player also won, the second mark goes
    // below the first by its height.
    const TrickReviewPoint led = Plus(places[leader].trickCard, SKAT_REVIEW_MARK_OFFSET);
    Place(ledMark, led);
    // The winner led: the two marks one under the other.
    Place(wonMark, winner == leader ? TrickReviewPoint{led.x, led.y + ledMark->GetHeight()}
                                    : Plus(places[winner].trickCard, SKAT_REVIEW_MARK_OFFSET));
    std::string info = SkatText(SKAT_TEXT_LED_BY, {GetName(leader)}) + "\n" +
                       SkatText(SKAT_TEXT_WON_BY, {GetName(winner)}) + "\n" +
                       SkatText(SKAT_TEXT_TRICK_POINTS, {SkatNumber(s.GetTrickPoints(trick))});
    const int kontra = s.GetKontraPlayer();
    // Kontra and Re are told only with the trick in which they were said; a negative player means
    // there is none to name.
    if (kontra >= 0 && s.GetDoubledInTrick(kontra) == trick)
        info += "\n" + SkatText(SKAT_TEXT_SAID_KONTRA, {GetName(kontra)});
    const int re = s.GetRePlayer();
    if (re >= 0 && s.GetDoubledInTrick(re) == trick)
        info += "\n" + SkatText(SKAT_TEXT_SAID_RE, {GetName(re)});
    infoText->SetText(info.c_str());
}

void SkatReviewTricksDialog::JumpToTrick(i32 trick)
{
    // In play only the last trick is on show, so a jump does nothing there. Numbers out of range
    // are ignored too, and shownTrick keeps its value.
    if (!afterHand || trick < 1 || trick > GetLastTrick())
        return;
    shownTrick = trick;
    ShowTrick(false);
}

void SkatReviewTricksDialog::OnButtonClicked(i32 id)
{
    switch (id) {
    case kDoneButton: Close(); break;
    case kPreviousButton:
        if (shownTrick > 1)
            JumpToTrick(shownTrick - 1);
        break;
    case kNextButton:
        if (shownTrick < GetLastTrick())
            JumpToTrick(shownTrick + 1);
        break;
    case kReplayButton: Replay(); break;
    default: break;
    }
}

void SkatReviewTricksDialog::HandleEvent(vekEvent* event)
{
    vekDialogBox::HandleEvent(event);
    if (!event || event->type != kEventMouseMove)
        return;
    // The button is hidden in play, so the visibility test keeps the tip from appearing over its
    // empty place.
    if (!replayButton->IsVisible() || !replayButton->ContainsPoint(event->x, event->y)) {
        tooltip->Hide();
        tooltipFrame->Hide();
        return;
    }
    const std::string from = shownTrick == 1 ? std::string(::GetText(SKAT_TEXT_REPLAY_FROM_START))
                                             : SkatText(SKAT_TEXT_REPLAY_FROM_TRICK, {SkatNumber(shownTrick)});
    tooltip->SetText(SkatText(SKAT_TEXT_REPLAY_TIP, {from}).c_str());
    const Rect button = replayButton->GetRect();
    tooltip->SetPosition(button.left, button.bottom);
    tooltip->Show();
    tooltipFrame->SetPosition(button.left, button.bottom);
    tooltipFrame->Show();
}

void SkatReviewTricksDialog::Replay()
{
    if (!skatState || !skatDisplayRoom)
        return;
    Close();
    if (skatDialogs)
        skatDialogs->Close(SkatDialog::Score);
    CardRoom& room = skatDisplayRoom->GetCardRoom();
    room.SetReplaying(true);
    // From the first step of the replay on, not only from the room's next tick.
    room.EnableSaveCommand(false);
    // The question comes up for trick 1 only. Yes passes fromStart as true to LoadTrickRecord; any
    // other answer, or a later trick, passes false.
    const bool fromStart =
        shownTrick == 1 && ShowMessageBox(::GetText(SKAT_TEXT_REPLAY_BID_AGAIN), ::GetText(SKAT_TEXT_REPLAY_CAPTION),
                                          MB_YESNO) == IDYES;
    skatState->LoadTrickRecord(shownTrick, fromStart);
    // The record must be loaded first, or the table would continue from the hand under review.
    skatDisplayRoom->ContinueGame(0);
}
