/*
 * Draws the Gin table from ginTable and turns clicks and drags into requests to ginGame, which
 * decides whether a move is allowed. Refresh is the centre: it hides the cards, then lays out the
 * hands, stock and up card while the table is shown, or the melds when it is not. Held-back cards,
 * and hand cards being pressed, keep their place while the table is shown. Each card view stands
 * for one deck slot, and the human's order and the spread only change where cards are put. Init
 * must build the views before Refresh or Doit runs.
 */
#include "games/gin/GinDisplay.h"

#include "base/MessageBox.h"
#include "base/MessageTexts.h"
#include "card/CardRoom.h"
#include "card/TableContext.h"
#include "card/TableScript.h"
#include "card/TableText.h"
#include "games/gin/GinGame.h"
#include "games/gin/GinResources.h"
#include "games/gin/GinScoreSheet.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "shell/Shell.h"
#include "shell/WholeText.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/vekButton.h"
#include "veklib/vekEvent.h"
#include "veklib/vekPlane.h"
#include "veklib/vekScript.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <algorithm>
#include <string>

GinDisplay* ginDisplay = nullptr;

namespace {

constexpr i32 HAND_PRIORITY = 10;
constexpr i32 PILE_PRIORITY = 60;
constexpr i32 STOCK_PRIORITY = 50;
constexpr i32 BUTTON_PRIORITY = 50;
// Spread cards use 52, 54, 56 and so on; the odd numbers between them are left for the card being
// held.
constexpr i32 SPREAD_PRIORITY = 52;
constexpr i32 KNOCK_X = 100, KNOCK_Y = 150, PASS_X = 100, PASS_Y = 200;
constexpr i32 CARD_WIDTH = 54, CARD_HEIGHT = 77;
constexpr i32 MELD_GAP = 45;
constexpr i32 FONT = 31;
constexpr i32 STATUS_NAME_WIDTH = 100;
constexpr i32 STATUS_SCORE_WIDTH = 44;
constexpr i32 UP_PANEL_X = 5, UP_PANEL_Y = 82;

vekPlane* MainPlane() { return VEKshell ? VEKshell->pMainPlane : nullptr; }

GinTable* Table() { return ginTable; }

// A flight, the deal or a modal box: the human's cards wait.
bool TableBusy()
{
    vekScript* script = cardRoom ? cardRoom->GetScript() : nullptr;
    return !script || script->GetSubScript() != nullptr;
}

bool Manual() { return Table() && Table()->Settings().manual != 0; }

bool Overlaps(const Rect& a, i32 left, i32 top, i32 width, i32 height)
{
    return a.left < left + width && left < a.right && a.top < top + height && top < a.bottom;
}

bool OnPile(const GinCardView& view)
{
    return Overlaps(view.GetRect(), GinDisplay::PILE_X, GinDisplay::PILE_Y, CARD_WIDTH, CARD_HEIGHT);
}

bool InHandArea(const GinCardView& view)
{
    return Overlaps(view.GetRect(), 0, GinDisplay::SOUTH_Y, 640, CARD_HEIGHT);
}

bool InSouthHand(const GinCard* card) { return Table() && Table()->Player(0).hand.Cards().IndexOf(card) >= 0; }

}  // namespace

CardCode GinCardCode(const GinCard& card)
{
    // Indexed by the Gin suit 0..3; UpdateStatus has the same table for its suit icon, and the two
    // must stay in the same order.
    static constexpr int suits[] = {SPADES, CLUBS, DIAMONDS, HEARTS};
    return MakeCard(card.rank == 1 ? ACEHIGH : card.rank, suits[card.suit & 3]);
}

// The cards.

GinCardView::GinCardView(i32 index) : CardDisplay(0, MainPlane()), m_index(index) {}

// Looked up anew on each call: the view belongs to a slot, and a shuffle gives the slot another
// rank and suit.
GinCard* GinCardView::Card() const { return Table() ? Table()->Deck().At(m_index) : nullptr; }

void GinCardView::ShowCard(bool faceUp)
{
    const GinCard* card = Card();
    if (!card)
        return;
    SetCard(GinCardCode(*card));
    SetFaceDown(!faceUp);
    Show();
}

