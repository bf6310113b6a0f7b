/*
 * Shows the tricks of a hand in one dialog with two modes: browsing trick by trick with the seats'
 * hands, or the last trick alone. Build makes the controls for both modes once; Open picks the
 * mode, background and trick, and Layout then shows, hides and places everything for that trick.
 * Each seat draws itself through its TrickReviewPlayer, which asks the dialog for the cards
 * played. Browsing buttons change m_browseTrick and lay out again, while the replay button closes
 * the dialog and rewinds the game to that trick.
 */
#include "card/TrickReviewDialog.h"

#include "card/CardRoom.h"
#include "card/TableArea.h"
#include "card/TableText.h"
#include "card/TrickReviewLayout.h"
#include "base/MessageTexts.h"
#include "shell/Shell.h"
#include "shell/WholeText.h"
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

// The four separator lines take kFirstSeparator to kFirstSeparator + 3, that is 30 to 33, so those
// ids must stay free.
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
// The rounded end of a name plate, which the name keeps clear of.
constexpr i32 kPlateEnd = 6;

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
    // The card displays made with MakeCard belong to the player. The markers, plate and name came
    // from the dialog's Add calls and are not deleted here.
    for (CardDisplay* card : m_hand)
        delete card;
    delete m_trickCard;
}

void TrickReviewPlayer::Build(i32 seat, TrickReviewDialog* dialog)
{
    AddHand(seat, dialog);
    AddTrickCard(dialog);
    AddNamePlate(dialog);
}

// Stores the dialog and seat that Show and ShowHand rely on, so it has to run before either of
// them.
void TrickReviewPlayer::AddHand(i32 seat, TrickReviewDialog* dialog)
{
    m_dialog = dialog;
    m_seat = seat;
    for (i32 i = 0; i < TRICK_HAND_SIZE; ++i) {
        m_hand[i] = MakeCard(seat, dialog);
        m_markers[i] = dialog->AddView(nullptr, -1, 3100012, 0, 0, 1, 0, 255, false);
        m_markers[i]->Hide();
    }
}

void TrickReviewPlayer::AddTrickCard(TrickReviewDialog* dialog)
{
    m_trickCard = MakeCard(-1, dialog);
    m_trickCard->SetPriority(1);
}

void TrickReviewPlayer::AddNamePlate(TrickReviewDialog* dialog)
{
    m_plate = dialog->AddView(nullptr, -1, 3100104, 0, 0, 100, 0, 255, false);
    // The text is narrower than the plate by 6 pixels at each end, so a plate 100 wide leaves 88.
    // The floor of 1 keeps the size positive for a tiny or empty plate.
    m_name = dialog->AddText(nullptr, -1, "", kSmallPrintFont, std::max(m_plate->GetWidth() - 2 * kPlateEnd, 1),
                             std::max(m_plate->GetHeight(), 1), 0, 0, 101, kAlignHCenter | kAlignVCenter, -1);
}

void TrickReviewPlayer::Show(bool lastTrickMode, i32 trick)
{
    const TrickReviewSeatPlaces& places = TrickReviewDialog::GetPlaces(lastTrickMode, m_seat);
    Place(m_plate, places.plate.x, places.plate.y, 100);
    SetTextWhole(m_name, shell ? shell->GetPlayerName(m_seat) : "", {kSmallPrintFont, kSmallestPrintFont});
    Place(m_name, places.plate.x + kPlateEnd, places.plate.y, 101);

    // A trick number outside the hand gives EMPTY_CARD instead of asking the dialog for a card
    // that has no trick.
    const bool played = trick >= 1 && trick <= TRICK_HAND_SIZE;
    m_trickCard->SetCard(played ? m_dialog->GetCardPlayed(trick, m_seat) : EMPTY_CARD);
    m_trickCard->SetFaceDown(false);
    m_trickCard->SetPosition(places.trickCard.x, places.trickCard.y);
    m_trickCard->Show();

    // Everything in the hand is hidden first, because ShowHand shows only the places it fills;
    // cards from an earlier layout would otherwise remain. In last-trick mode the hand simply
    // stays hidden.
    for (i32 i = 0; i < TRICK_HAND_SIZE; ++i) {
        m_hand[i]->Hide();
        m_markers[i]->Hide();
    }
    if (!lastTrickMode)
        ShowHand(trick, places.hand);
}

