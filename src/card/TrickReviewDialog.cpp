#include "card/TrickReviewDialog.h"

#include "card/CardRoom.h"
#include "card/TableText.h"
#include "card/TrickReviewLayout.h"
#include "base/MessageTexts.h"
#include "shell/Shell.h"
#include "base/MessageBox.h"
#include "base/Rect.h"
#include "veklib/vekButton.h"
#include "veklib/vekEvent.h"
#include "veklib/vekRect.h"
#include "veklib/vekShell.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <algorithm>

namespace {

enum : i32 {
    kHeading = 0,
    kTrickTitle = 10,
    kWinnerText = 11,
    kTooltip = 13,
    kPanel = 20,
    kLeadMarker = 21,
    kWinMarker = 22,
    kFirstSeparator = 30,
};

constexpr i32 kScreenWidth = 640;
constexpr i32 kScreenHeight = 480;

constexpr i32 kBrowseBackground = 3100257;
constexpr i32 kLastTrickBackground = 3100270;
constexpr i32 kReviewTitle = 3100356;
constexpr i32 kLastTrickTitle = 3100357;
constexpr i32 kTrickTitleText = 3100358;
constexpr i32 kDoneText = 500046;
constexpr i32 kReplayButtonText = 3100304;
constexpr i32 kReplayTip = 3100307;
constexpr i32 kReplayFromTrick = 3100308;
constexpr i32 kReplayCaption = 3100302;

void Place(vekFeature* feature, i32 x, i32 y, i32 priority)
{
    feature->SetPosition(x, y);
    feature->SetPriority(priority);
    feature->Show();
}

}  // namespace

// ---- One seat of the review ----

TrickReviewPlayer::~TrickReviewPlayer()
{
    for (CardDisplay* card : m_apoHand)
        delete card;
    delete m_poTrickCard;
}

void TrickReviewPlayer::Build(i32 seat, TrickReviewDialog* dialog)
{
    AddHand(seat, dialog);
    AddTrickCard(dialog);
    AddNamePlate(dialog);
}

void TrickReviewPlayer::AddHand(i32 seat, TrickReviewDialog* dialog)
{
    m_poDialog = dialog;
    m_iSeat = seat;
    for (i32 i = 0; i < TRICK_HAND_SIZE; ++i) {
        m_apoHand[i] = MakeCard(seat, dialog);
        m_apoMarkers[i] = dialog->AddView(nullptr, -1, 3100012, 0, 0, 1, 0, 255, false);
        m_apoMarkers[i]->Hide();
    }
}

void TrickReviewPlayer::AddTrickCard(TrickReviewDialog* dialog)
{
    m_poTrickCard = MakeCard(-1, dialog);
    m_poTrickCard->SetPriority(1);
}

void TrickReviewPlayer::AddNamePlate(TrickReviewDialog* dialog)
{
    m_poPlate = dialog->AddView(nullptr, -1, 3100104, 0, 0, 100, 0, 255, false);
    m_poName = dialog->AddText(nullptr, -1, "", 4, std::max(m_poPlate->GetWidth(), 1),
                               std::max(m_poPlate->GetHeight(), 1), 0, 0, 101, kAlignHCenter | kAlignVCenter, -1);
}

void TrickReviewPlayer::Show(bool lastTrickMode, i32 trick)
{
    const TrickReviewSeatPlaces& places = TrickReviewDialog::GetPlaces(lastTrickMode, m_iSeat);
    Place(m_poPlate, places.plate.x, places.plate.y, 100);
    m_poName->SetText(shell ? shell->GetPlayerName(m_iSeat) : "");
    Place(m_poName, places.plate.x, places.plate.y, 101);

    const bool played = trick >= 1 && trick <= TRICK_HAND_SIZE;
    m_poTrickCard->SetCard(played ? m_poDialog->GetCardPlayed(trick, m_iSeat) : EMPTY_CARD);
    m_poTrickCard->SetFaceDown(false);
    m_poTrickCard->SetPosition(places.trickCard.x, places.trickCard.y);
    m_poTrickCard->Show();

    for (i32 i = 0; i < TRICK_HAND_SIZE; ++i) {
        m_apoHand[i]->Hide();
        m_apoMarkers[i]->Hide();
    }
    if (!lastTrickMode)
        ShowHand(trick, places.hand);
}