bool GinCardView::IsClickable()
{
    if (!ginGame || !Table() || TableBusy() || Table()->CurrentSeat() != 0)
        return false;
    const GinCard* card = Card();
    if (card == Table()->UpCard() && !InSouthHand(card))
        return ginGame->CanTakeUpCard();
    const i32 phase = Table()->Phase();
    // Also clickable while a draw is still owed, so that the attempt to discard can be answered
    // with a message, and in manual arrangement so that the card can be moved.
    return InSouthHand(card) &&
           (ginGame->CanDiscard(card) || ginGame->MustDrawFirst() || (Manual() && phase >= GIN_PHASE_FIRST_MOVE));
}

void GinCardView::OnRightClick()
{
    GinCard* card = Card();
    if (!ginGame || IsShiftKeyDown())
        return;
    if (InSouthHand(card)) {
        if (!ginGame->Discard(card))
            ginGame->RefuseEarlyDiscard();
    } else if (card == Table()->UpCard())
        ginGame->TakeUpCard();
}

void GinCardView::OnLeftMouseDown(vekEvent* event)
{
    // Decided once at the press and kept for the whole drag, so letting go of Shift halfway does
    // not turn the rearranging into a discard.
    m_rearranging = Manual() && IsShiftKeyDown() && InSouthHand(Card());
    // The up card is taken by a click, never dragged; a hand card only by the discard's rules.
    // A card dragged to the pile before the draw is refused with the reason there.
    SetDraggable(InSouthHand(Card()) && (m_rearranging || ginGame->CanDiscard(Card()) || ginGame->MustDrawFirst()));
    CardDisplay::OnLeftMouseDown(event);
    if (m_rearranging && ginDisplay)
        ginDisplay->Spread(Card(), event->x);
}

void GinCardView::OnMouseMove(vekEvent* event)
{
    CardDisplay::OnMouseMove(event);
    if (m_bPressed && m_rearranging && ginDisplay && InHandArea(*this))
        ginDisplay->Spread(Card(), event->x);
}

void GinCardView::OnLeftMouseUp(vekEvent* event)
{
    // OnLeftRelease gets no event, so the pointer's place is stored for it here, before the base
    // handler runs.
    m_releasedInside = ContainsEvent(event);
    m_releaseX = event->x;
    CardDisplay::OnLeftMouseUp(event);
}

// A card outside the human's hand can only be taken as the up card. A hand card goes to the pile,
// to a new place in the hand or back to where the drag began, in that order of tests.
void GinCardView::OnLeftRelease()
{
    GinCard* card = Card();
    if (!ginGame || !ginDisplay || !card)
        return;
    // Copied and cleared first, because several paths below return early.
    const bool rearranging = m_rearranging;
    m_rearranging = false;
    if (!InSouthHand(card)) {
        if (card == Table()->UpCard() && m_releasedInside)
            ginGame->TakeUpCard();
        return;
    }
    if (!rearranging && OnPile(*this)) {
        // A successful discard has handed the card to the host's flight, so its position must not
        // be reset here.
        if (ginGame->Discard(card))
            return;
        ginGame->RefuseEarlyDiscard();
    }
    if (rearranging && InHandArea(*this))
        ginDisplay->MoveCardTo(card, m_releaseX);
    // Any other release puts the card back first; Refresh below then gives it its slot, unless it
    // is held back or still counts as pressed.
    SetPosition(GetDragStartX(), GetDragStartY());
    SetPriority(GetDragStartPriority());
    // Shift still down keeps the hand spread for the next move. CloseSpread refreshes only if the
    // hand was spread, hence the separate call below.
    if (IsShiftKeyDown() && rearranging)
        ginDisplay->Spread(nullptr, 0);
    else
        ginDisplay->CloseSpread();
    ginDisplay->Refresh();
}

// The stock: a click draws in the draw phase; in the first-move offer the human is told to
// take the up card or pass; otherwise it only sounds a refusal.

bool GinStockView::IsClickable() { return ginGame && Table() && !TableBusy() && !IsShiftKeyDown(); }

