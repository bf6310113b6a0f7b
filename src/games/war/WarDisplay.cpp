/*
 * Shows the War table from the record and offers the play script the pieces of its animation.
 * Refresh lays out both seats from the state: plaque count, stock, card row and battle pieces.
 * Between refreshes the script moves things on its own, and the next Refresh puts them back where
 * the record says. Clicks and keys on a stock end in the game's PlayCard. Init must run first,
 * since the layout calls use the objects it makes without testing for the seats or their stocks.
 */
#include "games/war/WarDisplay.h"

#include "card/TableScript.h"
#include "games/war/WarGame.h"
#include "games/war/WarResources.h"
#include "games/war/WarRoom.h"
#include "games/war/WarState.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "shell/Shell.h"
#include "base/Assert.h"
#include "base/MessageTexts.h"
#include "base/RandomNumbers.h"
#include "veklib/vekCycleLoops.h"
#include "veklib/vekEvent.h"
#include "veklib/vekMotion.h"
#include "veklib/vekPlane.h"
#include "veklib/vekText.h"

#include <algorithm>
#include <cstdlib>
#include <string>

WarDisplay* warDisplay = nullptr;

namespace {

constexpr const char* kSource = "card\\wardisplay";

// Row 0 is seat 0 at the bottom, row 1 is seat 1 at the top. The values follow the field order of
// WarSeatLayout, so a field added or moved there must be moved here too. Pieces stand 82 apart in
// x, as do their bases.
constexpr WarSeatLayout kSeats[WAR_NUM_SEATS] = {
    {120, 309, 34, 223, 226, {339, 421, 503}, 235, {396, 478, 560}, 386, WAR_VIEW_PIECE_SOUTH, WAR_VIEW_HIT_SOUTH, 290,
     330},
    {120, 2, 34, 135, 138, {349, 431, 513}, 9, {393, 475, 557}, 0, WAR_VIEW_PIECE_NORTH, WAR_VIEW_HIT_NORTH, 10, -80},
};
// The first cel of a standing piece by its aim (-2 .. 2); the pictures face each other, so the
// two seats' pictures run the other way round.
constexpr i32 kAimCels[WAR_NUM_SEATS][5] = {{17, 13, 1, 5, 9}, {9, 5, 1, 13, 17}};
// Each aim owns this many cels in a row, which is why the starts in the table above lie 4 apart.
constexpr i32 kFiringFrames = 4;

constexpr i32 kStockPriority = 10;
constexpr i32 kCharacterPriority = 100;
constexpr i32 kPiecePriority = 1000;
constexpr i32 kImpactPriority = 2000;
constexpr i32 kCrossingPriority = 2001;
constexpr i32 kCrossingStartX = 900;
constexpr i32 kCrossingEndX = -150;

vekPlane* MainPlane() { return shell ? shell->pMainPlane : nullptr; }

Character* CharacterOf(int seat) { return shell ? shell->GetCharacter(seat) : nullptr; }

// Null when the shell, the seat's character or its plaque is absent, and callers then do without
// the count.
vekText* PlaqueLine(int seat)
{
    Character* character = CharacterOf(seat);
    Plaque* plaque = character ? character->GetPlaque() : nullptr;
    return plaque ? plaque->GetSecondLine() : nullptr;
}

// lo + RandomBelow(hi - lo): lo is included, hi is not.
i32 Between(i32 lo, i32 hi) { return lo + RandomBelow(hi - lo); }

} // namespace

// ---- The stock ----

bool WarStockDisplay::IsClickable()
{
    // The script test stops a second card from being played while the first is still being
    // animated, since the record already names the next seat to play by then.
    return warState && warRoom && shell && shell->IsPlayerHuman(m_seat) && !warState->IsGameOver() &&
           warState->GetSeatToPlay() == m_seat && !warRoom->IsScriptBusy();
}

