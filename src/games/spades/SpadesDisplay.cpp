/*
 * Draws the Spades table from the game record and turns clicks on its buttons into bids, reviews
 * and replays. SpadesDisplay owns the seats, score panel, bid panel and dialogs; Init creates them
 * and the destructor takes them down. Drawing keeps little state of its own: Refresh hides or
 * resets the parts and sets them again from spadesState, so a change to the record shows after the
 * next Refresh. Clicks arrive in OnButtonClicked, which acts on the game or state and refreshes
 * the table at the end. Init must come before the other calls, since they use the objects it
 * creates.
 */
#include "games/spades/SpadesDisplay.h"
#include "games/spades/SpadesResources.h"

#include "card/TeamScoreBox.h"
#include "card/TrickTable.h"
#include "games/spades/SpadesDialogs.h"
#include "games/spades/SpadesGame.h"
#include "games/spades/SpadesRoom.h"
#include "games/spades/SpadesScripts.h"
#include "games/spades/SpadesState.h"
#include "games/spades/SpadesText.h"
#include "shell/Character.h"
#include "shell/DialogFrame.h"
#include "base/MessageTexts.h"
#include "shell/Plaque.h"
#include "shell/Shell.h"
#include "shell/WholeText.h"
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
#include <string>

// The card, seat and dialog code reaches the table through this pointer and tests it for null
// before use.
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
// The number SetBid receives for a blind nil. It lies outside the ordinary bids, so it cannot be
// confused with a plain nil, which is sent as 0.
constexpr i32 kBlindNil = 100;

// Null when there is no shell. The helpers below then skip the plane, so they can also run while
// the program is closing down.
vekPlane* MainPlane() { return VEKshell ? VEKshell->pMainPlane : nullptr; }

// Takes the pointer by reference and clears it, so a second call does nothing. RemoveButton and
// RemoveText work in the same way.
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

// A null label makes a button without text: font -1 and no label margins. The result is null when
// there is no plane, so callers keep that possibility in mind.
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

// Without a shell a seat counts as not human.
bool IsHuman(i32 seat) { return shell && shell->IsPlayerHuman(seat); }

} // namespace

// Card displays of the table.

SpadesCardDisplay::SpadesCardDisplay(i32 seat, vekPlane* plane) : HandCardDisplay(seat, kTrickTable, plane) {}

// A missing state or room counts as busy, just like a running script.
bool SpadesCardDisplay::IsTableBusy() { return !spadesState || !spadesRoom || spadesRoom->IsScriptBusy(); }

// A seat may play only if the bidding is over, the trick number is within the hand, the trick is
// not yet complete, it is this seat's turn and it has no card on the table.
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

// Passes on the reason number; ShowIllegalPlay decides which message belongs to it.
void SpadesCardDisplay::RefusePlay(int reason)
{
    if (spadesDisplay)
        spadesDisplay->ShowIllegalPlay(reason);
}

// One seat.

SpadesPlayerDisplay::~SpadesPlayerDisplay()
{
    for (SpadesCardDisplay*& card : m_hand) {
        delete card;
        card = nullptr;
    }
    delete m_table;
    m_table = nullptr;
}

// Creates the hand cards and the one table card, all hidden, and puts the character in its place.
// It allocates without freeing, so it is meant to run once for each object.
void SpadesPlayerDisplay::Init(i32 seat)
{
    m_seat = seat;
    const TableSeatLayout layout = SpadesDisplay::GetSeatLayout(seat);
    if (Character* character = shell ? shell->GetCharacter(seat) : nullptr) {
        character->SetPriority(kCharacterPriority);
        character->SetPosition(layout.characterX, layout.characterY);
    }
    for (SpadesCardDisplay*& card : m_hand) {
        card = new SpadesCardDisplay(seat, MainPlane());
        card->Hide();
    }
    m_table = new SpadesCardDisplay(seat, MainPlane());
    m_table->SetPriority(kTableCardPriority);
    m_table->Hide();
}

// Only visible cards count. While a hand is concealed its displays hold HIDDEN_CARD, so a search
// for the real card returns null then.
SpadesCardDisplay* SpadesPlayerDisplay::FindHandCard(CardCode card) const
{
    for (SpadesCardDisplay* display : m_hand)
        if (display && display->IsVisible() && display->GetCard() == card)
            return display;
    return nullptr;
}