void GinStockView::OnClick()
{
    GinTable& t = *Table();
    if (ginGame->DrawFromStock())
        return;
    if (t.Phase() == GIN_PHASE_FIRST_MOVE && ginGame->MustDrawFirst())
        ShowMessageBox(GetText(GIN_TEXT_TAKE_OR_PASS), GetText(GIN_TEXT_TITLE), MB_OK);
    else
        PlayTableSound(GIN_SOUND_REFUSED);
}

// The table.

GinDisplay::~GinDisplay()
{
    for (GinCardView*& card : m_cards) {
        delete card;
        card = nullptr;
    }
    delete m_stock;
    // Buttons and texts were made by the plane and go back through it; the views were made with
    // new and are deleted here.
    vekPlane* plane = MainPlane();
    for (vekButton* button : {m_knock, m_pass})
        if (button && plane)
            plane->RemoveButton(button, -1);
    for (vekText* text : {m_header, m_names[0], m_names[1], m_scores[0], m_scores[1], m_upCardText, m_knockText})
        if (text && plane)
            plane->RemoveText(text, -1);
    delete m_panel;
    delete m_upCardPanel;
    delete m_suitIcon;
    if (m_sheet)
        m_sheet->Close();
    delete m_sheet;
}

void GinDisplay::Init()
{
    vekPlane* plane = MainPlane();
    if (!plane)
        return;
    for (i32 i = 0; i < GinDeck::SIZE; ++i) {
        // Slot i of m_cards shows deck card i; View and Refresh rely on the equal indexes.
        m_cards[i] = new GinCardView(i);
        m_cards[i]->Hide();
    }
    m_stock = new GinStockView;
    m_stock->AssignPlane(plane);
    m_stock->Init();
    m_stock->SetPriority(STOCK_PRIORITY);
    m_stock->SetPosition(STOCK_X, STOCK_Y);
    m_stock->Hide();
    m_knock = plane->AddButton(nullptr, GIN_BUTTON_KNOCK, GIN_VIEW_KNOCK_BUTTON, KNOCK_X, KNOCK_Y, BUTTON_PRIORITY,
                               nullptr, -1, -1, -1, -1, 0);
    m_pass = plane->AddButton(nullptr, GIN_BUTTON_PASS, GIN_VIEW_PASS_BUTTON, PASS_X, PASS_Y, BUTTON_PRIORITY,
                              nullptr, -1, -1, -1, -1, 0);
    // Both start disabled and hidden: Refresh shows them with the table, and EnableKnock and
    // EnablePass switch them on.
    for (vekButton* button : {m_knock, m_pass}) {
        button->SetDefaultCels();
        button->Disable();
        button->Hide();
    }
    BuildStatus();
    m_sheet = new GinScoreSheet;
    m_sheet->Setup();
}

// Goes by the card's address in the deck, not its value; null for a null card or one from
// elsewhere.
GinCardView* GinDisplay::View(const GinCard* card) const
{
    const i32 index = Table() && card ? Table()->Deck().IndexOf(card) : -1;
    return index >= 0 ? m_cards[index] : nullptr;
}

// Cards overlap, each STEP to the right of the one before: the human's k = 3 lies at 205 + 3 * 15
// = 250.
void GinDisplay::HandSlot(i32 seat, i32 k, i32* x, i32* y) const
{
    *x = (seat == 0 ? SOUTH_X : NORTH_X) + STEP * k;
    *y = seat == 0 ? SOUTH_Y : NORTH_Y;
}

// Cards gone from the hand leave the order; new ones join at the end with manual arrangement on
// (once the hand is under way), else the whole hand takes rank order.
void GinDisplay::SyncSouthOrder()
{
    const GinHand& hand = Table()->Player(0).hand;
    std::erase_if(m_southOrder, [&hand](const GinCard* c) { return hand.Cards().IndexOf(c) < 0; });
    if (!Manual() || Table()->Phase() == GIN_PHASE_DEAL) {
        m_southOrder = hand.Cards().Cards();
        return;
    }
    for (GinCard* card : hand.Cards().Cards())
        if (std::find(m_southOrder.begin(), m_southOrder.end(), card) == m_southOrder.end())
            m_southOrder.push_back(card);
}

const std::vector<GinCard*>& GinDisplay::SouthOrder()
{
    SyncSouthOrder();
    return m_southOrder;
}

