#include "games/poker/table/PokerTableDisplay.h"

#include "card/CardCodes.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerResources.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

namespace {
constexpr i32 kTableFont = 31;
constexpr u32 kCentred = kAlignHCenter | kAlignVCenter;

vekText* MakeLine(const char* text, i32 y, i32 priority)
{
    auto* line = new vekText;
    line->InitText(text, kTableFont, 640, 20, 0, y, priority, kCentred, -1);
    line->Hide();
    return line;
}

void SetShown(vekFeature* feature, bool shown)
{
    if (feature && shown != feature->IsVisible())
        shown ? feature->Show() : feature->Hide();
}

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
    if (potText)
        return;
    potText = MakeLine("$0", 160, 4);
    potPanel = new vekView;
    potPanel->InitView(POKER_VIEW_POT_PANEL, 0, 161, 3, 0);
    potPanel->SetPosition(320 - potPanel->GetWidth() / 2, 161);
    potPanel->Hide();
    handsText = MakeLine("", 175, 4);
    hintText[0] = MakeLine(m_game.GetHintText().c_str(), 264, 4);
    hintText[1] = MakeLine(m_game.GetHintText().c_str(), 276, 4);
    widowMarker = new vekView;
    widowMarker->InitView(POKER_VIEW_WIDOW_MARKER, 0, 0, 4, 0);
    widowMarker->Hide();
    const PokerDeck* deck = m_game.GetDeck();
    for (int i = 0; deck && i < deck->Size(); ++i) {
        auto* card = new PokerCardActor;
        card->SetPokerCard(*deck->GetCard(i));
        card->Hide();
        m_cards.push_back(card);
    }
    for (int seat = 0; seat < 8; ++seat)
        if (const PokerPlayer* player = m_game.GetPlayer(seat))
            m_seats[seat].Create(*player);
}

PokerCardActor* PokerTableDisplay::CardActor(const PokerCard* card) const
{
    const PokerDeck* deck = m_game.GetDeck();
    for (int i = 0; deck && i < deck->Size() && i < static_cast<int>(m_cards.size()); ++i)
        if (deck->GetCard(i) == card)
            return m_cards[static_cast<size_t>(i)];
    return nullptr;
}

// A card of a row at its place and face; the table's cards of no row stay as they are (the
// flights move them).
void PokerTableDisplay::ShowRow(const PokerPlayer& player)
{
    for (int row = 0; row < 2; ++row) {
        const auto& cards = row ? player.GetSecondRow() : player.GetHand();
        for (size_t i = 0; i < cards.size(); ++i) {
            PokerCardActor* actor = CardActor(cards[i]);
            if (!actor)
                continue;
            const PokerCardPlace& place =
                row ? player.GetSecondRowPlace(static_cast<int>(i)) : player.GetCardPlace(static_cast<int>(i));
            actor->SetPokerCard(*cards[i]);
            actor->SetFaceDown(!place.faceUp);
            if (actor->GetPriority() != place.priority)
                actor->SetPriority(place.priority);
            // A card in flight comes to its place when it lands.
            if (!actor->GetMotion() && (actor->GetX() != place.x || actor->GetY() != place.y))
                actor->SetPosition(place.x, place.y);
            if (place.shown)
                actor->Show();
            else
                SetShown(actor, false);
        }
    }
}

void PokerTableDisplay::RefreshSeat(int seat)
{
    Create();
    const PokerPlayer* player = seat == -1 ? m_game.GetWidow() : m_game.GetPlayer(seat);
    if (!player)
        return;
    if (seat >= 0)
        m_seats[seat].Update(*player);
    ShowRow(*player);
}

void PokerTableDisplay::RefreshPot()
{
    Create();
    SetLine(potText, m_game.IsPotTextShown(), m_game.GetPotText());
    SetShown(potPanel, m_game.IsPotPanelShown());
    SetLine(handsText, m_game.IsHandsTextShown(), m_game.GetHandsText());
    SetShown(hintText[0], m_game.AreHintsShown());
    SetShown(hintText[1], m_game.AreHintsShown());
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

void PokerTableDisplay::Refresh()
{
    for (int seat = -1; seat < 8; ++seat)
        RefreshSeat(seat);
    RefreshPot();
}
