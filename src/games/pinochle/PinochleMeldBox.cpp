/*
 * Draws the meld box and turns its buttons and the pointer into changes of the game. Whether it is
 * open, whose melds it lists and its mode live in the game; Update brings the view into line with
 * them. Mode 2 is the review after Accept, while other modes leave Find and Accept on view. A
 * human's melds are computed on opening, extended by Find, sent by Accept and closed by OK.
 * Two-hand play has a single button that scores, closes the box and sends the room script on. In
 * review, pointing at a tile marks its cards in the hand.
 */
#include "games/pinochle/PinochleMeldBox.h"

#include "base/Assert.h"
#include "base/MessageBox.h"
#include "base/MessageTexts.h"
#include "card/TableText.h"
#include "games/pinochle/PinochleAI.h"
#include "games/pinochle/PinochleDialogResources.h"
#include "games/pinochle/PinochleGame.h"
#include "shell/DialogFrame.h"
#include "veklib/vekEvent.h"

#include <string>

namespace {

constexpr const char* kSource = "card\\pinochlegame";
constexpr i32 kPriority = 1000;
constexpr char kEnter = 13;
constexpr i32 kLabelFont = 4;
constexpr i32 kLabelLineHeight = 12;
constexpr i32 kHintLineHeight = 13;
// The program's card size, for the pointer over a hand's card.
constexpr i32 kCardWidth = 54;
constexpr i32 kCardHeight = 77;
// Tile cels of view 25311.
constexpr i32 kCelAroundRanks = 4;  // aces, kings, queens, jacks
constexpr i32 kCelRun = 8;
constexpr i32 kCelMarriage = 9;
constexpr i32 kCelAround = 10;
constexpr i32 kCelPinochle = 11;
constexpr i32 kCelDix = 12;
// Only counts above 1 get this cel: 2 gives cel 13, 3 gives 14 and 4 gives 15, just past the
// pinochle and dix cels.
constexpr i32 kCelMultipleBase = 11;  // + count: x2, x3, x4

// A kind without a case of its own gets the run's cel.
int KindCel(int kind)
{
    switch (kind) {
    case mtDix:
    case mtDixExchanged: return kCelDix;
    case mtPinochle: return kCelPinochle;
    case mtAcesAround:
    case mtKingsAround:
    case mtQueensAround:
    case mtJacksAround: return kCelAround;
    case mtMarriage:
    case mtRoyalMarriage: return kCelMarriage;
    default: return kCelRun;
    }
}

// Built hidden, one priority above the box so that it is drawn over it; Show decides which buttons
// appear. Three buttons share the Enter key, and only one of these is on view at a time.
void InitButton(vekButton& button, vekPlane* plane, i32 view, i32 x, i32 y, int text, char hotkey)
{
    button.AssignPlane(plane);
    button.InitView(view, x, y, kPriority + 1, -1);
    button.SetLabel(::GetText(text), PIN_FONT_BUTTON, PIN_FONT_BUTTON_PRESSED, PIN_FONT_BUTTON_DISABLED, -1, 0, 0);
    button.SetHotkey(hotkey);
    button.Hide();
}

void InitLine(vekText& text, vekPlane* plane, const char* string, i32 font, i32 width, i32 height, i32 x, i32 y,
              u32 alignment)
{
    text.AssignPlane(plane);
    text.InitText(string, font, width, height, x, y, kPriority + 1, alignment, -1);
    text.Hide();
}

bool Inside(const PinochleCard* card, vekEvent* event)
{
    // The right and bottom edges are excluded: a card at x 100 takes pointer positions 100 to 153.
    // A card that is not shown is never hit.
    return card->shown && event->x >= card->x && event->x < card->x + kCardWidth && event->y >= card->y &&
           event->y < card->y + kCardHeight;
}

}  // namespace

void PinochleMeldButton::Click() { m_box.ButtonClicked(this); }

