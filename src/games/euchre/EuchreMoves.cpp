/*
 * Turns the choices of human and computer players into moves and carries them out. The Submit
 * methods check a choice, pack it into bytes and hand it to ApplyMove, which changes the game and
 * names or schedules the state that follows. ApplyMove does not repeat the rules of bidding or
 * following suit; for a play it tests only that the hand holds the card.
 */
#include "games/euchre/EuchreGame.h"

#include "base/Assert.h"
#include "card/TableContext.h"
#include "games/euchre/EuchreResources.h"

#include <cstdio>

u8 PackEuchreCard(CardCode card)
{
    // Rank 12 of suit 2 packs as 12 + 32 = 44, and unpacking gives 44 & 15 = 12 and 44 >> 4 = 2. A
    // rank above 15 would spill into the suit.
    return static_cast<u8>(GetRank(card) | EuchreSuitOf(card) << 4);
}

CardCode UnpackEuchreCard(u8 packed)
{
    return MakeEuchreCard(packed & 15, packed >> 4);
}

namespace {

EuchreMove MakeMove(u8 kind, std::initializer_list<u8> bytes)
{
    EuchreMove move;
    move.kind = kind;
    for (u8 b : bytes)
        move.data[move.count++] = b;
    return move;
}

}  // namespace

// Round 1 takes a pass or an order up, round 2 a pass or one of the three suits that were not
// turned down. With stickTheDealer set, the dealer may not pass in round 2.
bool EuchreGame::IsLegalBid(int choice, bool goAlone) const
{
    (void)goAlone;
    if (choice == EUCHRE_PASS)
        return !(round == 2 && current == dealer && Options().stickTheDealer);
    if (choice == EUCHRE_ORDER_UP)
        return round == 1;
    return round == 2 && choice >= 0 && choice < 4 && choice != EuchreSuitOf(turnedUp);
}

void EuchreGame::SubmitBid(int choice, bool goAlone)
{
    if (!VEK_ASSERT(IsLegalBid(choice, goAlone), "EuchreGame")) {
        ++violations;
        // The replacement is itself legal: a dealer who may not pass names the suit after the one
        // turned down (3 gives 0), and in the other cases a pass is allowed.
        choice = round == 2 && current == dealer && Options().stickTheDealer ? (EuchreSuitOf(turnedUp) + 1) % 4
                                                                             : EUCHRE_PASS;
        goAlone = false;
    }
    // A pass of -1 travels as the byte 255; ApplyMove reads it back through i8 as -1.
    ApplyMove(MakeMove(EUCHRE_MOVE_CHOOSETRUMP, {static_cast<u8>(static_cast<i8>(choice)), goAlone ? u8{1} : u8{0}}));
}

void EuchreGame::SubmitDiscard(int index)
{
    const CardCode card = players[dealer].hand.GetCard(index);
    // An index outside the hand gives EMPTY_CARD. The return comes before humanMayAct is cleared,
    // so the dealer can still choose.
    if (!VEK_ASSERT(card != EMPTY_CARD, "EuchreGame")) {
        ++violations;
        return;
    }
    humanMayAct = false;
    ApplyMove(MakeMove(EUCHRE_MOVE_DISCARD, {PackEuchreCard(card)}));
}

bool EuchreGame::SubmitPlay(int index)
{
    const EuchreHand& hand = players[current].hand;
    const CardCode card = hand.GetCard(index);
    if (card == EMPTY_CARD || !trick.IsLegalPlay(card, hand)) {
        // A refused human keeps the turn and nothing in the game changes. A computer's bad choice
        // counts as a violation and is replaced below.
        if (IsHuman(current)) {
            m_host.ShowMessage(EUCHRE_TEXT_MUST_FOLLOW);
            return false;
        }
        VEK_ASSERT(false, "EuchreGame");
        ++violations;
        // The table never stalls: the first card that follows.
        for (CardCode held : hand.Cards())
            if (trick.IsLegalPlay(held, hand)) {
                ApplyMove(MakeMove(EUCHRE_MOVE_PLAY, {PackEuchreCard(held)}));
                return true;
            }
        return false;
    }
    ApplyMove(MakeMove(EUCHRE_MOVE_PLAY, {PackEuchreCard(card)}));
    return true;
}

void EuchreGame::ApplyMove(const EuchreMove& move)
{
    switch (move.kind) {
    case EUCHRE_MOVE_NONE:
    case EUCHRE_MOVE_SEEDAI:
        return;
    case EUCHRE_MOVE_DEAL:
        for (int i = 0; i < EUCHRE_DECK_SIZE; ++i)
            deck[i] = UnpackEuchreCard(move.data[i]);
        m_host.SetNextState(EUCHRE_DEAL);
        m_host.PlaySound(EUCHRE_SOUND_DEAL);
        return;
    case EUCHRE_MOVE_CHOOSETRUMP:
        bid = static_cast<i8>(move.data[0]);
        alone = move.data[1] != 0;
        // A human's bid goes on at once, a computer's after the play delay.
        Continue(EUCHRE_APPLY_BID, IsHuman(current) ? 0 : GetTableContext().GetPlayDelay(2));
        return;
    case EUCHRE_MOVE_DISCARD:
        DiscardCard(UnpackEuchreCard(move.data[0]));
        return;
    case EUCHRE_MOVE_PLAY: {
        const CardCode card = UnpackEuchreCard(move.data[0]);
        EuchreHand& hand = players[current].hand;
        // Tested before anything changes, so a card that is not in the hand leaves the game as it
        // was.
        if (!VEK_ASSERT(hand.Holds(card), "EuchreGame"))
            return;
        playedCard = card;
        cardInFlight = true;
        hand.RemoveCard(card);
        m_host.PlaySound(IsEuchreRightBower(card, trump) ? EUCHRE_SOUND_RIGHT_BOWER : EUCHRE_SOUND_PLAY);
        // Named before the script starts, because the end of that script cues this state. Until
        // then the card is in no hand, and playedCard holds it.
        m_host.SetNextState(EUCHRE_CARD_ARRIVED);
        m_host.RunPlayCardScript(current, card);
        return;
    }
    default:
        VEK_ASSERT(false, "EuchreGame");
    }
}

std::string DescribeEuchreMove(const EuchreMove& move)
{
    char text[160] = "";
    const auto byte = [&move](int i) { return static_cast<short>(move.data[i]); };
    switch (move.kind) {
    case EUCHRE_MOVE_NONE: std::snprintf(text, sizeof text, "NONE"); break;
    case EUCHRE_MOVE_SEEDAI: std::snprintf(text, sizeof text, "SEEDAI: seed = %hd", byte(0)); break;
    case EUCHRE_MOVE_DEAL:
        std::snprintf(text, sizeof text, "DEAL: card1 = %hd, card2 = %hd, card3 = %hd, card4 = %hd, ...", byte(0),
                      byte(1), byte(2), byte(3));
        break;
    case EUCHRE_MOVE_CHOOSETRUMP:
        // The bid is read as signed so that a pass shows as -1 and not 255.
        std::snprintf(text, sizeof text, "CHOOSETRUMP: theBid = %hd, alone = %hd.",
                      static_cast<short>(static_cast<i8>(move.data[0])), byte(1));
        break;
    // The byte printed here and for a play is the packed card, not its place in the hand.
    case EUCHRE_MOVE_DISCARD: std::snprintf(text, sizeof text, "DISCARD: cardIndex = %hd", byte(0)); break;
    case EUCHRE_MOVE_PLAY: std::snprintf(text, sizeof text, "PLAY: cardIndex = %hd", byte(0)); break;
    default: break;
    }
    return text;
}
