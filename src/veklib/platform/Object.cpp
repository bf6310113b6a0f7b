/*
 * Defines the counters behind Object: creation raises both, destruction lowers only objectsAlive.
 */
#include "veklib/platform/Object.h"

i32 objectsCreated = 0;
i32 objectsAlive = 0;
