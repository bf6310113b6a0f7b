/*
 * Places a player at the table, deals cards into hands, moves a card from hand to trick and
 * records what that play gives away. Two numbers locate a player: seat is what the host and the
 * table context are asked with, while position picks the screen layout and, by arithmetic modulo
 * four, the partner and opponents. PlayCard sets cardPlayed and then updates voidIn and
 * maxStrength, which build up over the hand until ResetForHand clears them. The counter methods
 * read the players' cardPlayed, so they must run while the trick is still on the table.
 */
#include "games/pinochle/PinochlePlayer.h"

#include "base/Assert.h"
#include "base/MessageTexts.h"
#include "card/TableContext.h"
#include "card/TableText.h"
#include "games/pinochle/PinochleGame.h"
#include "games/pinochle/PinochleResources.h"

namespace {

constexpr const char* kSource = "card\\pinochleplayer";

// Indexed by position, with fields in the order of PinSeatLayout. Position 2 puts the figure at
// 165,0, the hand at 240,5 running rightward, and the played card at 300,110.
constexpr PinSeatLayout kSeats[4] = {
    {245, 368, 185, 285, 1, 300, 200},
    {10, 145, 90, 115, 0, 230, 155},
    {165, 0, 240, 5, 1, 300, 110},
    {530, 145, 500, 115, 0, 370, 155},
};
constexpr i32 kDoublePackBottomHand[2] = {215, 275};
constexpr i32 kDoublePackBottomTableY = 195;
constexpr i32 kShowAllHandsLeftX = 110;
constexpr i32 kTwoHandTurnUp[2] = {520, 140};
constexpr i32 kDealerTurnUp[2] = {310, 160};

}  // namespace

// The hand points back at its player, so a copied player would hold a hand owned by the original.
PinochlePlayer::PinochlePlayer(PinochleGame& game) : m_game(game) { hand.owner = this; }

void PinochlePlayer::SetSeatAndPosition(int newSeat, int newPosition)
{
    seat = static_cast<i16>(newSeat);
    position = static_cast<i16>(newPosition);
}

// Besides filling the layout, this stores the played card's spot in tableX and tableY, so a call
// made just for the hand's origin refreshes those too. With a double pack, position 0 gets its
// hand at 215,275 and its card at height 195.
bool PinochlePlayer::GetSeatLayout(PinSeatLayout* layout)
{
    if (position < 0 || position > 3)
        return false;
    *layout = kSeats[position];
    const bool doublePack = m_game.GetGameType() == PGT_DOUBLEPACK;
    if (position == 0 && doublePack) {
        layout->handX = kDoublePackBottomHand[0];
        layout->handY = kDoublePackBottomHand[1];
        layout->tableY = kDoublePackBottomTableY;
    }
    if (position == 1 && m_game.showAllHands)
        layout->handX = kShowAllHandsLeftX;
    tableX = static_cast<i16>(layout->tableX);
    tableY = static_cast<i16>(layout->tableY);
    return true;
}

// A bad position still empties the hand and updates the plaque; only the placing is skipped. The
// plaque is cleared before ShowBidOnPlaque, as the other order would wipe the bid just written.
void PinochlePlayer::Seat(bool keepHand)
{
    PinSeatLayout layout{};
    const bool placed = GetSeatLayout(&layout);
    if (!keepHand)
        hand.RemoveAll();
    const bool figure = m_game.host.HasCharacter(seat);
    if (figure && placed)
        m_game.host.PlaceCharacter(seat, layout.characterX, layout.characterY);
    ShowCharacter();
    if (!keepHand && figure)
        SetPlaqueText("");
    ShowBidOnPlaque();
    if (!placed)
        return;
    hand.SetX(layout.handX);
    hand.SetY(layout.handY);
    hand.SetDirection(layout.direction);
    if (!keepHand)
        hand.Layout(false);
}

void PinochlePlayer::PlaceAtSeat(bool keepHand)
{
    PinSeatLayout layout{};
    // Without a figure the layout is never asked for, so tableX, tableY and the hand's origin keep
    // their old values.
    if (!m_game.host.HasCharacter(seat) || !GetSeatLayout(&layout)) {
        HideCharacter();
        return;
    }
    m_game.host.PlaceCharacter(seat, layout.characterX, layout.characterY);
    ShowCharacter();
    hand.SetX(layout.handX);
    hand.SetY(layout.handY);
    hand.SetDirection(layout.direction);
    if (!keepHand)
        hand.Layout(false);
}

void PinochlePlayer::ShowCharacter()
{
    if (m_game.host.HasCharacter(seat))
        m_game.host.ShowCharacter(seat, !(m_game.GetGameType() == PGT_TWOHANDPINOCHLE && seat >= 2));
}

void PinochlePlayer::HideCharacter()
{
    if (m_game.host.HasCharacter(seat))
        m_game.host.ShowCharacter(seat, false);
}

