/*
 * Brings the poker table's views into line with the state of the game, which it reads but never
 * changes. Each refresh first calls Create, which builds the views once, and then copies over the
 * parts that differ. Cards are handled together: every row in play claims the actors of its shown
 * cards, and actors left unclaimed are hidden. An actor is found by the address of its card, so
 * the deck's card objects must stay where they are while the display lives. The display owns the
 * views through raw pointers and deletes them in its destructor.
 */
#include "games/poker/table/PokerTableDisplay.h"

#include "card/CardCodes.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerResources.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

namespace {
constexpr i32 kTableFont = 31;
constexpr u32 kCentred = kAlignHCenter | kAlignVCenter;

// The line spans 640 from x 0, so its centred text stays in the middle whatever its length. It
// starts hidden and belongs to the caller, which must delete it.
vekText* MakeLine(const char* text, i32 y, i32 priority)
{
    auto* line = new vekText;
    line->InitText(text, kTableFont, 640, 20, 0, y, priority, kCentred, -1);
    line->Hide();
    return line;
}

// Calls Show or Hide only when the state changes, and accepts a null feature.
void SetShown(vekFeature* feature, bool shown)
{
    if (feature && shown != feature->IsVisible())
        shown ? feature->Show() : feature->Hide();
}

// The text is brought up to date only while the line is shown; a hidden line keeps its old text
// until it appears again.
void SetLine(vekText* line, bool shown, const std::string& text)
{
    if (!line)
        return;
    if (shown && text != line->GetText())
        line->SetText(text.c_str());
    SetShown(line, shown);
}
}  // namespace

PokerCardActor::PokerCardActor() { SetDraggable(false); }

void PokerCardActor::SetPokerCard(const PokerCard& card)
{
    const int suit = PokerGame::GetCardSuitNumber(card);
    SetCard(MakeCard(PokerGame::GetCardRankNumber(card), suit));
}

PokerTableDisplay::~PokerTableDisplay()
{
    for (PokerCardActor* card : m_cards)
        delete card;
    delete potText;
    delete potPanel;
    delete handsText;
    delete hintText[0];
    delete hintText[1];
    delete widowMarker;
    for (vekView* view : chipViews)
        delete view;
}

void PokerTableDisplay::Create()
{
    // potText doubles as the mark that the views exist, so the refresh methods can call Create
    // each time without making a second set.
    if (potText)
        return;
    potText = MakeLine("$0", 160, 4);
    potPanel = new vekView;
    potPanel->InitView(POKER_VIEW_POT_PANEL, 0, 161, 3, 0);
    // Half the panel's width is taken from 320, the middle of the 640 wide text lines: a panel 200
    // wide starts at 220.
    potPanel->SetPosition(320 - potPanel->GetWidth() / 2, 161);
    potPanel->Hide();
    handsText = MakeLine("", 175, 4);
    hintText[0] = MakeLine(m_game.GetHintText().c_str(), 264, 4);
    hintText[1] = MakeLine(m_game.GetHintText().c_str(), 276, 4);
    widowMarker = new vekView;
    widowMarker->InitView(POKER_VIEW_WIDOW_MARKER, 0, 0, 4, 0);
    widowMarker->Hide();
    // The deck has to exist by the first call, since later calls return early and would add no
    // card actors. PokerGame::SetupTable makes the deck before it refreshes the pot for this
    // reason of order.
    const PokerDeck* deck = m_game.GetDeck();
    for (int i = 0; deck && i < deck->Size(); ++i) {
        auto* card = new PokerCardActor;
        card->SetPokerCard(*deck->GetCard(i));
        card->Hide();
        // The two lists grow together, so one index finds both an actor and its card; CardIndex
        // and CardActor depend on that.
        m_cards.push_back(card);
        m_cardOf.push_back(deck->GetCard(i));
    }
    for (int seat = 0; seat < 8; ++seat)
        if (const PokerPlayer* player = m_game.GetPlayer(seat))
            m_seats[seat].Create(*player);
}

// The deck reorders its list at every shuffle but never its cards, so an actor belongs to the
// card it was made for.
int PokerTableDisplay::CardIndex(const PokerCard* card) const
{
    // A null card ends the loop before it starts and gives -1, which CardActor turns into a null
    // actor.
    for (size_t i = 0; card && i < m_cardOf.size(); ++i)
        if (m_cardOf[i] == card)
            return static_cast<int>(i);
    return -1;
}

PokerCardActor* PokerTableDisplay::CardActor(const PokerCard* card) const
{
    const int i = CardIndex(card);
    return i < 0 ? nullptr : m_cards[static_cast<size_t>(i)];
}

void PokerTableDisplay::StopCards()
{
    for (PokerCardActor* card : m_cards)
        card->SetMotion(nullptr);
}

