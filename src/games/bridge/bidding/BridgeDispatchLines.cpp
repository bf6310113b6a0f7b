// The members that hand each contested own line to its dispatcher, and the list the census and
// the tests walk.
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/bidding/BridgeDispatchDoubled.h"
#include "games/bridge/bidding/BridgeDispatchOneBid.h"
#include "games/bridge/bidding/BridgeDispatchMinorPairs.h"
#include "games/bridge/bidding/BridgeDispatchMajorPairs.h"
#include "games/bridge/bidding/BridgeDispatchNotrumpPairs.h"
#include "games/bridge/bidding/BridgeDispatchTwoLevelPairs.h"
#include "games/bridge/bidding/BridgeDispatchHigherPairs.h"

namespace {

// Ties every own-line dispatcher to one player member and to one shared list. A member passes the
// player, the auction situation and its fixed dispatcher to BridgeRunLineDispatcher; it keeps no
// state and does not consult the list. The list serves lookups by line code and callers that walk
// all entries, so a new dispatcher is found that way only once it is entered here. Lines of one
// own call have void members, and lines of two calls return the runner's result as bool. Partners
// call in turn, so the second call of a line comes from the partner of the first caller.
const BridgeLineDispatcher* const kDispatchers[] = {
    &bridge_routes_doubled::kDispatchDb,
    &bridge_routes_doubled::kDispatchDbPa,
    &bridge_routes_doubled::kDispatchDb1D,
    &bridge_routes_doubled::kDispatchDb1H,
    &bridge_routes_doubled::kDispatchDb1S,
    &bridge_routes_doubled::kDispatchDb1N,
    &bridge_routes_doubled::kDispatchDb2C,
    &bridge_routes_doubled::kDispatchDb2D,
    &bridge_routes_doubled::kDispatchDb2H,
    &bridge_routes_doubled::kDispatchDb2S,
    &bridge_routes_doubled::kDispatchDb2N,
    &bridge_routes_doubled::kDispatchDb3C,
    &bridge_routes_doubled::kDispatchDb3D,
    &bridge_routes_doubled::kDispatchDb3H,
    &bridge_routes_doubled::kDispatchDb3S,
    &bridge_routes_one_bid::kDispatch1C,
    &bridge_routes_one_bid::kDispatch1D,
    &bridge_routes_one_bid::kDispatch1H,
    &bridge_routes_one_bid::kDispatch1S,
    &bridge_routes_one_bid::kDispatch1N,
    &bridge_routes_one_bid::kDispatch2C,
    &bridge_routes_one_bid::kDispatch2D,
    &bridge_routes_one_bid::kDispatch2H,
    &bridge_routes_one_bid::kDispatch2S,
    &bridge_routes_one_bid::kDispatch2N,
    &bridge_routes_one_bid::kDispatch3C,
    &bridge_routes_one_bid::kDispatch3D,
    &bridge_routes_one_bid::kDispatch3H,
    &bridge_routes_one_bid::kDispatch3S,
    &bridge_routes_minor_pairs::kDispatch1CDb,
    &bridge_routes_minor_pairs::kDispatch1CRd,
    &bridge_routes_minor_pairs::kDispatch1C1D,
    &bridge_routes_minor_pairs::kDispatch1C1H,
    &bridge_routes_minor_pairs::kDispatch1C1S,
    &bridge_routes_minor_pairs::kDispatch1C1N,
    &bridge_routes_minor_pairs::kDispatch1C2C,
    &bridge_routes_minor_pairs::kDispatch1C2D,
    &bridge_routes_minor_pairs::kDispatch1C2H,
    &bridge_routes_minor_pairs::kDispatch1C2S,
    &bridge_routes_minor_pairs::kDispatch1C2N,
    &bridge_routes_minor_pairs::kDispatch1C3C,
    &bridge_routes_minor_pairs::kDispatch1C3D,
    &bridge_routes_minor_pairs::kDispatch1C3H,
    &bridge_routes_minor_pairs::kDispatch1C3S,
    &bridge_routes_minor_pairs::kDispatch1DDb,
    &bridge_routes_minor_pairs::kDispatch1DRd,
    &bridge_routes_minor_pairs::kDispatch1D1H,
    &bridge_routes_minor_pairs::kDispatch1D1S,
    &bridge_routes_minor_pairs::kDispatch1D1N,
    &bridge_routes_minor_pairs::kDispatch1D2D,
    &bridge_routes_minor_pairs::kDispatch1D2C,
    &bridge_routes_minor_pairs::kDispatch1D2H,
    &bridge_routes_minor_pairs::kDispatch1D2S,
    &bridge_routes_minor_pairs::kDispatch1D2N,
    &bridge_routes_minor_pairs::kDispatch1D3C,
    &bridge_routes_minor_pairs::kDispatch1D3D,
    &bridge_routes_minor_pairs::kDispatch1D3H,
    &bridge_routes_minor_pairs::kDispatch1D3S,
    &bridge_routes_major_pairs::kDispatch1HDb,
    &bridge_routes_major_pairs::kDispatch1HRd,
    &bridge_routes_major_pairs::kDispatch1H1S,
    &bridge_routes_major_pairs::kDispatch1H1N,
    &bridge_routes_major_pairs::kDispatch1H2H,
    &bridge_routes_major_pairs::kDispatch1H2C,
    &bridge_routes_major_pairs::kDispatch1H2D,
    &bridge_routes_major_pairs::kDispatch1H2S,
    &bridge_routes_major_pairs::kDispatch1H2N,
    &bridge_routes_major_pairs::kDispatch1H3C,
    &bridge_routes_major_pairs::kDispatch1H3D,
    &bridge_routes_major_pairs::kDispatch1H3H,
    &bridge_routes_major_pairs::kDispatch1H3S,
    &bridge_routes_major_pairs::kDispatch1SDb,
    &bridge_routes_major_pairs::kDispatch1SRd,
    &bridge_routes_major_pairs::kDispatch1S1N,
    &bridge_routes_major_pairs::kDispatch1S2S,
    &bridge_routes_major_pairs::kDispatch1S2C,
    &bridge_routes_major_pairs::kDispatch1S2D,
    &bridge_routes_major_pairs::kDispatch1S2H,
    &bridge_routes_major_pairs::kDispatch1S2N,
    &bridge_routes_major_pairs::kDispatch1S3C,
    &bridge_routes_major_pairs::kDispatch1S3D,
    &bridge_routes_major_pairs::kDispatch1S3H,
    &bridge_routes_major_pairs::kDispatch1S3S,
    &bridge_routes_notrump_pairs::kDispatch1NDb,
    &bridge_routes_notrump_pairs::kDispatch1NRd,
    &bridge_routes_notrump_pairs::kDispatch1N2C,
    &bridge_routes_notrump_pairs::kDispatch1N2D,
    &bridge_routes_notrump_pairs::kDispatch1N2H,
    &bridge_routes_notrump_pairs::kDispatch1N2S,
    &bridge_routes_notrump_pairs::kDispatch1N2N,
    &bridge_routes_notrump_pairs::kDispatch1N3C,
    &bridge_routes_notrump_pairs::kDispatch1N3D,
    &bridge_routes_notrump_pairs::kDispatch1N3H,
    &bridge_routes_notrump_pairs::kDispatch1N3S,
    &bridge_routes_two_level_pairs::kDispatch2CDb,
    &bridge_routes_two_level_pairs::kDispatch2CRd,
    &bridge_routes_two_level_pairs::kDispatch2C3D,
    &bridge_routes_two_level_pairs::kDispatch2DDb,
    &bridge_routes_two_level_pairs::kDispatch2DRd,
    &bridge_routes_two_level_pairs::kDispatch2D3D,
    &bridge_routes_two_level_pairs::kDispatch2D3S,
    &bridge_routes_two_level_pairs::kDispatch2HDb,
    &bridge_routes_two_level_pairs::kDispatch2HRd,
    &bridge_routes_two_level_pairs::kDispatch2SDb,
    &bridge_routes_two_level_pairs::kDispatch2SRd,
    &bridge_routes_two_level_pairs::kDispatch2C2D,
    &bridge_routes_two_level_pairs::kDispatch2C2H,
    &bridge_routes_two_level_pairs::kDispatch2C2S,
    &bridge_routes_two_level_pairs::kDispatch2C2N,
    &bridge_routes_two_level_pairs::kDispatch2C3C,
    &bridge_routes_two_level_pairs::kDispatch2C3H,
    &bridge_routes_two_level_pairs::kDispatch2C3S,
    &bridge_routes_two_level_pairs::kDispatch2D2H,
    &bridge_routes_two_level_pairs::kDispatch2D2S,
    &bridge_routes_two_level_pairs::kDispatch2D2N,
    &bridge_routes_two_level_pairs::kDispatch2D3C,
    &bridge_routes_two_level_pairs::kDispatch2D3H,
    &bridge_routes_two_level_pairs::kDispatch2H2S,
    &bridge_routes_two_level_pairs::kDispatch2H2N,
    &bridge_routes_two_level_pairs::kDispatch2H3C,
    &bridge_routes_two_level_pairs::kDispatch2H3D,
    &bridge_routes_two_level_pairs::kDispatch2H3H,
    &bridge_routes_two_level_pairs::kDispatch2H3S,
    &bridge_routes_two_level_pairs::kDispatch2S2N,
    &bridge_routes_two_level_pairs::kDispatch2S3C,
    &bridge_routes_two_level_pairs::kDispatch2S3D,
    &bridge_routes_two_level_pairs::kDispatch2S3H,
    &bridge_routes_two_level_pairs::kDispatch2S3S,
    &bridge_routes_higher_pairs::kDispatch2NDb,
    &bridge_routes_higher_pairs::kDispatch2NRd,
    &bridge_routes_higher_pairs::kDispatch2N3C,
    &bridge_routes_higher_pairs::kDispatch2N3D,
    &bridge_routes_higher_pairs::kDispatch2N3H,
    &bridge_routes_higher_pairs::kDispatch2N3S,
    &bridge_routes_higher_pairs::kDispatch3CDb,
    &bridge_routes_higher_pairs::kDispatch3CRd,
    &bridge_routes_higher_pairs::kDispatch3C3D,
    &bridge_routes_higher_pairs::kDispatch3C3H,
    &bridge_routes_higher_pairs::kDispatch3C3S,
    &bridge_routes_higher_pairs::kDispatch3DDb,
    &bridge_routes_higher_pairs::kDispatch3DRd,
    &bridge_routes_higher_pairs::kDispatch3D3H,
    &bridge_routes_higher_pairs::kDispatch3D3S,
    &bridge_routes_higher_pairs::kDispatch3HDb,
    &bridge_routes_higher_pairs::kDispatch3HRd,
    &bridge_routes_higher_pairs::kDispatch3H3S,
    &bridge_routes_higher_pairs::kDispatch3SDb,
    &bridge_routes_higher_pairs::kDispatch3SRd,
};

// The line after a leading pass.
u32 PassTwinOf(u32 uLine)
{
    // Counts the hex digits up to the highest one that is not zero. For 0x56 the loop sees 0x56
    // and 0x5 and then stops, so the count is 2. A zero in the top place would not be counted, and
    // a line of 0 gives a count of 0.
    int nDigits = 0;
    // The shift works on a copy, since uLine is still needed whole for the result. The type is
    // unsigned, so zeros come in from the left and the loop ends after at most 8 rounds.
    for (u32 u = uLine; u != 0; u >>= 4)
        ++nDigits;
    // The pass digit 0xE goes just above the existing digits, because earlier calls sit in higher
    // digits. With 0x56 the result is 0xE00 | 0x56 = 0xE56. Seven digits still fit, as 0xE then
    // lands in the top four bits. With eight there is no room, and a shift by 32 would be
    // undefined for a 32-bit value, so the count is tested before the shift is evaluated.
    return nDigits >= 8 ? LINE_OVERFLOWED : (0xEu << (4 * nDigits)) | uLine;
}

}  // namespace

