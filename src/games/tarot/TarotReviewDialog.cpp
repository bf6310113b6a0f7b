/*
 * Shows the tricks of a hand, in two forms of one dialog: during the hand only the last trick, and
 * for the whole hand any trick together with the hands, the chien, the contract and a way to
 * replay from there. Init builds the controls once, Open picks the form, and later changes of
 * trick go through Refresh, which hides what is optional and shows again what the form needs. Each
 * seat draws its own part, reading the record straight from tarotState. Trick numbers here count
 * from 1, while the record's tricks array counts from 0.
 */
#include "games/tarot/TarotReviewDialog.h"

#include "card/CardRoom.h"
#include "card/TableArea.h"
#include "card/TableText.h"
#include "games/tarot/TarotDisplay.h"
#include "games/tarot/TarotDisplayPlane.h"
#include "games/tarot/TarotDisplayResources.h"
#include "games/tarot/TarotReviewLayout.h"
#include "games/tarot/TarotSettings.h"
#include "games/tarot/TarotStandings.h"
#include "games/tarot/TarotState.h"
#include "base/Assert.h"
#include "base/MessageBox.h"
#include "base/MessageTexts.h"
#include "base/Rect.h"
#include "shell/WholeText.h"
#include "veklib/vekEvent.h"
#include "veklib/vekGroupBox.h"
#include "veklib/vekRect.h"
#include "veklib/vekShell.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr const char* kSource = "card\\tarotreview";

constexpr i32 kWholeHandBackground = 3100257;
constexpr i32 kDuringHandBackground = 3100270;
constexpr i32 kTrickPanel = 3100101;
constexpr i32 kLeaderMark = 3100102;
constexpr i32 kWinnerMark = 3100103;
constexpr i32 kNamePlate = 3100104;
constexpr i32 kPointsPlate = 3117014;
constexpr i32 kPreviousArrow = 3300205;
constexpr i32 kNextArrow = 3300206;

constexpr i32 kWholeHandTitle = 3100356;
constexpr i32 kDuringHandTitle = 3100357;
constexpr i32 kTrickNumber = 3100358;
constexpr i32 kOkText = 500046;
constexpr i32 kReplayText = 3100304;
constexpr i32 kReplayTip = 3100307;
constexpr i32 kReplayFromTrick = 3100308;
constexpr i32 kReplayFromStart = 3100309;
constexpr i32 kReplayQuestion = 3100312;
constexpr i32 kOriginalChienText = 3117052;
constexpr i32 kContractLabel = 3117018;
constexpr i32 kCardPoints = 3117054;
constexpr i32 kLabelFont = TAROT_FONT_LABEL;

// The table width assumed when there is no main plane to ask.
constexpr i32 kScreenWidth = 640;
// In the trick panel: the trick's text, then the key to the marks above the replay button.
constexpr TrickReviewPoint kTextInPanel{10, 25};
constexpr TrickReviewPoint kLegendInPanel{10, 110};
constexpr u32 kCentred = kAlignHCenter | kAlignVCenter;

// Placing also shows the feature, so a caller can hide everything first and bring back only what
// it places.
void Place(vekFeature* feature, TrickReviewPoint at, i32 priority)
{
    feature->SetPosition(at.x, at.y);
    feature->SetPriority(priority);
    feature->Show();
}

TrickReviewPoint Offset(TrickReviewPoint at, i32 dx, i32 dy) { return {at.x + dx, at.y + dy}; }

// The seat indexes the table unchecked, so callers must have made sure that it is 0 to 3.
const TarotReviewSeatPlaces& PlacesOf(bool duringHand, i32 seat)
{
    return (duringHand ? kTarotReviewDuringHand : kTarotReviewWholeHand)[seat];
}

// The button gets no position of its own here: Refresh places the OK and replay buttons, Init the
// one for the original chien.
vekButton* AddButtonWithLabel(vekDialogBox* dialog, vekButton* button, i32 id, i32 view, i32 text, char hotkey)
{
    return dialog->AddButton(button, id, view, 0, 0, 1, ::GetText(text), TAROT_FONT_BUTTON, TAROT_FONT_BUTTON_PRESSED,
                             TAROT_FONT_BUTTON_DISABLED, TAROT_FONT_BUTTON, hotkey);
}

