#pragma once
// Cards written as in the transcripts ("JH", "10S", "AD") and a game at a headless table whose
// computer seats answer from scripted lists.
#include "games/euchre/EuchreHeadless.h"
#include "card/HeadlessTable.h"
#include "games/euchre/EuchreResources.h"

#include <deque>
#include <string>
#include <vector>

inline CardCode Card(const std::string& text)
{
    const std::string rank = text.substr(0, text.size() - 1);
    static const std::string ranks[] = {"9", "10", "J", "Q", "K", "A"};
    int r = 0;
    for (int i = 0; i < 6; ++i)
        if (rank == ranks[i])
            r = NINE + i;
    const int suit = static_cast<int>(std::string("SCDH").find(text.back()));
    return MakeEuchreCard(r, suit);
}

inline std::vector<CardCode> Cards(const std::string& text)
{
    std::vector<CardCode> cards;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find(' ', at);
        if (end == std::string::npos)
            end = text.size();
        if (end > at)
            cards.push_back(Card(text.substr(at, end - at)));
        at = end + 1;
    }
    return cards;
}

inline std::string Text(const std::vector<CardCode>& cards)
{
    std::string out;
    for (CardCode card : cards) {
        char buffer[CARD_TEXT_SIZE];
        FormatEuchreCard(buffer, card);
        out += (out.empty() ? "" : " ") + std::string(buffer);
    }
    return out;
}

// Bids, discards and plays (cards by text) handed out in order; an empty list passes, throws the
// first card and plays the first legal card.
class ScriptedChooser : public EuchreChooser {
public:
    int ChooseBid(EuchreGame&, bool* alone) override
    {
        if (bids.empty())
            return EUCHRE_PASS;
        const auto [bid, goAlone] = bids.front();
        bids.pop_front();
        *alone = goAlone;
        return bid;
    }
    int ChooseDiscard(EuchreGame& game) override
    {
        return discard.empty() ? 0 : game.players[game.dealer].hand.IndexOf(Card(discard));
    }
    int ChoosePlay(EuchreGame& game) override
    {
        const EuchreHand& hand = game.players[game.current].hand;
        if (!plays.empty()) {
            const std::string card = plays.front();
            plays.pop_front();
            return hand.IndexOf(Card(card));
        }
        for (int i = 0; i < hand.Size(); ++i)
            if (game.trick.IsLegalPlay(hand.GetCard(i), hand))
                return i;
        return 0;
    }
    std::deque<std::pair<int, bool>> bids;
    std::string discard;
    std::deque<std::string> plays;
};

struct EuchreTable {
    EuchreTable() : context(EUCHRE_GAME_ID, EUCHRE_SETTINGS_SIZE, 1), game(host, chooser)
    {
        InitEuchreSettings(context.Settings());
    }
    // Starts a hand with the dealer and the four hands given (South, West, North, East) and the
    // upcard; the state is then the first bid.
    void Deal(int dealer, const std::vector<std::string>& hands, const std::string& up)
    {
        RunEuchreState(game, host, EUCHRE_START_HAND);
        game.dealer = dealer;
        game.current = dealer;
        for (int seat = 0; seat < EUCHRE_SEATS; ++seat)
            for (CardCode card : Cards(hands[static_cast<size_t>(seat)]))
                game.players[seat].hand.AddCard(card, EUCHRE_NO_TRUMP, false, 0);
        game.upcard = game.turnedUp = Card(up);
        host.nextState = EUCHRE_NEXT_BIDDER;
    }
    // Runs the states until the state given comes next (or a human must act).
    void RunTo(int state)
    {
        for (int guard = 0; guard < 1000 && host.nextState != state; ++guard) {
            RunEuchreState(game, host, host.nextState);
            if (!host.pending)
                return;
        }
    }
    HeadlessTableContext context;
    HeadlessEuchreHost host;
    ScriptedChooser chooser;
    EuchreGame game;
};
