#pragma once
// What a watcher of the hand (the simulator's transcript) is told as the flow goes: every step
// it cannot read back from the table afterwards. The game tells nobody by default.
#include "base/Types.h"

class PinochleCard;
class PinochlePlayer;

enum class PinDixOutcome { Exchange, Keep, None, Pickup };

class PinochleWatcher {
public:
    virtual ~PinochleWatcher() = default;
    virtual void Bid(const PinochlePlayer& player, i16 value, bool forced) { (void)player, (void)value, (void)forced; }
    // Every card of the hand is dealt (and trump turned up where it is).
    virtual void Dealt() {}
    virtual void ThrownIn() {}
    // Trump is known: turned up at the deal or named by the high bidder.
    virtual void TrumpKnown() {}
    // A dix turn (two-hand: a trick winner's exchange) and the card it concerns.
    virtual void Dix(const PinochlePlayer& player, PinDixOutcome outcome, const PinochleCard* card)
    {
        (void)player, (void)outcome, (void)card;
    }
    virtual void Melded(const PinochlePlayer& player) { (void)player; }
    // A two-hand winner's meld turn, before and after.
    virtual void TwoHandMeldStarts(const PinochlePlayer& player) { (void)player; }
    virtual void TwoHandMelded(const PinochlePlayer& player, int points) { (void)player, (void)points; }
    // The trick is complete, its cards still on the table.
    virtual void TrickComplete(const PinochlePlayer& winner) { (void)winner; }
    virtual void Drew(const PinochlePlayer& winner, const PinochleCard* won, const PinochlePlayer& loser,
                      const PinochleCard* lost)
    {
        (void)winner, (void)won, (void)loser, (void)lost;
    }
    virtual void Claimed(const PinochlePlayer& player, int fromTrick) { (void)player, (void)fromTrick; }
    virtual void HandScored() {}
    virtual void GameOver(int winner, bool tie) { (void)winner, (void)tie; }
    // The flow put a legal card in place of the one chosen.
    virtual void Fallback(const char* kind) { (void)kind; }
    // The computer's card came from this rule of this rule set.
    virtual void RuleDecided(const char* ruleSet, const char* rule) { (void)ruleSet, (void)rule; }
};