// Rewrites the second line of the name plaque with the bid and the tricks won. It also works on
// its own, without redrawing cards, which RefreshPlaques uses.
void SpadesPlayerDisplay::RefreshPlaque()
{
    Character* character = shell ? shell->GetCharacter(m_seat) : nullptr;
    if (!character)
        return;
    character->Show(false, 0);
    Plaque* plaque = character->GetPlaque();
    vekText* line = plaque ? plaque->GetSecondLine() : nullptr;
    if (!line || !spadesState)
        return;
    // Stays empty while the bid is -1, that is, before the seat has bid, so the line from the hand
    // before is wiped.
    char text[128] = "";
    const SpadesPlayerRecord& p = spadesState->GetRecord().players[m_seat];
    const int won = spadesState->GetTricksWon(m_seat);
    if (p.bid == 0)
        FormatMessage(text, sizeof text, p.blind ? SPADES_TEXT_PLAQUE_BLIND_NIL : SPADES_TEXT_PLAQUE_NIL, {won});
    else if (p.bid != -1)
        FormatMessage(text, sizeof text, SPADES_TEXT_PLAQUE_BID,
                      {static_cast<int>(p.bid), p.blind ? GetText(SPADES_TEXT_PLAQUE_BLIND) : "", won});
    line->SetFont(FONT_PLAQUE);
    line->SetText(text);
}

// Hides all cards first and then shows those that are needed, so displays beyond the current
// number of cards stay hidden without further care.
void SpadesPlayerDisplay::Refresh()
{
    RefreshPlaque();
    for (SpadesCardDisplay* card : m_hand)
        card->Hide();
    m_table->Hide();
    SpadesState& s = *spadesState;
    const SpadesRecord& r = s.GetRecord();
    const SpadesPlayerRecord& p = r.players[m_seat];
    // The seat's place on the screen can differ from its number. The record is read by seat, but
    // the layout goes by this position.
    const i32 position = s.GetDisplaySeat(m_seat);
    const TableSeatLayout layout = SpadesDisplay::GetSeatLayout(position);

    // While sweepStep is set the played card is not drawn here, even though the record still holds
    // it.
    if (!r.sweepStep && p.cardPlayed != EMPTY_CARD) {
        m_table->SetCard(p.cardPlayed);
        m_table->SetFaceDown(false);
        m_table->SetPosition(layout.tableCardX, layout.tableCardY);
        m_table->SetPriority(kTableCardPriority);
        m_table->Show();
    }

    const bool showAll = spadesDisplay && spadesDisplay->GetShowAllHands();
    bool faceDown;
    if (IsHuman(m_seat))
        faceDown = p.bid == -1 && (s.GetCurrentPlayer() != m_seat || p.blind);
    else
        faceDown = p.bid == -1 || (!showAll && r.trickNumber < SPADES_HAND_OVER);

    CardCode sorted[SPADES_HAND_SIZE];
    // Sorting works on a copy, so drawing does not change the order of the hand in the record.
    std::memcpy(sorted, p.hand, sizeof sorted);
    SortCardsBySuitOrder(sorted, SPADES_HAND_SIZE, 4);
    FannedCard fan[SPADES_HAND_SIZE];
    const i32 n = FanTableHand(kTrickTable, layout, sorted, s.GetHandOrder() == 1, showAll, fan);
    for (i32 i = 0; i < n; ++i) {
        SpadesCardDisplay* card = m_hand[i];
        // The display of a concealed card is given HIDDEN_CARD instead of the real code, and the
        // face-down flag stays false in both cases.
        card->SetCard(faceDown ? HIDDEN_CARD : fan[i].card);
        card->SetFaceDown(false);
        // The hand at position 0 is lifted above the others by a fixed amount; the order within
        // the fan is kept.
        card->SetPriority(fan[i].priority + (position == 0 ? TRICK_SOUTH_HAND_PRIORITY : 0));
        card->SetPosition(fan[i].x, fan[i].y);
        card->Show();
    }
}

// The score panel.

SpadesScoreDisplay::~SpadesScoreDisplay()
{
    RemoveView(m_panel);
    for (i32 team = 0; team < 2; ++team) {
        RemoveText(m_names[team]);
        RemoveText(m_score[team]);
    }
}

void SpadesScoreDisplay::Init()
{
    vekPlane* plane = MainPlane();
    if (!plane)
        return;
    m_panel = plane->AddView(nullptr, -1, SPADES_VIEW_SCORE_PANEL, kTeamScoreBoxX, kTeamScoreBoxY, 1, 0, 255, false);
    // The names run from the left edge to 106 and the score from 108 to the right edge, which
    // leaves a gap of 2 between them.
    const i32 left = kTeamScoreTextArea.left, right = kTeamScoreTextArea.right;
    for (i32 team = 0; team < 2; ++team) {
        const i32 y = kTeamScoreRowY[team];
        // The names, then the score and bags beside them.
        m_names[team] = plane->AddText(nullptr, -1, "", kSmallPrintFont, 106 - left, kTeamScoreRowHeight, left, y, 10, 5, 12);
        m_score[team] = plane->AddText(nullptr, -1, "", FONT_PLAQUE, right - 108, kTeamScoreRowHeight, 108, y, 10, 5, 12);
    }
}

