#pragma once
// A Klondike-shaped solitaire for the core's tests: seven tableau piles, four foundations and a
// waste of plain piles with Klondike's numbers, a stock of 24, and a table that records what the
// game asks of it. The real card shell runs headless around it (the cards are its actors).
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolHand.h"
#include "games/solitaire/core/SolRuleSets.h"
#include "games/solitaire/core/SolSave.h"
#include "games/solitaire/core/SolSettings.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/core/SolTable.h"
#include "support/TableHarness.h"

#include <vector>

// A card of the deck with that rank and suit lying on no pile; skip passes over the first ones.
inline SolCard* LooseSolCard(const Solitaire_Deck& deck, i32 rank, i32 suit, i32 skip = 0)
{
    for (i32 i = 0; i < deck.Size(); ++i) {
        SolCard* card = deck.At(i);
        if (card->GetRank() == rank && card->GetSuit() == suit && !card->hand && skip-- == 0)
            return card;
    }
    ADD_FAILURE() << "no loose card " << rank << "/" << suit;
    return nullptr;
}

class RecordingSolTable : public SolTable {
public:
    void SetScriptState(i32 s, i32 ticks) override
    {
        state = s;
        wait = ticks;
    }
    i32 GetScriptState() override { return state; }
    void SetScriptNext(i32 s) override
    {
        next = s;
        wait = -1;
    }
    vekScript* GetRoomScript() override { return nullptr; }
    void RemoveSubScript() override { ++subScriptsRemoved; }
    void PlaySound(i32 number) override { sounds.push_back(number); }
    void EnableCommand(i32 command, bool enabled) override
    {
        if (command == SOL_COMMAND_UNDO)
            undoEnabled = enabled;
        if (command == SOL_COMMAND_SAVE)
            saveEnabled = enabled;
    }
    void ShowStockHint(i32 size) override { hints.push_back(size); }
    i32 GetCardBackView() override { return shell ? shell->GetCardBackView() : 0; }
    i32 GetCardFaceSet() override { return faceSet; }
    vekPlane* GetMainPlane() override { return shell ? shell->pMainPlane : nullptr; }

    i32 state = SOL_SCRIPT_IDLE;
    i32 next = -1;
    i32 subScriptsRemoved = 0;
    i32 wait = -1;
    i32 faceSet = 0;
    bool undoEnabled = false;
    bool saveEnabled = true;
    std::vector<i32> sounds;
    std::vector<i32> hints;
};

class SolTestGame : public Solitaire_Game {
public:
    static constexpr i32 kTableau = 0;  // piles 0-6
    static constexpr i32 kFoundation = 7;  // piles 7-10
    static constexpr i32 kWaste = 11;

    explicit SolTestGame(i32 perDeal = 3)
    {
        cardsPerDeal = perDeal;
        stockSize = 24;
    }
    ~SolTestGame() override
    {
        for (SolHand* pile : piles)
            delete pile;
    }

