// The computer's card: one rule set by variant, skill and place in the trick, and the five simple
// rule sets the lower skills of every variant share.
#include "base/Assert.h"
#include "games/pinochle/PinochleGame.h"

namespace {

constexpr const char* kSource = "card\\pinochleai";
// The last trick is included: trick 12 still uses the stock rules, trick 13 the late ones.
constexpr int kLastStockTrick = 12;

}  // namespace

// Sets hand and skill, finds the place in the trick and runs one rule set. The pickers and suit
// counts read hand, so it must be set before any of them is used.
PinochleCard* PinochleAI::ChooseCard(PinochlePlayer* player)
{
    hand = &player->hand;
    // A single card leaves nothing to decide, so no rule runs and none is reported.
    if (hand->Size() == 1)
        return hand->CardAt(0);
    skill = static_cast<i16>(PinochleSkillSetting());
    const PinochlePlayer* partner = player->GetPartner();
    // A human's partner plays at full strength whatever the skill setting says.
    if (PinIsPartnership(m_game.GetGameType()) && partner != nullptr && partner->IsHuman())
        skill = 3;
    const int place = CountCardsInTrick();
    PinochleCard* card = m_game.GetGameType() == PGT_TWOHANDPINOCHLE ? RunTwoHandRuleSet(player, place)
                                                                      : RunRuleSet(player, place);
    if (card != nullptr)
        return card;
    // Either no rule set fits the variant, skill and place, or the chosen one found no card. The
    // lowest card keeps the game going.
    Assert("0", kSource, __LINE__);
    return Low(0);
}

// Null for values outside the table makes ChooseCard fall back. The checks run from the most
// specific case down, so each later line relies on what the earlier ones have returned.
PinochleCard* PinochleAI::RunRuleSet(PinochlePlayer* player, int place)
{
    const int type = m_game.GetGameType();
    if (skill < 1 || skill > 3 || place < 0 || place > 3 || (!PinIsPartnership(type) && type != PGT_FOURHANDPINOCHLE))
        return nullptr;
    if (skill == 3 && PinIsPartnership(type)) {
        switch (place) {
        case 0: return PartnershipLead(player);
        case 1: return PartnershipSecond(player);
        case 2: return PartnershipThird(player);
        // The range check above leaves only place 3 for the default.
        default: return PartnershipLast(player);
        }
    }
    if (skill == 3) {
        switch (place) {
        case 0: return IndividualLead(player);
        case 1: return IndividualSecond(player);
        case 2: return IndividualThird(player);
        default: return FollowUnlessTrumped(player);
        }
    }
    if (place == 0)
        return LeadAce(player);
    if (place == 1)
        return FollowBeatOrLow(player);
    if (skill == 1)
        return place == 2 ? FollowHighLowTrump(player) : FollowHighHighTrump(player);
    // Only skill 2 gets this far, in third or last place. Its last hand in partnership games is
    // the same rule set as at skill 3.
    if (PinIsPartnership(type))
        return place == 2 ? PartnershipThirdBasic(player) : PartnershipLast(player);
    return FollowUnlessTrumped(player);
}

// There are just two places here, and the phase matters as much as the skill: tricks with the
// stock and those after it use different rules.
PinochleCard* PinochleAI::RunTwoHandRuleSet(PinochlePlayer* player, int place)
{
    if (skill < 1 || skill > 3 || place < 0 || place > 1)
        return nullptr;
    const bool stock = m_game.trickNumber <= kLastStockTrick;
    const bool leading = place == 0;
    if (skill == 1 && stock)
        return Decided("TwoHandLowest", "lowest", Low(0));
    if (skill == 1 && !leading)
        return FollowHighLowTrump(player);
    if (skill == 2 && stock)
        return leading ? TwoHandStockLeadBasic(player) : TwoHandStockFollowBasic(player);
    if (stock)
        return leading ? TwoHandStockLead(player) : TwoHandStockFollow(player);
    // Takes in skills 1 and 2 after the stock, since skill 1 has returned above only when
    // following.
    if (leading && skill < 3)
        return Decided("TwoHandHighest", "highest", High(0));
    if (leading)
        return TwoHandLateLead(player);
    // Serves skills 2 and 3 alike, the only followers left after the stock.
    return TwoHandLateFollow(player);
}

PinochleCard* PinochleAI::LeadAce(PinochlePlayer* player)
{
    (void)player;
    PinochleCard* c = High(Trump());
    if (c != nullptr && c->rank == ACEHIGH)
        return Decided("LeadAce", "trump ace", c);
    // If the highest card of the whole hand is not an ace, the hand has none, so one look covers
    // every suit.
    c = High(0);
    if (c != nullptr && c->rank == ACEHIGH)
        return Decided("LeadAce", "ace", c);
    return Decided("LeadAce", "lowest", Low(0));
}