// Returns a pointer to the first entry and the entry count, not a copy. The array has static
// storage and holds only addresses of constants, so the view stays valid for the whole run. The
// count comes from the array itself and follows when entries are added.
BridgeLineDispatchers GetBridgeLineDispatchers() { return {kDispatchers, std::size(kDispatchers)}; }

// Accepts a line either as stored or with one pass in front, and returns the shared dispatcher for
// both. The caller gets a pointer to a constant that it does not own, or null when no entry fits,
// so the result has to be tested before use.
const BridgeLineDispatcher* FindBridgeLineDispatcher(u32 uOwnLine)
{
    // A linear scan that returns the first match. The order of the list would matter only if two
    // entries answered to the same line, so entries can be grouped by opening call without
    // affecting the result.
    for (const BridgeLineDispatcher* p : kDispatchers)
        if (p->auOwnLines[0] == uOwnLine || PassTwinOf(p->auOwnLines[0]) == uOwnLine)
            return p;
    // Reached for an own line that has no entry, such as one of three own calls without a leading
    // pass.
    return nullptr;
}

// A lone double is the own side's only call, so what the runner returns is dropped here, unlike in
// the two-call lines that follow.
void BridgeSAYCPlayerAI::DispatchLine_Db(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_doubled::kDispatchDb);
}

