#include "games/spades/SpadesDisplay.h"
#include "games/spades/SpadesResources.h"

#include "card/TrickTable.h"
#include "games/spades/SpadesDialogs.h"
#include "games/spades/SpadesGame.h"
#include "games/spades/SpadesRoom.h"
#include "games/spades/SpadesScripts.h"
#include "games/spades/SpadesState.h"
#include "games/spades/SpadesText.h"
#include "shell/Character.h"
#include "base/MessageTexts.h"
#include "shell/Plaque.h"
#include "shell/Shell.h"
#include "base/MessageBox.h"
#include "base/Assert.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/vekButton.h"
#include "veklib/vekPlane.h"
#include "veklib/vekShell.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

SpadesDisplay* spadesDisplay = nullptr;

namespace {

constexpr const char* kSource = "card\\spadesdisplay";



constexpr i32 FONT_PLAQUE = 4;
constexpr i32 FONT_LABEL = 31;
constexpr i32 FONT_PRESSED = 69;
constexpr i32 FONT_DISABLED = 66;
constexpr i32 FONT_CAPTION = 73;

constexpr i32 kCharacterPriority = 100;
constexpr i32 kTableCardPriority = 50;
constexpr i32 kBlindNil = 100;

vekPlane* MainPlane() { return VEKshell ? VEKshell->pMainPlane : nullptr; }

void RemoveView(vekView*& view)
{
    if (view && MainPlane())
        MainPlane()->RemoveView(view, -1);
    view = nullptr;
}

void RemoveButton(vekButton*& button)
{
    if (button && MainPlane())
        MainPlane()->RemoveButton(button, -1);
    button = nullptr;
}

void RemoveText(vekText*& text)
{
    if (text && MainPlane())
        MainPlane()->RemoveText(text, -1);
    text = nullptr;
}

vekButton* AddTableButton(i32 id, i32 view, i32 x, i32 y, i32 priority, const char* label)
{
    vekPlane* plane = MainPlane();
    if (!plane)
        return nullptr;
    vekButton* button = plane->AddButton(nullptr, id, view, x, y, priority, label, label ? FONT_LABEL : -1,
                                         FONT_PRESSED, FONT_DISABLED, FONT_LABEL, 0);
    if (button && label)
        button->SetLabelMargins(-1, 0);
    return button;
}

bool IsHuman(i32 seat) { return shell && shell->IsPlayerHuman(seat); }

} // namespace

// Card displays of the table.

SpadesCardDisplay::SpadesCardDisplay(i32 seat, vekPlane* plane) : HandCardDisplay(seat, kTrickTable, plane) {}

bool SpadesCardDisplay::IsTableBusy() { return !spadesState || !spadesRoom || spadesRoom->IsScriptBusy(); }

bool SpadesCardDisplay::IsSeatToMove()
{
    SpadesState& s = *spadesState;
    const i32 seat = GetSeat();
    if (seat < 0 || seat >= SPADES_NUM_PLAYERS)
        return false;
    const i32 trick = s.GetTrickNumber();
    if (trick < 1 || trick > SPADES_NUM_TRICKS || !s.IsBiddingOver() || s.IsTrickComplete())
        return false;
    return s.GetCurrentPlayer() == seat && s.GetPlayerCardPlayed(seat) == EMPTY_CARD;
}

bool SpadesCardDisplay::IsLegalPlay(CardCode card, int* reason)
{
    return spadesState->IsLegalPlay(GetSeat(), card, reason);
}

void SpadesCardDisplay::PlayCard(CardCode card) { spadesGame->StartPlayCard(GetSeat(), card); }

void SpadesCardDisplay::RefusePlay(int reason)
{
    if (spadesDisplay)
        spadesDisplay->ShowIllegalPlay(reason);
}

// One seat.

SpadesPlayerDisplay::~SpadesPlayerDisplay()
{
    for (SpadesCardDisplay*& card : m_apoHand) {
        delete card;
        card = nullptr;
    }
    delete m_poTable;
    m_poTable = nullptr;
}

