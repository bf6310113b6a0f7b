#include "card/TableText.h"
#include "games/hearts/HeartsDialogs.h"
#include "games/hearts/HeartsRoom.h"
#include "games/hearts/HeartsState.h"
#include "base/MessageTexts.h"
#include "shell/Shell.h"
#include "base/MessageBox.h"
#include "base/Rect.h"
#include "veklib/vekEvent.h"
#include "veklib/vekRect.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <string>

namespace {

enum : i32 {
    kTitleText = 0,
    kCaptionText = 10,
    kResultText = 11,
    kPassText = 12,
    kTooltipText = 13,
    kPanelView = 20,
    kLeadMarker = 21,
    kWinnerMarker = 22,
    kHLineDark = 30,
    kHLineLight = 31,
    kVLineDark = 32,
    kVLineLight = 33,
};

struct Point {
    i32 x, y;
};
// By seat South, West, North, East.
constexpr Point kPlateLast[4] = {{200, 205}, {13, 120}, {73, 35}, {256, 120}};
constexpr Point kPlateReview[4] = {{165, 397}, {3, 309}, {165, 85}, {335, 309}};
constexpr Point kCardLast[4] = {{140, 146}, {80, 90}, {140, 33}, {200, 90}};
constexpr Point kCardReview[4] = {{170, 238}, {110, 188}, {170, 138}, {230, 188}};
constexpr Point kHandReview[4] = {{73, 346}, {8, 78}, {73, 34}, {342, 78}};
constexpr Point kPassReview[4] = {{153, 264}, {67, 168}, {153, 116}, {283, 168}};

bool Across(int seat) { return seat == 0 || seat == 2; }

void Place(vekFeature* feature, i32 x, i32 y, i32 priority)
{
    feature->SetPosition(x, y);
    feature->SetPriority(priority);
    feature->Show();
}

}  // namespace

// ---- Cards of the review ----

HeartsReviewTricksCardDisplay::HeartsReviewTricksCardDisplay(i32 seat, HeartsReviewTricksDialog* dialog)
    : HeartsCardDisplay(seat, dialog), m_poDialog(dialog)
{
    SetDraggable(false);
}

void HeartsReviewTricksCardDisplay::JumpToTrick()
{
    if (GetSeat() < 0 || GetCard() == EMPTY_CARD)
        return;
    const int trick = heartsState->GetTrickOfCard(GetCard());
    if (trick < 1 || trick > HEARTS_NUM_TRICKS)
        return;
    m_poDialog->reviewTrick = trick;
    m_poDialog->Fill(false);
}

void HeartsShowPassButton::OnLeftMouseDown(vekEvent* event)
{
    m_poDialog->Fill(true);
    vekButton::OnLeftMouseDown(event);
}

void HeartsShowPassButton::OnLeftMouseUp(vekEvent* event)
{
    vekButton::OnLeftMouseUp(event);
    m_poDialog->Fill(false);
}

// ---- One seat of the review ----

void HeartsReviewTricksPlayer::Build(int s, HeartsReviewTricksDialog* d)
{
    seat = s;
    dialog = d;
    for (auto*& card : passCards)
        card = new HeartsReviewTricksCardDisplay(s, d);
    for (int i = 0; i < 13; ++i) {
        handCards[i] = new HeartsReviewTricksCardDisplay(s, d);
        playedMarkers[i] = d->AddView(nullptr, -1, 3100012, 0, 0, 1, 0, 255, false);
        playedMarkers[i]->Hide();
    }
    trickCard = new HeartsReviewTricksCardDisplay(-1, d);
    trickCard->SetPriority(1);
    pointsBadge = d->AddView(nullptr, -1, 3100105, 0, 0, 100, 0, 255, false);
    const Rect badge = pointsBadge->GetRect();
    pointsText = d->AddText(nullptr, -1, "", 4, std::max(badge.right - badge.left, 1),
                            std::max(badge.bottom - badge.top, 1), 0, 0, 101, kAlignHCenter | kAlignVCenter, -1);
    namePlate = d->AddView(nullptr, -1, 3100104, 0, 0, 100, 0, 255, false);
    const Rect plate = namePlate->GetRect();
    nameText = d->AddText(nullptr, -1, "", 4, std::max(plate.right - plate.left, 1),
                          std::max(plate.bottom - plate.top, 1), 0, 0, 101, kAlignHCenter | kAlignVCenter, -1);
}

