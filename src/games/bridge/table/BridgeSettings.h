#pragma once
// Bridge's block of the player file: the options of the table and the player's statistics, 24
// bytes little-endian, read and written field by field.
#include "base/Types.h"

#include <cstddef>

constexpr int BRIDGE_GAME_ID = 0;
constexpr size_t BRIDGE_SETTINGS_SIZE = 24;
constexpr i32 BRIDGE_SKILL_POOR = 1;

struct BridgeGameSettings {
    u8 m_bAutoClaim = 0;
    u8 m_bReverseHandOrder = 0;
    // 0 own hand, 1 the partnership's when the partner declares, 2 all four hands.
    i16 m_shWhoPlays = 0;
    i32 m_nScoring = 0;
    i32 m_nComputerSkill = 2;
    i32 m_nRubbersWon = 0;
    i32 m_nRubbersLost = 0;
    i32 m_nNetPoints = 0;

    // The block's fields; a missing block reads as the defaults.
    static BridgeGameSettings Read(const u8* pBlock);
    void Write(u8* pBlock) const;
};

// The logged-in player's block through the table context; the defaults when there is none.
BridgeGameSettings ReadBridgeSettings();
// Writes it back (nothing without a block).
void WriteBridgeSettings(const BridgeGameSettings& bgs);
