/*
 * Builds the Go Fish table on screen and redraws it from the game state. GoFishDisplay owns the
 * shared card pool, the effects, the fish and the standings, and has one GoFishPlayerDisplay per
 * seat. Refresh rewinds the pool, lets the seats take cards in turn and hides the rest, so a card
 * taken earlier may serve another hand afterwards. Init must run before Refresh and Reset; Reset
 * halts movement and speech without redrawing the hands.
 */
#include "games/gofish/GoFishDisplay.h"

#include "base/Assert.h"
#include "base/MessageTexts.h"
#include "card/CardRoom.h"
#include "card/TableContext.h"
#include "games/gofish/GoFishGame.h"
#include "games/gofish/GoFishResources.h"
#include "games/gofish/GoFishState.h"
#include "shell/Character.h"
#include "shell/DialogFrame.h"
#include "shell/Shell.h"
#include "shell/WholeText.h"
#include "veklib/vekPlane.h"
#include "veklib/vekShell.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <algorithm>
#include <string>

GoFishDisplay* goFishDisplay = nullptr;

namespace {

constexpr const char* kSource = "card\\GoFishDisplay";
constexpr i32 kCharacterPriority = 100;
constexpr i32 kPlaquePriority = 400;
constexpr i32 kCrabPriority = kPlaquePriority - 50;
constexpr i32 kSparklePriority = 200;
constexpr int kRowLength = 13;
// The table's line of words: above South's hand (its second row starts at y 300), clear of the
// side boards, on the foreground's driftwood plank, which the fish swim behind; in front of the
// cards flying past. Cream title letters with a shadow, read on the dark wood.
constexpr i32 kTableLineFont = 25;
constexpr i32 kTableLineX = 150;
constexpr i32 kTableLineY = 264;
constexpr i32 kTableLineWidth = 340;
constexpr i32 kTableLineHeight = 34;
constexpr i32 kTableLinePriority = 1000;
// The shadow of a line's last letter reaches past its measured width (the font's spacing is
// negative): a centred line keeps that much room on either side.
constexpr i32 kTableLineShadowRoom = 6;

constexpr GoFishSeatLayout kLayouts[GOFISH_NUM_PLAYERS] = {
    {186, 321, 288, 320, 1, 0},
    {15, 149, 115, 104, 0, 1},
    {312, 10, 266, 25, 1, 1},
    {525, 149, 500, 104, 0, 1},
};

// plaqueCel is used for the turn marker, which shares the plaque's position.
struct SeatPlacement {
    int plaqueX, plaqueY, plaqueCel;
    int balloonX, balloonY, balloonCel;
};
constexpr SeatPlacement kPlacements[GOFISH_NUM_PLAYERS] = {
    {175, 375, 2, 0, 0, 0},
    {-3, 206, 0, 80, 42, 3},
    {293, 67, 3, 380, -33, 4},
    {507, 207, 1, 330, 42, 2},
};

Character* SeatCharacter(int seat) { return shell ? shell->GetCharacter(seat) : nullptr; }

bool IsHuman(int seat) { return GetTableContext().IsPlayerHuman(seat); }

template <class Part>
void Delete(Part*& part)
{
    delete part;
    part = nullptr;
}

} // namespace

// Copies the seat's fixed layout and drops the compact form when all hands are shown. That flag is
// read through goFishDisplay, so while the pointer is null a compact seat stays compact. A bad
// seat asserts and still fills out, with seat 0's layout.
void GoFishDisplay::GetSeatLayout(int seat, GoFishSeatLayout* out)
{
    if (seat < 0 || seat >= GOFISH_NUM_PLAYERS) {
        Assert("false", kSource, __LINE__);
        *out = kLayouts[0];
        return;
    }
    *out = kLayouts[seat];
    if (goFishDisplay && goFishDisplay->m_showAllHands)
        out->compact = 0;
}

GoFishDisplay::~GoFishDisplay()
{
    for (GoFishPlayerDisplay*& player : m_players)
        Delete(player);
    // The cards belong to the display; the seats keep pointers to them and don't delete them.
    for (GoFishCardDisplay*& card : m_cards)
        Delete(card);
    for (vekProp*& sparkle : m_bookEffects)
        Delete(sparkle);
    for (GoFishFish*& fish : m_fish)
        Delete(fish);
    Delete(m_starfish);
    Delete(m_crab);
    Delete(m_tableLine);
    if (m_standings) {
        m_standings->Close();
        Delete(m_standings);
    }
}