// A card not in the hand gets the slot after the last one: with 10 cards shown the answer is 10.
i32 GinDisplay::SouthSlot(const GinCard* card)
{
    const std::vector<GinCard*>& order = SouthOrder();
    const auto at = std::find(order.begin(), order.end(), card);
    return at == order.end() ? static_cast<i32>(order.size()) : static_cast<i32>(at - order.begin());
}

void GinDisplay::PlaceHand(i32 seat)
{
    const std::vector<GinCard*> cards = seat == 0 ? SouthOrder() : Table()->Player(seat).hand.Cards().Cards();
    const bool showAll = shell && shell->GetShowAllHands();
    for (size_t k = 0; k < cards.size(); ++k) {
        GinCardView* view = View(cards[k]);
        // A skipped card still uses up its k, so the hand keeps a gap open for a card in flight.
        if (!view || m_heldBack.count(cards[k]) || view->IsPressed())
            continue;
        i32 x = 0, y = 0;
        HandSlot(seat, static_cast<i32>(k), &x, &y);
        if (m_spread && seat == 0) {
            x = SPREAD_X + SPREAD_STEP * static_cast<i32>(k);
            view->SetPriority(SPREAD_PRIORITY + 2 * static_cast<i32>(k));
        } else {
            view->SetPriority(HAND_PRIORITY + static_cast<i32>(k));
        }
        view->SetPosition(x, y);
        view->ShowCard(seat == 0 || showAll);
    }
}

// Meld by meld: the sets, then the runs, each meld's own cards and then the cards laid off on
// the knocker's melds, three steps apart; the deadwood last.
void GinDisplay::PlaceMelds(i32 seat)
{
    const GinHand& hand = Table()->Player(seat).hand;
    i32 x = seat == 0 ? SOUTH_X : NORTH_X;
    const i32 y = seat == 0 ? SOUTH_Y : NORTH_Y - 5;
    i32 priority = 1;
    auto place = [&](GinCard* card) {
        if (GinCardView* view = View(card)) {
            view->SetPosition(x, y);
            view->SetPriority(HAND_PRIORITY + priority++);
            view->ShowCard(true);
        }
        x += STEP;
    };
    for (i32 pass = 0; pass < 2; ++pass) {
        for (i32 id : [] {
                 std::vector<i32> ids;
                 for (i32 i = 100; i <= 114; ++i)
                     ids.push_back(i);
                 for (i32 i = 1; i <= 29; ++i)
                     ids.push_back(i);
                 return ids;
             }()) {
            bool placed = false;
            for (GinCard* card : hand.Cards().Cards()) {
                const bool own = (id > 100 ? card->setId : card->runId) != 0;
                if (card->meldId == id && own == (pass == 0)) {
                    place(card);
                    placed = true;
                }
            }
            // A gap only after a meld that placed something, so unused ids take no room. Three
            // cards from 205 lie at 205, 220 and 235; x is then 250, and the gap puts the next
            // meld at 295.
            if (placed)
                x += MELD_GAP;
        }
    }
    // One more step sets the deadwood apart from the last meld: with just the one meld of the
    // example above it would begin at 310.
    x += STEP;
    for (GinCard* card : hand.Cards().Cards())
        if (card->meldId == 0)
            place(card);
}

void GinDisplay::Refresh()
{
    if (!Table())
        return;
    GinTable& t = *Table();
    // Hidden first, since cards in the stock or below the up card are placed by nothing that
    // follows.
    for (i32 i = 0; i < GinDeck::SIZE; ++i) {
        const GinCard* card = t.Deck().At(i);
        if (!m_heldBack.count(card) && !m_cards[i]->IsPressed())
            m_cards[i]->Hide();
    }
    // Done before the test of m_tableShown, so the status panel and plates stay current while the
    // melds are on view.
    UpdateStatus();
    UpdatePlates();
    if (!m_tableShown) {
        m_stock->Hide();
        m_knock->Hide();
        m_pass->Hide();
        if (m_meldsShown) {
            PlaceMelds(0);
            PlaceMelds(1);
        }
        return;
    }
    for (i32 seat = 0; seat < 2; ++seat)
        PlaceHand(seat);
    if (t.StockCount() > 0) {
        m_stock->SetPosition(STOCK_X, STOCK_Y);
        m_stock->SetStock(t.StockCount(), HIDDEN_CARD);
    } else {
        m_stock->Hide();
    }
    if (GinCard* up = t.UpCard(); up && !m_heldBack.count(up)) {
        GinCardView* view = View(up);
        view->SetPosition(PILE_X, PILE_Y);
        view->SetPriority(PILE_PRIORITY);
        view->ShowCard(up != m_faceDownDiscard);
    }
    m_knock->Show();
    m_pass->Show();
}

