// ElevenUp through its rule object: the deal at its fixed places with its covers, the cards that
// may be chosen, the elevens and what they score by row, the waste's card going back to the
// tableau or under the stock, the bounded play test, and the saved round with its checks.
#include "games/solitaire/rules/ElevenUp.h"
#include "games/solitaire/rules/SolFoundDeal.h"
#include "games/solitaire/rules/SolRuleFrame.h"
#include "games/solitaire/rules/SolRulesHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace {

// Plays rounds on deals whose important cards are chosen beforehand, pressing cards as a player
// would and reading back score, covers and piles. Dealt makes the game, lays the order and
// remembers which card went to which place; Press and At then work on those cards. The remembered
// list keeps its order when cards leave the tableau, whereas the pile's own indexes shift. Suits
// run from 1 here, as the card codes need them.
constexpr i32 kTableau = ElevenUp::kTableau, kWaste = ElevenUp::kWaste;
constexpr i32 C = 1, D = 2, H = 3, S = 4;
constexpr i32 kWasteCard = 22;
// Dealing places go on past the tableau's 0 to 21 and the waste's 22, so StockCard(0) is place 23,
// the first card the stock turns.
constexpr i32 StockCard(i32 k) { return 23 + k; }

class ElevenUpTest : public SolRulesTest {
public:
    ElevenUp& Eu() { return static_cast<ElevenUp&>(*game); }
    // A deal laid from the chosen cards (rank, suit by dealing place: 0-21 the tableau, 22 the
    // waste, then the stock in turning order). Ranks 1-10 only: the deck has no court cards.
    ElevenUp& Dealt(const std::map<int, std::pair<int, int>>& fixed)
    {
        // A game has to be made and started before the chosen order can be laid over it; the seed
        // keeps that first deal the same on each run.
        Make(ELEVENUP_GAME_ID);
        engine->App().Seed(1);
        game->NewGame(true);
        // Places not named in the map are filled with the remaining cards, so a test must fix
        // every free card its outcome depends on.
        std::vector<CardCode> codes = SolDealOrder(fixed);
        // The deck's court cards are aces: the order's jacks to kings are laid as aces.
        for (CardCode& code : codes)
            if (GetRank(code) > 10)
                code = MakeCard(1, GetSuit(code));
        LayFoundDeal(*game, codes.data(), 52);
        DealLaid();
        // Cleared because several tests call Dealt more than once, and old pointers would shift
        // every place by 22.
        placed.clear();
        for (i32 n = 0; n < P(kTableau).Size(); ++n)
            placed.push_back(P(kTableau).At(n));
        return Eu();
    }
    void Press(SolCard* card)
    {
        card->Press(card->GetX() + 1, card->GetY() + 1, false);
        card->Release();
        Settle();
    }
    SolCard* At(i32 n) { return placed[static_cast<size_t>(n)]; }
    // Looks through the whole list of sounds, so a sound from earlier in the list counts as well.
    bool Played(i32 sound) const
    {
        return std::find(table->soundsPlayed.begin(), table->soundsPlayed.end(), sound) != table->soundsPlayed.end();
    }
    std::vector<SolCard*> placed;
};

