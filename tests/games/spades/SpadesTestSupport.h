#pragma once
// A Spades table for the tests: the headless context and host, the state, the computer player and
// the game flow in their globals, an assertion counter, and helpers that set up positions from
// card texts ("AS KH 10D").
#include "support/SourceTexts.h"
#include "card/CardCodes.h"
#include "games/spades/SpadesAI.h"
#include "games/spades/SpadesGame.h"
#include "games/spades/SpadesHeadless.h"
#include "games/spades/SpadesState.h"
#include "base/MessageTexts.h"
#include "veklib/platform/OSHelpers.h"
#include "base/Assert.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

inline int spadesAssertsSeen = 0;
inline std::string spadesLastAssert;

// Card codes of a text of blank-separated cards.
inline std::vector<CardCode> Cards(const char* text)
{
    std::vector<CardCode> cards;
    for (int word = 0;; ++word) {
        int rank = 0, suit = 0;
        ParseCard(text, word, &rank, &suit);
        if (rank == 0)
            break;
        cards.push_back(MakeCard(rank, suit));
    }
    return cards;
}

inline CardCode Card(const char* text) { return Cards(text).at(0); }

// The headless host, with what the flow asked of it written down in order.
class SpadesTestHost : public SpadesHeadlessHost {
public:
    void Resume(int ticks) override
    {
        log.push_back("resume " + std::to_string(ticks));
        SpadesHeadlessHost::Resume(ticks);
    }
    void SpeakRemark(const SpeechRequest& request, int delayTicks) override
    {
        log.push_back("speak " + std::to_string(request.situation));
        SpadesHeadlessHost::SpeakRemark(request, delayTicks);
    }
    void ShowStandings() override
    {
        log.push_back("standings");
        SpadesHeadlessHost::ShowStandings();
    }
    void PlayWinAnimation() override
    {
        log.push_back("celebration");
        SpadesHeadlessHost::PlayWinAnimation();
    }
    int DoMessageBox(const char* text, const char* caption, u32 flags) override
    {
        log.push_back(flags & MB_YESNO ? "question" : "message");
        return SpadesHeadlessHost::DoMessageBox(text, caption, flags);
    }
    std::vector<std::string> log;
};

class SpadesTable : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(LoadSourceTexts());
        spadesAssertsSeen = 0;
        spadesLastAssert.clear();
        SetAssertObserver([](const char* expression, const char*, int) {
            ++spadesAssertsSeen;
            spadesLastAssert = expression;
        });
        // As the table the rules were first tested at: seats drawn among four, the pauses of play
        // speed 0.
        context.pickSeats = SPADES_NUM_PLAYERS;
        context.playSpeed = 0;
        context.host = &table;
        InitSpadesSettings(context.Settings());
        table.SetFlow(&game);
        spadesState = &state;
        spadesAI = &ai;
        spadesGame = &game;
        state.Init();
        SetSpadesSetting(context.Settings(), SPADES_SKILL, 3);
    }
    void TearDown() override
    {
        SetAssertObserver(nullptr);
        spadesState = nullptr;
        spadesAI = nullptr;
        spadesGame = nullptr;
    }

    SpadesRecord& R() { return state.Record(); }
    void Human(int seat, bool human = true)
    {
        context.seats[seat] = human ? HeadlessSeat::Human : HeadlessSeat::Computer;
    }

    // A hand in play: the given dealer, every bid -1, nothing played, trick 1.
    void StartHand(int dealer)
    {
        state.NewGame();
        R().dealer = static_cast<i8>(dealer);
        R().leader = static_cast<i8>((dealer + 1) % 4);
        state.NewHand();
        R().trickNumber = 1;
    }
    void SetHand(int seat, const char* text)
    {
        u16* hand = R().players[seat].hand;
        std::memset(hand, 0, SPADES_HAND_SIZE * sizeof(u16));
        int n = 0;
        for (CardCode c : Cards(text))
            hand[n++] = c;
        SortCards(hand, SPADES_HAND_SIZE);
    }
    void SetBids(int b0, int b1, int b2, int b3)
    {
        const int bids[4] = {b0, b1, b2, b3};
        for (int seat = 0; seat < 4; ++seat) {
            R().players[seat].bid = static_cast<i8>(bids[seat]);
            R().players[seat].blind = 0;
        }
    }
    // A completed trick, cards in play order from the leader; the next trick begins.
    void AddTrick(int leader, const char* text)
    {
        SpadesTrickRecord& t = R().tricks[R().trickNumber - 1];
        t.leader = leader;
        std::vector<CardCode> cards = Cards(text);
        for (int i = 0; i < 4; ++i)
            t.cards[(leader + i) % 4] = cards.at(i);
        ++R().trickNumber;
        R().leader = static_cast<i8>(state.GetWinningSeat(leader, t.cards));
    }
    // Cards on the table in the trick in progress, in play order from the leader.
    void OnTable(int leader, const char* text)
    {
        R().leader = static_cast<i8>(leader);
        std::vector<CardCode> cards = Cards(text);
        for (size_t i = 0; i < cards.size(); ++i)
            R().players[(leader + i) % 4].cardPlayed = cards[i];
    }
    // Seat s was dealt the whole suit s + 1 and has played its lowest ranks in the first tricks
    // (South leading); East's spades won them all and East leads the next trick.
    void SuitPerSeat(int tricksPlayed)
    {
        StartHand(3);
        SetBids(1, 1, 1, 5);
        for (int t = 1; t <= tricksPlayed; ++t) {
            char text[64];
            std::snprintf(text, sizeof text, "%dC %dD %dH %dS", t + 1, t + 1, t + 1, t + 1);
            AddTrick(0, text);
        }
        for (int seat = 0; seat < 4; ++seat) {
            u16* hand = R().players[seat].hand;
            std::memset(hand, 0, SPADES_HAND_SIZE * sizeof(u16));
            for (int rank = tricksPlayed + 2; rank <= ACEHIGH; ++rank)
                hand[rank - tricksPlayed - 2] = MakeCard(rank, seat + 1);
        }
    }
    int Skill(int skill)
    {
        SetSpadesSetting(context.Settings(), SPADES_SKILL, skill);
        return skill;
    }
    // Runs the flow until it waits on a human or a dialog; answers how many steps it took.
    int RunUntilIdle(int limit = 10000) { return table.Run(limit); }

    HeadlessTableContext context{SPADES_GAME_ID, SPADES_SETTINGS_SIZE, 1};
    SpadesTestHost table;
    SpadesState state;
    SpadesAI ai;
    SpadesGame game{table};
};