    void CreateHands() override
    {
        // A new game keeps the piles and empties them.
        if (!piles.empty()) {
            for (SolHand* pile : piles) {
                pile->Release();
                pile->SetNextX(pile->homeX);
                pile->SetNextY(pile->homeY);
                pile->dealtFaceDown = 0;
                pile->Layout(-1);
            }
            return;
        }
        static const i32 tableauX[7] = {140, 202, 263, 325, 386, 448, 509};
        static const i32 foundationY[4] = {18, 113, 208, 303};
        for (i32 i = 0; i < 12; ++i) {
            SolHand* pile = new SolHand;
            piles.push_back(pile);
            pile->SetHandNumber(i);
            if (i < 7) {
                pile->SetX(tableauX[i]);
                pile->SetY(18);
                pile->SetDirection(0);
                pile->SetLayout(SOL_PILE_TABLEAU);
                pile->capacity = 13 + i;
                pile->buildRule = 7;
                pile->emptyRule = 2;
                pile->numFaceDown = i;
                pile->numFaceUp = 1;
                pile->sequenceRule = 2;
                pile->Setup(false, true);
            } else if (i < 11) {
                pile->SetX(73);
                pile->SetY(foundationY[i - 7]);
                pile->SetDirection(-1);
                pile->SetLayout(SOL_PILE_FOUNDATION);
                pile->SetFlag(0);
                pile->capacity = 13;
                pile->buildRule = 4;
                pile->emptyRule = 1;
                pile->moveOutRule = 2;
                pile->Setup(true, true);
            } else {
                pile->SetX(245);
                pile->SetY(302);
                pile->SetDirection(-1);
                pile->SetLayout(SOL_PILE_DISCARD);
                pile->SetFlag(0);
                pile->capacity = 24;
                pile->buildRule = 10;
                pile->emptyRule = 4;
                pile->Setup(true, true);
            }
        }
    }
    SolHand* GetHand(i32 i) override { return i >= 0 && i < static_cast<i32>(piles.size()) ? piles[i] : nullptr; }
    SolHand* GetStockTarget() override { return GetHand(kWaste); }
    // The deal goes round the tableau piles still owed cards until 28 are out.
    i32 GetNextDealHand(i32 i) override
    {
        for (i32 step = 1; step <= 7; ++step) {
            const i32 j = (i + step) % 7;
            if (GetHand(j)->Size() < j + 1)
                return j;
        }
        return i;
    }
    bool IsDealFinished(SolHand*) override { return deck->GetTop() <= 23; }
    void OnDealDone() override
    {
        if (stock)
            stock->Redraw();
    }
    bool MovesLeft() override { return movesLeft; }
    // Won when told so, or with every card on the foundations.
    bool IsWon() override
    {
        i32 home = 0;
        for (i32 i = kFoundation; i < kWaste; ++i)
            home += GetHand(i) ? GetHand(i)->Size() : 0;
        return won || home == 52;
    }
    // The saved block: for each pile the deck indices of its cards (-1 none), then the common part.
    static constexpr i32 kSlots = 27;
    static constexpr i32 kRegion = 12 * kSlots;
    i32 GetSaveGameSize() override { return kRegion + SOL_COMMON_SIZE; }
    void SaveGame(void* block) override
    {
        auto* bytes = static_cast<u8*>(block);
        SaveCommon(bytes + kRegion);
        for (i32 p = 0; p < 12; ++p)
            for (i32 k = 0; k < kSlots; ++k)
                bytes[p * kSlots + k] = static_cast<u8>(k < piles[p]->Size() ? deck->IndexOf(piles[p]->At(k)) : -1);
    }
    void RestoreGame(const void* block) override
    {
        const auto* bytes = static_cast<const u8*>(block);
        Solitaire_Game::RestoreGame(block);
        RestoreCommon(bytes + kRegion);
        dealing = true;
        for (i32 p = 0; p < 12; ++p) {
            for (i32 k = 0; k < kSlots; ++k) {
                const i32 index = static_cast<i8>(bytes[p * kSlots + k]);
                if (index < 0)
                    break;
                SolCard* card = deck->At(index);
                const i32 x = card->GetX(), y = card->GetY();
                piles[p]->AddCard(card);
                card->SetPosition(x, y);
                if (piles[p]->GetFlag())
                    piles[p]->AddCardOffset();
            }
        }
        dealing = false;
        MarkTime(true);
        GetSolTable().SetScriptState(SOL_SCRIPT_IDLE, 0);
    }
    // The region's check: indices of the deck, each at most once.
    static bool IsSoundRegion(const u8* region, size_t size)
    {
        if (size != static_cast<size_t>(kRegion))
            return false;
        bool seen[52] = {};
        for (i32 p = 0; p < 12; ++p) {
            for (i32 k = 0; k < kSlots; ++k) {
                const i32 index = static_cast<i8>(region[p * kSlots + k]);
                if (index < -1 || index >= 52 || (index >= 0 && seen[index]))
                    return false;
                if (index >= 0)
                    seen[index] = true;
            }
        }
        return true;
    }
    // The deal as the deal script runs it, one card a call.
    void DealAll(vekScript* script = nullptr)
    {
        dealing = true;
        PrepareDeal();
        for (i32 i = GetFirstDealHand(); dealing; i = GetNextDealHand(i))
            DealOneCard(GetHand(i), script);
        OnDealDone();
    }
    void OnStockEmpty() override { ++stockEmptied; }
    void OnStockReset() override { ++stockResets; }