// Works only while an auction is still open. A player who has neither bid nor passed keeps the
// text he has.
void PinochlePlayer::ShowBidOnPlaque()
{
    if (!m_game.IsAuctionGame() || m_game.BiddingDone())
        return;
    if (hasBid)
        SetPlaqueText(FormatTableText(GetText(PIN_TEXT_BID_PLAQUE), {std::to_string(bid)}).c_str());
    else if (passed)
        SetPlaqueText(GetText(PIN_TEXT_PASS));
}

bool PinochlePlayer::IsHuman() const
{
    if (!VEK_ASSERT(seat >= 0 && seat <= 3, kSource))
        return false;
    return GetTableContext().IsPlayerHuman(seat);
}

const char* PinochlePlayer::GetName() const
{
    if (!VEK_ASSERT(seat >= 0 && seat <= 3, kSource))
        return "";
    const char* name = GetTableContext().GetPlayerName(seat);
    return name != nullptr ? name : "";
}

// A player not yet seated has seat -1, and the call then does nothing.
void PinochlePlayer::SetPlaqueText(const char* text) const
{
    if (seat >= 0)
        m_game.host.SetPlaqueText(seat, text);
}

// Called on the dealer, with the player who gets the card as recipient; an empty deck deals
// nothing. In two-hand, a card dealt to the dealer's opponent when his hand is already full is the
// turn-up. In the team and four-hand games it is the dealer's own last card: if perHand were 12,
// the one dealt while he holds 11.
void PinochlePlayer::DealCardTo(PinochlePlayer* recipient)
{
    PinochleCard* card = m_game.deck->DealPinochleCard();
    if (card == nullptr)
        return;
    VEK_ASSERT(!card->owner, kSource);
    if (card->owner == nullptr)
        card->owner = recipient;
    const int type = m_game.GetGameType();
    const int perHand = m_game.GetCardsPerHand();
    const bool twoHandTurnUp =
        type == PGT_TWOHANDPINOCHLE && recipient->hand.Size() == perHand && recipient != this;
    const bool dealerTurnUp = (type == PGT_TEAMPINOCHLE || type == PGT_FOURHANDPINOCHLE) && recipient == this &&
                              hand.Size() == perHand - 1;
    if (twoHandTurnUp)
        m_game.TurnUpTwoHandTrump(card);
    else if (dealerTurnUp)
        m_game.TurnUpDealerTrump(card);
    const bool turnUp = twoHandTurnUp || dealerTurnUp;
    i32 plaqueX = 0;
    i32 plaqueY = 0;
    // The card starts from the dealer's plaque, so the move below appears to come from him.
    if (m_game.host.GetPlaquePoint(seat, &plaqueX, &plaqueY)) {
        card->x = plaqueX;
        card->y = plaqueY;
    }
    if (recipient->IsHuman() || m_game.showAllHands || turnUp)
        card->ShowFace();
    else
        card->ShowBack();
    // A turned-up card is not added to the hand here. The hand's next spot is read after this step
    // and advanced only at the end, so the order matters.
    if (!turnUp)
        recipient->hand.AddSorted(card);
    if (recipient->seat == 0 || turnUp)
        m_game.host.PlaySound(PIN_SOUND_CARD);
    i32 x = recipient->hand.GetNextX();
    i32 y = recipient->hand.GetNextY();
    if (twoHandTurnUp) {
        x = kTwoHandTurnUp[0];
        y = kTwoHandTurnUp[1];
        card->priority = 2;
        m_game.stockShown = true;
    } else if (dealerTurnUp) {
        x = kDealerTurnUp[0];
        y = kDealerTurnUp[1];
    }
    if (GetTableContext().GetPlayDelay(1) == 0) {
        card->x = x;
        card->y = y;
        m_game.host.Wait(0);
    } else {
        m_game.host.MoveCard(*card, x, y, true);
    }
    // The count already includes this card, so in a twenty-card hand the tenth card opens the
    // second row.
    if (perHand == 20 && recipient->hand.Size() == 10)
        recipient->hand.StartSecondRow(true);
    else
        recipient->hand.AddCardOffset();
}

// cardPlayed is set first, and RememberPlay then compares the card with those played before it.
void PinochlePlayer::PlayCard(PinochleCard* card)
{
    m_game.pendingRemark = -1;
    cardPlayed = card;
    hand.PlayCard(card);
    RememberPlay(card);
}