void SpadesPlayerDisplay::Init(i32 seat)
{
    m_iSeat = seat;
    const TableSeatLayout layout = SpadesDisplay::GetSeatLayout(seat);
    if (Character* character = shell ? shell->GetCharacter(seat) : nullptr) {
        character->SetPriority(kCharacterPriority);
        character->SetPosition(layout.characterX, layout.characterY);
    }
    for (SpadesCardDisplay*& card : m_apoHand) {
        card = new SpadesCardDisplay(seat, MainPlane());
        card->Hide();
    }
    m_poTable = new SpadesCardDisplay(seat, MainPlane());
    m_poTable->SetPriority(kTableCardPriority);
    m_poTable->Hide();
}

SpadesCardDisplay* SpadesPlayerDisplay::FindHandCard(CardCode card) const
{
    for (SpadesCardDisplay* display : m_apoHand)
        if (display && display->IsVisible() && display->GetCard() == card)
            return display;
    return nullptr;
}

void SpadesPlayerDisplay::RefreshPlaque()
{
    Character* character = shell ? shell->GetCharacter(m_iSeat) : nullptr;
    if (!character)
        return;
    character->Show(false, 0);
    Plaque* plaque = character->GetPlaque();
    vekText* line = plaque ? plaque->GetSecondLine() : nullptr;
    if (!line || !spadesState)
        return;
    char text[128] = "";
    const SpadesPlayerRecord& p = spadesState->GetRecord().players[m_iSeat];
    const int won = spadesState->GetTricksWon(m_iSeat);
    if (p.bid == 0)
        FormatMessage(text, sizeof text, p.blind ? SPADES_TEXT_PLAQUE_BLIND_NIL : SPADES_TEXT_PLAQUE_NIL, {won});
    else if (p.bid != -1)
        FormatMessage(text, sizeof text, SPADES_TEXT_PLAQUE_BID,
                      {static_cast<int>(p.bid), p.blind ? GetText(SPADES_TEXT_PLAQUE_BLIND) : "", won});
    line->SetFont(FONT_PLAQUE);
    line->SetText(text);
}

void SpadesPlayerDisplay::Refresh()
{
    RefreshPlaque();
    for (SpadesCardDisplay* card : m_apoHand)
        card->Hide();
    m_poTable->Hide();
    SpadesState& s = *spadesState;
    const SpadesRecord& r = s.GetRecord();
    const SpadesPlayerRecord& p = r.players[m_iSeat];
    const TableSeatLayout layout = SpadesDisplay::GetSeatLayout(s.GetDisplaySeat(m_iSeat));

    if (!r.sweepStep && p.cardPlayed != EMPTY_CARD) {
        m_poTable->SetCard(p.cardPlayed);
        m_poTable->SetFaceDown(false);
        m_poTable->SetPosition(layout.tableCardX, layout.tableCardY);
        m_poTable->SetPriority(kTableCardPriority);
        m_poTable->Show();
    }

    const bool showAll = spadesDisplay && spadesDisplay->GetShowAllHands();
    bool faceDown;
    if (IsHuman(m_iSeat))
        faceDown = p.bid == -1 && (s.GetCurrentPlayer() != m_iSeat || p.blind);
    else
        faceDown = p.bid == -1 || (!showAll && r.trickNumber < SPADES_HAND_OVER);

    CardCode sorted[SPADES_HAND_SIZE];
    std::memcpy(sorted, p.hand, sizeof sorted);
    SortCardsBySuitOrder(sorted, SPADES_HAND_SIZE, 4);
    FannedCard fan[SPADES_HAND_SIZE];
    const i32 n = FanTableHand(kTrickTable, layout, sorted, s.GetHandOrder() == 1, showAll, fan);
    for (i32 i = 0; i < n; ++i) {
        SpadesCardDisplay* card = m_apoHand[i];
        card->SetCard(faceDown ? HIDDEN_CARD : fan[i].card);
        card->SetFaceDown(false);
        card->SetPriority(fan[i].priority);
        card->SetPosition(fan[i].x, fan[i].y);
        card->Show();
    }
}