PinochleMeldBox::PinochleMeldBox(PinochleGame& game, vekPlane* plane)
    : m_game(game), m_find(*this), m_accept(*this), m_ok(*this), m_twoHand(*this)
{
    vekView::Hide();
    AssignPlane(plane);
    InitView(PIN_VIEW_MELD_BOX, kX, kY, kPriority, -1);
    vekView::Hide();
    InitButton(m_find, plane, PIN_VIEW_WIDE_BUTTON, kX + kButtonDx, kY + kFindDy, PIN_TEXT_FIND, kEnter);
    InitButton(m_accept, plane, PIN_VIEW_WIDE_BUTTON, kX + kButtonDx, kY + kAcceptDy, PIN_TEXT_ACCEPT, 0);
    InitButton(m_ok, plane, PIN_VIEW_WIDE_BUTTON, kX + kButtonDx, kY + kFindDy, PIN_TEXT_OK, kEnter);
    m_ok.Disable();
    InitButton(m_twoHand, plane, PIN_VIEW_WIDE_BUTTON, kX + kTwoHandDx, kY + kTwoHandDy, PIN_TEXT_ACCEPT, kEnter);
    // The title in the box's title band, the hint and instructions beside the buttons.
    InitLine(m_title, plane, "", PIN_FONT_TITLE, 316, 23, kX + 8, kY + 8, kAlignHCenter | kAlignVCenter);
    InitLine(m_label, plane, ::GetText(PIN_TEXT_MELD_LABEL), kLabelFont, 212, 38, kX + 10, kY + 119,
             kAlignLeft | kAlignTop);
    m_label.SetLineHeight(kLabelLineHeight);
    InitLine(m_hint, plane, "", kLabelFont, 212, 28, kX + 10, kY + 90, kAlignLeft | kAlignVCenter);
    m_hint.SetLineHeight(kHintLineHeight);
    // Two rows of six tiles; the tile pictures stand below the title by their own offsets.
    for (int slot = 0; slot < MELD_TILES; ++slot)
        for (int layer = 0; layer < 3; ++layer) {
            vekView& tile = m_tiles[slot][layer];
            tile.AssignPlane(plane);
            // Slot 7, for example, is the second tile of the second row, 48 right of and 28 below
            // the box's corner. The three layers of a slot share that place and stack at
            // priorities 1001, 1002 and 1003.
            tile.InitView(PIN_VIEW_MELD_TILES, kX + 48 * (slot % 6), kY + 28 * (slot / 6), kPriority + 1 + layer, -1);
            tile.SetCel(layer == 0 ? kCelRun : 0);
            tile.Hide();
        }
}

PinochleMeldBox::~PinochleMeldBox() = default;

bool PinochleMeldBox::TwoHand() const { return m_game.GetGameType() == PGT_TWOHANDPINOCHLE; }

// Without a melding player set, the box falls back on the player to move.
PinochlePlayer* PinochleMeldBox::Shown() const
{
    return m_game.meldingPlayer != nullptr ? m_game.meldingPlayer : m_game.CurrentPlayer();
}

void PinochleMeldBox::OpenHumanMeld()
{
    m_game.meldShowMode = 1;
    m_game.meldBoxShown = true;
    m_game.meldingPlayer = m_game.CurrentPlayer();
    if (!VEK_ASSERT(NULL != m_game.meldingPlayer, kSource))
        return;
    // The box credits what it lists, so it opens listing every meld the hand holds: a player
    // who accepts at once loses no points.
    PinochlePlayer* mover = m_game.meldingPlayer;
    // The flag is on only around this one search; later searches by Find must go by the cards the
    // human selects.
    mover->searchingWholeHand = true;
    m_game.ai->ComputeMeld(mover);
    mover->searchingWholeHand = false;
    mover->UnselectAll();
    m_ok.Disable();
    Update();
}

// The game counts as waiting for the human from here until the box's button has been handled.
void PinochleMeldBox::OpenTwoHandMeld()
{
    m_game.awaitingHuman = true;
    m_game.meldBoxShown = true;
    m_game.meldShowMode = 1;
    Update();
}