    // The stock as the new game makes it: hidden until shown by a redraw.
    void MakeStock() { CreateStock(); }
    // Puts the deck's next card on a pile during the deal, face up or down.
    SolCard* Deal(i32 pile, bool faceUp)
    {
        auto* card = static_cast<SolCard*>(deck->DealCard());
        dealing = true;
        GetHand(pile)->AddCard(card);
        dealing = false;
        card->SetPosition(GetHand(pile)->GetNextX(), GetHand(pile)->GetNextY());
        if (faceUp)
            card->ShowFace();
        else
            card->ShowBack();
        GetHand(pile)->AddCardOffset();
        return card;
    }
    // The opening deal of Klondike: pile i takes i cards face down and one face up.
    void DealKlondike()
    {
        for (i32 i = 0; i < 7; ++i)
            for (i32 k = 0; k <= i; ++k)
                Deal(i, k == i);
        MakeStock();
        stock->Redraw();
    }
    // A move as the game makes it: onto the target, then off the pile it came from.
    void Move(SolCard* card, i32 target)
    {
        card->PickUp(card->GetX(), card->GetY());
        SolHand* from = card->hand;
        GetHand(target)->AddCard(card);
        if (from)
            from->RemoveCard(card);
        moveInProgress = false;
    }
    // Undoes the newest move number as undo does: every card whose newest record carries it.
    void UndoLast()
    {
        const i32 number = deck->moveCounter - 1;
        undoing = true;
        for (i32 i = deck->Size() - 1; i >= 0; --i) {
            SolCard* card = deck->At(i);
            if (card->Newest().moveNumber == number)
                card->UndoMove();
        }
        undoing = false;
        deck->moveCounter = number;
    }

    std::vector<SolHand*> piles;
    bool movesLeft = true;
    bool won = false;
    i32 stockEmptied = 0;
    i32 stockResets = 0;
};

// The harness: the real card shell headless with Klondike chosen and the test table installed.
class SolCoreTest : public TableHarness {
protected:
    void SetUp() override
    {
        TableHarness::SetUp();
        StartShell();
        Ticks(2);
        SetSolGameType(21);
        previous = SetSolTable(&table);
    }
    void TearDown() override
    {
        delete game;
        game = nullptr;
        SetSolTable(previous);
        TableHarness::TearDown();
    }
    SolTestGame& NewGame(i32 perDeal = 3)
    {
        delete game;
        game = new SolTestGame(perDeal);
        solGame = game;
        game->CreateHands();
        return *game;
    }

    // A new game set up as the room sets it up (the made one, else a plain one), before the deal.
    SolTestGame& Started(SolTestGame* made = nullptr)
    {
        delete game;
        game = made ? made : new SolTestGame;
        solGame = game;
        game->NewGame(true);
        return *game;
    }
    // The same, dealt, with its play time running.
    SolTestGame& Dealt(SolTestGame* made = nullptr)
    {
        Started(made).DealAll();
        game->MarkTime(true);
        return *game;
    }
    SolCard* Find(i32 rank, i32 suit)
    {
        for (i32 i = 0; game && i < game->deck->Size(); ++i)
            if (game->deck->At(i)->GetRank() == rank && game->deck->At(i)->GetSuit() == suit)
                return game->deck->At(i);
        return nullptr;
    }

    RecordingSolTable table;
    SolTable* previous = nullptr;
    SolTestGame* game = nullptr;
};

// The same with the tests' rule set standing in Klondike's row, as a built rule set does.
class SolBuiltTest : public SolCoreTest {
protected:
    void SetUp() override
    {
        SolCoreTest::SetUp();
        row21 = SetSolRuleSetRow(21, {[]() -> Solitaire_Game* { return new SolTestGame; }, &SolTestGame::IsSoundRegion});
    }
    void TearDown() override
    {
        SetSolRuleSetRow(21, row21);
        SolCoreTest::TearDown();
    }
    SolRuleSetRow row21;
};
