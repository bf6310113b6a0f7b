// Canasta, Cribbage and Gin Rummy: each simulator's transcript, at every skill with its options
// varied, read back line by line against its format.
#include "support/TranscriptLines.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A Gin card's rank, aces low.
int GinRank(const std::string& card)
{
    // The suit is the last character and the rank is whatever stands before it: 10H gives 10, QS
    // gives Q.
    const std::string rank = card.substr(0, card.size() - 1);
    // The place in this string plus one is the rank: A is 1, 9 is 9, J is 11, K is 13. T only
    // holds the tenth place so that J, Q and K come out right; a ten is written 10 and is answered
    // before the search.
    static const std::string kFaces = "A23456789TJQK";
    return rank == "10" ? 10 : static_cast<int>(kFaces.find(rank[0])) + 1;
}

// Three or four of a rank, or three or more of a suit in sequence.
bool IsGinMeld(std::vector<std::string> cards)
{
    if (cards.size() < 3)
        return false;
    // Only ranks are compared. A sequence cannot pass as a set, because its ranks differ.
    const bool set = std::all_of(cards.begin(), cards.end(),
                                 [&](const std::string& c) { return GinRank(c) == GinRank(cards[0]); });
    // Cards of one rank are settled here, so five of them fail at once and are not tried as a
    // sequence.
    if (set)
        return cards.size() <= 4;
    // The cards came by value, so sorting leaves the caller's meld as written. A sequence may thus
    // be listed in any order.
    std::sort(cards.begin(), cards.end(), [](const std::string& a, const std::string& b) { return GinRank(a) < GinRank(b); });
    // Each card must share the first one's suit and lie exactly i ranks above it, which rules out
    // gaps and repeats. 8H 6H 7H sorts to 6, 7, 8 and passes; QH KH AH sorts to 1, 12, 13 and
    // fails, as the ace is low.
    for (size_t i = 1; i < cards.size(); ++i)
        if (cards[i].back() != cards[0].back() || GinRank(cards[i]) != GinRank(cards[0]) + static_cast<int>(i))
            return false;
    return true;
}

// Every meld a show line writes is a meld of the hand's own; cards laid off on the knocker's
// melds go in the layoff list.
void ExpectShownMeldsValid(const std::vector<std::string>& lines)
{
    for (size_t i = 0; i < lines.size(); ++i) {
        if (TranscriptKind(lines[i]) != "show")
            continue;
        std::vector<std::vector<std::string>> melds;
        for (const std::string& word : TranscriptWords(lines[i])) {
            // Deadwood and the layoff list after it are no melds, so reading stops at this word.
            if (word == "deadwood")
                break;
            // Each meld word opens a new list. Words before the first one, the kind and the seat,
            // are passed over because there is no list yet to take them.
            if (word == "meld")
                melds.emplace_back();
            else if (!melds.empty())
                melds.back().push_back(word);
        }
        // A hand shown without melds leaves nothing to check and passes. The failure message
        // counts lines from 1.
        for (const std::vector<std::string>& meld : melds)
            EXPECT_TRUE(IsGinMeld(meld)) << i + 1 << ": " << lines[i];
    }
}

TEST(MeldGameTranscripts, CanastaLinesFitTheirFormat)
{
    // Two packs of 52 and four jokers make the 108 cards, and jokers are written JoC or JoD, which
    // the usual card pattern lacks. The number that ends a meld line is 2 or 4 to 14, never 3.
    // Only threes of diamonds or hearts fit a redthree line.
    const TranscriptFormat format("(?:10|[2-9JQKA])[CDHS]|Jo[CD]", {
        {"game", R"(game \d+)"},
        {"hand", R"(hand \d+ dealer [0-3] first [0-3] scores -?\d+ -?\d+ minimum \d+ \d+)"},
        {"deck", R"(deck( {c}){108})"},
        {"deal", R"(deal [0-3]( {c}){11})"},
        {"redthree", R"(redthree [0-3] [3][DH])"},
        {"replace", R"(replace [0-3] {c})"},
        {"upcard", R"(upcard {c})"},
        {"draw", R"(draw [0-3] {c})"},
        {"take", R"(take [0-3] {c} \d+)"},
        {"meld", R"(meld [0-3] {c} ([2]|[4-9]|1[0-4]))"},
        {"pickup", R"(pickup [0-3] \d+)"},
        {"ask", R"(ask [0-3])"},
        {"answer", R"(answer [0-3] (yes|no))"},
        {"takeback", R"(takeback [0-3])"},
        {"discard", R"(discard [0-3] {c})"},
        {"stockout", R"(stockout)"},
        {"score", R"(score [01] melds -?\d+ threes -?\d+ inhand -?\d+ mixed \d+ natural \d+ red -?\d+ out \d+ hand -?\d+ total -?\d+)"},
        {"end", R"(end winner (0|1|tie) totals -?\d+ -?\d+)"},
    });
    const SimReadings readings = ExpectTranscriptsFit("canasta-sim", {
        "--games 1 --seed 11 --skill 1",
        "--games 1 --seed 12 --skill 2 --random-seat 1",
        "--games 1 --seed 13 --skill 3",
    }, format);
    // The kinds that hang on luck or on a player's choice, such as redthree, pickup, ask and
    // stockout, are allowed without being demanded.
    ExpectKindsSeen(readings, {"game", "hand", "deck", "deal", "upcard", "draw", "meld", "discard", "score", "end"});
}

