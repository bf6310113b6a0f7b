/*
 * Turns short text into the values a rubber takes, and a rubber's packed score words back into
 * short text, so tests can state both as strings. Tests describe play as Deal entries, pass each
 * contract through C to RecordDeal, then compare what Words returns. A passed-out deal has no text
 * form for C and uses kPassed instead.
 */
#pragma once
// Contracts written as the score sheet writes them, and a rubber's score words as text.
#include "games/bridge/model/BridgeRubber.h"

#include <string>
#include <vector>

inline const BridgeSide& NS = BridgeSide::NorthSouth;
inline const BridgeSide& EW = BridgeSide::EastWest;

// Indexed by the level digit itself; 0 is no level and has no entry to dereference.
const BridgeBidOddTricks* const kLevels[8] = {nullptr,
                                              &BridgeBid::OneOddTrick,
                                              &BridgeBid::TwoOddTricks,
                                              &BridgeBid::ThreeOddTricks,
                                              &BridgeBid::FourOddTricks,
                                              &BridgeBid::FiveOddTricks,
                                              &BridgeBid::SixOddTricks,
                                              &BridgeBid::SevenOddTricks};

// "4S", "7NXX", "1CX": a contract as the score sheet writes it.
inline BridgeContract C(const std::string& text)
{
    // Any letter other than C, D, H or S leaves notrump standing.
    const BridgeBidDenomination* denomination = &BridgeBid::NotrumpDenomination;
    switch (text[1]) {
    case 'C': denomination = &BridgeBid::ClubsDenomination; break;
    case 'D': denomination = &BridgeBid::DiamondsDenomination; break;
    case 'H': denomination = &BridgeBid::HeartsDenomination; break;
    case 'S': denomination = &BridgeBid::SpadesDenomination; break;
    default: break;
    }
    const std::string doubling = text.substr(2);
    const BridgeContractType& type = doubling == "XX" ? BridgeContract::Redoubled
                                     : doubling == "X" ? BridgeContract::Doubled
                                                       : BridgeContract::Undoubled;
    return BridgeContract(type, BridgeBid(*kLevels[text[0] - '0'], *denomination));
}

const BridgeContract kPassed;

// The score words from index `from` on, as "NS TRICK 120 @1".
inline std::vector<std::string> Words(const BridgeRubber& br, u16 from = 0)
{
    static const char* kinds[8] = {"?", "TRICK", "OVER", "UNDER", "HONORS", "DOUBLE", "SLAM", "RUBBER"};
    std::vector<std::string> words;
    for (u16 i = from; i < br.GetScoreCount(); ++i) {
        // From the top: points in the high 16 bits, the side in bit 15, the kind in the next three
        // and the deal number in the low 12. 0x00789001 reads "EW TRICK 120 @1".
        const u32 w = br.GetScoreWord(i);
        words.push_back(std::string((w & 0x8000u) ? "EW " : "NS ") + kinds[(w >> 12) & 7u] + " " +
                        std::to_string(w >> 16) + " @" + std::to_string(w & 0x0FFFu));
    }
    return words;
}

struct Deal {
    const BridgeSide* side;
    const char* contract;
    // Tricks taken in all, not those above six.
    i16 tricks;
};