// The cards of a row at their places and faces.
void PokerTableDisplay::ShowRow(const PokerPlayer& player, std::vector<bool>& placed)
{
    // Seat 0's cards get a higher priority than their places name; the other seats and the widow
    // use the place's priority unchanged.
    const i16 lift = player.GetSeatNumber() == 0 ? kPokerSeatCardLift : 0;
    for (int row = 0; row < 2; ++row) {
        const auto& cards = row ? player.GetSecondRow() : player.GetHand();
        for (size_t i = 0; i < cards.size(); ++i) {
            const int index = CardIndex(cards[i]);
            if (index < 0)
                continue;
            PokerCardActor* actor = m_cards[static_cast<size_t>(index)];
            const PokerCardPlace& place =
                row ? player.GetSecondRowPlace(static_cast<int>(i)) : player.GetCardPlace(static_cast<int>(i));
            // A hidden place leaves the actor to the seat that shows the card: a folded hand's
            // cards go back into play from the pile while its row still names them.
            if (!place.shown)
                continue;
            // Claims the actor for this pass. Without the mark SyncCards would end its flight and
            // hide it again.
            placed[static_cast<size_t>(index)] = true;
            // A preset deck rewrites the cards after their actors were made.
            if (actor->GetCard() != MakeCard(PokerGame::GetCardRankNumber(*cards[i]), PokerGame::GetCardSuitNumber(*cards[i])))
                actor->SetPokerCard(*cards[i]);
            // Must be worked out before SetFaceDown, which would make the two sides equal and lose
            // the change that calls for another Show.
            const bool turned = actor->IsFaceDown() != !place.faceUp;
            actor->SetFaceDown(!place.faceUp);
            const i16 priority = static_cast<i16>(place.priority + lift);
            if (actor->GetPriority() != priority)
                actor->SetPriority(priority);
            // A card in flight comes to its place when it lands.
            if (!actor->GetMotion() && (actor->GetX() != place.x || actor->GetY() != place.y))
                actor->SetPosition(place.x, place.y);
            if (turned || !actor->IsVisible())
                actor->Show();
        }
    }
}

void PokerTableDisplay::SyncCards()
{
    // One list serves the widow and all seats, so a card claimed by any row survives the hiding
    // pass below.
    std::vector<bool> placed(m_cards.size(), false);
    for (int seat = -1; seat < 8; ++seat) {
        const PokerPlayer* player = seat == -1 ? m_game.GetWidow() : m_game.GetPlayer(seat);
        if (player && (seat == -1 || player->GetPlayerType() != PokerPlayer::EMPTYSEAT))
            ShowRow(*player, placed);
    }
    // The flight is dropped as well as the picture, because ShowRow does not place an actor that
    // still has a motion; a leftover one would keep the card from its place when it is next dealt.
    for (size_t i = 0; i < m_cards.size(); ++i)
        if (!placed[i]) {
            m_cards[i]->SetMotion(nullptr);
            SetShown(m_cards[i], false);
        }
}

// Seat -1 is the widow, which has cards but no seat views to update. The cards of the whole table
// are then synchronised, not just this seat's, since a card may have passed from one row to
// another.
void PokerTableDisplay::RefreshSeat(int seat)
{
    Create();
    const PokerPlayer* player = seat == -1 ? m_game.GetWidow() : m_game.GetPlayer(seat);
    if (!player)
        return;
    if (seat >= 0)
        m_seats[seat].Update(*player);
    SyncCards();
}

void PokerTableDisplay::RefreshPot()
{
    Create();
    SetLine(potText, m_game.IsPotTextShown(), m_game.GetPotText());
    SetShown(potPanel, m_game.IsPotPanelShown());
    SetLine(handsText, m_game.IsHandsTextShown(), m_game.GetHandsText());
    SetShown(hintText[0], m_game.AreHintsShown());
    SetShown(hintText[1], m_game.AreHintsShown());
    // The marker is moved before it is shown, so it does not appear first at its old place.
    if (widowMarker && m_game.IsWidowMarkerShown())
        widowMarker->SetPosition(m_game.GetWidowMarkerX(), m_game.GetWidowMarkerY());
    SetShown(widowMarker, m_game.IsWidowMarkerShown());
    const auto& piles = m_game.GetChipPiles();
    for (size_t i = 0; i < piles.size(); ++i) {
        if (chipViews.size() <= i) {
            if (!piles[i].shown)
                continue;
            auto* view = new vekView;
            view->InitView(piles[i].view, piles[i].x, piles[i].y, piles[i].priority, 0);
            chipViews.push_back(view);
        }
        vekView* view = chipViews[i];
        if (piles[i].shown) {
            if (view->GetView() != piles[i].view)
                view->SetView(piles[i].view);
            if (view->GetPriority() != piles[i].priority)
                view->SetPriority(piles[i].priority);
            if (view->GetX() != piles[i].x || view->GetY() != piles[i].y)
                view->SetPosition(piles[i].x, piles[i].y);
        }
        SetShown(view, piles[i].shown);
    }
}

// Updates the seats first and synchronises the cards once, where calling RefreshSeat for each seat
// would repeat that pass for every one.
void PokerTableDisplay::Refresh()
{
    Create();
    for (int seat = 0; seat < 8; ++seat)
        if (const PokerPlayer* player = m_game.GetPlayer(seat))
            m_seats[seat].Update(*player);
    SyncCards();
    RefreshPot();
}
