/*
 * Resets a card's analysis fields and writes its lines for the move log. LogLine builds the text
 * and Log sends it to the debug output.
 */
#include "games/gin/GinCard.h"

#include "base/Assert.h"
#include "base/DebugOutput.h"

#include <cstdio>

namespace {

const char* const rankNames[13] = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "Ja", "Qu", "Ki"};
const char* const suitNames[4] = {"Sp", "Cl", "Di", "He"};

const char* RankName(i32 rank) { return rank >= 1 && rank <= 13 ? rankNames[rank - 1] : "??"; }
const char* SuitName(i32 suit) { return suit >= 0 && suit <= 3 ? suitNames[suit] : "??"; }

}  // namespace

// Leaves rank, suit, owner, keepValue and threatValue alone, so the card stays the same card and
// its discard scores survive.
void GinCard::ClearAnalysis()
{
    runId = 0;
    setId = 0;
    trialMeldId = 0;
    layOffMeld = nullptr;
    meldId = 0;
    deadwoodFlag = 0;
    spareCard = 0;
}

std::string GinCard::LogLine(i32 kind) const
{
    char line[128] = "";
    switch (kind) {
    case 1:
        std::snprintf(line, sizeof line, "   Picked up the %s of %s.\n", RankName(rank), SuitName(suit));
        break;
    case 2:
        std::snprintf(line, sizeof line, "   Discarded the %s of %s.\n", RankName(rank), SuitName(suit));
        break;
    case 3:
        std::snprintf(line, sizeof line, "    %s %s     %i     %03i       %03i       %03i    %03i       %i\n",
                      RankName(rank), SuitName(suit), deadwoodFlag, meldId, trialMeldId, setId, runId,
                      spareCard);
        break;
    default:
        // An unknown kind leaves the line empty, and Log then prints nothing.
        VEK_ASSERT(false, "card\\Gincard");
        break;
    }
    return line;
}

void GinCard::Log(i32 kind) const
{
    const std::string line = LogLine(kind);
    if (!line.empty())
        DebugPrintf("%s", line.c_str());
}