// Rebuilds the seat's full hand from what it played in each trick, so the cards shown are the same
// whichever trick is being viewed.
void TrickReviewPlayer::ShowHand(i32 trick, TrickReviewPoint first)
{
    CardCode hand[TRICK_HAND_SIZE];
    for (i32 t = 1; t <= TRICK_HAND_SIZE; ++t)
        hand[t - 1] = m_dialog->GetCardPlayed(t, m_seat);
    // After sorting, an entry's index no longer tells its trick, which is why GetTrickOfCard is
    // asked again below.
    SortCardsBySuitOrder(hand, TRICK_HAND_SIZE, m_dialog->m_look.suitOrder);
    const bool fromFirst = m_dialog->IsHandFromFirst();
    const bool across = TrickReviewDialog::IsAcross(m_seat);
    const TrickReviewPoint mark = across ? TRICK_REVIEW_MARK_ACROSS : TRICK_REVIEW_MARK_DOWN;
    // Counts the cards laid, not the entries read, so empty entries leave no gap in the row.
    i32 place = 0;
    for (i32 k = 0; k < TRICK_HAND_SIZE; ++k) {
        const CardCode code = hand[fromFirst ? k : TRICK_HAND_SIZE - 1 - k];
        if (code == EMPTY_CARD)
            continue;
        const i32 x = first.x + (across ? TRICK_REVIEW_ACROSS_STEP * place : 0);
        const i32 y = first.y + (across ? 0 : TRICK_REVIEW_DOWN_STEP * place);
        // Each card over the one before, in either order, so that every index shows.
        const i32 priority = 2 * place + 2;
        CardDisplay* card = m_hand[place];
        card->SetCard(code);
        card->SetFaceDown(false);
        Place(card, x, y, priority);
        const i32 cardTrick = m_dialog->GetTrickOfCard(code);
        // Marks cards played before the shown trick: at trick 3, those of tricks 1 and 2. The
        // marker's priority falls between its own card and the next: at place 1 the card has 4,
        // the marker 5, and the card after it 6.
        if (cardTrick >= 1 && cardTrick < trick)
            Place(m_markers[place], x + mark.x, y + mark.y, priority + 1);
        ++place;
    }
}

// ---- The dialog ----

TrickReviewDialog::TrickReviewDialog(const TrickReviewLook& look) : vekDialogBox(true, nullptr), m_look(look) {}

TrickReviewDialog::~TrickReviewDialog()
{
    for (TrickReviewPlayer* player : m_players)
        delete player;
}

const TrickReviewSeatPlaces& TrickReviewDialog::GetPlaces(bool lastTrickMode, i32 seat)
{
    // An unknown seat falls back to the row of seat 0, so the index stays within the table.
    const i32 s = seat >= 0 && seat < TRICK_TABLE_SEATS ? seat : 0;
    return (lastTrickMode ? kTrickReviewLast : kTrickReviewBrowse)[s];
}

void TrickReviewDialog::PlaceOnTable()
{
    // Centred on the table above the menu bar, whatever the mode's size.
    const vekPlane* main = VEKshell ? VEKshell->pMainPlane : nullptr;
    const i32 width = main ? main->GetWidth() : kScreenWidth;
    // A dialog 400 wide on a 640 plane starts at x = 120. One taller than the table area would get
    // a negative y, so it is held at 0 and its top stays visible.
    MoveTo((width - GetWidth()) / 2, std::max((GetTableAreaBottom() - GetHeight()) / 2, 0));
}

