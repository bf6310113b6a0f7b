#pragma once
#include "veklib/vekFeature.h"

// A part that a widget makes in its constructor belongs to the widget alone: it leaves the list
// of features waiting to be placed, so that a room switch's sweep of that list never deletes it
// before its owner does.
inline void KeepAsOwnedPart(vekFeature* part)
{
    if (!part->IsInitialised())
        pendingFeatures.Remove(part);
}