void GoFishDisplay::Init()
{
    if (VEKshell)
        VEKshell->SetWindowTitle(GetText(GOFISH_TEXT_TITLE));
    if (cardRoom)
        cardRoom->SetPicture(GOFISH_VIEW_ROOM);
    // Set before the seats are built, because the layouts they ask for depend on it.
    m_showAllHands = shell && shell->GetShowAllHands();
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; ++seat) {
        m_players[seat] = new GoFishPlayerDisplay;
        m_players[seat]->Init(seat);
        m_bookEffects[seat] = new vekProp;
        m_bookEffects[seat]->InitView(GOFISH_VIEW_SPARKLE, 0, 0, kSparklePriority, -1);
        m_bookEffects[seat]->Hide();
    }
    m_standings = new GoFishStandingsDialog;
    m_standings->Build();
    m_standings->Close();
    if (VEKshell && VEKshell->pMainPlane)
        VEKshell->pMainPlane->AddView(nullptr, 0, GOFISH_VIEW_FOREGROUND, 0, 0, 5, 0, 255, false);
    for (GoFishCardDisplay*& card : m_cards) {
        card = new GoFishCardDisplay;
        card->InitView(GOFISH_VIEW_BACK, 0, 0, 15, -1);
        card->Hide();
    }
    // The lanes lie 45 apart, from y 110 for fish 0 to y 290 for fish 4.
    for (int i = 0; i < GOFISH_NUM_FISH; ++i) {
        m_fish[i] = new GoFishFish;
        m_fish[i]->index = i;
        m_fish[i]->InitView(GOFISH_VIEW_FISH + GOFISH_FISH_KINDS - 1, 0, 110 + 45 * i, 3, -1);
        m_fish[i]->Hide();
    }
    m_starfish = new GoFishStarfish;
    m_starfish->InitView(GOFISH_VIEW_STARFISH, 130, 344, 10, -1);
    m_starfish->Hide();
    m_crab = new GoFishCrab;
    m_crab->InitView(GOFISH_VIEW_CRAB, GoFishCrab::kStartX, GoFishCrab::kWalkY, kCrabPriority, -1);
    m_crab->Hide();
    m_tableLine = new vekText;
    m_tableLine->InitText("", kTableLineFont, kTableLineWidth, kTableLineHeight, kTableLineX, kTableLineY,
                          kTableLinePriority, kAlignHCenter | kAlignVCenter, -1);
    m_tableLine->SetMarginsBottomRight(kTableLineShadowRoom, 0);
    m_tableLine->Hide();
}

// An empty string takes the line off the table, which is how Reset clears it. Before Init has made
// the text, this does nothing.
void GoFishDisplay::SayOnTable(const std::string& words)
{
    if (!m_tableLine)
        return;
    m_tableLine->SetText(words.c_str());
    m_tableLine->SetVisible(!words.empty());
}

// Hands out pool cards in index order and keeps the highest index used. Cards aren't given back
// singly: Refresh frees them together by setting the counter to 0. Returns null when the pool is
// used up.
GoFishCardDisplay* GoFishDisplay::NextPoolCard()
{
    if (m_nextFreeCard >= kPoolSize)
        return nullptr;
    m_highestPoolIndex = std::max(m_highestPoolIndex, m_nextFreeCard);
    return m_cards[m_nextFreeCard++];
}

// Asserts on a used-up pool, where NextPoolCard stays quiet, but still returns the null.
GoFishCardDisplay* GoFishDisplay::TakeFreeCard()
{
    GoFishCardDisplay* card = NextPoolCard();
    VEK_ASSERT(card, kSource);
    return card;
}

void GoFishDisplay::Refresh()
{
    // Has to come before the seats refresh, since they take their cards from this counter on.
    m_nextFreeCard = 0;
    for (GoFishPlayerDisplay* player : m_players)
        player->Refresh(false);
    for (int i = m_nextFreeCard; i < kPoolSize; ++i)
        m_cards[i]->Hide();
    m_starfish->Hide();
    m_crab->Show();
}

