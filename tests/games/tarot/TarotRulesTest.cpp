// The rules of the deal, the auction, the chien, the declarations and the play, as tables of cases.
#include "TarotTestSupport.h"

#include "card/LogicalDeck.h"

namespace {

// Checks the rules of Tarot one by one on positions built by hand, from the deal to the claim of
// the last tricks. Most tests start a fresh hand, put cards in hands, piles or on the table from
// short texts, then ask the state a question. Many are tables of cases giving the expected answer
// and a reason number, where 0 means no reason. Play goes round 0, 3, 2, 1, so with seat 0
// leading, seat 3 plays second and seat 1 last.
class TarotRulesTest : public TarotTable {};

TEST_F(TarotRulesTest, TheDealGivesPacketsOfThreeAndTheChienAfterTheFirstPacket)
{
    for (int dealer = 0; dealer < 4; ++dealer) {
        StartHand(dealer);
        R().trickNumber = 0;
        // A known deck: the framework's fill order.
        LogicalDeck deck;
        // With an unshuffled deck the place of each card is known, so the hands can be checked by
        // position.
        deck.Create(DECK_TAROT);
        for (int i = 0; i < TAROT_DECK_SIZE; ++i)
            R().deck[i] = deck.DealCard();
        table.RunDealScript();
        const int first = TarotState::GetNextSeat(dealer);
        // A circuit uses 13 cards, three for each seat and one for the chien. The chien card comes
        // right after the first packet, at positions 3, 16, 29, 42, 55 and 68.
        for (int i = 0; i < TAROT_CHIEN_SIZE; ++i)
            EXPECT_TRUE(ContainsCard(R().chien, TAROT_CHIEN_SIZE, R().deck[3 + 13 * i])) << i;
        for (int circuit = 0; circuit < 6; ++circuit)
            for (int k : {0, 1, 2})
                EXPECT_TRUE(ContainsCard(R().players[first].hand, TAROT_MAX_HAND, R().deck[13 * circuit + k]));
        // The dealer's packets close each circuit.
        EXPECT_TRUE(ContainsCard(R().players[dealer].hand, TAROT_MAX_HAND, R().deck[12]));
        for (int seat = 0; seat < 4; ++seat) {
            EXPECT_EQ(state.CountHand(seat), TAROT_HAND_SIZE);
            // Neighbours are compared pair by pair, so the dealt hands must come out already
            // sorted.
            for (int i = 0; i + 1 < TAROT_HAND_SIZE; ++i)
                EXPECT_FALSE(IsGreaterBySuitOrder(R().players[seat].hand[i], R().players[seat].hand[i + 1], 5))
                    << "seat " << seat << " slot " << i;
        }
    }
    EXPECT_EQ(tarotAssertsSeen, 0);
}

TEST_F(TarotRulesTest, AuctionGoesRoundOnceAndStopsAtGardeContre)
{
    StartHand(1);  // the first bidder is seat 0
    EXPECT_EQ(state.GetNextBidder(), 0);
    R().players[0].bid = TAROT_PRISE;
    EXPECT_EQ(state.GetNextBidder(), 3);
    R().players[3].bid = TAROT_GARDE;
    R().players[2].bid = TAROT_PASS;
    EXPECT_EQ(state.GetNextBidder(), 1);
    // Seat 1 bids the same contract as seat 3. Seat 3 bid earlier, so it has to stay the highest.
    R().players[1].bid = TAROT_GARDE;
    EXPECT_EQ(state.GetNextBidder(), -1);
    int seat = -1;
    // Equal contracts: the first in bidding order is the highest.
    EXPECT_EQ(state.GetHighestBid(&seat), TAROT_GARDE);
    EXPECT_EQ(seat, 3);

    StartHand(1);
    R().players[0].bid = TAROT_GARDE_CONTRE;
    // No contract is above the garde contre, so the auction stops although three seats have not
    // bid.
    EXPECT_EQ(state.GetNextBidder(), -1);
    StartHand(1);
    for (int s = 0; s < 4; ++s)
        R().players[s].bid = TAROT_PASS;
    // The variable still holds 3 from the first auction, so the call has to write -1 when everyone
    // passes.
    EXPECT_EQ(state.GetHighestBid(&seat), 0);
    EXPECT_EQ(seat, -1);
}

TEST_F(TarotRulesTest, PetitSecOnlyWithThePetitAloneAndNoExcuse)
{
    StartHand(0);
    SetHand(2, "1T 2C 3C 4C 5C 6C 7C 8C 9C 10C VC CC DC RC 1H 2H 3H 4H");
    EXPECT_EQ(state.FindPetitSec(), 2);
    // The Excuse replaces a club and the petit is still the only trump, yet the hand no longer
    // counts as petit sec. The next hand fails through a second trump.
    SetHand(2, "1T 1E 3C 4C 5C 6C 7C 8C 9C 10C VC CC DC RC 1H 2H 3H 4H");
    EXPECT_EQ(state.FindPetitSec(), -1);
    SetHand(2, "1T 2T 3C 4C 5C 6C 7C 8C 9C 10C VC CC DC RC 1H 2H 3H 4H");
    EXPECT_EQ(state.FindPetitSec(), -1);
    // Not once a card of the hand is on the table.
    SetHand(2, "1T 2C 3C 4C 5C 6C 7C 8C 9C 10C VC CC DC RC 1H 2H 3H 4H");
    SetTable("-", "5S", "-", "-");
    EXPECT_EQ(state.FindPetitSec(), -1);
}

// One play to judge. A dash marks a seat that has not played; reasons 1, 2 and 3 stand for not
// following, not trumping and not going higher.
struct PlayCase {
    const char* what;
    int seat;
    const char* hand;
    const char* table[4];  // by seat; the leader is seat 0
    const char* card;
    bool allowed;
    int reason;
};

TEST_F(TarotRulesTest, CardPlayFollowsTrumpsAndOvertrumps)
{
    // In the cases with 10T, seat 3 has trumped the heart. Seat 2 with 4T and 12T must play 12T,
    // but with 4T and 6T it cannot go higher and may play either.
    const PlayCase cases[] = {
        {"the leader plays anything", 0, "RC 3T", {"-", "-", "-", "-"}, "RC", true, 0},
        {"the led suit is followed", 3, "2H RC 3T", {"5H", "-", "-", "-"}, "RC", false, 1},
        {"a trump when void", 3, "RC 3T 5T", {"5H", "-", "-", "-"}, "RC", false, 2},
        {"a higher trump when held", 2, "4T 12T RC", {"5H", "-", "-", "10T"}, "4T", false, 3},
        {"the higher trump", 2, "4T 12T RC", {"5H", "-", "-", "10T"}, "12T", true, 0},
        {"undertrumping without a higher trump", 2, "4T 6T RC", {"5H", "-", "-", "10T"}, "4T", true, 0},
        {"trumps led: a higher one", 3, "3T 9T", {"8T", "-", "-", "-"}, "3T", false, 3},
        {"trumps led: any lower when none higher", 3, "3T 5T 2H", {"8T", "-", "-", "-"}, "3T", true, 0},
        {"trumps led: a plain card while trumps are held", 3, "3T 5T 2H", {"8T", "-", "-", "-"}, "2H", false, 1},
        {"the Excuse at any time", 3, "2H 1E", {"5H", "-", "-", "-"}, "1E", true, 0},
        {"after an Excuse lead the next seat is free", 3, "2H 5S", {"1E", "-", "-", "-"}, "5S", true, 0},
        {"then the second card sets the suit", 2, "2S 3H", {"1E", "-", "-", "5S"}, "3H", false, 1},
        {"neither follow nor trump: anything", 3, "2C 3D", {"5H", "-", "-", "-"}, "3D", true, 0},
    };
    for (const PlayCase& c : cases) {
        StartHand(1);
        // The leader decides which card sets the suit, so it has to agree with the tables, where
        // seat 0 leads.
        R().leader = 0;
        SetHand(c.seat, c.hand);
        SetTable(c.table[0], c.table[1], c.table[2], c.table[3]);
        // Starting at -1 shows that an allowed play also writes its reason, 0.
        int reason = -1;
        EXPECT_EQ(state.CanPlayCard(c.seat, TarotCard(c.card), &reason), c.allowed) << c.what;
        EXPECT_EQ(reason, c.reason) << c.what;
    }
    EXPECT_EQ(tarotAssertsSeen, 0);
}

// One full trick and its winner. leaderTeamTricks counts the tricks the leader's side won before
// this one, which matters only when the Excuse is led to the last trick.
struct WinnerCase {
    const char* what;
    int trick;
    const char* cards[4];  // by seat; the leader is seat 0
    int leaderTeamTricks;
    int winner;
};

TEST_F(TarotRulesTest, TrickWinnersWithTheExcuse)
{
    // After an Excuse lead the next card sets the suit: seat 3 plays 5S, so the king of spades
    // from seat 2 wins. In the last trick the Excuse wins only if its side took the 17 before.
    const WinnerCase cases[] = {
        {"the highest of the led suit", 3, {"5H", "10S", "2H", "DH"}, 0, 3},
        {"the highest trump", 3, {"5H", "3T", "2T", "RH"}, 0, 1},
        {"an Excuse lead: the next card leads", 3, {"1E", "3S", "RS", "5S"}, 0, 2},
        {"an Excuse lead: a trump still wins", 3, {"1E", "2T", "RS", "5S"}, 0, 1},
        {"the Excuse never wins", 3, {"5H", "3H", "2H", "1E"}, 0, 0},
        {"the Excuse led to the last trick after seventeen", 18, {"1E", "2T", "RS", "5S"}, 17, 0},
        {"the Excuse led to the last trick after sixteen", 18, {"1E", "2T", "RS", "5S"}, 16, 1},
    };
    for (const WinnerCase& c : cases) {
        CardCode cards[4];
        for (int seat = 0; seat < 4; ++seat)
            cards[seat] = TarotCard(c.cards[seat]);
        EXPECT_EQ(state.FindTrickWinner(c.trick, 0, cards, c.leaderTeamTricks), c.winner) << c.what;
    }
}

// One trick to collect, with the points in tenths, so 60 means six points.
struct CollectCase {
    const char* what;
    int trick;
    const char* cards[4];  // by seat; the leader is seat 0, the taker seat 1
    int winner;
    int excuseOwner;        // whose pile receives the Excuse
    bool excuseKept;
    int points;
};

TEST_F(TarotRulesTest, CollectingATrickSendsTheExcuseHomeOrToTheWinner)
{
    // The Excuse counts 5 tenths in these totals wherever it ends up. In the first case 5 + 5 + 45
    // + 5 = 60, in the last four times 5 = 20.
    const CollectCase cases[] = {
        {"the Excuse returns; its owner's side lost the trick", 5, {"1E", "2T", "RS", "5S"}, 1, 0, true, 60},
        {"the Excuse returns to a side that won", 5, {"1E", "3S", "RS", "5S"}, 2, 0, false, 60},
        {"the Excuse in the last trick goes to the winner", 18, {"5H", "3T", "2H", "1E"}, 1, 1, false, 20},
    };
    for (const CollectCase& c : cases) {
        StartHand(1);
        // Seat 1 plays alone against the other three. That is why the Excuse of seat 0 is marked
        // as kept when seat 1 wins, but not when seat 2, a fellow defender, does.
        R().players[1].bid = TAROT_PRISE;
        state.SetTaker(1);
        R().leader = 0;
        R().trickNumber = c.trick;
        SetTable(c.cards[0], c.cards[1], c.cards[2], c.cards[3]);
        bool oudler = false, trump = false, winnerTrumped = false;
        int points = 0;
        EXPECT_EQ(state.CollectTrick(&oudler, &trump, &winnerTrumped, &points), c.winner) << c.what;
        EXPECT_EQ(state.GetCardWinner(TAROT_EXCUSE_CARD), c.excuseOwner) << c.what;
        EXPECT_EQ(R().excuseKept != 0, c.excuseKept) << c.what;
        EXPECT_EQ(points, c.points) << c.what;
        EXPECT_EQ(R().leader, c.winner) << c.what;
        // The stored trick keeps the seat that led it, while the current leader has moved on to
        // the winner.
        EXPECT_EQ(R().tricks[c.trick - 1].leader, 0) << c.what;
        // The Excuse counts as an oudler won only in the last trick, where the winner really gets
        // it; when it goes home none is reported.
        EXPECT_EQ(oudler, c.trick == 18) << c.what;
    }
    // A kept Excuse costs its owner's side half a point: 910 tenths still make 90 or 91 points.
    StartHand(1);
    R().players[1].bid = TAROT_PRISE;
    state.SetTaker(1);
    SetWon(0, "1E");
    SetWon(1, "RC");
    R().excuseKept = 1;
    EXPECT_EQ(state.GetTakerPoints(), 5);   // 45 + 5 tenths
    EXPECT_EQ(state.GetDefenderPoints(), 4); // 45 - 5 tenths
}

// One card offered for the discard, with the cards already put aside in chien. trumpsRefused
// forbids trumps whatever the hand holds.
struct DiscardCase {
    const char* what;
    const char* hand;
    const char* chien;
    const char* card;
    bool trumpsRefused;
    bool allowed;
    int reason;
};

TEST_F(TarotRulesTest, DiscardsAndShownPoignees)
{
    // The first hand has eight small plain cards, enough for a discard of six. The second has two,
    // so with three cards already aside and three to go a trump becomes necessary.
    const char* many = "2C 3C 4C 5C 6C 7C 8C 9C RC 2T 3T 1T 21T 1E RH";
    const char* few = "2C 3C RC RH RD RS 2T 3T 4T 5T 1T 21T 1E";
    const DiscardCase discards[] = {
        {"a small card", many, "", "2C", false, true, 0},
        {"the chien is full", many, "2D 3D 4D 5D 6D 7D", "2C", false, false, 5},
        {"a king", many, "", "RC", false, false, 6},
        {"trump 21", many, "", "21T", false, false, 6},
        {"the petit", many, "", "1T", false, false, 6},
        {"the Excuse", many, "", "1E", false, false, 6},
        {"a trump while small cards suffice", many, "", "2T", false, false, 7},
        {"a trump when they do not", few, "2D 3D 4D", "2T", false, true, 0},
        {"trumps refused outright", few, "2D 3D 4D", "2T", true, false, 0},
    };
    for (const DiscardCase& c : discards) {
        StartHand(1);
        SetHand(0, c.hand);
        // Zeros stand for empty slots, so a case without chien cards starts with all six places
        // free.
        CardCode chien[TAROT_CHIEN_SIZE] = {};
        int n = 0;
        for (CardCode card : TarotCards(c.chien))
            chien[n++] = card;
        int reason = -1;
        EXPECT_EQ(state.CanDiscardCard(TarotCard(c.card), chien, R().players[0].hand, &reason, c.trumpsRefused),
                  c.allowed)
            << c.what;
        EXPECT_EQ(reason, c.reason) << c.what;
    }

    // One card offered for a poignee of level 1, with the cards already laid out in shown.
    struct PoigneeCase {
        const char* what;
        const char* hand;
        const char* shown;
        const char* card;
        bool allowed;
        int reason;
    };
    // Level 1 takes ten cards. Nine trumps need the Excuse as the tenth, but with 2T to 11T in
    // hand there are ten without it, so it is refused.
    const PoigneeCase poignees[] = {
        {"nine trumps need the Excuse", "2T 3T 4T 5T 6T 7T 8T 9T 10T 1E 2C", "", "1E", true, 0},
        {"ten trumps leave the Excuse out", "2T 3T 4T 5T 6T 7T 8T 9T 10T 11T 1E 2C", "", "1E", false, 10},
        {"a trump", "2T 3T 4T 5T 6T 7T 8T 9T 10T 11T 1E 2C", "", "2T", true, 0},
        {"only trumps and the Excuse", "2T 3T 4T 5T 6T 7T 8T 9T 10T 11T 1E 2C", "", "2C", false, 9},
        {"the poignee is complete", "11T 1E 2C", "2T 3T 4T 5T 6T 7T 8T 9T 10T 12T", "11T", false, 8},
    };
    for (const PoigneeCase& c : poignees) {
        StartHand(1);
        SetHand(0, c.hand);
        int n = 0;
        for (CardCode card : TarotCards(c.shown))
            R().players[0].poigneeCards[n++] = card;
        R().poigneeShownSeat = 0;
        int reason = -1;
        EXPECT_EQ(state.CanShowPoigneeCard(0, 1, TarotCard(c.card), &reason), c.allowed) << c.what;
        EXPECT_EQ(reason, c.reason) << c.what;
    }
    EXPECT_EQ(tarotAssertsSeen, 0);
}

TEST_F(TarotRulesTest, PoigneeProposalTakesTheLowestTrumpsThenThePetitThenTheExcuse)
{
    StartHand(1);
    // Trumps 1 to 9 and the Excuse are exactly ten cards, so even the petit and the Excuse have to
    // be shown.
    SetHand(0, "1T 2T 3T 4T 5T 6T 7T 8T 9T 1E 2C 3C 4C 5C 6C 7C 8C 9C");
    EXPECT_EQ(state.GetPoigneeLevelHeld(0), 1);
    R().poigneeShownSeat = 0;
    state.ChoosePoigneeCards(0, 1);
    std::vector<CardCode> shown(R().players[0].poigneeCards, R().players[0].poigneeCards + 10);
    EXPECT_EQ(shown, TarotCards("1E 1T 2T 3T 4T 5T 6T 7T 8T 9T"));
    // The shown cards leave the hand, 18 - 10 = 8.
    EXPECT_EQ(state.CountHand(0), 8);
    // With true the cards go back to the hand but stay listed as shown, which the last line
    // checks.
    state.ReturnPoigneeCards(0, true);
    EXPECT_EQ(state.CountHand(0), 18);
    EXPECT_EQ(R().players[0].poigneeCards[0], TAROT_EXCUSE_CARD);
}

TEST_F(TarotRulesTest, DeclarationsInTurnMarkThoseWhoCannotDeclare)
{
    TarotSettings::SetDeclareInTurn(true);
    StartHand(1);  // bidding order 0, 3, 2, 1
    SetHand(0, "2C 3C 4C 5C 6C 7C 8C 9C 10C 2H 3H 4H 5H 6H 7H 8H 9H 2T");
    SetHand(3, "2T 3T 4T 5T 6T 7T 8T 9T 10T 11T 2H 3H 4H 5H 6H 7H 8H 9H");
    // Seat 0 has a single trump and nothing to declare. The call itself sets its level to 0 and
    // moves on to seat 3, so it changes the record and is not a plain query.
    EXPECT_EQ(state.GetNextDeclarer(), 3);
    EXPECT_EQ(R().players[0].poigneeLevel, 0);
    R().players[3].poigneeLevel = 1;
    EXPECT_EQ(state.GetNextDeclarer(), -1);

    // Off: the seat about to play is asked, or marked.
    TarotSettings::SetDeclareInTurn(false);
    StartHand(1);
    R().leader = 0;
    SetHand(0, "2C 3C 4C 5C 6C 7C 8C 9C 10C 2H 3H 4H 5H 6H 7H 8H 9H 2T");
    EXPECT_EQ(state.GetNextDeclarer(), -1);
    EXPECT_EQ(R().players[0].poigneeLevel, 0);
    TarotSettings::SetAllowMisere(true);
    // A fresh hand is needed because the call before has already marked seat 0 as asked.
    StartHand(1);
    R().leader = 0;
    SetHand(0, "2C 3C 4C 5C 6C 7C 8C 9C 10C 2H 3H 4H 5H 6H 7H 8H 9H 2T");
    EXPECT_EQ(state.GetNextDeclarer(), 0);  // no court card: a misère may be declared
}

TEST_F(TarotRulesTest, ClaimOnlyWithWinnersAfterTheOudlersAreGone)
{
    TarotSettings::SetAllowClaim(true);
    StartHand(1);
    R().players[0].bid = TAROT_PRISE;
    state.SetTaker(0);
    R().leader = 0;
    // Three tricks are left, which fits the three cards in each hand.
    R().trickNumber = 16;
    SetHand(0, "20T 21T 19T");
    SetHand(1, "2C 3C 4C");
    SetHand(2, "2H 3H 4H");
    SetHand(3, "2T 3T 4T");
    // The petit and the Excuse lie in a won pile, so neither can still be caught or played.
    SetWon(1, "1T 1E");
    EXPECT_TRUE(state.CanClaimRest(0));
    EXPECT_FALSE(state.CanClaimRest(1));  // not the leader
    // The cards are unchanged here and only the trick number moves: in the last trick there is
    // nothing left to claim, and trick 5 is too early.
    R().trickNumber = 18;
    EXPECT_FALSE(state.CanClaimRest(0));
    R().trickNumber = 5;
    EXPECT_FALSE(state.CanClaimRest(0));
    R().trickNumber = 16;
    SetWon(1, "1T");
    EXPECT_FALSE(state.CanClaimRest(0));  // the Excuse still in play
    SetWon(1, "1T 1E");
    SetHand(3, "2T 3T RC");
    // Two sure trumps are not enough, since the third card, 2C, would lose to a trump still held.
    SetHand(0, "20T 21T 2C");
    EXPECT_FALSE(state.CanClaimRest(0));  // seat 3's trumps beat the 2 of clubs

    SetHand(0, "19T 20T 21T");
    SetHand(3, "2T 3T 4T");
    state.ClaimRest(0);
    EXPECT_EQ(R().trickNumber, TAROT_HAND_OVER);
    // The claimed tricks are recorded as led by the claimer, as if they had been played.
    for (int t = 16; t <= 18; ++t)
        EXPECT_EQ(R().tricks[t - 1].leader, 0);
    // Seat 0 had no won cards before, so three tricks of four cards make 12.
    EXPECT_EQ(state.CountWonCards(0, 0, 1, 21), 12);
}

TEST_F(TarotRulesTest, KnowledgeOfTrumpsAndVoids)
{
    StartHand(1);
    R().players[1].bid = TAROT_PRISE;
    state.SetTaker(1);
    // Trick 1: seat 0 leads hearts; seat 3 trumps with 8T, seat 2 throws a club, seat 1 overtrumps.
    R().trickNumber = 2;
    R().tricks[0].leader = 0;
    // The cards are listed by seat, but they fell in the order 5H, 8T, 2C, 10T.
    const std::vector<CardCode> t1 = TarotCards("5H 10T 2C 8T");  // by seat 0..3
    std::copy(t1.begin(), t1.end(), R().tricks[0].cards);
    // Seat 2 neither followed nor trumped: it holds no trump.
    EXPECT_EQ(state.GetHighestTrumpPossible(2), 0);
    EXPECT_TRUE(state.IsKnownVoid(2, TAROT_TRUMPS));
    EXPECT_TRUE(state.IsKnownVoid(2, HEARTS));
    EXPECT_TRUE(state.IsKnownVoid(3, HEARTS));
    // Seat 1 played 10T over 8T: nothing learned of its trumps.
    EXPECT_EQ(state.GetHighestTrumpPossible(1), 21);
    // Seat 0 led the heart itself, and a lead never shows that a suit is missing.
    EXPECT_FALSE(state.IsKnownVoid(0, HEARTS));
}

} // namespace
