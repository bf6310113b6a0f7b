// Hundreds of seeded hands by random legal moves: the cards stay whole, hands stay sorted, a
// take-back after taking the pile brings the pile back, and every hand ends and scores.
#include "CanastaTestSupport.h"

#include "base/RandomNumbers.h"

#include <array>

namespace {

// Plays hands with random choices that the game state has first allowed, and checks the whole
// record after the moves. PlayTurn leads: red threes are laid, the pile is taken or a card drawn,
// red threes are laid again, then come melds and a discard. A turn that goes wrong returns to the
// state's own snapshot and tries a plain discard. The player holds references to the state and its
// record, so the state must outlive it. The test below runs one player through 500 hands, which
// lets its counters add up over the whole run.
class RandomPlayer {
public:
    RandomPlayer(CanastaState& state) : s(state), r(state.Current()) {}

    // False when the hand ended because the stock ran out.
    bool LayRedThrees(int seat)
    {
        // A replacement card can be a red three itself, so the loop goes round until the record no
        // longer asks for one. The flag is only read here; the state's own calls change it.
        for (;;) {
            CardCode red = EMPTY_CARD;
            for (int i = 0; i < CANASTA_CARDS && r.seats[seat].hand[i] != EMPTY_CARD; ++i)
                if (IsRedThree(r.seats[seat].hand[i]))
                    red = r.seats[seat].hand[i];
            if (red != EMPTY_CARD) {
                s.PlayCardToMeld(seat, red, CANASTA_RED_THREE_SLOT);
                Checked();
            }
            if (r.seats[seat].mustReplaceRedThree == 0)
                return true;
            if (!DrawOne(seat))
                return false;
        }
    }

    bool DrawOne(int seat)
    {
        // An empty stock ends the hand through the flag, and the false passed up through PlayTurn
        // stops the test's loop.
        const CardCode card = s.GetStockTop();
        if (card == EMPTY_CARD) {
            r.handEndedByStock = 1;
            return false;
        }
        // Between these two calls the card is in neither the stock nor the hand. The record check
        // refuses a missing card, so Checked waits until both are done.
        s.RemoveStockTop();
        s.DrawFromStock(seat, card);
        Checked();
        return true;
    }

    // Plays every natural of a rank, then maybe a wild card, while the tests allow it.
    void MeldRank(int seat, int rank)
    {
        int code = 0;
        // Find runs anew for each card because playing one changes the hand. A refusal returns at
        // once and so skips the wild card too.
        for (CardCode c = Find(seat, rank); c != EMPTY_CARD; c = Find(seat, rank)) {
            if (!s.CanPlayToMeld(seat, c, rank, code))
                return;
            s.PlayCardToMeld(seat, c, rank);
            Checked();
        }
        const CardCode wild = FindWild(seat);
        if (wild != EMPTY_CARD && RandomBelow(3) == 0 && s.CanPlayToMeld(seat, wild, rank, code)) {
            s.PlayCardToMeld(seat, wild, rank);
            Checked();
        }
    }

    void MeldSomething(int seat)
    {
        const int p = GetPartnership(seat);
        // Starting at four leaves out twos and threes: twos serve as wild cards, and red threes
        // have LayRedThrees.
        for (int rank = FOUR; rank <= ACEHIGH; ++rank) {
            const int inHand = CountRank(r.seats[seat].hand, CANASTA_CARDS, rank);
            if (inHand == 0 || RandomBelow(4) == 0)
                continue;
            const bool open = s.CountSlot(p, rank) > 0;
            // A pair with a wild card in hand may still end as a bare pair, since MeldRank plays
            // the wild card only about one time in three. PlayTurn therefore tests the melds
            // before it discards.
            if (open || inHand >= 3 || (inHand == 2 && FindWild(seat) != EMPTY_CARD))
                MeldRank(seat, rank);
        }
    }

    // Tries to take the pile; on failure takes the move back. True when the pile was taken.
    bool TryPile(int seat)
    {
        const CardCode top = s.GetDiscardTop();
        int code = 0;
        if (top == EMPTY_CARD || !s.CanTakePile(seat, top, code))
            return false;
        const int before = s.GetDiscardCount();
        std::array<CardCode, CANASTA_CARDS> pile;
        // The full array is copied before the top card leaves, so the check after a take-back
        // covers the empty entries as well as the cards.
        std::copy(r.discardPile, r.discardPile + CANASTA_CARDS, pile.begin());
        s.RemoveDiscardTop();
        // The top card goes to the meld before the pile itself is picked up; MayPickUpPile then
        // decides whether the melds made are enough.
        s.PlayPileTopToMeld(seat, top, GetRank(top));
        Checked();
        MeldRank(seat, GetRank(top));
        if (!s.MayPickUpPile(seat))
            MeldSomething(seat);
        // Holding fewer than two cards after the pick-up without a canasta, the seat could not
        // discard: this player's own blunder, taken back.
        const bool stuck = s.CountHand(seat) + s.GetDiscardCount() < 2 && !s.HasCanasta(GetPartnership(seat));
        // One time in eight a permitted pile is given back as well, so the restore is also
        // exercised on positions where nothing was wrong.
        if (!s.MayPickUpPile(seat) || stuck || RandomBelow(8) == 0) {
            s.RestoreTurnSnapshot();
            Checked();
            EXPECT_EQ(s.GetDiscardCount(), before);
            EXPECT_TRUE(std::equal(pile.begin(), pile.end(), r.discardPile));
            EXPECT_EQ(s.GetDiscardTop(), top);
            ++takeBacks;
            return false;
        }
        s.PickUpPile(seat);
        Checked();
        ++pilesTaken;
        return true;
    }