// The doubler's partner has passed, so when the turn comes round again it is the doubler who acts.
// The result of the runner goes back to the caller.
bool BridgeSAYCPlayerAI::DispatchLine_DbPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_doubled::kDispatchDbPa);
}

// 1D is a legal answer to the double only while the highest opposing bid is 1C, since any other
// bid would be equal to it or above it.
bool BridgeSAYCPlayerAI::DispatchLine_Db1D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_doubled::kDispatchDb1D);
}

// Here the highest opposing bid can be 1C or 1D. The own line is the same for both, so only the
// opposing calls tell them apart.
bool BridgeSAYCPlayerAI::DispatchLine_Db1H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_doubled::kDispatchDb1H);
}

bool BridgeSAYCPlayerAI::DispatchLine_Db1S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_doubled::kDispatchDb1S);
}

// Notrump ranks above the four suits on its level, so any one-level suit bid can lie under this
// answer.
bool BridgeSAYCPlayerAI::DispatchLine_Db1N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_doubled::kDispatchDb1N);
}

// The answer moves to the two level, which is forced after 1D, 1H, 1S or 1N but is a choice after
// 1C only in the sense of bidding the doubled suit.
bool BridgeSAYCPlayerAI::DispatchLine_Db2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_doubled::kDispatchDb2C);
}

