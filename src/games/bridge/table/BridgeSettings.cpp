/*
 * Copies the player's Bridge options and statistics between their 24-byte block and a struct. Read
 * and Write take the fields in the same order and widths (1 + 1 + 2 + 5 × 4 = 24 bytes), so a
 * change to one must be made in the other.
 */
#include "games/bridge/table/BridgeSettings.h"

#include "base/LittleEndian.h"
#include "card/TableContext.h"

BridgeGameSettings BridgeGameSettings::Read(const u8* pBlock)
{
    BridgeGameSettings bgs;
    // The struct's own initial values are the answer here, so computer skill comes back as 2, not
    // 0.
    if (pBlock == nullptr)
        return bgs;
    LittleEndianReader in(pBlock, BRIDGE_SETTINGS_SIZE);
    bgs.m_bAutoClaim = in.U8();
    bgs.m_bReverseHandOrder = in.U8();
    bgs.m_shWhoPlays = in.I16();
    bgs.m_nScoring = in.I32();
    bgs.m_nComputerSkill = in.I32();
    bgs.m_nRubbersWon = in.I32();
    bgs.m_nRubbersLost = in.I32();
    bgs.m_nNetPoints = in.I32();
    return bgs;
}

void BridgeGameSettings::Write(u8* pBlock) const
{
    if (pBlock == nullptr)
        return;
    LittleEndianWriter out(pBlock, BRIDGE_SETTINGS_SIZE);
    out.U8(m_bAutoClaim);
    out.U8(m_bReverseHandOrder);
    out.I16(m_shWhoPlays);
    out.I32(m_nScoring);
    out.I32(m_nComputerSkill);
    out.I32(m_nRubbersWon);
    out.I32(m_nRubbersLost);
    out.I32(m_nNetPoints);
}

BridgeGameSettings ReadBridgeSettings()
{
    return BridgeGameSettings::Read(GetTableContext().GetGameSpecificSettings(BRIDGE_GAME_ID));
}

void WriteBridgeSettings(const BridgeGameSettings& bgs)
{
    bgs.Write(GetTableContext().GetGameSpecificSettings(BRIDGE_GAME_ID));
}
