#pragma once
// Constructed card-play positions: hands named card by card, a trick played so far, and the
// computer's choice for the next player with the rule that decided it.
#include "PinochleTestSupport.h"

#include <string>
#include <utility>
#include <vector>

struct PinRuleRecorder : PinochleWatcher {
    void RuleDecided(const char* ruleSet, const char* rule) override { last = std::string(ruleSet) + ": " + rule; }
    std::string last;
};

struct PinPosition {
    PinPosition(int variant_, int skill_, int trump_, int trick_, std::vector<std::string> hands_, int leader_ = 0,
                std::vector<const char*> played_ = {}, int human_ = -1)
        : variant(variant_), skill(skill_), trump(trump_), trick(trick_), hands(std::move(hands_)), leader(leader_),
          played(std::move(played_)), human(human_)
    {
    }
    int variant;
    int skill;
    int trump;
    int trick;
    std::vector<std::string> hands;  // by player index
    int leader;
    std::vector<const char*> played;  // from the leader
    int human;                        // a human seat, none by default
};

struct PinAITable : PinochleTable {
    explicit PinAITable(const PinPosition& p) : PinochleTable(p.variant)
    {
        SetOption(PIN_SKILL_LEVEL, p.skill);
        if (p.human >= 0)
            context.seats[p.human] = HeadlessSeat::Human;
        game.trumpSuit = static_cast<i16>(p.trump);
        game.trickNumber = static_cast<i16>(p.trick);
        game.watcher = &rules;
        for (size_t i = 0; i < p.hands.size(); ++i)
            Give(static_cast<int>(i), p.hands[i]);
        game.leader = static_cast<i16>(p.leader);
        int seat = p.leader;
        for (const char* name : p.played) {
            int rank = 0;
            int suit = 0;
            ParsePinCard(name, &rank, &suit);
            PinochlePlayer& mover = *game.Player(seat);
            PinochleCard* card = mover.hand.FindCard(rank, suit);
            if (card == nullptr)
                continue;
            game.currentPlayer = static_cast<i16>(seat);
            game.SendPlay(card->GetCardByte(), static_cast<u8>(mover.hand.IndexOf(card)));
            seat = game.GetNextPlayer(seat);
        }
        next = seat;
    }
    ~PinAITable() { game.watcher = nullptr; }
    // The computer's card for the next player, as "QS".
    std::string Choose()
    {
        const PinochleCard* card = game.ai->ChooseCard(game.Player(next));
        return card != nullptr ? PinCardName(card) : "-";
    }
    // Marks a card of the player's hand as shown in meld.
    void Show(int player, const char* name)
    {
        int rank = 0;
        int suit = 0;
        ParsePinCard(name, &rank, &suit);
        for (i32 i = 0; i < game.Player(player)->hand.Size(); ++i) {
            PinochleCard* card = game.Player(player)->hand.CardAt(i);
            if (card->Is(rank, suit) && card->meldGroup == 0) {
                card->meldGroup = 1;
                return;
            }
        }
    }
    PinRuleRecorder rules;
    int next = 0;
};