void SpadesScoreDisplay::Refresh()
{
    for (i32 team = 0; team < 2; ++team) {
        // Team 0 is South and North, team 1 West and East.
        const i32 first = team == 0 ? 0 : 1;
        if (m_names[team])
            // In the small print, else the smallest, before a name is shortened.
            shell->SetTwoLineNameTagWhole(shell->GetPlayerName(first), shell->GetPlayerName(first + 2), m_names[team],
                                          {kSmallPrintFont, kSmallestPrintFont});
        int bags = 0;
        const int score = spadesState->GetTeamScore(first, &bags);
        char text[128];
        // The word for bags depends on the number: 1 takes the singular, while 0 and everything
        // above 1 take the plural.
        FormatMessage(text, sizeof text, SPADES_TEXT_SCORE,
                      {score, bags, GetText(bags == 1 ? SPADES_TEXT_BAG : SPADES_TEXT_BAGS)});
        if (m_score[team])
            m_score[team]->SetText(text);
    }
}

// The bid panel.

SpadesBidDisplay::~SpadesBidDisplay()
{
    RemoveView(m_panel);
    for (vekButton*& button : m_numbers)
        RemoveButton(button);
    RemoveButton(m_look);
    RemoveButton(m_nil);
    RemoveText(m_caption);
}

// Places each button relative to the panel, so the panel has to be added and centred before the
// rest can be positioned.
void SpadesBidDisplay::Init()
{
    vekPlane* plane = MainPlane();
    if (!plane)
        return;
    m_panel = plane->AddView(nullptr, -1, SPADES_VIEW_BID_PANEL, 0, 0, 1, 0, 255, false);
    // Centred across, so that its frame lies between West's hand and East's; 20 up.
    m_panel->CenterInPlane(0, -20);
    // Read after centring; before that the position would still be the one given to AddView.
    const i32 px = m_panel->GetX(), py = m_panel->GetY();
    const i32 width = m_panel->GetRect().right - m_panel->GetRect().left;
    // Under the title band the numbers in one row, the look and nil buttons below, each row
    // centred across the box.
    constexpr i32 kNumberStep = 25, kNumberWidth = 24, kWideWidth = 120, kWideGap = 28;
    // The last number needs its own width but no step after it. With 13 numbers the row is 25 * 12
    // + 24 = 324 wide, and half of what remains of the panel goes to the left of it.
    const i32 numbersX = px + (width - (kNumberStep * (SPADES_HAND_SIZE - 1) + kNumberWidth)) / 2;
    for (i32 n = 1; n <= SPADES_HAND_SIZE; ++n) {
        char label[8];
        std::snprintf(label, sizeof label, "%d", n);
        // The button's id is the bid itself, which lets OnButtonClicked pass the id straight on to
        // SetBid.
        m_numbers[n - 1] =
            AddTableButton(n, SPADES_VIEW_NUMBER_BUTTON, numbersX + kNumberStep * (n - 1), py + 42, 10, label);
    }
    // Two buttons of 120 and the gap of 28 make 268, centred in the same way as the numbers.
    const i32 wideX = px + (width - (2 * kWideWidth + kWideGap)) / 2;
    m_look = AddTableButton(SPADES_BUTTON_LOOK, SPADES_VIEW_WIDE_BUTTON, wideX, py + 80, 10, GetText(SPADES_TEXT_LOOK));
    m_nil = AddTableButton(SPADES_BUTTON_NIL, SPADES_VIEW_WIDE_BUTTON, wideX + kWideWidth + kWideGap, py + 80, 10,
                           GetText(SPADES_TEXT_NIL));
    const i32 titleX = kDialogInset + kTitleMargin;
    m_caption = plane->AddText(nullptr, -1, GetText(SPADES_TEXT_BID_CAPTION), kDialogTitleFont, width - 2 * titleX,
                               kDialogTitleBandEnd - kDialogInset, px + titleX, py + kDialogInset, 2,
                               kAlignHCenter | kAlignVCenter, -1);
}

bool SpadesBidDisplay::IsShown() const { return m_panel && m_panel->IsVisible(); }

