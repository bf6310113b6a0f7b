#include "games/hearts/HeartsThing.h"
