/*
 * Lets a player declare high, low or both, in a full dialog with two ways for both and in a simple
 * one with just high or low. In the full dialog the mouse, the keys, the way pictures and the
 * default all end in Choose, which sets the declaration and the way, keeps the marks in step and
 * shows the matching hand names at the player's seat. Build must come before Open, since Open
 * clicks and shows the buttons it made. PokerChoiceButton supplies the marked look and the fixed
 * width used by the choices.
 */
#include "games/poker/table/PokerDeclareDialogs.h"

#include "base/Assert.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/ai/PokerPlayer.h"
#include "games/poker/table/PokerResources.h"
#include "games/poker/table/PokerRoom.h"
#include "veklib/vekView.h"

namespace {
constexpr const char* kSource = "card\\PKRDLOG";

// Place, width and the two keys of one button.
struct DeclarePlace {
    i32 x, y, width;
    char key1, key2;
};
// Row i belongs to the button with id i + 1, the number Choose works with.
constexpr DeclarePlace kDeclarePlaces[5] = {
    {9, 31, 50, '1', 'H'}, {9, 51, 50, '2', 'L'}, {9, 71, 80, '3', 'P'}, {33, 168, 15, '4', 'C'}, {104, 168, 15, '5', 'R'},
};
constexpr i32 kWayViews[2] = {POKER_VIEW_DECLARE_WAY_1, POKER_VIEW_DECLARE_WAY_2};
constexpr i32 kWayX[2] = {25, 81};
constexpr i32 kWayY[2] = {101, 128};

// Null without a room or game and for a seat outside the table, so a dialog opened for no seat
// simply shows no names.
PokerPlayer* SeatPlayer(int seat)
{
    PokerGame* game = pokerRoom ? pokerRoom->GetGame() : nullptr;
    return game && seat >= 0 && seat < PokerPlayer::MAX_POKER_PLAYERS ? game->GetPlayer(seat) : nullptr;
}

// Does nothing when the entry has no place to write to.
void WriteEntry(int entry, i16 value)
{
    if (i16* answer = PokerDialogAnswer(entry))
        *answer = value;
}
}  // namespace

// ---- The choice buttons ----

void PokerChoiceButton::SetPosition(i32 x, i32 y)
{
    vekButton::SetPosition(x, y);
    // A cel change places the button again: the width given stays.
    if (m_width > 0)
        SetWidth(m_width);
}

// The width is kept as well as set, because SetPosition puts it back after each new placing. A
// width of 0 or less is not put back.
void PokerChoiceButton::SetFixedWidth(i32 width)
{
    m_width = width;
    SetWidth(width);
}

// Swaps the whole set of cels, so a chosen button keeps its marked look through its other states,
// then updates the one on show.
void PokerChoiceButton::SetChosen(bool chosen)
{
    if (chosen)
        SetCels(2, 3, 2, 2);
    else
        SetCels(0, 1, 1, 0);
    UpdateCel();
}

// ---- High, low or both ----

PokerDeclareButton::PokerDeclareButton(PokerDeclareHiLoDialog* owner, i16 id) : id(id), owner(owner)
{
    SetCels(0, 1, 1, 0);
}

void PokerDeclareButton::Click() { owner->Choose(id); }

// Passes the click to the choice button with the same id, so picture and button cannot lead to
// different results.
void PokerDeclareButton2::Click()
{
    if (id == 4 || id == 5)
        owner->declareButtons[id - 1]->Click();
    else
        Assert("0", kSource, __LINE__);
}

// All four states get the same cel, so the picture shows only whether its way is open and does not
// react otherwise.
void PokerDeclareButton2::SetAvailable(bool available)
{
    const i32 cel = available ? 1 : 0;
    SetCels(cel, cel, cel, cel);
    UpdateCel();
}

