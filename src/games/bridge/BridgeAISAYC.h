/*
 * Gives computer seats their calls and opening leads. A call decision builds one situation from
 * the hand, the auction and the rubber, and routes it to a rule for the line of bidding. The rule
 * answers by marking calls in that situation instead of returning one, and the driver then works
 * on the same object. Leads follow a parallel path with a situation type of their own. Both kinds
 * of situation live on the heap and belong to whoever asked for them.
 */
#pragma once
// The computer player that bids by the Standard American system: the driver rates every call,
// sends the decision to one bidding rule, repairs what the rule left and applies the trim to
// game and the slam double; it reads the auction for the suits each seat showed and chooses
// opening leads.
#include "games/bridge/BridgeAISituation.h"

// Adds no data members for a single decision: the strength goes to the base, and what concerns one
// call or lead sits in the situation passed by reference. That is why a player can be built on the
// spot for one call, as ChooseBridgeAICall does. The RateLine methods return void, so the marks a
// rule leaves in the situation are its whole result.
class BridgeSAYCPlayerAI : public BridgePlayerAI {
public:
    // Explicit, so a strength does not turn into a player unasked; ChooseBridgeAICall first
    // converts its integer to BridgePlayerAIStrength and then names this type.
    explicit BridgeSAYCPlayerAI(BridgePlayerAIStrength bpaisStrength) : BridgePlayerAI(bpaisStrength) {}
    // The override makes the compiler check that the base destructor is virtual, so deleting
    // through a BridgePlayerAI pointer runs this one too.
    ~BridgeSAYCPlayerAI() override {}

    // The last parameter is the player through which the other side's calls are read. It may be
    // this very object, as in ChooseBridgeAICall, so the code behind this must not assume that the
    // two are distinct.
    BridgeCall ChooseCall(const BridgeHand& bhHand, const BridgeAuction& baAuctionSituation,
                          const BridgeRubber& brRubberSituation, BridgePlayerAI& bpaiOpponentUnderstanding) override;
    // An opening lead is made before dummy is laid down, so the inputs are the leader's own hand,
    // the auction and the rubber, with no played or visible cards among them.
    BridgeCard ChooseOpeningLead(const BridgeHand& bhHand, const BridgeAuction& baAuctionSituation,
                                 const BridgeRubber& brRubberSituation,
                                 BridgePlayerAI& bpaiOpponentUnderstanding) override;
    // Takes no hand, so the answer rests on the calls everyone at the table has heard. Being
    // virtual, it lets another kind of player, passed in as the opponents' understanding, read the
    // same calls by a system of its own.
    bool IsSuitShownBySeat(const BridgeAuction& baAuctionSituation, const BridgeCardSuit& bcsSuit,
                           const BridgeSeat& bsSeat) override;
    bool IsSuitShownBySeatEx(const BridgeAuction& baAuctionSituation, const BridgeCardSuit& bcsSuit,
                             const BridgeSeat& bsSeat) override;
    // Unlike the suit readings above, this needs a hand as well, because the same call can fit one
    // hand and not another. The result is an i32 where those return bool.
    i32 IsCallPlausible(const BridgeCall& bcCall, const BridgeHand& bhHand, const BridgeAuction& baAuctionSituation,
                        const BridgeRubber& brRubberSituation, BridgePlayerAI& bpaiOpponentUnderstanding) override;
    i32 IsLeadPlausible(const BridgeCard& bcLead, const BridgeHand& bhHand, const BridgeAuction& baAuctionSituation,
                        const BridgeRubber& brRubberSituation, BridgePlayerAI& bpaiOpponentUnderstanding) override;