// Sets the panel for the player whose turn it is, so it has to be called again when that player's
// blind state changes.
void SpadesBidDisplay::Show()
{
    const i32 p = spadesState->GetCurrentPlayer();
    // Without a current player there is nobody to bid, so the panel is put away instead of staying
    // up with old settings.
    if (p == -1) {
        Assert("false", kSource, __LINE__);
        Hide();
        return;
    }
    if (!m_panel)
        return;
    m_panel->Show();
    m_caption->Show();
    const bool blind = spadesState->IsBlind(p);
    m_nil->SetLabelText(GetText(blind ? SPADES_TEXT_BLIND_NIL : SPADES_TEXT_NIL));
    for (vekButton* button : m_numbers) {
        button->Show();
        // A blind player may bid nil or look at the cards, but not a number. Looking swaps this
        // round: the numbers become available and the look button is disabled.
        button->SetEnabled(!blind);
    }
    m_look->Show();
    m_look->SetEnabled(blind);
    m_nil->Show();
    m_nil->Enable();
}

// Without a panel Init never made the buttons either, so the one test covers them all.
void SpadesBidDisplay::Hide()
{
    if (!m_panel)
        return;
    m_panel->Hide();
    for (vekButton* button : m_numbers)
        button->Hide();
    m_look->Hide();
    m_nil->Hide();
    m_caption->Hide();
}

// The whole table.

TableSeatLayout SpadesDisplay::GetSeatLayout(i32 seat)
{
    // The argument is a seat in SpadesPlayerDisplay::Init but a position on the screen in Refresh;
    // both run from 0 to SPADES_NUM_PLAYERS - 1.
    if (seat < 0 || seat >= SPADES_NUM_PLAYERS)
        Assert("false", kSource, __LINE__);
    return GetTableSeat(kTrickTable, seat);
}

SpadesDisplay::~SpadesDisplay()
{
    for (SpadesPlayerDisplay*& player : m_players) {
        delete player;
        player = nullptr;
    }
    delete m_score;
    delete m_bid;
    RemoveView(m_spadeIndicator);
    // Each dialog is closed before it is deleted, and so is the review below.
    for (SpadesStandingsDialog* dialog : {m_standings1, m_standings2}) {
        if (dialog)
            dialog->Close();
        delete dialog;
    }
    if (m_review)
        m_review->Close();
    delete m_review;
    RemoveButton(m_reviewButton);
    RemoveButton(m_stopReplayButton);
}

void SpadesDisplay::Init()
{
    if (shell)
        shell->SetWindowTitle(GetText(SPADES_TEXT_TITLE));
    // Read once here and kept, so the drawing of the hands goes by this copy and not by the
    // shell's setting.
    m_showAllHands = shell && shell->GetShowAllHands();
    for (i32 seat = 0; seat < SPADES_NUM_PLAYERS; ++seat) {
        m_players[seat] = new SpadesPlayerDisplay;
        m_players[seat]->Init(seat);
    }
    m_score = new SpadesScoreDisplay;
    m_score->Init();
    m_bid = new SpadesBidDisplay;
    m_bid->Init();
    // Init leaves the panel's parts visible, and it should appear only when somebody has to bid.
    m_bid->Hide();
    if (vekPlane* plane = MainPlane()) {
        m_spadeIndicator = plane->AddView(nullptr, -1, SPADES_VIEW_SPADE_INDICATOR, 578, 4, 1, 0, 255, false);
        m_spadeIndicator->Hide();
    }
    // Two copies of the same dialog: ShowStandings uses the second during a replay and the first
    // at all other times.
    m_standings1 = new SpadesStandingsDialog;
    m_standings1->Build();
    m_standings2 = new SpadesStandingsDialog;
    m_standings2->Build();
    m_review = new SpadesReviewTricksDialog;
    m_review->Build();
    m_reviewButton = AddTableButton(SPADES_BUTTON_REVIEW, SPADES_VIEW_LAST_TRICK_BUTTON, 0, 0, 1, nullptr);
    m_stopReplayButton = AddTableButton(SPADES_BUTTON_STOP_REPLAY, SPADES_VIEW_STOP_REPLAY_BUTTON, 0, 0, 1, nullptr);
}