// A card's worth in points, with its half point.
std::string PointsOf(CardCode card)
{
    char points[32];
    // Card points are kept in tenths, and %g drops needless zeros: 45 gives 4.5, and 10 gives 1.
    std::snprintf(points, sizeof points, "%g", TarotState::GetCardPoints(card) / 10.0);
    return FormatTableText(::GetText(kCardPoints), {points});
}

i32 ContractText(int bid)
{
    // The contract names are numbered in the order of the bids from prise, so garde (2) is the
    // base plus 1. A pass or a missing bid has no name here; it asserts and falls back to the
    // first.
    if (bid < TAROT_PRISE || bid > TAROT_GARDE_CONTRE) {
        Assert("false", kSource, __LINE__);
        return TAROT_TEXT_BID_NAME;
    }
    return TAROT_TEXT_BID_NAME + bid - TAROT_PRISE;
}

}  // namespace

// ---- The cards and the original chien's button ----

TarotReviewTricksCardDisplay::TarotReviewTricksCardDisplay(i32 seat, TarotReviewTricksDialog* dialog)
    : TarotCardDisplay(seat, dialog), m_dialog(dialog)
{
    SetDraggable(false);
}

void TarotReviewTricksCardDisplay::OnRightClick()
{
    // Trick and chien cards are made with seat -1, so only the cards of the laid-out hands lead to
    // a trick.
    if (GetSeat() >= 0 && GetCard() != EMPTY_CARD)
        m_dialog->ShowTrickOf(GetCard());
}

// The original chien is seen only while the button is held: pressing draws the dialog with the
// chien and the taker's hand as they were before the exchange, and releasing draws it normally
// again.
void TarotShowOriginalChienButton::OnLeftMouseDown(vekEvent* event)
{
    m_dialog->Refresh(true);
    vekButton::OnLeftMouseDown(event);
}

void TarotShowOriginalChienButton::OnLeftMouseUp(vekEvent* event)
{
    vekButton::OnLeftMouseUp(event);
    m_dialog->Refresh(false);
}

// ---- One seat ----

TarotReviewTricksPlayer::~TarotReviewTricksPlayer()
{
    // Only the card displays are made with new by the seat itself; the overlays, plates and texts
    // come from the dialog's Add calls and are not deleted here.
    for (TarotReviewTricksCardDisplay* card : m_handCards)
        delete card;
    delete m_trickCard;
}

void TarotReviewTricksPlayer::Init(i32 seat, TarotReviewTricksDialog* dialog)
{
    m_seat = seat;
    for (i32 k = 0; k < TAROT_HAND_SIZE; ++k) {
        // The seat number makes these cards answer a right click; the trick card below gets -1 and
        // does not.
        m_handCards[k] = new TarotReviewTricksCardDisplay(seat, dialog);
        m_handCards[k]->Hide();
        m_playedOverlays[k] = dialog->AddView(nullptr, -1, TAROT_VIEW_REFUSAL, 0, 0, 1, 0, 255, false);
        m_playedOverlays[k]->Hide();
    }
    m_trickCard = new TarotReviewTricksCardDisplay(-1, dialog);
    m_trickCard->SetPriority(1);
    m_pointsPlate = dialog->AddView(nullptr, -1, kPointsPlate, 0, 0, 100, 0, 255, false);
    // The text takes the size of its plate, but at least one pixel each way in case the plate has
    // no size.
    m_pointsText = dialog->AddText(nullptr, -1, "", TAROT_FONT_PANEL, std::max(m_pointsPlate->GetWidth(), 1),
                                   std::max(m_pointsPlate->GetHeight(), 1), 0, 0, 101, kCentred, -1);
    m_namePlate = dialog->AddView(nullptr, -1, kNamePlate, 0, 0, 100, 0, 255, false);
    m_nameText = dialog->AddText(nullptr, -1, "", kSmallPrintFont, std::max(m_namePlate->GetWidth(), 1),
                                 std::max(m_namePlate->GetHeight(), 1), 0, 0, 101, kCentred, -1);
}