void GinDisplay::StopAll()
{
    // Flights are stopped and the held-back set emptied before Refresh; with both shown flags off
    // it then hides those cards too instead of passing over them.
    for (GinCardView* card : m_cards)
        if (card)
            card->SetMotion(nullptr);
    m_heldBack.clear();
    m_spread = false;
    m_tableShown = m_meldsShown = false;
    m_faceDownDiscard = nullptr;
    if (m_sheet && m_sheet->IsOpen())
        m_sheet->Close();
    Refresh();
}

void GinDisplay::Spread(const GinCard* held, i32 x)
{
    m_spread = true;
    Refresh();
    // The held card takes the odd number after the slot under the pointer: x = 205 gives 85 / 40 =
    // 2, so 2 * 2 + 53 = 57, between slot 2 at 56 and slot 3 at 58. At 120 or further left it is
    // 51, below them all.
    if (GinCardView* view = View(held))
        view->SetPriority(x <= SPREAD_X ? SPREAD_PRIORITY - 1 : (x - SPREAD_X) / SPREAD_STEP * 2 + SPREAD_PRIORITY + 1);
}

void GinDisplay::CloseSpread()
{
    if (!m_spread)
        return;
    m_spread = false;
    Refresh();
}

// x is the pointer's position at the release. The card is taken out before its new index is worked
// out, so place counts in the list without it.
void GinDisplay::MoveCardTo(GinCard* card, i32 x)
{
    SyncSouthOrder();
    const auto at = std::find(m_southOrder.begin(), m_southOrder.end(), card);
    if (at == m_southOrder.end())
        return;
    const i32 old = static_cast<i32>(at - m_southOrder.begin());
    m_southOrder.erase(at);
    const i32 slot = (x - SPREAD_X) / SPREAD_STEP;
    const i32 left = static_cast<i32>(m_southOrder.size());
    i32 place = 0;
    // The card lands just after the one under the pointer. From index 5 to x = 250, slot is 3 and
    // place 4; from index 2 to x = 290, slot is 4, and place stays 4 because the cards behind the
    // gap have moved down by one. Only x below 120 puts another card in front; the first card also
    // stays there up to 160.
    if (x < SPREAD_X || (old == 0 && x < SPREAD_X + SPREAD_STEP))
        place = 0;
    else if (slot > left)
        place = left;
    else if (slot < old)
        place = slot + 1;
    else
        place = slot;
    m_southOrder.insert(m_southOrder.begin() + std::min(place, left), card);
}

void GinDisplay::Doit()
{
    if (!Table() || !ginGame || !m_tableShown)
        return;
    bool dragged = false;
    // While a card is pressed the spread is left alone, even if Shift changes; OnLeftRelease
    // settles it afterwards.
    for (GinCardView* card : m_cards)
        dragged |= card->IsPressed();
    if (dragged)
        return;
    const bool spread = IsShiftKeyDown() && Manual() && Table()->CurrentSeat() == 0 && !TableBusy() &&
                        Table()->Phase() != GIN_PHASE_DEAL;
    // Spread and CloseSpread refresh the whole table, so they are called only when the state
    // changes, not on each frame.
    if (spread && !m_spread)
        Spread(nullptr, 0);
    else if (!spread && m_spread)
        CloseSpread();
}

void GinDisplay::EnableKnock(bool on) { m_knock->SetEnabled(on); }
void GinDisplay::EnablePass(bool on) { m_pass->SetEnabled(on); }