void HeartsReviewTricksPlayer::Show(bool lastTrickMode, int trick, bool showPass)
{
    const HeartsStateRecord& r = heartsState->GetRecord();
    const Point plate = (lastTrickMode ? kPlateLast : kPlateReview)[seat];
    Place(namePlate, plate.x, plate.y, 100);
    nameText->SetText(shell ? shell->GetPlayerName(seat) : "");
    Place(nameText, plate.x, plate.y, 101);

    const Point at = (lastTrickMode ? kCardLast : kCardReview)[seat];
    const u16 card = trick >= 1 && trick <= HEARTS_NUM_TRICKS ? r.tricks[trick - 1].cards[seat] : EMPTY_CARD;
    trickCard->SetCard(card);
    trickCard->SetFaceDown(false);
    trickCard->SetPosition(at.x, at.y);
    trickCard->Show();
    const int points = HeartsState::GetCardPoints(card);
    Place(pointsBadge, at.x - 3, at.y + 62, 100);
    pointsText->SetText(
        FormatTableText(::GetText(points == 1 ? 3103021 : 3103022), {std::to_string(points)}).c_str());
    Place(pointsText, at.x - 3, at.y + 62, 101);

    for (int i = 0; i < 13; ++i) {
        handCards[i]->Hide();
        playedMarkers[i]->Hide();
    }
    if (!lastTrickMode) {
        u16 cards[13] = {};
        for (int t = 0; t < HEARTS_NUM_TRICKS; ++t)
            cards[t] = r.tricks[t].cards[seat];
        SortCardsBySuitOrder(cards, 13, 3);
        const bool fromFirst = heartsState->GetHandOrder();
        const Point first = kHandReview[seat];
        for (int i = 0; i < 13; ++i) {
            const int slot = fromFirst ? i : 12 - i;
            if (cards[slot] == EMPTY_CARD)
                continue;
            const i32 x = first.x + (Across(seat) ? 17 * i : 0);
            const i32 y = first.y + (Across(seat) ? 0 : 17 * i);
            const i32 priority = fromFirst ? 2 * i + 2 : 2 * (13 - i);
            HeartsReviewTricksCardDisplay* c = handCards[i];
            c->SetCard(cards[slot]);
            c->SetFaceDown(false);
            Place(c, x, y, priority);
            if (heartsState->GetTrickOfCard(cards[slot]) < trick)
                Place(playedMarkers[i], x, y, priority + 1);
        }
    }
    if (showPass)
        ShowPassCards();
    else
        HidePassCards();
}

void HeartsReviewTricksPlayer::ShowPassCards()
{
    pointsBadge->Hide();
    pointsText->Hide();
    trickCard->Hide();
    const Point first = kPassReview[seat];
    for (int i = 0; i < 3; ++i) {
        HeartsReviewTricksCardDisplay* c = passCards[i];
        c->SetCard(heartsState->GetRecord().passedCards[seat][i]);
        c->SetFaceDown(false);
        Place(c, first.x + (Across(seat) ? 17 * i : 0), first.y + (Across(seat) ? 0 : 17 * i), 2 * i + 2);
    }
}

void HeartsReviewTricksPlayer::HidePassCards()
{
    for (auto* card : passCards)
        card->Hide();
}

// ---- The dialog ----

HeartsReviewTricksDialog::~HeartsReviewTricksDialog()
{
    for (HeartsReviewTricksPlayer* player : players) {
        if (!player)
            continue;
        for (auto* card : player->passCards)
            delete card;
        for (auto* card : player->handCards)
            delete card;
        delete player->trickCard;
        delete player;
    }
}

