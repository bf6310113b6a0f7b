/*
 * Holds the fixed records of the computer characters and answers lookups by character id.
 * GetNumHabits and GetCharacterInfoView both go through FindCharacterInfo, which scans whatever
 * table characterTable points to, so replacing that pointer changes the answers of all three.
 * Unknown ids give null or 0 rather than an error.
 */
#include "shell/CharacterInfo.h"

namespace {

// Offsets of the habit slots from a view base: 20, 30, 40 and 50. Rosa's second habit is therefore
// 2200100 + 30 = 2200130. View bases lie at least 100 apart, so a ninth slot, at offset 100, could
// run into the next character's views.
constexpr i32 H0 = CHARACTER_FIRST_HABIT_VIEW;
constexpr i32 H1 = H0 + CHARACTER_HABIT_VIEW_STEP;
constexpr i32 H2 = H1 + CHARACTER_HABIT_VIEW_STEP;
constexpr i32 H3 = H2 + CHARACTER_HABIT_VIEW_STEP;

}  // namespace

// The twelve who sit at the card tables, and the host who presents the collection. Each is a
// different person: age, build, hair, clothes and colours, and habits of their own.
const CharacterInfo characterInfoTable[] = {
    {0, 1, 2200100, 2, "Rosa", "ROSA",
     {{2200100 + H0, 2, "sips her tea"}, {2200100 + H1, 1, "knits a row"}, {2200100 + H2, 2, "pats her bun"}}},
    {1, 1, 2200200, 2, "Duke", "DUKE",
     {{2200200 + H0, 2, "tips his hat"}, {2200200 + H1, 1, "twirls his moustache"},
      {2200200 + H2, 2, "drums his fingers"}}},
    {6, 1, 2200300, 2, "Priya", "PRIYA",
     {{2200300 + H0, 2, "adjusts her glasses"}, {2200300 + H1, 1, "scribbles a note"},
      {2200300 + H2, 2, "looks around"}}},
    {2, 0, 2200400, 2, "Cap'n Gus", "GUS",
     {{2200400 + H0, 2, "puffs his pipe"}, {2200400 + H1, 1, "scratches his beard"},
      {2200400 + H2, 1, "looks through his spyglass"}}},
    {3, 1, 2200500, 2, "Mimi", "MIMI",
     {{2200500 + H0, 2, "fans herself"}, {2200500 + H1, 1, "checks her nails"}, {2200500 + H2, 2, "sips a drink"}}},
    {4, 1, 2200600, 2, "Chester", "CHESTER",
     {{2200600 + H0, 2, "turns his cap"}, {2200600 + H1, 2, "blows a bubble"}, {2200600 + H2, 1, "looks around"}}},
    {7, 1, 2200700, 2, "Olga", "OLGA",
     {{2200700 + H0, 2, "cracks her knuckles"}, {2200700 + H1, 1, "sips her coffee"},
      {2200700 + H2, 2, "drums her fingers"}}},
    {5, 1, 2200800, 2, "Sprocket", "SPROCKET",
     {{2200800 + H0, 2, "spins his antenna"}, {2200800 + H1, 1, "blinks his lights"},
      {2200800 + H2, 2, "looks around"}}},
    {12, 1, 2200900, 2, "Madame Luna", "LUNA",
     {{2200900 + H0, 2, "gazes into her crystal ball"}, {2200900 + H1, 1, "jingles her bangles"},
      {2200900 + H2, 2, "sips her tea"}}},
    {8, 1, 2201000, 2, "Marcel", "MARCEL",
     {{2201000 + H0, 2, "tastes from his spoon"}, {2201000 + H1, 1, "straightens his hat"},
      {2201000 + H2, 2, "twirls his moustache"}}},
    {9, 1, 2201100, 2, "Coach Barb", "BARB",
     {{2201100 + H0, 2, "blows her whistle"}, {2201100 + H1, 1, "checks her stopwatch"},
      {2201100 + H2, 2, "sips from her bottle"}}},
    {10, 1, 2201200, 2, "Professor Ike", "IKE",
     {{2201200 + H0, 2, "polishes his glasses"}, {2201200 + H1, 1, "straightens his bow tie"},
      {2201200 + H2, 2, "reads a page"}, {2201200 + H3, 1, "looks around"}}},
    {22, 0, 2203100, 2, "Zelbo", "ZELBO", {{2203100 + H0, 1, "bows"}, {2203100 + H1, 2, "tips his top hat"}}},
    {-1, 0, 0, 0, "", "", {}},
};

// Not owned. A table put here must end with a record whose id is -1, because the scan has no other
// bound.
const CharacterInfo* characterTable = characterInfoTable;

// Ids do not follow table order (6 comes third), so this searches instead of indexing. The first
// match wins, and negative ids are turned away before the scan.
const CharacterInfo* FindCharacterInfo(i32 characterId)
{
    if (characterId < 0 || !characterTable)
        return nullptr;
    for (const CharacterInfo* info = characterTable; info->id != -1; ++info)
        if (info->id == characterId)
            return info;
    return nullptr;
}

i32 GetNumHabits(i32 characterId)
{
    const CharacterInfo* info = FindCharacterInfo(characterId);
    if (!info)
        return 0;
    i32 n = 0;
    // Unused habit slots are zero, which ends the count: Zelbo gives 2 and Professor Ike 4. The
    // upper bound is needed for a record that fills all 20 slots and so has no ending zero.
    while (n < MAX_CHARACTER_HABITS && info->habits[n].resource != 0)
        ++n;
    return n;
}

i32 GetCharacterInfoView(i32 characterId, bool onLeftHalf)
{
    const CharacterInfo* info = FindCharacterInfo(characterId);
    if (!info)
        return 0;
    // Rosa on the right half gives 2200101; Cap'n Gus has no facing views and gives 2200400 on
    // either side.
    return info->viewBase + (info->facingViews == 1 && !onLeftHalf ? 1 : 0);
}
