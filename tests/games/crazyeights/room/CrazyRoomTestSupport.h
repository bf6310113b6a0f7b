#pragma once
// The Crazy Eights room on the table harness: a human at South against computer players, the
// options set before the room opens, helpers that play South's part through the table (right
// clicks, drags, the stock, the space bar and the suit buttons), and the sounds noted.
#include "games/crazyeights/CrazyDisplay.h"
#include "games/crazyeights/CrazyGame.h"
#include "games/crazyeights/CrazyRoom.h"
#include "games/crazyeights/CrazySettings.h"
#include "games/crazyeights/CrazyStandingsDialog.h"
#include "games/crazyeights/CrazyState.h"
#include "games/crazyeights/CrazyTable.h"
#include "shell/GameSettings.h"
#include "support/TableHarness.h"
#include "veklib/vekButton.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

inline std::vector<u8> RecordBytes(const CrazyEightsSaveBlock& record)
{
    std::vector<u8> bytes(CRAZY_RECORD_SIZE);
    WriteCrazyRecord(record, bytes.data());
    return bytes;
}

// What South did, by kind, while playing on.
struct Moves {
    int rightClicks = 0, drops = 0, stockClicks = 0, spaceBars = 0, suitButtons = 0;
};

class CrazyRoomTest : public TableHarness {
protected:
    explicit CrazyRoomTest(i32 seed = 808) : TableHarness("SkipMovie=1\n", seed) {}

    // The shell with Ann logged in at South (play speed and the game's options given), no room yet.
    void MakeShell(i32 playDelay = 0, const CrazyEightsGameSettings& options = CrazyEightsGameSettings::Defaults())
    {
        StartShell("Ann");
        Player* ann = m_shell->GetLoggedInPlayer();
        GameSettings* settings = ann->GetGameSettings();
        settings->playDelay = static_cast<i8>(playDelay);
        settings->chattiness = 0;
        settings->speechOn = 0;
        settings->animationsOn = 0;
        settings->showGettingStarted[CRAZY_GAME_ID] = 0;
        if (u8* block = m_shell->GetGameSpecificSettings(CRAZY_GAME_ID))
            options.Store(block);
        m_shell->SaveLoggedInPlayer();
    }
    void EnterCrazy()
    {
        EnterRoom(CRAZY_GAME_ID);
        ASSERT_NE(crazyRoom, nullptr);
        ASSERT_NE(crazyDisplay, nullptr);
    }
    static CrazyEightsGameSettings Options(i32 rules, i32 points, bool reshuffle = false)
    {
        CrazyEightsGameSettings s = CrazyEightsGameSettings::Defaults();
        s.rules = rules;
        s.pointsToWin = points;
        s.reshuffle = reshuffle ? 1 : 0;
        return s;
    }
    CrazyEightsGameSettings StoredOptions()
    {
        return CrazyEightsGameSettings::Load(m_shell->GetGameSpecificSettings(CRAZY_GAME_ID));
    }

    // Ticks until the condition holds, at most a long game's worth.
    bool RunUntil(const std::function<bool()>& done, i32 limit = 30000) { return TableHarness::RunUntil(done, limit); }