TEST_F(ElevenUpTest, TheDealLaysTheFixedPlacesWithTheirCoversOverSixteenAces)
{
    Make(ELEVENUP_GAME_ID);
    Deal(4);
    EXPECT_EQ(P(kTableau).Size(), 22);
    EXPECT_EQ(P(kWaste).Size(), 1);
    EXPECT_EQ(game->stock->Size(), 29);
    i32 aces = 0, courts = 0;
    for (i32 i = 0; i < game->deck->Size(); ++i) {
        aces += game->deck->At(i)->GetRank() == 1;
        courts += game->deck->At(i)->GetRank() > 10;
    }
    // The four real aces and the twelve court cards turned into aces.
    EXPECT_EQ(aces, 16);
    EXPECT_EQ(courts, 0);
    struct Row {
        i32 place, x, y, left, right;
    };
    // Each row of the tableau is 30 lower than the one before, and a card is covered by those 30
    // to its left and right in the next row. Place 0 at x 290 lies under places 2 and 3 at 260 and
    // 320; -1 means no cover on that side.
    const Row rows[22] = {{0, 290, 89, 2, 3},     {1, 170, 119, 5, 6},   {2, 260, 119, 12, 7},  {3, 320, 119, 7, 13},
                          {4, 410, 119, 8, 9},    {5, 140, 149, 10, 11}, {6, 200, 149, 11, 12}, {7, 290, 149, -1, -1},
                          {8, 380, 149, 13, 14},  {9, 440, 149, 14, 15}, {10, 110, 179, -1, 16}, {11, 170, 179, 16, 17},
                          {12, 230, 179, 17, -1}, {13, 350, 179, -1, 18}, {14, 410, 179, 18, 19}, {15, 470, 179, 19, -1},
                          {16, 140, 209, -1, 20}, {17, 200, 209, 20, -1}, {18, 380, 209, -1, 21}, {19, 440, 209, 21, -1},
                          {20, 170, 239, -1, -1}, {21, 410, 239, -1, -1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.place);
        SolCard* card = P(kTableau).At(r.place);
        EXPECT_EQ(card->GetX(), r.x);
        EXPECT_EQ(card->GetY(), r.y);
        EXPECT_TRUE(card->IsFaceUp());
        EXPECT_EQ(ElevenUp::PlaceOf(r.place).x, r.x);
        EXPECT_EQ(card->coveringCard1, r.left < 0 ? nullptr : P(kTableau).At(r.left));
        EXPECT_EQ(card->coveringCard2, r.right < 0 ? nullptr : P(kTableau).At(r.right));
        EXPECT_EQ(card->dealtCoveringCard1, card->coveringCard1);
        // These three places have no cover on either side, so they are free from the start.
        EXPECT_EQ(Eu().IsChoosable(card), r.place == 7 || r.place == 20 || r.place == 21);
        // The priority grows with the place, from 6 to 27, so a covering card ranks above the one
        // it covers.
        EXPECT_EQ(P(kTableau).GetCardPriority(card), 6 + r.place);
    }
    EXPECT_TRUE(Eu().IsChoosable(Top(kWaste)));
    EXPECT_EQ(game->secondsLeft, 90);
    EXPECT_FALSE(game->clockStarted);
}

TEST_F(ElevenUpTest, ChosenCardsAddingUpToElevenLeaveAndScoreByTheirRows)
{
    // Ten and ace: the waste's ten with the ace at place 20 (row 6).
    Dealt({{kWasteCard, {10, C}}, {20, {1, C}}, {StockCard(0), {2, D}}});
    Press(Top(kWaste));
    // The first press starts the clock, which stood still at 90 after the deal.
    EXPECT_TRUE(game->clockStarted);
    EXPECT_EQ(Eu().SelectedSum(), 10);
    Press(At(20));
    EXPECT_EQ(Eu().elevensMade, 1);
    EXPECT_TRUE(Eu().selection.empty());
    EXPECT_EQ(P(kTableau).Size(), 21);
    // Row counts are indexed from 0, so row 6 is slot 5.
    EXPECT_EQ(Eu().rowCounts[5], 1);
    // 1500 for the eleven and 100 for the card from row 6; the waste's card adds nothing.
    EXPECT_EQ(game->GetRoundScore(), 1500 + 100);
    EXPECT_TRUE(Played(7005));
    // The waste was used: the stock turned its next card at once, and no click was counted.
    EXPECT_EQ(SolSimCardText(Top(kWaste)), "2D");
    EXPECT_EQ(game->stock->Size(), 28);
    EXPECT_EQ(game->arcadeStockDeals, 0);
    EXPECT_FALSE(At(20)->IsVisible());
    EXPECT_EQ(At(16)->coveringCard2, nullptr) << "place 16 lay under place 20";

    // Five, four, ace and ace: places 7 (row 3), 20, 21 (row 6) and the waste.
    Dealt({{kWasteCard, {1, D}}, {7, {5, C}}, {20, {4, C}}, {21, {1, C}}});
    // 5 + 4 + 1 make 10, which leaves the eleven open until the waste's ace is pressed.
    for (SolCard* card : {At(7), At(20), At(21)})
        Press(card);
    EXPECT_EQ(Eu().SelectedSum(), 10);
    Press(Top(kWaste));
    EXPECT_EQ(Eu().elevensMade, 1);
    // The eleven itself pays 1500 however many cards it takes; the row 3 card adds 400 and the two
    // from row 6 add 100 each.
    EXPECT_EQ(game->GetRoundScore(), 1500 + 400 + 100 + 100);
}