// Makes the controls of both modes, most of them at (0, 0), because Layout gives them their
// places. It ends closed; Open must follow before anything is shown.
void TrickReviewDialog::Build()
{
    const ButtonFonts& fonts = m_look.buttonFonts;
    SetBackgroundView(kBrowseBackground, 0);
    // The width of 1 is only provisional, as Open sets it from the dialog's width in the chosen
    // mode.
    m_heading = AddText(nullptr, kHeading, ::GetText(kReviewTitle), 73, 1, 25, TRICK_REVIEW_TITLE_X,
                          TRICK_REVIEW_TITLE_Y, 1, kAlignRight | kAlignVCenter, -1);
    m_ok = AddButton(nullptr, kReviewOk, 3300229, 0, 0, 3, ::GetText(kDoneText), fonts.normal, fonts.pressed,
                       fonts.disabled, fonts.hover, 13);
    m_replay = AddButton(nullptr, kReviewReplay, 3300222, 0, 0, 3, ::GetText(kReplayButtonText), fonts.normal,
                           fonts.pressed, fonts.disabled, fonts.hover, 0);
    m_tooltip = AddText(nullptr, kTooltip, "", 31, 240, 80, 0, 0, 1000, kAlignLeft | kAlignVCenter, -1);
    m_tooltip->SetMarginsTopLeft(10, 0);
    m_tooltip->SetMarginsBottomRight(10, 0);
    m_tooltip->SetBackgroundColor(255, 238, 196);
    m_tooltip->Hide();
    m_panel = AddView(nullptr, kPanel, 3100101, 0, 0, 1, 0, 255, false);
    m_previous = AddButton(nullptr, kReviewPrevious, 3300205, 0, 0, 2, "", -1, -1, -1, -1, 0);
    m_next = AddButton(nullptr, kReviewNext, 3300206, 0, 0, 2, "", -1, -1, -1, -1, 0);
    m_trickTitle = AddText(nullptr, kTrickTitle, "", 72, 122, 20, 0, 0, 2, kAlignHCenter | kAlignVCenter, -1);
    // The small print that draws the accented letters of names.
    m_winnerText = AddText(nullptr, kWinnerText, "", kSmallPrintFont, 145, 142, 0, 0, 2, kAlignLeft | kAlignTop, -1);
    m_leadMarker = AddView(nullptr, kLeadMarker, 3100102, 0, 0, 100, 0, 255, false);
    m_winMarker = AddView(nullptr, kWinMarker, 3100103, 0, 0, 100, 0, 255, false);
    for (i32 seat = 0; seat < TRICK_TABLE_SEATS; ++seat)
        m_players[seat] = MakePlayer(seat);
    AddExtras();
    const TrickReviewFrame& across = kTrickReviewLastFrame;
    const TrickReviewFrame& down = kTrickReviewBrowseFrame;
    const vekEtchedColours c = GetDialogEtchedColours();
    // Each pair is a shadow line with a highlight line one pixel right and down, which reads as an
    // etched groove. Pair 0 runs across for the last trick; pair 1 runs down for browsing. Layout
    // relies on this order.
    m_separators[0][0] = AddRect(nullptr, kFirstSeparator, across.lineLength, 1, across.line.x, across.line.y, 1,
                                    c.shadow[0], c.shadow[1], c.shadow[2], 0, 0, 0);
    m_separators[0][1] = AddRect(nullptr, kFirstSeparator + 1, across.lineLength, 1, across.line.x + 1,
                                    across.line.y + 1, 1, c.highlight[0], c.highlight[1], c.highlight[2], 0, 0, 0);
    m_separators[1][0] = AddRect(nullptr, kFirstSeparator + 2, 1, down.lineLength, down.line.x, down.line.y, 1,
                                    c.shadow[0], c.shadow[1], c.shadow[2], 0, 0, 0);
    m_separators[1][1] = AddRect(nullptr, kFirstSeparator + 3, 1, down.lineLength, down.line.x + 1, down.line.y + 1,
                                    1, c.highlight[0], c.highlight[1], c.highlight[2], 0, 0, 0);
    Close();
}

void TrickReviewDialog::Open(bool lastTrick, bool keepTrick)
{
    m_lastTrickMode = lastTrick;
    // The background is set first, since the placing and the heading's width below both read the
    // dialog's size, which differs by mode.
    SetBackgroundView(lastTrick ? kLastTrickBackground : kBrowseBackground, 0);
    PlaceOnTable();
    m_heading->SetWidth(GetWidth() - 2 * TRICK_REVIEW_TITLE_X);
    m_heading->SetText(::GetText(lastTrick ? kLastTrickTitle : kReviewTitle));
    // While trick 5 is being played this gives 4; during the first trick it is held at 1. The
    // browsed trick is left alone here, so a later opening with keepTrick returns to it.
    if (lastTrick)
        m_lastTrick = std::max(GetTrickNumber() - 1, 1);
    else if (!keepTrick)
        m_browseTrick = 1;
    // The base class has to be named, because this class's own Open with two parameters hides the
    // inherited one.
    vekPlane::Open();
    Layout();
}