// Can be called at any time and repeatedly: it opens or closes the view only when the game's flag
// and the view disagree, then refreshes the contents. Code that changes the game's flag therefore
// has to call it for the change to be seen.
void PinochleMeldBox::Update()
{
    if (m_game.meldBoxShown && !IsVisible())
        Show();
    else if (!m_game.meldBoxShown && IsVisible())
        Hide();
    // Two-hand tiles are filled when the box opens, and that box has no OK button to enable.
    if (!IsVisible() || TwoHand())
        return;
    FillTiles(Shown());
    // OK stays disabled until everyone has melded, so a hand cannot be moved on from the review
    // too early.
    m_ok.SetEnabled(m_game.AllMelded());
}

void PinochleMeldBox::SetButtonShown(vekButton& button, bool shown)
{
    if (shown)
        button.Show();
    else
        button.Hide();
}

void PinochleMeldBox::Show()
{
    vekView::Show();
    const bool twoHand = TwoHand();
    const bool entry = m_game.meldShowMode != 2;
    SetButtonShown(m_find, !twoHand && entry);
    SetButtonShown(m_accept, !twoHand && entry);
    SetButtonShown(m_ok, !twoHand && !entry);
    SetButtonShown(m_twoHand, twoHand);
    m_label.SetText(::GetText(twoHand ? PIN_TEXT_TWO_HAND_MELD_LABEL
                                      : entry ? PIN_TEXT_MELD_LABEL : PIN_TEXT_MELD_REVIEW_LABEL));
    UpdateMeldTitle(m_game.CurrentPlayer());
    m_title.Show();
    m_label.Show();
    m_hint.Show();
    // Two-hand's box shows the melds laid down so far this hand.
    FillTiles(Shown());
}

void PinochleMeldBox::Hide()
{
    vekView::Hide();
    for (vekButton* button : {&m_find, &m_accept, &m_ok, &m_twoHand})
        button->Hide();
    for (vekText* text : {&m_title, &m_label, &m_hint}) {
        text->Hide();
    }
    // The hint and the hovered slot are reset together. If the old slot were kept, the first move
    // over that same tile after reopening would count as no change and the hint would stay empty.
    m_hint.SetText("");
    m_hovered = -1;
    HideTiles();
}

void PinochleMeldBox::HideTiles()
{
    for (auto& slot : m_tiles)
        for (vekView& tile : slot)
            if (tile.IsVisible())
                tile.Hide();
    // With the count at zero the pointer search finds no tile, so stale entries in m_entryOf are
    // not read.
    m_tilesShown = 0;
}

void PinochleMeldBox::FillTiles(PinochlePlayer* player)
{
    if (!VEK_ASSERT(NULL != player, kSource))
        return;
    // All layers are hidden first, because a slot filled again may need fewer of them than before:
    // a single pinochle shows neither a symbol nor a multiple.
    HideTiles();
    int slot = 0;
    for (int m = 0; m < player->iMeldsInList && m < MELD_TILES; ++m) {
        const PinMeldEntry& entry = player->meldList[m];
        if (entry.meldType == mtNone)
            continue;
        // Empty list entries take no tile, so slot and list index can differ. With a run, an empty
        // entry and a dix in the list, slot 1 shows entry 2; the pointer code needs this map to
        // get back to the entry.
        m_entryOf[slot] = m;
        KindTile(slot).SetCel(KindCel(entry.meldType));
        KindTile(slot).Show();
        if (entry.meldType != mtPinochle) {
            SymbolTile(slot).SetCel(player->GetMeldPicture(m));
            SymbolTile(slot).Show();
        }
        if (entry.count > 1) {
            MultipleTile(slot).SetCel(entry.count + kCelMultipleBase);
            MultipleTile(slot).Show();
        }
        ++slot;
    }
    m_tilesShown = slot;
    UpdateMeldTitle(player);
}