// The trick must be 1 to 18, as it indexes the record directly. The name, trick card and points
// appear in both forms, the hand only in the whole-hand one.
void TarotReviewTricksPlayer::Refresh(bool duringHand, i32 trick, bool showOriginalChien)
{
    const TarotReviewSeatPlaces& places = PlacesOf(duringHand, m_seat);
    Place(m_namePlate, places.plate, 100);
    SetTextWhole(m_nameText, GetTarotPlayerName(m_seat), {kSmallPrintFont, kSmallestPrintFont});
    Place(m_nameText, places.plate, 101);

    const CardCode card = tarotState->GetRecord().tricks[trick - 1].cards[m_seat];
    m_trickCard->SetCard(card);
    m_trickCard->SetFaceDown(false);
    Place(m_trickCard, places.trickCard, kTarotReviewTrickPriority[m_seat]);
    Place(m_pointsPlate, places.points, 100);
    // A seat without a card in this trick gets an empty text, so no worth is worked out for an
    // empty card.
    m_pointsText->SetText(card == EMPTY_CARD ? "" : PointsOf(card).c_str());
    Place(m_pointsText, places.points, 101);

    // All slots are cleared first: ShowHand fills only as many as there are cards, and during the
    // hand it is not called at all, so old cards would stay.
    for (i32 k = 0; k < TAROT_HAND_SIZE; ++k) {
        m_handCards[k]->Hide();
        m_playedOverlays[k]->Hide();
    }
    if (!duringHand)
        ShowHand(trick, showOriginalChien);
}

// Rebuilds the seat's hand from the card it gave to each of the 18 tricks, or, for the taker while
// the original chien is shown, from the hand saved at the contract. Cards played before the shown
// trick get an overlay: at trick 5, those of tricks 1 to 4 are marked and the card of trick 5 is
// not.
void TarotReviewTricksPlayer::ShowHand(i32 trick, bool showOriginalChien)
{
    const TarotRecord& r = tarotState->GetRecord();
    CardCode hand[TAROT_HAND_SIZE];
    for (i32 i = 0; i < TAROT_HAND_SIZE; ++i)
        hand[i] = showOriginalChien && m_seat == r.taker ? r.takerHandAtContract[i] : r.tricks[i].cards[m_seat];
    SortCardsBySuitOrder(hand, TAROT_HAND_SIZE, 5);
    const bool ascending = TarotSettings::GetAscendingOrder();
    // Seats 0 and 2 have their hands laid out across the table, seats 1 and 3 down it.
    const bool across = m_seat == 0 || m_seat == 2;
    const TrickReviewPoint first = PlacesOf(false, m_seat).hand;
    // Counts the cards placed, apart from i, so that an empty entry leaves neither a hole in the
    // row nor an unused display between two cards.
    i32 k = 0;
    for (i32 i = 0; i < TAROT_HAND_SIZE; ++i) {
        // The array is sorted one way only; for descending order it is read from the back,
        // starting at entry 17.
        const CardCode code = hand[ascending ? i : TAROT_HAND_SIZE - 1 - i];
        if (code == EMPTY_CARD)
            continue;
        const TrickReviewPoint at = Offset(first, across ? TAROT_REVIEW_ACROSS_STEP * k : 0,
                                           across ? 0 : TAROT_REVIEW_DOWN_STEP * k);
        // Each card over the one before, in either order, so that every index shows.
        const i32 priority = 2 * k + 2;
        // Priorities go up in twos to leave room for the overlay directly above its card and below
        // the next: k = 3 gives 8 for the card, 9 for the overlay, and the next card has 10.
        m_handCards[k]->SetCard(code);
        m_handCards[k]->SetFaceDown(false);
        Place(m_handCards[k], at, priority);
        // A card that went to no trick (the taker's discard) counts as played before.
        if (tarotState->GetTrickOfCard(code) < trick)
            Place(m_playedOverlays[k], at, priority + 1);
        ++k;
    }
}