bool BridgeSAYCPlayerAI::DispatchLine_Db2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_doubled::kDispatchDb2D);
}

// After an opposing 1S this is the cheapest heart bid, while after 1C or 1D it skips a level. The
// line code is the same in both cases.
bool BridgeSAYCPlayerAI::DispatchLine_Db2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_doubled::kDispatchDb2H);
}

bool BridgeSAYCPlayerAI::DispatchLine_Db2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_doubled::kDispatchDb2S);
}

// Every dispatcher has the same type, so naming the wrong constant in one of these bodies would
// still compile. The suffix of the member and of the constant must agree.
bool BridgeSAYCPlayerAI::DispatchLine_Db2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_doubled::kDispatchDb2N);
}

// 3C can be a jump over a one-level opening or the cheapest club bid over an opposing 2D, 2H, 2S
// or 2N.
bool BridgeSAYCPlayerAI::DispatchLine_Db3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_doubled::kDispatchDb3C);
}

bool BridgeSAYCPlayerAI::DispatchLine_Db3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_doubled::kDispatchDb3D);
}

bool BridgeSAYCPlayerAI::DispatchLine_Db3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_doubled::kDispatchDb3H);
}

// The highest own answer to a double that has a dispatcher here; the opposing side can have bid up
// to 3H beneath it.
bool BridgeSAYCPlayerAI::DispatchLine_Db3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_doubled::kDispatchDb3S);
}

// 1C is the lowest bid there is, so no opposing bid can have come before it. In a contested
// auction the other side has come in afterwards.
void BridgeSAYCPlayerAI::DispatchLine_1C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_one_bid::kDispatch1C);
}

// Only 1C ranks below 1D, so this is either an opening bid or an overcall of 1C. The line code
// does not say which.
void BridgeSAYCPlayerAI::DispatchLine_1D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_one_bid::kDispatch1D);
}

void BridgeSAYCPlayerAI::DispatchLine_1H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_one_bid::kDispatch1H);
}

// The own side may have opened 1S or overcalled 1C, 1D or 1H with it; all of these arrive here
// under the same line.
void BridgeSAYCPlayerAI::DispatchLine_1S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_one_bid::kDispatch1S);
}

// As an overcall this can follow any one-level suit bid. As an opening it has at most passes in
// front of it.
void BridgeSAYCPlayerAI::DispatchLine_1N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_one_bid::kDispatch1N);
}

// After an opposing 1D or higher one-level bid this is the cheapest club overcall, and without one
// it is an opening. Both share the dispatcher.
void BridgeSAYCPlayerAI::DispatchLine_2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_one_bid::kDispatch2C);
}

void BridgeSAYCPlayerAI::DispatchLine_2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_one_bid::kDispatch2D);
}

// Void like the other lines of one call, so a caller cannot learn from this member what the runner
// returned.
void BridgeSAYCPlayerAI::DispatchLine_2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_one_bid::kDispatch2H);
}

void BridgeSAYCPlayerAI::DispatchLine_2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_one_bid::kDispatch2S);
}

// Once partner answers at the three level, the line grows by a call and belongs to the two-notrump
// pairs instead, for example 2N3C.
void BridgeSAYCPlayerAI::DispatchLine_2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_one_bid::kDispatch2N);
}

// Over an opposing 2D to 2N this is the cheapest club bid, and over a lower opening it leaves out
// a level.
void BridgeSAYCPlayerAI::DispatchLine_3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_one_bid::kDispatch3C);
}

void BridgeSAYCPlayerAI::DispatchLine_3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_one_bid::kDispatch3D);
}

void BridgeSAYCPlayerAI::DispatchLine_3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_one_bid::kDispatch3H);
}

// The last of the one-call lines. The members below all describe two own calls and hand the
// runner's result back.
void BridgeSAYCPlayerAI::DispatchLine_3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_one_bid::kDispatch3S);
}

// Partner can double only if the opponent between them bid something, 1D or higher. After a pass
// or a double there would be no opposing bid to double.
bool BridgeSAYCPlayerAI::DispatchLine_1CDb(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_minor_pairs::kDispatch1CDb);
}

// The opponent who sat between the partners must have doubled 1C, as no other call leaves a
// redouble open.
bool BridgeSAYCPlayerAI::DispatchLine_1CRd(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_minor_pairs::kDispatch1CRd);
}

// No bid lies between 1C and 1D, so the opposing call in between is a pass or a double.
bool BridgeSAYCPlayerAI::DispatchLine_1C1D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_minor_pairs::kDispatch1C1D);
}

