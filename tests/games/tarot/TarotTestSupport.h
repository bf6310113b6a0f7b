#pragma once
// A Tarot table for the tests: the headless context and host, the state and the flow in their
// globals with a scripted set of computer decisions, an assertion counter, and helpers that set
// up positions from card texts ("RC 10H 21T 1E").
#include "support/SourceTexts.h"
#include "card/CardCodes.h"
#include "games/tarot/TarotDecisions.h"
#include "games/tarot/TarotGame.h"
#include "games/tarot/TarotHeadless.h"
#include "games/tarot/TarotSettings.h"
#include "games/tarot/TarotState.h"
#include "base/Assert.h"
#include "base/MessageBox.h"
#include "base/MessageTexts.h"
#include "shell/SpeechRequest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

inline int tarotAssertsSeen = 0;

inline std::vector<CardCode> TarotCards(const char* text)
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

inline CardCode TarotCard(const char* text) { return TarotCards(text).at(0); }

// Decisions the test sets: by default pass, no declaration, the first legal card, no remark.
class ScriptedDecisions : public TarotDecisions {
public:
    int ChooseBid(int seat, int) override { return bids.empty() ? TAROT_PASS : bids[seat]; }
    void DiscardChien(int seat, int) override
    {
        // The first six cards the rules accept.
        const TarotRecord& r = tarotState->GetRecord();
        for (int i = 0; i < TAROT_MAX_HAND && CountChien() < TAROT_CHIEN_SIZE; ++i) {
            const CardCode card = r.players[seat].hand[i];
            int reason = 0;
            if (card != EMPTY_CARD && tarotState->CanDiscardCard(card, r.chien, r.players[seat].hand, &reason, false)) {
                tarotGame->TransferChienCard(card, false);
                i = -1;
            }
        }
    }
    void MakeDeclarations(int seat, int) override
    {
        ++declarationsAsked;
        const int level = poigneeLevel < 0 ? 0 : std::min(poigneeLevel, tarotState->GetPoigneeLevelHeld(seat));
        tarotState->SetPoigneeLevel(seat, level);
        if (level > 0)
            tarotState->ChoosePoigneeCards(seat, level);
    }
    CardCode ChooseCard(int seat, int) override
    {
        const TarotRecord& r = tarotState->GetRecord();
        for (int i = 0; i < TAROT_MAX_HAND && r.players[seat].hand[i] != EMPTY_CARD; ++i) {
            int reason = 0;
            if (tarotState->CanPlayCard(seat, r.players[seat].hand[i], &reason))
                return r.players[seat].hand[i];
        }
        return EMPTY_CARD;
    }
    bool ChooseTableTalk(int event, SpeechRequest* request) override
    {
        events.push_back(event);
        if (!speak)
            return false;
        request->situation = event;
        return true;
    }
    static int CountChien()
    {
        int n = 0;
        for (u16 c : tarotState->GetRecord().chien)
            n += c != EMPTY_CARD;
        return n;
    }

    std::vector<int> bids;      // by seat; empty: every seat passes
    int poigneeLevel = 0;       // the level declared (capped at the one held)
    bool speak = false;
    int declarationsAsked = 0;
    std::vector<int> events;
};

// The host, with what the flow asked of it written down in order.
class TarotTestHost : public TarotHeadlessHost {
public:
    void Resume(int ticks) override
    {
        log.push_back("resume " + std::to_string(ticks));
        TarotHeadlessHost::Resume(ticks);
    }
    void RunDealScript() override
    {
        log.push_back("deal");
        TarotHeadlessHost::RunDealScript();
    }
    void RunInputChienScript() override
    {
        log.push_back("chien in");
        TarotHeadlessHost::RunInputChienScript();
    }
    void RunOutputChienScript() override
    {
        log.push_back("chien out");
        TarotHeadlessHost::RunOutputChienScript();
    }
    void ShowStandings() override
    {
        log.push_back("standings");
        TarotHeadlessHost::ShowStandings();
    }
    void PlayWinAnimation() override
    {
        log.push_back("celebration");
        TarotHeadlessHost::PlayWinAnimation();
    }
    int DoMessageBox(const char* text, const char* caption, u32 flags) override
    {
        log.push_back(std::string("message ") + text + " | " + caption);
        return TarotHeadlessHost::DoMessageBox(text, caption, flags);
    }
    std::vector<std::string> log;
};

class TarotTable : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(LoadSourceTexts());
        tarotAssertsSeen = 0;
        SetAssertObserver([](const char*, const char*, int) { ++tarotAssertsSeen; });
        context.pickSeats = TAROT_NUM_PLAYERS;
        context.host = &table;
        InitTarotSettings(context.Settings());
        table.SetGame(&game);
        tarotState = &state;
        tarotGame = &game;
        state.Init();
    }
    void TearDown() override
    {
        SetAssertObserver(nullptr);
        tarotState = nullptr;
        tarotGame = nullptr;
    }

    TarotRecord& R() { return state.Record(); }

    // A hand just dealt by the dealer: nothing bid, nothing played, trick 1, hands empty.
    void StartHand(int dealer)
    {
        state.NewGame();
        R().dealer = (dealer + 1) % TAROT_NUM_PLAYERS;
        state.NewHand();
        R().handNumber = 1;
        R().trickNumber = 1;
        R().phase = TAROT_PHASE_PLAY;
    }
    void SetHand(int seat, const char* text)
    {
        u16* hand = R().players[seat].hand;
        std::memset(hand, 0, TAROT_MAX_HAND * sizeof(u16));
        int n = 0;
        for (CardCode c : TarotCards(text))
            hand[n++] = c;
        state.SortHand(seat);
    }
    void SetWon(int seat, const char* text)
    {
        u16* won = R().players[seat].won;
        std::memset(won, 0, TAROT_DECK_SIZE * sizeof(u16));
        int n = 0;
        for (CardCode c : TarotCards(text))
            won[n++] = c;
    }
    // The cards on the table of the current trick, by seat ("-" for none).
    void SetTable(const char* s0, const char* s1, const char* s2, const char* s3)
    {
        const char* texts[4] = {s0, s1, s2, s3};
        for (int seat = 0; seat < 4; ++seat)
            R().players[seat].cardPlayed = std::strcmp(texts[seat], "-") == 0 ? EMPTY_CARD : TarotCard(texts[seat]);
    }

    HeadlessTableContext context{TAROT_GAME_ID, TAROT_SETTINGS_SIZE, 7};
    TarotTestHost table;
    ScriptedDecisions decisions;
    TarotState state;
    TarotGame game{table, decisions};
};
