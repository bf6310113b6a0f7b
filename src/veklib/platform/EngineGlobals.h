#pragma once

// Sets the engine's globals and switches to their defaults: the start-up findings (which the
// start-up checks then replace), the resource and drawing switches. Called once before the
// application exists. The allocator's counters are left alone: memory is already in use by
// then, and the counts must match what is freed later.
void InitEngineGlobals();