// ---- The dialog ----

TarotReviewTricksDialog::~TarotReviewTricksDialog()
{
    // Seats and chien cards were made with new in Init, and a seat deletes its own cards in turn.
    for (TarotReviewTricksPlayer* player : m_players)
        delete player;
    for (TarotReviewTricksCardDisplay* card : m_chienCards)
        delete card;
}

// Must run before Open, since Refresh uses all of these controls without testing them. The dialog
// is closed again at the end and stays so until it is opened.
void TarotReviewTricksDialog::Init()
{
    SetBackgroundView(kWholeHandBackground, 0);
    PlaceOnTable();
    m_title = AddText(nullptr, -1, ::GetText(kWholeHandTitle), TAROT_FONT_TITLE, GetWidth() - 2 * TAROT_REVIEW_TITLE_X,
                      25, TAROT_REVIEW_TITLE_X, TAROT_REVIEW_TITLE_Y, 1, kAlignHCenter | kAlignVCenter, -1);
    m_okButton = AddButtonWithLabel(this, nullptr, TAROT_REVIEW_OK, TAROT_VIEW_DEFAULT_BUTTON, kOkText, TAROT_KEY_ENTER);
    m_replayButton = AddButtonWithLabel(this, nullptr, TAROT_REVIEW_REPLAY, TAROT_VIEW_BUTTON, kReplayText, 0);
    // Priority 1000 keeps the tooltip above the plates, marks and texts, which stay near 100.
    m_tooltip = AddText(nullptr, -1, "", kLabelFont, 240, 80, 0, 0, 1000, kAlignLeft | kAlignVCenter, -1);
    m_tooltip->SetMarginsTopLeft(10, 0);
    m_tooltip->SetMarginsBottomRight(10, 0);
    m_tooltip->SetBackgroundColor(255, 238, 196);
    m_tooltip->Hide();
    m_trickPanel = AddView(nullptr, -1, kTrickPanel, 0, 0, 1, 0, 255, false);
    m_prevButton = AddButton(nullptr, TAROT_REVIEW_PREVIOUS, kPreviousArrow, 0, 0, 2, "", -1, -1, -1, -1, 0);
    m_nextButton = AddButton(nullptr, TAROT_REVIEW_NEXT, kNextArrow, 0, 0, 2, "", -1, -1, -1, -1, 0);
    m_trickNumberText = AddText(nullptr, -1, "", TAROT_FONT_BUTTON, 122, 20, 0, 0, 2, kCentred, -1);
    // The text is 110 - 25 = 85 high, so it ends where the key to the marks begins.
    m_trickText = AddText(nullptr, -1, "", kSmallPrintFont, 145, kLegendInPanel.y - kTextInPanel.y, 0, 0, 2,
                          kAlignLeft | kAlignTop, -1);
    m_leaderMark = AddView(nullptr, -1, kLeaderMark, 0, 0, 100, 0, 255, false);
    m_winnerMark = AddView(nullptr, -1, kWinnerMark, 0, 0, 100, 0, 255, false);
    m_legend.Add(this, kLeaderMark, kWinnerMark, kLabelFont, 2);
    for (i32 seat = 0; seat < TAROT_NUM_PLAYERS; ++seat) {
        m_players[seat] = new TarotReviewTricksPlayer;
        m_players[seat]->Init(seat, this);
    }
    for (TarotReviewTricksCardDisplay*& card : m_chienCards)
        card = new TarotReviewTricksCardDisplay(-1, this);
    // The button is made here because its own class handles the mouse. Its id of -1 matches no
    // case in OnButtonClicked, so a click does nothing more.
    m_originalChienButton = new TarotShowOriginalChienButton(this);
    AddButtonWithLabel(this, m_originalChienButton, -1, TAROT_VIEW_BUTTON, kOriginalChienText, 0);
    m_originalChienButton->SetPosition(TAROT_REVIEW_ORIGINAL_CHIEN.x, TAROT_REVIEW_ORIGINAL_CHIEN.y);
    m_chienBox = AddEtchedGroupBox(nullptr, -1, ::GetText(TAROT_TEXT_CHIEN), TAROT_FONT_BUTTON, TAROT_REVIEW_COLUMN_WIDTH,
                                   TAROT_REVIEW_CHIEN_BOX_HEIGHT, TAROT_REVIEW_CHIEN_BOX.x, TAROT_REVIEW_CHIEN_BOX.y, 1);
    m_contractBox = AddEtchedGroupBox(nullptr, -1, ::GetText(kContractLabel), TAROT_FONT_BUTTON,
                                      TAROT_REVIEW_COLUMN_WIDTH, TAROT_REVIEW_CONTRACT_BOX_HEIGHT,
                                      TAROT_REVIEW_CONTRACT_BOX.x, TAROT_REVIEW_CONTRACT_BOX.y, 1);
    for (i32 i = 0; i < 2; ++i)
        m_contractTexts[i] = AddText(nullptr, -1, "", kLabelFont, 90, 18, TAROT_REVIEW_CONTRACT_TEXT.x,
                                     TAROT_REVIEW_CONTRACT_TEXT.y + 18 * i, 1, kCentred, -1);
    const vekEtchedColours c = GetDialogEtchedColours();
    for (i32 i = 0; i < 3; ++i) {
        const TarotReviewLine& line = kTarotReviewLines[i];
        m_lines[i][0] = AddRect(nullptr, -1, line.width, line.height, line.at.x, line.at.y, 1, c.shadow[0],
                                c.shadow[1], c.shadow[2], 0, 0, 0);
        m_lines[i][1] = AddRect(nullptr, -1, line.width, line.height, line.at.x + 1, line.at.y + 1, 1, c.highlight[0],
                                c.highlight[1], c.highlight[2], 0, 0, 0);
    }
    Close();
}

