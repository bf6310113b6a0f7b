// Crazy Eights, War, Go Fish, Old Maid and Memory Match: each simulator's transcript, at every
// skill (where it has one) with its options varied, read back line by line against its format.
#include "support/TranscriptLines.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(DrawGameTranscripts, CrazyEightsLinesFitTheirFormat)
{
    // {c} stands for the card pattern given as the first argument. A kind may have several
    // patterns: deal is listed for five cards and for seven, so a hand of six fits neither, which
    // a range of 5 to 7 would let through.
    const TranscriptFormat format(kTranscriptCard52, {
        {"game", R"(game \d+ seats [2-4] rules [01] points (0|100|200|300|400) reshuffle [01] skill [1-3])"},
        {"hand", R"(hand \d+ dealer [0-3])"},
        {"deck", R"(deck( {c}){52})"},
        {"deal", R"(deal [0-3]( {c}){5})"},
        {"deal", R"(deal [0-3]( {c}){7})"},
        {"upcard", R"(upcard {c})"},
        {"play", R"(play [0-3] {c})"},
        {"suit", R"(suit [0-3] [CDHS])"},
        {"draw", R"(draw [0-3] {c})"},
        {"pass", R"(pass [0-3])"},
        {"reshuffle", R"(reshuffle( {c})+)"},
        {"out", R"(out [0-3])"},
        {"blocked", R"(blocked)"},
        {"loop", R"(loop moves \d+)"},
        {"score", R"(score( \d+){2,4} totals( \d+){2,4})"},
        {"end", R"(end winner [0-3])"},
    });
    // Together the runs cover two, three and four seats, both rules, all three skills, games with
    // and without reshuffling, and one random seat. The seeds are fixed so that a failure can be
    // repeated.
    const SimReadings readings = ExpectTranscriptsFit("crazy8-sim", {
        "--games 2 --seed 11 --skill 1 --seats 2 --rules 0 --points 100",
        "--games 2 --seed 12 --skill 2 --seats 3 --rules 1 --points 0 --reshuffle --random-seat 1",
        "--games 2 --seed 13 --skill 3 --seats 4 --rules 0 --points 200 --reshuffle",
        "--games 1 --seed 14 --skill 2 --seats 4 --rules 1 --points 400",
    }, format);
    // Fitting the format says nothing about kinds that never turn up, so the expected ones are
    // named here. Pass, reshuffle, blocked and loop are allowed but not demanded, as they depend
    // on how the cards fall.
    ExpectKindsSeen(readings, {"game", "hand", "deck", "deal", "upcard", "play", "suit", "draw", "out", "score", "end"});
}

TEST(DrawGameTranscripts, WarLinesFitTheirFormat)
{
    // A down line with no cards ends in a lone dash, so an empty list can be told from a line cut
    // short. The winner may be none.
    const TranscriptFormat format(kTranscriptCard52, {
        {"game", R"(game \d+ wars-to-win (0|3|6|9))"},
        {"deck", R"(deck( {c}){52})"},
        {"play", R"(play [01] {c})"},
        {"down", R"(down [01](( {c})+| -))"},
        {"take", R"(take [01]( {c})+)"},
        {"end", R"(end winner (0|1|none) rounds \d+ wars \d+ \d+ stocks \d+ \d+)"},
        {"cycle", R"(cycle rounds \d+)"},
    });
    // The third run leaves --wars-to-win out, so the simulator's default must also print as 0, 3,
    // 6 or 9.
    const SimReadings readings = ExpectTranscriptsFit("war-sim", {
        "--games 2 --seed 11 --wars-to-win 0",
        "--games 2 --seed 12 --wars-to-win 3",
        "--games 2 --seed 13",
        "--games 2 --seed 14 --wars-to-win 9",
    }, format);
    // Cycle is left out because these games need not produce one.
    ExpectKindsSeen(readings, {"game", "deck", "play", "down", "take", "end"});
}

