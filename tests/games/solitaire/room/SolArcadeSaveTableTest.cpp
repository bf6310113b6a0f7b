// The arcade games' saved rounds at the table: each game entered from the games menu, saved
// through the shell, a copy damaged at its first byte refused with the shell's message, the file
// and the table kept, and the good save restored to the same round.
#include "SolRoomSupport.h"
#include "games/solitaire/rules/ElevenUp.h"
#include "games/solitaire/rules/Fun.h"
#include "games/solitaire/rules/TakeTwo.h"
#include "games/solitaire/rules/Tritowers.h"
#include "games/solitaire/rules/Zip.h"

#include <string>

namespace {

TEST_F(SolRoomTable, EachArcadeRoundSavedIsRefusedWhenDamagedAndRestoredWhole)
{
    struct Case {
        i32 id;
        i32 blockSize;
        const char* name;
    };
    Start();
    for (const Case& c : {Case{TRITOWERS_GAME_ID, TRITOWERS_BLOCK_SIZE, "tritowers"},
                          Case{FUN_GAME_ID, FUN_BLOCK_SIZE, "fun"}, Case{ZIP_GAME_ID, ZIP_BLOCK_SIZE, "zip"},
                          Case{TAKETWO_GAME_ID, TAKETWO_BLOCK_SIZE, "taketwo"},
                          Case{ELEVENUP_GAME_ID, ELEVENUP_BLOCK_SIZE, "elevenup"}}) {
        SCOPED_TRACE(c.name);
        Enter(c.id);
        ASSERT_TRUE(RunUntil(Resting, 600));
        ASSERT_EQ(Solitaire_Game::GameId(), c.id);
        // Before the first play the clock stands, so the restored round is the saved one.
        ExpectDamagedSaveRefused(std::string(c.name) + " first byte", c.blockSize,
                                 [](char* block) { block[0] = static_cast<char>(200); });
        EXPECT_EQ(solGame->round, 1);
    }
}

}  // namespace
