#include "games/hearts/HeartsThing.h"
#include "games/spades/SpadesThing.h"
#include "card/Card.h"
