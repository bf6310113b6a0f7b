// The computer taker's discard (the short case, the long suit, the voided suit, the final swaps,
// the keep table) and the declarations (poignee levels by skill, the misère, the cards shown).
#include "TarotAITestSupport.h"

#include <cmath>

namespace {

class TarotAIDiscard : public TarotAITable {
public:
    // Seat 0 has taken with a prise and holds the chien: 24 cards.
    void Taken(const char* hand)
    {
        StartPlay(1, 0, TAROT_PRISE, 1);
        R().phase = TAROT_PHASE_DISCARD;
        SetHand(0, hand);
        SetChien("");
    }
    std::set<CardCode> Discard(int level)
    {
        ai.Analyse(0, level);
        CardCode out[TAROT_CHIEN_SIZE];
        ai.ChooseDiscards(out);
        return CardSet(out, TAROT_CHIEN_SIZE);
    }
};

// Four cards free to discard; kings, the Excuse and fifteen trumps.
constexpr const char* kFourFree = "RC RD RH RS 1T 2T 3T 4T 5T 6T 7T 8T 9T 10T 11T 12T 13T 14T 15T 1E 2C 3D 4H 5S";
// Nine hearts from the king down, a weak trump hand, clubs and diamonds short, spades void.
constexpr const char* kNineHearts = "RH DH CH VH 10H 9H 8H 7H 6H 2T 3T 4T 5T 6T 7T 8T 9T 10T 1E 10C 2C 3C 2D 3D";

TEST_F(TarotAIDiscard, DiscardsOfConstructedHands)
{
    struct Case {
        const char* name;
        const char* hand;
        const char* discard;
    } cases[] = {
        {"four free cards and the two lowest trumps above the petit", kFourFree, "2C 3D 4H 5S 2T 3T"},
        {"the long suit keeps king, jack and 10 to 6", kNineHearts, "DH CH 2C 3C 2D 3D"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Taken(c.hand);
        EXPECT_EQ(Discard(3), CardSet(c.discard));
        // Through the flow: every card passes the discard rule on its way to the chien.
        ai.DiscardChien(0, 3);
        EXPECT_EQ(CardSet(R().chien, TAROT_CHIEN_SIZE), CardSet(c.discard));
        EXPECT_EQ(state.CountHand(0), TAROT_HAND_SIZE);
    }
    EXPECT_EQ(tarotAssertsSeen, 0);
}

TEST_F(TarotAIDiscard, AnAlreadyVoidSuitIsTheFirstToGiveUp)
{
    Taken(kNineHearts);
    ai.Analyse(0, 3);
    const TarotAI::DiscardSuits suits = ai.ChooseDiscardSuits();
    EXPECT_EQ(suits.longSuit, HEARTS);
    EXPECT_TRUE(suits.voidFlag);
    EXPECT_EQ(suits.list[0], SPADES);
    EXPECT_EQ(suits.list[1], DIAMONDS);
    EXPECT_EQ(suits.list[2], CLUBS);
}

TEST_F(TarotAIDiscard, TheFinalSwapsDiscardTheHigherOfTwoNeighbours)
{
    struct Case {
        const char* name;
        const char* candidates;
        const char* kept;
        const char* discard;
    } cases[] = {
        {"10 kept, jack discarded", "10H 2C 3C 4C 5C 6C", "VH RH 1T", "VH 2C 3C 4C 5C 6C"},
        {"9 kept, 10 discarded", "9H 2C 3C 4C 5C 6C", "10H RH", "10H 2C 3C 4C 5C 6C"},
        {"jack kept, knight discarded", "VH 2C 3C 4C 5C 6C", "CH", "CH 2C 3C 4C 5C 6C"},
        {"knight kept, queen discarded", "CH 2C 3C 4C 5C 6C", "DH", "DH 2C 3C 4C 5C 6C"},
        {"a king never moves", "DH 2C 3C 4C 5C 6C", "RH", "DH 2C 3C 4C 5C 6C"},
        {"the swaps repeat until nothing changes", "9H 2C 3C 4C 5C 6C", "10H VH", "VH 2C 3C 4C 5C 6C"},
    };
    StartPlay(1, 0, TAROT_PRISE, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardCode candidates[TAROT_MAX_HAND] = {}, kept[TAROT_MAX_HAND] = {}, out[TAROT_CHIEN_SIZE] = {};
        int n = 0;
        for (CardCode card : TarotCards(c.candidates))
            candidates[n++] = card;
        n = 0;
        for (CardCode card : TarotCards(c.kept))
            kept[n++] = card;
        ai.FinishDiscards(candidates, kept, out);
        EXPECT_EQ(CardSet(out, TAROT_CHIEN_SIZE), CardSet(c.discard));
    }
    EXPECT_EQ(tarotAssertsSeen, 0);
}

TEST_F(TarotAIDiscard, TheKeepTableAtLevel3)
{
    struct Case {
        const char* hand;
        int table;
    } cases[] = {
        {"2T 3T 4T 5T 6T 7T 8T 9T 1E", 0},     // eight trumps with the Excuse
        {"2T 3T 4T 5T 14T 15T 16T 19T", 0},    // eight trumps with the high ones
        {"1T 3T 4T 5T 6T 7T 8T 9T", 2},        // eight weak trumps with the petit
        {"2T 3T 4T 5T 6T 7T 8T 9T", 1},        // eight weak trumps without it
        {"2T 3T 4T 5T 6T 7T 8T 9T 10T", 0},    // nine trumps
        {"1T 2T 3T 21T 1E", 2},
    };
    ai.level = 3;
    for (const Case& c : cases) {
        CardCode cards[TAROT_MAX_HAND] = {};
        int n = 0;
        for (CardCode card : TarotCards(c.hand))
            cards[n++] = card;
        EXPECT_EQ(ai.ChooseKeepTable(cards), c.table) << c.hand;
    }
}

TEST_F(TarotAIDiscard, PoigneeLevelsBySkill)
{
    StartPlay(1, 0, TAROT_GARDE, 1);
    SetHand(1, "1T 2T 3T 4T 5T 6T 7T 8T 9T 10T 11T 12T 13T 14T 15T 1E 2C 3C");
    ai.MakeDeclarations(1, 3);
    EXPECT_EQ(R().players[1].poigneeLevel, 3);
    EXPECT_EQ(CardSet(R().players[1].poigneeCards, TAROT_POIGNEE_CARDS).size(), 15u);
    // The shown cards go back to the hand as the flow does.
    state.ReturnPoigneeCards(1, false);
    ai.Analyse(1, 1);
    int triples = 0;
    const int doubles = Count(4000, 2, [&] {
        const int level = ai.ChoosePoigneeLevel();
        triples += level == 3;
        return level;
    });
    EXPECT_EQ(doubles + triples, 4000);
    EXPECT_BINOMIAL(doubles, 4000, 0.25);
}

TEST_F(TarotAIDiscard, TheShownTrumpsAreTheLowestThenThePetitThenTheExcuse)
{
    StartPlay(1, 0, TAROT_GARDE, 1);
    SetHand(2, "1T 2T 3T 4T 5T 6T 7T 8T 9T 10T 11T 1E 2C 3C 4C 5C 6C 7C");
    ai.MakeDeclarations(2, 3);
    EXPECT_EQ(R().players[2].poigneeLevel, 1);
    EXPECT_EQ(CardSet(R().players[2].poigneeCards, TAROT_POIGNEE_CARDS), CardSet("2T 3T 4T 5T 6T 7T 8T 9T 10T 11T"));
    SetHand(3, "1T 2T 3T 4T 5T 6T 7T 8T 9T 1E 2C 3C 4C 5C 6C 7C 8C 9C");
    ai.MakeDeclarations(3, 3);
    EXPECT_EQ(CardSet(R().players[3].poigneeCards, TAROT_POIGNEE_CARDS), CardSet("1T 2T 3T 4T 5T 6T 7T 8T 9T 1E"));
}

TEST_F(TarotAIDiscard, MisereByLevel)
{
    StartPlay(1, 0, TAROT_GARDE, 1);
    SetHand(1, "RC DC 2C 3C 4C 5C RD 2D 3D 4D 5D 6D RH 2H 3H 4H 5H 6H");
    ai.Analyse(1, 3);
    EXPECT_FALSE(ai.DecideMisere()) << "not without the option";
    TarotSettings::SetAllowMisere(true);
    const struct {
        int level;
        double chance;
    } levels[] = {{1, 0.5}, {2, 7.0 / 8}, {3, 1.0}};
    for (const auto& l : levels) {
        ai.Analyse(1, l.level);
        const int declared = Count(4000, 1, [&] { return ai.DecideMisere() ? 1 : 0; });
        if (l.chance == 1.0)
            EXPECT_EQ(declared, 4000);
        else
            EXPECT_BINOMIAL(declared, 4000, l.chance);
    }
    ai.MakeDeclarations(1, 3);
    EXPECT_TRUE(R().players[1].misere);
    EXPECT_EQ(R().players[1].poigneeLevel, 0);
}

} // namespace