// An opposing 1D can stand between these calls. It is not part of the own line and shows only in
// the opposing calls.
bool BridgeSAYCPlayerAI::DispatchLine_1C1H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_minor_pairs::kDispatch1C1H);
}

bool BridgeSAYCPlayerAI::DispatchLine_1C1S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_minor_pairs::kDispatch1C1S);
}

bool BridgeSAYCPlayerAI::DispatchLine_1C1N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_minor_pairs::kDispatch1C1N);
}

// Partner raises the first caller's clubs. Since partners alternate, the same hand cannot have
// made both bids without a pass between them in the line.
bool BridgeSAYCPlayerAI::DispatchLine_1C2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_minor_pairs::kDispatch1C2C);
}

// This skips a level after 1C and a pass, but after an opposing 1H, 1S, 1N or 2C it is the
// cheapest diamond bid.
bool BridgeSAYCPlayerAI::DispatchLine_1C2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_minor_pairs::kDispatch1C2D);
}

bool BridgeSAYCPlayerAI::DispatchLine_1C2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_minor_pairs::kDispatch1C2H);
}

bool BridgeSAYCPlayerAI::DispatchLine_1C2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_minor_pairs::kDispatch1C2S);
}

// The opposing call in between can be anything up to 2S, so the meaning of 2N depends on it and
// not on the line alone.
bool BridgeSAYCPlayerAI::DispatchLine_1C2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_minor_pairs::kDispatch1C2N);
}

// A raise that skips 2C when the opponent passed, yet the lowest available raise when the opponent
// bid 2C or anything higher below 3C.
bool BridgeSAYCPlayerAI::DispatchLine_1C3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_minor_pairs::kDispatch1C3C);
}

bool BridgeSAYCPlayerAI::DispatchLine_1C3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_minor_pairs::kDispatch1C3D);
}

bool BridgeSAYCPlayerAI::DispatchLine_1C3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_minor_pairs::kDispatch1C3H);
}

// The highest answer to 1C that has a dispatcher here; an opposing bid as high as 3H still leaves
// room for it.
bool BridgeSAYCPlayerAI::DispatchLine_1C3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_minor_pairs::kDispatch1C3S);
}

// The doubled bid is 1H or higher, because it had to outrank the own 1D.
bool BridgeSAYCPlayerAI::DispatchLine_1DDb(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_minor_pairs::kDispatch1DDb);
}

bool BridgeSAYCPlayerAI::DispatchLine_1DRd(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_minor_pairs::kDispatch1DRd);
}

// Next in rank after 1D, so only a pass or a double can have come between the two calls.
bool BridgeSAYCPlayerAI::DispatchLine_1D1H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_minor_pairs::kDispatch1D1H);
}

bool BridgeSAYCPlayerAI::DispatchLine_1D1S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_minor_pairs::kDispatch1D1S);
}

bool BridgeSAYCPlayerAI::DispatchLine_1D1N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_minor_pairs::kDispatch1D1N);
}

// The raise stands before 2C here as in the list. The place has no effect, as each line code has
// its own entry.
bool BridgeSAYCPlayerAI::DispatchLine_1D2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_minor_pairs::kDispatch1D2D);
}

// 2C is the cheapest way to show clubs after 1D, as 1C is no longer available; with 1C as the
// first call, clubs at this level are a raise instead.
bool BridgeSAYCPlayerAI::DispatchLine_1D2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_minor_pairs::kDispatch1D2C);
}

bool BridgeSAYCPlayerAI::DispatchLine_1D2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_minor_pairs::kDispatch1D2H);
}

bool BridgeSAYCPlayerAI::DispatchLine_1D2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_minor_pairs::kDispatch1D2S);
}

// With no opposing bid in between this passes over 1N; after an opposing 2S it is the lowest
// notrump bid left.
bool BridgeSAYCPlayerAI::DispatchLine_1D2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_minor_pairs::kDispatch1D2N);
}

bool BridgeSAYCPlayerAI::DispatchLine_1D3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_minor_pairs::kDispatch1D3C);
}

// A diamond raise at the three level, which becomes the cheapest one as soon as the opponent has
// bid 2D, 2H, 2S, 2N or 3C.
bool BridgeSAYCPlayerAI::DispatchLine_1D3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_minor_pairs::kDispatch1D3D);
}

bool BridgeSAYCPlayerAI::DispatchLine_1D3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_minor_pairs::kDispatch1D3H);
}

// Ends the lines whose first call is a minor suit at the one level. The own 1D may still have been
// an overcall of 1C.
bool BridgeSAYCPlayerAI::DispatchLine_1D3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_minor_pairs::kDispatch1D3S);
}

// The opposing bid being doubled is at least 1S. Which one it is has to come from the opposing
// calls.
bool BridgeSAYCPlayerAI::DispatchLine_1HDb(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_major_pairs::kDispatch1HDb);
}

