#include "games/spades/SpadesDialogs.h"

#include "games/spades/SpadesRoom.h"
#include "games/spades/SpadesState.h"
#include "games/spades/SpadesText.h"
#include "base/MessageTexts.h"
#include "shell/Shell.h"
#include "base/MessageBox.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/vekButton.h"
#include "veklib/vekEvent.h"
#include "veklib/vekGroupBox.h"
#include "veklib/vekRect.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr i32 TEXT_OK = 5;
constexpr i32 TEXT_DONE = 500046;
constexpr i32 TEXT_TEAM_TITLE = 3104012;
constexpr i32 TEXT_TIE = 3104013;
constexpr i32 TEXT_GAME_WON = 3104014;
constexpr i32 TEXT_NEXT_HAND = 3104015;
constexpr i32 TEXT_REPLAY_CAPTION = 3100302;
constexpr i32 TEXT_REPLAY_BUTTON = 3100304;
constexpr i32 TEXT_REPLAY_OK = 3100305;
constexpr i32 TEXT_REPLAY_STATUS = 3100306;
constexpr i32 TEXT_REPLAY_TIP = 3100307;
constexpr i32 TEXT_REPLAY_FROM_TRICK = 3100308;
constexpr i32 TEXT_REPLAY_FROM_START = 3100309;
constexpr i32 TEXT_REBID_QUESTION = 3100312;
constexpr i32 TEXT_REVIEW_TITLE = 3100356;
constexpr i32 TEXT_LAST_TRICK_TITLE = 3100357;
constexpr i32 TEXT_TRICK_TITLE = 3100358;

constexpr i32 VIEW_STANDINGS = 3100253;
constexpr i32 VIEW_OK = 3300230;
constexpr i32 VIEW_STANDINGS_REVIEW = 3300239;
constexpr i32 VIEW_WINNER_MARKER = 2300604;
constexpr i32 VIEW_REPLAY_NOTICE = 3100112;
constexpr i32 VIEW_REVIEW_BROWSE = 3100257;
constexpr i32 VIEW_REVIEW_LAST = 3100270;
constexpr i32 VIEW_REVIEW_OK = 3300229;
constexpr i32 VIEW_REPLAY = 3300222;
constexpr i32 VIEW_TRICK_PANEL = 3100101;
constexpr i32 VIEW_PREVIOUS = 3300205;
constexpr i32 VIEW_NEXT = 3300206;
constexpr i32 VIEW_LEAD_MARKER = 3100102;
constexpr i32 VIEW_WIN_MARKER = 3100103;
constexpr i32 VIEW_PLAYED_MARKER = 3100012;
constexpr i32 VIEW_NAME_PLATE = 3100104;

constexpr i32 kStandingsOk = 101;
constexpr i32 kStandingsReview = 102;
constexpr i32 kReviewOk = 1;
constexpr i32 kReviewPrevious = 2;
constexpr i32 kReviewNext = 3;
constexpr i32 kReviewReplay = 4;
constexpr char kEnter = 13;
constexpr i32 kTotalLine = 5;

struct ReviewSeat {
    i32 plateX[2], plateY[2];
    i32 trickX[2], trickY[2];
    i32 handX, handY;
};

const ReviewSeat kReviewSeats[SPADES_NUM_PLAYERS] = {
    {{165, 200}, {397, 205}, {170, 140}, {238, 146}, 73, 346},
    {{3, 13}, {309, 120}, {110, 80}, {188, 90}, 8, 78},
    {{165, 73}, {85, 35}, {170, 140}, {138, 33}, 73, 34},
    {{335, 256}, {309, 120}, {230, 200}, {188, 90}, 342, 78},
};

bool Replaying() { return spadesRoom && spadesRoom->IsReplaying(); }

void TeamTitle(char* out, i32 size, i32 team)
{
    FormatMessage(out, size, TEXT_TEAM_TITLE, {shell->GetPlayerName(team), shell->GetPlayerName(team + 2)});
}

} // namespace