void GinDisplay::OnButton(i32 id)
{
    if (!ginGame || IsShiftKeyDown() || TableBusy())
        return;
    if (id == GIN_BUTTON_KNOCK && ginGame->Knock())
        PlayTableSound(GIN_SOUND_KNOCK);
    else if (id == GIN_BUTTON_PASS)
        ginGame->Pass();
}

// Each name plate's second line: the game score, or the game's total once the game is over.
void GinDisplay::UpdatePlates()
{
    const GinTable& t = *Table();
    for (i32 seat = 0; seat < 2; ++seat) {
        Character* character = shell ? shell->GetCharacter(seat) : nullptr;
        Plaque* plaque = character ? character->GetPlaque() : nullptr;
        vekText* line = plaque ? plaque->GetSecondLine() : nullptr;
        if (!line)
            continue;
        const GinPlayer& player = t.Player(seat);
        const i32 score = t.IsGameOver() ? player.gameTotal : player.gameScore;
        line->SetText(FormatTableText(GetText(GIN_TEXT_PLAQUE_SCORE), {std::to_string(score)}).c_str());
    }
}

void GinDisplay::ShowScoreSheet()
{
    if (m_sheet)
        m_sheet->ShowSheet();
}

// The status panel: the match's length, the players' totals and, in the up-card variant, the
// first up card with its knock limit.

void GinDisplay::BuildStatus()
{
    vekPlane* plane = MainPlane();
    m_panel = new vekView;
    m_panel->AssignPlane(plane);
    m_panel->InitView(GIN_VIEW_STATUS_PANEL, 3, 3, 3, -1);
    m_panel->Hide();
    const i32 px = m_panel->GetX(), py = m_panel->GetY();
    m_header = plane->AddText(nullptr, -1, GetText(GIN_TEXT_STATUS_HEADER), FONT, m_panel->GetWidth() - 20, 20,
                              px + 10, py + 5, 4, kAlignLeft | kAlignVCenter, -1);
    for (i32 seat = 0; seat < 2; ++seat) {
        const i32 rowY = py + 25 + 20 * seat;
        // The score right of the name's whole box, so that the longest name in the small print
        // never reaches it.
        m_names[seat] = plane->AddText(nullptr, -1, "", FONT, STATUS_NAME_WIDTH, 20, px + 10, rowY, 4,
                                       kAlignLeft | kAlignVCenter, -1);
        m_scores[seat] = plane->AddText(nullptr, -1, "", FONT, STATUS_SCORE_WIDTH, 20, px + 10 + STATUS_NAME_WIDTH, rowY, 4,
                                        kAlignHCenter | kAlignVCenter, -1);
    }
    m_upCardPanel = new vekView;
    m_upCardPanel->AssignPlane(plane);
    m_upCardPanel->InitView(GIN_VIEW_UP_CARD_PANEL, UP_PANEL_X, UP_PANEL_Y, 1, -1);
    m_upCardPanel->Hide();
    m_upCardText = plane->AddText(nullptr, -1, "", FONT, 141, 14, UP_PANEL_X + 1, UP_PANEL_Y + 2, 4,
                                  kAlignHCenter | kAlignVCenter, -1);
    m_knockText = plane->AddText(nullptr, -1, "", FONT, m_upCardPanel->GetWidth() - 5, 14, UP_PANEL_X + 1,
                                 UP_PANEL_Y + 16, 4, kAlignHCenter | kAlignVCenter, -1);
    m_suitIcon = new vekView;
    m_suitIcon->AssignPlane(plane);
    // A first picture only; UpdateStatus picks the view by adding the suit's number to
    // GIN_VIEW_SUIT_ICONS, so the four icons must be numbered in the order of those suit
    // constants.
    m_suitIcon->InitView(GIN_VIEW_SUIT_ICONS + SPADES, UP_PANEL_X, UP_PANEL_Y, 4, -1);
    m_suitIcon->Hide();
    for (vekText* text : {m_header, m_names[0], m_names[1], m_scores[0], m_scores[1], m_upCardText, m_knockText})
        text->Hide();
}

