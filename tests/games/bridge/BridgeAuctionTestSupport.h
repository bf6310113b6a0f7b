/*
 * Turns short strings into bridge calls and seats so that tests can spell out an auction.
 * MakeCalls splits its text at white space, passes each word through Call and makes the results on
 * the auction in order. A word that is no call records a non-fatal test failure and yields a
 * default BridgeCall.
 */
#pragma once
// Auctions written as text: calls "P", "X", "XX", "1C" .. "7NT" and seats by their letters.
#include "games/bridge/model/BridgeAuction.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

// "P", "X", "XX" or a bid such as "4S", "3NT".
inline BridgeCall Call(const std::string& text)
{
    if (text == "P")
        return BridgeCall(BridgeCall::Pass);
    if (text == "X")
        return BridgeCall(BridgeCall::Double);
    if (text == "XX")
        return BridgeCall(BridgeCall::Redouble);
    // Index 0 is one odd trick, so the level digit less '1' picks the entry: "3NT" gives index 2,
    // ThreeOddTricks, and its rest "NT" matches denomination 4.
    static const BridgeBidOddTricks* const levels[] = {&BridgeBid::OneOddTrick,   &BridgeBid::TwoOddTricks,
                                                       &BridgeBid::ThreeOddTricks, &BridgeBid::FourOddTricks,
                                                       &BridgeBid::FiveOddTricks,  &BridgeBid::SixOddTricks,
                                                       &BridgeBid::SevenOddTricks};
    static const BridgeBidDenomination* const denominationValues[] = {
        &BridgeBid::ClubsDenomination, &BridgeBid::DiamondsDenomination, &BridgeBid::HeartsDenomination,
        &BridgeBid::SpadesDenomination, &BridgeBid::NotrumpDenomination};
    const std::string denominations[] = {"C", "D", "H", "S", "NT"};
    // The size is tested first, so an empty word never reaches text[0].
    if (text.size() < 2 || text[0] < '1' || text[0] > '7') {
        ADD_FAILURE() << "no call " << text;
        return BridgeCall();
    }
    // The whole rest must match: "1N" and "1CC" both fail.
    for (int d = 0; d < 5; ++d)
        if (text.substr(1) == denominations[d])
            return BridgeCall(BridgeBid(*levels[text[0] - '1'], *denominationValues[d]));
    ADD_FAILURE() << "no call " << text;
    return BridgeCall();
}

inline void MakeCalls(BridgeAuction& auction, const std::string& calls)
{
    std::istringstream words(calls);
    std::string word;
    while (words >> word)
        auction.MakeCall(Call(word));
}

inline const char* SeatName(const BridgeSeat& seat)
{
    // Indexed by seat code, so the order must follow the codes 0 to 3.
    const char* names[] = {"N", "E", "S", "W"};
    return names[seat.GetSeatCode()];
}

inline const BridgeSeat& SeatNamed(char name)
{
    switch (name) {
    case 'N': return BridgeSeat::North;
    case 'E': return BridgeSeat::East;
    case 'S': return BridgeSeat::South;
    default: return BridgeSeat::West;
    }
}
