#pragma once
// A partnership's calls since the auction's first bid as one 32-bit line code: one hex digit a
// call, the first call highest. A bid is coded relative to the same partnership's previous bid
// (its denomination, at the cheapest level, or that many levels higher), so one bidding line has
// one value whatever the opponents did in between. The auction's reader and the written names
// (`BridgeLine("1C1D")`) go through the same builder, so the two can never disagree.
#include "base/Types.h"

#include <cstdio>
#include <string>

// The partnership has made no call since the first bid, or nobody has bid yet.
inline constexpr u32 LINE_OPEN = 0;
// A line that needed more than eight digits.
inline constexpr u32 LINE_OVERFLOWED = 0xFFFFFFFFu;

class BridgeLineBuilder {
public:
    static constexpr u32 PASS_DIGIT = 0xE;
    static constexpr u32 DOUBLE_DIGIT = 0xB;
    static constexpr u32 REDOUBLE_DIGIT = 0xC;
    static constexpr u32 JUMP_DIGIT = 0xD;

    constexpr void AddPass() { Append(PASS_DIGIT); }
    constexpr void AddDouble() { Append(DOUBLE_DIGIT); }
    constexpr void AddRedouble() { Append(REDOUBLE_DIGIT); }

    // nLevel 1..7, nDenomination 1 clubs .. 5 notrump.
    constexpr void AddBid(int nLevel, int nDenomination)
    {
        int nJumps = 0;
        if (nLevel != m_nPreviousLevel)
            nJumps = nDenomination > m_nPreviousDenomination ? nLevel - m_nPreviousLevel
                                                             : nLevel - m_nPreviousLevel - 1;
        for (int n = 1; n < nJumps; ++n)
            Append(JUMP_DIGIT);
        Append(static_cast<u32>(nJumps == 0 ? nDenomination : nDenomination + 5));
        m_nPreviousLevel = nLevel;
        m_nPreviousDenomination = nDenomination;
    }

    constexpr u32 GetValue() const { return m_bOverflow ? LINE_OVERFLOWED : m_uValue; }

private:
    constexpr void Append(u32 uDigit)
    {
        // Eight digits fill the word; a ninth would push the first out.
        if (m_uValue >= 0x10000000u)
            m_bOverflow = true;
        m_uValue = m_uValue * 16u + uDigit;
    }

    u32 m_uValue = 0;
    bool m_bOverflow = false;
    // The first bid of a line is measured against level 0 in notrump.
    int m_nPreviousLevel = 0;
    int m_nPreviousDenomination = 5;
};

// Reads a written line: calls in order without separators, Pa, Db, Rd and bids 1C .. 7N
// ("1C1D", "PaDb1H"); "OPEN" is the empty line. False for a text that is no line, or whose own
// bids do not rise.
constexpr bool ReadBridgeLine(const char* szLine, u32& uValue)
{
    uValue = LINE_OPEN;
    if (szLine[0] == 'O' && szLine[1] == 'P' && szLine[2] == 'E' && szLine[3] == 'N' && szLine[4] == 0)
        return true;
    if (szLine[0] == 0)
        return false;
    BridgeLineBuilder bllLine;
    int nPreviousLevel = 0;
    int nPreviousDenomination = 5;
    for (const char* p = szLine; *p != 0; p += 2) {
        if (p[1] == 0)
            return false;
        if (p[0] == 'P' && p[1] == 'a') {
            bllLine.AddPass();
        } else if (p[0] == 'D' && p[1] == 'b') {
            bllLine.AddDouble();
        } else if (p[0] == 'R' && p[1] == 'd') {
            bllLine.AddRedouble();
        } else if (p[0] >= '1' && p[0] <= '7') {
            const char cDenomination = p[1];
            const int nDenomination = cDenomination == 'C'   ? 1
                                      : cDenomination == 'D' ? 2
                                      : cDenomination == 'H' ? 3
                                      : cDenomination == 'S' ? 4
                                      : cDenomination == 'N' ? 5
                                                             : 0;
            const int nLevel = p[0] - '0';
            // A lower bid would quietly spell another line.
            if (nDenomination == 0 || nLevel * 8 + nDenomination <= nPreviousLevel * 8 + nPreviousDenomination)
                return false;
            bllLine.AddBid(nLevel, nDenomination);
            nPreviousLevel = nLevel;
            nPreviousDenomination = nDenomination;
        } else {
            return false;
        }
    }
    uValue = bllLine.GetValue();
    return true;
}

namespace bridge_line_detail {
// Not constexpr: reaching it while a name is read makes the name a compile error.
inline void NotALineName() {}
}  // namespace bridge_line_detail

// The value of a written line, read while compiling; a text that is no line does not compile.
consteval u32 BridgeLine(const char* szLine)
{
    u32 uValue = 0;
    if (!ReadBridgeLine(szLine, uValue))
        bridge_line_detail::NotALineName();
    return uValue;
}

inline constexpr u32 LINE_Pa = BridgeLine("Pa");

// A line code written back as its calls ("1C1D", "OPEN" for the empty line); a value no line
// can have, the overflowed one included, is written in hexadecimal ("0x1D").
inline std::string BridgeLineText(u32 uLine)
{
    char szHex[16];
    std::snprintf(szHex, sizeof szHex, "0x%X", uLine);
    if (uLine == LINE_OPEN)
        return "OPEN";
    // Each bid is the denomination at the cheapest level above the line's last bid, lifted by
    // the jump digits before it.
    std::string sText;
    int nLevel = 0;
    int nDenomination = 5;
    int nJumps = 0;
    for (int nShift = 28; nShift >= 0; nShift -= 4) {
        const u32 uDigit = (uLine >> nShift) & 0xFu;
        if (sText.empty() && nJumps == 0 && uDigit == 0)
            continue;
        if (uDigit == BridgeLineBuilder::JUMP_DIGIT) {
            ++nJumps;
        } else if (uDigit >= 1 && uDigit <= 10) {
            const int nBidDenomination = uDigit > 5 ? static_cast<int>(uDigit) - 5 : static_cast<int>(uDigit);
            const int nExtra = uDigit > 5 ? nJumps + 1 : nJumps;
            nLevel = (nBidDenomination > nDenomination ? nLevel : nLevel + 1) + nExtra;
            nDenomination = nBidDenomination;
            nJumps = 0;
            if (nLevel > 7)
                return szHex;
            sText += static_cast<char>('0' + nLevel);
            sText += "CDHSN"[nDenomination - 1];
        } else if (nJumps == 0 && uDigit == BridgeLineBuilder::PASS_DIGIT) {
            sText += "Pa";
        } else if (nJumps == 0 && uDigit == BridgeLineBuilder::DOUBLE_DIGIT) {
            sText += "Db";
        } else if (nJumps == 0 && uDigit == BridgeLineBuilder::REDOUBLE_DIGIT) {
            sText += "Rd";
        } else {
            return szHex;
        }
    }
    return nJumps == 0 ? sText : std::string(szHex);
}
