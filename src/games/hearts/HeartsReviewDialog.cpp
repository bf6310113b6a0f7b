/*
 * Shows the tricks of a Hearts hand again, one seat at a time, and swaps them for the passed cards
 * while a button is held down. The button's press and release both go through Fill, which sets
 * m_showPass for the length of one Layout. ShowPlayer and LayoutExtras read that flag to choose
 * between trick and pass. The trick data is not kept here: the small getters ask heartsState for
 * it and turn trick numbers counted from 1 into array indexes.
 */
#include "games/hearts/HeartsResources.h"
#include "card/TableText.h"
#include "games/hearts/HeartsDialogs.h"
#include "games/hearts/HeartsDisplay.h"
#include "games/hearts/HeartsState.h"
#include "base/MessageTexts.h"
#include "veklib/vekRect.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <algorithm>
#include <string>

namespace {

enum : i32 {
    // AddExtras adds the text under this id and LayoutExtras finds it by the same one. The two
    // marker ids have to match those the dialog's markers were added with.
    kPassText = 12,
    kLeadMarker = 21,
    kWinnerMarker = 22,
};

constexpr TrickReviewLook kLook{{72, 75, 74, -1}, HEARTS_TEXT_REPLAY_FROM_START, 3};

// In the column of the trick panel, below it.
constexpr TrickReviewPoint kPassTextAt{433, 250};
// From the point (433, 250) the text reaches to x 609 and y 290, which leaves 10 above the button
// at y 300.
constexpr i32 kPassTextWidth = 176, kPassTextHeight = 40;
constexpr TrickReviewPoint kShowPassAt{433, 300};

void Place(vekFeature* feature, i32 x, i32 y, i32 priority)
{
    feature->SetPosition(x, y);
    feature->SetPriority(priority);
    feature->Show();
}

}  // namespace

// The passes are laid out before the button handles the press. On release the order is reversed:
// the button finishes first, then the trick comes back.
void HeartsShowPassButton::OnLeftMouseDown(vekEvent* event)
{
    m_dialog->Fill(true);
    vekButton::OnLeftMouseDown(event);
}

void HeartsShowPassButton::OnLeftMouseUp(vekEvent* event)
{
    vekButton::OnLeftMouseUp(event);
    m_dialog->Fill(false);
}

// ---- One seat of the review ----

HeartsReviewTricksPlayer::~HeartsReviewTricksPlayer()
{
    // These cards were made with new in Build and belong to the seat. The badge and its text came
    // from the dialog's AddView and AddText and are not deleted here.
    for (HeartsReviewTricksCardDisplay* card : passCards)
        delete card;
}

CardDisplay* HeartsReviewTricksPlayer::MakeCard(i32 seat, TrickReviewDialog* dialog)
{
    return new HeartsReviewTricksCardDisplay(seat, dialog);
}

// Call it once for a seat: a second call would overwrite the pass card pointers without deleting
// the cards behind them.
void HeartsReviewTricksPlayer::Build(i32 seat, TrickReviewDialog* dialog)
{
    for (HeartsReviewTricksCardDisplay*& card : passCards)
        card = new HeartsReviewTricksCardDisplay(seat, dialog);
    AddHand(seat, dialog);
    AddTrickCard(dialog);
    pointsBadge = dialog->AddView(nullptr, -1, HEARTS_VIEW_POINTS_BADGE, 0, 0, 100, 0, 255, false);
    const Rect badge = pointsBadge->GetRect();
    // The text box takes the size of the badge, so that the centred number falls in its middle. An
    // empty badge rectangle still gives a box of 1 by 1.
    pointsText = dialog->AddText(nullptr, -1, "", 4, std::max(badge.right - badge.left, 1),
                                 std::max(badge.bottom - badge.top, 1), 0, 0, 101, kAlignHCenter | kAlignVCenter, -1);
    AddNamePlate(dialog);
}

// The base class goes first, because the points are counted from the card that the trick display
// then holds. They are the points of this seat's card, not of the whole trick. The pass choice
// comes last: ShowPassCards hides the badge and text that were just placed.
void HeartsReviewTricksPlayer::Show(bool lastTrickMode, i32 trick, bool showPass)
{
    TrickReviewPlayer::Show(lastTrickMode, trick);
    const int points = HeartsState::GetCardPoints(GetTrickCard()->GetCard());
    const TrickReviewPoint label = TrickReviewDialog::GetPlaces(lastTrickMode, GetSeat()).label;
    Place(pointsBadge, label.x, label.y, 100);
    // Only exactly 1 takes the singular text, so 0 points uses the plural one.
    pointsText->SetText(
        FormatTableText(::GetText(points == 1 ? HEARTS_TEXT_ONE_POINT : HEARTS_TEXT_POINTS), {std::to_string(points)})
            .c_str());
    Place(pointsText, label.x, label.y, 101);
    if (showPass)
        ShowPassCards();
    else
        HidePassCards();
}

