/*
 * Builds Hearts positions in memory from short card texts and plays them on without a window. A
 * test takes either a made-up position, with StartPlay first and then the hands, past tricks and
 * table cards written over it, or a dealt hand driven through PassAll and PlayUntilTrick. Both
 * ways work on the one record inside `state`, which the globals heartsState and heartsAI also
 * reach while a test runs. Failed program assertions are gathered as texts, so a test can compare
 * them or expect none.
 */
#pragma once
// The headless table of the rules tests, the Hearts globals and helpers to set up positions from
// card texts.
#include "card/CardCodes.h"
#include "card/HeadlessTable.h"
#include "games/hearts/HeartsAI.h"
#include "games/hearts/HeartsState.h"
#include "shell/SpeechRequest.h"
#include "base/Assert.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

// Inline, so that the test files including this header share one list; SetUp empties it before
// each test.
inline std::vector<std::string> assertTexts;

inline u16 C(const char* text)
{
    int rank = 0, suit = 0;
    ParseCard(text, 0, &rank, &suit);
    return MakeCard(rank, suit);
}

// "2C 10H QS" -> codes.
inline std::vector<u16> Cards(const char* text)
{
    std::vector<u16> out;
    std::string s(text);
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && s[i] == ' ')
            ++i;
        size_t j = s.find(' ', i);
        if (j == std::string::npos)
            j = s.size();
        // Trailing spaces leave i at the end of the text, so j equals i and no card is added for
        // them.
        if (j > i)
            out.push_back(C(s.substr(i, j - i).c_str()));
        i = j;
    }
    return out;
}

// Stops at the first empty slot, so cards behind a gap are not shown; an empty hand gives an empty
// string.
inline std::string CardsText(const u16* cards, int n)
{
    std::string s;
    for (int i = 0; i < n && cards[i] != EMPTY_CARD; ++i) {
        char buf[CARD_TEXT_SIZE];
        GetCardText(buf, GetRank(cards[i]), GetSuit(cards[i]), false);
        s += (s.empty() ? "" : " ") + std::string(buf);
    }
    return s;
}

inline std::string CardText(u16 c) { return CardsText(&c, 1); }

class HeartsTest : public ::testing::Test {
protected:
    // Declared first, so it is built before the state and the AI and destroyed after them.
    HeadlessTableContext table{HEARTS_GAME_ID, HEARTS_SETTINGS_SIZE, 12345};
    HeartsState state;
    HeartsAI ai;

    // A fixture that overrides this must call it first, as the globals and the settings are set up
    // here.
    void SetUp() override
    {
        InitHeartsSettings(table.Settings());
        const char* names[] = {"Ann", "Bob", "Cat", "Dan"};
        for (int p = 0; p < HEARTS_NUM_PLAYERS; ++p)
            table.names[p] = names[p];
        heartsState = &state;
        heartsAI = &ai;
        assertTexts.clear();
        SetAssertObserver(
            [](const char* expression, const char*, int) { assertTexts.push_back(expression); });
    }

    void Seed(int seed) { table.Seed(seed); }
    // The globals point at members of this fixture, which is destroyed after each test, so they
    // must not outlive it.
    void TearDown() override
    {
        SetAssertObserver(nullptr);
        heartsAI = nullptr;
        heartsState = nullptr;
    }

    HeartsStateRecord& R() { return state.GetRecord(); }
    HeartsGameSettings Settings() { return HeartsGameSettings::Load(table.Settings()); }
    // Loads a copy, lets the function change it and stores the whole back. The plain function
    // pointer accepts only lambdas that capture nothing.
    void EditSettings(void (*edit)(HeartsGameSettings&))
    {
        HeartsGameSettings s = Settings();
        edit(s);
        s.Store(table.Settings());
    }

    // Replaces the whole hand and sorts it, so the order in the text does not matter. The text may
    // name at most HEARTS_HAND_SIZE cards.
    void SetHand(int p, const char* text)
    {
        u16* hand = R().seats[p].hand;
        std::memset(hand, 0, sizeof R().seats[p].hand);
        int i = 0;
        for (u16 c : Cards(text))
            hand[i++] = c;
        SortCardsBySuitOrder(hand, HEARTS_HAND_SIZE, 3);
    }

    // A playing position: every seat has passed, trick `trick` is being played from `leader`.
    void StartPlay(int trick, int leader)
    {
        // Wipes hands, table and recorded tricks, so it has to come before SetHand, SetTrick and
        // SetTable. Scores are left as they were.
        HeartsStateRecord& r = R();
        r.trickNumber = static_cast<i8>(trick);
        r.leader = static_cast<i8>(leader);
        r.passDirection = HEARTS_PASS_HOLD;
        for (HeartsSeatRecord& s : r.seats) {
            std::memset(s.hand, 0, sizeof s.hand);
            std::memset(s.passCards, 0, sizeof s.passCards);
            s.hasPassed = 1;
            s.cardPlayed = EMPTY_CARD;
            s.moonTarget = -1;
        }
        for (HeartsTrickRecord& t : r.tricks) {
            t.leader = -1;
            std::memset(t.cards, 0, sizeof t.cards);
        }
    }

    // A completed trick, cards in play order from the leader.
    void SetTrick(int trick, int leader, const char* text)
    {
        // Tricks count from 1, the array from 0.
        HeartsTrickRecord& t = R().tricks[trick - 1];
        t.leader = leader;
        std::vector<u16> cards = Cards(text);
        // Cards are stored by seat, not by play order: with leader 3, "6C 7C 8C 9C" gives seat 3
        // the 6C, seat 0 the 7C, seat 1 the 8C and seat 2 the 9C.
        for (size_t i = 0; i < cards.size() && i < 4; ++i)
            t.cards[(leader + i) % 4] = cards[i];
    }

