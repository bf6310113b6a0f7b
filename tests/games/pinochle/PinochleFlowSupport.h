#pragma once
// The hand flow driven through the room script's states at a headless table: scripted choices
// for the computer seats and a watcher that keeps what the flow told it.
#include "PinochleHumanAnswers.h"
#include "PinochleTestSupport.h"

#include <functional>
#include <map>
#include <vector>

// Bids by seat in the order given (pass when a seat's list is used up), one trump, and the
// first legal card (any card while the two-hand stock lasts) unless a test chooses.
struct ScriptedChoices : PinochleDecisions {
    explicit ScriptedChoices(PinochleGame& g) : game(g) {}
    i16 ChooseBid(PinochlePlayer& player) override
    {
        asked.push_back(player.seat);
        std::vector<i16>& list = bids[player.seat];
        if (list.empty())
            return 0;
        const i16 bid = list.front();
        list.erase(list.begin());
        return bid;
    }
    i16 ChooseTrump(PinochlePlayer&) override { return trump; }
    PinochleCard* ChooseCard(PinochlePlayer& player) override
    {
        if (card)
            return card(player);
        const bool stock = game.GetGameType() == PGT_TWOHANDPINOCHLE && game.trickNumber <= 12;
        for (i32 i = 0; i < player.hand.Size(); ++i) {
            i16 reason = 0;
            if (stock || game.IsLegalPlay(player.hand.CardAt(i), &reason))
                return player.hand.CardAt(i);
        }
        return nullptr;
    }
    PinochleGame& game;
    std::map<int, std::vector<i16>> bids;
    i16 trump = SPADES;
    std::vector<int> asked;
    std::function<PinochleCard*(PinochlePlayer&)> card;
};

struct KeptSteps : PinochleWatcher {
    struct BidSeen {
        int seat;
        int value;
        bool forced;
    };
    void Bid(const PinochlePlayer& player, i16 value, bool forced) override { bids.push_back({player.seat, value, forced}); }
    void Dealt() override { ++deals; }
    void ThrownIn() override { ++throwIns; }
    void Drew(const PinochlePlayer& w, const PinochleCard* won, const PinochlePlayer& l, const PinochleCard* lost) override
    {
        draws.push_back({w.seat, won, l.seat, lost});
    }
    void Claimed(const PinochlePlayer& player, int from) override { claims.push_back({player.seat, from}); }
    void GameOver(int winner, bool tie) override { ends.push_back({winner, tie ? 1 : 0}); }
    void Fallback(const char* kind) override { fallbacks.push_back(kind); }
    void TrickComplete(const PinochlePlayer&) override { ++tricks; }
    void HandScored() override { ++hands; }
    struct Drawn {
        int winner;
        const PinochleCard* won;
        int loser;
        const PinochleCard* lost;
    };
    std::vector<BidSeen> bids;
    std::vector<Drawn> draws;
    std::vector<std::pair<int, int>> claims, ends;
    std::vector<std::string> fallbacks;
    int deals = 0, throwIns = 0, tricks = 0, hands = 0;
};

// The player plays the card named from his hand as the current player.
inline void PlayFromHand(PinochleTable& table, int player, const char* name)
{
    int rank = 0;
    int suit = 0;
    ParsePinCard(name, &rank, &suit);
    PinochlePlayer& mover = *table.game.Player(player);
    PinochleCard* card = mover.hand.FindCard(rank, suit);
    if (card == nullptr)
        return;
    table.game.currentPlayer = static_cast<i16>(player);
    table.game.SendPlay(card->GetCardByte(), static_cast<u8>(mover.hand.IndexOf(card)));
}

// A table whose computer seats follow the script and whose flow runs until a test stops it.
struct FlowTable : PinochleTable {
    explicit FlowTable(int variant = PGT_TEAMAUCTION, i32 seed = 1) : PinochleTable(variant, seed), choices(game)
    {
        game.decisions = &choices;
        game.watcher = &kept;
    }
    // Runs states until the test's condition holds before a state (true) or the flow waits.
    bool RunUntil(const std::function<bool()>& stop, int maxSteps = 200000)
    {
        for (int i = 0; i < maxSteps; ++i) {
            if (stop())
                return true;
            if (!host.Step(game))
                return stop();
        }
        return false;
    }
    // Answers what the table asked of the human at seat 0 as the dialogs would; false when nothing
    // is asked.
    bool ActForHuman()
    {
        if (host.asked.empty())
            return false;
        const PinochleAsk what = host.asked.back().what;
        host.asked.pop_back();
        AnswerAsHuman(game, what);
        return true;
    }
    // Runs the flow, acting for the human, until the human is to play a card (true) or the
    // standings show.
    bool RunToHumanCard(int maxSteps = 200000)
    {
        for (int i = 0; i < maxSteps; ++i) {
            if (game.awaitingHuman && host.saveEnabled)
                return true;
            if (host.standingsOpen)
                return false;
            // The review of the melds is closed once the last player has melded.
            if (game.meldShowMode == 2 && game.AllMelded())
                game.CloseMeldBox();
            if (!host.Step(game) && !ActForHuman())
                return false;
        }
        return false;
    }
    ScriptedChoices choices;
    KeptSteps kept;
};