// Sets every control anew for the current mode and trick, so it can be called after any change.
// What only one mode uses is explicitly hidden in the other.
void TrickReviewDialog::Layout()
{
    const i32 t = GetShownTrick();
    m_trickTitle->SetText(FormatTableText(::GetText(kTrickTitleText), {std::to_string(t)}).c_str());
    for (auto& pair : m_separators)
        for (vekRect* line : pair)
            line->Hide();
    m_tooltip->Hide();
    // Both markers are shown again here because an earlier layout may have hidden them; the code
    // below hides those that do not apply.
    m_leadMarker->Show();
    m_winMarker->Show();
    if (!m_lastTrickMode) {
        m_previous->Show();
        m_next->Show();
        // The buttons stop at the ends of the hand: no previous at trick 1, no next at trick
        // TRICK_HAND_SIZE.
        m_previous->SetEnabled(t > 1);
        m_next->SetEnabled(t < TRICK_HAND_SIZE);
        m_replay->Show();
        for (vekRect* line : m_separators[1])
            line->Show();
    } else {
        m_previous->Hide();
        m_next->Hide();
        m_replay->Hide();
        for (vekRect* line : m_separators[0])
            line->Show();
    }
    const TrickReviewFrame& frame = m_lastTrickMode ? kTrickReviewLastFrame : kTrickReviewBrowseFrame;
    m_ok->SetPosition(frame.ok.x, frame.ok.y);
    m_panel->SetPosition(frame.panel.x, frame.panel.y);
    // The controls in the panel are placed relative to its corner, so moving the panel in a frame
    // moves them along with it.
    const i32 px = frame.panel.x, py = frame.panel.y;
    m_replay->SetPosition(px + 40, py + 133);
    m_previous->SetPosition(px + 6, py + 6);
    m_next->SetPosition(px + 146, py + 6);
    m_trickTitle->SetPosition(px + 22, py + 3);
    m_winnerText->SetPosition(px + 10, py + 25);
    for (TrickReviewPlayer* player : m_players)
        ShowPlayer(*player, t);

    // A trick not yet played has no leader and no winner to mark.
    const bool played = t >= 1 && t <= TRICK_HAND_SIZE;
    // An unplayed trick gives -1, and any leader outside the seats takes the same path: no markers
    // and no sentence.
    const i32 leader = played ? GetTrickLeader(t) : -1;
    if (leader < 0 || leader >= TRICK_TABLE_SEATS) {
        m_leadMarker->Hide();
        m_winMarker->Hide();
        m_winnerText->SetText("");
    } else {
        std::string sentence;
        // One call gives both the winning seat and the sentence, which is shown even if the winner
        // is not a valid seat.
        const i32 winner = GetTrickResult(t, sentence);
        const TrickReviewSeatPlaces& led = GetPlaces(m_lastTrickMode, leader);
        m_leadMarker->SetPosition(led.marker.x, led.marker.y);
        if (winner >= 0 && winner < TRICK_TABLE_SEATS) {
            const TrickReviewSeatPlaces& won = GetPlaces(m_lastTrickMode, winner);
            // When the leader also won, the second marker is shifted so that it does not cover the
            // first: a marker at (100, 50) with a step of (12, 0) goes to (112, 50).
            const TrickReviewPoint step = winner == leader ? won.secondMarker : TrickReviewPoint{0, 0};
            m_winMarker->SetPosition(won.marker.x + step.x, won.marker.y + step.y);
        } else {
            m_winMarker->Hide();
        }
        m_winnerText->SetText(sentence.c_str());
    }
    LayoutExtras();
}

void TrickReviewDialog::ShowTrick(i32 trick)
{
    // Keeps m_browseTrick within the hand. A step past either end, or a card whose trick number is
    // out of range, leaves the view as it is.
    if (trick < 1 || trick > TRICK_HAND_SIZE)
        return;
    m_browseTrick = trick;
    Layout();
}

void TrickReviewDialog::ShowTrickOf(CardCode card) { ShowTrick(GetTrickOfCard(card)); }

void TrickReviewDialog::HandleEvent(vekEvent* event)
{
    vekDialogBox::HandleEvent(event);
    if (!event || event->type != kEventMouseMove)
        return;
    // The replay button is visible only while browsing, so the tip can speak of m_browseTrick.
    if (m_replay->IsVisible() && m_replay->ContainsPoint(event->x, event->y)) {
        const std::string from = m_browseTrick == 1
                                     ? std::string(::GetText(m_look.fromStartText))
                                     : FormatTableText(::GetText(kReplayFromTrick), {std::to_string(m_browseTrick)});
        m_tooltip->SetText(FormatTableText(::GetText(kReplayTip), {from}).c_str());
        const Rect button = m_replay->GetRect();
        // The tip hangs below the button with their right edges in line: a button ending at 300
        // and a tip 240 wide give x = 60.
        m_tooltip->SetPosition(button.right - m_tooltip->GetWidth(), button.bottom);
        m_tooltip->Show();
    } else {
        m_tooltip->Hide();
    }
}

void TrickReviewDialog::OnButtonClicked(i32 id)
{
    switch (id) {
    case kReviewOk:
        Close();
        break;
    case kReviewPrevious:
        ShowTrick(m_browseTrick - 1);
        break;
    case kReviewNext:
        ShowTrick(m_browseTrick + 1);
        break;
    case kReviewReplay:
        Replay();
        break;
    default:
        break;
    }
}

// Hands the table over to a replay from the browsed trick. The dialog and standings close first,
// the room is marked as replaying before the rewind, and the flow continues only once the state is
// back at that trick. m_browseTrick is still read after Close, so closing must not reset it.
void TrickReviewDialog::Replay()
{
    Close();
    CloseStandings();
    if (cardRoom)
        cardRoom->SetReplaying(true);
    // Only a replay from trick 1 may ask a question, and a question id of 0 means none is asked.
    // Without a Yes, RewindToTrick gets false.
    const i32 question = m_browseTrick == 1 ? GetReplayQuestion() : 0;
    const bool again = question && ShowMessageBox(::GetText(question), ::GetText(kReplayCaption), MB_YESNO) == IDYES;
    RewindToTrick(m_browseTrick, again);
    if (cardRoom)
        cardRoom->ContinueAfter(0);
}