void WarStockDisplay::OnClick()
{
    // Tested again here because PlayForSeatToMove calls this on both stocks without asking first.
    // The turn test lets through only the stock whose turn it is.
    if (IsClickable() && warGame)
        warGame->PlayCard();
}

void WarStockDisplay::OnKeyPress(vekEvent* event)
{
    if (event && event->keyCode == WAR_KEY_SPACE && IsClickable()) {
        // The key is claimed only when it plays a card. At other times the event is left
        // unclaimed.
        event->claimed = true;
        OnClick();
    }
}

// ---- A seat ----

const WarSeatLayout& WarDisplay::GetSeatLayout(int seat) { return kSeats[seat == 1 ? 1 : 0]; }

// Aims outside -2 to 2 are clamped so the table index stays within 0 to 4. For aim 1 the index is
// 3, which gives cel 5 for seat 0 and cel 13 for seat 1.
i32 WarPlayerDisplay::GetPieceCel(int seat, int aim)
{
    const int a = aim < -2 ? -2 : aim > 2 ? 2 : aim;
    return kAimCels[seat == 1 ? 1 : 0][a + 2];
}

WarPlayerDisplay::~WarPlayerDisplay()
{
    // Only the cards and the stock belong to this object. The pieces and bases are left to the
    // plane, and deleting them here would free them twice.
    for (WarCardDisplay* card : cards)
        delete card;
    delete stock;
}

void WarPlayerDisplay::Init(int s)
{
    seat = s;
    if (Character* character = CharacterOf(seat))
        character->SetPriority(kCharacterPriority);
    vekPlane* plane = MainPlane();
    for (WarCardDisplay*& card : cards)
        card = new WarCardDisplay(seat, plane);
    const WarSeatLayout& layout = WarDisplay::GetSeatLayout(seat);
    stock = new WarStockDisplay(seat);
    stock->AssignPlane(plane);
    stock->SetPriority(kStockPriority);
    stock->Init();
    stock->Hide();
    // Without a plane the pieces and bases stay null, while the cards and the stock exist all the
    // same. That is why the methods below test the pieces but not the cards.
    if (!plane)
        return;
    for (int i = 0; i < WAR_NUM_PIECES; ++i) {
        // The cast relies on AddView handing back the actor it was given. Pieces must be actors
        // because they take motions and cycles, while the bases stand still and are plain views.
        pieces[i] = static_cast<vekActor*>(plane->AddView(new vekActor, -1, layout.standingView, layout.pieceX[i],
                                                          layout.pieceY, kPiecePriority, 1, 255, true));
        pieces[i]->Hide();
        bases[i] = plane->AddView(nullptr, -1, WAR_VIEW_PIECE_BASE, layout.baseX[i], layout.baseY, 0, 0, 255, false);
        bases[i]->Hide();
    }
}

void WarPlayerDisplay::PlaceCharacter()
{
    Character* character = CharacterOf(seat);
    if (!character || !warState)
        return;
    const WarSeatLayout& layout = WarDisplay::GetSeatLayout(seat);
    character->SetPosition(layout.characterX, layout.characterY);
    character->Show(false, 0);
    // This text is more than a label: AdjustStockCount reads the number back from it while cards
    // are moving.
    if (vekText* line = PlaqueLine(seat))
        line->SetText(std::to_string(warState->CountCards(seat, WAR_STOCK)).c_str());
}