    static CrazyState& S() { return *crazyState; }
    static CrazyEightsSaveBlock& R() { return crazyState->Record(); }
    static bool Idle() { return !crazyRoom->IsScriptBusy() && !crazyRoom->IsFlowPending() && !shell->GetDialog(); }
    static bool StandingsOpen() { return crazyDisplay->GetStandings()->IsOpen(); }
    // South's move is waited for: a card, a draw or a suit.
    static bool SouthToMove()
    {
        return Idle() && !S().IsDealPending() && !S().IsHandOver() && S().GetCurrentSeat() == 0 &&
               R().talkEvent == CRAZY_TALK_NONE;
    }
    static CrazyClickableCardDisplay* SouthCard(CardCode card)
    {
        CrazyPlayerDisplay* south = crazyDisplay->GetPlayer(0);
        for (i32 k = 0; k < CRAZY_PILE_SIZE; ++k) {
            CrazyClickableCardDisplay* display = south->GetCard(k);
            if (display->IsVisible() && display->GetCard() == card)
                return display;
        }
        return nullptr;
    }
    static CardCode FirstLegalCard()
    {
        for (int i = 0; i < S().CountCards(0); ++i)
            if (S().IsLegalPlay(S().GetHand(0)[i]))
                return S().GetHand(0)[i];
        return EMPTY_CARD;
    }
    static void ClickStock() { Click(crazyDisplay->GetStock()->GetTopCard(), 10, 10); }
    // A click on the suit's button at the point its quarter of the shared place shows.
    static void ClickSuitButton(i32 index)
    {
        const vekButton* button = crazyDisplay->GetSuitButton(index);
        i32 x = button->GetX() + (index % 2) * 27 + 13, y = button->GetY() + (index / 2) * 38 + 19;
        Click(x, y);
    }

    // South's move: a legal card by right click or drag in turn, else the stock by click or the
    // space bar in turn; after an eight the suit the computer player would name, by its button.
    void SouthMoves(Moves& moves)
    {
        if (S().GetChosenSuit() == ANY_SUIT) {
            const int suit = crazyAI->ChooseSuit(0, 2);
            const i32 index = suit == SPADES ? 0 : suit == CLUBS ? 1 : suit == DIAMONDS ? 2 : 3;
            ClickSuitButton(index);
            ++moves.suitButtons;
            return;
        }
        const CardCode card = S().GetPenalty() > 0 ? EMPTY_CARD : FirstLegalCard();
        if (card == EMPTY_CARD) {
            if ((moves.stockClicks + moves.spaceBars) % 2 == 0) {
                ClickStock();
                ++moves.stockClicks;
            } else {
                Key(' ');
                ++moves.spaceBars;
            }
            return;
        }
        CrazyClickableCardDisplay* display = SouthCard(card);
        ASSERT_NE(display, nullptr) << CardName(card);
        if ((moves.rightClicks + moves.drops) % 2 == 0) {
            RightClickShownCard(display);
            ++moves.rightClicks;
        } else {
            DropShownCard(display, 300, 180);
            ++moves.drops;
        }
    }

    // South plays on until a card is played or a score made, so that leaving loses something.
    void PlayUntilUnderWay()
    {
        Moves moves;
        while (S().IsAtStartOfGame()) {
            ASSERT_TRUE(RunUntil([] { return SouthToMove(); }));
            if (S().IsAtStartOfGame())
                SouthMoves(moves);
            Tick();
        }
    }

    // Plays on until the condition holds: South's turns through the table (the suit by its
    // button), the standings answered with their OK once shown a while.
    bool PlayUntil(const std::function<bool()>& done, i32 limit)
    {
        return PlayMovesUntil(
            done, limit, [] { return StandingsOpen() ? crazyDisplay->GetStandings()->GetOkButton() : nullptr; },
            SouthToMove, [this] { SouthMoves(m_played); });
    }
    Moves m_played;