void HeartsReviewTricksDialog::Build()
{
    SetBackgroundView(3100270, 0);
    AddText(nullptr, kTitleText, ::GetText(3100356), 73, 507, 25, 3, 3, 1, kAlignRight | kAlignVCenter, -1);
    AddButton(nullptr, kReviewOk, 3300229, 0, 0, 3, ::GetText(500046), 72, 75, 74, -1, 13);
    AddButton(nullptr, kReviewReplay, 3300222, 0, 0, 3, ::GetText(3100304), 72, 75, 74, -1, 0);
    vekText* tip = AddText(nullptr, kTooltipText, "", 31, 240, 80, 0, 0, 1000, kAlignLeft | kAlignVCenter, -1);
    tip->SetMarginsTopLeft(10, 0);
    tip->SetMarginsBottomRight(10, 0);
    tip->SetBackgroundColor(255, 238, 196);
    tip->Hide();
    AddView(nullptr, kPanelView, 3100101, 0, 0, 1, 0, 255, false);
    AddButton(nullptr, kReviewPrevious, 3300205, 0, 0, 2, "", -1, -1, -1, -1, 0);
    AddButton(nullptr, kReviewNext, 3300206, 0, 0, 2, "", -1, -1, -1, -1, 0);
    AddText(nullptr, kCaptionText, "", 72, 122, 18, 0, 0, 2, kAlignHCenter | kAlignVCenter, -1);
    AddText(nullptr, kResultText, "", 4, 145, 142, 0, 0, 2, kAlignLeft | kAlignTop, -1);
    AddView(nullptr, kLeadMarker, 3100102, 0, 0, 100, 0, 255, false);
    AddView(nullptr, kWinnerMarker, 3100103, 0, 0, 100, 0, 255, false);
    for (int s = 0; s < 4; ++s) {
        players[s] = new HeartsReviewTricksPlayer;
        players[s]->Build(s, this);
    }
    AddText(nullptr, kPassText, "", 72, 392, 20, 0, 220, 1, kAlignHCenter | kAlignVCenter, -1);
    showPassButton = new HeartsShowPassButton(this);
    AddButton(showPassButton, kReviewShowPass, 3300239, 415, 284, 1, ::GetText(3103014), 72, 75, 74, -1, 0);
    AddRect(nullptr, kHLineDark, 514, 1, 3, 234, 1, 112, 158, 196, 0, 0, 0);
    AddRect(nullptr, kHLineLight, 514, 1, 4, 235, 1, 242, 246, 252, 0, 0, 0);
    AddRect(nullptr, kVLineDark, 1, 390, 407, 32, 1, 112, 158, 196, 0, 0, 0);
    AddRect(nullptr, kVLineLight, 1, 390, 408, 33, 1, 242, 246, 252, 0, 0, 0);
    Close();
}

void HeartsReviewTricksDialog::Open(bool lastMode, bool keepTrick)
{
    lastTrickMode = lastMode;
    if (lastMode) {
        SetBackgroundView(3100270, 0);
        Center(0, 0);
        GetText(kTitleText)->SetWidth(507);
        SetTextString(kTitleText, ::GetText(3100357));
        lastTrick = std::max(heartsState->GetTrickNumber() - 1, 1);
    } else {
        SetBackgroundView(3100257, 0);
        Center(10, 0);
        GetText(kTitleText)->SetWidth(586);
        SetTextString(kTitleText, ::GetText(3100356));
        if (!keepTrick)
            reviewTrick = 1;
    }
    vekPlane::Open();
    Fill(false);
}