// Brings every part of the table into line with the record. It can be called at any time after
// Init and does nothing without a state.
void SpadesDisplay::Refresh()
{
    if (!spadesState)
        return;
    for (SpadesPlayerDisplay* player : m_players)
        player->Refresh();
    const SpadesRecord& r = spadesState->GetRecord();
    if (spadesRoom) {
        // A negative dealer means that none has been chosen yet, so no seat is marked.
        if (r.dealer < 0)
            spadesRoom->HideSeatMarker();
        else
            spadesRoom->ShowSeatMarker(r.dealer);
    }
    m_score->Refresh();
    if (m_spadeIndicator) {
        // The indicator belongs to the play of the cards and is hidden before the first trick and
        // after the last.
        if (r.trickNumber >= 1 && r.trickNumber <= SPADES_NUM_TRICKS) {
            m_spadeIndicator->SetCel(spadesState->AreSpadesBroken(true) ? 1 : 0);
            m_spadeIndicator->Show();
        } else {
            m_spadeIndicator->Hide();
        }
    }
    // From the second trick on there is a finished trick to look back at. The button and the menu
    // item share this value, so they agree, and OnButtonClicked tests the same limit.
    const bool review = r.trickNumber >= 2;
    if (m_reviewButton)
        m_reviewButton->SetVisible(review);
    if (spadesRoom)
        spadesRoom->EnableMenuItem(SPADES_COMMAND_LAST_TRICK, review);
    const bool replaying = spadesRoom && spadesRoom->IsReplaying();
    if (m_stopReplayButton)
        m_stopReplayButton->SetVisible(replaying);
}

void SpadesDisplay::RefreshPlaques()
{
    for (SpadesPlayerDisplay* player : m_players)
        player->RefreshPlaque();
}

void SpadesDisplay::ShowStandings()
{
    SpadesStandingsDialog* dialog = spadesRoom && spadesRoom->IsReplaying() ? m_standings2 : m_standings1;
    dialog->Show();
}

void SpadesDisplay::ShowBidPanel() { m_bid->Show(); }

void SpadesDisplay::HideBidPanel() { m_bid->Hide(); }

// Reason 1 is a spade lead that is not allowed, 2 a failure to follow suit. Other values show no
// message.
void SpadesDisplay::ShowIllegalPlay(i32 reason)
{
    if (reason == 1)
        ShowMessageBox(GetText(SPADES_TEXT_ILLEGAL_SPADE_LEAD), GetText(SPADES_TEXT_NOT_ALLOWED), MB_OK);
    else if (reason == 2)
        ShowMessageBox(GetText(SPADES_TEXT_ILLEGAL_FOLLOW), GetText(SPADES_TEXT_NOT_ALLOWED), MB_OK);
}

// Brings the table to rest: it drops the sub-script, ends the script's wait, silences speech and
// takes the motion off every card.
void SpadesDisplay::StopAnimations()
{
    if (vekScript* script = spadesRoom ? spadesRoom->GetScript() : nullptr) {
        if (script->GetSubScript())
            script->SetSubScript(nullptr);
        script->CancelWait();
    }
    if (shell)
        shell->StopAllSpeech();
    for (SpadesPlayerDisplay* player : m_players) {
        for (i32 i = 0; i < SPADES_HAND_SIZE; ++i)
            player->GetHandCard(i)->SetMotion(nullptr);
        player->GetTableCard()->SetMotion(nullptr);
    }
}

// The order matters. Movement is stopped before the state changes beneath it, and both the replay
// flag and the state are reset before Refresh, which reads them to draw the table and to hide the
// stop button. The standings and the review are opened last, over the restored table.
void SpadesDisplay::EndReplay()
{
    StopAnimations();
    HideBidPanel();
    if (spadesRoom)
        spadesRoom->SetReplaying(false);
    spadesState->EndReplay();
    Refresh();
    m_standings1->Show();
    m_review->Open(SPADES_REVIEW_BROWSE, true);
}

// The named buttons have their own cases, so their ids must lie outside 1 to SPADES_HAND_SIZE,
// which the default case takes as bids.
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
        m_review->Open(SPADES_REVIEW_LAST_TRICK, false);
        break;
    case SPADES_BUTTON_STOP_REPLAY:
        // Any answer except cancel ends the replay.
        if (ShowMessageBox(GetText(SPADES_TEXT_STOP_REPLAY_QUESTION), GetText(SPADES_TEXT_REPLAY_CAPTION),
                           MB_OKCANCEL) != IDCANCEL)
            EndReplay();
        break;
    default:
        // The id is the number bid, 1 to SPADES_HAND_SIZE. Other ids, or a click when it is
        // nobody's turn, make no bid.
        if (id >= 1 && id <= SPADES_HAND_SIZE && p >= 0) {
            spadesGame->SetBid(p, id, true);
            HideBidPanel();
        }
        break;
    }
    // Runs after every click, even one that had no effect, so the cases need not redraw the table
    // themselves.
    Refresh();
}