void PokerDeclareHiLoDialog::Build()
{
    SetBackgroundView(POKER_VIEW_DECLARE, 0);
    for (int i = 0; i < 5; ++i) {
        const DeclarePlace& place = kDeclarePlaces[i];
        auto* button = new PokerDeclareButton(this, static_cast<i16>(i + 1));
        AddButton(button, -1, POKER_VIEW_CHOICE, place.x, place.y, 1, nullptr, -1, -1, -1, -1, place.key1);
        button->SetHotkey2(place.key2);
        button->SetFixedWidth(place.width);
        button->Hide();
        declareButtons[i] = button;
    }
    for (int w = 0; w < 2; ++w) {
        // Ids 4 and 5 tie the pictures to the fourth and fifth choice buttons.
        auto* picture = new PokerDeclareButton2(this, static_cast<i16>(4 + w));
        AddButton(picture, -1, kWayViews[w], kWayX[w], kWayY[w], 1, nullptr, -1, -1, -1, -1, 0);
        picture->Hide();
        wayPictures[w] = picture;
    }
    // The loop takes the pointers by reference so that each new view is stored in the array.
    for (vekView*& marker : markers) {
        marker = AddView(nullptr, -1, POKER_VIEW_DECLARE_MARKER, 0, 0, 2, 0, 255, false);
        marker->Hide();
    }
}

// Markers count from 0 but buttons from 1, as their ids do. The marker sits 2 left of and 2 above
// the button.
void PokerDeclareHiLoDialog::Mark(int marker, int button)
{
    markers[marker]->SetPosition(declareButtons[button - 1]->GetX() - 2, declareButtons[button - 1]->GetY() - 2);
    markers[marker]->Show();
}

// Status 1 leaves only the first way open, 2 only the second, and 3 both, starting with the first.
// shDefault is the button id to begin with, or 0 for button 1 without a marker.
void PokerDeclareHiLoDialog::Open(i16 shDefault, i16 shHiLoStatus, bool bShowHandNamesIn, int seatIn,
                                  PokerHandValue v0, PokerHandValue v1, PokerHandValue v2, PokerHandValue v3,
                                  PokerHandValue v4, PokerHandValue v5)
{
    if (shDefault < 0)
        Assert("shDefault>=0", kSource, __LINE__);
    if (shDefault > 5)
        Assert("shDefault<=5", kSource, __LINE__);
    if (shHiLoStatus < 1)
        Assert("shHiLoStatus>=1", kSource, __LINE__);
    if (shHiLoStatus > 3)
        Assert("shHiLoStatus<=3", kSource, __LINE__);
    // Seat, name switch and values must be in place before the default is clicked below, since
    // Choose shows names from them at once.
    seat = seatIn;
    bShowHandNames = bShowHandNamesIn;
    const PokerHandValue values[6] = {v0, v1, v2, v3, v4, v5};
    for (int i = 0; i < 6; ++i)
        handValues[i] = values[i];

    bool way1 = true, way2 = true;
    if (shHiLoStatus == 1) {
        shWay = 1;
        if (shDefault == 5)
            Assert("shDefault != 5", kSource, __LINE__);
        way2 = false;
    } else if (shHiLoStatus == 2) {
        shWay = 2;
        if (shDefault == 4)
            Assert("shDefault != 4", kSource, __LINE__);
        way1 = false;
    } else if (shHiLoStatus == 3) {
        // With both ways open a default of 3 still needs a way, as Choose refuses id 3 without
        // one.
        shWay = 1;
    }
    // A status outside 1 to 3 leaves the way and the enabled buttons as they were.
    if (shHiLoStatus >= 1 && shHiLoStatus <= 3) {
        declareButtons[3]->SetEnabled(way1);
        wayPictures[0]->SetEnabled(way1);
        wayPictures[0]->SetAvailable(way1);
        declareButtons[4]->SetEnabled(way2);
        wayPictures[1]->SetEnabled(way2);
        wayPictures[1]->SetAvailable(way2);
    }

    // The default is clicked whether or not its button is enabled.
    markers[0]->Hide();
    // Both are hidden first because a default may need none, one or two of them.
    markers[1]->Hide();
    if (shDefault == 0) {
        declareButtons[0]->Click();
    } else if (shDefault >= 1 && shDefault <= 3) {
        declareButtons[shDefault - 1]->Click();
        Mark(0, shDefault);
    } else if (shDefault == 4 || shDefault == 5) {
        // A way implies both, so the third button is marked along with the way's own.
        declareButtons[shDefault - 1]->Click();
        Mark(0, 3);
        Mark(1, shDefault);
    }
    WriteEntry(ANSWER_ENTRY, 0);
    vekPlane::Open();
    for (PokerDeclareButton* button : declareButtons)
        button->Show();
    for (PokerDeclareButton2* picture : wayPictures)
        picture->Show();
}