// Standings.

void SpadesStandingsDialog::Build()
{
    SetBackgroundView(VIEW_STANDINGS, 0);
    Center(0, 0);
    char title[256];
    for (i32 team = 0; team < 2; ++team) {
        TeamTitle(title, sizeof title, team);
        m_apoGroups[team] = AddGroupBox(nullptr, -1, title, 72, 290, 151, 22, team == 0 ? 46 : 216, 3, 242, 246, 252,
                                        112, 158, 196, false);
        for (i32 i = 0; i < SPADES_SCORE_LINES; ++i) {
            const i32 y = (team == 0 ? 61 : 231) + 22 * i;
            m_apoLines[team][i] = AddText(nullptr, -1, "", 31, 220, 15, 44, y, 3, 5, -1);
            m_apoValues[team][i] = AddText(nullptr, -1, "", 31, 40, 15, 250, y, 3, 18, -1);
        }
    }
    m_poOk = AddButton(nullptr, kStandingsOk, VIEW_OK, 213, 394, 3, ::GetText(TEXT_OK), 72, 75, 74, 72, kEnter);
    m_poReview = AddButton(nullptr, kStandingsReview, VIEW_STANDINGS_REVIEW, 5, 394, 1, ::GetText(TEXT_REVIEW_TITLE), 72,
                           72, 72, 72, 0);
    m_poWinnerMarker = AddView(nullptr, -1, VIEW_WINNER_MARKER, 0, 0, 100, 0, 255, false);
    m_poWinnerMarker->Hide();
    m_poReplayNotice = AddView(nullptr, -1, VIEW_REPLAY_NOTICE, 31, 98, 0, 0, 255, false);
    m_poReplayNotice->Hide();
    m_poStatus = AddText(nullptr, -1, "", 73, 322, 25, 3, 3, 1, 18, -1);
    DrawEtchedHLine(3, 384, 328);
}

void SpadesStandingsDialog::Show()
{
    Open();
    const bool replaying = Replaying();
    m_poOk->Show();
    m_poReview->SetVisible(!replaying);
    m_poOk->SetLabelText(::GetText(replaying ? TEXT_REPLAY_OK : TEXT_OK));

    char text[256];
    const SpadesRecord& r = spadesState->GetRecord();
    for (i32 team = 0; team < 2; ++team) {
        TeamTitle(text, sizeof text, team);
        m_apoGroups[team]->SetTitle(text);
        m_apoGroups[team]->Show();
        for (i32 i = 0; i < SPADES_SCORE_LINES; ++i) {
            char line[SPADES_SCORE_LINE_SIZE + 1];
            std::memcpy(line, r.scoreLines[team][i], SPADES_SCORE_LINE_SIZE);
            line[SPADES_SCORE_LINE_SIZE] = '\0';
            m_apoLines[team][i]->SetText(line);
            const i32 value = r.scoreValues[team][i];
            if (value == SPADES_NO_VALUE)
                text[0] = '\0';
            else
                std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
            m_apoValues[team][i]->SetText(text);
            m_apoLines[team][i]->Show();
            m_apoValues[team][i]->Show();
        }
    }

    m_poReplayNotice->Hide();
    m_poWinnerMarker->Hide();
    if (spadesState->IsGameOver() && !replaying) {
        m_poStatus->SetText(::GetText(TEXT_TIE));
        const i32 loseAt = spadesState->GetLoseAt();
        const i32 score0 = spadesState->GetTeamScore(0, nullptr);
        const i32 score1 = spadesState->GetTeamScore(1, nullptr);
        // Each test that holds moves the marker; the last one decides where it stands.
        const bool tests[4] = {score0 > score1, score1 > score0, score0 <= loseAt, score1 <= loseAt};
        const i32 winner[4] = {0, 1, 1, 0};
        for (i32 k = 0; k < 4; ++k) {
            if (!tests[k])
                continue;
            m_poStatus->SetText(::GetText(TEXT_GAME_WON));
            vekText* total = m_apoValues[winner[k]][kTotalLine];
            m_poWinnerMarker->SetPosition(total->GetLeft() - 8, total->GetTop() - 9);
            m_poWinnerMarker->Show();
        }
    } else if (!replaying) {
        m_poStatus->SetText(::GetText(TEXT_NEXT_HAND));
    } else {
        m_poStatus->SetText(::GetText(TEXT_REPLAY_STATUS));
        m_poReplayNotice->SetPosition(31, 98);
        m_poReplayNotice->Show();
    }
}

