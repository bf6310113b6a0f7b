/*
 * Makes the kind of a fallback readable for exactly as long as the assertion handler runs on it,
 * and turns kinds into short texts for messages.
 */
#include "games/hearts/HeartsAIFallback.h"

#include "base/Assert.h"

namespace {
HeartsFallback g_reporting = HeartsFallback::None;
}

void ReportHeartsFallback(HeartsFallback kind, int line)
{
    // Set before the handler runs and cleared once it returns, so code called from inside Assert
    // reads the kind and later callers read None.
    g_reporting = kind;
    Assert("false", "card\\heartsai", line);
    g_reporting = HeartsFallback::None;
}

HeartsFallback HeartsAIReportingFallback() { return g_reporting; }

const char* GetHeartsFallbackName(HeartsFallback kind)
{
    switch (kind) {
    case HeartsFallback::None:
        return "none";
    case HeartsFallback::NoCardChosen:
        return "no card chosen";
    case HeartsFallback::IllegalChoice:
        return "illegal choice";
    case HeartsFallback::NoLegalCard:
        return "no legal card";
    case HeartsFallback::MissingQueen:
        return "pick 4 without the queen of spades";
    case HeartsFallback::MissingCardAbove:
        return "pick 10 without a card above";
    case HeartsFallback::MissingCardBelow:
        return "pick 11 without a card below";
    case HeartsFallback::MissingLowestCard:
        return "pick 13 without a card";
    case HeartsFallback::EmptyPassPosition:
        return "empty pass position";
    }
    // Reached only by a value that is none of the enumerators.
    return "?";
}
