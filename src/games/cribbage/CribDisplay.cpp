/*
 * Draws the Cribbage table from the state of cribGame and passes the player's input back to it.
 * Init builds the board, deck, pegs, tray, texts and card displays once; from then on Refresh
 * re-reads the game and moves, shows or hides those same objects, so a change in the game needs a
 * Refresh to be seen. Card releases and button clicks go to the game first and refresh afterwards.
 * Panels and dialogs are made on demand over the table, placed so that they cover little of the
 * cards being counted.
 */
#include "games/cribbage/CribDisplay.h"

#include "card/TableText.h"
#include "games/cribbage/CribCountDialogs.h"
#include "games/cribbage/CribGame.h"
#include "games/cribbage/CribResources.h"
#include "games/cribbage/CribRoom.h"
#include "games/cribbage/CribScoreLines.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "shell/Shell.h"
#include "shell/WholeText.h"
#include "base/MessageTexts.h"
#include "veklib/vekButton.h"
#include "veklib/vekPlane.h"
#include "veklib/vekShell.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <algorithm>
#include <cstdlib>

CribDisplay* cribDisplay = nullptr;

namespace {

// The board along the right edge, and the room the dialogs leave beside it.
constexpr i32 kBoardX = 481;
constexpr i32 kBoardGap = 8;

constexpr i32 FONT_LABEL = 31;
constexpr i32 FONT_PRESSED = 69;
constexpr i32 FONT_DISABLED = 66;
constexpr i32 FONT_CAPTION = 73;

constexpr i32 kCharacterPriority = 100;
// In these pairs index 0 is the bottom seat and index 1 the top one, as in the game's player
// numbers.
constexpr ShellPoint kCharacterPlaces[CRIB_NUM_SEATS] = {{57, 322}, {57, 24}};
constexpr ShellPoint kHandOrigins[2] = {{179, 341}, {179, 46}};
constexpr ShellPoint kDeck{41, 192};
constexpr ShellPoint kDeckBase{30, 192};
constexpr ShellPoint kTray{227, 162};
constexpr ShellPoint kTrayCard{277, 190};
constexpr ShellPoint kTrayOk{263, 285};
constexpr ShellPoint kCountBox{117, 196};
constexpr ShellPoint kCountText{134, 205};
constexpr ShellPoint kGo{117, 239};
constexpr ShellPoint kMarkers[2] = {{143, 374}, {143, 76}};
constexpr i32 kCribX = 359;
constexpr i32 kRowX = 235;
constexpr i32 kShowRowX = 224;
// The bottom player's pegged row is the lower one, at 244.
constexpr i32 kRowY[2] = {244, 145};
constexpr i32 kCardStep = 20;
constexpr i32 kTrayStep = 15;
constexpr i32 kCountGap = 14;
// The prompt over the crib tray, in the one-line bubble.
constexpr ShellPoint kTrayPrompt{182, 129};
constexpr i32 kTrayPromptWidth = 226;
constexpr i32 kBubbleX = 228;
// The peg picture's point stands in the hole.
constexpr i32 kPegDx = -4;
constexpr i32 kPegDy = -15;
constexpr ShellPoint kHandScore{300, 109};
constexpr i32 kCountDialogY = 209;
// Inside the panels' gold rule, and below their title band.
constexpr i32 kPanelMargin = 14;
constexpr i32 kFirstLine = 37;
// The panels stay between the menu bar and the top of the table.
constexpr i32 kPanelTop = 8;
constexpr i32 kPanelBottom = 452;

// Null without a shell. The Add helpers below then return null too, which is why their results are
// tested before use.
vekPlane* MainPlane() { return VEKshell ? VEKshell->pMainPlane : nullptr; }

vekView* AddTableView(i32 view, ShellPoint at, i32 priority)
{
    vekPlane* plane = MainPlane();
    return plane ? plane->AddView(nullptr, -1, view, at.x, at.y, priority, 0, 255, false) : nullptr;
}

vekButton* AddTableButton(i32 id, i32 view, ShellPoint at, i32 priority, const char* label, char hotkey)
{
    vekPlane* plane = MainPlane();
    if (!plane)
        return nullptr;
    // A button without a label carries its text in its picture, so it gets no label font and no
    // margins.
    vekButton* button = plane->AddButton(nullptr, id, view, at.x, at.y, priority, label, label ? FONT_LABEL : -1,
                                         FONT_PRESSED, FONT_DISABLED, FONT_LABEL, hotkey);
    if (button && label)
        button->SetLabelMargins(-1, 0);
    return button;
}

vekText* AddTableText(const char* text, i32 font, i32 width, i32 height, ShellPoint at, i32 priority, u32 alignment)
{
    vekPlane* plane = MainPlane();
    return plane ? plane->AddText(nullptr, -1, text, font, width, height, at.x, at.y, priority, alignment, -1) : nullptr;
}

template <class Feature>
void Remove(Feature*& feature)
{
    // The pointer's static type picks the plane's matching call at compile time. The pointer is
    // cleared in any case, so a second Remove of the same member does nothing.
    vekPlane* plane = MainPlane();
    if (feature && plane) {
        if constexpr (std::is_same_v<Feature, vekButton>)
            plane->RemoveButton(feature, -1);
        else if constexpr (std::is_same_v<Feature, vekText>)
            plane->RemoveText(feature, -1);
        else
            plane->RemoveView(feature, -1);
    }
    feature = nullptr;
}

void ShowIf(vekFeature* feature, bool shown)
{
    if (!feature)
        return;
    if (shown)
        feature->Show();
    else
        feature->Hide();
}

// The player's peg colour: the logged-in player's choice for the bottom seat, the other for the top.
i32 PegColour(i32 player)
{
    // The colours are 0 and 1, so 1 - bottom is the one the bottom player did not take. Without a
    // game the bottom seat gets 0.
    const i32 bottom = cribGame ? cribGame->GetPegColour() : 0;
    return player == 0 ? bottom : 1 - bottom;
}

const char* PlayerName(i32 player) { return shell ? shell->GetPlayerName(player) : ""; }

} // namespace

