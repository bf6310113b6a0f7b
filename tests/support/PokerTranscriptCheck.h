/*
 * Keeps a second set of books for a poker game from its transcript and compares the two. Replay
 * walks the lines once, building up the chips, hands, supply and open pot they imply; lines that
 * state one of these, such as chips, roundend or show, are checked against it. Key turns a shown
 * hand into one number, from which a level's winners are worked out again. Replay takes words by
 * fixed position, so lines must already have the shapes PokerFormat gives. A hand line starts
 * cards and payments anew, while the chips carry over from hand to hand.
 */
#pragma once
// The poker transcript's contract: its line format, and a replay by a checker of its own: the deck
// deals the cards in order, no card is in two places, every payment comes out of the player's
// chips, the pot is the sum of what was put in, each level's pool goes to the best hands among its
// players by a ranking of the checker's own, and the chips add up after each hand. Shared by the
// simulator's tests and the room's.
#include "support/TranscriptLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace pokertranscript {

// Replay counts on these word positions: in "level 1 amount 50 pool 200 seats 0 2" the pool is
// word 5 and the seats start at word 7. A pattern whose words move needs the same change there.
// Kinds without a branch in Replay, such as round, check, sitout and nohand, change none of its
// books.
inline TranscriptFormat PokerFormat()
{
    return TranscriptFormat(kTranscriptCard52, {
        {"game", R"(game \d+ variant (12|13|5|6) players [2-8] length [012] seat0 (ai|random|call|room))"},
        {"seat", R"(seat [0-7] (human|computer|empty) chips \d+( strategy (10|[1-9]))?)"},
        {"hand", R"(hand \d+ dealer [0-7] stakes [1-4] ante \d+ min \d+ max \d+ \d+( blinds \d+ \d+)?)"},
        {"deck", R"(deck( {c}){52})"},
        {"in", R"(in [0-7] chips \d+)"},
        {"sitout", R"(sitout 0)"},
        {"nohand", R"(nohand)"},
        {"ante", R"(ante [0-7] \d+( allin)?)"},
        {"blind", R"(blind [0-7] \d+( allin)?)"},
        {"deal", R"(deal [0-7]( {c}){5})"},
        {"round", R"(round [12] (first [0-7]|skipped))"},
        {"check", R"(check [0-7])"},
        {"bet", R"(bet [0-7] \d+( allin)?)"},
        {"call", R"(call [0-7] \d+( allin)?)"},
        {"raise", R"(raise [0-7] \d+ by \d+( allin)?)"},
        {"fold", R"(fold [0-7])"},
        {"roundend", R"(roundend [12] pot \d+( nomorebetting| oneplayerleft)?)"},
        {"refund", R"(refund [0-7] \d+)"},
        {"draw", R"(draw [0-7] throw( {c}){1,5} get( {c}){1,5})"},
        {"stand", R"(stand [0-7])"},
        {"reshuffle", R"(reshuffle( -|( {c})+))"},
        {"level", R"(level \d+ amount \d+ pool \d+ seats( [0-7])+)"},
        {"show", R"(show [0-7]( {c}){5} (nopair|onepair|twopair|threeofakind|straight|flush|fullhouse|fourofakind|straightflush) value [0-9a-f]{2} [0-9a-f]{4})"},
        {"win", R"(win [0-7] \d+)"},
        {"uncontested", R"(uncontested [0-7] \d+)"},
        {"chips", R"(chips( (\d+|-)){8})"},
        {"gameover", R"(gameover ((broke|computersbroke|limit) humanwon [01] hands \d+ stats \d+ \d+ -?\d+|stopped))"},
        {"#", R"(# .*)"},
    });
}

// A ten may be written with a leading 1, which is read as T. The place in the string plus 2 is the
// rank: T is at 8 and gives 10, A is at 12 and gives 14.
inline int Rank(const std::string& card) { return std::string("23456789TJQKA").find(card[0] == '1' ? 'T' : card[0]) + 2; }

