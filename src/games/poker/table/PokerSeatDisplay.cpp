#include "games/poker/table/PokerSeatDisplay.h"

#include "games/poker/ai/PokerPlayer.h"
#include "games/poker/table/PokerResources.h"
#include "games/poker/ai/PokerSeats.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

namespace {
// The plaque's lines stand on its light face; the chip count stands on the seat's name plate,
// a cream panel, and takes the bold dark face to be read there.
constexpr i32 kSeatFont = 31;
constexpr i32 kChipsFont = 47;
constexpr u32 kCentred = kAlignHCenter | kAlignVCenter;
// The plaque's second line, below its point.
constexpr i32 kSecondLineDY = 15;

vekText* MakeText(i32 width, i32 height, i32 priority, i32 font = kSeatFont)
{
    auto* text = new vekText;
    text->InitText("", font, width, height, 0, 0, priority, kCentred, -1);
    text->Hide();
    return text;
}

vekView* MakeView(i32 view, i32 priority)
{
    auto* picture = new vekView;
    picture->InitView(view, 0, 0, priority, 0);
    picture->Hide();
    return picture;
}

// Shows or hides the view at its place, touching nothing that is already so.
void Place(vekView* view, bool shown, i32 x, i32 y)
{
    if (!view)
        return;
    if (shown && (view->GetX() != x || view->GetY() != y))
        view->SetPosition(x, y);
    if (shown != view->IsVisible())
        shown ? view->Show() : view->Hide();
}

void PlaceText(vekText* text, bool shown, const std::string& string, i32 x, i32 y)
{
    if (!text)
        return;
    if (shown) {
        if (string != text->GetText())
            text->SetText(string.c_str());
        if (text->GetLeft() != x || text->GetTop() != y)
            text->SetPosition(x, y);
    }
    if (shown != text->IsVisible())
        shown ? text->Show() : text->Hide();
}
}  // namespace

PokerSeatDisplay::~PokerSeatDisplay()
{
    delete chipsText;
    delete plaqueView;
    for (vekText* text : plaqueText)
        delete text;
    delete handNameText;
    delete secondHandNameText;
    for (vekView* view : markers)
        delete view;
    for (vekView* view : cardTags)
        delete view;
    for (vekView* view : cardTags2)
        delete view;
    for (vekView* view : holeTags)
        delete view;
}

void PokerSeatDisplay::Create(const PokerPlayer& player)
{
    if (chipsText)
        return;
    const bool bLeft = player.nSeatX <= 320;
    // Two rows short of the plaque's lines: centred so, the letters' tails stay on the plate's
    // cream panel instead of its wooden rim.
    chipsText = MakeText(96, 18, 1000, kChipsFont);
    plaqueView = MakeView(bLeft ? POKER_VIEW_PLAQUE_LEFT : POKER_VIEW_PLAQUE_RIGHT, 400);
    plaqueText[0] = MakeText(83, 20, 401);
    plaqueText[1] = MakeText(80, 20, 401);
    handNameText = MakeText(94, 20, 401);
    secondHandNameText = MakeText(94, 20, 401);
    // The human's markers touch the foot of the last card and lie under the hand, not over it.
    const bool human = player.GetSeatNumber() == 0;
    const i32 markerPriority = human ? 50 + kPokerSeatCardLift - 1 : 500;
    const i32 lift = human ? kPokerSeatCardLift : 0;
    markers[0] = MakeView(POKER_VIEW_SHOWDOWN_MARKER, markerPriority);
    markers[1] = MakeView(POKER_VIEW_LOW_WIN_MARKER, markerPriority);
    markers[2] = MakeView(POKER_VIEW_HIGH_WIN_MARKER, markerPriority);
    for (vekView*& tag : cardTags)
        tag = MakeView(POKER_VIEW_CARD_TAG, 101 + lift);
    for (vekView*& tag : cardTags2)
        tag = MakeView(POKER_VIEW_CARD_TAG, 101 + lift);
    for (vekView*& tag : holeTags)
        tag = MakeView(POKER_VIEW_HOLE_TAG, 121 + lift);
}

void PokerSeatDisplay::Update(const PokerPlayer& player)
{
    Create(player);
    const bool bLeft = player.nSeatX <= 320;
    const i32 nameX = player.nNameX[0], nameY = player.nNameY[0];
    // The chip count stands under the figure, from the anchor's height.
    PlaceText(chipsText, player.IsChipsShown(), player.GetChipsText(), player.nSeatX + 2,
              player.nSeatY + kPokerPlaqueDY + 20);
    Place(plaqueView, player.IsPlaqueShown(), bLeft ? nameX : nameX - 5, nameY - 6);
    const bool bLines = player.IsPlaqueShown() && player.IsPlaqueTextShown();
    if (plaqueText[0] && player.GetPlaqueSerial() != m_plaqueSerial) {
        m_plaqueSerial = player.GetPlaqueSerial();
        plaqueText[0]->SetFont(kSeatFont);
    }
    PlaceText(plaqueText[0], bLines, player.GetPlaqueLine(0), nameX, nameY - 4);
    PlaceText(plaqueText[1], bLines, player.GetPlaqueLine(1), nameX, nameY + kSecondLineDY);
    PlaceText(handNameText, player.IsHandNameShown(), player.GetHandName(false), nameX, nameY - 4);
    // The second name takes the plaque's second line, clear of the first name above it.
    PlaceText(secondHandNameText, player.IsSecondHandNameShown(), player.GetHandName(true), player.nNameX[1],
              player.nNameY[1] + kSecondLineDY);
    const bool shown[3] = {player.IsShowdownMarkerShown(), player.IsLowWinMarkerShown(), player.IsHighWinMarkerShown()};
    if (markers[1] && markers[1]->GetView() != player.GetLowWinMarkerView())
        markers[1]->SetView(player.GetLowWinMarkerView());
    for (int m = 0; m < 3; ++m)
        Place(markers[m], shown[m], player.nMarkerX[m], player.nMarkerY[m]);
    const auto placeTag = [](vekView* view, const PokerTagPlace& tag) {
        if (view && tag.shown && view->GetCel() != tag.cel)
            view->SetCel(tag.cel);
        Place(view, tag.shown, tag.x, tag.y);
    };
    for (int t = 0; t < PokerPlayer::MAX_TAGS; ++t) {
        placeTag(cardTags[t], player.GetCardTag(t));
        placeTag(cardTags2[t], player.GetCardTag2(t));
    }
    for (int t = 0; t < PokerPlayer::MAX_HOLE_TAGS; ++t)
        placeTag(holeTags[t], player.GetHoleTag(t));
}
