#pragma once
// The War flow at the headless table: the test table's state, the game flow, the computer
// player and the headless host in the globals the flow uses while the fixture lives.
#include "WarTestSupport.h"
#include "games/war/WarAI.h"
#include "games/war/WarGame.h"
#include "games/war/WarHeadless.h"
#include "base/MessageTexts.h"

#include <cstdlib>

class WarFlowTable : public WarTable {
public:
    void SetUp() override
    {
        WarTable::SetUp();
        // The game-over message takes the program's texts.
        const char* source = std::getenv("ZELBO_SOURCE_DIR");
        ASSERT_TRUE(source && LoadStringsFromFile((std::string(source) + "/assets/strings.txt").c_str()));
        warState = &state;
        warGame = &game;
        warAI = &ai;
        host.SetFlow(&game);
    }
    void TearDown() override
    {
        warState = nullptr;
        warGame = nullptr;
        warAI = nullptr;
        FreeStrings();
        WarTable::TearDown();
    }

    WarHeadlessHost host;
    WarGame game{host};
    WarAI ai;
};