// Category 0..8 (high) and the tie order; lowball: pairing 0..5, ace low, smaller better,
// negated so that the larger key is the better hand throughout.
inline long Key(const std::vector<std::string>& cards, bool bLow)
{
    std::map<int, int> count;
    std::set<char> suits;
    for (const std::string& c : cards) {
        int r = Rank(c);
        // Lowball counts the ace as 1 before grouping, so that it sorts below the two.
        if (bLow && r == 14)
            r = 1;
        ++count[r];
        suits.insert(c.back());
    }
    std::vector<std::pair<int, int>> groups;
    for (const auto& [r, n] : count)
        groups.push_back({n, r});
    // Larger groups come first and higher ranks first among equals, so a pair leads its kickers
    // even when a kicker is higher: K K A 7 2 gives (2,13), (1,14), (1,7), (1,2).
    std::sort(groups.rbegin(), groups.rend());
    const int a = groups[0].first, b = groups.size() > 1 ? groups[1].first : 0;
    int category = a == 4 ? 7 : a == 3 && b == 2 ? 6 : a == 3 ? 3 : a == 2 && b == 2 ? 2 : a == 2 ? 1 : 0;
    // Each rank is repeated as often as it is held, so five cards always give five entries. The
    // shift by 20 bits in the show check depends on that.
    std::vector<int> order;
    for (const auto& [n, r] : groups)
        order.insert(order.end(), static_cast<size_t>(n), r);
    if (bLow) {
        // Only pairing counts here; straights and flushes are not looked for, so 5 4 3 2 A of one
        // suit is still category 0.
        category = a == 4 ? 5 : a == 3 && b == 2 ? 4 : a == 3 ? 3 : a == 2 && b == 2 ? 2 : a == 2 ? 1 : 0;
    } else if (groups.size() == 5) {
        const int top = groups[0].second, low = groups[4].second;
        // Five different ranks that span 4 are a straight. With an ace on top and a five next, the
        // other three can only be 4, 3 and 2, so that straight is five high and ranks below 6 5 4
        // 3 2.
        const int high = top - low == 4 ? top : (top == 14 && groups[1].second == 5) ? 5 : 0;
        const bool flush = suits.size() == 1;
        category = high && flush ? 8 : flush ? 5 : high ? 4 : 0;
        // A straight is decided by its top card alone; the zeros keep the length at five.
        if (high)
            order = {high, 0, 0, 0, 0};
    }
    // One hex digit for each rank below the category: K K A 7 2 becomes 0x1DDE72. Two hands get
    // the same key only when they tie.
    long key = category;
    for (int v : order)
        key = key * 16 + v;
    // In lowball 6 4 3 2 A gives -0x64321 and 5 4 3 2 A gives -0x54321, so the second, better hand
    // has the larger key.
    return bLow ? -key : key;
}

// The numbers must match the categories Key gives for high hands. A name not in the table makes
// at() throw.
inline int CategoryOf(const std::string& name)
{
    static const std::map<std::string, int> k = {{"nopair", 0}, {"onepair", 1}, {"twopair", 2}, {"threeofakind", 3},
                                                 {"straight", 4}, {"flush", 5}, {"fullhouse", 6}, {"fourofakind", 7},
                                                 {"straightflush", 8}};
    return k.at(name);
}