void GinDisplay::UpdateStatus()
{
    if (!m_panel || !Table())
        return;
    const GinTable& t = *Table();
    const GinGameSettings s = t.Settings();
    // In a match of games the header changes once as many games are won as the match has: with 3
    // games, 2 won gives 3 > 3, false, and 3 won gives 4 > 3, true.
    if (s.matchKind == GIN_MATCH_POINTS)
        m_header->SetText(FormatTableText(GetText(GIN_TEXT_MATCH_TO_POINTS), {std::to_string(s.target)}).c_str());
    else if (t.Player(0).gamesWon + t.Player(1).gamesWon + 1 > s.games)
        m_header->SetText(GetText(GIN_TEXT_MATCH_OVER_SOON));
    else
        m_header->SetText(FormatTableText(GetText(GIN_TEXT_MATCH_OF_GAMES), {std::to_string(s.games)}).c_str());
    m_panel->Show();
    m_header->Show();
    for (i32 seat = 0; seat < 2; ++seat) {
        SetTextWhole(m_names[seat], GetTableContext().GetPlayerName(seat), {FONT, kSmallPrintFont});
        const GinPlayer& p = t.Player(seat);
        // The match's own numbers, told apart from the plates' game scores.
        m_scores[seat]->SetText(s.matchKind == GIN_MATCH_POINTS
                                    ? std::to_string(p.matchTotal).c_str()
                                    : FormatTableText(GetText(GIN_TEXT_GAMES_WON_CELL), {std::to_string(p.gamesWon)}).c_str());
        m_names[seat]->Show();
        m_scores[seat]->Show();
    }
    // The up-card group is shown or hidden as a whole; without an up card there is no rank to look
    // up below.
    if (s.variant != 2 || !m_tableShown || !t.UpCard()) {
        m_upCardPanel->Hide();
        m_upCardText->Hide();
        m_knockText->Hide();
        m_suitIcon->Hide();
        return;
    }
    m_upCardPanel->Show();
    const char* ranks = GetText(GIN_TEXT_RANK_CHARACTERS);
    const i32 rank = t.UpCardRank();
    // One character per rank, so rank 1 is at index 0; a text that is too short gives a question
    // mark instead of reading past its end. Ten needs two characters, hence the 0 added after.
    std::string character(1, static_cast<i32>(std::char_traits<char>::length(ranks)) >= rank ? ranks[rank - 1] : '?');
    if (rank == 10)
        character += "0";
    m_upCardText->SetText(FormatTableText(GetText(GIN_TEXT_UP_CARD), {character}).c_str());
    static constexpr int suits[] = {SPADES, CLUBS, DIAMONDS, HEARTS};
    m_suitIcon->SetView(GIN_VIEW_SUIT_ICONS + suits[t.UpCardSuit() & 3]);
    // The rank's line and the suit icon just after it, centred together in the panel.
    // Measured in the panel's full width: the box wraps to its own width.
    constexpr i32 kIconGap = 3;
    const i32 iconWidth = m_suitIcon->GetWidth();
    const i32 panelWidth = m_upCardPanel->GetWidth();
    const std::string line = m_upCardText->GetText();
    m_upCardText->SetWidth(panelWidth - 4);
    i32 textWidth = 0, textHeight = 0;
    m_upCardText->MeasureText(line.c_str(), &textWidth, &textHeight);
    // At most what the panel leaves beside the icon, the gap and 6 pixels of margin. In a panel
    // 150 wide with an icon of 12 the cap is 129; a text measured at 60 becomes 62, left is 5 + 73
    // / 2 = 41 and the icon stands at 106.
    textWidth = std::min(textWidth + 2, panelWidth - iconWidth - kIconGap - 6);
    const i32 left = UP_PANEL_X + (panelWidth - textWidth - kIconGap - iconWidth) / 2;
    m_upCardText->SetWidth(textWidth);
    m_upCardText->SetPosition(left, UP_PANEL_Y + 2);
    m_upCardText->Show();
    m_suitIcon->SetPosition(left + textWidth + kIconGap, UP_PANEL_Y + 3);
    m_suitIcon->Show();
    m_knockText->SetText(t.KnockLimit() == 0 ? GetText(GIN_TEXT_GIN_ONLY)
                                             : FormatTableText(GetText(GIN_TEXT_KNOCK_LIMIT),
                                                               {std::to_string(t.KnockLimit())}).c_str());
    m_knockText->Show();
}