void GoFishDisplay::Reset()
{
    if (cardRoom && cardRoom->GetScript()) {
        cardRoom->GetScript()->SetSubScript(nullptr);
        cardRoom->GetScript()->CancelWait();
    }
    for (GoFishPlayerDisplay* player : m_players)
        player->GetBottle()->Rest();
    // Ends movement and restores the full level, but leaves position and visibility for the next
    // Refresh to settle.
    for (GoFishCardDisplay* card : m_cards) {
        card->SetMotion(nullptr);
        card->SetCycle(nullptr);
        card->SetLevel(255);
    }
    if (shell)
        shell->StopAllSpeech();
    for (vekProp* sparkle : m_bookEffects) {
        sparkle->Hide();
        sparkle->SetCycle(nullptr);
    }
    StopFish();
    HideAllBalloons();
    SayOnTable("");
    m_crab->Reset();
    m_starfish->Reset();
    if (goFishGame)
        goFishGame->SetBusy(false);
}

void GoFishDisplay::StartFish()
{
    for (GoFishFish* fish : m_fish) {
        fish->SetActive(true);
        fish->GetFishScript()->ChangeState(1);
    }
}

void GoFishDisplay::StopFish()
{
    for (GoFishFish* fish : m_fish) {
        fish->GetFishScript()->SetValueAndWait(0, 0);
        fish->SetOnScreen(false);
        fish->Hide();
    }
}

void GoFishDisplay::ShowStandings()
{
    m_standings->ShowResults();
    StopFish();
}

// The tests let this run before the seats or their balloons exist.
void GoFishDisplay::HideAllBalloons()
{
    for (GoFishPlayerDisplay* player : m_players)
        if (player && player->GetBalloon())
            player->GetBalloon()->Hide();
}

// One seat.

GoFishPlayerDisplay::~GoFishPlayerDisplay()
{
    Delete(m_bottle);
    Delete(m_turnMarker);
    Delete(m_chooser);
    Delete(m_balloon);
    Delete(m_plaque);
    Delete(m_bubbles);
}

// Runs at Init and again on each Refresh, so a character that was moved in between returns to its
// seat.
void GoFishPlayerDisplay::PlaceCharacter() const
{
    GoFishSeatLayout layout;
    GoFishDisplay::GetSeatLayout(m_seat, &layout);
    if (Character* character = SeatCharacter(m_seat)) {
        character->SetPriority(kCharacterPriority);
        character->SetPosition(layout.charX, layout.charY);
        character->Show(false, 0);
    }
}

void GoFishPlayerDisplay::Init(int seat)
{
    m_seat = seat;
    GoFishSeatLayout layout;
    GoFishDisplay::GetSeatLayout(seat, &layout);
    PlaceCharacter();
    const SeatPlacement& place = kPlacements[seat];

    m_chooser = new GoFishPlayerChooser(this);
    m_chooser->SetPosition(layout.charX, layout.charY);
    m_chooser->SetSize(100, 110);
    m_chooser->SetPriority(kPlaquePriority);
    m_chooser->Init();
    m_chooser->SetVisible(!IsHuman(seat));

    m_balloon = new GoFishPlayerChatBalloon(seat);
    m_balloon->InitView(GOFISH_VIEW_BALLOON, 0, 0, 1000, -1);
    m_balloon->SetPlacement(place.balloonX, place.balloonY, place.balloonCel);
    m_balloon->Hide();

    m_plaque = new GoFishPlaque(seat);
    m_plaque->InitView(GOFISH_VIEW_PLAQUE, place.plaqueX, place.plaqueY, kPlaquePriority, -1);
    m_plaque->SetPriority(kPlaquePriority);
    m_plaque->Show();

    // Lies at the plaque's position, one priority above it; the bottle goes one higher still.
    m_turnMarker = new vekView;
    m_turnMarker->InitView(GOFISH_VIEW_TURN_MARKER, place.plaqueX, place.plaqueY, kPlaquePriority + 1, -1);
    m_turnMarker->SetCel(place.plaqueCel);
    m_turnMarker->Hide();

    m_bottle = new GoFishBottle(IsHuman(seat));
    m_bottle->InitView(GOFISH_VIEW_BOTTLE + seat, 0, 0, kPlaquePriority + 2, -1);
    m_bottle->Rest();

    m_bubbles = new vekActor;
    m_bubbles->InitView(GOFISH_VIEW_BUBBLES, 0, 0, 5000, -1);
    GoFishBubbleScript::Place(seat, m_bubbles);
    m_bubbles->SetScript(new GoFishBubbleScript(seat, m_bubbles));
    m_bubbles->Hide();
}