    // Fills the hand's values, after the auction part.
    void EvaluateHand(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    // Quick tricks in half tricks.
    static i32 CountQuickTricks(const BridgeHand& bhHand);

    // Writes into the same situation that the rule reads later, so it has to be done before
    // routing; a rule run earlier would judge a situation not yet filled.
    void EvaluateAuctionSituation(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    // Game needs 100 points below the line: 3N scores 40 + 30 + 30 = 100, 4H 4 * 30 = 120 and 5C 5
    // * 20 = 100, while 3H stops at 90. A part score counts towards it, so with 40 already there
    // 2H is enough. The level that makes game therefore depends on the rubber.
    void TrimRaiseToGame(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    // A slam contracts for twelve or thirteen tricks, so two defensive tricks beat one at the six
    // level and one beats the seven level. The situation comes in by non-const reference, so this
    // step can change the marks a rule left.
    void DoubleOpponentsSlam(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    // Takes the situation as const, so it can look at the marks but not repair them.
    i16 AssertCorrectCallCount(const BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);

    // Whether the seat's calls showed the suit; with bCompetitiveOnly only its negative doubles
    // and direct calls over a right-hand opponent's bid count.
    bool InterpretAuction(const BridgeAuction& baAuction, const BridgeCardSuit& bcsSuit, const BridgeSeat& bsSeat,
                          bool bCompetitiveOnly);

    // The lead side mirrors the call side: the evaluations write into one situation, and the count
    // check then reads it as const.
    void EvaluateLeadSituation(BridgeSAYCPlayerAILeadSituation& bsaycpails);
    void EvaluateNotrumpLeads(BridgeSAYCPlayerAILeadSituation& bsaycpails);
    // The trump denomination is passed in because a suit contract has a suit that can ruff the
    // others; the notrump version has none and needs just the situation.
    void EvaluateSuitContractLeads(BridgeSAYCPlayerAILeadSituation& bsaycpails, const BridgeBidDenomination& bbdTrump);
    i16 AssertCorrectLeadCount(const BridgeSAYCPlayerAILeadSituation& bsaycpails);

    // The first call of the auction.
    void RateLine_OPEN(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    // After partner's 1C, and the auctions 1C-1D.
    void RateLine_1C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    // The bids in a name alternate between the partners and the last one is partner's, so an even
    // count puts the opener on turn and an odd count the responder. Here 1C was this seat's own
    // bid and 1D partner's. The notes below on which bids are left take the opponents to have
    // passed.
    void RateLine_1C1D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1D1H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    // All four suits are named by now, and 1N is the one bid left at this level; anything else
    // commits the side to at least eight tricks.
    void RateLine_1C1D1H1S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1D1H2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    // 1S was available over 1H, so 2S skips a level. It is kept apart from 1C1D1H1S because a jump
    // and the cheapest bid in the same suit describe different hands.
    void RateLine_1C1D1H2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1D1H2S3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1D1H2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1D1S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    // Hearts rank below spades, so over 1S they cost the two level and 2H is not a jump. 1C1D1S3H
    // is the jump in the same suit.
    void RateLine_1C1D1S2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1D1S2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1D1S2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1D1S3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1D1N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1D1N2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1D1N2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1D1N2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1D1N3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1D1N3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1D2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1D2C2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1D2C2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    // The raises to 2D, 3D and 4D each have a rule because they leave different room. Over 2D the
    // opener's side can still stop in 2N or 3D, over 3D it can still reach 3N, and over 4D that
    // nine-trick game is gone and the diamond game is 5D.
    void RateLine_1C1D2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1D2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1D2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1D2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1D2N3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1D3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1D3C3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1D3C3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1D3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1D3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1D3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1D4D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1H1S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1H1S2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1H1S2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1H1N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1H1N2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1H1N2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1H1N3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1H1N3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1H2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1H2C2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    // 2D ranks above the opened clubs, so a responder who prefers clubs has to go to 3C. This is a
    // reverse, and it needs more strength than 1C1H2C, which leaves the choice a level lower.
    void RateLine_1C1H2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1H2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1H2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1H2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1H2N3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1H3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1H3C3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1H3C3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1H3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1H3D3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1H3D3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1H3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1H3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1H4H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1S1N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1S1N2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1S1N3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1S2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1S2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1S2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1S2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1S2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1S2N3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1S3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1S3C3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1S3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1S3D3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1S3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1S3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1S4S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1N2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1N2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1N2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1N2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1N2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1N3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1N3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C1N3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    // A raise of the opened minor leaves 2N and 3C as tries that still stop short of game. The
    // club game takes eleven tricks at 5C, so the nine of 3N are often the nearer target.
    void RateLine_1C2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C2C2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C2C3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C2D3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C2D3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C2H2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C2H2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C2H2N3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C2H3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C2H3C3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C2H3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C2H3D3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C2H3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C2S2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C2S2N3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C2S3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C2S3C3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C2S3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C2S3D3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C2S3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1C3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    // 3N is game already, so a pass ends the auction there. A suit bid now starts at 4C, ten
    // tricks.
    void RateLine_1C3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    // After partner's 1D, and the auctions 1D-1H.
    void RateLine_1D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    // Clubs rank below diamonds, so after 1D the opener's cheapest way to show them is 2C. That
    // makes 1D1H2C an ordinary second suit, where the matching 1C1H2D is a reverse.
    void RateLine_1D1H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1H1S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1H1S2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1H1S2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1H1N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1H1N2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1H1N2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1H1N3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1H1N3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1H2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1H2C2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1H2C2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1H2C3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1H2C3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1H2C3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1H2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1H2D2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1H2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1H2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1H2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1H2N3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    // 2C was enough, so 3C is a jump. A return to diamonds still fits on the same level, since 3D
    // ranks above 3C.
    void RateLine_1D1H3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1H3C3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1H3C3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1H3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1H3D3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1H3D3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1H3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1H3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1H4H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1S1N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1S1N2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1S1N3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1S2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1S2C2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1S2C3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1S2C3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1S2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1S2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1S2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1S2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1S2N3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1S3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1S3C3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1S3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1S3D3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1S3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1S3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1S4S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1N2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1N2C3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1N2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1N2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1N2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1N2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1N3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1N3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D1N3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    // Clubs cannot be bid at the one level over 1D, so this 2C is not a jump although it stands at
    // the two level; 1D3C is. In 1C2D the two-level bid is a jump, because 1D was available.
    void RateLine_1D2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D2C2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D2C2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D2C2H3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D2C2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D2C2S3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D2C2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D2C3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D2C3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D2C3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D2C3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D2C3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D2C4C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D2C4D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D2D2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D2D3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D2H2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D2H2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D2H2N3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D2H3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D2H3C3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D2H3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D2H3D3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D2H3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D2S2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D2S2N3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D2S3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D2S3C3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D2S3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D2S3D3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D2S3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D3C3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D3C4C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1D3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    // After partner's 1H, and the auctions 1H-1S.
    void RateLine_1H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    // The opener's minors now cost 2C and 2D. Both rank below 2H, so partner can go back to hearts
    // at the two level and neither bid is a reverse.
    void RateLine_1H1S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1H1S1N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1H1S1N2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1H1S1N3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1H1S2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1H1S2C2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1H1S2C3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1H1S2C3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1H1S2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1H1S2D2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1H1S2D3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1H1S2D3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1H1S2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1H1S2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1H1S2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1H1S3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1H1S3C3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1H1S3C4C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1H1S3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1H1S3D3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1H1S3D4D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1H1S3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1H1S3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1H1S4H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    // Here the opener raised partner's spades to game, where in 1H1S4H he went to game in his own
    // suit. Over 4H a move to 4S costs no extra level; over 4S a return to hearts means 5H.
    void RateLine_1H1S4S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    // After partner's 1S, and the auctions 1S-1N.
    void RateLine_1S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    // Spades are the highest suit, so 2C, 2D and 2H over 1N all let partner come back to spades at
    // 2S, and none of them is a reverse.
    void RateLine_1S1N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1S1N2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1S1N2C2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1S1N2C2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1S1N2C3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1S1N2C3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1S1N2C3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1S1N2C3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1S1N2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1S1N2D2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1S1N2D3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1S1N2D3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1S1N2D3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1S1N2D3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1S1N2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1S1N2H3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1S1N2H3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1S1N2H3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1S1N2H3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1S1N2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1S1N2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    // 2C was available over 1N, so 3C is a jump, as is 3D in 1S1N3D. Partner can still show hearts
    // at 3H over either.
    void RateLine_1S1N3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1S1N3C3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1S1N3C3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1S1N3C4C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1S1N3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1S1N3D3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1S1N3D4D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1S1N3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1S1N3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    // After partner's 1N, and the auctions 1N-2C.
    void RateLine_1N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    // Over 1N, 2C is the Stayman question of Standard American: it asks for a four-card major and
    // does not promise clubs. The opener's answers open the three branches below, 2D, 2H and 2S.
    void RateLine_1N2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    // 2D denies a four-card major, so a four-four fit is ruled out. A major the responder bids now
    // needs five cards to make eight with three of the opener's.
    void RateLine_1N2C2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1N2C2D2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1N2C2D2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1N2C2D2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1N2C2D3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1N2C2D3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1N2C2D3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1N2C2D3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1N2C2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1N2C2H2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1N2C2H3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1N2C2H3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1N2C2H3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1N2C2H3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1N2C2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1N2C2S2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1N2C2S3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1N2C2S3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_1N2C2S3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    // As an opening, 2C is Standard American's strong artificial bid and names no club suit, so
    // lines from it cannot be read like those after 1C. Clubs as a real suit come in with 2C2D3C.
    void RateLine_2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2C2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2C2D2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2C2D2H2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2C2D2H2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2C2D2H3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2C2D2H3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2C2D2H4H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2C2D2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2C2D2S2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2C2D2S3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2C2D2S3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2C2D2S4S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2C2D2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2C2D2N3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2C2D2N3C3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    // Six bids, so the opener is on turn: Stayman was answered 3D, and partner now bids hearts. 3S
    // and 3N are what is left below the four level.
    void RateLine_2C2D2N3C3D3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2C2D2N3C3D3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2C2D2N3C3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2C2D2N3C3H3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2C2D2N3C3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    // Standard American plays 3D over 2N as a transfer to hearts and 3H as one to spades, so the
    // suit bid is the one below the suit held. Taking partner's 3D as real diamonds would misread
    // the hand. In 2C2D2N3D3H the opener has complied and the responder is on turn.
    void RateLine_2C2D2N3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2C2D2N3D3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2C2D2N3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2C2D2N3H3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2C2D2N4N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2C2D3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2C2D3C3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2C2D3C3N4C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2C2D3C4C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2C2D3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2C2D3D3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2C2D3D3N4D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2C2D3D4D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2C2D3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    // In Standard American 2D, 2H and 2S are weak openings on a long suit, unlike 2C, so it is
    // mainly the responder who judges how high the side can go.
    void RateLine_2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2D2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2D2H2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2D2H3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2D2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2D2S2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2D2S3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2D2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2D2N3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2D2N3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2D2N3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2D2N3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2D3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2D3C3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2D3C4C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2H2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2H2S2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2H2S3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2H2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2H2N3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2H2N3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2H2N3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2H2N3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2H2N3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2H3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2H3C3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2H3C4C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2H3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2H3D3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2H3D4D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    // 2N asks the weak opener to describe his hand. The replies 3C, 3D, 3H, 3S and 3N have a rule
    // each, and none of them takes the side past 3N.
    void RateLine_2S2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2S2N3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2S2N3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2S2N3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2S2N3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2S2N3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2S3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2S3C3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2S3C4C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2S3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2S3D3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2S3D4D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2S3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2S3H3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2N3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2N3C3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2N3C3D3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2N3C3D3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2N3C3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2N3C3H3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2N3C3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2N3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2N3D3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2N3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2N3H3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_2N4N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    // The opening is game in itself, so the responder may simply pass. A question now costs the
    // four level, one higher than after 2N.
    void RateLine_3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_3N4C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_3N4C4D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_3N4C4D4H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_3N4C4D4S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_3N4C4H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_3N4C4H4S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_3N4C4S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_3N4D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void RateLine_3N4H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);

    // The answers to the ace and king asks and the asker's next call.
    void AnswerAceAsk(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    // In the usual scheme 5N asks for kings and 6C, 6D, 6H and 6S show none, one, two and three,
    // so the answer itself already commits the side to the six level.
    void AnswerKingAsk(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    // With 4C as the question the steps begin at 4D: by the usual count 4D shows none or all four
    // aces, 4H one, 4S two and 4N three. The answers stay a level below those to a 4N ask.
    void AnswerFourClubAceAsk(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    // A question at 5C puts its four steps at 5D, 5H, 5S and 5N, so the side can hear about kings
    // without reaching the six level.
    void AnswerFiveClubKingAsk(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    // The answer comes as a denomination without a level, which is enough because the answers to
    // one ask share a level: 5C, 5D, 5H and 5S differ in denomination alone. The agreed one tells
    // where the side can stop. With hearts agreed a 5D answer still allows 5H, but with clubs
    // agreed 5D has passed 5C and the next club bid is 6C.
    void ContinueAfterAceAnswer(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias, const BridgeBidDenomination& bbdAgreed,
                                const BridgeBidDenomination& bbdAnswer);
    // The same comparison one level higher, where overshooting costs more: with diamonds agreed a
    // 6H answer has passed 6D, so the next diamond bid is the grand slam at 7D.
    void ContinueAfterKingAnswer(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias, const BridgeBidDenomination& bbdAgreed,
                                 const BridgeBidDenomination& bbdAnswer);
    // Answers here lie between 4D and 4N, so a major can still stop at the four level when the
    // answer ranks no higher. With hearts agreed, 4D leaves 4H and a 4H answer can be passed,
    // while 4S pushes the side to 5H.
    void ContinueAfterFourClubAceAnswer(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias,
                                        const BridgeBidDenomination& bbdAgreed, const BridgeBidDenomination& bbdAnswer);
    // Answers run from 5D to 5N: with spades agreed a 5H answer still allows 5S, while 5N forces
    // six.
    void ContinueAfterFiveClubKingAnswer(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias,
                                         const BridgeBidDenomination& bbdAgreed, const BridgeBidDenomination& bbdAnswer);

    // The routing to the rules of every other line.
    void DispatchLine_OPEN(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    // Returns nothing, so unlike the bool dispatchers it cannot decline; it has to leave a marked
    // call behind.
    void DispatchLine_Pa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    // The result tells whether the tree took the decision. False goes with a situation left
    // unmarked, so the caller needs an answer of its own for that case.
    bool DispatchContestedAuction(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    bool DispatchMajorOpeningAuction(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    bool DispatchMinorOpeningAuction(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    // Void as well: with no way to hand the decision back, it marks a call itself for the lines
    // that reach it.
    void DispatchNotrumpAndHigherOpeningAuction(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);

    // Tests put a rule of their own in place of the whole routing, to see how the driver
    // repairs what a rule leaves; null puts the routing back.
    using RuleOverride = void (*)(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    // Static, so one override holds for all players of this class, including those
    // ChooseBridgeAICall builds. A test that leaves it set changes the calls made after it. The
    // type is a plain function pointer, so a lambda passed here cannot capture anything.
    static void SetRuleOverride(RuleOverride pfnRule);
    // Sees every decision's grades as the routing left them, before the driver repairs them
    // (the simulator reports what the route marked).
    static void SetRoutedObserver(RuleOverride pfnObserver);

    // A fresh situation on the heap, filled and rated: what every call decision starts with.
    // The caller deletes it.
    BridgeSAYCPlayerAIAuctionSituation* MakeRatedSituation(const BridgeHand& bhHand,
                                                            const BridgeAuction& baAuctionSituation,
                                                            const BridgeRubber& brRubberSituation,
                                                            BridgePlayerAI& bpaiOpponentUnderstanding);

private:
    // A lead situation on the heap, filled and rated; the caller deletes it.
    BridgeSAYCPlayerAILeadSituation* MakeRatedLeadSituation(const BridgeHand& bhHand, const BridgeAuction& baAuction,
                                                            const BridgeRubber& brRubber,
                                                            BridgePlayerAI& bpaiOpponentUnderstanding);
    // Runs between the filling and the repairs: the rules need the evaluated values, and the
    // observer expects the marks exactly as this step leaves them. A rule set by SetRuleOverride
    // takes the place of the routing.
    void RouteSituation(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
};