void SpadesStandingsDialog::OnButtonClicked(i32 id)
{
    if (id == kStandingsOk) {
        Close();
        if (!Replaying()) {
            if (spadesRoom)
                spadesRoom->ContinueAfter(0);
        } else if (spadesDisplay) {
            spadesDisplay->EndReplay();
        }
    } else if (id == kStandingsReview && spadesDisplay) {
        spadesDisplay->GetReview()->Open(SPADES_REVIEW_BROWSE, false);
    }
}

// Review of tricks.

SpadesReviewTricksCardDisplay::SpadesReviewTricksCardDisplay(i32 seat, SpadesReviewTricksDialog* dialog)
    : SpadesCardDisplay(seat, dialog), m_poDialog(dialog)
{
    SetDraggable(false);
}

void SpadesReviewTricksCardDisplay::OnRightClick()
{
    if (m_poDialog && GetSeat() >= 0)
        m_poDialog->ShowTrickOf(GetSeat(), GetCard());
}

SpadesReviewTricksPlayer::~SpadesReviewTricksPlayer()
{
    for (SpadesReviewTricksCardDisplay*& card : m_apoHand) {
        delete card;
        card = nullptr;
    }
    delete m_poTrickCard;
    m_poTrickCard = nullptr;
}

void SpadesReviewTricksPlayer::Build(i32 seat, SpadesReviewTricksDialog* dialog)
{
    m_iSeat = seat;
    for (i32 i = 0; i < SPADES_HAND_SIZE; ++i) {
        m_apoHand[i] = new SpadesReviewTricksCardDisplay(seat, dialog);
        m_apoHand[i]->Hide();
        m_apoMarkers[i] = dialog->AddView(nullptr, -1, VIEW_PLAYED_MARKER, 0, 0, 1, 0, 255, false);
        m_apoMarkers[i]->Hide();
    }
    m_poTrickCard = new SpadesReviewTricksCardDisplay(-1, dialog);
    m_poTrickCard->SetPriority(1);
    m_poTrickCard->Hide();
    m_poPlate = dialog->AddView(nullptr, -1, VIEW_NAME_PLATE, 0, 0, 100, 0, 255, false);
    m_poName = dialog->AddText(nullptr, -1, "", 4, std::max(1, m_poPlate->GetWidth()),
                               std::max(1, m_poPlate->GetHeight()), 0, 0, 101, 48, -1);
}