// The score panel.

SpadesScoreDisplay::~SpadesScoreDisplay()
{
    RemoveView(m_poPanel);
    for (i32 team = 0; team < 2; ++team) {
        RemoveText(m_apoNames[team]);
        RemoveText(m_apoScore[team]);
    }
}

void SpadesScoreDisplay::Init()
{
    vekPlane* plane = MainPlane();
    if (!plane)
        return;
    m_poPanel = plane->AddView(nullptr, -1, SPADES_VIEW_SCORE_PANEL, 3, 3, 1, 0, 255, false);
    for (i32 team = 0; team < 2; ++team) {
        const i32 y = team == 0 ? 9 : 49;
        // Inside the panel's frame with a margin: the names, then the score and bags beside them.
        m_apoNames[team] = plane->AddText(nullptr, -1, "", FONT_PLAQUE, 92, 27, 11, y, 10, 5, 12);
        m_apoScore[team] = plane->AddText(nullptr, -1, "", FONT_PLAQUE, 45, 25, 108, y, 10, 5, 12);
    }
}

void SpadesScoreDisplay::Refresh()
{
    for (i32 team = 0; team < 2; ++team) {
        // Team 0 is South and North, team 1 West and East.
        const i32 first = team == 0 ? 0 : 1;
        shell->SetTwoLineNameTagText(shell->GetPlayerName(first), shell->GetPlayerName(first + 2), m_apoNames[team]);
        int bags = 0;
        const int score = spadesState->GetTeamScore(first, &bags);
        char text[128];
        FormatMessage(text, sizeof text, SPADES_TEXT_SCORE,
                      {score, bags, GetText(bags == 1 ? SPADES_TEXT_BAG : SPADES_TEXT_BAGS)});
        if (m_apoScore[team])
            m_apoScore[team]->SetText(text);
    }
}

// The bid panel.

SpadesBidDisplay::~SpadesBidDisplay()
{
    RemoveView(m_poPanel);
    for (vekButton*& button : m_apoNumbers)
        RemoveButton(button);
    RemoveButton(m_poLook);
    RemoveButton(m_poNil);
    RemoveText(m_poCaption);
}

void SpadesBidDisplay::Init()
{
    vekPlane* plane = MainPlane();
    if (!plane)
        return;
    m_poPanel = plane->AddView(nullptr, -1, SPADES_VIEW_BID_PANEL, 0, 0, 1, 0, 255, false);
    // Centred across, so that its frame lies between West's hand and East's; 20 up.
    m_poPanel->CenterInPlane(0, -20);
    const i32 px = m_poPanel->GetX(), py = m_poPanel->GetY();
    for (i32 n = 1; n <= SPADES_HAND_SIZE; ++n) {
        char label[8];
        std::snprintf(label, sizeof label, "%d", n);
        m_apoNumbers[n - 1] = AddTableButton(n, SPADES_VIEW_NUMBER_BUTTON, px + 6 + 25 * (n - 1), py + 34, 10, label);
    }
    m_poLook =
        AddTableButton(SPADES_BUTTON_LOOK, SPADES_VIEW_WIDE_BUTTON, px + 36, py + 84, 10, GetText(SPADES_TEXT_LOOK));
    m_poNil =
        AddTableButton(SPADES_BUTTON_NIL, SPADES_VIEW_WIDE_BUTTON, px + 185, py + 84, 10, GetText(SPADES_TEXT_NIL));
    m_poCaption = plane->AddText(nullptr, -1, GetText(SPADES_TEXT_BID_CAPTION), FONT_CAPTION, 40, 20, px + 280, py + 6,
                                 2, 18, -1);
}

bool SpadesBidDisplay::IsShown() const { return m_poPanel && m_poPanel->IsVisible(); }

