#pragma once
#include "games/poker/ai/PokerThing.h"