void SpadesReviewTricksPlayer::Layout(i32 mode, i32 trick)
{
    const ReviewSeat& at = kReviewSeats[m_iSeat];
    const SpadesRecord& r = spadesState->GetRecord();
    m_poPlate->SetPosition(at.plateX[mode], at.plateY[mode]);
    m_poPlate->Show();
    m_poName->SetPosition(at.plateX[mode], at.plateY[mode]);
    m_poName->SetText(shell->GetPlayerName(m_iSeat));
    m_poName->Show();

    const CardCode played = trick >= 1 && trick <= SPADES_NUM_TRICKS ? r.tricks[trick - 1].cards[m_iSeat] : EMPTY_CARD;
    m_poTrickCard->SetCard(played);
    m_poTrickCard->SetFaceDown(false);
    m_poTrickCard->SetPosition(at.trickX[mode], at.trickY[mode]);
    m_poTrickCard->Show();

    for (i32 i = 0; i < SPADES_HAND_SIZE; ++i) {
        m_apoHand[i]->Hide();
        m_apoMarkers[i]->Hide();
    }
    if (mode != SPADES_REVIEW_BROWSE)
        return;
    CardCode hand[SPADES_HAND_SIZE];
    for (i32 t = 0; t < SPADES_NUM_TRICKS; ++t)
        hand[t] = r.tricks[t].cards[m_iSeat];
    SortCardsBySuitOrder(hand, SPADES_HAND_SIZE, 4);
    const bool firstToLast = spadesState->GetHandOrder() == 1;
    const bool horizontal = m_iSeat == 0 || m_iSeat == 2;
    i32 x = at.handX, y = at.handY, next = 0;
    for (i32 k = 0; k < SPADES_HAND_SIZE; ++k) {
        const i32 i = firstToLast ? k : SPADES_HAND_SIZE - 1 - k;
        if (hand[i] == EMPTY_CARD)
            continue;
        const i32 priority = firstToLast ? 2 * i + 2 : (SPADES_HAND_SIZE - i) * 2;
        SpadesReviewTricksCardDisplay* card = m_apoHand[next];
        card->SetCard(hand[i]);
        card->SetFaceDown(false);
        card->SetPosition(x, y);
        card->SetPriority(priority);
        card->Show();
        const i32 cardTrick = spadesState->GetTrickOfCard(hand[i], false);
        if (cardTrick >= 1 && cardTrick < trick) {
            m_apoMarkers[next]->SetPosition(x, y);
            m_apoMarkers[next]->SetPriority(priority + 1);
            m_apoMarkers[next]->Show();
        }
        ++next;
        if (horizontal)
            x += 17;
        else
            y += 17;
    }
}

SpadesReviewTricksDialog::~SpadesReviewTricksDialog()
{
    for (SpadesReviewTricksPlayer*& player : m_apoPlayers) {
        delete player;
        player = nullptr;
    }
}

void SpadesReviewTricksDialog::Build()
{
    SetBackgroundView(VIEW_REVIEW_BROWSE, 0);
    Center(0, 10);
    AddText(nullptr, 1000, ::GetText(TEXT_REVIEW_TITLE), 73, 507, 25, 3, 3, 1, 18, -1);
    m_poOk = AddButton(nullptr, kReviewOk, VIEW_REVIEW_OK, 217, 238, 3, ::GetText(TEXT_DONE), 72, 72, 72, 72, kEnter);
    m_poReplay = AddButton(nullptr, kReviewReplay, VIEW_REPLAY, 0, 0, 3, ::GetText(TEXT_REPLAY_BUTTON), 72, 72, 72, 72, 0);
    m_poTooltip = AddText(nullptr, -1, "", 31, 240, 80, 0, 0, 1000, 17, -1);
    m_poTooltip->SetMarginsTopLeft(10, 0);
    m_poTooltip->SetMarginsBottomRight(10, 0);
    m_poTooltip->SetBackgroundColor(255, 238, 196);
    m_poTooltip->Hide();
    m_poTrickPanel = AddView(nullptr, -1, VIEW_TRICK_PANEL, 0, 0, 1, 0, 255, false);
    m_poPrevious = AddButton(nullptr, kReviewPrevious, VIEW_PREVIOUS, 0, 0, 2, nullptr, -1, -1, -1, -1, 0);
    m_poNext = AddButton(nullptr, kReviewNext, VIEW_NEXT, 0, 0, 2, nullptr, -1, -1, -1, -1, 0);
    m_poTrickTitle = AddText(nullptr, -1, "", 72, 122, 18, 0, 0, 2, 48, -1);
    m_poWinnerText = AddText(nullptr, -1, "", 4, 145, 142, 0, 0, 2, 5, -1);
    m_poLeadMarker = AddView(nullptr, -1, VIEW_LEAD_MARKER, 0, 0, 100, 0, 255, false);
    m_poWinMarker = AddView(nullptr, -1, VIEW_WIN_MARKER, 0, 0, 100, 0, 255, false);
    for (i32 seat = 0; seat < SPADES_NUM_PLAYERS; ++seat) {
        m_apoPlayers[seat] = new SpadesReviewTricksPlayer;
        m_apoPlayers[seat]->Build(seat, this);
    }
    m_apoSeparators[0][0] = AddRect(nullptr, -1, 514, 1, 3, 234, 1, 112, 158, 196, 112, 158, 196);
    m_apoSeparators[0][1] = AddRect(nullptr, -1, 514, 1, 4, 235, 1, 242, 246, 252, 242, 246, 252);
    m_apoSeparators[1][0] = AddRect(nullptr, -1, 1, 390, 407, 32, 1, 112, 158, 196, 112, 158, 196);
    m_apoSeparators[1][1] = AddRect(nullptr, -1, 1, 390, 408, 33, 1, 242, 246, 252, 242, 246, 252);
}