TEST(MeldGameTranscripts, CribbageLinesFitTheirFormat)
{
    // The scoring words of a play line are optional but keep a fixed order. Pairs score 2, 6 or 12
    // for two, three or four of a rank. A run ends at seven cards because ace to seven already
    // counts 28, and an eight would make 36, past the limit of 31. Six cards dealt less two for
    // the crib leave the four of a show line.
    const TranscriptFormat format(kTranscriptCard52, {
        {"game", R"(game \d+)"},
        {"deal", R"(deal \d+ dealer [01])"},
        {"deck", R"(deck( {c}){52})"},
        {"hand", R"(hand [01]( {c}){6})"},
        {"crib", R"(crib [01] {c} {c})"},
        {"starter", R"(starter {c}( heels)?)"},
        {"play", R"(play [01] {c} count \d+ points \d+( fifteen)?( thirtyone)?( pair (2|6|12))?( run [3-7])?( last)?)"},
        {"go", R"(go [01])"},
        {"gopoint", R"(gopoint [01])"},
        {"newcount", R"(newcount)"},
        {"show", R"(show [01] (hand|crib)( {c}){4} starter {c} fifteens \d+ pairs \d+ runs \d+ flush \d+ nobs [01] total \d+)"},
        {"scores", R"(scores \d+ \d+)"},
        {"gameover", R"(gameover winner [01] skunk [012])"},
    });
    const SimReadings readings = ExpectTranscriptsFit("cribbage-sim", {
        "--games 2 --seed 11 --skill 1",
        "--games 2 --seed 12 --skill 2 --random-seat 0",
        "--games 2 --seed 13 --skill 3",
    }, format);
    // Gopoint is the one kind in the format that is not required here.
    ExpectKindsSeen(readings, {"game", "deal", "deck", "hand", "crib", "starter", "play", "go", "newcount", "show",
                               "scores", "gameover"});
}

TEST(MeldGameTranscripts, GinLinesFitTheirFormat)
{
    // Deadwood and layoff write a dash when empty, so both words are present in every show line.
    // The pattern only asks for three or more cards after meld; whether they form one is left to
    // ExpectShownMeldsValid.
    const TranscriptFormat format(kTranscriptCard52, {
        {"match", R"(match \d+ kind (points|games) length \d+ variant [12] dealer [01])"},
        {"game", R"(game \d+)"},
        {"hand", R"(hand \d+ dealer [01])"},
        {"deck", R"(deck( {c}){52})"},
        {"deal", R"(deal [01]( {c}){10})"},
        {"upcard", R"(upcard {c} limit \d+)"},
        {"pass", R"(pass [01])"},
        {"take", R"(take [01] {c})"},
        {"draw", R"(draw [01] {c})"},
        {"discard", R"(discard [01] {c})"},
        {"knock", R"(knock [01] {c})"},
        {"refused", R"(refused [01] deadwood \d+ limit \d+)"},
        {"void", R"(void)"},
        {"show", R"(show [01]( meld( {c}){3,})* deadwood(( {c})+| -) layoff(( {c})+| -) value \d+)"},
        {"score", R"(score winner [01] how (gin|undercut|knock) points \d+ bonus \d+ spade \d+ total \d+ games \d+ \d+ boxes \d+ \d+)"},
        {"gameover", R"(gameover winner [01] bonus 100 boxes \d+ \d+ shutout \d+ total \d+ match \d+ \d+ won \d+ \d+)"},
        {"matchover", R"(matchover winner ([01]|tie))"},
    });
    // Both kinds of match and both variants are played, with three different point lengths and one
    // match counted in games.
    const SimReadings readings = ExpectTranscriptsFit("gin-sim", {
        "--games 1 --seed 11 --skill 1 --variant 1 --match points:300",
        "--games 1 --seed 12 --skill 2 --variant 2 --match games:3 --random-seat 1",
        "--games 1 --seed 13 --skill 3 --variant 1 --match points:500",
        "--games 1 --seed 14 --skill 2 --variant 2 --match points:1000",
    }, format);
    // Checked on the parsed lines, since a pattern cannot tell a real set or sequence from three
    // unrelated cards.
    for (const std::vector<std::string>& lines : readings.transcripts)
        ExpectShownMeldsValid(lines);
    // Pass, refused and void are allowed but not required.
    ExpectKindsSeen(readings, {"match", "game", "hand", "deck", "deal", "upcard", "take", "draw", "discard", "knock",
                               "show", "score", "gameover", "matchover"});
}

// Seed 5 at skill 1: the defender lays the 9 of hearts off on the knocker's 6-7-8 of hearts and
// the queen of hearts on the queens; both stand in the layoff list, not as a meld of one card.
TEST(MeldGameTranscripts, GinLayoffsAreWrittenAsLayoffs)
{
    TempFolder folder;
    const SimTranscriptRun run = RunSimTranscript("gin-sim", "--games 1 --seed 5 --skill 1", folder, "layoff.txt");
    ASSERT_EQ(run.status, 0);
    // The values confirm the split. The knocker keeps only 9D, worth 9. The defender's 8C 9S JH KS
    // KD make 8 + 9 + 10 + 10 + 10 = 47, so the 9H and QH laid off are not counted.
    const std::vector<std::string> expected = {
        "knock 0 KC", "show 0 meld 5S 5D 5H meld QS QC QD meld 6H 7H 8H deadwood 9D layoff - value 9",
        "show 1 meld 10S 10D 10H deadwood 8C 9S JH KS KD layoff 9H QH value 47"};
    // The three lines must stand next to each other in this order, but may come anywhere in the
    // transcript.
    EXPECT_NE(std::search(run.lines.begin(), run.lines.end(), expected.begin(), expected.end()), run.lines.end());
    // A laid-off card written as a meld of its own would fail here for having fewer than three
    // cards.
    ExpectShownMeldsValid(run.lines);
}

}  // namespace