bool BridgeSAYCPlayerAI::DispatchLine_1HRd(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_major_pairs::kDispatch1HRd);
}

// No bid fits between 1H and 1S, so partner answers after a pass or a double.
bool BridgeSAYCPlayerAI::DispatchLine_1H1S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_major_pairs::kDispatch1H1S);
}

bool BridgeSAYCPlayerAI::DispatchLine_1H1N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_major_pairs::kDispatch1H1N);
}

// Partner supports hearts at the lowest level, possibly over an opposing bid from 1S up to 2D.
bool BridgeSAYCPlayerAI::DispatchLine_1H2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_major_pairs::kDispatch1H2H);
}

bool BridgeSAYCPlayerAI::DispatchLine_1H2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_major_pairs::kDispatch1H2C);
}

bool BridgeSAYCPlayerAI::DispatchLine_1H2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_major_pairs::kDispatch1H2D);
}

// A jump over 1S if the opponent kept to a pass, a double or 1S itself is not yet passed; from an
// opposing 1S on, spades at the two level are the cheapest.
bool BridgeSAYCPlayerAI::DispatchLine_1H2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_major_pairs::kDispatch1H2S);
}

bool BridgeSAYCPlayerAI::DispatchLine_1H2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_major_pairs::kDispatch1H2N);
}

bool BridgeSAYCPlayerAI::DispatchLine_1H3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_major_pairs::kDispatch1H3C);
}

bool BridgeSAYCPlayerAI::DispatchLine_1H3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_major_pairs::kDispatch1H3D);
}

// After an opposing 2H or higher this is the lowest raise left, and otherwise it leaves out 2H.
bool BridgeSAYCPlayerAI::DispatchLine_1H3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_major_pairs::kDispatch1H3H);
}

bool BridgeSAYCPlayerAI::DispatchLine_1H3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_major_pairs::kDispatch1H3S);
}

// The own 1S can be outbid by 1N or any higher-level bid, and one of these is what partner
// doubles.
bool BridgeSAYCPlayerAI::DispatchLine_1SDb(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_major_pairs::kDispatch1SDb);
}

bool BridgeSAYCPlayerAI::DispatchLine_1SRd(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_major_pairs::kDispatch1SRd);
}

// Notrump is the only bid above 1S on its level, so a pass or a double must have come before it.
bool BridgeSAYCPlayerAI::DispatchLine_1S1N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_major_pairs::kDispatch1S1N);
}

// A raise to the two level, still possible over an opposing bid of 1N, 2C, 2D or 2H.
bool BridgeSAYCPlayerAI::DispatchLine_1S2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_major_pairs::kDispatch1S2S);
}

bool BridgeSAYCPlayerAI::DispatchLine_1S2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_major_pairs::kDispatch1S2C);
}

bool BridgeSAYCPlayerAI::DispatchLine_1S2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_major_pairs::kDispatch1S2D);
}

bool BridgeSAYCPlayerAI::DispatchLine_1S2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_major_pairs::kDispatch1S2H);
}

// If the opponent bid 2S over 1S, this is the very next bid up.
bool BridgeSAYCPlayerAI::DispatchLine_1S2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_major_pairs::kDispatch1S2N);
}

bool BridgeSAYCPlayerAI::DispatchLine_1S3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_major_pairs::kDispatch1S3C);
}

bool BridgeSAYCPlayerAI::DispatchLine_1S3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_major_pairs::kDispatch1S3D);
}

bool BridgeSAYCPlayerAI::DispatchLine_1S3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_major_pairs::kDispatch1S3H);
}

// The jump raise of spades shares its line with the plain competitive raise made over an opposing
// 2S to 3H.
bool BridgeSAYCPlayerAI::DispatchLine_1S3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_major_pairs::kDispatch1S3S);
}

// The doubled bid is 2C or higher, since nothing on the one level outranks 1N.
bool BridgeSAYCPlayerAI::DispatchLine_1NDb(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_notrump_pairs::kDispatch1NDb);
}

// The first 1N was doubled directly, and partner redoubles it. The turn then passes the opponent
// and returns to the 1N bidder.
bool BridgeSAYCPlayerAI::DispatchLine_1NRd(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_notrump_pairs::kDispatch1NRd);
}

// Directly above 1N, so the opponent in between passed or doubled.
bool BridgeSAYCPlayerAI::DispatchLine_1N2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_notrump_pairs::kDispatch1N2C);
}

// An opposing 2C may have come in between. Whether partner acted over a bid or over a pass is
// therefore not visible in this line.
bool BridgeSAYCPlayerAI::DispatchLine_1N2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_notrump_pairs::kDispatch1N2D);
}

bool BridgeSAYCPlayerAI::DispatchLine_1N2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_notrump_pairs::kDispatch1N2H);
}

bool BridgeSAYCPlayerAI::DispatchLine_1N2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_notrump_pairs::kDispatch1N2S);
}