TEST_F(ElevenUpTest, ACardThatPassesElevenIsNotChosenAndAChosenCardIsLetGo)
{
    Dealt({{kWasteCard, {9, C}}, {7, {5, C}}, {20, {2, C}}, {21, {3, C}}});
    Press(Top(kWaste));
    Press(At(7));
    // 9 + 5 is 14, so the five is refused and the nine stays chosen.
    EXPECT_EQ(Eu().selection.size(), 1u) << "9 + 5 passes eleven";
    Press(Top(kWaste));
    EXPECT_TRUE(Eu().selection.empty()) << "a second click lets it go";
    Press(At(7));
    Press(At(21));
    EXPECT_EQ(Eu().SelectedSum(), 8);
    Press(At(0));
    EXPECT_EQ(Eu().SelectedSum(), 8) << "a covered card is not chosen";
    EXPECT_EQ(Eu().elevensMade, 0);
}

TEST_F(ElevenUpTest, TheWastesCardGoesToTheFirstFreePlaceOrUnderAFullTableausStock)
{
    Dealt({{kWasteCard, {10, C}}, {20, {1, C}}, {StockCard(0), {3, D}}, {StockCard(1), {4, D}}, {StockCard(2), {6, H}}});
    // A full tableau: the waste's card goes under the stock, whose size stays.
    const i32 before = game->stock->Size();
    StockClick();
    // One card goes under the stock and one is turned from it, so 29 stays 29.
    EXPECT_EQ(game->stock->Size(), before);
    EXPECT_EQ(P(kTableau).Size(), 22);
    EXPECT_EQ(SolSimCardText(Top(kWaste)), "3D");
    EXPECT_EQ(game->arcadeStockDeals, 1);
    // Each counted click costs 200, and the round's score may fall below zero.
    EXPECT_EQ(game->GetRoundScore(), -200);
    // An eleven frees place 20; the next click sends the waste's card there, where it covers
    // place 16 and 17 again.
    Dealt({{kWasteCard, {10, C}}, {20, {1, C}}, {StockCard(0), {3, D}}, {StockCard(1), {4, D}}});
    Press(Top(kWaste));
    Press(At(20));
    ASSERT_EQ(SolSimCardText(Top(kWaste)), "3D");
    // Held before the click, since the waste shows another card afterwards.
    SolCard* three = Top(kWaste);
    StockClick();
    EXPECT_EQ(three->hand, &P(kTableau));
    EXPECT_EQ(three->GetX(), 170);
    EXPECT_EQ(three->GetY(), 239);
    EXPECT_EQ(P(kTableau).GetCardPriority(three), 26);
    // Place 20 is the right cover of place 16 and the left cover of place 17, so a card coming
    // back has to be entered in both.
    EXPECT_EQ(At(16)->coveringCard2, three);
    EXPECT_EQ(At(17)->coveringCard1, three);
    EXPECT_EQ(SolSimCardText(Top(kWaste)), "4D");
}