// Beats as cheaply as possible: over a led 3, a hand with 2, 4 and 5 in the suit plays the 4. It
// does not ask whether the trick is trumped.
PinochleCard* PinochleAI::FollowBeatOrLow(PinochlePlayer* player)
{
    AnalyseTrick(player);
    if (leadSuitCount > 0) {
        if (PinochleCard* c = LowestAbove(leadSuit, m_game.HighestInTrick(leadSuit)))
            return Decided("FollowBeatOrLow", "beat", c);
        return Decided("FollowBeatOrLow", "low in suit", Low(leadSuit));
    }
    if (trumpCount > 0)
        return Decided("FollowBeatOrLow", "low trump", Low(Trump()));
    return Decided("FollowBeatOrLow", "lowest", Low(0));
}

// Differs from FollowBeatOrLow in reacting to trumps: no high card is spent on a led suit that has
// been trumped, and a trump is raised over the best one played.
PinochleCard* PinochleAI::FollowUnlessTrumped(PinochlePlayer* player)
{
    AnalyseTrick(player);
    const bool trumped = m_game.IsTrickTrumped();
    if (leadSuitCount > 0) {
        if (trumped)
            return Decided("FollowUnlessTrumped", "trumped low in suit", Low(leadSuit));
        if (PinochleCard* c = LowestAbove(leadSuit, m_game.HighestInTrick(leadSuit)))
            return Decided("FollowUnlessTrumped", "beat", c);
        return Decided("FollowUnlessTrumped", "low in suit", Low(leadSuit));
    }
    if (trumpCount > 0) {
        if (trumped)
            if (PinochleCard* c = LowestAbove(Trump(), m_game.HighestInTrick(Trump())))
                return Decided("FollowUnlessTrumped", "over-trump", c);
        return Decided("FollowUnlessTrumped", "low trump", Low(Trump()));
    }
    return Decided("FollowUnlessTrumped", "lowest", Low(0));
}

// Plays the highest card of the led suit whether or not it can win. FollowHighHighTrump differs
// only in giving its highest trump where this gives the lowest.
PinochleCard* PinochleAI::FollowHighLowTrump(PinochlePlayer* player)
{
    AnalyseTrick(player);
    if (leadSuitCount > 0)
        return Decided("FollowHighLowTrump", "high in suit", High(leadSuit));
    if (trumpCount > 0)
        return Decided("FollowHighLowTrump", "low trump", Low(Trump()));
    return Decided("FollowHighLowTrump", "lowest", Low(0));
}

PinochleCard* PinochleAI::FollowHighHighTrump(PinochlePlayer* player)
{
    AnalyseTrick(player);
    if (leadSuitCount > 0)
        return Decided("FollowHighHighTrump", "high in suit", High(leadSuit));
    if (trumpCount > 0)
        return Decided("FollowHighHighTrump", "high trump", High(Trump()));
    return Decided("FollowHighHighTrump", "lowest", Low(0));
}

// Ranks are compared, not the cards themselves, so a second copy of the top card counts as top
// too. Null, or a suit nobody holds, gives false.
bool PinochleAI::IsTop(const PinochleCard* card, int suit) const
{
    const PinochleCard* top = TopOutstanding(suit);
    return card != nullptr && top != nullptr && card->rank == top->rank;
}

// The seat number serves as the player index that the estimates expect.
bool PinochleAI::Void(const PinochlePlayer* me, const PinochlePlayer* other, int suit) const
{
    return IsBelievedVoid(other->seat, me, suit);
}

// Gives -1 for a player believed void.
i16 PinochleAI::MaxOf(const PinochlePlayer* me, const PinochlePlayer* other, int suit) const
{
    return HighestPossible(other->seat, me, suit);
}

i16 PinochleAI::Mine(int suit) const { return hand->CountSuit(suit); }

i16 PinochleAI::Trump() const { return m_game.trumpSuit; }

// Looks only at the led suit, so trumps played on another suit do not raise it. Without a led card
// it gives 0.
i16 PinochleAI::BestLeadSuitStrength() const
{
    const PinochleCard* led = Led();
    return led != nullptr ? m_game.HighestInTrick(led->suit) : 0;
}

const PinochleCard* PinochleAI::Led() const
{
    const PinochlePlayer* lead = m_game.Player(m_game.leader);
    return lead != nullptr ? lead->cardPlayed : nullptr;
}

// The rule is reported only if it produced a card. The card comes back unchanged, so a null
// travels up to the fallback in ChooseCard.
PinochleCard* PinochleAI::Decided(const char* ruleSet, const char* rule, PinochleCard* card) const
{
    if (card != nullptr)
        m_game.Watch().RuleDecided(ruleSet, rule);
    return card;
}