// Replays one transcript; every fault found is a test failure naming its line.
inline void Replay(const std::vector<std::string>& lines)
{
    bool bLow = false;
    int length = 1, players = 0;
    // The supply: the deck's undealt part, then each reshuffle's cards in turn (a reshuffle comes
    // exactly when the supply before it is used up).
    std::vector<std::string> deck, reshuffled;
    size_t deckPos = 0, reshufflePos = 0;
    std::map<int, std::vector<std::string>> hands, shown;
    std::map<int, long> chips, put, seated;
    std::set<int> folded, dealtIn;
    std::vector<int> dealOrder;
    int dealt = 0;
    // -1 means that no level is open and no pot waits for its check; 0 could be a real amount.
    long levelPool = -1, levelPaid = 0, pendingPot = -1, pendingRefund = 0;
    std::vector<int> levelSeats;
    std::set<int> levelWinners;
    // Running out is recorded as a failure and answered with an empty card, so the replay goes on
    // to the lines after it.
    const auto next = [&](size_t at) -> std::string {
        if (deckPos < deck.size())
            return deck[deckPos++];
        if (reshufflePos < reshuffled.size())
            return reshuffled[reshufflePos++];
        ADD_FAILURE() << at << ": no card left to deal";
        return "";
    };
    // Settles the level whose win lines have just been read; it runs at the next level line or at
    // the chips line. The winners must be exactly the seats with the best key, so in a tie each
    // tied seat needs a win line and nobody else may have one.
    const auto closeLevel = [&](size_t at) {
        if (levelPool < 0)
            return;
        EXPECT_EQ(levelPaid, levelPool) << at << ": the level's pool is not what it paid";
        long best = 0;
        bool bAny = false;
        for (int s : levelSeats) {
            ASSERT_EQ(shown[s].size(), 5u) << at << ": seat " << s << " of the level showed nothing";
            const long k = Key(shown[s], bLow);
            // The first key is taken as it is, because lowball keys are negative and would never
            // beat a starting 0.
            best = bAny ? std::max(best, k) : k;
            bAny = true;
        }
        std::set<int> expected;
        for (int s : levelSeats)
            if (Key(shown[s], bLow) == best)
                expected.insert(s);
        EXPECT_EQ(expected, levelWinners) << at << ": the level did not go to its best hands";
        levelPool = -1;
    };
    const auto checkPot = [&](size_t at) {
        if (pendingPot < 0)
            return;
        long sum = 0;
        for (const auto& [s, p] : put)
            sum += p;
        // Refunds read while the pot waits are still in `put`, so they come off here: 100 and 20
        // put in with 80 refunded must match a stated pot of 40.
        EXPECT_EQ(pendingPot, sum - pendingRefund) << at << ": the pot is off what was put in";
        pendingPot = -1;
    };
    const auto pay = [&](size_t at, int seat, long amount) {
        chips[seat] -= amount;
        put[seat] += amount;
        EXPECT_GE(chips[seat], 0) << at << ": seat " << seat << " paid more than it held";
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        const size_t at = i + 1;
        const std::vector<std::string> w = TranscriptWords(lines[i]);
        if (w.empty() || w[0] == "#")
            continue;
        const std::string& kind = w[0];
        // Refund lines may follow a roundend and belong to its pot, so a waiting pot is settled
        // only at the first line of another kind.
        if (kind != "refund")
            checkPot(at);
        if (kind == "game") {
            bLow = w[3] == "13" || w[3] == "6";
            players = std::stoi(w[5]);
            length = std::stoi(w[7]);
        } else if (kind == "seat") {
            seated[std::stoi(w[1])] = w[2] != "empty";
            chips[std::stoi(w[1])] = std::stol(w[4]);
        } else if (kind == "hand") {
            // All that belongs to one hand is emptied. The chips stay, since the in lines compare
            // them with what the last hand left.
            hands.clear();
            shown.clear();
            put.clear();
            folded.clear();
            dealtIn.clear();
            dealOrder.clear();
            deck.clear();
            reshuffled.clear();
            deckPos = reshufflePos = 0;
            dealt = 0;
        } else if (kind == "deck") {
            deck.assign(w.begin() + 1, w.end());
            EXPECT_EQ(std::set<std::string>(deck.begin(), deck.end()).size(), 52u) << at;
        } else if (kind == "in") {
            dealtIn.insert(std::stoi(w[1]));
            EXPECT_EQ(chips[std::stoi(w[1])], std::stol(w[3])) << at << ": the chips carried from the last hand";
        } else if (kind == "ante" || kind == "blind" || kind == "bet" || kind == "call") {
            pay(at, std::stoi(w[1]), std::stol(w[2]));
            if (w.back() == "allin") {
                EXPECT_EQ(chips[std::stoi(w[1])], 0) << at << ": all in with chips left";
            }
        } else if (kind == "raise") {
            pay(at, std::stoi(w[1]), std::stol(w[2]));
            // The amount after "by" is part of the payment, so it can't be larger than the whole.
            EXPECT_LE(std::stol(w[4]), std::stol(w[2])) << at;
        } else if (kind == "fold") {
            folded.insert(std::stoi(w[1]));
        } else if (kind == "deal") {
            const int seat = std::stoi(w[1]);
            dealOrder.push_back(seat);
            const int k = static_cast<int>(dealOrder.size()) - 1;
            // The number of seats in the deal comes from the in lines, so these must all stand
            // before the hand's first deal line.
            const int n = static_cast<int>(dealtIn.size());
            for (int j = 0; j < 5; ++j) {
                // Cards go round one at a time in the order of the deal lines. With four players
                // the third seat dealt (k = 2) gets deck cards 2, 6, 10, 14 and 18.
                const size_t from = static_cast<size_t>(j * n + k);
                ASSERT_LT(from, deck.size()) << at;
                EXPECT_EQ(w[static_cast<size_t>(2 + j)], deck[from]) << at << ": not the deck's card";
            }
            hands[seat].assign(w.begin() + 2, w.end());
            // The draws go on after the last card dealt, at card 20 for four players.
            deckPos = static_cast<size_t>(5 * n);
            ++dealt;
        } else if (kind == "roundend") {
            pendingPot = std::stol(w[3]);
            pendingRefund = 0;
            // Only a "nomorebetting" pot is stated with the refunds already taken off, so only
            // that one waits for them. The others are compared at once, which leaves no pot
            // waiting.
            if (w.size() < 5 || w[4] != "nomorebetting")
                checkPot(at);
        } else if (kind == "refund") {
            pendingRefund += std::stol(w[2]);
            chips[std::stoi(w[1])] += std::stol(w[2]);
            // Once the pot has been checked, a refund lowers `put` itself: 100 and 20 put in with
            // 80 refunded leave 40 for the uncontested line. While a pot waits, checkPot subtracts
            // the refund, and doing it here too would count it twice.
            if (pendingPot < 0)
                put[std::stoi(w[1])] -= std::stol(w[2]);
        } else if (kind == "draw" || kind == "stand") {
            const int seat = std::stoi(w[1]);
            if (kind == "stand")
                continue;
            const auto get = std::find(w.begin(), w.end(), "get");
            std::vector<std::string> thrown(w.begin() + 3, get), got(get + 1, w.end());
            EXPECT_EQ(thrown.size(), got.size()) << at;
            if (seat == 0) {
                EXPECT_LE(thrown.size(), 3u) << at << ": the human threw more than three";
            }
            std::vector<std::string>& hand = hands[seat];
            // The thrown cards leave the hand before the new ones are looked at, so that the
            // search for a card in two places sees only cards still held.
            for (const std::string& c : thrown) {
                const auto found = std::find(hand.begin(), hand.end(), c);
                EXPECT_NE(found, hand.end()) << at << ": threw a card not held";
                if (found != hand.end())
                    hand.erase(found);
            }
            for (const std::string& c : got) {
                EXPECT_EQ(c, next(at)) << at << ": not the next card of the supply";
                for (const auto& [other, held] : hands)
                    if (!folded.count(other)) {
                        EXPECT_EQ(std::count(held.begin(), held.end(), c), 0) << at << ": a card in two places";
                    }
                // Added only after the search above, which would otherwise find the card itself.
                hand.push_back(c);
            }
        } else if (kind == "reshuffle") {
            // "-" stands for a reshuffle without cards. Later reshuffles join the end of the same
            // queue, and next() keeps its place in it.
            if (w[1] != "-")
                reshuffled.insert(reshuffled.end(), w.begin() + 1, w.end());
        } else if (kind == "level") {
            // The level before must be settled first, because its seats, winners and sum are
            // overwritten below.
            closeLevel(at);
            levelPool = std::stol(w[5]);
            levelPaid = 0;
            levelSeats.clear();
            levelWinners.clear();
            for (size_t k = 7; k < w.size(); ++k)
                levelSeats.push_back(std::stoi(w[k]));
        } else if (kind == "show") {
            const int seat = std::stoi(w[1]);
            std::vector<std::string> cards(w.begin() + 2, w.begin() + 7);
            // Both are sorted because a hand may be shown in another order than it was dealt and
            // drawn.
            std::vector<std::string> a = cards, b = hands[seat];
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            EXPECT_EQ(a, b) << at << ": shows other cards than it holds";
            shown[seat] = cards;
            // Lowball keys are negated and use other categories, so the name is compared for high
            // hands only.
            if (!bLow) {
                EXPECT_EQ(CategoryOf(w[7]), Key(cards, false) >> 20) << at << ": the category";
            }
        } else if (kind == "win") {
            levelPaid += std::stol(w[2]);
            levelWinners.insert(std::stoi(w[1]));
            chips[std::stoi(w[1])] += std::stol(w[2]);
        } else if (kind == "uncontested") {
            // The last player takes all that is still in `put`, so refunds must have been taken
            // off by now.
            long sum = 0;
            for (const auto& [s, p] : put)
                sum += p;
            EXPECT_EQ(std::stol(w[2]), sum) << at << ": the uncontested pot";
            chips[std::stoi(w[1])] += std::stol(w[2]);
        } else if (kind == "chips") {
            // No level line follows the last level, so it is settled here.
            closeLevel(at);
            long total = 0, count = 0;
            for (int s = 0; s < 8; ++s) {
                if (w[static_cast<size_t>(s + 1)] == "-")
                    continue;
                EXPECT_EQ(chips[s], std::stol(w[static_cast<size_t>(s + 1)])) << at << ": seat " << s << "'s chips";
                total += std::stol(w[static_cast<size_t>(s + 1)]);
                ++count;
            }
            EXPECT_EQ(count, players) << at;
            // Each seat with a number stands for 5000 chips: four seats must add up to 20000,
            // however the chips moved between them.
            EXPECT_EQ(total, 5000 * count) << at << ": chips not conserved";
        } else if (kind == "gameover" && w[1] != "stopped") {
            if (w[1] == "broke") {
                EXPECT_EQ(chips[0], 0) << at;
            }
            if (w[1] == "limit") {
                EXPECT_EQ(std::stoi(w[5]), length == 1 ? 25 : 50) << at;
            }
            if (w[1] == "computersbroke")
                for (int s = 1; s < players; ++s) {
                    // Relies on the computers sitting in seats 1 to players - 1 without a gap.
                    EXPECT_EQ(chips[s], 0) << at;
                }
        }
    }
}

}  // namespace pokertranscript