// The points are those stored in the player, not a fresh score of the list, so callers must store
// a new score before the title is refreshed.
void PinochleMeldBox::UpdateMeldTitle(PinochlePlayer* player)
{
    if (player == nullptr)
        return;
    // Two-hand melds one kind a won trick: before the first, the player has not melded yet.
    const bool notYet = (!player->didMeld && m_game.meldShowMode == 2) || TwoHand();
    const std::string points = std::to_string(player->meldPoints);
    std::string title;
    if (player->IsHuman()) {
        title = player->meldPoints != 0 ? FormatTableText(::GetText(PIN_TEXT_YOUR_MELD), {points})
                                        : ::GetText(notYet ? PIN_TEXT_YOU_NOT_MELDED : PIN_TEXT_YOU_NO_MELD);
    } else {
        // A std::string may not be built from a null pointer, so a missing name becomes an empty
        // one.
        const std::string name = player->GetName() != nullptr ? player->GetName() : "";
        title = player->meldPoints != 0
                    ? FormatTableText(::GetText(PIN_TEXT_COMPUTER_MELD), {name, points})
                    : FormatTableText(::GetText(notYet ? PIN_TEXT_COMPUTER_NOT_MELDED : PIN_TEXT_COMPUTER_NO_MELD),
                                      {name});
    }
    // The box's title type, stepping down as a dialog title does where a long name needs it.
    SetDialogTitleWhole(&m_title, title.c_str());
}

void PinochleMeldBox::ButtonClicked(PinochleMeldButton* button)
{
    if (button == &m_twoHand) {
        if (button->GetX() - kX == kTwoHandDx)
            TwoHandAccept();
        m_game.awaitingHuman = false;
        return;
    }
    // Find and OK stand at the same height and are never on view together, so a click there means
    // Find while that button is visible and OK otherwise.
    const i32 offset = button->GetY() - kY;
    if (offset == kFindDy && m_find.IsVisible() && button == &m_find)
        Find();
    else if (offset == kFindDy && !m_find.IsVisible())
        Ok();
    else if (offset == kAcceptDy)
        Accept();
}

void PinochleMeldBox::Find()
{
    PinochlePlayer* mover = m_game.CurrentPlayer();
    if (mover == nullptr)
        return;
    // Read before the selection is cleared below, since it chooses between the two messages at the
    // end.
    const bool anySelected = mover->CountSelected() != 0;
    const int points = m_game.ai->FindNextMeld(mover);
    // Checks the search against the list: with 40 points stored and a find worth 20, the whole
    // list must now score 60. It has to come before the next line, which overwrites the stored
    // points.
    VEK_ASSERT(m_game.ScoreMeldListForPlayer(mover) == mover->meldPoints + points, kSource);
    mover->meldPoints = static_cast<i16>(m_game.ScoreMeldListForPlayer(mover));
    mover->UnselectAll();
    FillTiles(mover);
    m_game.host.RedrawWindow();
    // The box opens last, so the table behind it already shows the cards unselected and the tiles
    // up to date.
    if (points == 0)
        m_game.host.DoMessageBox(anySelected ? PIN_TEXT_FIND_NOT_A_MELD : PIN_TEXT_FIND_NOTHING_SELECTED,
                                 PIN_TEXT_NOT_A_MELD_CAPTION, MB_OK);
}

void PinochleMeldBox::Accept()
{
    PinochlePlayer* mover = m_game.CurrentPlayer();
    if (mover == nullptr || !VEK_ASSERT(!TwoHand(), kSource))
        return;
    // The mode changes first, because the title, the hints and the pointer handling read it to
    // tell review from entry.
    m_game.meldShowMode = 2;
    m_game.meldingPlayer = mover;
    mover->UnselectAll();
    m_accept.SetState(kButtonNormal);
    // The buttons are swapped by hand here: Update calls Show, which sets them by mode, only when
    // the box is not yet visible.
    m_accept.Hide();
    m_find.Hide();
    m_ok.Show();
    m_game.SendMeld(mover);
    UpdateMeldTitle(mover);
    m_label.SetText(::GetText(PIN_TEXT_MELD_REVIEW_LABEL));
    Update();
}

void PinochleMeldBox::Ok()
{
    m_game.CloseMeldBox();
    Update();
    m_game.host.RedrawWindow();
}