void SpadesBidDisplay::Show()
{
    const i32 p = spadesState->GetCurrentPlayer();
    if (p == -1) {
        Assert("false", kSource, __LINE__);
        Hide();
        return;
    }
    if (!m_poPanel)
        return;
    m_poPanel->Show();
    m_poCaption->Show();
    const bool blind = spadesState->IsBlind(p);
    m_poNil->SetLabelText(GetText(blind ? SPADES_TEXT_BLIND_NIL : SPADES_TEXT_NIL));
    for (vekButton* button : m_apoNumbers) {
        button->Show();
        button->SetEnabled(!blind);
    }
    m_poLook->Show();
    m_poLook->SetEnabled(blind);
    m_poNil->Show();
    m_poNil->Enable();
}

void SpadesBidDisplay::Hide()
{
    if (!m_poPanel)
        return;
    m_poPanel->Hide();
    for (vekButton* button : m_apoNumbers)
        button->Hide();
    m_poLook->Hide();
    m_poNil->Hide();
    m_poCaption->Hide();
}

// The whole table.

TableSeatLayout SpadesDisplay::GetSeatLayout(i32 seat)
{
    if (seat < 0 || seat >= SPADES_NUM_PLAYERS)
        Assert("false", kSource, __LINE__);
    return GetTableSeat(kTrickTable, seat);
}

SpadesDisplay::~SpadesDisplay()
{
    for (SpadesPlayerDisplay*& player : m_apoPlayers) {
        delete player;
        player = nullptr;
    }
    delete m_poScore;
    delete m_poBid;
    RemoveView(m_poSpadeIndicator);
    for (SpadesStandingsDialog* dialog : {m_poStandings1, m_poStandings2}) {
        if (dialog)
            dialog->Close();
        delete dialog;
    }
    if (m_poReview)
        m_poReview->Close();
    delete m_poReview;
    RemoveButton(m_poReviewButton);
    RemoveButton(m_poStopReplayButton);
}

void SpadesDisplay::Init()
{
    if (shell)
        shell->SetWindowTitle(GetText(SPADES_TEXT_TITLE));
    m_bShowAllHands = shell && shell->GetShowAllHands();
    for (i32 seat = 0; seat < SPADES_NUM_PLAYERS; ++seat) {
        m_apoPlayers[seat] = new SpadesPlayerDisplay;
        m_apoPlayers[seat]->Init(seat);
    }
    m_poScore = new SpadesScoreDisplay;
    m_poScore->Init();
    m_poBid = new SpadesBidDisplay;
    m_poBid->Init();
    m_poBid->Hide();
    if (vekPlane* plane = MainPlane()) {
        m_poSpadeIndicator = plane->AddView(nullptr, -1, SPADES_VIEW_SPADE_INDICATOR, 578, 4, 1, 0, 255, false);
        m_poSpadeIndicator->Hide();
    }
    m_poStandings1 = new SpadesStandingsDialog;
    m_poStandings1->Build();
    m_poStandings2 = new SpadesStandingsDialog;
    m_poStandings2->Build();
    m_poReview = new SpadesReviewTricksDialog;
    m_poReview->Build();
    m_poReviewButton = AddTableButton(SPADES_BUTTON_REVIEW, SPADES_VIEW_LAST_TRICK_BUTTON, 0, 0, 1, nullptr);
    m_poStopReplayButton = AddTableButton(SPADES_BUTTON_STOP_REPLAY, SPADES_VIEW_STOP_REPLAY_BUTTON, 0, 0, 1, nullptr);
}

void SpadesDisplay::Refresh()
{
    if (!spadesState)
        return;
    for (SpadesPlayerDisplay* player : m_apoPlayers)
        player->Refresh();
    const SpadesRecord& r = spadesState->GetRecord();
    if (spadesRoom) {
        if (r.dealer < 0)
            spadesRoom->HideSeatMarker();
        else
            spadesRoom->ShowSeatMarker(r.dealer);
    }
    m_poScore->Refresh();
    if (m_poSpadeIndicator) {
        if (r.trickNumber >= 1 && r.trickNumber <= SPADES_NUM_TRICKS) {
            m_poSpadeIndicator->SetCel(spadesState->AreSpadesBroken(true) ? 1 : 0);
            m_poSpadeIndicator->Show();
        } else {
            m_poSpadeIndicator->Hide();
        }
    }
    const bool review = r.trickNumber >= 2;
    if (m_poReviewButton)
        m_poReviewButton->SetVisible(review);
    if (spadesRoom)
        spadesRoom->EnableMenuItem(SPADES_COMMAND_LAST_TRICK, review);
    const bool replaying = spadesRoom && spadesRoom->IsReplaying();
    if (m_poStopReplayButton)
        m_poStopReplayButton->SetVisible(replaying);
}