CardCode CribCardCode(const CribCard& card)
{
    // Translates the rules' suit numbers into the card library's constants by position; the mask
    // keeps the index inside the table.
    constexpr int kSuits[4] = {SPADES, CLUBS, DIAMONDS, HEARTS};
    return MakeCard(card.rank, kSuits[card.suit & 3]);
}

// Cards.

CribCardDisplay::CribCardDisplay(CribCard* card) : CardDisplay(0, MainPlane()), m_cribCard(card)
{
    SetCard(CribCardCode(*card));
}

bool CribCardDisplay::IsClickable()
{
    // A card answers only while no script is running in the room and the game itself accepts the
    // card at this moment.
    return cribGame && cribRoom && !cribRoom->IsScriptBusy() && cribGame->IsCardClickable(*m_cribCard);
}

void CribCardDisplay::OnRightClick()
{
    cribGame->OnCardClicked(*m_cribCard);
    if (cribDisplay)
        cribDisplay->Refresh();
}

void CribCardDisplay::OnLeftRelease()
{
    const Rect& r = GetRect();
    // The rectangle's right and bottom lie one past the card, while the game is given the last
    // pixel inside: 100 to 171 becomes 100 to 170. The centre is passed along with it.
    const CribRect rect{r.left, r.top, r.right - 1, r.bottom - 1};
    cribGame->OnCardReleased(*m_cribCard, rect, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    // Taken or not, the card stands where the game now puts it.
    if (cribDisplay)
        cribDisplay->Refresh();
}

// The table.

CribDisplay::~CribDisplay()
{
    // Dialogs and panels go first, since they lie over the table. The card displays were made with
    // new and are deleted here, while the views, texts and buttons were added through the main
    // plane and are taken off it by Remove.
    CloseDialogs();
    for (CribCardDisplay*& card : m_cards) {
        delete card;
        card = nullptr;
    }
    delete m_deckBack;
    m_deckBack = nullptr;
    for (auto& pegs : m_pegs)
        for (vekView*& peg : pegs)
            Remove(peg);
    for (vekView*& marker : m_markers)
        Remove(marker);
    for (vekText*& line : m_bubbleLines)
        Remove(line);
    Remove(m_bubble);
    Remove(m_trayPrompt);
    Remove(m_trayPromptBox);
    Remove(m_go);
    Remove(m_countText);
    Remove(m_countBox);
    Remove(m_trayOk);
    Remove(m_tray);
    Remove(m_deckBase);
    Remove(m_board);
}

void CribDisplay::Init()
{
    m_board = AddTableView(CRIB_VIEW_BOARD, {kBoardX, 0}, 1);
    m_deckBase = AddTableView(CRIB_VIEW_DECK_BASE, kDeckBase, 1);
    m_deckBack = new CardDisplay(0, MainPlane());
    // The deck is drawn as a single face-down card that stands for whatever is left in it.
    m_deckBack->SetCard(HIDDEN_CARD);
    m_deckBack->SetFaceDown(true);
    m_deckBack->SetPosition(kDeck.x, kDeck.y);
    m_deckBack->SetPriority(2);
    m_deckBack->Show();
    for (i32 player = 0; player < 2; ++player) {
        // Picture and place are only a start: RefreshPegs, reached through the Refresh at the end,
        // sets the real colour, hole and priority.
        for (vekView*& peg : m_pegs[player])
            peg = AddTableView(CRIB_VIEW_PEGS[0], {0, 0}, 3);
        m_markers[player] = AddTableView(CRIB_VIEW_MARKERS[0], kMarkers[player], 1);
    }
    m_tray = AddTableView(CRIB_VIEW_TRAY, kTray, 1);
    // Key code 13 is Enter, so it works as this button's hotkey.
    m_trayOk = AddTableButton(CRIB_BUTTON_TRAY_OK, CRIB_VIEW_TRAY_OK, kTrayOk, 2, nullptr, 13);
    m_countBox = AddTableView(CRIB_VIEW_COUNT_BOX, kCountBox, 1);
    m_countText = AddTableText("", FONT_LABEL, 75, 15, kCountText, 2, kAlignLeft | kAlignVCenter);
    m_go = AddTableButton(CRIB_BUTTON_GO, CRIB_VIEW_GO, kGo, 5, nullptr, 'G');
    m_trayPromptBox = AddTableView(CRIB_VIEW_TRAY_PROMPT, kTrayPrompt, 50);
    m_trayPrompt = AddTableText("", FONT_LABEL, kTrayPromptWidth, 15, {kTrayPrompt.x + 7, kTrayPrompt.y + 8}, 51,
                                kAlignHCenter);
    m_bubble = AddTableView(CRIB_VIEW_BUBBLE, {kBubbleX, 165}, 50);
    for (i32 i = 0; i < 3; ++i)
        m_bubbleLines[i] = AddTableText("", FONT_LABEL, 150, 15, {kBubbleX + 15, 173 + 18 * i}, 51, kAlignLeft);
    for (i32 i = 0; i < CribDeck::kSize && cribGame; ++i) {
        // Index i must match GetCard's formula, suit * 13 + rank - 1. Place 23 holds rank 11 of
        // suit 1, and 1 * 13 + 11 - 1 is 23 again. The displays start hidden, and without a game
        // none are made.
        CribCard* card = cribGame->Deck().Find(i % 13 + 1, i / 13);
        m_cards[static_cast<size_t>(i)] = new CribCardDisplay(card);
        m_cards[static_cast<size_t>(i)]->Hide();
    }
    PlaceCharacters();
    Refresh();
}

// A hole at 500, 300 puts the picture's corner at 496, 285.
ShellPoint CribDisplay::GetPegPoint(const CribHole& hole) { return {hole.x + kPegDx, hole.y + kPegDy}; }

ShellPoint CribDisplay::GetCharacterPlace(i32 seat) { return kCharacterPlaces[seat == 0 ? 0 : 1]; }

void CribDisplay::PlaceCharacters()
{
    for (i32 seat = 0; seat < CRIB_NUM_SEATS; ++seat)
        if (Character* character = shell ? shell->GetCharacter(seat) : nullptr) {
            // Priority 100 draws the characters above the cards and the bubble but below the
            // panels, which start at 300.
            character->SetPriority(kCharacterPriority);
            character->SetPosition(kCharacterPlaces[seat].x, kCharacterPlaces[seat].y);
        }
}

CribCardDisplay* CribDisplay::GetCard(const CribCard* card) const
{
    if (!card)
        return nullptr;
    // Finds the display by rank and suit rather than by deal order, so a shuffle does not disturb
    // it.
    const i32 index = card->suit * 13 + card->rank - 1;
    return index >= 0 && index < CribDeck::kSize ? m_cards[static_cast<size_t>(index)] : nullptr;
}

void CribDisplay::Refresh()
{
    if (!cribGame)
        return;
    // Everything is worked out afresh from the game and nothing is carried over from the last
    // call, so Refresh may be repeated at any time.
    RefreshPegs();
    RefreshCards();
    RefreshBubble();
    CribGame& game = *cribGame;
    ShowIf(m_tray, game.IsTrayShown());
    ShowIf(m_trayOk, game.IsTrayShown());
    RefreshTrayPrompt();
    RefreshScorePlates();
    // The tray can be confirmed only with exactly two cards in it and while the game takes input;
    // the tray itself stays visible otherwise.
    if (m_trayOk)
        m_trayOk->SetEnabled(game.GetTrayCount() == 2 && game.IsInputOpen());
    ShowIf(m_countBox, game.IsCountShown());
    ShowIf(m_countText, game.IsCountShown());
    if (m_countText)
        m_countText->SetText(FormatTableText(GetText(CRIB_TEXT_COUNT), {std::to_string(game.Trick().GetCount())}).c_str());
    ShowIf(m_go, game.IsGoShown());
    if (m_go)
        m_go->SetEnabled(game.IsGoEnabled());
}

// Whose crib the two cards go to, while the human chooses them.
void CribDisplay::RefreshTrayPrompt()
{
    const CribGame& game = *cribGame;
    const bool shown = game.IsTrayShown() && game.IsInputOpen();
    ShowIf(m_trayPromptBox, shown);
    ShowIf(m_trayPrompt, shown);
    if (!shown || !m_trayPrompt)
        return;
    // The dealer owns the crib, so the wording depends on whether the player now choosing is also
    // the dealer.
    const i32 dealer = game.GetDealerIndex();
    std::string text = dealer == game.GetTurnIndex()
                           ? std::string(GetText(CRIB_TEXT_TRAY_PROMPT_OWN))
                           : FormatTableText(GetText(CRIB_TEXT_TRAY_PROMPT), {PlayerName(dealer)});
    i32 width = 0, height = 0;
    // A long name can make the prompt wider than the bubble or wrap it onto a second line, so it
    // is measured first and replaced by the short text, which carries no name.
    m_trayPrompt->MeasureText(text.c_str(), &width, &height);
    if (width > kTrayPromptWidth || height > 15)
        text = GetText(CRIB_TEXT_TRAY_PROMPT_SHORT);
    m_trayPrompt->SetText(text.c_str());
}

// The pegs tell the scores; the name plates say them in numbers too.
void CribDisplay::RefreshScorePlates()
{
    for (i32 seat = 0; seat < CRIB_NUM_SEATS; ++seat) {
        Character* character = shell ? shell->GetCharacter(seat) : nullptr;
        // A seat without a character, plaque or second line is passed over.
        Plaque* plaque = character ? character->GetPlaque() : nullptr;
        if (vekText* line = plaque ? plaque->GetSecondLine() : nullptr)
            line->SetText(
                FormatTableText(GetText(CRIB_TEXT_SCORE_PLATE), {std::to_string(cribGame->Player(seat).GetScore())})
                    .c_str());
    }
}

void CribDisplay::RefreshPegs()
{
    for (i32 player = 0; player < 2; ++player) {
        const CribPlayer& p = cribGame->Player(player);
        // The colour is read again at each refresh, so a changed choice reaches pegs and markers
        // without rebuilding them.
        const i32 view = CRIB_VIEW_PEGS[PegColour(player)];
        for (i32 i = 0; i < CribPlayer::kNumPegs; ++i) {
            vekView* peg = m_pegs[player][i];
            if (!peg)
                continue;
            peg->SetView(view);
            const ShellPoint at = GetPegPoint(p.Peg(i).place);
            peg->SetPosition(at.x, at.y);
            // The game decides which peg lies on top where pictures overlap.
            peg->SetPriority(p.Peg(i).priority);
            peg->Show();
        }
        if (m_markers[player])
            m_markers[player]->SetView(CRIB_VIEW_MARKERS[PegColour(player)]);
    }
}

void CribDisplay::ShowCard(const CribCard* card, i32 x, i32 y, i32 priority, bool faceUp)
{
    CribCardDisplay* display = GetCard(card);
    if (!display)
        return;
    display->SetFaceDown(!faceUp);
    display->SetPosition(x, y);
    display->SetPriority(priority);
    display->Show();
}

void CribDisplay::RefreshCards()
{
    // All cards are hidden first, and those with a place are shown again below. A card that is
    // still in the deck thus stays out of sight without being named anywhere.
    for (CribCardDisplay* card : m_cards)
        if (card)
            card->Hide();
    CribGame& game = *cribGame;
    // Counted over both players, so that cards from either hand share one fan in the tray: the
    // first at x 277 with priority 11, the second at 292 with priority 12.
    i32 trayed = 0;
    for (i32 player = 0; player < 2; ++player) {
        const CribHand& hand = game.Player(player).Hand();
        i32 place = 0;
        const bool descending = game.GetHandOrder() == 2;
        for (i32 k = 0; k < hand.Size(); ++k) {
            // Order 2 walks the hand backwards; the hand itself keeps its order, so the game's
            // indices are unaffected.
            const CribCard* card = hand.At(descending ? hand.Size() - 1 - k : k);
            // These cards are drawn further down, from the crib and the pegged list. Leaving them
            // out here without advancing the place closes the gap: with the third card played, the
            // fourth moves to 179 + 20 * 2 = 219.
            if (card->inCrib || card->played)
                continue;
            if (card->inTray) {
                ShowCard(card, kTrayCard.x + kTrayStep * trayed, kTrayCard.y, 11 + trayed, card->faceUp);
                ++trayed;
                continue;
            }
            ShowCard(card, kHandOrigins[player].x + kCardStep * place, kHandOrigins[player].y, 5 + place,
                     card->faceUp);
            ++place;
        }
    }
    // The crib lies level with the dealer's hand, to the right of it: six cards starting at 179
    // put the last at 279, and the crib starts at 359.
    const i32 dealer = game.GetDealerIndex() == 1 ? 1 : 0;
    const CribHand& crib = game.Crib();
    for (i32 k = 0; k < crib.Size(); ++k)
        ShowCard(crib.At(k), kCribX + kCardStep * k, kHandOrigins[dealer].y, 5 + k, crib.At(k)->faceUp);
    // Each count starts a little apart from the last; while the pegging runs the counts done
    // lie face down, as players turn them over at the table.
    const std::vector<CribCard*>& pegged = game.Pegged();
    const bool pegging = game.Trick().GetTotal() < CribTrick::kMaxCards;
    // Index of the last card that opened a count. If counts open at 0 and 4, cards 0 to 3 lie face
    // down and those from 4 on face up.
    i32 current = 0;
    for (i32 i = 0; i < static_cast<i32>(pegged.size()); ++i)
        if (game.OpensCount(i))
            current = i;
    // At the show each row is one hand again, a little to the left so that the breakdown beside
    // it leaves every index in sight.
    const i32 rowStart = pegging ? kRowX : kShowRowX;
    std::array<i32, 2> rowX{rowStart, rowStart};
    i32 priority = 20;
    for (i32 i = 0; i < static_cast<i32>(pegged.size()); ++i) {
        const CribCard* card = pegged[static_cast<size_t>(i)];
        const i32 row = card->owner == 1 ? 1 : 0;
        // The gap goes into both rows to keep the counts apart in each, but a row still empty
        // stays at its start. A row whose next card would stand at 275 continues at 289.
        if (pegging && i > 0 && game.OpensCount(i))
            for (i32 each = 0; each < 2; ++each)
                if (rowX[each] > kRowX)
                    rowX[each] += kCountGap;
        // The priority rises in the order of play across both rows, so within a row a later card
        // overlaps an earlier one. Once the pegging is over, all are turned up.
        ShowCard(card, rowX[row], kRowY[row], priority++, !pegging || i >= current);
        rowX[row] += kCardStep;
    }
    // The starter lies on the deck's own spot; priority 5 puts it over the card back, which has 2.
    if (const CribCard* starter = game.GetStarter())
        ShowCard(starter, kDeck.x, kDeck.y, 5, true);
}

void CribDisplay::RefreshBubble()
{
    const CribBubble& bubble = cribGame->GetBubble();
    // The bubble has three text lines, so further texts are dropped.
    const i32 lines = std::min<i32>(static_cast<i32>(bubble.texts.size()), 3);
    ShowIf(m_bubble, bubble.shown && lines > 0);
    if (m_bubble && lines > 0) {
        // The bubble pictures for one, two and three lines follow each other in number, so the
        // line count selects the picture.
        m_bubble->SetView(CRIB_VIEW_BUBBLE + lines - 1);
        m_bubble->SetPosition(kBubbleX, bubble.top);
    }
    for (i32 i = 0; i < 3; ++i) {
        vekText* line = m_bubbleLines[i];
        if (!line)
            continue;
        const bool shown = bubble.shown && i < lines;
        ShowIf(line, shown);
        if (!shown)
            continue;
        // A text without a matching value is formatted with 0.
        const i32 value = i < static_cast<i32>(bubble.values.size()) ? bubble.values[i] : 0;
        line->SetPosition(kBubbleX + 15, bubble.top + 8 + 18 * i);
        line->SetText(FormatTableText(GetText(bubble.texts[i]), {std::to_string(value)}).c_str());
    }
}

void CribDisplay::OpenPanel(CribPanel& panel, i32 view, i32 okId, ShellPoint ok, const std::vector<CribPanelLine>& lines,
                            ShellPoint place)
{
    // An earlier opening of the same panel is cleared first, or its texts and button would be left
    // on the plane with nothing pointing to them.
    ClosePanel(panel);
    ShellPoint at = place;
    panel.view = AddTableView(view, at, 300);
    // The standings ignore the place passed in and are centred on the 640 by 480 screen by the
    // size of their picture: one 256 wide starts at 192. This comes before the texts and button,
    // which are placed relative to it.
    if (panel.view && okId == CRIB_BUTTON_STANDINGS_OK) {
        const Rect& r = panel.view->GetRect();
        at = {(640 - (r.right - r.left)) / 2, (480 - (r.bottom - r.top)) / 2};
        panel.view->SetPosition(at.x, at.y);
    }
    for (const CribPanelLine& line : lines) {
        vekText* text = AddTableText(line.text.c_str(), line.font, line.width, line.height,
                                     {at.x + line.x, at.y + line.y}, 301, line.alignment);
        // A long name would wrap out of sight in the caption font: the title takes a smaller
        // font of ours before it is shortened.
        if (text && line.font == FONT_CAPTION)
            SetTextWhole(text, line.text.c_str(), {FONT_CAPTION, FONT_LABEL, kSmallPrintFont, kSmallestPrintFont});
        // Stored even when null, so that an index into the panel's lines stays equal to the index
        // in the list passed in; ShowStandings relies on this.
        panel.lines.push_back(text);
    }
    panel.ok = AddTableButton(okId, CRIB_VIEW_DIALOG_BUTTON, {at.x + ok.x, at.y + ok.y}, 302, GetText(CRIB_TEXT_OK), 13);
}

void CribDisplay::ClosePanel(CribPanel& panel)
{
    // Works on a panel that was never opened as well, since Remove accepts null pointers and the
    // list is then empty.
    for (vekText*& line : panel.lines)
        Remove(line);
    panel.lines.clear();
    Remove(panel.ok);
    Remove(panel.marker);
    Remove(panel.view);
}

void CribDisplay::CloseDialogs()
{
    ClosePanel(m_handScore);
    ClosePanel(m_standings);
    // Takes the dialogs away without giving the game an answer, unlike a click on their OK.
    for (vekDialogBox* dialog : {static_cast<vekDialogBox*>(m_countDialog), static_cast<vekDialogBox*>(m_quickCounts)})
        if (dialog)
            dialog->Dispose();
    m_countDialog = nullptr;
    m_quickCounts = nullptr;
}

void CribDisplay::OpenCountDialog(i32 points, bool isCrib, bool quick)
{
    // One claim at a time: a further request is ignored until ForgetDialog or CloseDialogs has
    // cleared the pointer.
    if (m_countDialog)
        return;
    m_countDialog = quick ? new QuickMugginsScoreDialog : new MugginsScoreDialog;
    // Build has to come before the placing, which asks the dialog for its width and height.
    m_countDialog->Build(points, isCrib);
    // Left of the board, whose peg tracks stay in view while the hand is counted, and off the
    // cards counted.
    const ShellPoint at = CountBoxPlace(isCrib, {kBoardX - kBoardGap - m_countDialog->GetWidth(), kCountDialogY},
                                        m_countDialog->GetWidth(), m_countDialog->GetHeight());
    m_countDialog->MoveTo(at.x, at.y);
    m_countDialog->Open();
}

void CribDisplay::ShowQuickCounts()
{
    if (m_quickCounts)
        return;
    m_quickCounts = new CribQuickCountsDialog;
    m_quickCounts->Build();
    // The right edge ends at 473, eight pixels short of the board.
    m_quickCounts->MoveTo(kBoardX - kBoardGap - m_quickCounts->GetWidth(), 155);
    m_quickCounts->Open();
}

void CribDisplay::ForgetDialog(const vekDialogBox* dialog)
{
    // Called by a dialog about to dispose of itself. Only the matching pointer is cleared, so the
    // other dialog stays known.
    if (dialog == m_countDialog)
        m_countDialog = nullptr;
    if (dialog == m_quickCounts)
        m_quickCounts = nullptr;
}

// The cards a count takes in: the hand's pegged row or the crib, and the starter.
std::vector<Rect> CribDisplay::CountedCards(bool isCrib) const
{
    // The rectangles are those on screen now, so the cards must have been refreshed since they
    // last moved for the answer to fit.
    std::vector<Rect> counted;
    const CribGame& game = *cribGame;
    if (isCrib) {
        const CribHand& crib = cribGame->Crib();
        for (i32 k = 0; k < crib.Size(); ++k)
            if (const CribCardDisplay* card = GetCard(crib.At(k)))
                counted.push_back(card->GetRect());
    } else {
        // The player whose turn it is has his hand counted, so the opponent's pegged cards are
        // left out.
        for (const CribCard* card : game.Pegged())
            if (const CribCardDisplay* shown = card->owner == game.GetTurnIndex() ? GetCard(card) : nullptr)
                counted.push_back(shown->GetRect());
    }
    if (const CribCardDisplay* starter = GetCard(game.GetStarter()))
        counted.push_back(starter->GetRect());
    return counted;
}

// A box of the count stands beside the table's middle where it covers least of the cards
// counted, the nearest such place to its usual one; it keeps its column.
ShellPoint CribDisplay::CountBoxPlace(bool isCrib, ShellPoint usual, i32 width, i32 height) const
{
    const std::vector<Rect> counted = CountedCards(isCrib);
    ShellPoint best = usual;
    // A cover of -1 means that no height has been tried yet. A box too tall for the space between
    // the limits never enters the loop and keeps its usual place.
    i64 bestCover = -1;
    // A box 170 high is tried at each y from 8 to 282.
    for (i32 y = kPanelTop; y + height <= kPanelBottom; ++y) {
        i64 cover = 0;
        for (const Rect& r : counted) {
            // Width and height of the overlap with the box; zero or less in either means they do
            // not touch. An overlap of 20 by 50 adds 1000.
            const i32 w = std::min<i32>(r.right, usual.x + width) - std::max<i32>(r.left, usual.x);
            const i32 h = std::min<i32>(r.bottom, y + height) - std::max<i32>(r.top, y);
            if (w > 0 && h > 0)
                cover += static_cast<i64>(w) * h;
        }
        // Less cover wins, and equal cover goes to the height nearer the usual one. With no cards
        // to avoid, all heights tie at 0 and the usual one wins if it lies within the limits.
        if (bestCover < 0 || cover < bestCover ||
            (cover == bestCover && std::abs(y - usual.y) < std::abs(best.y - usual.y))) {
            bestCover = cover;
            best = {usual.x, y};
        }
    }
    return best;
}

void CribDisplay::ShowHandScore(bool isCrib, i32 size)
{
    CribGame& game = *cribGame;
    std::vector<CribPanelLine> lines;
    lines.push_back({FormatTableText(GetText(isCrib ? CRIB_TEXT_CRIB_TITLE : CRIB_TEXT_HAND_TITLE),
                                     {PlayerName(game.GetTurnIndex())}),
                     kPanelMargin, 3, 168 - 2 * kPanelMargin, 25, FONT_CAPTION, kAlignHCenter | kAlignVCenter});
    const std::vector<CribScoreLine> scored = CribScoreLines(game.GetShowBreakdown());
    // A hand worth nothing still gets a line, so the panel is not left with a bare title.
    if (scored.empty())
        lines.push_back({GetText(CRIB_TEXT_NO_POINTS), kPanelMargin, kFirstLine, 168 - 2 * kPanelMargin, 15, FONT_LABEL,
                         kAlignLeft});
    // Lines follow every 20 pixels from 37, so the fifth stands at 117. Each shows the total
    // reached so far rather than its own points.
    for (size_t i = 0; i < scored.size(); ++i)
        lines.push_back({FormatTableText(GetText(scored[i].text), {std::to_string(scored[i].runningTotal)}),
                         kPanelMargin, kFirstLine + 20 * static_cast<i32>(i), 168 - 2 * kPanelMargin, 15, FONT_LABEL,
                         kAlignLeft});
    constexpr i32 kHeights[3] = {170, 275, 370};
    // Each larger size moves the OK button down by 100, to 139, 239 or 339. The panel's place is
    // worked out from the height belonging to that size, so that it avoids the cards counted.
    OpenPanel(m_handScore, CRIB_VIEW_HAND_SCORE + size, CRIB_BUTTON_HAND_SCORE_OK, {42, 139 + 100 * size}, lines,
              CountBoxPlace(isCrib, kHandScore, 168, kHeights[std::clamp(size, 0, 2)]));
}

void CribDisplay::ShowStandings()
{
    CribGame& game = *cribGame;
    // Meant for a finished game: whenever player 0 has not won, player 1 is named as the winner.
    const i32 winner = game.Player(0).HasWon() ? 0 : 1;
    std::vector<CribPanelLine> lines;
    lines.push_back({FormatTableText(GetText(CRIB_TEXT_STANDINGS_TITLE), {PlayerName(winner)}), kPanelMargin - 4, 3,
                     256 - 2 * (kPanelMargin - 4), 25, FONT_CAPTION, kAlignHCenter | kAlignVCenter});
    // The order of the lines matters. After the title at 0 come name and score of player 0 at 1
    // and 2, then those of player 1 at 3 and 4, and the marker below finds the winner's score as 2
    // + 2 * winner.
    for (i32 player = 0; player < 2; ++player) {
        const i32 y = 45 + 40 * player;
        lines.push_back({PlayerName(player), kPanelMargin, y, 170, 20, FONT_LABEL, kAlignLeft | kAlignVCenter});
        lines.push_back({std::to_string(game.Player(player).GetScore()), 188, y, 256 - kPanelMargin - 188, 20, FONT_LABEL,
                         kAlignRight | kAlignVCenter});
    }
    OpenPanel(m_standings, CRIB_VIEW_STANDINGS, CRIB_BUTTON_STANDINGS_OK, {87, 132}, lines, kHandScore);
    // Ten pixels left of and six above the winner's score.
    const size_t score = 2 + 2 * static_cast<size_t>(winner);
    // The marker is placed from the text on screen because the panel was centred after its place
    // was passed in. It belongs to the panel, so ClosePanel removes it too.
    if (score < m_standings.lines.size() && m_standings.lines[score]) {
        const vekText* text = m_standings.lines[score];
        m_standings.marker = AddTableView(CRIB_VIEW_WINNER_MARKER, {text->GetRect().left - 10, text->GetRect().top - 6}, 302);
    }
}

void CribDisplay::OnButtonClicked(i32 id)
{
    if (!cribGame)
        return;
    switch (id) {
    case CRIB_BUTTON_TRAY_OK:
        // Tested again at the click, so a tray that does not hold exactly two cards is never
        // confirmed.
        if (cribGame->GetTrayCount() == 2)
            cribGame->ConfirmCrib();
        break;
    case CRIB_BUTTON_GO:
        if (cribGame->IsGoEnabled())
            cribGame->SubmitGo();
        break;
    case CRIB_BUTTON_HAND_SCORE_OK:
        // The panel closes before the game is told, so that one the game opens in answer is not
        // closed by this same click.
        ClosePanel(m_handScore);
        cribGame->AcknowledgeHandScore();
        break;
    case CRIB_BUTTON_STANDINGS_OK:
        ClosePanel(m_standings);
        cribGame->CloseStandings();
        break;
    default:
        // An unknown id changes nothing, so the refresh is skipped as well.
        return;
    }
    Refresh();
}