    // South to move on the upcard with the hand given (its first cards; the rest as dealt), every
    // card still once in the game.
    void SouthHolds(const char* hand, CardCode upcard)
    {
        ASSERT_TRUE(RunUntil([] { return SouthToMove(); }));
        CrazyEightsSaveBlock& r = R();
        std::vector<CardCode> wanted;
        for (int word = 0;; ++word) {
            int rank = 0, suit = 0;
            ParseCard(hand, word, &rank, &suit);
            if (rank == 0)
                break;
            wanted.push_back(MakeCard(rank == ACEHIGH ? ACELOW : rank, suit));
        }
        for (size_t i = 0; i < wanted.size(); ++i)
            SwapInto(&r.seats[0].hand[i], wanted[i]);
        SwapInto(&r.discard[r.discardTop], upcard);
        r.chosenSuit = CRAZY_NO_SUIT;
        r.penalty = 0;
        crazyDisplay->Refresh(true);
        Tick();
    }
    // South holds the one card, the rest of its hand gone under the upcard: the 9 of diamonds on
    // the 4 of clubs may not be played.
    void SouthHoldsOnlyNineOfDiamonds()
    {
        SouthHolds("9D", MakeCard(4, CLUBS));
        CrazyEightsSaveBlock& r = R();
        for (int i = S().CountCards(0) - 1; i >= 1; --i) {
            PutUnderUpcard(r.seats[0].hand[i]);
            r.seats[0].hand[i] = EMPTY_CARD;
        }
    }
    // South to move holding the four of diamonds and the three of spades on the four of clubs, the
    // stock empty and every other card that could follow the four of diamonds under the upcard:
    // once South plays the four nobody can play.
    void SouthHoldsTheLastPlayableCard()
    {
        SouthHolds("4D 3S", MakeCard(4, CLUBS));
        CrazyEightsSaveBlock& r = R();
        for (int seat = 0; seat < CRAZY_NUM_SEATS; ++seat) {
            if (!S().IsOccupied(seat))
                continue;
            std::vector<CardCode> kept;
            for (int i = 0; i < S().CountCards(seat); ++i) {
                const CardCode card = r.seats[seat].hand[i];
                const bool follows = GetSuit(card) == DIAMONDS || GetRank(card) == 4 || GetRank(card) == 8;
                if (seat == 0 ? card != MakeCard(4, DIAMONDS) && follows : follows)
                    PutUnderUpcard(card);
                else
                    kept.push_back(card);
            }
            // A hand of nothing but followers keeps a card of the stock that does not follow.
            for (int i = r.stockTop; kept.empty() && i >= 0; --i) {
                const CardCode card = r.stock[i];
                if (GetSuit(card) != DIAMONDS && GetRank(card) != 4 && GetRank(card) != 8) {
                    kept.push_back(card);
                    r.stock[i] = r.stock[r.stockTop];
                    r.stock[r.stockTop--] = EMPTY_CARD;
                }
            }
            ASSERT_FALSE(kept.empty()) << "seat " << seat;
            std::fill(std::begin(r.seats[seat].hand), std::end(r.seats[seat].hand), static_cast<u16>(EMPTY_CARD));
            std::copy(kept.begin(), kept.end(), r.seats[seat].hand);
        }
        ShrinkStockTo(0);
        crazyDisplay->Refresh(true);
        Tick();
    }
    static void PutUnderUpcard(CardCode card)
    {
        CrazyEightsSaveBlock& r = R();
        const CardCode upcard = r.discard[r.discardTop];
        r.discard[r.discardTop++] = card;
        r.discard[r.discardTop] = upcard;
    }
    // The stock's top cards under the upcard until it holds that many.
    static void ShrinkStockTo(int n)
    {
        CrazyEightsSaveBlock& r = R();
        while (r.stockTop >= n) {
            PutUnderUpcard(r.stock[r.stockTop]);
            r.stock[r.stockTop--] = EMPTY_CARD;
        }
    }

    // Puts the card at the slot, and the card that was there where the card was.
    static void SwapInto(u16* slot, CardCode card)
    {
        CrazyEightsSaveBlock& r = R();
        auto swapIn = [&](u16* cards, int n) {
            for (int i = 0; i < n; ++i)
                if (cards[i] == card) {
                    cards[i] = *slot;
                    *slot = card;
                    return true;
                }
            return false;
        };
        if (*slot == card)
            return;
        for (CrazySeatRecord& seat : r.seats)
            if (swapIn(seat.hand, CRAZY_PILE_SIZE))
                return;
        if (!swapIn(r.stock, r.stockTop + 1))
            swapIn(r.discard, r.discardTop + 1);
    }

    bool Screenshot(const std::string& name)
    {
        m_shell->pMainPlane->InvalidateAll();
        Tick();
        return WriteFrame(name);
    }
    static i32 CountSounds(i32 number)
    {
        i32 n = 0;
        for (i32 s : tableSounds)
            n += s == number;
        return n;
    }
};