// With platesOnly this stops after the character, book count and name and takes no pool card. A
// full refresh takes cards from where the previous seat left off, so it belongs inside
// GoFishDisplay::Refresh, which rewinds the counter first.
void GoFishPlayerDisplay::Refresh(bool platesOnly)
{
    const GoFishState& s = *goFishState;
    GoFishDisplay& display = *goFishDisplay;
    GoFishSeatLayout layout;
    GoFishDisplay::GetSeatLayout(m_seat, &layout);
    PlaceCharacter();
    m_plaque->GetBooksText()->SetTextFitted(std::to_string(s.GetBooks(m_seat)).c_str());
    SetTextWhole(m_plaque->GetNameText(), GetTableContext().GetPlayerName(m_seat),
                 {kGoFishPlateFont, kSmallPrintFont, kSmallestPrintFont});
    m_plaque->Show();
    if (platesOnly)
        return;

    // Sorts the hand in the state itself, not in a copy, so handIndex and the chosen card index
    // count in sorted order. GoFishAI::ChooseAsk also relies on equal ranks lying together.
    SortCardsByRank(goFishState->Record().seats[m_seat].hand, GOFISH_MAX_HAND_SIZE);
    int x = layout.handX, y = layout.handY;
    int rx = layout.handX, ry = layout.handY;
    const int n = s.GetPlayerHandSize(m_seat);
    // Centres a short column: each missing card moves the start down by 4, half the compact step
    // of 8. With 5 cards that is 4 * 8 = 32.
    if ((m_seat == 1 || m_seat == 3) && n < kRowLength)
        y += 4 * (kRowLength - n);
    // Moves the row left by 6 per card, up to 78 for 13 cards: 5 cards start at 266 - 30 = 236, 13
    // or more at 188. rx follows in the long case, so that later rows start at the same x.
    if (m_seat == 2) {
        if (n < kRowLength)
            x -= 6 * n;
        else
            x = rx = layout.handX - 78;
    }
    const int step = layout.compact ? 8 : layout.horizontal ? 20 : 15;
    const int rowStep = layout.compact ? 8 : 20;
    const int raise = layout.compact ? 5 : 10;
    const bool human = IsHuman(m_seat);
    // The priority rises by 2 per card, so a card covers the one before it. k counts the cards
    // drawn and falls behind i when an empty slot is skipped.
    int p = 20, k = 0;
    for (int i = 0; i < n; ++i, p += 2) {
        const CardCode card = s.GetHandCard(m_seat, i);
        if (card == EMPTY_CARD)
            continue;
        // With the pool used up the rest of the hand isn't drawn, but the steps after the loop
        // still run.
        GoFishCardDisplay* d = display.NextPoolCard();
        if (!d)
            break;
        m_cards[k] = d;
        d->SetCard(card);
        d->ownerSeat = m_seat;
        d->handIndex = i;
        d->SetLevel(255);
        int cx = x, cy = y;
        // A human asker's chosen card is pushed toward the middle of the table, by 10, or by 5
        // when compact. cx and cy keep the shift out of x and y, so the next card isn't moved.
        if (human && s.IsCurrentPlayerHuman() && i == s.GetChosenCardIndex()) {
            static constexpr int kRaise[GOFISH_NUM_PLAYERS][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
            cx += kRaise[m_seat][0] * raise;
            cy += kRaise[m_seat][1] * raise;
        }
        d->SetPosition(cx, cy);
        d->SetPriority(p);
        if (layout.horizontal)
            x += step;
        else
            y += step;
        // Replaces the face set above before the card is shown, so a computer's card appears face
        // down unless all hands are open.
        if (!human && !display.m_showAllHands)
            d->SetCard(HIDDEN_CARD);
        d->Show();
        d->SetHighlight(m_seat == s.GetChosenPlayer());
        ++k;
        // The 13th card, i = 12, ends a row. Seats 1 and 3 go on in a new column to the right,
        // seat 2 in a row below, and seat 0 in a row above, from y 320 to 300.
        if (i % kRowLength == kRowLength - 1) {
            if (m_seat == 1 || m_seat == 3) {
                y = ry;
                x += rowStep;
            } else if (m_seat == 2) {
                y += rowStep;
                x = rx;
            } else {
                y -= rowStep;
                x = rx;
            }
            // The loop adds 2 straight away, so the next row starts at priority 10 and its cards
            // rank 10 under the first row's card in the same place.
            p = 10 - 2;
        }
    }
    m_bottle->SetCel(m_bottle->GetLastCel() - 1);
    m_bottle->Show();
    if (m_seat != s.GetCurrentPlayer())
        m_turnMarker->Hide();
    m_chooser->SetVisible(!human);
}

// Compact seats step by 5 here against 8 in Refresh, and nothing is centred, so dealt cards can
// shift at the next Refresh. For seat 0, index 3 gives x 288 + 3 * 20 = 348 and y 320.
void GoFishPlayerDisplay::GetDealSlotPosition(int index, i32* x, i32* y) const
{
    GoFishSeatLayout layout;
    GoFishDisplay::GetSeatLayout(m_seat, &layout);
    const int step = layout.compact ? 5 : layout.horizontal ? 20 : 15;
    *x = layout.handX + (layout.horizontal ? index * step : 0);
    *y = layout.handY + (layout.horizontal ? 0 : index * step);
}

// The start point for count cards, 10 away from the hand on the table side. Each further card
// moves the start back by 10, which centres cards laid 20 apart: at position 0, three cards start
// at x 292 - 20 = 272.
void GoFishPlayerDisplay::GetReceivedCardsPosition(int count, i32* x, i32* y) const
{
    GoFishSeatLayout layout;
    GoFishDisplay::GetSeatLayout(m_seat, &layout);
    switch (GoFishState::GetSeatPosition(m_seat)) {
    case 0: *x = 292 - 10 * (count - 1); *y = layout.handY - 10; return;
    case 1: *x = layout.handX + 10; *y = 159 - 10 * (count - 1); return;
    case 2: *x = 225 - 10 * (count - 1); *y = layout.handY + 10; return;
    case 3: *x = layout.handX - 10; *y = 160 - 10 * (count - 1); return;
    default: Assert("false", kSource, __LINE__); *x = *y = 0; return;
    }
}

// The standings.

namespace {

// Control ids. The seat is added to the name and books bases, giving 102..105 and 110..113, so
// other controls must stay out of those ranges.
constexpr i32 kResultText = 101;
constexpr i32 kOkButton = 100;
constexpr i32 kNameText = 102;
constexpr i32 kBooksText = 110;
constexpr i32 kTiedText = 120;
constexpr i32 kWinnerMarker = 0;

} // namespace

void GoFishStandingsDialog::Build()
{
    AddFrame(GOFISH_VIEW_STANDINGS);
    AddTitleLine(kResultText);
    AddOkButton(kOkButton, GOFISH_VIEW_OK_BUTTON, 127, 225, {72, 75, 74, -1});
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; ++seat) {
        AddText(nullptr, kNameText + seat, GetTableContext().GetPlayerName(seat), 31, 190, 15, 53, 70 + 30 * seat, 4,
                kAlignLeft | kAlignVCenter, -1);
        // The name only fills the books field until ShowResults puts the count there.
        AddText(nullptr, kBooksText + seat, GetTableContext().GetPlayerName(seat), 31, 30, 15, 250, 70 + 30 * seat,
                4, kAlignRight, -1);
    }
    // Under the table of books, who tied for the most.
    AddText(nullptr, kTiedText, "", 31, 300, 32, 18, 182, 4, kAlignHCenter | kAlignVCenter, -1);
    AddDialogDivider(this, 218);
    AddWinnerMarker(kWinnerMarker, 240, 63);
    GetWinnerMarker()->Hide();
}

