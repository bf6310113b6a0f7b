// The line above South's hand says in words what the spoken prompts say: lay down the pairs, draw
// from the neighbour (named), and why a click made no pair, with the hints on and off. Every text
// fits its line with the longest name at the table; the draw prompt is kept as a picture.
#include "OldMaidRoomTestSupport.h"

#include "base/MessageTexts.h"
#include "card/TableText.h"
#include "veklib/vekRectArea.h"  // (before the text fit, which offsets rectangles)
#include "support/TableTextFit.h"
#include "veklib/vekText.h"

#include <string>

namespace {

class OldMaidRoomPromptTest : public OldMaidRoomTest {
protected:
    std::string Prompt() { return oldMaidDisplay->GetPrompt()->IsVisible() ? oldMaidDisplay->GetPrompt()->GetText() : ""; }
    // Two cards of South's hand of different animals, by display index; false without them.
    bool TwoOfDifferentAnimals(int* a, int* b)
    {
        for (*a = 0; *a < S().GetCardCount(0); ++*a)
            for (*b = *a + 1; *b < S().GetCardCount(0); ++*b)
                if (GetRank(S().GetCard(0, *a)) != GetRank(S().GetCard(0, *b)))
                    return true;
        return false;
    }
    // A card of South's hand that no other card pairs, or -1.
    int Lone()
    {
        for (int k = 0; k < S().GetCardCount(0); ++k)
            if (S().FindPartner(k) == -1)
                return k;
        return -1;
    }
};

TEST_F(OldMaidRoomPromptTest, TheLineSaysWhatToDoAndWhyTwoCardsAreNoPair)
{
    MakeOldMaidShell(0, false);
    SetHints(false);
    EnterOldMaid();
    ASSERT_EQ(WaitForHuman(), Wait::Pairs);
    EXPECT_EQ(Prompt(), GetText(OLDMAID_TEXT_PAIR_PROMPT));

    // Hints off: two cards of different animals stay in the hand, and the line says why.
    int a = 0, b = 0;
    ASSERT_TRUE(TwoOfDifferentAnimals(&a, &b));
    ClickCard(Card(0, a));
    ClickCard(Card(0, b));
    EXPECT_EQ(Prompt(), GetText(OLDMAID_TEXT_NO_PAIR));

    // Hints on: a card without a partner is refused alone, with its word.
    SetHints(true);
    S().ToggleSelection(-1);
    const int lone = Lone();
    ASSERT_GE(lone, 0);
    ClickCard(Card(0, lone));
    EXPECT_EQ(Prompt(), GetText(OLDMAID_TEXT_NO_PARTNER));

    // The pairs laid down, the draw: the neighbour is named, and the line goes once it is drawn.
    bool drew = false;
    for (int step = 0; step < 60 && !drew; ++step) {
        const Wait wait = WaitForHuman();
        ASSERT_NE(wait, Wait::Timeout);
        ASSERT_NE(wait, Wait::Standings);
        if (wait == Wait::Pairs) {
            ASSERT_TRUE(ClickPair(false));
            continue;
        }
        const int neighbour = OldMaidState::GetPreviousSeat(0);
        EXPECT_EQ(Prompt(), FormatTableText(GetText(OLDMAID_TEXT_DRAW_PROMPT), {m_shell->GetPlayerName(neighbour)}));
        EXPECT_TRUE(Screenshot("oldmaid-draw-prompt"));
        ClickCard(Card(neighbour, 0));
        EXPECT_EQ(Prompt(), "");
        drew = true;
    }
    EXPECT_TRUE(drew);
}

TEST_F(OldMaidRoomPromptTest, EveryPromptFitsItsLineWithTheLongestName)
{
    MakeOldMaidShell(0, false);
    EnterOldMaid();
    vekText* line = oldMaidDisplay->GetPrompt();
    ASSERT_NE(line, nullptr);
    std::string longest;
    for (const std::string& name : CharacterNames())
        if (name.size() > longest.size())
            longest = name;
    // Clear of the side hands and above South's hand.
    const Rect area{140, 200, 500, 295};
    for (const std::string& text :
         {FormatTableText(GetText(OLDMAID_TEXT_DRAW_PROMPT), {longest}), std::string(GetText(OLDMAID_TEXT_PAIR_PROMPT)),
          std::string(GetText(OLDMAID_TEXT_NO_PAIR)), std::string(GetText(OLDMAID_TEXT_NO_PARTNER))})
        for (const std::string& failure : TextOverflow(line, text, area, "the prompt"))
            ADD_FAILURE() << failure;
}

}  // namespace