// Rebuilds the seat from the record alone, so it can be called after any animation or restore. The
// stock is shown with its count and no card face.
void WarPlayerDisplay::Layout()
{
    if (!warState)
        return;
    PlaceCharacter();
    const WarSeatLayout& layout = WarDisplay::GetSeatLayout(seat);
    stock->SetPriority(kStockPriority);
    stock->SetPosition(layout.stockX, layout.stockY);
    stock->SetStock(warState->CountCards(seat, WAR_STOCK), HIDDEN_CARD);

    // The row in the order played: a turned-up card, then the cards a war put down behind it.
    int n = 0, up = 0, down = 0;
    // Puts a card into the next free slot. The slot number also sets the priority and the x
    // position, so slot 0 lies at 150, slot 1 at 165 and slot 4 at 210.
    auto place = [&](CardCode card, bool faceDown) {
        WarCardDisplay* display = cards[n];
        display->SetCard(card);
        display->SetFaceDown(faceDown);
        display->SetPriority(n);
        display->SetPosition(WarDisplay::GetTableCardX(n), layout.cardY);
        display->Show();
        ++n;
    };
    // The record keeps turned-up and put-down cards in two separate piles, and this loop weaves
    // them together: one card up, then at most WAR_MAX_DOWN down, then the next one up. A pass
    // that finds both piles used up ends the row. Any other pass places at least one card, and the
    // tests on n keep the row within the array.
    for (int step = 0; step < WAR_PILE_SIZE && n < WAR_PILE_SIZE; ++step) {
        const CardCode faceUp = warState->GetPlayerCard(seat, WAR_FACE_UP, up);
        if (faceUp == EMPTY_CARD && warState->GetPlayerCard(seat, WAR_FACE_DOWN, down) == EMPTY_CARD)
            break;
        if (faceUp != EMPTY_CARD) {
            place(faceUp, false);
            ++up;
        }
        for (int k = 0; k < WAR_MAX_DOWN && n < WAR_PILE_SIZE; ++k) {
            const CardCode faceDown = warState->GetPlayerCard(seat, WAR_FACE_DOWN, down);
            if (faceDown == EMPTY_CARD)
                break;
            place(faceDown, true);
            ++down;
        }
    }
    // Hiding the rest keeps the visible cards in one run from slot 0, which CountVisibleCards
    // needs if its count is to be the next free slot.
    for (; n < WAR_PILE_SIZE; ++n)
        cards[n]->Hide();
    LayoutPieces();
}

void WarPlayerDisplay::LayoutPieces()
{
    // Init makes all the pieces or none, so the first stands for the rest.
    if (!warState || !pieces[0])
        return;
    const WarSeatLayout& layout = WarDisplay::GetSeatLayout(seat);
    const WarSeatRecord& r = warState->GetRecord().seats[seat];
    for (int i = 0; i < WAR_NUM_PIECES; ++i) {
        if (r.pieceHit[i]) {
            pieces[i]->SetView(layout.hitView);
            pieces[i]->SetCel(0);
        } else {
            pieces[i]->SetView(layout.standingView);
            pieces[i]->SetCel(GetPieceCel(seat, r.pieceAim[i]));
        }
        // Level and position are set again along with the picture, so a piece that was moved or
        // faded returns to its place in full.
        pieces[i]->SetLevel(255);
        pieces[i]->SetPosition(layout.pieceX[i], layout.pieceY);
        pieces[i]->Show();
        bases[i]->SetPosition(layout.baseX[i], layout.baseY);
        bases[i]->Show();
    }
}

// Walks round from a random start to the first piece not hit. With start 2 and piece 2 hit it
// tries 0, then 1. The caller must make sure that a piece still stands; if none does, the
// assertion fires and the start index is returned although that piece is hit.
int WarPlayerDisplay::PickStandingPiece()
{
    const int start = RandomBelow(WAR_NUM_PIECES);
    const WarSeatRecord& r = warState->GetRecord().seats[seat];
    for (int step = 0; step < WAR_NUM_PIECES; ++step) {
        const int i = (start + step) % WAR_NUM_PIECES;
        if (!r.pieceHit[i])
            return i;
    }
    Assert("false", kSource, __LINE__);
    return start;
}

void WarPlayerDisplay::AimPiece(int piece, int target)
{
    // The aim is the distance to the target, from -2 to 2: piece 2 firing at target 0 gets -2,
    // which is cel 17 for seat 0. It is kept in the record so that later layouts draw the piece
    // turned the same way.
    warState->Record().seats[seat].pieceAim[piece] = target - piece;
    LayoutPieces();
}

