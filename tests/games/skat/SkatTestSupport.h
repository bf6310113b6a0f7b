#pragma once
// A Skat table for the tests: the headless context (player 0 human, the others computer players,
// the texts loaded), the state, an assertion counter, and helpers that lay out hands and tricks
// from card texts ("JC 10S AH").
#include "support/SourceTexts.h"
#include "games/skat/SkatState.h"
#include "base/Assert.h"
#include "base/MessageTexts.h"
#include "card/HeadlessTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

inline int skatAssertsSeen = 0;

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

class SkatTest : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(LoadSourceTexts());
        context.seats[0] = HeadlessSeat::Human;
        context.seats[2] = HeadlessSeat::Empty;
        InitSkatSettings(context.Settings());
        ResetSkatStatistics(context.Settings());
        skatAssertsSeen = 0;
        SetAssertObserver([](const char*, const char*, int) { ++skatAssertsSeen; });
    }
    void TearDown() override { SetAssertObserver(nullptr); }

    SkatStateRecord& R() { return state.GetRecord(); }
    void Set(SkatSettingsField field, i32 value) { SetSkatSetting(context.Settings(), field, value); }

    // Hands as dealt and held, the skat as it lies.
    void Hand(int p, const char* text)
    {
        SkatPlayerRecord& player = R().players[p];
        std::fill(std::begin(player.hand), std::end(player.hand), EMPTY_CARD);
        std::fill(std::begin(player.dealtHand), std::end(player.dealtHand), EMPTY_CARD);
        int i = 0;
        for (CardCode c : Cards(text)) {
            player.hand[i] = c;
            if (i < SKAT_HAND_SIZE)
                player.dealtHand[i] = c;
            ++i;
        }
    }
    void Skat(const char* text)
    {
        const std::vector<CardCode> cards = Cards(text);
        state.SetSkat(cards.at(0), cards.at(1));
    }
    // A hand in play: the contract, its declarer (forehand leads trick 1), the bid.
    void Playing(i32 contract, int declarer, i32 bid, int dealer = 2)
    {
        R().dealer = static_cast<i8>(dealer);
        R().declarer = static_cast<i8>(declarer);
        R().contract = contract;
        R().bid = bid;
        R().multiplier = 1;
        R().concededPlayer = -1;
        R().trickNumber = 1;
        R().gameStage = SKAT_GS_PLAYING;
        R().currentPlayer = static_cast<i8>(state.GetForehand());
        std::fill(std::begin(R().trickWinner), std::end(R().trickWinner), -1);
    }
    // One trick taken by the winner, the three cards given to players 0, 1, 2 (no rules checked:
    // scoring reads only who took what).
    void Award(int winner, const char* threeCards)
    {
        const std::vector<CardCode> cards = Cards(threeCards);
        const int t = R().trickNumber;
        for (int p = 0; p < SKAT_NUM_PLAYERS; ++p)
            R().players[p].playedCards[t - 1] = cards.at(static_cast<size_t>(p));
        R().trickWinner[t - 1] = winner;
        ++R().trickNumber;
    }
    // Plays the cards in turn from the current player, then decides and sweeps the trick.
    int PlayTrick(const char* cardsInTurn)
    {
        for (CardCode c : Cards(cardsInTurn)) {
            const int p = state.GetCurrentPlayer();
            EXPECT_TRUE(state.PlayCard(p, c)) << "player " << p;
            state.UpdateVoids();
            state.AdvanceCurrentPlayer();
        }
        const int winner = state.GetTrickWinnerOfCards();
        state.SetTrickWinner(winner, -1);
        state.NextTrick();
        state.SetCurrentPlayer(winner);
        return winner;
    }
    void Scoring() { R().gameStage = SKAT_GS_SCORING; }

    // The current player plays his first legal card; a full trick is swept to its winner.
    void PlayFirstLegal()
    {
        const int p = state.GetCurrentPlayer();
        for (int i = 0; i < state.GetPlayerHandSize(p); ++i) {
            const CardCode c = state.GetHandCard(p, i);
            if (state.IsLegalPlay(p, c)) {
                ASSERT_TRUE(state.PlayCard(p, c));
                break;
            }
        }
        state.UpdateVoids();
        state.AdvanceCurrentPlayer();
        if (state.IsTrickOver()) {
            const int winner = state.GetTrickWinnerOfCards();
            state.SetTrickWinner(winner, -1);
            state.NextTrick();
            state.SetCurrentPlayer(winner);
        }
    }
    // A new game dealt; middlehand wins the auction at 18, takes the skat, lays the first two
    // cards away and plays the contract.
    void DealAndDeclare(i32 contract)
    {
        state.ResetGames();
        state.DealAll();
        const int forehand = state.GetForehand(), middlehand = state.GetCurrentPlayer();
        state.SetBid(18);
        state.SetPassed(forehand, true);
        state.SetGameStage(SKAT_GS_AUCTION_MR);
        state.SetCurrentPlayer(state.GetDealer());
        state.SetPassed(state.GetDealer(), true);
        state.SetDeclarer(middlehand);
        state.SetCurrentPlayer(middlehand);
        state.SetGameStage(SKAT_GS_EXCHANGE_SKAT);
        state.PickUpSkat();
        ASSERT_TRUE(state.Discard(state.GetHandCard(middlehand, 0), state.GetHandCard(middlehand, 1)));
        state.SetGameStage(SKAT_GS_CHOOSE_CONTRACT);
        state.SetContract(contract);
        state.SetGameStage(SKAT_GS_PLAYING);
        state.SetCurrentPlayer(forehand);
    }

    HeadlessTableContext context{SKAT_GAME_ID, SKAT_SETTINGS_SIZE, 1};
    SkatState state;
};
