// The debug deal: the logged deck line pasted back deals the same hands, the dealer key, and the
// keys that are refused with a debug line.
#include "PinochleTestSupport.h"
#include "games/pinochle/PinochlePresetDeal.h"

#include <gtest/gtest.h>

namespace {

// The deck line of the last summary the output holds, after "PinochleDeck=".
std::string LoggedDeck(const std::string& output)
{
    // The search runs from the back, so output holding several summaries yields the newest deck
    // line. Without the key the result is empty. If no newline follows, end is npos and the
    // oversized count makes substr stop at the end of the text.
    const std::string key = "PinochleDeck=";
    const size_t at = output.rfind(key);
    if (at == std::string::npos)
        return "";
    const size_t end = output.find('\n', at);
    return output.substr(at + key.size(), end - at - key.size());
}

std::string DeckText(const PinochleGame& game)
{
    std::string out;
    // Walks every index up to Size(), not just up to the current top, so a deck can still be
    // compared in full after cards were dealt from it.
    for (i32 i = 0; i < game.deck->Size(); ++i)
        out += (i ? " " : "") + PinCardName(game.deck->CardAt(i));
    return out;
}

size_t Words(const std::string& text)
{
    std::istringstream in(text);
    std::string word;
    size_t n = 0;
    while (in >> word)
        ++n;
    return n;
}

// A later hand (the dealer is not drawn again) dealt after the preset of the deck text.
void DealLaterHand(PinochleTable& table, const std::string& deckText)
{
    table.game.handNumber = 2;
    table.game.dealer = 1;
    table.game.trickNumber = 0;
    // The top is an index, so size minus one marks the whole deck as undealt.
    table.game.deck->SetTop(table.game.GetDeckSize() - 1);
    // Shuffling first means a matching deal can come only from the pasted text; done after
    // ApplyPresetDeck, it would destroy the order just set. The false and 0 pass no dealer key,
    // which leaves dealer 1 in place.
    table.game.deck->Shuffle();
    ApplyPresetDeck(table.game, deckText, false, 0);
    table.game.DealOrEndTrick(false);
    DealHeadless(table.game);
}

TEST(PinochlePresetDeal, ALoggedDeckLinePastedBackDealsTheSameHands)
{
    for (int variant : {PGT_TEAMAUCTION, PGT_DOUBLEPACK, PGT_TWOHANDPINOCHLE}) {
        SCOPED_TRACE(variant);
        PinochleTable first(variant, 3);
        // Hand 2 with dealer 1 matches DealLaterHand, so both tables deal from the same seat and
        // the hands can be compared player by player.
        first.game.handNumber = 2;
        first.game.dealer = 1;
        testing::internal::CaptureStderr();
        StartHeadlessHand(first.game);
        const std::string output = testing::internal::GetCapturedStderr();
        EXPECT_NE(output.find("\nSUMMARY: PINOCHLE DECK ORDER:\nPinochleDeck="), std::string::npos);
        EXPECT_NE(output.find("PinochleDealer=1\n\n"), std::string::npos);
        const std::string line = LoggedDeck(output);
        EXPECT_EQ(Words(line), static_cast<size_t>(first.game.GetDeckSize())) << "80 words in double pack";

        // Seed 99 against seed 3 keeps the two tables from agreeing merely because they shuffled
        // alike.
        PinochleTable second(variant, 99);
        testing::internal::CaptureStderr();
        DealLaterHand(second, line);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(DeckText(second.game), DeckText(first.game));
        for (int i = 0; i < first.game.GetNumberOfPlayers(); ++i)
            EXPECT_EQ(PinHandText(second.game.Player(i)->hand), PinHandText(first.game.Player(i)->hand)) << i;
        EXPECT_TRUE(PinAsserts().empty());
    }
}

TEST(PinochlePresetDeal, BadDeckLinesAreIgnoredWithADebugLine)
{
    PinochleTable table(PGT_TEAMAUCTION, 5);
    const std::string good = DeckText(table.game);
    // Cutting after the first space drops one card and leaves 47 words. Putting "8H" or "as" in
    // front brings the count back to 48, so in those two cases only the card name is wrong.
    const std::string without = good.substr(good.find(' ') + 1);
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"47 words", without},
        {"49 words", good + " AS"},
        {"a card three times", "AS AS " + without.substr(without.find(' ') + 1) + " AS"},
        {"no such card", "8H " + without},
        {"lower case", "as " + without},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken afresh for each case, so a line that was refused only after part of it had been
        // applied would show up as a changed order.
        const std::string before = DeckText(table.game);
        testing::internal::CaptureStderr();
        ApplyPresetDeck(table.game, c.text, false, 0);
        const std::string output = testing::internal::GetCapturedStderr();
        EXPECT_NE(output.find("PinochleDeck ignored"), std::string::npos);
        EXPECT_EQ(DeckText(table.game), before);
    }
    EXPECT_TRUE(PinAsserts().empty());
}

TEST(PinochlePresetDeal, TheDealerKeyNamesALaterHandsDealerOnlyInsideTheTable)
{
    PinochleTable table(PGT_TEAMAUCTION, 5);
    testing::internal::CaptureStderr();
    ApplyPresetDeck(table.game, "", true, 2);
    EXPECT_EQ(table.game.dealer, 2);
    EXPECT_EQ(table.game.leader, 3);
    // Seats run from 0 to 3 here, so 7 is refused and the dealer set by the call before must
    // survive.
    ApplyPresetDeck(table.game, "", true, 7);
    std::string output = testing::internal::GetCapturedStderr();
    EXPECT_NE(output.find("PinochleDealer ignored"), std::string::npos);
    EXPECT_EQ(table.game.dealer, 2);
    PinochleTable twoHand(PGT_TWOHANDPINOCHLE, 5);
    testing::internal::CaptureStderr();
    // The same key 2 that was accepted at four seats is out of range here, where the players are 0
    // and 1.
    ApplyPresetDeck(twoHand.game, "", true, 2);
    output = testing::internal::GetCapturedStderr();
    EXPECT_NE(output.find("PinochleDealer ignored"), std::string::npos) << "two players at two-hand";

    // The first hand's dealer is drawn when the deal is processed, whatever the key said.
    bool drawn = false;
    // A fair draw still picks player 3 one time in four, so a single seed could not tell a draw
    // from an obeyed key. The loop ends at the first other dealer; twelve threes in a row would be
    // a chance of about 1 in 16.8 million.
    for (i32 seed = 1; seed <= 12 && !drawn; ++seed) {
        PinochleTable fresh(PGT_TEAMAUCTION, seed);
        testing::internal::CaptureStderr();
        fresh.game.trickNumber = 0;
        fresh.game.deck->SetTop(fresh.game.GetDeckSize() - 1);
        ApplyPresetDeck(fresh.game, "", true, 3);
        fresh.game.DealOrEndTrick(false);
        testing::internal::GetCapturedStderr();
        drawn = fresh.game.dealer != 3;
    }
    EXPECT_TRUE(drawn);
}

}  // namespace