void TarotReviewTricksDialog::PlaceOnTable()
{
    // Centred on the table above the menu bar, whatever the mode's size.
    const vekPlane* main = VEKshell ? VEKshell->pMainPlane : nullptr;
    const i32 width = main ? main->GetWidth() : kScreenWidth;
    // The top never goes above 0: with the table's bottom at 400 and a dialog 460 high, the sum
    // gives -30 and the dialog starts at 0.
    MoveTo((width - GetWidth()) / 2, std::max((GetTableAreaBottom() - GetHeight()) / 2, 0));
}

void TarotReviewTricksDialog::Open(bool duringHand, bool keepTrick)
{
    // Without a game there is no record to show, and Refresh would read through a null pointer.
    if (!tarotState)
        return;
    m_duringHand = duringHand;
    // The background changes with the form, so the dialog is centred and the title's width worked
    // out again after it, from the size it then has.
    SetBackgroundView(duringHand ? kDuringHandBackground : kWholeHandBackground, 0);
    PlaceOnTable();
    m_title->SetWidth(GetWidth() - 2 * TAROT_REVIEW_TITLE_X);
    m_title->SetText(::GetText(duringHand ? kDuringHandTitle : kWholeHandTitle));
    // The last finished trick is the one before the current: trickNumber 19, a hand played out,
    // gives 18. In the first trick the result would be 0, so it is held at 1. Otherwise the shown
    // trick goes back to 1 unless the caller asks to keep it.
    if (duringHand)
        m_lastTrick = std::clamp(tarotState->GetRecord().trickNumber - 1, 1, TAROT_NUM_TRICKS);
    else if (!keepTrick)
        m_shownTrick = 1;
    vekPlane::Open();
    Refresh(false);
}