// Up to 2S can have been bid between the two notrump calls. Without an opposing bid this is a
// raise by one level.
bool BridgeSAYCPlayerAI::DispatchLine_1N2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_notrump_pairs::kDispatch1N2N);
}

bool BridgeSAYCPlayerAI::DispatchLine_1N3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_notrump_pairs::kDispatch1N3C);
}

bool BridgeSAYCPlayerAI::DispatchLine_1N3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_notrump_pairs::kDispatch1N3D);
}

bool BridgeSAYCPlayerAI::DispatchLine_1N3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_notrump_pairs::kDispatch1N3H);
}

// The last answer to 1N with a dispatcher; opposing bids from 2C to 3H fit underneath.
bool BridgeSAYCPlayerAI::DispatchLine_1N3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_notrump_pairs::kDispatch1N3S);
}

// Partner doubles an opposing bid of at least 2D. The own 2C may be an opening or an overcall, as
// the line keeps no record of it.
bool BridgeSAYCPlayerAI::DispatchLine_2CDb(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_two_level_pairs::kDispatch2CDb);
}

bool BridgeSAYCPlayerAI::DispatchLine_2CRd(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_two_level_pairs::kDispatch2CRd);
}

// Stands apart from the other answers to 2C, in the same place as in the list; the lookup finds it
// by code and not by position.
bool BridgeSAYCPlayerAI::DispatchLine_2C3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_two_level_pairs::kDispatch2C3D);
}

bool BridgeSAYCPlayerAI::DispatchLine_2DDb(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_two_level_pairs::kDispatch2DDb);
}

bool BridgeSAYCPlayerAI::DispatchLine_2DRd(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_two_level_pairs::kDispatch2DRd);
}

// A raise of diamonds with room underneath for opposing bids of 2H, 2S, 2N and 3C.
bool BridgeSAYCPlayerAI::DispatchLine_2D3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_two_level_pairs::kDispatch2D3D);
}

bool BridgeSAYCPlayerAI::DispatchLine_2D3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_two_level_pairs::kDispatch2D3S);
}

bool BridgeSAYCPlayerAI::DispatchLine_2HDb(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_two_level_pairs::kDispatch2HDb);
}

// The other side doubled 2H and partner redoubled, which rules out any opposing bid between the
// two own calls.
bool BridgeSAYCPlayerAI::DispatchLine_2HRd(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_two_level_pairs::kDispatch2HRd);
}

bool BridgeSAYCPlayerAI::DispatchLine_2SDb(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_two_level_pairs::kDispatch2SDb);
}

bool BridgeSAYCPlayerAI::DispatchLine_2SRd(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_two_level_pairs::kDispatch2SRd);
}

// The next bid above 2C, made after an opposing pass or double.
bool BridgeSAYCPlayerAI::DispatchLine_2C2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_two_level_pairs::kDispatch2C2D);
}

bool BridgeSAYCPlayerAI::DispatchLine_2C2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_two_level_pairs::kDispatch2C2H);
}

bool BridgeSAYCPlayerAI::DispatchLine_2C2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_two_level_pairs::kDispatch2C2S);
}

// Opposing bids of 2D, 2H and 2S fit in between, each of which is told apart by the opposing calls
// and not by this line.
bool BridgeSAYCPlayerAI::DispatchLine_2C2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_two_level_pairs::kDispatch2C2N);
}

// Partner raises clubs by one level, which is also the cheapest raise whatever the opponent bid
// below 3C.
bool BridgeSAYCPlayerAI::DispatchLine_2C3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_two_level_pairs::kDispatch2C3C);
}

bool BridgeSAYCPlayerAI::DispatchLine_2C3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_two_level_pairs::kDispatch2C3H);
}

bool BridgeSAYCPlayerAI::DispatchLine_2C3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_two_level_pairs::kDispatch2C3S);
}

// Hearts follow diamonds directly in rank, so no opposing bid can separate the two calls.
bool BridgeSAYCPlayerAI::DispatchLine_2D2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_two_level_pairs::kDispatch2D2H);
}

bool BridgeSAYCPlayerAI::DispatchLine_2D2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_two_level_pairs::kDispatch2D2S);
}

bool BridgeSAYCPlayerAI::DispatchLine_2D2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_two_level_pairs::kDispatch2D2N);
}

// As clubs rank below diamonds, partner needs the three level to bid them over 2D, even without an
// opposing bid.
bool BridgeSAYCPlayerAI::DispatchLine_2D3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_two_level_pairs::kDispatch2D3C);
}

bool BridgeSAYCPlayerAI::DispatchLine_2D3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_two_level_pairs::kDispatch2D3H);
}

// Adjacent bids once more: the opposing call between them is a pass or a double.
bool BridgeSAYCPlayerAI::DispatchLine_2H2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_two_level_pairs::kDispatch2H2S);
}