void WarPlayerDisplay::SetFiringFrame(int piece, int frame)
{
    const i32 aim = warState->GetRecord().seats[seat].pieceAim[piece];
    // The remainder lets the caller count frames upwards without a limit. For seat 0 with aim 0,
    // frames 0 to 5 show cels 1, 2, 3, 4, 1, 2.
    pieces[piece]->SetCel(GetPieceCel(seat, aim) + frame % kFiringFrames);
}

void WarPlayerDisplay::Hide()
{
    if (Character* character = CharacterOf(seat))
        character->Hide(true);
    for (WarCardDisplay* card : cards)
        card->Hide();
    stock->Hide();
    // Stops at the first null piece, which covers a seat that was set up without a plane.
    for (int i = 0; i < WAR_NUM_PIECES && pieces[i]; ++i) {
        pieces[i]->Hide();
        bases[i]->Hide();
    }
}

// Takes away movement but leaves everything where it stopped. Layout is what puts the cards and
// pieces back in place.
void WarPlayerDisplay::StopMotions()
{
    for (WarCardDisplay* card : cards)
        card->SetMotion(nullptr);
    for (vekActor* piece : pieces)
        if (piece) {
            piece->SetMotion(nullptr);
            piece->SetCycle(nullptr);
        }
}

int WarPlayerDisplay::CountVisibleCards() const
{
    int n = 0;
    for (const WarCardDisplay* card : cards)
        n += card->IsVisible() ? 1 : 0;
    return n;
}

// ---- The table ----

WarDisplay::~WarDisplay()
{
    for (WarPlayerDisplay* player : players)
        delete player;
}

void WarDisplay::Init()
{
    if (shell)
        shell->SetWindowTitle(GetText(WAR_TEXT_TITLE));
    if (warRoom)
        warRoom->SetPicture(WAR_VIEW_TABLE);
    for (int seat = 0; seat < WAR_NUM_SEATS; ++seat) {
        players[seat] = new WarPlayerDisplay;
        players[seat]->Init(seat);
    }
    if (vekPlane* plane = MainPlane()) {
        impact = plane->AddView(nullptr, -1, WAR_VIEW_NEAR_MISS_B, 0, 0, kImpactPriority, 0, 255, false);
        impact->Hide();
        crossing = static_cast<vekActor*>(
            plane->AddView(new vekActor, -1, WAR_VIEW_CROSSING, kCrossingStartX, 0, kCrossingPriority, 0, 255, false));
        crossing->Hide();
    }
}

// The impact isn't touched here; StopAnimations is the one that hides it.
void WarDisplay::Refresh()
{
    for (WarPlayerDisplay* player : players)
        player->Layout();
    HideCrossing();
}

void WarDisplay::Hide()
{
    for (WarPlayerDisplay* player : players)
        player->Hide();
}

void WarDisplay::PlaceCharacters()
{
    for (WarPlayerDisplay* player : players)
        player->PlaceCharacter();
}

void WarDisplay::StopAnimations()
{
    // The script is detached from its sub script and its wait first, then speech and motions are
    // ended.
    if (vekScript* script = warRoom ? warRoom->GetScript() : nullptr) {
        script->SetSubScript(nullptr);
        script->CancelWait();
    }
    if (shell)
        shell->StopAllSpeech();
    for (WarPlayerDisplay* player : players)
        player->StopMotions();
    if (crossing)
        crossing->SetMotion(nullptr);
    if (impact)
        impact->Hide();
}

// Changes only what is shown. The record can't serve here, because PlayCard changes it before the
// animation starts and its count is already ahead of the cards on screen. A plaque reading 26 with
// a delta of -1 becomes 25. Without a plaque the count is taken as 1 for a visible stock and 0 for
// a hidden one. The result never drops below 0, and the next Layout replaces it with the record's
// count.
void WarDisplay::AdjustStockCount(int seat, int delta)
{
    vekText* line = PlaqueLine(seat);
    WarPlayerDisplay* player = players[seat == 1 ? 1 : 0];
    // The plaque holds the count the table shows while cards are in flight.
    int shown = line ? std::atoi(line->GetText()) : player->stock->IsVisible() ? 1 : 0;
    shown = std::max(shown + delta, 0);
    if (line)
        line->SetText(std::to_string(shown).c_str());
    player->stock->SetStock(shown, HIDDEN_CARD);
}