vekText* GoFishStandingsDialog::GetName(int seat) { return GetText(kNameText + seat); }

vekText* GoFishStandingsDialog::GetBooks(int seat) { return GetText(kBooksText + seat); }

vekText* GoFishStandingsDialog::GetTied() { return GetText(kTiedText); }

void GoFishStandingsDialog::ShowResults()
{
    const GoFishState& s = *goFishState;
    Open();
    SetDialogTitleWhole(GetTitleLine(), s.GetWinnerText().c_str());
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; ++seat) {
        SetTextWhole(GetName(seat), GetTableContext().GetPlayerName(seat), {GetName(seat)->GetFont(), kSmallPrintFont});
        GetBooks(seat)->SetTextFitted(std::to_string(s.GetBooks(seat)).c_str());
    }
    GetText(kTiedText)->SetText(s.GetTiedText().c_str());
    // The marker is set either way because the same dialog serves again and may still show an
    // earlier result. Seat 2 puts it at y 63 + 60 = 123, beside the name at y 130.
    if (s.IsTiedForMostBooks()) {
        GetWinnerMarker()->Hide();
    } else {
        GetWinnerMarker()->SetPosition(240, 63 + 30 * s.GetSeatWithMostBooks());
        GetWinnerMarker()->Show();
    }
}