void HeartsReviewTricksDialog::Fill(bool showPass)
{
    const int t = lastTrickMode ? lastTrick : reviewTrick;
    SetTextString(kCaptionText, FormatTableText(::GetText(3100358), {std::to_string(t)}).c_str());
    for (i32 id : {kHLineDark, kHLineLight, kVLineDark, kVLineLight})
        GetRect(id)->Hide();
    GetButton(kReviewShowPass)->Hide();
    GetText(kPassText)->Hide();
    GetText(kTooltipText)->Hide();
    GetView(kLeadMarker)->Show();
    GetView(kWinnerMarker)->Show();
    vekView* panel = GetView(kPanelView);
    vekButton* previous = GetButton(kReviewPrevious);
    vekButton* next = GetButton(kReviewNext);
    vekButton* replay = GetButton(kReviewReplay);
    const int direction = heartsState->GetPassDirection();
    if (!lastTrickMode) {
        previous->Show();
        next->Show();
        previous->SetEnabled(t > 1);
        next->SetEnabled(t < HEARTS_NUM_TRICKS);
        if (direction != HEARTS_PASS_HOLD)
            GetButton(kReviewShowPass)->Show();
        GetButton(kReviewOk)->SetPosition(461, 394);
        panel->SetPosition(421, 93);
        replay->SetPosition(panel->GetX() + 40, panel->GetY() + 133);
        replay->Show();
        GetRect(kVLineDark)->Show();
        GetRect(kVLineLight)->Show();
        if (showPass) {
            GetView(kLeadMarker)->Hide();
            GetView(kWinnerMarker)->Hide();
            const i32 word = 3103016 + (direction >= 0 && direction <= 3 ? direction : 3);
            SetTextString(kPassText, FormatTableText(::GetText(3103015), {::GetText(word)}).c_str());
            GetText(kPassText)->Show();
        }
    } else {
        previous->Hide();
        next->Hide();
        GetButton(kReviewOk)->SetPosition(217, 238);
        panel->SetPosition(334, 43);
        replay->Hide();
        GetRect(kHLineDark)->Show();
        GetRect(kHLineLight)->Show();
    }
    previous->SetPosition(panel->GetX() + 6, panel->GetY() + 6);
    next->SetPosition(panel->GetX() + 146, panel->GetY() + 6);
    GetText(kCaptionText)->SetPosition(panel->GetX() + 22, panel->GetY() + 3);
    GetText(kResultText)->SetPosition(panel->GetX() + 10, panel->GetY() + 25);
    for (HeartsReviewTricksPlayer* player : players)
        player->Show(lastTrickMode, t, showPass);

    char result[256] = "";
    int points = 0;
    const int winner = heartsState->GetTrickResult(t, result, sizeof result, &points);
    const int leader = t >= 1 && t <= HEARTS_NUM_TRICKS ? heartsState->GetRecord().tricks[t - 1].leader : -1;
    vekView* lead = GetView(kLeadMarker);
    vekView* win = GetView(kWinnerMarker);
    if (leader >= 0 && leader < 4) {
        HeartsReviewTricksCardDisplay* card = players[leader]->trickCard;
        lead->SetPosition(card->GetX() + 34, card->GetY());
    }
    if (winner >= 0 && winner < 4) {
        HeartsReviewTricksCardDisplay* card = players[winner]->trickCard;
        const Rect leadRect = lead->GetRect();
        win->SetPosition(card->GetX() + 34, card->GetY() + (winner == leader ? leadRect.bottom - leadRect.top : 0));
    }
    SetTextString(kResultText, result);
}

void HeartsReviewTricksDialog::HandleEvent(vekEvent* event)
{
    vekDialogBox::HandleEvent(event);
    if (!event || event->type != kEventMouseMove)
        return;
    vekButton* replay = GetButton(kReviewReplay);
    vekText* tip = GetText(kTooltipText);
    if (replay && tip && replay->IsVisible() && replay->ContainsPoint(event->x, event->y)) {
        const std::string inner =
            FormatTableText(::GetText(reviewTrick == 1 ? 3100310 : 3100308), {std::to_string(reviewTrick)});
        tip->SetText(FormatTableText(::GetText(3100307), {inner}).c_str());
        const Rect r = replay->GetRect();
        const Rect t = tip->GetRect();
        tip->SetPosition(r.right - (t.right - t.left), r.bottom);
        tip->Show();
    } else if (tip) {
        tip->Hide();
    }
}

void HeartsReviewTricksDialog::OnButtonClicked(i32 id)
{
    switch (id) {
    case kReviewOk:
        Close();
        break;
    case kReviewPrevious:
        if (reviewTrick > 1) {
            --reviewTrick;
            Fill(false);
        }
        break;
    case kReviewNext:
        if (reviewTrick < HEARTS_NUM_TRICKS) {
            ++reviewTrick;
            Fill(false);
        }
        break;
    case kReviewReplay: {
        Close();
        heartsDisplay->standingsDialog->Close();
        heartsRoom->SetReplaying(true);
        bool beforePass = false;
        if (reviewTrick == 1 && heartsState->GetPassDirection() != HEARTS_PASS_HOLD)
            beforePass = ShowMessageBox(::GetText(3100313), ::GetText(3100302), MB_YESNO) == IDYES;
        heartsState->RewindToTrick(reviewTrick, beforePass);
        heartsRoom->ContinueAfter(0);
        break;
    }
    default:
        break;
    }
}