void TrickReviewPlayer::ShowHand(i32 trick, TrickReviewPoint first)
{
    CardCode hand[TRICK_HAND_SIZE];
    for (i32 t = 1; t <= TRICK_HAND_SIZE; ++t)
        hand[t - 1] = m_poDialog->GetCardPlayed(t, m_iSeat);
    SortCardsBySuitOrder(hand, TRICK_HAND_SIZE, m_poDialog->m_oLook.suitOrder);
    const bool fromFirst = m_poDialog->IsHandFromFirst();
    const bool across = TrickReviewDialog::IsAcross(m_iSeat);
    const TrickReviewPoint mark = across ? TRICK_REVIEW_MARK_ACROSS : TRICK_REVIEW_MARK_DOWN;
    i32 place = 0;
    for (i32 k = 0; k < TRICK_HAND_SIZE; ++k) {
        const CardCode code = hand[fromFirst ? k : TRICK_HAND_SIZE - 1 - k];
        if (code == EMPTY_CARD)
            continue;
        const i32 x = first.x + (across ? TRICK_REVIEW_ACROSS_STEP * place : 0);
        const i32 y = first.y + (across ? 0 : TRICK_REVIEW_DOWN_STEP * place);
        // Each card over the one before, in either order, so that every index shows.
        const i32 priority = 2 * place + 2;
        CardDisplay* card = m_apoHand[place];
        card->SetCard(code);
        card->SetFaceDown(false);
        Place(card, x, y, priority);
        const i32 cardTrick = m_poDialog->GetTrickOfCard(code);
        if (cardTrick >= 1 && cardTrick < trick)
            Place(m_apoMarkers[place], x + mark.x, y + mark.y, priority + 1);
        ++place;
    }
}

// ---- The dialog ----

TrickReviewDialog::TrickReviewDialog(const TrickReviewLook& look) : vekDialogBox(true, nullptr), m_oLook(look) {}

TrickReviewDialog::~TrickReviewDialog()
{
    for (TrickReviewPlayer* player : m_apoPlayers)
        delete player;
}

const TrickReviewSeatPlaces& TrickReviewDialog::GetPlaces(bool lastTrickMode, i32 seat)
{
    const i32 s = seat >= 0 && seat < TRICK_TABLE_SEATS ? seat : 0;
    return (lastTrickMode ? kTrickReviewLast : kTrickReviewBrowse)[s];
}

void TrickReviewDialog::PlaceOnTable()
{
    // Centred on the table above the menu bar, whatever the mode's size.
    const vekPlane* main = VEKshell ? VEKshell->pMainPlane : nullptr;
    const i32 width = main ? main->GetWidth() : kScreenWidth;
    ShellPoint bar{0, main ? main->GetHeight() : kScreenHeight};
    if (shell)
        shell->GetMenuBarPosition(&bar);
    MoveTo((width - GetWidth()) / 2, std::max((bar.y - GetHeight()) / 2, 0));
}

