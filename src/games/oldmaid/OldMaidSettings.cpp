/*
 * Converts the settings to and from their stored bytes; Load and Store must visit the fields in
 * the same order, or saved values would change places.
 */
#include "games/oldmaid/OldMaidSettings.h"

#include "base/LittleEndian.h"

OldMaidGameSettings OldMaidGameSettings::Load(const u8* block)
{
    OldMaidGameSettings s;
    if (!block)
        return s;
    LittleEndianReader in(block, OLDMAID_SETTINGS_SIZE);
    s.showHints = in.U32();
    s.gamesPlayed = in.I32();
    s.timesTroll = in.I32();
    return s;
}

void OldMaidGameSettings::Store(u8* block) const
{
    if (!block)
        return;
    LittleEndianWriter out(block, OLDMAID_SETTINGS_SIZE);
    out.U32(showHints);
    out.I32(gamesPlayed);
    out.I32(timesTroll);
}