// There are three outcomes. A selection worth nothing is refused and the box stays open; no points
// with nothing selected passes without a meld; a meld is scored. The last two close the box and
// send the room script on.
void PinochleMeldBox::TwoHandAccept()
{
    PinochlePlayer* mover = m_game.CurrentPlayer();
    if (mover == nullptr)
        return;
    const int points = m_game.ai->FindNextMeld(mover);
    if (points == 0 && mover->CountSelected() != 0) {
        // Not a meld: the human is told and may select again.
        mover->UnselectAll();
        m_twoHand.SetState(kButtonNormal);
        m_game.host.RedrawWindow();
        m_game.host.DoMessageBox(PIN_TEXT_TWO_HAND_NOT_A_MELD, PIN_TEXT_NOT_A_MELD_CAPTION, MB_OK);
        return;
    }
    VEK_ASSERT(m_game.ScoreMeldListForPlayer(mover) == mover->meldPoints + points, kSource);
    mover->meldPoints = static_cast<i16>(m_game.ScoreMeldListForPlayer(mover));
    mover->UnselectAll();
    m_twoHand.SetState(kButtonNormal);
    m_game.CloseMeldBox();
    Update();
    // The state is set before the wait, since it is what the script runs when the wait ends.
    m_game.host.SetNextState(PIN_STATE_DRAW);
    m_game.host.Wait(0);
    // While the deck still has cards, the mover's melds stay set apart. Once it is used up, that
    // hand and player 1's are laid out whole.
    if (m_game.deck->GetTop() >= 0) {
        mover->hand.LayoutWithMelds(true);
    } else {
        mover->hand.Layout(true);
        m_game.Player(1)->hand.Layout(true);
    }
    m_game.host.RedrawWindow();
}

// ---- The pointer ----

void PinochleMeldBox::HandleEvent(vekEvent* event)
{
    // The base view gets whatever is not handled here: events already claimed, events other than
    // mouse moves, and all moves in two-hand play or while the box is closed.
    if (event->claimed || event->type != kEventMouseMove || m_game.meldShowMode == 0 || TwoHand() ||
        !IsVisible()) {
        vekView::HandleEvent(event);
        return;
    }
    if (ContainsEvent(event)) {
        PinochlePlayer* player = m_game.meldingPlayer;
        if (VEK_ASSERT(NULL != player, kSource)) {
            int found = -1;
            for (int slot = 0; slot < m_tilesShown && found == -1; ++slot)
                if (KindTile(slot).ContainsEvent(event))
                    found = slot;
            // Work is done only when the pointer enters another tile or leaves the tiles, so
            // moving within one tile causes no redraw.
            if (found != m_hovered) {
                m_hovered = found;
                if (found != -1) {
                    m_hint.SetText(HintText(player, m_entryOf[found]).c_str());
                } else {
                    ClearHint();
                    if (m_game.meldShowMode == 2 && player->didMeld)
                        player->UnselectAll();
                }
                m_game.host.RedrawWindow();
            }
        }
    } else {
        if (m_hovered != -1) {
            m_hovered = -1;
            ClearHint();
            m_game.host.RedrawWindow();
        }
        // In review, pointing at a card on the table switches the box to that card's holder.
        // Players are tried in seat order and the first with a card under the pointer ends the
        // search; over empty table the box keeps the player it has.
        if (m_game.meldShowMode == 2) {
            for (int i = 0; i < m_game.GetNumberOfPlayers(); ++i) {
                PinochlePlayer* player = m_game.Player(i);
                bool over = false;
                for (int c = 0; c < m_game.GetCardsPerHand() && !over; ++c) {
                    const PinochleCard* card = player->hand.CardAt(c);
                    over = card != nullptr && Inside(card, event);
                }
                if (!over)
                    continue;
                if (player != m_game.meldingPlayer) {
                    m_game.meldingPlayer = player;
                    FillTiles(player);
                }
                break;
            }
        }
    }
    event->claimed = true;
}

// In review the marks belong to the hint and go with it. During entry the selected cards are the
// human's own choice for the next Find and must be left alone.
void PinochleMeldBox::ClearHint()
{
    m_hint.SetText("");
    if (m_game.meldShowMode == 2 && m_game.meldingPlayer != nullptr)
        m_game.meldingPlayer->UnselectAll();
}