    // Cards on the table, in play order from the leader.
    void SetTable(const char* text)
    {
        // The leader comes from the record, so it must be set before. Seats the text does not
        // reach keep what they had.
        std::vector<u16> cards = Cards(text);
        for (size_t i = 0; i < cards.size(); ++i)
            R().seats[(R().leader + i) % 4].cardPlayed = cards[i];
    }

    // Deals every card that is nowhere yet to the seats whose hands are short, avoiding the suits
    // the play shows them void in, so that the four hands make a whole deck with the rest.
    void FillOtherHands()
    {
        HeartsStateRecord& r = R();
        bool used[5][15] = {};
        auto mark = [&](u16 c) {
            if (c != EMPTY_CARD)
                used[GetSuit(c)][GetRank(c)] = true;
        };
        int completed = r.trickNumber - 1;
        for (int t = 0; t < completed; ++t)
            for (u16 c : r.tricks[t].cards)
                mark(c);
        for (const HeartsSeatRecord& s : r.seats) {
            for (u16 c : s.hand)
                mark(c);
            mark(s.cardPlayed);
        }
        bool voids[4][5];
        state.GetKnownVoids(voids);
        auto room = [&](int q) {
            // Cards the seat should still hold, less those it has: in trick 4 with its card on the
            // table that is 13 - 3 - 1 = 9, so a hand of 5 has room for 4.
            int size = 13 - completed - (r.seats[q].cardPlayed != EMPTY_CARD ? 1 : 0);
            return size - CountCardsInSuit(r.seats[q].hand, HEARTS_HAND_SIZE, NOSUIT);
        };
        // The first pass respects the known voids; the second gives out the cards left over to
        // whoever has room, void or not.
        for (int pass = 0; pass < 2; ++pass) {
            int q = 0;
            for (int s = CLUBS; s <= SPADES; ++s) {
                for (int k = TWO; k <= ACEHIGH; ++k) {
                    if (used[s][k])
                        continue;
                    // q carries on from the seat after the last one served, which spreads the
                    // cards round the table. After four refusals it is back where it began and the
                    // card stays unused.
                    for (int tries = 0; tries < 4; ++tries, q = (q + 1) % 4) {
                        if (room(q) > 0 && (pass == 1 || !voids[q][s])) {
                            AddCardToArray(r.seats[q].hand, HEARTS_HAND_SIZE, MakeCard(k, s));
                            used[s][k] = true;
                            q = (q + 1) % 4;
                            break;
                        }
                    }
                }
            }
        }
        for (HeartsSeatRecord& s : r.seats)
            SortCardsBySuitOrder(s.hand, HEARTS_HAND_SIZE, 3);
    }

    std::string Hand(int p) { return CardsText(R().seats[p].hand, HEARTS_HAND_SIZE); }

    // A new hand dealt from a shuffled deck, as the deal script deals it.
    void DealNewHand()
    {
        HeartsState::DealShuffledHand(R());
    }

    // Every seat passes as the computer player chooses, then the cards are exchanged.
    void PassAll()
    {
        HeartsStateRecord& r = R();
        for (int p = state.GetNextPasser(); p != -1; p = state.GetNextPasser()) {
            // The copy is taken when the leader's turn to pass comes, before its cards are picked.
            // Without passing, it is taken at the end instead, once the leader is known.
            if (p == r.leader)
                state.TakeStartOfHandCopy();
            u16 cards[3];
            ai.ChoosePassCards(p, state.GetSkillLevel(), cards);
            for (u16 c : cards)
                state.AddPassCard(p, c);
            r.seats[p].hasPassed = 1;
        }
        r.passExchanged = 1;
        if (r.passDirection != HEARTS_PASS_HOLD)
            state.ExchangePassCards();
        // Overwrites the seat the passing loop compares with, so it can only follow that loop; it
        // also sees the hands as they are after the exchange.
        r.leader = static_cast<i8>(state.GetFirstLeader());
        if (r.passDirection == HEARTS_PASS_HOLD)
            state.TakeStartOfHandCopy();
    }

    // Plays computer cards (and ends tricks) until trick `trick` is about to be led, calling
    // `afterCard` after every card.
    void PlayUntilTrick(int trick, const std::function<void()>& afterCard = {})
    {
        HeartsStateRecord& r = R();
        // A target above HEARTS_NUM_TRICKS plays the hand out, leaving trickNumber one past the
        // last trick.
        while (r.trickNumber < trick && r.trickNumber <= HEARTS_NUM_TRICKS) {
            int p = state.GetNextPlayer();
            if (p == -1) {
                // The winner is read while the cards still lie on the table, and the trick is
                // recorded before leader and number move on. If seat 3 wins trick 5, the next
                // round starts with leader 3 and trick 6.
                int winner = state.GetCurrentTrickWinner();
                state.RecordTrick();
                r.leader = static_cast<i8>(winner);
                state.ClearCardsPlayed();
                r.trickNumber++;
                continue;
            }
            // After the fourth card the callback still sees the full table, because the trick is
            // closed only on the next turn of the loop.
            state.PlayCard(p, ai.ChooseCard(p, state.GetSkillLevel()));
            if (afterCard)
                afterCard();
        }
    }
};