// Can be called at any time while a game exists, as it builds on nothing from the previous
// drawing. The original chien matters only in the whole-hand form; during the hand neither it nor
// the hands are drawn.
void TarotReviewTricksDialog::Refresh(bool showOriginalChien)
{
    const i32 t = m_duringHand ? m_lastTrick : m_shownTrick;
    m_trickNumberText->SetText(FormatTableText(::GetText(kTrickNumber), {std::to_string(t)}).c_str());
    m_contractBox->Hide();
    for (vekText* text : m_contractTexts)
        text->Hide();
    m_chienBox->Hide();
    for (TarotReviewTricksCardDisplay* card : m_chienCards)
        card->Hide();
    for (auto& line : m_lines)
        for (vekRect* rect : line)
            rect->Hide();
    m_tooltip->Hide();
    const TarotReviewFrame& frame = m_duringHand ? kTarotReviewDuringHandFrame : kTarotReviewWholeHandFrame;
    if (m_duringHand) {
        m_prevButton->Hide();
        m_nextButton->Hide();
        m_originalChienButton->Hide();
        m_replayButton->Hide();
        for (vekRect* rect : m_lines[0])
            rect->Show();
    } else {
        ShowWholeHand(showOriginalChien);
    }
    m_okButton->SetPosition(frame.ok.x, frame.ok.y);
    m_trickPanel->SetPosition(frame.panel.x, frame.panel.y);
    // Everything in the panel is placed relative to its corner, so both forms share these offsets.
    // Controls hidden in this form are moved too, without being shown.
    m_replayButton->SetPosition(frame.panel.x + 40, frame.panel.y + 133);
    m_prevButton->SetPosition(frame.panel.x + 6, frame.panel.y + 6);
    m_nextButton->SetPosition(frame.panel.x + 146, frame.panel.y + 6);
    m_trickNumberText->SetPosition(frame.panel.x + 22, frame.panel.y + 3);
    m_trickText->SetPosition(frame.panel.x + kTextInPanel.x, frame.panel.y + kTextInPanel.y);
    m_legend.Show(Offset(frame.panel, kLegendInPanel.x, kLegendInPanel.y));
    for (TarotReviewTricksPlayer* player : m_players)
        player->Refresh(m_duringHand, t, showOriginalChien);
    // Comes after the legend is shown above, because it hides the legend again for a trick without
    // a leader.
    MarkLeaderAndWinner(t);
}

void TarotReviewTricksDialog::ShowWholeHand(bool showOriginalChien)
{
    const TarotRecord& r = tarotState->GetRecord();
    m_prevButton->Show();
    m_nextButton->Show();
    // At trick 1 there is nothing before and at trick 18 nothing after, so the arrow in question
    // is disabled.
    m_prevButton->SetEnabled(m_shownTrick >= 2);
    m_nextButton->SetEnabled(m_shownTrick <= TAROT_NUM_TRICKS - 1);
    m_contractBox->Show();
    // The taker indexes the players, so it is tested first; with no taker the two contract texts
    // keep what they last held.
    if (r.taker >= 0 && r.taker < TAROT_NUM_PLAYERS) {
        SetTextWhole(m_contractTexts[0], GetTarotPlayerName(r.taker), {kLabelFont, kSmallPrintFont});
        m_contractTexts[1]->SetText(::GetText(ContractText(r.players[r.taker].bid)));
    } else {
        Assert("false", kSource, __LINE__);
    }
    for (vekText* text : m_contractTexts)
        text->Show();
    m_originalChienButton->Show();
    m_chienBox->Show();
    for (i32 i = 0; i < TAROT_CHIEN_SIZE; ++i) {
        TarotReviewTricksCardDisplay* card = m_chienCards[i];
        // Shows either the chien as dealt or the six places as the record has them now.
        card->SetCard(showOriginalChien ? r.originalChien[i] : r.chien[i]);
        card->SetFaceDown(false);
        // The cards overlap downwards, each with a higher priority than the one above it on the
        // screen.
        Place(card, Offset(TAROT_REVIEW_CHIEN_CARD, 0, TAROT_REVIEW_ACROSS_STEP * i), i + 1);
    }
    m_replayButton->Show();
    for (i32 line = 1; line < 3; ++line)
        for (vekRect* rect : m_lines[line])
            rect->Show();
}