std::string PinochleMeldBox::HintText(PinochlePlayer* player, int m)
{
    // Marking starts by clearing the selection, so it is kept to the review, where no choice of
    // the human's can be lost.
    if (m_game.meldShowMode == 2)
        MarkMeldCards(player, m);
    const PinMeldEntry& entry = player->meldList[m];
    const int kind = entry.meldType;
    // The kind is added to a text number below, so one outside the known range must not get that
    // far.
    if (kind <= mtNone || kind >= mtLast)
        return ::GetText(PIN_TEXT_NO_MELD_HINT);
    // Count and suit are text offsets too. A count outside 0 to 4 becomes 0, for the value as well
    // as the words, and an unknown suit becomes NOSUIT.
    const int count = entry.count >= 0 && entry.count <= 4 ? entry.count : 0;
    const int suit = entry.suit >= NOSUIT && entry.suit <= SPADES ? entry.suit : NOSUIT;
    const std::string word = ::GetText(PIN_TEXT_COUNT_WORD + count);
    const std::string together = ::GetText(PIN_TEXT_TOGETHER_WORD + count);
    const std::string value = std::to_string(player->GetMeldValue(kind, count));
    // Kinds before mtMarriage have texts with three inserts; from mtMarriage on, the suit's name
    // is added as the second of four. The order of the list must match the texts.
    if (kind < mtMarriage)
        return FormatTableText(::GetText(PIN_TEXT_MELD_HINT + kind), {word, value, together});
    return FormatTableText(::GetText(PIN_TEXT_MELD_HINT + kind),
                           {word, ::GetText(PIN_TEXT_SUIT_NAME + suit), value, together});
}

void PinochleMeldBox::MarkMeldCards(PinochlePlayer* player, int m)
{
    player->UnselectAll();
    const PinMeldEntry& entry = player->meldList[m];
    const PinochleHand& hand = player->hand;
    const int trump = m_game.trumpSuit;
    // Each card found is marked at once, so the next search for the same rank and suit yields
    // another copy. When no copy is left, nothing is marked.
    const auto mark = [&](int rank, int suit, int meldClass) {
        if (PinochleCard* card = hand.FindUsedUnmarked(rank, suit, meldClass))
            card->SetMarked(true);
    };
    // The royal marriage shown inside a run in trumps is not this entry's: its king and queen
    // are passed over without being marked.
    PinochleCard* setAside[2] = {};
    int index = -1;
    if (entry.meldType == mtRoyalMarriage && player->FindMeld(mtRun, trump, &index) > 0) {
        setAside[0] = hand.FindUsedUnmarked(KING, entry.suit, SEQUENCE);
        setAside[1] = hand.FindUsedUnmarked(QUEEN, entry.suit, SEQUENCE);
        for (PinochleCard* card : setAside)
            if (card != nullptr)
                card->markShown = true;
    }
    // An entry counting 2 marriages goes round twice: the first pass marks one king and queen, the
    // second the other pair. A count of 0 marks nothing.
    for (int copy = 0; copy < entry.count; ++copy) {
        switch (entry.meldType) {
        case mtDix: mark(NINE, trump, SPECIAL); break;
        case mtPinochle:
            mark(JACK, DIAMONDS, SPECIAL);
            mark(QUEEN, SPADES, SPECIAL);
            break;
        case mtAcesAround:
        case mtKingsAround:
        case mtQueensAround:
        case mtJacksAround: {
            // Indexed by the kind's distance from mtAcesAround, so the four kinds must stay
            // consecutive and in this order: mtQueensAround is 2 further on and gives QUEEN.
            static constexpr int kRanks[4] = {ACEHIGH, KING, QUEEN, JACK};
            for (int suit = CLUBS; suit <= SPADES; ++suit)
                mark(kRanks[entry.meldType - mtAcesAround], suit, AROUND);
            break;
        }
        case mtMarriage:
        case mtRoyalMarriage:
            mark(KING, entry.suit, SEQUENCE);
            mark(QUEEN, entry.suit, SEQUENCE);
            break;
        case mtRun:
            for (int rank : {ACEHIGH, TEN, KING, QUEEN, JACK})
                mark(rank, trump, SEQUENCE);
            break;
        default: break;
        }
    }
    // The flag was only borrowed to steer the searches, and it is taken back so that these two
    // cards do not end up marked along with the entry's own.
    for (PinochleCard* card : setAside)
        if (card != nullptr)
            card->markShown = false;
}