// Draws conclusions from how a player answers the lead, on the basis that he must follow suit,
// must beat the best card if he can, and must trump when void. The leader himself shows nothing.
void PinochlePlayer::RememberPlay(const PinochleCard* card)
{
    const PinochlePlayer* lead = m_game.Player(m_game.leader);
    if (lead == nullptr || lead == this || lead->cardPlayed == nullptr)
        return;
    const int led = lead->cardPlayed->suit;
    const int trump = m_game.trumpSuit;
    const i16 strength = card->GetStrength();
    // He followed suit without beating the best card, so he holds nothing higher. If the best
    // strength is 5 and he plays a 3, his limit in that suit becomes 5. Once the trick is trumped
    // he need not beat it, so nothing is learned.
    if (card->suit == led && strength <= m_game.HighestBefore(led, seat) && !m_game.IsTrickTrumped()) {
        maxStrength[led] = m_game.HighestBefore(led, seat);
        return;
    }
    if (card->suit == led)
        return;
    voidIn[led] = 1;
    if (card->suit == trump) {
        if (m_game.TrumpedBefore(seat) && strength <= m_game.HighestBefore(trump, seat))
            maxStrength[trump] = m_game.HighestBefore(trump, seat);
    } else if (trump >= 0 && trump <= 4) {
        // Neither following suit nor trumping shows that he has no trump either.
        voidIn[trump] = 1;
    }
}

// Adds ten for each counter in the trick, so three counters bring 30 on top of earlier tricks. In
// a variant the chosen form isn't meant for, a counter is reported and adds nothing.
void PinochlePlayer::AddCounters(bool asPartner)
{
    const int type = m_game.GetGameType();
    const bool counts = asPartner ? PinIsPartnership(type) : type >= PGT_TEAMAUCTION && type <= PGT_FOURHANDPINOCHLE;
    for (int i = 0; i < m_game.GetNumberOfPlayers(); ++i) {
        const PinochleCard* card = m_game.Player(i)->cardPlayed;
        if (!VEK_ASSERT(card, kSource))
            continue;
        if (!PinIsCounter(card->rank))
            continue;
        if (VEK_ASSERT(counts, kSource))
            counters = static_cast<i16>(counters + 10);
    }
}

void PinochlePlayer::AddTrickCounters() { AddCounters(false); }

void PinochlePlayer::AddTrickCountersAsPartner() { AddCounters(true); }

void PinochlePlayer::AddTwoHandTrickCounters()
{
    for (int i = 0; i < m_game.GetNumberOfPlayers(); ++i) {
        const PinochleCard* card = m_game.Player(i)->cardPlayed;
        if (!VEK_ASSERT(card, kSource))
            continue;
        // Strengths 0 and 1 are worth nothing; a trick of strengths 6 and 4 adds 11 + 4 = 15.
        static const i16 kPoints[] = {0, 0, 2, 3, 4, 10, 11};  // by strength
        counters = static_cast<i16>(counters + kPoints[card->GetStrength()]);
    }
}

PinochlePlayer* PinochlePlayer::PlayerAt(int tablePosition) const
{
    return m_game.Player(m_game.GetPlayerAtPosition(tablePosition));
}

// Four-hand and two-hand have no partners and return the player himself, so a non-null result need
// not be someone else. Otherwise it is the seat opposite: position 3 gives (3 + 2) % 4 = 1.
PinochlePlayer* PinochlePlayer::GetPartner() const
{
    const int type = m_game.GetGameType();
    if (type == PGT_FOURHANDPINOCHLE || type == PGT_TWOHANDPINOCHLE)
        return const_cast<PinochlePlayer*>(this);
    if (!VEK_ASSERT(position >= 0 && position <= 3, kSource))
        return nullptr;
    return PlayerAt((position + 2) % 4);
}

PinochlePlayer* PinochlePlayer::GetLeftOpponent() const
{
    if (m_game.GetGameType() == PGT_TWOHANDPINOCHLE) {
        // Two-hand uses positions 0 and 2 only, and 2 - position swaps them.
        if (position == 0 || position == 2)
            return PlayerAt(2 - position);
        VEK_ASSERT(false, kSource);
        return nullptr;
    }
    if (!VEK_ASSERT(position >= 0 && position <= 3, kSource))
        return nullptr;
    return PlayerAt((position + 1) % 4);
}

PinochlePlayer* PinochlePlayer::GetRightOpponent() const
{
    VEK_ASSERT(m_game.GetGameType() != PGT_TWOHANDPINOCHLE, kSource);
    if (!VEK_ASSERT(position >= 0 && position <= 3, kSource))
        return nullptr;
    // Adding 3 steps back one place without going negative: position 0 gives 3.
    return PlayerAt((position + 3) % 4);
}

// Clears what belongs to one hand; gameScore, seat and position carry over. The old bid value
// stays too, but hasBid is false. A maxStrength of 6, the top strength, means no limit is known
// yet.
void PinochlePlayer::ResetForHand()
{
    handScore = counters = 0;
    cardPlayed = nullptr;
    didMeld = hasBid = passed = dixTurnTaken = dixDeclared = false;
    saidTrumpFirst = saidBidOutcome = saidGreatMeld = false;
    SetPlaqueText("");
    meldPoints = 0;
    hand.meldGroupCount = 0;
    ClearMeldList();
    hand.SetNextX(hand.GetX());
    hand.SetNextY(hand.GetY());
    hand.RemoveAll();
    for (int suit = 0; suit <= 4; ++suit) {
        voidIn[suit] = 0;
        maxStrength[suit] = 6;
        sameCardAsPartner[suit] = 0;
    }
}