void TrickReviewDialog::Build()
{
    const ButtonFonts& fonts = m_oLook.buttonFonts;
    SetBackgroundView(kBrowseBackground, 0);
    m_poHeading = AddText(nullptr, kHeading, ::GetText(kReviewTitle), 73, 1, 25, TRICK_REVIEW_TITLE_X,
                          TRICK_REVIEW_TITLE_Y, 1, kAlignRight | kAlignVCenter, -1);
    m_poOk = AddButton(nullptr, kReviewOk, 3300229, 0, 0, 3, ::GetText(kDoneText), fonts.normal, fonts.pressed,
                       fonts.disabled, fonts.hover, 13);
    m_poReplay = AddButton(nullptr, kReviewReplay, 3300222, 0, 0, 3, ::GetText(kReplayButtonText), fonts.normal,
                           fonts.pressed, fonts.disabled, fonts.hover, 0);
    m_poTooltip = AddText(nullptr, kTooltip, "", 31, 240, 80, 0, 0, 1000, kAlignLeft | kAlignVCenter, -1);
    m_poTooltip->SetMarginsTopLeft(10, 0);
    m_poTooltip->SetMarginsBottomRight(10, 0);
    m_poTooltip->SetBackgroundColor(255, 238, 196);
    m_poTooltip->Hide();
    m_poPanel = AddView(nullptr, kPanel, 3100101, 0, 0, 1, 0, 255, false);
    m_poPrevious = AddButton(nullptr, kReviewPrevious, 3300205, 0, 0, 2, "", -1, -1, -1, -1, 0);
    m_poNext = AddButton(nullptr, kReviewNext, 3300206, 0, 0, 2, "", -1, -1, -1, -1, 0);
    m_poTrickTitle = AddText(nullptr, kTrickTitle, "", 72, 122, 18, 0, 0, 2, kAlignHCenter | kAlignVCenter, -1);
    m_poWinnerText = AddText(nullptr, kWinnerText, "", 4, 145, 142, 0, 0, 2, kAlignLeft | kAlignTop, -1);
    m_poLeadMarker = AddView(nullptr, kLeadMarker, 3100102, 0, 0, 100, 0, 255, false);
    m_poWinMarker = AddView(nullptr, kWinMarker, 3100103, 0, 0, 100, 0, 255, false);
    for (i32 seat = 0; seat < TRICK_TABLE_SEATS; ++seat)
        m_apoPlayers[seat] = MakePlayer(seat);
    AddExtras();
    const TrickReviewFrame& across = kTrickReviewLastFrame;
    const TrickReviewFrame& down = kTrickReviewBrowseFrame;
    m_apoSeparators[0][0] = AddRect(nullptr, kFirstSeparator, across.lineLength, 1, across.line.x, across.line.y, 1,
                                    112, 158, 196, 0, 0, 0);
    m_apoSeparators[0][1] = AddRect(nullptr, kFirstSeparator + 1, across.lineLength, 1, across.line.x + 1,
                                    across.line.y + 1, 1, 242, 246, 252, 0, 0, 0);
    m_apoSeparators[1][0] = AddRect(nullptr, kFirstSeparator + 2, 1, down.lineLength, down.line.x, down.line.y, 1, 112,
                                    158, 196, 0, 0, 0);
    m_apoSeparators[1][1] = AddRect(nullptr, kFirstSeparator + 3, 1, down.lineLength, down.line.x + 1, down.line.y + 1,
                                    1, 242, 246, 252, 0, 0, 0);
    Close();
}

void TrickReviewDialog::Open(bool lastTrick, bool keepTrick)
{
    m_bLastTrickMode = lastTrick;
    SetBackgroundView(lastTrick ? kLastTrickBackground : kBrowseBackground, 0);
    PlaceOnTable();
    m_poHeading->SetWidth(GetWidth() - 2 * TRICK_REVIEW_TITLE_X);
    m_poHeading->SetText(::GetText(lastTrick ? kLastTrickTitle : kReviewTitle));
    if (lastTrick)
        m_iLastTrick = std::max(GetTrickNumber() - 1, 1);
    else if (!keepTrick)
        m_iBrowseTrick = 1;
    vekPlane::Open();
    Layout();
}

