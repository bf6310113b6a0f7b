#pragma once
// Reporting of the computer player's documented fallbacks (see HeartsFallback).
#include "games/hearts/HeartsAI.h"

void ReportHeartsFallback(HeartsFallback kind, int line);

#define HEARTS_FALLBACK(kind) ReportHeartsFallback(HeartsFallback::kind, __LINE__)
