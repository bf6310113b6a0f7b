// The one place that names every game and makes its room interface. A built game's row takes its
// id and text base from the game, whose interface answers the rest; a game not built yet has a
// descriptor row of what the shell asks of it before its room exists: key, seats, player limits
// and a settings block (none yet, so that a player file saved now takes the game's defaults once
// its block exists).
#include "games/GameList.h"

#include "games/bridge/table/BridgeRoomInterface.h"
#include "games/canasta/CanastaRecord.h"
#include "games/canasta/CanastaRoomInterface.h"
#include "games/crazyeights/CrazyRecord.h"
#include "games/crazyeights/CrazyRoomInterface.h"
#include "games/cribbage/CribRoomInterface.h"
#include "games/cribbage/CribSettings.h"
#include "games/euchre/EuchreRoomInterface.h"
#include "games/euchre/EuchreSettings.h"
#include "games/gin/GinRoomInterface.h"
#include "games/gin/GinSettings.h"
#include "games/gofish/GoFishRecord.h"
#include "games/gofish/GoFishRoomInterface.h"
#include "games/hearts/HeartsRoomInterface.h"
#include "games/hearts/HeartsSettings.h"
#include "games/memory/MemoryResources.h"
#include "games/memory/MemoryRoomInterface.h"
#include "games/memory/MemorySettings.h"
#include "games/oldmaid/OldMaidRecord.h"
#include "games/oldmaid/OldMaidRoomInterface.h"
#include "games/pinochle/PinochleRoomInterface.h"
#include "games/pinochle/PinochleSettings.h"
#include "games/pitch/PitchRoomInterface.h"
#include "games/pitch/PitchSettings.h"
#include "games/poker/table/PokerRoomInterface.h"
#include "games/poker/table/PokerSettings.h"
#include "games/skat/SkatRoomInterface.h"
#include "games/solitaire/core/SolRoomInterface.h"
#include "games/solitaire/core/SolSettings.h"
#include "games/skat/SkatSettings.h"
#include "games/spades/SpadesRecord.h"
#include "games/spades/SpadesRoomInterface.h"
#include "games/tarot/TarotRecord.h"
#include "games/tarot/TarotRoomInterface.h"
#include "games/war/WarResources.h"
#include "games/war/WarRoomInterface.h"
#include "games/war/WarSettings.h"

namespace {

template <class Interface>
RoomInterface* Make()
{
    return new Interface;
}

constexpr GameListEntry Built(i32 gameId, i32 textBase, RoomInterface* (*make)())
{
    return {gameId, textBase, make, {}, true};
}

constexpr GameListEntry NotBuiltYet(i32 gameId, i32 textBase, const ProvisionalGame& game)
{
    return {gameId, textBase, nullptr, game, false};
}

}  // namespace

constexpr GameListEntry gameList[NUM_GAMES] = {
    Built(BRIDGE_GAME_ID, BRIDGE_TEXT_BASE, Make<BridgeRoomInterface>),
    Built(CANASTA_GAME_ID, CANASTA_TEXT_BASE, Make<CanastaRoomInterface>),
    Built(CRAZY_GAME_ID, CRAZY_TEXT_BASE, Make<CrazyEightsRoomInterface>),
    Built(CRIB_GAME_ID, CRIB_TEXT_BASE, Make<CribRoomInterface>),
    Built(EUCHRE_GAME_ID, EUCHRE_TEXT_BASE, Make<EuchreRoomInterface>),
    Built(GIN_GAME_ID, GIN_TEXT_BASE, Make<GinRoomInterface>),
    Built(GOFISH_GAME_ID, GOFISH_TEXT_BASE, Make<GoFishRoomInterface>),
    Built(HEARTS_GAME_ID, HEARTS_TEXT_BASE, Make<HeartsRoomInterface>),
    Built(MEMORY_GAME_ID, MEMORY_TEXT_BASE, Make<MemoryMatchRoomInterface>),
    Built(OLDMAID_GAME_ID, OLDMAID_TEXT_BASE, Make<OldMaidRoomInterface>),
    Built(PINOCHLE_GAME_ID, PINOCHLE_TEXT_BASE, Make<PinochleRoomInterface>),
    Built(PITCH_GAME_ID, PITCH_TEXT_BASE, Make<PitchRoomInterface>),
    Built(POKER_GAME_ID, POKER_TEXT_BASE, Make<PokerRoomInterface>),
    Built(SKAT_GAME_ID, SKAT_TEXT_BASE, Make<SkatRoomInterface>),
    Built(SOL_GAME_ID, SOL_TEXT_BASE, Make<SolitaireRoomInterface>),
    Built(SPADES_GAME_ID, SPADES_TEXT_BASE, Make<SpadesRoomInterface>),
    Built(TAROT_GAME_ID, TAROT_TEXT_BASE, Make<TarotRoomInterface>),
    Built(WAR_GAME_ID, WAR_TEXT_BASE, Make<WarRoomInterface>),
};

namespace {

constexpr bool InIdOrder()
{
    for (i32 i = 0; i < NUM_GAMES; ++i)
        if (gameList[i].gameId != i)
            return false;
    return true;
}
static_assert(InIdOrder(), "the card shell's table takes the games in id order");

}  // namespace