// Puts the seat's three passed cards where its trick card was. HidePassCards does not undo the
// hiding done here; the badge and text return with the next Show, which places them before it
// picks a branch.
void HeartsReviewTricksPlayer::ShowPassCards()
{
    pointsBadge->Hide();
    pointsText->Hide();
    GetTrickCard()->Hide();
    const int seat = GetSeat();
    const TrickReviewPoint first = TrickReviewDialog::GetPlaces(false, seat).passed;
    const bool across = TrickReviewDialog::IsAcross(seat);
    for (int i = 0; i < 3; ++i) {
        HeartsReviewTricksCardDisplay* c = passCards[i];
        c->SetCard(heartsState->GetRecord().passedCards[seat][i]);
        c->SetFaceDown(false);
        // An across seat spreads its cards along x, another one along y. For an across seat, card
        // 2 stands two steps right of the first, and the priorities run 2, 4, 6.
        Place(c, first.x + (across ? TRICK_REVIEW_ACROSS_STEP * i : 0),
              first.y + (across ? 0 : TRICK_REVIEW_DOWN_STEP * i), 2 * i + 2);
    }
}

void HeartsReviewTricksPlayer::HidePassCards()
{
    for (HeartsReviewTricksCardDisplay* card : passCards)
        card->Hide();
}

// ---- The dialog ----

HeartsReviewTricksDialog::HeartsReviewTricksDialog() : TrickReviewDialog(kLook) {}

TrickReviewPlayer* HeartsReviewTricksDialog::MakePlayer(i32 seat)
{
    players[seat] = new HeartsReviewTricksPlayer;
    players[seat]->Build(seat, this);
    return players[seat];
}

void HeartsReviewTricksDialog::AddExtras()
{
    AddText(nullptr, kPassText, "", 72, kPassTextWidth, kPassTextHeight, kPassTextAt.x, kPassTextAt.y, 1,
            kAlignHCenter | kAlignVCenter, -1);
    showPassButton = new HeartsShowPassButton(this);
    AddButton(showPassButton, kReviewShowPass, HEARTS_VIEW_WIDE_BUTTON, kShowPassAt.x, kShowPassAt.y, 1,
              ::GetText(HEARTS_TEXT_SHOW_PASS), 72, 75, 74, -1, 0);
}

// Show with the pass flag exists only in the Hearts seat type, so the seat number is used to find
// the pointer that MakePlayer kept.
void HeartsReviewTricksDialog::ShowPlayer(TrickReviewPlayer& player, i32 trick)
{
    players[player.GetSeat()]->Show(IsLastTrickMode(), trick, m_showPass);
}

// Both extras are hidden first and shown again only where they apply. The last trick view
// therefore has neither, and a hand without a pass has no button.
void HeartsReviewTricksDialog::LayoutExtras()
{
    GetButton(kReviewShowPass)->Hide();
    GetText(kPassText)->Hide();
    if (IsLastTrickMode())
        return;
    const int direction = heartsState->GetPassDirection();
    if (direction != HEARTS_PASS_HOLD)
        GetButton(kReviewShowPass)->Show();
    if (m_showPass) {
        // The markers point out the leader and the winner of a trick, which mean nothing beside
        // passed cards.
        GetView(kLeadMarker)->Hide();
        GetView(kWinnerMarker)->Hide();
        // Relies on four direction texts with consecutive ids. Direction 2 picks
        // HEARTS_TEXT_PASS_LEFT + 2; a value outside 0 to 3 falls back to + 3.
        const i32 word = HEARTS_TEXT_PASS_LEFT + (direction >= 0 && direction <= 3 ? direction : 3);
        SetTextString(kPassText, FormatTableText(::GetText(HEARTS_TEXT_PASS_LINE), {::GetText(word)}).c_str());
        GetText(kPassText)->Show();
    }
}

void HeartsReviewTricksDialog::Fill(bool showPass)
{
    // Every other refill shows the trick: the passes only while the button is held.
    m_showPass = showPass;
    // The layout has to read the flag before it returns, since the next line clears it.
    Layout();
    m_showPass = false;
}

i32 HeartsReviewTricksDialog::GetTrickNumber() { return heartsState->GetTrickNumber(); }

// Tricks count from 1, so trick 1 is tricks[0] and 0 is not a valid argument. The cards are
// indexed by seat, not by order of play.
CardCode HeartsReviewTricksDialog::GetCardPlayed(i32 trick, i32 seat)
{
    return heartsState->GetRecord().tricks[trick - 1].cards[seat];
}

i32 HeartsReviewTricksDialog::GetTrickLeader(i32 trick) { return heartsState->GetRecord().tricks[trick - 1].leader; }

i32 HeartsReviewTricksDialog::GetTrickResult(i32 trick, std::string& sentence)
{
    // Starts as an empty string, so the sentence is empty too if the state writes nothing. The
    // points are fetched because the call takes them, but are not passed on.
    char result[256] = "";
    int points = 0;
    const int winner = heartsState->GetTrickResult(trick, result, sizeof result, &points);
    sentence = result;
    return winner;
}

i32 HeartsReviewTricksDialog::GetTrickOfCard(CardCode card) { return heartsState->GetTrickOfCard(card); }

bool HeartsReviewTricksDialog::IsHandFromFirst() { return heartsState->GetHandOrder(); }

void HeartsReviewTricksDialog::CloseStandings() { heartsDisplay->standingsDialog->Close(); }

// Gives 0 in a hand without a pass, where there is nothing to pass again.
i32 HeartsReviewTricksDialog::GetReplayQuestion()
{
    return heartsState->GetPassDirection() != HEARTS_PASS_HOLD ? HEARTS_TEXT_PASS_AGAIN_QUESTION : 0;
}

void HeartsReviewTricksDialog::RewindToTrick(i32 trick, bool again) { heartsState->RewindToTrick(trick, again); }
