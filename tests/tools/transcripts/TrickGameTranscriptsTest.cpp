// Hearts, Spades, Pitch, Euchre and French Tarot: each simulator's transcript, at every skill
// with its options varied, read back line by line against its format.
#include "support/TranscriptLines.h"

#include <gtest/gtest.h>

namespace {

// Runs card-game simulators with fixed seeds and matches their transcripts against a regex grammar
// for each game. Each test builds its grammar as pairs of line kind and pattern, with a card
// pattern standing behind {c}, hands it to ExpectTranscriptsFit with several argument strings, and
// passes the readings on to ExpectKindsSeen. The first step judges the form of the lines, the
// second that the listed kinds turned up at all. The tests share no state, and card play and
// scoring are not recomputed.
TEST(TrickGameTranscripts, HeartsLinesFitTheirFormat)
{
    // Score fields take no minus sign here, unlike the Spades, Pitch and Tarot grammars, so a
    // negative hand score or total would not fit. The end line takes one or more seats, which
    // leaves room for a shared win.
    const TranscriptFormat format(kTranscriptCard52, {
        {"game", R"(game \d+)"},
        {"hand", R"(hand \d+ dealer [0-3] pass [0-3])"},
        {"deal", R"(deal [0-3]( {c}){13})"},
        {"pass", R"(pass [0-3]( {c}){3})"},
        {"trick", R"(trick (\d|1[0-3])( [0-3]:{c}){4} won [0-3])"},
        {"claim", R"(claim [0-3] from \d+)"},
        {"moon", R"(moon [0-3])"},
        {"score", R"(score( \d+){4} totals( \d+){4})"},
        {"end", R"(end winners( [0-3])+)"},
    });
    const SimReadings readings = ExpectTranscriptsFit("hearts-sim", {
        "--games 2 --seed 11 --skill 1",
        "--games 2 --seed 12 --skill 2 --random-seat 1",
        "--games 2 --seed 13 --skill 3",
    }, format);
    // The format allows claim and moon lines, but they are left out here because a run need not
    // contain either.
    ExpectKindsSeen(readings, {"game", "hand", "deal", "pass", "trick", "score", "end"});
}

TEST(TrickGameTranscripts, SpadesLinesFitTheirFormat)
{
    // A bid is a number from 0 to 13 or the word blind, never both. The end line may name none
    // instead of a team.
    const TranscriptFormat format(kTranscriptCard52, {
        {"game", R"(game \d+)"},
        {"hand", R"(hand \d+ dealer [0-3])"},
        {"deal", R"(deal [0-3]( {c}){13})"},
        {"bid", R"(bid [0-3] ([0-9]|1[0-3]|blind))"},
        {"trick", R"(trick (\d|1[0-3])( [0-3]:{c}){4} won [0-3])"},
        {"claim", R"(claim [0-3] from \d+)"},
        {"score", R"(score team0 -?\d+ \d+ team1 -?\d+ \d+ totals -?\d+ -?\d+)"},
        {"end", R"(end winner (0|1|none))"},
    });
    const SimReadings readings = ExpectTranscriptsFit("spades-sim", {
        "--games 1 --seed 11 --skill 1",
        "--games 1 --seed 12 --skill 2 --random-seat 2",
        "--games 1 --seed 13 --skill 3",
    }, format);
    ExpectKindsSeen(readings, {"game", "hand", "deal", "bid", "trick", "score", "end"});
}

TEST(TrickGameTranscripts, PitchLinesFitTheirFormat)
{
    // A bid of 1 does not fit: [02-5] takes 0 and 2 to 5. Each of the four points may go to a seat
    // or to nobody, written as a dash.
    const TranscriptFormat format(kTranscriptCard52, {
        {"game", R"(game \d+ target (7|11|21))"},
        {"hand", R"(hand \d+ dealer [0-3])"},
        {"deal", R"(deal [0-3]( {c}){6})"},
        {"bid", R"(bid [0-3] [02-5])"},
        {"redeal", R"(redeal)"},
        {"trump", R"(trump [CDHS])"},
        {"trick", R"(trick [1-6]( [0-3]:{c}){4} won [0-3])"},
        {"points", R"(points high ([0-3]|-) low ([0-3]|-) jack ([0-3]|-) game ([0-3]|-))"},
        {"score", R"(score( -?\d+){4} totals( -?\d+){4})"},
        {"end", R"(end winner [0-3])"},
    });
    // Each skill is paired with a different target, so three runs cover all three values the game
    // line accepts.
    const SimReadings readings = ExpectTranscriptsFit("pitch-sim", {
        "--games 2 --seed 11 --skill 1 --target 7",
        "--games 2 --seed 12 --skill 2 --target 11 --random-seat 3",
        "--games 2 --seed 13 --skill 3 --target 21",
    }, format);
    ExpectKindsSeen(readings, {"game", "hand", "deal", "bid", "trump", "trick", "points", "score", "end"});
}

TEST(TrickGameTranscripts, EuchreLinesFitTheirFormat)
{
    // The counts add up to the 24-card deck: 4 hands of 5, the upcard and 3 kitty cards. A trick
    // may hold three cards because a lone maker's trump line names a seat that sits out.
    const TranscriptFormat format("(?:9|10|J|Q|K|A)[CDHS]", {
        {"game", R"(game \d+ target (5|7|10) stick [01] lonelead [01])"},
        {"hand", R"(hand \d+ dealer [0-3])"},
        {"deck", R"(deck( {c}){24})"},
        {"deal", R"(deal [0-3]( {c}){5})"},
        {"upcard", R"(upcard {c} kitty( {c}){3})"},
        {"bid", R"(bid [0-3] (pass|order|[CDHS])( alone)?)"},
        {"redeal", R"(redeal)"},
        {"trump", R"(trump [CDHS] maker [0-3]( alone sitout [0-3])?)"},
        {"pickup", R"(pickup [0-3] {c} discard {c})"},
        {"trick", R"(trick [1-5]( [0-3]:{c}){3,4} won [0-3])"},
        {"score", R"(score team [01] points \d+ tricks [0-5] [0-5] totals \d+ \d+)"},
        {"end", R"(end winner [01])"},
    });
    // Between them the runs use every target and both values of stick and lonelead, though not
    // both switched off together.
    const SimReadings readings = ExpectTranscriptsFit("euchre-sim", {
        "--games 2 --seed 11 --skill 1 --target 5 --stick 1 --lone-lead 0",
        "--games 2 --seed 12 --skill 2 --target 7 --stick 0 --lone-lead 1 --random-seat 1",
        "--games 2 --seed 13 --skill 3 --target 10 --stick 1 --lone-lead 1",
    }, format);
    // Redeal and pickup lines are accepted by the format but not required of these runs.
    ExpectKindsSeen(readings, {"game", "hand", "deck", "deal", "upcard", "bid", "trump", "trick", "score", "end"});
}

TEST(TrickGameTranscripts, TarotLinesFitTheirFormat)
{
    // The card pattern covers 78 cards: 14 ranks in 4 suits make 56, 1T to 21T add 21, and 1E is
    // the last. The deal agrees, with 4 hands of 18 and a chien of 6. C and D serve as both rank
    // and suit, so position decides: CD is rank C in suit D. A bid may be 0, but a taker's
    // contract starts at 1.
    const TranscriptFormat format("(?:10|[1-9]|V|C|D|R)[CDHS]|(?:1[0-9]|2[01]|[1-9])T|1E", {
        {"game", R"(game \d+ end (hands:\d+|score:\d+) claim [01] takerleads [01] misere [01] inturn [01] skill [1-3] random ([0-3](,[0-3])*|-))"},
        {"hand", R"(hand \d+ dealer [0-3])"},
        {"deck", R"(deck( {c}){78})"},
        {"deal", R"(deal [0-3]( {c}){18})"},
        {"chien", R"(chien( {c}){6})"},
        {"petitsec", R"(petitsec [0-3])"},
        {"bid", R"(bid [0-3] [0-4])"},
        {"allpass", R"(allpass)"},
        {"taker", R"(taker [0-3] contract [1-4])"},
        {"exchange", R"(exchange( {c}){6})"},
        {"slam", R"(slam [0-3])"},
        {"declare", R"(declare [0-3] poignee [0-3] misere [01]( shown( {c})+)?)"},
        {"trick", R"(trick (\d|1[0-8])( [0-3]:{c}){4} won [0-3]( claimed)?)"},
        {"claim", R"(claim [0-3] from \d+)"},
        {"points", R"(points taker \d+ target \d+ oudlers [0-3] made [01] diff -?\d+)"},
        {"score", R"(score( -?\d+){4} totals( -?\d+){4})"},
        {"end", R"(end winner [0-3] tie [01])"},
    });
    // Each rule switch is present in at least one run and absent from another. The last two runs
    // set the game's length in different ways, one by hands and one by a target.
    const SimReadings readings = ExpectTranscriptsFit("tarot-sim", {
        "--games 1 --seed 11 --skill 1 --claim --misere",
        "--games 1 --seed 12 --skill 2 --taker-leads --declare-in-turn --random-seat 0",
        "--games 1 --seed 13 --skill 3 --hands 20 --claim",
        "--games 1 --seed 14 --skill 2 --target 500 --misere --declare-in-turn",
    }, format);
    ExpectKindsSeen(readings, {"game", "hand", "deck", "deal", "chien", "bid", "taker", "declare", "trick", "points",
                               "score", "end"});
}

}  // namespace