TEST(DrawGameTranscripts, GoFishLinesFitTheirFormat)
{
    // The counts add up to the pack: four hands of five and a stock of 32 make 52. A give has at
    // most three cards, since the asker already holds one of the four. Ranks list 10 apart because
    // it takes two characters.
    const TranscriptFormat format(kTranscriptCard52, {
        {"game", R"(game \d+ skill [1-3])"},
        {"dealer", R"(dealer [0-3])"},
        {"deck", R"(deck( {c}){52})"},
        {"deal", R"(deal [0-3]( {c}){5})"},
        {"stock", R"(stock( {c}){32})"},
        {"turn", R"(turn \d+ [0-3])"},
        {"book", R"(book [0-3] (10|[2-9JQKA]))"},
        {"ask", R"(ask [0-3] [0-3] (10|[2-9JQKA]))"},
        {"give", R"(give [0-3] [0-3]( {c}){1,3})"},
        {"gofish", R"(gofish [0-3])"},
        {"fish", R"(fish [0-3] {c} (lucky|unlucky))"},
        {"noask", R"(noask [0-3])"},
        {"refill", R"(refill [0-3](( {c})+| -))"},
        {"end", R"(end books \d+ \d+ \d+ \d+ winners( [0-3])+)"},
    });
    // One run for each skill, the middle one with seat 2 playing at random.
    const SimReadings readings = ExpectTranscriptsFit("gofish-sim", {
        "--games 2 --seed 11 --skill 1",
        "--games 2 --seed 12 --skill 2 --random-seat 2",
        "--games 2 --seed 13 --skill 3",
    }, format);
    // Noask and refill may appear but are not required, as they come up only in some games.
    ExpectKindsSeen(readings, {"game", "dealer", "deck", "deal", "stock", "turn", "book", "ask", "give", "gofish",
                               "fish", "end"});
}

TEST(DrawGameTranscripts, OldMaidLinesFitTheirFormat)
{
    // Cards here are an animal's name and a digit from 1 to 4, so this format brings its own card
    // pattern. The 41 cards do not divide by four: one hand gets 11 and three get 10, hence the
    // range in deal.
    const TranscriptFormat format("[A-Z][a-z]+[1-4]", {
        {"game", R"(game \d+)"},
        {"dealer", R"(dealer [0-3])"},
        {"deck", R"(deck( {c}){41})"},
        {"deal", R"(deal [0-3]( {c}){10,11})"},
        {"turn", R"(turn \d+ [0-3])"},
        {"pair", R"(pair [0-3] {c} {c})"},
        {"draw", R"(draw [0-3] [0-3] {c} \d+ \d+)"},
        {"end", R"(end loser [0-3] turns \d+)"},
    });
    // This simulator is given no skill or other options, so only the seed varies.
    const SimReadings readings = ExpectTranscriptsFit("oldmaid-sim", {
        "--games 3 --seed 11",
        "--games 3 --seed 12",
    }, format);
    ExpectKindsSeen(readings, {"game", "dealer", "deck", "deal", "turn", "pair", "draw", "end"});
    // The animal deck: the troll once, every other animal in pairs.
    for (const std::vector<std::string>& lines : readings.transcripts)
        for (const std::string& line : lines)
            if (TranscriptKind(line) == "deck") {
                // Two counts are needed. The first finds exactly one Troll1; the second counts
                // every word that begins with Troll, so a stray Troll2 would leave the first at 1
                // but raise the second to 2.
                const std::vector<std::string> cards = TranscriptWords(line);
                EXPECT_EQ(std::count(cards.begin(), cards.end(), "Troll1"), 1) << line;
                EXPECT_EQ(std::count_if(cards.begin(), cards.end(),
                                        [](const std::string& c) { return c.rfind("Troll", 0) == 0; }),
                          1)
                    << line;
            }
}

TEST(DrawGameTranscripts, MemoryLinesFitTheirFormat)
{
    // No cards are written, so the card pattern is empty. Cells must number exactly 16, 24 or 36.
    // There are two end lines: one with a single score, which may fall below zero, and one with
    // the matches of two players and a winner.
    const TranscriptFormat format("", {
        {"game", R"(game \d+ players [12] grid [012] pictures [0-3] target [012])"},
        {"grid", R"(grid \d+ start [01] wild [01])"},
        {"cells", R"(cells( \d+){16})"},
        {"cells", R"(cells( \d+){24})"},
        {"cells", R"(cells( \d+){36})"},
        {"turn", R"(turn [01] \d+( \d+)?)"},
        {"match", R"(match [01]( partner \d+)?)"},
        {"miss", R"(miss [01])"},
        {"lone", R"(lone \d+)"},
        {"end", R"(end score -?\d+ matches \d+ misses \d+ bonus \d+)"},
        {"end", R"(end matches \d+ \d+ winner [01])"},
    });
    // The runs take in every grid, picture set and target the game line allows, with one player
    // and with two. Skill varies too but is not written in the game line, so nothing here checks
    // its value.
    const SimReadings readings = ExpectTranscriptsFit("memory-sim", {
        "--games 1 --seed 11 --skill 1 --players 1 --grid 0 --pictures 0 --target 0",
        "--games 1 --seed 12 --skill 2 --players 2 --grid 1 --pictures 1 --target 1 --random-seat 1",
        "--games 1 --seed 13 --skill 3 --players 2 --grid 2 --pictures 2 --target 2",
        "--games 1 --seed 14 --skill 3 --players 1 --grid 2 --pictures 3 --target 1",
    }, format);
    // Lone is allowed but not required.
    ExpectKindsSeen(readings, {"game", "grid", "cells", "turn", "match", "miss", "end"});
}

}  // namespace