void WarDisplay::ChooseImpact(i32* view, i32* x, i32* y, int seat, int target, bool war)
{
    // Each pair is a range whose upper end is left out, so a war impact on target 0 has an x from
    // 412 to 427. The x tables go by target piece, the y tables by seat.
    static constexpr i32 kWarX[WAR_NUM_PIECES][2] = {{412, 428}, {495, 509}, {574, 591}};
    static constexpr i32 kMissX[WAR_NUM_PIECES][2] = {{393, 448}, {474, 530}, {556, 611}};
    static constexpr i32 kWarY[WAR_NUM_SEATS][2] = {{367, 388}, {47, 68}};
    static constexpr i32 kMissY[WAR_NUM_SEATS][2] = {{277, 317}, {124, 164}};
    // A target outside the row falls back to piece 0, which keeps the table lookups in bounds.
    const int t = target < 0 || target >= WAR_NUM_PIECES ? 0 : target;
    const int s = seat == 1 ? 1 : 0;
    const i32 (&xs)[2] = war ? kWarX[t] : kMissX[t];
    const i32 (&ys)[2] = war ? kWarY[s] : kMissY[s];
    *x = Between(xs[0], xs[1]);
    *y = Between(ys[0], ys[1]);
    if (war) {
        *view = WAR_VIEW_IMPACT_WAR;
        return;
    }
    const int coin = RandomBelow(2);
    *view = coin == 0 ? WAR_VIEW_NEAR_MISS_B : WAR_VIEW_NEAR_MISS_A;
}

void WarDisplay::StartCrossing(int seat, int hitCount, bool replace, vekScript* script)
{
    if (!crossing)
        return;
    const i32 y = GetSeatLayout(seat).crossingY;
    crossing->Show();
    crossing->cycleSpeed = 20;
    crossing->SetCycle(new vekCycleForwardWithCue(nullptr));
    // The motion is told only where to end, so the figure must be put at its start first. It then
    // walks leftwards from 900 to -150 at a fixed height.
    crossing->SetPosition(kCrossingStartX, y);
    crossing->moveSpeed = 10;
    crossing->SetMotion(new vekMotionTo(script, kCrossingEndX, y, false));
    i32 sound = 0;
    // The end of the game takes precedence over the number of hits. While the game goes on, a
    // count of 0 leaves the sound at 0 and nothing is played; replace matters only for a single
    // hit.
    if (warState && warState->IsGameOver())
        sound = warState->DidHumanWin() ? WAR_SOUND_HUMAN_WON : WAR_SOUND_COMPUTER_WON;
    else if (hitCount == 1)
        sound = replace ? WAR_SOUND_ONE_HIT_REPLACED : WAR_SOUND_ONE_HIT;
    else if (hitCount == 2) {
        const int coin = RandomBelow(2);
        sound = coin == 0 ? WAR_SOUND_TWO_HIT_A : WAR_SOUND_MANY_HIT;
    } else if (hitCount >= 3)
        sound = WAR_SOUND_MANY_HIT;
    if (sound)
        PlayTableSound(sound);
}

void WarDisplay::HideCrossing()
{
    if (!crossing)
        return;
    // The cycle is dropped so that the hidden figure doesn't go on animating.
    crossing->SetCycle(nullptr);
    crossing->Hide();
}

void WarDisplay::PlayForSeatToMove()
{
    // Both stocks are tried in turn, and OnClick does nothing for a seat that may not play.
    for (WarPlayerDisplay* player : players)
        player->stock->OnClick();
}
