/*
 * Fills the standings dialog from the scoring record and supplies the review of tricks with the
 * facts of the Spades game. The standings are built once and then refilled from spadesState each
 * time they are shown, including the title and the marker for the winner. The review overrides are
 * thin: the shared dialog asks for cards, leaders and results, and they answer from the same
 * record. Actions that concern the whole table, such as ending a replay or opening the review, go
 * through spadesDisplay and do nothing while it is null.
 */
#include "games/spades/SpadesDialogs.h"
#include "games/spades/SpadesResources.h"

#include "games/spades/SpadesRoom.h"
#include "games/spades/SpadesState.h"
#include "games/spades/SpadesText.h"
#include "base/MessageTexts.h"
#include "shell/DialogFrame.h"
#include "shell/Shell.h"
#include "shell/WholeText.h"
#include "veklib/vekButton.h"
#include "veklib/vekGroupBox.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr i32 kStandingsOk = 101;
constexpr i32 kStandingsReview = 102;
// Row of the score sheet beside which the winner marker is placed. It is an index into m_values,
// so it must stay below SPADES_SCORE_LINES.
constexpr i32 kTotalLine = 5;

constexpr TrickReviewLook kReviewLook{{72, 72, 72, 72}, SPADES_TEXT_REPLAY_FROM_START, 4};

// Partners sit two seats apart: team 0 names seats 0 and 2, team 1 seats 1 and 3.
void TeamTitle(char* out, i32 size, i32 team)
{
    FormatMessage(out, size, SPADES_TEXT_TEAM_TITLE, {shell->GetPlayerName(team), shell->GetPlayerName(team + 2)});
}

} // namespace

// Standings.

void SpadesStandingsDialog::Build()
{
    AddFrame(SPADES_VIEW_STANDINGS);
    char title[2][256];
    for (i32 team = 0; team < 2; ++team) {
        TeamTitle(title[team], sizeof title[team], team);
        m_groups[team] = AddEtchedGroupBox(nullptr, -1, title[team], 72, 290, 151, 22, team == 0 ? 46 : 216, 3);
        for (i32 i = 0; i < SPADES_SCORE_LINES; ++i) {
            // Rows are 22 apart, from 61 for team 0 and 231 for team 1, so row 5 lies at 171 and
            // 341. The group boxes above use tops 15 higher than the first row.
            const i32 y = (team == 0 ? 61 : 231) + 22 * i;
            m_lines[team][i] = AddCell(-1, 44, y, 220, 15, 3, kAlignLeft | kAlignTop);
            m_values[team][i] = AddCell(-1, 250, y, 40, 15, 3, kAlignRight | kAlignVCenter);
        }
    }
    // Needs both group boxes, since the two titles are fitted together in one call; it therefore
    // comes after the loop.
    SetTeamTitles();
    AddOkButton(kStandingsOk, SPADES_VIEW_OK_BUTTON, 213, 394, {72, 75, 74, 72});
    AddReviewButton(kStandingsReview, kDialogInset + 1, 394, {72, 72, 72, 72});
    AddWinnerMarker(-1, 0, 0);
    GetWinnerMarker()->Hide();
    AddReplayNotice(-1, 31, 98);
    GetReplayNotice()->Hide();
    AddTitleLine(-1);
    AddDialogDivider(this, 384);
}

// Called from Build and again from Show, so that the titles follow the player names at the time of
// showing.
void SpadesStandingsDialog::SetTeamTitles()
{
    // Both partnerships' titles in one type, the largest that holds each whole.
    char title[2][256];
    for (i32 team = 0; team < 2; ++team)
        TeamTitle(title[team], sizeof title[team], team);
    SetGroupTitlesWhole({{m_groups[0], title[0]}, {m_groups[1], title[1]}}, {72, kDialogBoldLabelFont, kDialogLabelFont});
}