    // False when no card may go (the test then takes the turn's melds back).
    bool DiscardSomething(int seat)
    {
        const int n = s.CountHand(seat);
        // The search starts at a random card and wraps round, trying each card once: with three
        // cards and a start of 2 the order is 2, 0, 1. An empty hand skips the random call and
        // returns false.
        const int start = n > 0 ? RandomBelow(n) : 0;
        int code = 0;
        for (int k = 0; k < n; ++k) {
            const CardCode c = r.seats[seat].hand[(start + k) % n];
            if (s.CanDiscard(seat, c, code)) {
                s.Discard(seat, c);
                Checked();
                return true;
            }
        }
        return false;
    }

    // One turn; false when the hand is over.
    bool PlayTurn()
    {
        const int seat = r.currentSeat;
        if (!LayRedThrees(seat))
            return false;
        // A pile that was taken replaces the draw. After a take-back TryPile returns false, and
        // the seat draws instead.
        if (!TryPile(seat) && !DrawOne(seat))
            return false;
        // The card drawn or the pile picked up may have brought another red three.
        if (!LayRedThrees(seat))
            return false;
        if (s.CountHand(seat) == 0)
            return !s.IsHandOver();
        MeldSomething(seat);
        const int p = GetPartnership(seat);
        // An empty hand that does not end the play goes on to the take-back below.
        if (s.CountHand(seat) == 0 && s.IsHandOver())
            return false;
        // Meld points leave the threes out, so red threes alone do not count as an unfinished
        // initial meld.
        const bool wrong = !s.AreMeldsValid(p) || (r.hasInitialMeld[p] == 0 && s.GetMeldPoints(p) > 0);
        // The discard stands last because it changes the record: it is tried only when nothing
        // before it calls for a take-back. One turn in twenty is taken back at random.
        if (wrong || s.CountHand(seat) == 0 || RandomBelow(20) == 0 || !DiscardSomething(seat)) {
            s.RestoreTurnSnapshot();
            Checked();
            ++takeBacks;
            if (!DiscardSomething(seat)) {
                int code = 0;
                // Asked again only to fetch the refusal code for the message.
                s.CanDiscard(seat, r.seats[seat].hand[0], code);
                ADD_FAILURE() << "seat " << seat << " may not discard: code " << code << ", " << s.CountHand(seat)
                              << " cards";
            }
        }
        return !s.IsHandOver();
    }

    void Checked()
    {
        const char* fault = CheckCanastaRecord(r);
        EXPECT_EQ(fault, nullptr) << fault;
        for (const CanastaSeatRecord& seat : r.seats)
            EXPECT_TRUE(IsSorted(seat.hand));
        // Counts checks rather than cards, so a take-back adds one as well.
        ++moves;
    }

    CardCode Find(int seat, int rank) const
    {
        const int i = FindCardIndex(r.seats[seat].hand, CANASTA_CARDS, rank, 0);
        return i < 0 ? EMPTY_CARD : r.seats[seat].hand[i];
    }

    CardCode FindWild(int seat) const
    {
        // Twos go first, and a joker is used only when no two is left.
        const CardCode two = Find(seat, TWO);
        return two != EMPTY_CARD ? two : Find(seat, JOKER);
    }

    CanastaState& s;
    CanastaRecord& r;
    int moves = 0;
    int takeBacks = 0;
    int pilesTaken = 0;
};

TEST_F(CanastaTest, FiveHundredRandomHandsKeepTheCardsAndScoreByTheTable)
{
    RandomPlayer player(*state);
    int wentOut = 0, byStock = 0;
    for (int hand = 0; hand < 500; ++hand) {
        DealHand(*state);
        ASSERT_EQ(CheckCanastaRecord(R()), nullptr);
        int turns = 0;
        // The limit turns a hand that never ends into a failure instead of an endless loop.
        while (player.PlayTurn())
            ASSERT_LT(++turns, 2000);
        ASSERT_TRUE(state->IsHandOver());
        // Both are read before ScoreHand, which changes the totals they are compared with.
        const i32 before[2] = {R().score[0], R().score[1]};
        const int handScore[2] = {state->GetHandScore(0), state->GetHandScore(1)};
        const int out = state->GetPartnershipOut();
        (out >= 0 ? wentOut : byStock) += 1;
        EXPECT_TRUE(out >= 0 || R().handEndedByStock == 1);
        state->ScoreHand();
        EXPECT_EQ(R().score[0], before[0] + handScore[0]);
        EXPECT_EQ(R().score[1], before[1] + handScore[1]);
        // The end of the game outranks how the hand ended: 11 for a finished game, else 10 when a
        // partnership went out, else 9.
        EXPECT_EQ(R().talkEvent, state->IsGameOver() ? 11 : out >= 0 ? 10 : 9);
        if (state->IsGameOver())
            state->StartNewGame();
        else
            state->StartNewHand();
    }
    EXPECT_EQ(canastaAssertsSeen, 0);
    // These counts make sure the random run did reach going out, take-backs and taken piles. Hands
    // ended by the stock are printed but not required.
    EXPECT_GT(wentOut, 0);
    EXPECT_GT(player.takeBacks, 0);
    EXPECT_GT(player.pilesTaken, 0);
    std::printf("moves %d, went out %d, stock ran out %d, piles taken %d, take-backs %d\n", player.moves, wentOut,
                byStock, player.pilesTaken, player.takeBacks);
}

}  // namespace