TEST_F(ElevenUpTest, CardsComingAndGoingAtTheLastPlacesKeepThePilesPlaceOnTheTable)
{
    Dealt({{kWasteCard, {10, C}}, {20, {1, C}}});
    Press(Top(kWaste));
    Press(At(20));
    // The first click fills the only gap. From then on the tableau is full and the stock no longer
    // shrinks, so the count of 40 is what ends the loop.
    for (i32 k = 0; k < 40 && game->stock->Size() > 0; ++k) {
        SCOPED_TRACE(k);
        StockClick();
        EXPECT_GE(P(kTableau).GetNextX(), 0);
        EXPECT_LE(P(kTableau).GetNextX(), 650) << "a row step past the last place at most";
        ASSERT_FALSE(Bad(Save()));
    }
}

TEST_F(ElevenUpTest, ThePlayTestFindsElevensOfUpToFiveFreeCards)
{
    struct Case {
        const char* what;
        std::map<int, std::pair<int, int>> fixed;
        i32 place;  // -1 the waste's card
        bool playable;
    };
    // Places 7, 20 and 21 and the waste are the free cards. The case with none fixes all four: the
    // lowest pair is 8 + 8 = 16. The third case needs three cards, 6 + 3 + 2.
    const std::vector<Case> cases = {
        {"with the waste", {{kWasteCard, {4, C}}, {7, {7, C}}}, 7, true},
        {"with another free card", {{kWasteCard, {9, C}}, {7, {6, C}}, {20, {5, C}}, {21, {9, D}}}, 7, true},
        {"with a free card and the waste", {{kWasteCard, {2, C}}, {7, {6, C}}, {20, {3, C}}, {21, {8, D}}}, 7, true},
        {"none", {{kWasteCard, {9, C}}, {7, {8, C}}, {20, {8, D}}, {21, {9, D}}}, 7, false},
        {"a covered card", {{kWasteCard, {4, C}}, {0, {7, C}}}, 0, false},
        {"the waste's card", {{kWasteCard, {4, C}}, {7, {7, C}}}, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dealt(c.fixed);
        EXPECT_EQ(game->IsPlayable(c.place < 0 ? Top(kWaste) : At(c.place)), c.playable);
    }
}

TEST_F(ElevenUpTest, ClearingTheTableauAddsTenThousandAndEndsTheRoundWithTheBonus)
{
    Dealt({{kWasteCard, {10, C}}, {20, {1, C}}});
    // Every card but place 20's taken off the table, as elevens would take them.
    for (i32 n = 0; n < 22; ++n) {
        if (n == 20)
            continue;
        // Covers pointing at the card are cleared before it leaves, so no remaining card is held
        // down by one that is gone.
        for (i32 i = 0; i < P(kTableau).Size(); ++i) {
            SolCard* c = P(kTableau).At(i);
            if (c->coveringCard1 == At(n))
                c->coveringCard1 = nullptr;
            if (c->coveringCard2 == At(n))
                c->coveringCard2 = nullptr;
        }
        P(kTableau).RemoveCard(At(n));
        At(n)->hand = nullptr;
        At(n)->Hide();
    }
    ASSERT_EQ(P(kTableau).Size(), 1);
    Press(Top(kWaste));
    Press(At(20));
    EXPECT_EQ(P(kTableau).Size(), 0);
    EXPECT_TRUE(Played(7006));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(game->GetRoundScore(), 1500 + 100 + 10000);
    // The round's 11600 points go into the total with a bonus of 9000 on top.
    EXPECT_EQ(game->totalScore, 11600 + 9000);
}

TEST_F(ElevenUpTest, ASavedRoundComesBackWithoutItsSelectionAndASecondMore)
{
    Dealt({{kWasteCard, {10, C}}, {20, {1, C}}, {7, {5, C}}});
    Press(Top(kWaste));
    Press(At(20));
    // Chosen on purpose and left without an eleven, so that there is a selection for the restore
    // to drop.
    Press(At(7));
    engine->Ticks(100);
    ASSERT_FALSE(Eu().selection.empty());
    const i32 seconds = game->secondsLeft;
    const std::vector<u8> block = Save();
    ASSERT_FALSE(Bad(block));
    Restore(block);
    EXPECT_TRUE(Eu().selection.empty());
    // A restored round gets one second more, but never over the 90 it began with.
    EXPECT_EQ(game->secondsLeft, std::min(seconds + 1, 90));
    EXPECT_FALSE(game->clockStarted);
    EXPECT_EQ(P(kTableau).Size(), 21);
    EXPECT_EQ(Eu().elevensMade, 1);
    EXPECT_EQ(game->GetRoundScore(), 1600);
    const std::vector<u8> again = Save();
    // The common part lies at the block's end, so its time field is found from there. Those four
    // bytes and the four of the seconds are left out of the comparison, as both may differ after a
    // restore.
    const size_t time = again.size() - SOL_COMMON_SIZE + SOL_COMMON_TIME;
    for (size_t i = 0; i < again.size(); ++i) {
        if ((i < time || i >= time + 4) && (i < ElevenUp::kSecondsAt || i >= ElevenUp::kSecondsAt + 4)) {
            EXPECT_EQ(again[i], block[i]) << i;
        }
    }
    // With place 20 empty, a card's index in the pile no longer equals its place, so the priority
    // must come from the place it was restored to.
    for (i32 n = 0; n < P(kTableau).Size(); ++n)
        EXPECT_EQ(P(kTableau).At(n)->GetPriority(), P(kTableau).GetCardPriority(P(kTableau).At(n)));
}

TEST_F(ElevenUpTest, DamagedBlocksAreRefused)
{
    Dealt({{kWasteCard, {10, C}}, {20, {1, C}}});
    Press(Top(kWaste));
    Press(At(20));
    const std::vector<u8> good = Save();
    ASSERT_FALSE(Bad(good));
    // The deck index of a card is also the offset of its cover byte in the block, and that byte
    // names the covering card by its deck index.
    const i32 covered = game->deck->IndexOf(At(0));
    const i32 waste = game->deck->IndexOf(Top(kWaste));
    // Writes four bytes, lowest first: 91 becomes 91, 0, 0, 0 and -1 four bytes of 255. Going
    // through u32 makes the shift of a negative value well defined.
    auto i32At = [](std::vector<u8>& b, i32 at, i32 v) {
        for (i32 k = 0; k < 4; ++k)
            b[static_cast<size_t>(at + k)] = static_cast<u8>(static_cast<u32>(v) >> (8 * k));
    };
    // The values lie just outside what a round can reach: an eleven takes at least two of 52
    // cards, so 26 is the most, and no row can have given more than 52.
    const std::vector<std::pair<const char*, std::function<void(std::vector<u8>&)>>> damages = {
        {"a cover by the waste's card", [&](std::vector<u8>& b) { b[static_cast<size_t>(covered)] = static_cast<u8>(waste); }},
        {"round 4", [&](std::vector<u8>& b) { i32At(b, ElevenUp::kRoundAt, 4); }},
        {"91 seconds", [&](std::vector<u8>& b) { i32At(b, ElevenUp::kSecondsAt, 91); }},
        {"27 elevens", [&](std::vector<u8>& b) { i32At(b, ElevenUp::kElevensAt, 27); }},
        {"a row count of 53", [&](std::vector<u8>& b) { i32At(b, ElevenUp::kRowsAt + 8, 53); }},
        {"a negative row count", [&](std::vector<u8>& b) { i32At(b, ElevenUp::kRowsAt, -1); }},
        {"minus one click", [&](std::vector<u8>& b) { i32At(b, ElevenUp::kDrawsAt, -1); }},
    };
    for (const auto& [what, apply] : damages) {
        SCOPED_TRACE(what);
        // A fresh copy for each entry, so that a refusal comes from that one change alone.
        std::vector<u8> bad = good;
        apply(bad);
        EXPECT_TRUE(Bad(bad));
    }
}

}  // namespace