void SpadesDisplay::RefreshPlaques()
{
    for (SpadesPlayerDisplay* player : m_apoPlayers)
        player->RefreshPlaque();
}

void SpadesDisplay::ShowStandings()
{
    SpadesStandingsDialog* dialog = spadesRoom && spadesRoom->IsReplaying() ? m_poStandings2 : m_poStandings1;
    dialog->Show();
}

void SpadesDisplay::ShowBidPanel() { m_poBid->Show(); }

void SpadesDisplay::HideBidPanel() { m_poBid->Hide(); }

void SpadesDisplay::ShowIllegalPlay(i32 reason)
{
    if (reason == 1)
        ShowMessageBox(GetText(SPADES_TEXT_ILLEGAL_SPADE_LEAD), GetText(SPADES_TEXT_NOT_ALLOWED), MB_OK);
    else if (reason == 2)
        ShowMessageBox(GetText(SPADES_TEXT_ILLEGAL_FOLLOW), GetText(SPADES_TEXT_NOT_ALLOWED), MB_OK);
}

void SpadesDisplay::StopAnimations()
{
    if (vekScript* script = spadesRoom ? spadesRoom->GetScript() : nullptr) {
        if (script->GetSubScript())
            script->SetSubScript(nullptr);
        script->CancelWait();
    }
    if (shell)
        shell->StopAllSpeech();
    for (SpadesPlayerDisplay* player : m_apoPlayers) {
        for (i32 i = 0; i < SPADES_HAND_SIZE; ++i)
            player->GetHandCard(i)->SetMotion(nullptr);
        player->GetTableCard()->SetMotion(nullptr);
    }
}

void SpadesDisplay::EndReplay()
{
    StopAnimations();
    HideBidPanel();
    if (spadesRoom)
        spadesRoom->SetReplaying(false);
    spadesState->EndReplay();
    Refresh();
    m_poStandings1->Show();
    m_poReview->Open(SPADES_REVIEW_BROWSE, true);
}

void SpadesDisplay::OnButtonClicked(i32 id)
{
    const i32 p = spadesState->GetCurrentPlayer();
    switch (id) {
    case SPADES_BUTTON_NIL:
        shell->PlaySound(SPADES_SOUND_BUTTON, nullptr, 0, -1, -1);
        if (p >= 0)
            spadesGame->SetBid(p, spadesState->IsBlind(p) ? kBlindNil : 0, true);
        HideBidPanel();
        break;
    case SPADES_BUTTON_LOOK:
        shell->PlaySound(SPADES_SOUND_BUTTON, nullptr, 0, -1, -1);
        if (p >= 0)
            spadesState->Record().players[p].blind = 0;
        ShowBidPanel();
        break;
    case SPADES_BUTTON_REVIEW:
        if (spadesState->GetTrickNumber() < 2) {
            Assert("spadesState->GetTrickNumber() >= 2", kSource, __LINE__);
            break;
        }
        m_poReview->Open(SPADES_REVIEW_LAST_TRICK, false);
        break;
    case SPADES_BUTTON_STOP_REPLAY:
        if (ShowMessageBox(GetText(SPADES_TEXT_STOP_REPLAY_QUESTION), GetText(SPADES_TEXT_REPLAY_CAPTION),
                           MB_OKCANCEL) != IDCANCEL)
            EndReplay();
        break;
    default:
        if (id >= 1 && id <= SPADES_HAND_SIZE && p >= 0) {
            spadesGame->SetBid(p, id, true);
            HideBidPanel();
        }
        break;
    }
    Refresh();
}