vekButton* SpadesReviewTricksDialog::GetButton(i32 id) const
{
    switch (id) {
    case kReviewOk: return m_poOk;
    case kReviewPrevious: return m_poPrevious;
    case kReviewNext: return m_poNext;
    case kReviewReplay: return m_poReplay;
    default: return nullptr;
    }
}

void SpadesReviewTricksDialog::Open(i32 mode, bool keepTrick)
{
    m_iMode = mode == SPADES_REVIEW_LAST_TRICK ? SPADES_REVIEW_LAST_TRICK : SPADES_REVIEW_BROWSE;
    vekText* title = GetText(1000);
    if (m_iMode == SPADES_REVIEW_BROWSE) {
        SetBackgroundView(VIEW_REVIEW_BROWSE, 0);
        Center(0, 10);
        if (title) {
            title->SetWidth(586);
            title->SetText(::GetText(TEXT_REVIEW_TITLE));
        }
        if (!keepTrick)
            m_iBrowseTrick = 1;
    } else {
        SetBackgroundView(VIEW_REVIEW_LAST, 0);
        Center(0, 0);
        if (title) {
            title->SetWidth(507);
            title->SetText(::GetText(TEXT_LAST_TRICK_TITLE));
        }
        m_iLastTrick = std::max(1, spadesState->GetTrickNumber() - 1);
    }
    vekPlane::Open();
    Layout();
}

void SpadesReviewTricksDialog::Layout()
{
    const i32 t = GetShownTrick();
    char text[SPADES_SCORE_LINE_SIZE];
    FormatMessage(text, sizeof text, TEXT_TRICK_TITLE, {t});
    m_poTrickTitle->SetText(text);
    for (auto& pair : m_apoSeparators)
        for (vekRect* line : pair)
            line->Hide();
    m_poLeadMarker->Show();
    m_poWinMarker->Show();
    m_poTooltip->Hide();

    if (m_iMode == SPADES_REVIEW_BROWSE) {
        m_poPrevious->Show();
        m_poNext->Show();
        m_poPrevious->SetEnabled(t >= 2);
        m_poNext->SetEnabled(t <= 12);
        m_poOk->SetPosition(461, 394);
        m_poTrickPanel->SetPosition(421, 93);
        m_poReplay->SetPosition(m_poTrickPanel->GetX() + 40, m_poTrickPanel->GetY() + 133);
        m_poReplay->Show();
        for (vekRect* line : m_apoSeparators[1])
            line->Show();
    } else {
        m_poPrevious->Hide();
        m_poNext->Hide();
        m_poReplay->Hide();
        m_poOk->SetPosition(217, 238);
        m_poTrickPanel->SetPosition(334, 43);
        for (vekRect* line : m_apoSeparators[0])
            line->Show();
    }
    const i32 px = m_poTrickPanel->GetX(), py = m_poTrickPanel->GetY();
    m_poPrevious->SetPosition(px + 6, py + 6);
    m_poNext->SetPosition(px + 146, py + 6);
    m_poTrickTitle->SetPosition(px + 22, py + 3);
    m_poWinnerText->SetPosition(px + 10, py + 25);
    for (SpadesReviewTricksPlayer* player : m_apoPlayers)
        player->Layout(m_iMode, t);

    // A trick not yet played has no leader and no winner to mark.
    const SpadesRecord& r = spadesState->GetRecord();
    const i32 leader = t >= 1 && t <= SPADES_NUM_TRICKS ? r.tricks[t - 1].leader : -1;
    if (leader < 0 || leader >= SPADES_NUM_PLAYERS) {
        m_poLeadMarker->Hide();
        m_poWinMarker->Hide();
        m_poWinnerText->SetText("");
        return;
    }
    char sentence[SPADES_SCORE_LINE_SIZE] = "";
    const i32 winner = spadesState->GetTrickWinner(t, sentence);
    const SpadesCardDisplay* leadCard = m_apoPlayers[leader]->GetTrickCard();
    m_poLeadMarker->SetPosition(leadCard->GetX() + 34, leadCard->GetY());
    if (winner >= 0 && winner < SPADES_NUM_PLAYERS) {
        const SpadesCardDisplay* winCard = m_apoPlayers[winner]->GetTrickCard();
        i32 y = winCard->GetY();
        if (winner == leader)
            y += m_poLeadMarker->GetHeight();
        m_poWinMarker->SetPosition(winCard->GetX() + 34, y);
    } else {
        m_poWinMarker->Hide();
    }
    m_poWinnerText->SetText(sentence);
}

