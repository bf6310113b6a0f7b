#pragma once
// Counts every hand of a deal through the evaluator: the lines the poker simulator prints for
// its counts ("<category> <hands>" per category, "distinct <values>", "total <hands>"; for the
// draw indices "index <i> <hands>").
#include <string>
#include <vector>

enum class PokerCountKind {
    Five,   // every five-card hand, high
    Seven,  // every seven-card hand, high
    Low,    // every five-card hand, lowball
    Draw,   // every five-card hand's draw index (0..28) and drawing index (29..31, -1)
};

std::vector<std::string> CountPokerHands(PokerCountKind kind);

// Hands of `cards` cards (5 to 7) whose high value by the lookup tables differs from the value
// by the full routine; every hand of the deal is tried.
long CountPokerLookUpMismatches(int cards);