void SpadesStandingsDialog::Show()
{
    Open();
    const bool replaying = IsReplaying();
    GetOkButton()->Show();

    char text[256];
    const SpadesRecord& r = spadesState->GetRecord();
    SetTeamTitles();
    for (i32 team = 0; team < 2; ++team) {
        m_groups[team]->Show();
        for (i32 i = 0; i < SPADES_SCORE_LINES; ++i) {
            char line[SPADES_SCORE_LINE_SIZE + 1];
            // The record's line is a field of fixed size that is copied whole. The extra byte in
            // the buffer guarantees an end even if the text fills the field.
            std::memcpy(line, r.scoreLines[team][i], SPADES_SCORE_LINE_SIZE);
            line[SPADES_SCORE_LINE_SIZE] = '\0';
            m_lines[team][i]->SetText(line);
            const i32 value = r.scoreValues[team][i];
            // A row without a value is left blank, whereas a real 0 is printed.
            if (value == SPADES_NO_VALUE)
                text[0] = '\0';
            else
                std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
            m_values[team][i]->SetText(text);
            m_lines[team][i]->Show();
            m_values[team][i]->Show();
        }
    }

    // The dialog is reused, so a marker left from an earlier game has to go before the tests
    // decide whether it is needed.
    GetWinnerMarker()->Hide();
    if (spadesState->IsGameOver() && !replaying) {
        // Stands only if none of the tests below holds, which means equal scores that are both
        // above the losing limit.
        GetTitleLine()->SetText(::GetText(SPADES_TEXT_GAME_TIED));
        const i32 loseAt = spadesState->GetLoseAt();
        const i32 score0 = spadesState->GetTeamScore(0, nullptr);
        const i32 score1 = spadesState->GetTeamScore(1, nullptr);
        // Each test that holds moves the marker; the last one decides where it stands, and the
        // title names that partnership.
        const bool tests[4] = {score0 > score1, score1 > score0, score0 <= loseAt, score1 <= loseAt};
        // The partnership that each test declares the winner. In the last two a side has fallen to
        // the losing limit, so the other side wins: with a limit of -200 and scores of -210 and
        // 150, tests 1 and 2 both name team 1.
        const i32 winner[4] = {0, 1, 1, 0};
        for (i32 k = 0; k < 4; ++k) {
            if (!tests[k])
                continue;
            const i32 team = winner[k];
            char won[256];
            FormatMessage(won, sizeof won, SPADES_TEXT_GAME_WON,
                          {shell->GetPlayerName(team), shell->GetPlayerName(team + 2)});
            SetDialogTitleWhole(GetTitleLine(), won);
            vekText* total = m_values[team][kTotalLine];
            // The marker is placed relative to the total's own position, so it follows if the rows
            // are moved.
            GetWinnerMarker()->SetPosition(total->GetLeft() - 8, total->GetTop() - 9);
            GetWinnerMarker()->Show();
        }
    } else if (!replaying) {
        GetTitleLine()->SetText(::GetText(SPADES_TEXT_NEXT_HAND));
    }
    ShowReplayLook(replaying);
}

// The display does the work, because ending a replay also changes the table, the bid panel and the
// game state.
void SpadesStandingsDialog::EndReplay()
{
    if (spadesDisplay)
        spadesDisplay->EndReplay();
}

void SpadesStandingsDialog::OpenReview()
{
    if (spadesDisplay)
        spadesDisplay->GetReview()->Open(SPADES_REVIEW_BROWSE, false);
}

// Review of tricks.

CardDisplay* SpadesReviewTricksPlayer::MakeCard(i32 seat, TrickReviewDialog* dialog)
{
    return new SpadesReviewTricksCardDisplay(seat, dialog);
}

SpadesReviewTricksDialog::SpadesReviewTricksDialog() : TrickReviewDialog(kReviewLook) {}

TrickReviewPlayer* SpadesReviewTricksDialog::MakePlayer(i32 seat)
{
    auto* player = new SpadesReviewTricksPlayer;
    // Build ties the player to its seat and to this dialog, so it comes before the player is
    // handed over.
    player->Build(seat, this);
    return player;
}

i32 SpadesReviewTricksDialog::GetTrickNumber() { return spadesState->GetTrickNumber(); }

CardCode SpadesReviewTricksDialog::GetCardPlayed(i32 trick, i32 seat)
{
    // Tricks are numbered from 1 but stored from 0: trick 1 is tricks[0]. The trick passed in must
    // therefore be at least 1, here and in GetTrickLeader.
    return spadesState->GetRecord().tricks[trick - 1].cards[seat];
}

i32 SpadesReviewTricksDialog::GetTrickLeader(i32 trick) { return spadesState->GetRecord().tricks[trick - 1].leader; }

i32 SpadesReviewTricksDialog::GetTrickResult(i32 trick, std::string& sentence)
{
    // Starts empty, so the sentence comes out empty if the state writes no text. The return value
    // is the winner's seat as the state reports it.
    char text[SPADES_SCORE_LINE_SIZE] = "";
    const i32 winner = spadesState->GetTrickWinner(trick, text);
    sentence = text;
    return winner;
}

i32 SpadesReviewTricksDialog::GetTrickOfCard(CardCode card) { return spadesState->GetTrickOfCard(card, false); }

bool SpadesReviewTricksDialog::IsHandFromFirst() { return spadesState->GetHandOrder() == 1; }

void SpadesReviewTricksDialog::CloseStandings()
{
    if (spadesDisplay)
        spadesDisplay->GetStandings(1)->Close();
}

i32 SpadesReviewTricksDialog::GetReplayQuestion() { return SPADES_TEXT_BID_AGAIN_QUESTION; }

void SpadesReviewTricksDialog::RewindToTrick(i32 trick, bool again) { spadesState->ReplayFromTrick(trick, again); }