void SpadesReviewTricksDialog::ShowTrickOf(i32 seat, CardCode card)
{
    (void)seat;
    const i32 trick = spadesState->GetTrickOfCard(card, false);
    if (trick < 1 || trick > SPADES_NUM_TRICKS)
        return;
    m_iBrowseTrick = trick;
    Layout();
}

void SpadesReviewTricksDialog::OnButtonClicked(i32 id)
{
    switch (id) {
    case kReviewOk:
        Close();
        break;
    case kReviewPrevious:
        if (m_iBrowseTrick > 1) {
            --m_iBrowseTrick;
            Layout();
        }
        break;
    case kReviewNext:
        if (m_iBrowseTrick < SPADES_NUM_TRICKS) {
            ++m_iBrowseTrick;
            Layout();
        }
        break;
    case kReviewReplay: {
        Close();
        if (spadesDisplay)
            spadesDisplay->GetStandings(1)->Close();
        if (spadesRoom)
            spadesRoom->SetReplaying(true);
        bool rebid = false;
        if (m_iBrowseTrick == 1)
            rebid = ShowMessageBox(::GetText(TEXT_REBID_QUESTION), ::GetText(TEXT_REPLAY_CAPTION), MB_YESNO) == IDYES;
        spadesState->ReplayFromTrick(m_iBrowseTrick, rebid);
        if (spadesRoom)
            spadesRoom->ContinueAfter(0);
        break;
    }
    default:
        break;
    }
}

void SpadesReviewTricksDialog::HandleEvent(vekEvent* event)
{
    vekDialogBox::HandleEvent(event);
    if (!event || event->type != kEventMouseMove)
        return;
    if (m_poReplay->IsVisible() && m_poReplay->ContainsPoint(event->x, event->y)) {
        char from[128];
        if (m_iBrowseTrick == 1)
            std::snprintf(from, sizeof from, "%s", ::GetText(TEXT_REPLAY_FROM_START));
        else
            FormatMessage(from, sizeof from, TEXT_REPLAY_FROM_TRICK, {m_iBrowseTrick});
        char tip[256];
        FormatMessage(tip, sizeof tip, TEXT_REPLAY_TIP, {from});
        m_poTooltip->SetText(tip);
        m_poTooltip->SetPosition(m_poReplay->GetLeft() + m_poReplay->GetWidth() - m_poTooltip->GetWidth(),
                                 m_poReplay->GetTop() + m_poReplay->GetHeight());
        m_poTooltip->Show();
    } else {
        m_poTooltip->Hide();
    }
}
