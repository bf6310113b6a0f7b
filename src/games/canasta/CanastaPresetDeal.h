#pragma once
// The debug preset deal: the settings file may name the four dealt hands, the draw pile and the
// dealer. Its values are outside input, so the deal stays the whole double deck whatever they
// say: each named card is swapped into its place from wherever it lay.
#include "games/canasta/CanastaRecord.h"

#include <string>

// The keys: the four hands by seat, the draw pile, the dealer.
extern const char* const kCanastaPresetKeys[6];

// Puts the named cards in their places of the dealt record (hand entries 0 to 10, stock entries
// 0 to 63; texts by key, empty: not given; dealer -1: not given). A key with a word that is no card
// of the deck, or that names a card more often than the deck holds it (with the keys taken before
// it), or a dealer outside 0 to 3, is ignored whole. Answers the keys taken, a bit a key.
int ApplyCanastaPreset(CanastaRecord& record, const std::string texts[5], int dealer);
// The summary the preset deal writes to the debug output, line by line.
std::string CanastaDealSummary(const CanastaRecord& record);
// The end of every deal: the settings file's preset, if it gives one, applied and summed up.
void ApplyCanastaPresetDeal(CanastaRecord& record);
