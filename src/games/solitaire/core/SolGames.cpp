/*
 * Answers questions about a solitaire game from its id alone: its name, its group and its help
 * topic. The groups are plain id ranges, 0 to 34, 35 to 44 and 45 to 49, written out both in the
 * range lookup and in the tests below, so a change to one must be made in the others. The name and
 * help lookups take the id as given and report -1, while the group tests first turn -1 into the
 * current game.
 */
#include "games/solitaire/core/SolGames.h"

#include "base/Assert.h"
#include "base/MessageTexts.h"
#include "games/solitaire/core/SolSettings.h"

namespace {

constexpr i32 kFirstNameText = SOL_TEXT_BASE + 1;

// Indexed by game id, so the order of the entries matters: id 5 gives 17.
constexpr i32 kHelpTopics[SOL_NUM_GAMES] = {
    14,  15,  120, 16,  140, 17,  18,  19,  20,  150, 21,  22,  23,  24,  170, 25,  26,
    27,  190, 28,  29,  30,  31,  32,  33,  34,  35,  36,  37,  38,  39,  40,  41,  42,
    43,  100, 110, 130, 160, 180, 200, 210, 220, 230, 240, 290, 260, 270, 280, 250,
};

bool IsGameId(i32 id) { return id >= 0 && id < SOL_NUM_GAMES; }

i32 Resolve(i32 id) { return id == -1 ? GetSolGameType() : id; }

}  // namespace

const char* GetSolGameName(i32 id)
{
    if (!IsGameId(id)) {
        VEK_ASSERT(false, "card\\solroominterface");
        return "";
    }
    return GetText(kFirstNameText + id);
}

void GetSolGameGroupRange(i32 group, i32* first, i32* last)
{
    i32 from = 0, to = 34;
    switch (group) {
    case SOL_GROUP_CLASSIC:
        break;
    case SOL_GROUP_TWO_DECKS:
        from = 35, to = 44;
        break;
    case SOL_GROUP_ARCADE:
        from = 45, to = 49;
        break;
    default:
        VEK_ASSERT(false, "card\\solroominterface");
        break;
    }
    if (first)
        *first = from;
    if (last)
        *last = to;
}

i32 GetSolGameGroup(i32 id)
{
    id = Resolve(id);
    // An id outside 0 to 49 is not reported here but counts as classic, so 60 gives the classic
    // group.
    return id >= 35 && id <= 44 ? SOL_GROUP_TWO_DECKS : id >= 45 && id <= 49 ? SOL_GROUP_ARCADE : SOL_GROUP_CLASSIC;
}

bool IsTwoDeckSolGame(i32 id)
{
    id = Resolve(id);
    return id >= 35 && id <= 44;
}

bool IsArcadeSolGame(i32 id)
{
    id = Resolve(id);
    return id >= 45 && id <= 49;
}

bool IsClassicSolGame(i32 id) { return !IsTwoDeckSolGame(id) && !IsArcadeSolGame(id); }

i32 GetSolGameHelpTopic(i32 id)
{
    if (!IsGameId(id)) {
        VEK_ASSERT(false, "card\\solroom");
        return SOL_TEXT_BASE;
    }
    return kHelpTopics[id];
}