bool BridgeSAYCPlayerAI::DispatchLine_2H2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_two_level_pairs::kDispatch2H2N);
}

bool BridgeSAYCPlayerAI::DispatchLine_2H3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_two_level_pairs::kDispatch2H3C);
}

bool BridgeSAYCPlayerAI::DispatchLine_2H3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_two_level_pairs::kDispatch2H3D);
}

// The lowest raise of 2H, with opposing 2S, 2N, 3C or 3D possible before it.
bool BridgeSAYCPlayerAI::DispatchLine_2H3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_two_level_pairs::kDispatch2H3H);
}

bool BridgeSAYCPlayerAI::DispatchLine_2H3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_two_level_pairs::kDispatch2H3S);
}

// Notrump comes straight after spades, so the opponent did not bid in between.
bool BridgeSAYCPlayerAI::DispatchLine_2S2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_two_level_pairs::kDispatch2S2N);
}

bool BridgeSAYCPlayerAI::DispatchLine_2S3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_two_level_pairs::kDispatch2S3C);
}

bool BridgeSAYCPlayerAI::DispatchLine_2S3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_two_level_pairs::kDispatch2S3D);
}

bool BridgeSAYCPlayerAI::DispatchLine_2S3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_two_level_pairs::kDispatch2S3H);
}

// The lowest raise of 2S, and the last line that starts at the two level in a suit.
bool BridgeSAYCPlayerAI::DispatchLine_2S3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_two_level_pairs::kDispatch2S3S);
}

// Its table has no rows, so the runner is handed a table of size 0. The member still has to exist
// for the line to have a target of its own.
bool BridgeSAYCPlayerAI::DispatchLine_2NDb(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_higher_pairs::kDispatch2NDb);
}

bool BridgeSAYCPlayerAI::DispatchLine_2NRd(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_higher_pairs::kDispatch2NRd);
}

// The table behind this line and the three that follow it holds only pass routes; 2N3C has 65 of
// them.
bool BridgeSAYCPlayerAI::DispatchLine_2N3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_higher_pairs::kDispatch2N3C);
}

bool BridgeSAYCPlayerAI::DispatchLine_2N3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_higher_pairs::kDispatch2N3D);
}

bool BridgeSAYCPlayerAI::DispatchLine_2N3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_higher_pairs::kDispatch2N3H);
}

// Serves both 2N3S and Pa2N3S, which share the 71 routes, so the situation passed in may carry
// either line code.
bool BridgeSAYCPlayerAI::DispatchLine_2N3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_higher_pairs::kDispatch2N3S);
}

// From here to the end the tables have no rows, and the members pass them on in the same way as
// filled ones.
bool BridgeSAYCPlayerAI::DispatchLine_3CDb(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_higher_pairs::kDispatch3CDb);
}

bool BridgeSAYCPlayerAI::DispatchLine_3CRd(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_higher_pairs::kDispatch3CRd);
}

// Partner bids over an own 3C after a pass or a double, as no bid lies between the two.
bool BridgeSAYCPlayerAI::DispatchLine_3C3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_higher_pairs::kDispatch3C3D);
}

bool BridgeSAYCPlayerAI::DispatchLine_3C3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_higher_pairs::kDispatch3C3H);
}

bool BridgeSAYCPlayerAI::DispatchLine_3C3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_higher_pairs::kDispatch3C3S);
}

// The opposing bid under the double is 3H or higher.
bool BridgeSAYCPlayerAI::DispatchLine_3DDb(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_higher_pairs::kDispatch3DDb);
}

bool BridgeSAYCPlayerAI::DispatchLine_3DRd(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_higher_pairs::kDispatch3DRd);
}

bool BridgeSAYCPlayerAI::DispatchLine_3D3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_higher_pairs::kDispatch3D3H);
}

// Filling the table for this line needs no change here, since the dispatcher already carries the
// table pointer and its size.
bool BridgeSAYCPlayerAI::DispatchLine_3D3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_higher_pairs::kDispatch3D3S);
}

bool BridgeSAYCPlayerAI::DispatchLine_3HDb(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_higher_pairs::kDispatch3HDb);
}

bool BridgeSAYCPlayerAI::DispatchLine_3HRd(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_higher_pairs::kDispatch3HRd);
}

// The only pair of suit bids that begins with 3H on this level.
bool BridgeSAYCPlayerAI::DispatchLine_3H3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_higher_pairs::kDispatch3H3S);
}

bool BridgeSAYCPlayerAI::DispatchLine_3SDb(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_higher_pairs::kDispatch3SDb);
}

// The final entry in the list as well as here. After an own 3S was doubled, partner's redouble
// brings the turn back to the 3S bidder.
bool BridgeSAYCPlayerAI::DispatchLine_3SRd(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return BridgeRunLineDispatcher(*this, bsaycpaias, bridge_routes_higher_pairs::kDispatch3SRd);
}