void TarotReviewTricksDialog::MarkLeaderAndWinner(i32 trick)
{
    const TarotRecord& r = tarotState->GetRecord();
    const i32 leader = r.tricks[trick - 1].leader;
    if (leader < 0 || leader >= TAROT_NUM_PLAYERS) {
        // A trick not played yet has no leader and no winner to mark.
        m_leaderMark->Hide();
        m_winnerMark->Hide();
        m_legend.Hide();
        m_trickText->SetText("");
        return;
    }
    // Starts empty, so that the panel shows nothing if no text is written for the trick.
    char text[512] = "";
    const i32 winner = tarotState->GetTrickResult(trick, text);
    Place(m_leaderMark, PlacesOf(m_duringHand, leader).mark, 100);
    if (winner >= 0 && winner < TAROT_NUM_PLAYERS) {
        const TarotReviewSeatPlaces& won = PlacesOf(m_duringHand, winner);
        // When the leader also won the trick, the winner's mark goes to the seat's second place,
        // or the two would lie on top of each other.
        Place(m_winnerMark, winner == leader ? won.secondMark : won.mark, 100);
    } else {
        m_winnerMark->Hide();
    }
    m_trickText->SetText(text);
}

// Jumps to the trick a card was played in. A card without one, such as the taker's discard, leaves
// the view as it is, and so does any call during the hand, where only the last trick may be seen.
void TarotReviewTricksDialog::ShowTrickOf(CardCode card)
{
    const i32 trick = tarotState ? tarotState->GetTrickOfCard(card) : -1;
    if (m_duringHand || trick < 1 || trick > TAROT_NUM_TRICKS)
        return;
    m_shownTrick = trick;
    Refresh(false);
}

void TarotReviewTricksDialog::HandleEvent(vekEvent* event)
{
    vekDialogBox::HandleEvent(event);
    if (!event || event->type != kEventMouseMove)
        return;
    // Visibility is tested as well as the point, because the replay button keeps a position while
    // it is hidden during the hand.
    if (m_replayButton->IsVisible() && m_replayButton->ContainsPoint(event->x, event->y)) {
        const std::string trick = std::to_string(m_shownTrick);
        // The tip names the start of the hand for trick 1 and the trick's number for any other.
        const std::string from = FormatTableText(::GetText(m_shownTrick == 1 ? kReplayFromStart : kReplayFromTrick),
                                                 {trick});
        m_tooltip->SetText(FormatTableText(::GetText(kReplayTip), {from}).c_str());
        const Rect button = m_replayButton->GetRect();
        // The tooltip hangs from the lower left corner of the button, so it does not cover it.
        m_tooltip->SetPosition(button.left, button.bottom);
        m_tooltip->Show();
    } else {
        m_tooltip->Hide();
    }
}

void TarotReviewTricksDialog::OnButtonClicked(i32 id)
{
    switch (id) {
    case TAROT_REVIEW_OK: Close(); break;
    case TAROT_REVIEW_PREVIOUS:
        // The limits are tested here as well as in the arrows' enabled state, since m_shownTrick
        // indexes the record's tricks.
        if (m_shownTrick > 1) {
            --m_shownTrick;
            Refresh(false);
        }
        break;
    case TAROT_REVIEW_NEXT:
        if (m_shownTrick < TAROT_NUM_TRICKS) {
            ++m_shownTrick;
            Refresh(false);
        }
        break;
    case TAROT_REVIEW_REPLAY: Replay(); break;
    default: break;
    }
}

void TarotReviewTricksDialog::Replay()
{
    // This dialog and the standings, if open, are closed first, so that neither stays over the
    // table during the replay.
    Close();
    if (tarotDisplay && tarotDisplay->GetStandingsDialog()->IsOpen())
        tarotDisplay->GetStandingsDialog()->Close();
    if (cardRoom)
        cardRoom->SetReplaying(true);
    // Only trick 1 raises the question whether to start from the bidding; for trick 7, say, the
    // message box is skipped and the replay starts at that trick.
    const bool fromBidding = m_shownTrick == 1 && ShowMessageBox(::GetText(kReplayQuestion),
                                                                 ::GetText(TAROT_TEXT_REPLAY_CAPTION),
                                                                 MB_YESNO) == IDYES;
    tarotState->ReplayToTrick(m_shownTrick, fromBidding);
    // The room goes on only once the game state has been set back, so that it continues from the
    // chosen trick.
    if (cardRoom)
        cardRoom->ContinueAfter(0);
}