// A null value hides that name instead of leaving the one from the last choice. With names
// switched off or no player found, nothing at the seat is touched.
void PokerDeclareHiLoDialog::ShowNames(const PokerHandValue* high, const PokerHandValue* low)
{
    PokerPlayer* player = bShowHandNames ? SeatPlayer(seat) : nullptr;
    if (!player)
        return;
    if (high)
        player->ShowHighHandName(high->GetCategory());
    else
        player->HideHandName();
    if (low)
        player->ShowSecondLowHandName(*low);
    else
        player->HideSecondHandName();
}

void PokerDeclareHiLoDialog::Choose(i16 id)
{
    // Refused before any mark or field changes, so the last valid choice stands.
    if (id < 1 || id > 5 || (id == 3 && shWay != 1 && shWay != 2)) {
        Assert("0", kSource, __LINE__);
        return;
    }
    declareButtons[id - 1]->SetChosen(true);
    auto unchoose = [this](std::initializer_list<int> ids) {
        for (int other : ids)
            declareButtons[other - 1]->SetChosen(false);
    };
    switch (id) {
    // handValues[0] is the high hand alone and [1] the low hand alone. For both, the first way
    // uses [2] and [3], the second [4] and [5], high before low.
    case 1:
        shDeclaration = 1;
        unchoose({2, 3, 4, 5});
        ShowNames(&handValues[0], nullptr);
        break;
    case 2:
        shDeclaration = 2;
        unchoose({1, 3, 4, 5});
        ShowNames(nullptr, &handValues[1]);
        break;
    // Both without a new way keeps the current one. Choosing high or low does not change shWay, so
    // coming back here returns to the way picked earlier.
    case 3:
        shDeclaration = 3;
        unchoose({1, 2});
        declareButtons[shWay == 1 ? 3 : 4]->SetChosen(true);
        ShowNames(&handValues[shWay == 1 ? 2 : 4], &handValues[shWay == 1 ? 3 : 5]);
        break;
    case 4:
    case 5:
        shDeclaration = 3;
        // Id 4 becomes way 1 and id 5 way 2, while the declaration is 3 in either case.
        shWay = static_cast<i16>(id - 3);
        unchoose({1, 2, id == 4 ? 5 : 4});
        // The button for both is marked together with the way, the same picture case 3 gives from
        // the other side.
        declareButtons[2]->SetChosen(true);
        ShowNames(&handValues[id == 4 ? 2 : 4], &handValues[id == 4 ? 3 : 5]);
        break;
    default: break;
    }
}

// ---- High or low ----

PokerSimpleDeclareButton::PokerSimpleDeclareButton(PokerSimpleDeclareHiLoDialog* owner, i16 id) : id(id), owner(owner)
{
    SetCels(0, 1, 1, 0);
}

// Stores its id as the declaration and unmarks the other one: id 1 clears buttons[1], id 2 clears
// buttons[0]. An unknown id changes nothing.
void PokerSimpleDeclareButton::Click()
{
    if (id != 1 && id != 2) {
        Assert("0", kSource, __LINE__);
        return;
    }
    SetChosen(true);
    owner->shDeclaration = id;
    owner->buttons[id == 1 ? 1 : 0]->SetChosen(false);
}

void PokerSimpleDeclareHiLoDialog::Build()
{
    SetBackgroundView(POKER_VIEW_SIMPLE_DECLARE, 0);
    for (int i = 0; i < 2; ++i) {
        auto* button = new PokerSimpleDeclareButton(this, static_cast<i16>(i + 1));
        AddButton(button, -1, POKER_VIEW_CHOICE, 11, 31 + 20 * i, 1, nullptr, -1, -1, -1, -1, 0);
        button->SetFixedWidth(50);
        button->Hide();
        buttons[i] = button;
    }
}

void PokerSimpleDeclareHiLoDialog::Open(i16 shDefault)
{
    if (shDefault < 1)
        Assert("shDefault>=1", kSource, __LINE__);
    if (shDefault > 2)
        Assert("shDefault<=2", kSource, __LINE__);
    // Clicking the default sets the declaration and both marks in one go. For a default outside 1
    // and 2 no button is clicked, so the declaration from before stays and the dialog still opens.
    if (shDefault == 1 || shDefault == 2)
        buttons[shDefault - 1]->Click();
    WriteEntry(ANSWER_ENTRY, 0);
    vekPlane::Open();
    for (PokerSimpleDeclareButton* button : buttons)
        button->Show();
}