void TrickReviewDialog::Layout()
{
    const i32 t = GetShownTrick();
    m_poTrickTitle->SetText(FormatTableText(::GetText(kTrickTitleText), {std::to_string(t)}).c_str());
    for (auto& pair : m_apoSeparators)
        for (vekRect* line : pair)
            line->Hide();
    m_poTooltip->Hide();
    m_poLeadMarker->Show();
    m_poWinMarker->Show();
    if (!m_bLastTrickMode) {
        m_poPrevious->Show();
        m_poNext->Show();
        m_poPrevious->SetEnabled(t > 1);
        m_poNext->SetEnabled(t < TRICK_HAND_SIZE);
        m_poReplay->Show();
        for (vekRect* line : m_apoSeparators[1])
            line->Show();
    } else {
        m_poPrevious->Hide();
        m_poNext->Hide();
        m_poReplay->Hide();
        for (vekRect* line : m_apoSeparators[0])
            line->Show();
    }
    const TrickReviewFrame& frame = m_bLastTrickMode ? kTrickReviewLastFrame : kTrickReviewBrowseFrame;
    m_poOk->SetPosition(frame.ok.x, frame.ok.y);
    m_poPanel->SetPosition(frame.panel.x, frame.panel.y);
    const i32 px = frame.panel.x, py = frame.panel.y;
    m_poReplay->SetPosition(px + 40, py + 133);
    m_poPrevious->SetPosition(px + 6, py + 6);
    m_poNext->SetPosition(px + 146, py + 6);
    m_poTrickTitle->SetPosition(px + 22, py + 3);
    m_poWinnerText->SetPosition(px + 10, py + 25);
    for (TrickReviewPlayer* player : m_apoPlayers)
        ShowPlayer(*player, t);

    // A trick not yet played has no leader and no winner to mark.
    const bool played = t >= 1 && t <= TRICK_HAND_SIZE;
    const i32 leader = played ? GetTrickLeader(t) : -1;
    if (leader < 0 || leader >= TRICK_TABLE_SEATS) {
        m_poLeadMarker->Hide();
        m_poWinMarker->Hide();
        m_poWinnerText->SetText("");
    } else {
        std::string sentence;
        const i32 winner = GetTrickResult(t, sentence);
        const TrickReviewSeatPlaces& led = GetPlaces(m_bLastTrickMode, leader);
        m_poLeadMarker->SetPosition(led.marker.x, led.marker.y);
        if (winner >= 0 && winner < TRICK_TABLE_SEATS) {
            const TrickReviewSeatPlaces& won = GetPlaces(m_bLastTrickMode, winner);
            const TrickReviewPoint step = winner == leader ? won.secondMarker : TrickReviewPoint{0, 0};
            m_poWinMarker->SetPosition(won.marker.x + step.x, won.marker.y + step.y);
        } else {
            m_poWinMarker->Hide();
        }
        m_poWinnerText->SetText(sentence.c_str());
    }
    LayoutExtras();
}

void TrickReviewDialog::ShowTrick(i32 trick)
{
    if (trick < 1 || trick > TRICK_HAND_SIZE)
        return;
    m_iBrowseTrick = trick;
    Layout();
}

void TrickReviewDialog::ShowTrickOf(CardCode card) { ShowTrick(GetTrickOfCard(card)); }

void TrickReviewDialog::HandleEvent(vekEvent* event)
{
    vekDialogBox::HandleEvent(event);
    if (!event || event->type != kEventMouseMove)
        return;
    if (m_poReplay->IsVisible() && m_poReplay->ContainsPoint(event->x, event->y)) {
        const std::string from = m_iBrowseTrick == 1
                                     ? std::string(::GetText(m_oLook.fromStartText))
                                     : FormatTableText(::GetText(kReplayFromTrick), {std::to_string(m_iBrowseTrick)});
        m_poTooltip->SetText(FormatTableText(::GetText(kReplayTip), {from}).c_str());
        const Rect button = m_poReplay->GetRect();
        m_poTooltip->SetPosition(button.right - m_poTooltip->GetWidth(), button.bottom);
        m_poTooltip->Show();
    } else {
        m_poTooltip->Hide();
    }
}

void TrickReviewDialog::OnButtonClicked(i32 id)
{
    switch (id) {
    case kReviewOk:
        Close();
        break;
    case kReviewPrevious:
        ShowTrick(m_iBrowseTrick - 1);
        break;
    case kReviewNext:
        ShowTrick(m_iBrowseTrick + 1);
        break;
    case kReviewReplay:
        Replay();
        break;
    default:
        break;
    }
}

void TrickReviewDialog::Replay()
{
    Close();
    CloseStandings();
    if (cardRoom)
        cardRoom->SetReplaying(true);
    const i32 question = m_iBrowseTrick == 1 ? GetReplayQuestion() : 0;
    const bool again = question && ShowMessageBox(::GetText(question), ::GetText(kReplayCaption), MB_YESNO) == IDYES;
    RewindToTrick(m_iBrowseTrick, again);
    if (cardRoom)
        cardRoom->ContinueAfter(0);
}
