// The dispatchers of contested own lines called directly: the route each opposing line takes,
// the short ratings of the hand, what a dispatcher writes and declines, every key built into a
// legal auction, and the own-line checks.
#include "BridgeDispatchTestSupport.h"

#include "base/Assert.h"
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/model/BridgeLine.h"

#include <cstring>
#include <map>
#include <random>
#include <utility>

namespace {

// Draws of a fixed sequence.
struct Random {
    // The generator's sequence is laid down by the C++ standard, so a seed gives the same draws on
    // any library.
    explicit Random(u32 seed) : engine(seed) {}
    // Gives 0 to limit - 1. A limit of 0 would divide by zero.
    u32 GetRandom(u32 limit) { return static_cast<u32>(engine() % limit); }
    std::mt19937 engine;
};

// Reads text of two letters a call, such as "PaPaDb" for 0xEEB. Text that does not parse is
// recorded as a failure without ending the test, so the caller goes on with whatever value is
// left.
u32 ReadLineForTest(const char* line)
{
    u32 value = 0;
    EXPECT_TRUE(ReadBridgeLine(line, value)) << line;
    return value;
}

// Every member that serves a contested own line, by name.
const std::pair<const char*, void (BridgeSAYCPlayerAI::*)(BridgeSAYCPlayerAIAuctionSituation&)> kPassingMembers[] = {
    {"DispatchLine_Db", &BridgeSAYCPlayerAI::DispatchLine_Db},
    {"DispatchLine_1C", &BridgeSAYCPlayerAI::DispatchLine_1C},
    {"DispatchLine_1D", &BridgeSAYCPlayerAI::DispatchLine_1D},
    {"DispatchLine_1H", &BridgeSAYCPlayerAI::DispatchLine_1H},
    {"DispatchLine_1S", &BridgeSAYCPlayerAI::DispatchLine_1S},
    {"DispatchLine_1N", &BridgeSAYCPlayerAI::DispatchLine_1N},
    {"DispatchLine_2C", &BridgeSAYCPlayerAI::DispatchLine_2C},
    {"DispatchLine_2D", &BridgeSAYCPlayerAI::DispatchLine_2D},
    {"DispatchLine_2H", &BridgeSAYCPlayerAI::DispatchLine_2H},
    {"DispatchLine_2S", &BridgeSAYCPlayerAI::DispatchLine_2S},
    {"DispatchLine_2N", &BridgeSAYCPlayerAI::DispatchLine_2N},
    {"DispatchLine_3C", &BridgeSAYCPlayerAI::DispatchLine_3C},
    {"DispatchLine_3D", &BridgeSAYCPlayerAI::DispatchLine_3D},
    {"DispatchLine_3H", &BridgeSAYCPlayerAI::DispatchLine_3H},
    {"DispatchLine_3S", &BridgeSAYCPlayerAI::DispatchLine_3S},
};
// These members return false to decline the turn, after which the driver goes on to its other
// tables; the void members above have no such way out. The names must match szName of the
// dispatchers, because CallMember looks members up by text.
const std::pair<const char*, bool (BridgeSAYCPlayerAI::*)(BridgeSAYCPlayerAIAuctionSituation&)> kDecliningMembers[] = {
    {"DispatchLine_DbPa", &BridgeSAYCPlayerAI::DispatchLine_DbPa},
    {"DispatchLine_Db1D", &BridgeSAYCPlayerAI::DispatchLine_Db1D},
    {"DispatchLine_Db1H", &BridgeSAYCPlayerAI::DispatchLine_Db1H},
    {"DispatchLine_Db1S", &BridgeSAYCPlayerAI::DispatchLine_Db1S},
    {"DispatchLine_Db1N", &BridgeSAYCPlayerAI::DispatchLine_Db1N},
    {"DispatchLine_Db2C", &BridgeSAYCPlayerAI::DispatchLine_Db2C},
    {"DispatchLine_Db2D", &BridgeSAYCPlayerAI::DispatchLine_Db2D},
    {"DispatchLine_Db2H", &BridgeSAYCPlayerAI::DispatchLine_Db2H},
    {"DispatchLine_Db2S", &BridgeSAYCPlayerAI::DispatchLine_Db2S},
    {"DispatchLine_Db2N", &BridgeSAYCPlayerAI::DispatchLine_Db2N},
    {"DispatchLine_Db3C", &BridgeSAYCPlayerAI::DispatchLine_Db3C},
    {"DispatchLine_Db3D", &BridgeSAYCPlayerAI::DispatchLine_Db3D},
    {"DispatchLine_Db3H", &BridgeSAYCPlayerAI::DispatchLine_Db3H},
    {"DispatchLine_Db3S", &BridgeSAYCPlayerAI::DispatchLine_Db3S},
    {"DispatchLine_1CDb", &BridgeSAYCPlayerAI::DispatchLine_1CDb},
    {"DispatchLine_1CRd", &BridgeSAYCPlayerAI::DispatchLine_1CRd},
    {"DispatchLine_1C1D", &BridgeSAYCPlayerAI::DispatchLine_1C1D},
    {"DispatchLine_1C1H", &BridgeSAYCPlayerAI::DispatchLine_1C1H},
    {"DispatchLine_1C1S", &BridgeSAYCPlayerAI::DispatchLine_1C1S},
    {"DispatchLine_1C1N", &BridgeSAYCPlayerAI::DispatchLine_1C1N},
    {"DispatchLine_1C2C", &BridgeSAYCPlayerAI::DispatchLine_1C2C},
    {"DispatchLine_1C2D", &BridgeSAYCPlayerAI::DispatchLine_1C2D},
    {"DispatchLine_1C2H", &BridgeSAYCPlayerAI::DispatchLine_1C2H},
    {"DispatchLine_1C2S", &BridgeSAYCPlayerAI::DispatchLine_1C2S},
    {"DispatchLine_1C2N", &BridgeSAYCPlayerAI::DispatchLine_1C2N},
    {"DispatchLine_1C3C", &BridgeSAYCPlayerAI::DispatchLine_1C3C},
    {"DispatchLine_1C3D", &BridgeSAYCPlayerAI::DispatchLine_1C3D},
    {"DispatchLine_1C3H", &BridgeSAYCPlayerAI::DispatchLine_1C3H},
    {"DispatchLine_1C3S", &BridgeSAYCPlayerAI::DispatchLine_1C3S},
    {"DispatchLine_1DDb", &BridgeSAYCPlayerAI::DispatchLine_1DDb},
    {"DispatchLine_1DRd", &BridgeSAYCPlayerAI::DispatchLine_1DRd},
    {"DispatchLine_1D1H", &BridgeSAYCPlayerAI::DispatchLine_1D1H},
    {"DispatchLine_1D1S", &BridgeSAYCPlayerAI::DispatchLine_1D1S},
    {"DispatchLine_1D1N", &BridgeSAYCPlayerAI::DispatchLine_1D1N},
    {"DispatchLine_1D2D", &BridgeSAYCPlayerAI::DispatchLine_1D2D},
    {"DispatchLine_1D2C", &BridgeSAYCPlayerAI::DispatchLine_1D2C},
    {"DispatchLine_1D2H", &BridgeSAYCPlayerAI::DispatchLine_1D2H},
    {"DispatchLine_1D2S", &BridgeSAYCPlayerAI::DispatchLine_1D2S},
    {"DispatchLine_1D2N", &BridgeSAYCPlayerAI::DispatchLine_1D2N},
    {"DispatchLine_1D3C", &BridgeSAYCPlayerAI::DispatchLine_1D3C},
    {"DispatchLine_1D3D", &BridgeSAYCPlayerAI::DispatchLine_1D3D},
    {"DispatchLine_1D3H", &BridgeSAYCPlayerAI::DispatchLine_1D3H},
    {"DispatchLine_1D3S", &BridgeSAYCPlayerAI::DispatchLine_1D3S},
    {"DispatchLine_1HDb", &BridgeSAYCPlayerAI::DispatchLine_1HDb},
    {"DispatchLine_1HRd", &BridgeSAYCPlayerAI::DispatchLine_1HRd},
    {"DispatchLine_1H1S", &BridgeSAYCPlayerAI::DispatchLine_1H1S},
    {"DispatchLine_1H1N", &BridgeSAYCPlayerAI::DispatchLine_1H1N},
    {"DispatchLine_1H2H", &BridgeSAYCPlayerAI::DispatchLine_1H2H},
    {"DispatchLine_1H2C", &BridgeSAYCPlayerAI::DispatchLine_1H2C},
    {"DispatchLine_1H2D", &BridgeSAYCPlayerAI::DispatchLine_1H2D},
    {"DispatchLine_1H2S", &BridgeSAYCPlayerAI::DispatchLine_1H2S},
    {"DispatchLine_1H2N", &BridgeSAYCPlayerAI::DispatchLine_1H2N},
    {"DispatchLine_1H3C", &BridgeSAYCPlayerAI::DispatchLine_1H3C},
    {"DispatchLine_1H3D", &BridgeSAYCPlayerAI::DispatchLine_1H3D},
    {"DispatchLine_1H3H", &BridgeSAYCPlayerAI::DispatchLine_1H3H},
    {"DispatchLine_1H3S", &BridgeSAYCPlayerAI::DispatchLine_1H3S},
    {"DispatchLine_1SDb", &BridgeSAYCPlayerAI::DispatchLine_1SDb},
    {"DispatchLine_1SRd", &BridgeSAYCPlayerAI::DispatchLine_1SRd},
    {"DispatchLine_1S1N", &BridgeSAYCPlayerAI::DispatchLine_1S1N},
    {"DispatchLine_1S2S", &BridgeSAYCPlayerAI::DispatchLine_1S2S},
    {"DispatchLine_1S2C", &BridgeSAYCPlayerAI::DispatchLine_1S2C},
    {"DispatchLine_1S2D", &BridgeSAYCPlayerAI::DispatchLine_1S2D},
    {"DispatchLine_1S2H", &BridgeSAYCPlayerAI::DispatchLine_1S2H},
    {"DispatchLine_1S2N", &BridgeSAYCPlayerAI::DispatchLine_1S2N},
    {"DispatchLine_1S3C", &BridgeSAYCPlayerAI::DispatchLine_1S3C},
    {"DispatchLine_1S3D", &BridgeSAYCPlayerAI::DispatchLine_1S3D},
    {"DispatchLine_1S3H", &BridgeSAYCPlayerAI::DispatchLine_1S3H},
    {"DispatchLine_1S3S", &BridgeSAYCPlayerAI::DispatchLine_1S3S},
    {"DispatchLine_1NDb", &BridgeSAYCPlayerAI::DispatchLine_1NDb},
    {"DispatchLine_1NRd", &BridgeSAYCPlayerAI::DispatchLine_1NRd},
    {"DispatchLine_1N2C", &BridgeSAYCPlayerAI::DispatchLine_1N2C},
    {"DispatchLine_1N2D", &BridgeSAYCPlayerAI::DispatchLine_1N2D},
    {"DispatchLine_1N2H", &BridgeSAYCPlayerAI::DispatchLine_1N2H},
    {"DispatchLine_1N2S", &BridgeSAYCPlayerAI::DispatchLine_1N2S},
    {"DispatchLine_1N2N", &BridgeSAYCPlayerAI::DispatchLine_1N2N},
    {"DispatchLine_1N3C", &BridgeSAYCPlayerAI::DispatchLine_1N3C},
    {"DispatchLine_1N3D", &BridgeSAYCPlayerAI::DispatchLine_1N3D},
    {"DispatchLine_1N3H", &BridgeSAYCPlayerAI::DispatchLine_1N3H},
    {"DispatchLine_1N3S", &BridgeSAYCPlayerAI::DispatchLine_1N3S},
    {"DispatchLine_2CDb", &BridgeSAYCPlayerAI::DispatchLine_2CDb},
    {"DispatchLine_2CRd", &BridgeSAYCPlayerAI::DispatchLine_2CRd},
    {"DispatchLine_2C3D", &BridgeSAYCPlayerAI::DispatchLine_2C3D},
    {"DispatchLine_2DDb", &BridgeSAYCPlayerAI::DispatchLine_2DDb},
    {"DispatchLine_2DRd", &BridgeSAYCPlayerAI::DispatchLine_2DRd},
    {"DispatchLine_2D3D", &BridgeSAYCPlayerAI::DispatchLine_2D3D},
    {"DispatchLine_2D3S", &BridgeSAYCPlayerAI::DispatchLine_2D3S},
    {"DispatchLine_2HDb", &BridgeSAYCPlayerAI::DispatchLine_2HDb},
    {"DispatchLine_2HRd", &BridgeSAYCPlayerAI::DispatchLine_2HRd},
    {"DispatchLine_2SDb", &BridgeSAYCPlayerAI::DispatchLine_2SDb},
    {"DispatchLine_2SRd", &BridgeSAYCPlayerAI::DispatchLine_2SRd},
    {"DispatchLine_2C2D", &BridgeSAYCPlayerAI::DispatchLine_2C2D},
    {"DispatchLine_2C2H", &BridgeSAYCPlayerAI::DispatchLine_2C2H},
    {"DispatchLine_2C2S", &BridgeSAYCPlayerAI::DispatchLine_2C2S},
    {"DispatchLine_2C2N", &BridgeSAYCPlayerAI::DispatchLine_2C2N},
    {"DispatchLine_2C3C", &BridgeSAYCPlayerAI::DispatchLine_2C3C},
    {"DispatchLine_2C3H", &BridgeSAYCPlayerAI::DispatchLine_2C3H},
    {"DispatchLine_2C3S", &BridgeSAYCPlayerAI::DispatchLine_2C3S},
    {"DispatchLine_2D2H", &BridgeSAYCPlayerAI::DispatchLine_2D2H},
    {"DispatchLine_2D2S", &BridgeSAYCPlayerAI::DispatchLine_2D2S},
    {"DispatchLine_2D2N", &BridgeSAYCPlayerAI::DispatchLine_2D2N},
    {"DispatchLine_2D3C", &BridgeSAYCPlayerAI::DispatchLine_2D3C},
    {"DispatchLine_2D3H", &BridgeSAYCPlayerAI::DispatchLine_2D3H},
    {"DispatchLine_2H2S", &BridgeSAYCPlayerAI::DispatchLine_2H2S},
    {"DispatchLine_2H2N", &BridgeSAYCPlayerAI::DispatchLine_2H2N},
    {"DispatchLine_2H3C", &BridgeSAYCPlayerAI::DispatchLine_2H3C},
    {"DispatchLine_2H3D", &BridgeSAYCPlayerAI::DispatchLine_2H3D},
    {"DispatchLine_2H3H", &BridgeSAYCPlayerAI::DispatchLine_2H3H},
    {"DispatchLine_2H3S", &BridgeSAYCPlayerAI::DispatchLine_2H3S},
    {"DispatchLine_2S2N", &BridgeSAYCPlayerAI::DispatchLine_2S2N},
    {"DispatchLine_2S3C", &BridgeSAYCPlayerAI::DispatchLine_2S3C},
    {"DispatchLine_2S3D", &BridgeSAYCPlayerAI::DispatchLine_2S3D},
    {"DispatchLine_2S3H", &BridgeSAYCPlayerAI::DispatchLine_2S3H},
    {"DispatchLine_2S3S", &BridgeSAYCPlayerAI::DispatchLine_2S3S},
    {"DispatchLine_2NDb", &BridgeSAYCPlayerAI::DispatchLine_2NDb},
    {"DispatchLine_2NRd", &BridgeSAYCPlayerAI::DispatchLine_2NRd},
    {"DispatchLine_2N3C", &BridgeSAYCPlayerAI::DispatchLine_2N3C},
    {"DispatchLine_2N3D", &BridgeSAYCPlayerAI::DispatchLine_2N3D},
    {"DispatchLine_2N3H", &BridgeSAYCPlayerAI::DispatchLine_2N3H},
    {"DispatchLine_2N3S", &BridgeSAYCPlayerAI::DispatchLine_2N3S},
    {"DispatchLine_3CDb", &BridgeSAYCPlayerAI::DispatchLine_3CDb},
    {"DispatchLine_3CRd", &BridgeSAYCPlayerAI::DispatchLine_3CRd},
    {"DispatchLine_3C3D", &BridgeSAYCPlayerAI::DispatchLine_3C3D},
    {"DispatchLine_3C3H", &BridgeSAYCPlayerAI::DispatchLine_3C3H},
    {"DispatchLine_3C3S", &BridgeSAYCPlayerAI::DispatchLine_3C3S},
    {"DispatchLine_3DDb", &BridgeSAYCPlayerAI::DispatchLine_3DDb},
    {"DispatchLine_3DRd", &BridgeSAYCPlayerAI::DispatchLine_3DRd},
    {"DispatchLine_3D3H", &BridgeSAYCPlayerAI::DispatchLine_3D3H},
    {"DispatchLine_3D3S", &BridgeSAYCPlayerAI::DispatchLine_3D3S},
    {"DispatchLine_3HDb", &BridgeSAYCPlayerAI::DispatchLine_3HDb},
    {"DispatchLine_3HRd", &BridgeSAYCPlayerAI::DispatchLine_3HRd},
    {"DispatchLine_3H3S", &BridgeSAYCPlayerAI::DispatchLine_3H3S},
    {"DispatchLine_3SDb", &BridgeSAYCPlayerAI::DispatchLine_3SDb},
    {"DispatchLine_3SRd", &BridgeSAYCPlayerAI::DispatchLine_3SRd},
};

// Compared below with the number of dispatchers the program lists, so one added there needs a row
// in one of these two lists. It comes to 15 + 133 = 148.
const int kDispatcherCount = static_cast<int>(std::size(kPassingMembers) + std::size(kDecliningMembers));

// Calls the member of the name; a member without a result counts as taking the turn.
bool CallMember(const std::string& name, BridgeSAYCPlayerAI& player, BridgeSAYCPlayerAIAuctionSituation& s)
{
    for (const auto& [memberName, member] : kPassingMembers)
        if (name == memberName) {
            (player.*member)(s);
            // A void member cannot decline, so it counts as handled whatever it wrote.
            return true;
        }
    for (const auto& [memberName, member] : kDecliningMembers)
        if (name == memberName)
            return (player.*member)(s);
    // The false returned here would look like a declined turn; the recorded failure tells the two
    // apart.
    ADD_FAILURE() << "no member " << name;
    return false;
}

std::string LineOf(u32 value) { return BridgeLineText(value); }

// Translates a line code into the words that AuctionOf and Call take: Pa, Db and Rd become P, X
// and XX, and a notrump bid gains a T. The code for Pa1NDb gives P, 1NT, X.
std::vector<std::string> CallWords(u32 line)
{
    std::vector<std::string> words;
    const std::string text = LineOf(line);
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const std::string call = text.substr(i, 2);
        words.push_back(call == "Pa" ? "P" : call == "Db" ? "X" : call == "Rd" ? "XX" : call[1] == 'N' ? call + "T" : call);
    }
    return words;
}

// What a direct call did: the callee the book saw, "false" when it declined, else the call it
// marked.
struct Outcome {
    std::string text;
    // Grades that differ after the call. A write of the value already there is not seen.
    int written = 0;
};

// Runs one dispatcher on a filled situation and tells from outside what it did, by comparing the
// grades before and after and by looking in the book. One text thus covers a rule reached, a call
// marked and a turn declined.
Outcome CallDirectly(FilledSituation& filled, const BridgeLineDispatcher& d)
{
    RecordingBook book;
    // With marks off, a rule that is reached leaves its name in the book and no grade, so the
    // grades that change are the dispatcher's own work.
    book.marks = false;
    i32 before[CALLCODE_COUNT];
    std::memcpy(before, filled.situation.m_nCallPlausibility, sizeof before);
    const bool handled = CallMember(d.szName, filled.player, filled.situation);
    Outcome o;
    int marked = -1;
    for (int code = 0; code < CALLCODE_COUNT; ++code)
        if (filled.situation.m_nCallPlausibility[code] != before[code]) {
            ++o.written;
            // Ends as the code of the last changed call if it became CORRECT, as -2 if it became
            // something else, and stays -1 if nothing changed.
            marked = filled.situation.m_nCallPlausibility[code] == CORRECT ? code : -2;
        }
    // The book is asked first, so the name of a rule that was reached wins over the returned value
    // and the grades.
    if (!book.calls.empty())
        o.text = book.calls[0];
    else if (!handled)
        o.text = "false";
    else
        o.text = marked >= 0 ? CallCodeName(marked) : marked == -1 ? "nothing" : "lowered";
    return o;
}

struct DirectCase {
    const char* calls;  // from the first bid, dealer North
    u32 own;            // 0: not checked
    u32 opposing;
    const char* outcome;
};

// Builds the situation from the auction, checks the line codes it gives, then hands it to the
// dispatcher of its own line. Codes passed in replace those of the auction after that check, which
// reaches pairs of lines that bidding cannot produce.
std::string RunDirectCase(const DirectCase& c, const char* hand, u32 ownCodes = 0, u32 opposingCodes = 0)
{
    const auto rubber = RubberOf(false, false);
    const BridgeHand bh = HandOf(hand);
    const BridgeAuction auction = AuctionOf('N', c.calls);
    FilledSituation filled(bh, auction, *rubber);
    if (c.own != 0) {
        EXPECT_EQ(filled.situation.m_uLineCode, c.own) << c.calls;
    }
    if (c.opposing != 0) {
        EXPECT_EQ(filled.situation.m_uOpposingLineCode, c.opposing) << c.calls;
    }
    if (ownCodes != 0)
        filled.situation.m_uLineCode = ownCodes;
    if (opposingCodes != 0)
        filled.situation.m_uOpposingLineCode = opposingCodes;
    const BridgeLineDispatcher* d = FindBridgeLineDispatcher(filled.situation.m_uLineCode);
    // Returned as text, so the comparison in the caller fails and names the line instead of
    // following a null pointer.
    if (d == nullptr)
        return "no dispatcher for " + LineOf(filled.situation.m_uLineCode);
    return CallDirectly(filled, *d).text;
}

// The hand is the same in the whole table, so a change of outcome between rows comes from the
// lines. Neighbours show how fine the keys are: 1C X XX P P reaches a rule while 1C X 1D P P is
// declined, and 1S X XX 2H reaches one while 2S in its place does not.
TEST(BridgeContestedDispatch, EachOpposingLineTakesItsRoute)
{
    BridgeAssertLog log;
    // A code holds one side's calls, the first in the highest digit. E is a pass, B a double, C a
    // redouble. A bid is 1 to 5, clubs to notrump, at the lowest level open over that side's last
    // bid, 6 to A one level higher, and a D in front of those means one higher still. A first bid
    // counts from level one: 1C is 1, 2D is 7 and 3D is D7. The same bid can thus have several
    // codes: 3C is D6 as a first bid but 1 after an own 2N, as in 0xA1.
    const DirectCase cases[] = {
        {"1C X P", 0xB, 0x1E, "RateLine_Db_Vs_1CPa"},
        {"1C P P X P", 0xEB, 0x1EE, "RateLine_Db_Vs_1CPa"},
        {"2D X XX", 0xB, 0x7C, "RateLine_Db_Vs_2DPa"},
        {"1N X 3H", 0xB, 0, "P"},
        {"2C X P", 0xB, 0, "P"},
        {"1C X XX P P", 0xBE, 0x1CE, "RateLine_DbPa_Vs_1CRdPa"},
        {"1C X 1D P P", 0xBE, 0x12E, "false"},
        {"1D X 1H 1S P", 0xB4, 0x23E, "RateLine_Db1S_Vs_1D1HPa"},
        {"1D P 1H X P 1S P", 0xEB4, 0x23EE, "false"},
        {"1H X 1S 1N P", 0xB5, 0x34E, "RateLine_Db1N_Vs_1H1SPa"},
        {"1H P 1S X P 1N P", 0xEB5, 0x34EE, "RateLine_Db1N_Vs_1H1SPa"},
        {"1N P P X XX", 0xEB, 0x5EC, "RateLine_Db_Vs_1NRd"},
        {"1C X P 1D P", 0xB2, 0x1EE, "RateLine_Db1D_Vs_1CPaPa"},
        {"1D X P 1H P", 0xB3, 0x2EE, "RateLine_Db1H_Vs_1DPaPa"},
        {"1D X 1H 2C P", 0xB6, 0x23E, "RateLine_Db2C_Vs_1DAny"},
        {"1C X 1D 2C P", 0xB6, 0x12E, "false"},
        {"1S X P 2S X", 0xB9, 0x4EB, "RateLine_Db2S_Vs_1SPaAny"},
        {"1S P P X P 2S P", 0xEB9, 0x4EEE, "false"},
        {"1S X P 3S P", 0, 0, "false"},
        {"1C 3C", 0x1, 0xD6, "P"},
        {"1C 3D", 0x1, 0xD7, "RateLine_1C_Vs_3D"},
        {"1C 1D 1H", 0x2, 0x13, "RateLine_1D_Vs_1C1H"},
        {"1C P P 1N P", 0xE5, 0x1EE, "RateLine_Pa1N_Vs_1CPaPa"},
        {"1N 2N X", 0xA, 0x5B, "RateLine_2N_Vs_1NPa"},
        {"1C 2N X", 0xA, 0x1B, "RateLine_2N_Vs_1CPa"},
        {"1C 1D X XX", 0x1B, 0x2C, "RateLine_1CDb_Vs_1DAny"},
        {"1C 1N X 2C", 0x1B, 0x51, "false"},
        {"1C X XX 1S", 0x1C, 0xB4, "RateLine_1CRd_Vs_DbAny"},
        {"1C X XX 1N", 0x1C, 0xB5, "false"},
        {"1C X 2N X", 0x1A, 0xBB, "3C"},
        {"1C X 2N 3D", 0x1A, 0xBD7, "3C"},
        {"1C X 2N", 0xB, 0x1A, "RateLine_Db_Vs_1C2N"},
        {"1C X 3C X", 0, 0xBB, "P"},
        {"1D X 3D X", 0, 0xBB, "false"},
        {"1D 2C 3C X", 0, 0x6B, "RateLine_1D3C_Vs_2CAny"},
        {"1D 2D 3C X", 0, 0x7B, "false"},
        {"1S X XX 2H", 0x4C, 0xB8, "RateLine_1SRd_Vs_DbAny"},
        {"1S X XX 2S", 0x4C, 0xB9, "false"},
        {"1H X 2N X", 0, 0xBB, "RateLine_1H2N_Vs_DbAny"},
        {"1S X 2N X", 0, 0xBB, "false"},
        {"1H 3D 3S 4H", 0, 0xD78, "false"},
        {"1H 3D 3S 4S", 0, 0xD79, "RateLine_1H3S_Vs_3DAny"},
        {"1D 1H 1N 2H", 0, 0, "false"},
    };
    for (const DirectCase& c : cases)
        EXPECT_EQ(RunDirectCase(c, kFlatHand), c.outcome) << c.calls;
    // Own 1D against lines no auction gives it: the table's default, Pass.
    EXPECT_EQ(RunDirectCase({"1C 1D", 0, 0, ""}, kFlatHand, BridgeLine("1D"), BridgeLine("1C1D")), "P");
    // The row's own and opposing fields are 0 because the codes under test are put in after the
    // auction has been read.
    EXPECT_EQ(RunDirectCase({"1C 1D", 0, 0, ""}, kFlatHand, BridgeLine("1D"), BridgeLine("1CRd")), "P");
    EXPECT_TRUE(log.Take().empty());
}

struct RatingCase {
    const char* calls;
    // Spades, hearts, diamonds, clubs, with "-" for a void.
    const char* hand;
    const char* outcome;
};

// In these positions the dispatcher judges the hand itself and marks a call, so the expected
// outcome is the name of a call and not of a rule.
TEST(BridgeContestedDispatch, ShortRatingsTestTheHandInTheirOrder)
{
    BridgeAssertLog log;
    // With four spades the doubler raises 2S to 4S on 15 points and to 3S on 14, and with three
    // spades passes on 15. After the jump to 3D, nine points with the king of diamonds give 3N,
    // two five-card majors give game in one of them, and two four-card majors a bid at the three
    // level. Between equally long majors the rows want the one with more points, A432 of hearts
    // before Q432 of spades, and spades on a tie.
    const RatingCase cases[] = {
        // The doubler over 2D-2H after partner's 2S.
        {"2D X 2H 2S P", "AKQ2 K32 K32 432", "4S"},
        {"2D X 2H 2S P", "AKQ2 K32 Q32 432", "3S"},
        {"2D X 2H 2S P", "AKQ K432 K32 432", "P"},
        // 2N after a weak two: 15 points and 3 of them in each unbid suit.
        {"2H X P 2N P", "K32 AQ2 K32 K32", "3N"},
        {"2H X P 2N P", "K32 AK2 Q32 K32", "P"},
        {"2H X P 2N P", "K32 AJ2 K32 K32", "P"},
        {"2H X 2S 2N P", "432 AKJ2 KQ2 K32", "3N"},
        {"2H P P X P 2N P", "K32 AQ2 K32 K32", "3N"},
        // Partner's jump to 3D after the double of 2D: the first test that holds.
        {"2D X P 3D P", "Q32 Q32 K32 Q432", "3N"},
        {"2D X P 3D P", "Q5432 A5432 32 2", "4H"},
        {"2D X P 3D P", "Q5432 Q5432 32 2", "4S"},
        {"2D X P 3D P", "Q432 Q432 432 32", "3S"},
        {"2D X P 3D P", "Q432 A432 432 32", "3H"},
        {"2D X P 3D P", "32 Q32 5432 5432", "3H"},
        {"2D X P 3D P", "32 32 765432 432", "3S"},
        {"2D X XX 3D X", "32 Q32 5432 5432", "3H"},
        // One own bid after a weak two or three.
        {"2D P P 2H P", "A432 K32 Q32 Q32", "4H"},
        {"2D P P 2H P", "A43 K5432 Q32 J2", "P"},
        {"2D P P 2H P", "A5432 K2 Q32 Q32", "P"},
        {"2D P P 2S P", "A32 K432 Q32 Q32", "4S"},
        {"2H P P 2S P", "AKQ2 A32 A32 A32", "P"},
        {"2S P P 2N P", "A432 K32 Q32 Q32", "3N"},
        {"2S P P 2N P", "A432 K32 Q32 J32", "P"},
        {"2S P P 2N P", "AKQJ - K5432 5432", "3N"},
        {"2S 3H P", "A432 K32 Q32 J32", "4H"},
        {"2S P P 3H P", "A432 K32 Q32 J32", "P"},
        {"2S P P 3H P", "A432 K32 Q32 Q32", "4H"},
        {"2S 3H P", "A5432 K2 Q32 Q32", "P"},
        {"3D 3S P", "K32 A432 Q32 J32", "4S"},
        {"3C 3S P", "K32 A432 Q32 J32", "P"},
        {"3C P P 3S P", "K32 A432 Q32 Q32", "4S"},
    };
    for (const RatingCase& c : cases)
        EXPECT_EQ(RunDirectCase({c.calls, 0, 0, ""}, c.hand), c.outcome) << c.calls << " with " << c.hand;
    EXPECT_TRUE(log.Take().empty());
}

// A situation with the dispatcher's own line, the opposing line given and grades of 0 to 2.
struct GradedSituation {
    // Members are built in the order of their declarations, not of this list. filled takes the
    // other three, so its declaration has to stay behind theirs.
    GradedSituation(const BridgeLineDispatcher& d, u32 opposing, Random& random)
        : hand(HandOf(kFlatHand)), auction(AuctionOf('N', "1C")), rubber(RubberOf(false, false)),
          filled(hand, auction, *rubber)
    {
        // Both codes are written over what the 1C auction gave, so a line can be tried whether or
        // not bidding could lead to it.
        filled.situation.m_uLineCode = d.auOwnLines[0];
        filled.situation.m_uOpposingLineCode = opposing;
        // Mixed starting grades help a stray write to another call show up as a difference; in an
        // array of zeros a write of 0 would pass unseen.
        for (i32& grade : filled.situation.m_nCallPlausibility)
            grade = static_cast<i32>(random.GetRandom(3));
    }
    BridgeHand hand;
    BridgeAuction auction;
    std::unique_ptr<BridgeRubber> rubber;
    FilledSituation filled;
};

// A line of one to eight random digits, lines or not.
u32 RandomOpposingLine(Random& random)
{
    // Pass fills three of the sixteen places and each other digit one. There is no 0, which as a
    // first digit would vanish from the code and shorten the line.
    static const u32 digits[] = {0x1, 0x2, 0x3, 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xA, 0xB, 0xC, 0xD, 0xE, 0xE, 0xE};
    // Eight digits of four bits just fill a u32, so the loop cannot push a digit out at the top.
    const int n = 1 + static_cast<int>(random.GetRandom(8));
    u32 line = 0;
    for (int i = 0; i < n; ++i)
        line = line * 16 + digits[random.GetRandom(16)];
    return line;
}

// Each dispatcher is tried with the keys of its own route table, with a share of random lines and
// with the overflow value. The table, read through Find, gives the expected result. Without a
// route a bool member declines and writes nothing, while a void one marks Pass. A rule is reached
// with no grade written by the dispatcher. The remaining kinds of route change one grade, and to
// CORRECT.
TEST(BridgeContestedDispatch, ADispatcherWritesAtMostOneGradeAndRulesWriteTheRest)
{
    BridgeAssertLog log;
    Random random(104);
    const BridgeLineDispatchers all = GetBridgeLineDispatchers();
    ASSERT_EQ(static_cast<int>(all.nCount), kDispatcherCount);
    long checked = 0;
    for (std::size_t i = 0; i < all.nCount; ++i) {
        const BridgeLineDispatcher& d = *all.ppDispatchers[i];
        std::vector<u32> opposing;
        for (std::size_t k = 0; k < d.brtRoutes.nCount; ++k)
            opposing.push_back(d.brtRoutes.pEntries[k].uKey);
        // With 148 dispatchers this makes 10000 / 148 + 1 = 68 random lines apiece, 10064
        // together. The 2979 keys and 148 overflow values bring the count to 13191, above the
        // 12000 asked for at the end.
        for (int k = 0; k < 10000 / static_cast<int>(all.nCount) + 1; ++k)
            opposing.push_back(RandomOpposingLine(random));
        opposing.push_back(LINE_OVERFLOWED);
        for (u32 line : opposing) {
            // Built anew for each line, because a dispatcher may change the grades and the next
            // comparison needs a fresh start.
            GradedSituation g(d, line, random);
            const BridgeRoute* route = d.brtRoutes.Find(line);
            const Outcome o = CallDirectly(g.filled, d);
            ++checked;
            if (route == nullptr) {
                EXPECT_EQ(o.text, d.bReturnsBool ? "false" : "P") << d.szName << " " << LineOf(line);
                EXPECT_EQ(o.written, d.bReturnsBool ? 0 : 1) << d.szName << " " << LineOf(line);
            } else if (route->eKind == BridgeRouteKind::Rule) {
                EXPECT_EQ(o.text, route->szCallee) << d.szName << " " << LineOf(line);
                EXPECT_EQ(o.written, 0) << d.szName << " " << LineOf(line);
            } else {
                EXPECT_EQ(o.written, 1) << d.szName << " " << LineOf(line);
                // The text "lowered" would mean that the one changed grade became something other
                // than CORRECT.
                EXPECT_NE(o.text, "lowered") << d.szName << " " << LineOf(line);
            }
        }
    }
    EXPECT_GT(checked, 12000);
    EXPECT_TRUE(log.Take().empty());
}

// The own lines a dispatcher serves: its line and the line after a leading pass.
std::vector<u32> ServedLines(const BridgeLineDispatcher& d)
{
    // The lines come from the name, since a dispatcher may list a single own line and still be
    // sent the one with a pass in front. DispatchLine_Db2S gives Db2S and PaDb2S.
    const std::string own = std::string(d.szName).substr(std::strlen("DispatchLine_"));
    u32 plain = 0;
    u32 twin = 0;
    EXPECT_TRUE(ReadBridgeLine(own.c_str(), plain)) << own;
    EXPECT_TRUE(ReadBridgeLine(("Pa" + own).c_str(), twin)) << own;
    return {plain, twin};
}

// The auction that gives the own and the opposing line: the side that made the first bid
// holds as many calls as the other at the own side's turn, or one more.
bool AuctionForLines(u32 own, u32 opposing, std::string& calls)
{
    const std::vector<std::string> ownCalls = CallWords(own);
    const std::vector<std::string> oppCalls = CallWords(opposing);
    // The text starts with the first bid, so a side whose line opens with a pass or a double
    // cannot have begun. If the own side began, both have called equally often at its turn: 1C
    // against 1D is "1C 1D". Otherwise the opponents are one call ahead: Db against 1CPa is "1C X
    // P".
    const bool ownFirst = ownCalls.size() == oppCalls.size() && ownCalls[0] != "P" && ownCalls[0] != "X";
    // Returns before calls is cleared, so a text from an earlier success survives a later refusal.
    if (!ownFirst && oppCalls.size() != ownCalls.size() + 1)
        return false;
    const std::vector<std::string>& first = ownFirst ? ownCalls : oppCalls;
    const std::vector<std::string>& second = ownFirst ? oppCalls : ownCalls;
    calls.clear();
    // The side that began may hold one call more, which is why the index is tested against second
    // before it is read.
    for (std::size_t i = 0; i < first.size(); ++i) {
        calls += first[i] + " ";
        if (i < second.size())
            calls += second[i] + " ";
    }
    return true;
}

// Goes from key to auction and back. The key and a served own line become a text, the text a legal
// auction, the auction the same two codes, and the codes must lead to the very route of the key,
// first by calling the dispatcher and then through the driver.
TEST(BridgeContestedDispatch, EveryKeyIsBuiltIntoALegalAuctionAndTakesItsRoute)
{
    BridgeAssertLog log;
    const auto rubber = RubberOf(false, false);
    const BridgeHand hand = HandOf(kFlatHand);
    const BridgeLineDispatchers all = GetBridgeLineDispatchers();
    std::size_t keys = 0;
    for (std::size_t i = 0; i < all.nCount; ++i) {
        const BridgeLineDispatcher& d = *all.ppDispatchers[i];
        const std::vector<u32> served = ServedLines(d);
        for (std::size_t k = 0; k < d.brtRoutes.nCount; ++k) {
            const BridgeRouteEntry& entry = d.brtRoutes.pEntries[k];
            ++keys;
            int paired = 0;
            u32 own = 0;
            std::string calls;
            for (u32 line : served)
                if (AuctionForLines(line, entry.uKey, calls)) {
                    ++paired;
                    own = line;
                }
            // A key fits exactly one of the two served lines. If the plain line has n calls it
            // needs an opposing line of n or n + 1, while the line with the pass in front has n +
            // 1 calls and needs n + 2, so both cannot match.
            ASSERT_EQ(paired, 1) << d.szName << " " << LineOf(entry.uKey);
            ASSERT_TRUE(AuctionForLines(own, entry.uKey, calls));
            BridgeAuction auction;
            auction.Reset(BridgeSeat::North);
            std::istringstream words(calls);
            std::string word;
            bool legal = true;
            while (words >> word && legal) {
                const BridgeCall call = Call(word);
                // Tested before the call is made, and the loop ends at the first refusal, so
                // MakeCall is given nothing but calls found legal here.
                legal = auction.IsAuctionInProgress() && auction.IsCallLegal(call);
                if (legal)
                    auction.MakeCall(call);
            }
            // The auction must also still be open, since the dispatcher is asked for the next
            // call.
            ASSERT_TRUE(legal && auction.IsAuctionInProgress()) << d.szName << " " << calls;
            FilledSituation filled(hand, auction, *rubber);
            ASSERT_EQ(filled.situation.m_uLineCode, own) << calls;
            ASSERT_EQ(filled.situation.m_uOpposingLineCode, entry.uKey) << calls;
            RouteWatcher watcher;
            RecordingBook book;
            // True for a dispatcher that lists one own line and is called with the other, the one
            // after a pass. Its check then reports once and the routing goes on regardless, which
            // the log count below confirms.
            const bool single = d.nOwnLines == 1 && own != d.auOwnLines[0];
            CallMember(d.szName, filled.player, filled.situation);
            const std::vector<BridgeRouteEvent> routed = watcher.Routed();
            ASSERT_EQ(routed.size(), 1u) << calls;
            // Compares addresses, so the event must name this very entry and not another one that
            // leads to the same callee.
            EXPECT_EQ(routed[0].pbrRoute, &entry.brRoute) << calls;
            EXPECT_STREQ(routed[0].szTable, d.szName) << calls;
            EXPECT_EQ(log.Take().size(), single ? 1u : 0u) << calls;
            // The driver's whole chain reaches the same route.
            RouteWatcher chain;
            // A second situation, because the first one holds the grades the dispatcher left
            // behind.
            FilledSituation again(hand, auction, *rubber);
            again.player.EvaluateAuctionSituation(again.situation);
            ASSERT_FALSE(chain.Routed().empty()) << calls;
            // Looks at the first event alone, so routes that the driver might take afterwards do
            // not matter here.
            EXPECT_EQ(chain.Routed()[0].pbrRoute, &entry.brRoute) << calls;
            // Empties the log, so that reports made on the way through the driver do not count
            // against the next key.
            log.Take();
        }
    }
    // Pins the number of keys over the whole set of tables; a route added or removed changes it.
    EXPECT_EQ(keys, 2979u);
}

// Holds copies of the text, so a report can be read after the call that made it has returned.
struct CheckReport {
    std::string expression;
    std::string source;
};
// The observer is a lambda without captures, so what it gathers has to live in static storage.
std::vector<CheckReport>& Reports()
{
    static std::vector<CheckReport> reports;
    return reports;
}

TEST(BridgeContestedDispatch, AnOwnLineOutsideTheCheckIsReportedAndRoutedAllTheSame)
{
    Reports().clear();
    SetAssertObserver([](const char* expression, const char* source, int) { Reports().push_back({expression, source}); });
    const auto rubber = RubberOf(false, false);
    const BridgeHand hand = HandOf("AKQ2 K32 K32 432");
    const BridgeAuction auction = AuctionOf('N', "2D X 2H 2S P");
    FilledSituation filled(hand, auction, *rubber);
    // This own line no longer suits the dispatcher called next. The check reports it once, but the
    // route is found by the opposing line, so four spades and 15 points still give 4S.
    filled.situation.m_uLineCode = BridgeLine("1C");
    RecordingBook book;
    EXPECT_TRUE(filled.player.DispatchLine_Db2S(filled.situation));
    EXPECT_EQ(filled.situation.m_nCallPlausibility[CallCodeNamed("4S")], CORRECT);
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports()[0].expression, "(bsaycpaias.m_uLineCode == LINE_Db2S) || (bsaycpaias.m_uLineCode == LINE_PaDb2S)");
    EXPECT_EQ(Reports()[0].source, "card\\brdgsaa2");

    // The plain line's check, though the contested dispatcher sends the twin as well.
    Reports().clear();
    filled.situation.m_uLineCode = BridgeLine("Pa1C1D");
    filled.situation.m_uOpposingLineCode = BridgeLine("DbPa");
    // The turn is declined and the report is made all the same. The check names 1C1D alone, so the
    // line with a pass in front falls outside it.
    EXPECT_FALSE(filled.player.DispatchLine_1C1D(filled.situation));
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports()[0].expression, "bsaycpaias.m_uLineCode == LINE_1C1D");

    Reports().clear();
    filled.situation.m_uOpposingLineCode = BridgeLine("Db2H");
    // Both lines satisfy the check of this dispatcher; the single report counted afterwards
    // belongs to 1HRd.
    for (const char* own : {"1SRd", "Pa1SRd"}) {
        filled.situation.m_uLineCode = ReadLineForTest(own);
        EXPECT_TRUE(filled.player.DispatchLine_1SRd(filled.situation)) << own;
    }
    filled.situation.m_uLineCode = BridgeLine("1HRd");
    filled.player.DispatchLine_1SRd(filled.situation);
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports()[0].expression, "(bsaycpaias.m_uLineCode == LINE_1SRd) || (bsaycpaias.m_uLineCode == LINE_Pa1SRd)");
    // Removes the observer, which would otherwise go on adding reports from later tests to the
    // list.
    SetAssertObserver(nullptr);
}


// One decision through the driver, dealer North: the routes taken ("table:callee") and the call
// chosen, as "contested:Pass P" or "minor:RateLine_1C1D P".
std::string ThroughDriver(const std::string& calls, const char* hand = kFlatHand, u32* own = nullptr,
                          u32* opposing = nullptr)
{
    RecordingBook book;
    RouteWatcher watcher;
    const auto rubber = RubberOf(false, false);
    const BridgeHand bh = HandOf(hand);
    const BridgeAuction auction = AuctionOf('N', calls);
    FilledSituation filled(bh, auction, *rubber);
    // Read before the driver runs, so the caller sees the codes as the auction gave them.
    if (own != nullptr)
        *own = filled.situation.m_uLineCode;
    if (opposing != nullptr)
        *opposing = filled.situation.m_uOpposingLineCode;
    filled.player.EvaluateAuctionSituation(filled.situation);
    std::string text;
    for (const BridgeRouteEvent& e : watcher.Routed())
        text += std::string(e.szTable) + ":" + e.szCallee + " ";
    // Takes the lowest code rated CORRECT. Without one the text ends in "none", so a position with
    // no choice fails in the caller's comparison.
    int chosen = 0;
    while (chosen < CALLCODE_COUNT && filled.situation.m_nCallPlausibility[chosen] != CORRECT)
        ++chosen;
    return text + (chosen < CALLCODE_COUNT ? CallCodeName(chosen) : "none");
}

TEST(BridgeContestedAuction, OnlyTheQuietOpposingLinesGoBackUntouched)
{
    BridgeAssertLog log;
    // Every line of one to eight passes and doubles.
    std::vector<u32> lines;
    // Counts in binary, a 1 bit for a double and a 0 bit for a pass, with the first call in the
    // highest digit: n = 3 and bits = 1 give 0xEEB, PaPaDb. Lengths 1 to 8 make 2 + 4 + ... + 256
    // = 510 lines, and the overflow value is the 511th.
    for (int n = 1; n <= 8; ++n)
        for (u32 bits = 0; bits < (1u << n); ++bits) {
            u32 line = 0;
            for (int i = n - 1; i >= 0; --i)
                line = line * 16 + ((bits >> i) & 1u ? 0xBu : 0xEu);
            lines.push_back(line);
        }
    lines.push_back(LINE_OVERFLOWED);
    ASSERT_EQ(lines.size(), 511u);
    std::vector<u32> quiet;
    for (u32 line : lines)
        if (BridgeIsNoInterference(line))
            quiet.push_back(line);
    EXPECT_EQ(quiet.size(), 66u);
    for (const char* text : {"Pa", "PaPa", "PaPaDb", "PaPaPaPaPaPaPa", "PaPaDbDbDbDbDb"})
        EXPECT_TRUE(BridgeIsNoInterference(ReadLineForTest(text))) << text;
    for (const char* text : {"Db", "PaDb", "DbPaPa", "PaDbPa", "1C", "PaPa1C"})
        EXPECT_FALSE(BridgeIsNoInterference(ReadLineForTest(text))) << text;
    // Eight passes are quiet. With a double as the third call they are not, although PaPaDb on its
    // own is.
    EXPECT_TRUE(BridgeIsNoInterference(0xEEEEEEEEu));
    EXPECT_FALSE(BridgeIsNoInterference(0xEEBEEEEEu));

    // Whatever the own line, a quiet opposing line marks nothing and declines.
    const auto rubber = RubberOf(false, false);
    const BridgeHand hand = HandOf(kFlatHand);
    const BridgeAuction auction = AuctionOf('N', "1C");
    // Starts with a mix: Db and 1C have dispatchers in the lists above, while 1N3N and the lines
    // of three calls have none. The loop after it adds the first own line of each dispatcher.
    std::vector<u32> owns = {BridgeLine("1C2D3C"), BridgeLine("Db"), BridgeLine("1C"), BridgeLine("Db2C3D"),
                             BridgeLine("1CRd2C"), BridgeLine("1N3N")};
    const BridgeLineDispatchers all = GetBridgeLineDispatchers();
    for (std::size_t i = 0; i < all.nCount; ++i)
        owns.push_back(all.ppDispatchers[i]->auOwnLines[0]);
    // 6 + 148 own lines against 511 opposing ones make 78694 situations, joined without asking
    // whether an auction could hold both.
    for (u32 own : owns)
        for (u32 line : lines) {
            RecordingBook book;
            FilledSituation filled(hand, auction, *rubber);
            filled.situation.m_uLineCode = own;
            filled.situation.m_uOpposingLineCode = line;
            const bool handled = filled.player.DispatchContestedAuction(filled.situation);
            const bool isQuiet = BridgeIsNoInterference(line);
            if (isQuiet) {
                EXPECT_FALSE(handled) << LineOf(own) << " " << LineOf(line);
                EXPECT_TRUE(book.calls.empty()) << LineOf(own) << " " << LineOf(line);
                // Asks that no call is marked, whatever else the grades hold; a later test
                // compares the whole array before and after.
                for (i32 grade : filled.situation.m_nCallPlausibility)
                    EXPECT_NE(grade, CORRECT) << LineOf(own) << " " << LineOf(line);
            }
        }
    // Because the lines are joined freely, own-line checks may report on the way. Those reports
    // are dropped, not judged.
    log.Take();
}

struct ChainCase {
    const char* calls;
    u32 own;  // 0: not checked
    u32 opposing;
    const char* outcome;
};

// Compares the outcome in each row, and a line code where the row gives one other than 0.
void CheckChainCases(const std::vector<ChainCase>& cases, const char* hand = kFlatHand)
{
    for (const ChainCase& c : cases) {
        u32 own = 0;
        u32 opposing = 0;
        EXPECT_EQ(ThroughDriver(c.calls, hand, &own, &opposing), c.outcome) << c.calls;
        if (c.own != 0) {
            EXPECT_EQ(own, c.own) << c.calls;
        }
        if (c.opposing != 0) {
            EXPECT_EQ(opposing, c.opposing) << c.calls;
        }
    }
}

// The table named in front of the callee shows which part of the driver took the turn. 1C P 2D P
// 3C goes to the minor table, and a double in place of the first pass moves the same own line to
// the contested one. A contested dispatcher that declines records no event, so 1C P 1N 3C shows
// nothing but minor:RateLine_1C1N.
TEST(BridgeContestedAuction, TheDriversWholeChainTakesEachRoute)
{
    BridgeAssertLog log;
    // Small changes in the opposing line decide between a contested pass and the ordinary rules.
    // 2D after an own 1N overcall passes in DispatchLine_1N2D when the opponents bid 1C and 2C,
    // but reaches the higher table when they bid 1D and 2C.
    CheckChainCases({
        {"1C P 2D P 3C P", 0x171, 0xEEE, "minor:RateLine_1C2D3C P"},
        {"1C X 2D P 3C P", 0x171, 0xBEE, "contested:Pass P"},
        {"1C P 1D X", 0x12, 0xEB, "minor:RateLine_1C1D P"},
        {"1C P 1D P 1H X", 0x123, 0xEEB, "minor:RateLine_1C1D1H P"},
        {"1C X P 2C P 3D P", 0xB67, 0x1EEE, "contested-pairs:RateLine_Db2C3D_Vs_1CPaAny P"},
        {"1C X P 2C P 3D X", 0xB67, 0x1EEB, "default:Pass P"},
        {"1H P P X P 2H P 3S P", 0xEB89, 0, "default:Pass P"},
        {"1C X XX P 2C P", 0x1C1, 0, "contested:RateLine_1CRd2C_Vs_Any P"},
        {"1C P P 1D X XX 2C 2D P", 0xE2C2, 0, "contested:RateLine_1DRd2D_Vs_Any P"},
        {"1C 1N 2C 2D P", 0x52, 0x11E, "DispatchLine_1N2D:Pass P"},
        {"1D 1N 2C 2D P", 0x52, 0x21E, "higher:RateLine_1N2D P"},
        {"1N 2C 3C P", 0, 0, "DispatchLine_1N3C:RateLine_1N3C_Vs_Any P"},
        {"1N 2D 3C P", 0, 0, "DispatchLine_1N3C:Pass P"},
        {"1C 1N 2C 3C P", 0, 0, "higher:RateLine_1N3C P"},
        {"1H 1N 3C 3D P", 0, 0, "DispatchLine_1N3D:Pass P"},
        {"1C P P 1N 2C 3H P", 0xE58, 0x1E1E, "default:Pass P"},
        {"1N 2C X P", 0, 0, "default:Pass P"},
        {"1S P P 2C 2D 2N P", 0xE65, 0x4E2E, "DispatchLine_2C2N:RateLine_2C2N_Vs_1S2DPa P"},
        {"1D 2C 2D 2N P", 0, 0, "DispatchLine_2C2N:RateLine_2C2N_Vs_1D2DPa P"},
        {"1H 2C X 2N X", 0, 0, "DispatchLine_2C2N:Pass P"},
        {"1D 2C X 2N X", 0, 0, "higher:RateLine_2C2N P"},
        {"1H 2C X 2N P", 0, 0, "DispatchLine_2C2N:RateLine_2C2N_Vs_1HDbPa P"},
        {"1D 2C 2D 2H X", 0, 0, "DispatchLine_2C2H:Pass P"},
        {"1D 2C X 2H P", 0, 0, "higher:RateLine_2C2H P"},
        {"1S 2H 3D 3H P", 0, 0, "DispatchLine_2H3H:RateLine_2H3H_Vs_1SAny P"},
        {"1D 2N P 3C 3D", 0xA1, 0x2E7, "DispatchLine_2N3C:Pass P"},
        {"1C 2N P 3C P", 0, 0, "higher:RateLine_2N3C P"},
        {"1N 2N 3C 3D 4H", 0, 0x568, "DispatchLine_2N3D:Pass P"},
        {"1N 2N 3C 3D 3H", 0, 0, "higher:RateLine_2N3D P"},
        {"2H 2N P 3H P", 0, 0, "higher:RateLine_2N3H P"},
        {"2D 2N P 3S P", 0, 0, "DispatchLine_2N3S:Pass P"},
        {"2D P P 2N P 3S P", 0, 0x7EEE, "default:Pass P"},
        {"P 1D X P 2S P", 0xB9, 0x2EE, "DispatchLine_Db2S:RateLine_Db2S_Vs_1DPaPa P"},
        {"1H 2C 2H P", 0x33, 0x6E, "major:RateLine_1H2H P"},
        {"1C 3C", 0, 0, "DispatchLine_1C:Pass P"},
        {"1C P 1N 3C", 0x15, 0xED6, "minor:RateLine_1C1N P"},
    });
    // The opponents doubled partner's 2N: 3C is marked over their 3D and the driver passes.
    CheckChainCases({{"1C X 2N 3D", 0x1A, 0xBD7, "DispatchLine_1C2N:3C P"}});
    EXPECT_TRUE(log.Take().empty());
}

TEST(BridgeContestedAuction, ADeclinedLineLeavesTheGradesAsTheDriverMadeThem)
{
    BridgeAssertLog log;
    const auto rubber = RubberOf(false, false);
    const BridgeHand hand = HandOf(kFlatHand);
    const BridgeAuction auction = AuctionOf('N', "3C 3D X P");
    FilledSituation filled(hand, auction, *rubber);
    EXPECT_EQ(filled.situation.m_uLineCode, 0xD6Bu);
    // Fills a repeating -1, 0, 1, so that raising the array, or clearing it to 0, would show in
    // the byte comparison.
    for (int code = 0; code < CALLCODE_COUNT; ++code)
        filled.situation.m_nCallPlausibility[code] = code % 3 - 1;
    i32 before[CALLCODE_COUNT];
    std::memcpy(before, filled.situation.m_nCallPlausibility, sizeof before);
    RecordingBook book;
    // A declined turn has to leave the array byte for byte as it was, because the tables tried
    // next work on the same grades. In this auction they end at the default pass.
    EXPECT_FALSE(filled.player.DispatchContestedAuction(filled.situation));
    EXPECT_EQ(std::memcmp(before, filled.situation.m_nCallPlausibility, sizeof before), 0);
    EXPECT_EQ(ThroughDriver("3C 3D X P"), "default:Pass P");
    EXPECT_TRUE(log.Take().empty());
}

TEST(BridgeContestedAuction, ShortRatingsThroughTheDriver)
{
    BridgeAssertLog log;
    // The rows turn on length and points. Partner's 3H is raised to 4H on Q32 and passed on Q2.
    // Partner's 2S after an own 2H goes to 4S on 16 points and 3S on 13, and is passed on 22 with
    // two spades. Over 2N the hands with six clubs bid 3C, while those with four clubs bid 3D
    // although they hold two diamonds.
    const RatingCase cases[] = {
        {"1C X 2D P 3H P", "K32 Q32 J432 432", "4H"},
        {"1C X 2D P 3H P", "K432 Q2 J5432 32", "P"},
        {"1C X 2H P 3S P", "K32 Q32 J432 432", "4S"},
        {"2D 2H P 2S P", "A32 AK32 K32 Q32", "4S"},
        {"2D 2H P 2S P", "A32 AK32 Q32 432", "3S"},
        {"2D 2H P 2S P", "A3 AKQ2 AKQ2 432", "P"},
        {"1H 2H P 2N P", "32 K32 32 AQ5432", "3C"},
        {"1H 2H P 2N P", "32 AK32 32 AKQ2", "3D"},
        {"1S 2S P 2N P", "32 K32 32 AQ5432", "3C"},
        {"1S 2S P 2N P", "32 K432 32 5432", "3D"},
        {"2D 2H P 3H P", "A32 AK32 Q32 432", "P"},
        {"2D 2H P 3H P", "A32 AK32 K32 Q32", "4H"},
        {"2D 2H P 3H P", "A432 AK K432 432", "P"},
        {"2D 2S 3H 3S P", "A32 AK32 K32 Q32", "4S"},
        {"2H 2S 3H 3S P", "A32 AK32 K32 Q32", "4S"},
        {"2H 2S 3H 3S P", "A32 AK32 Q32 432", "P"},
        {"1C 1N 2C 3H P", "5432 432 432 432", "4H"},
        {"1C 1N 2C 3H P", "65432 32 432 432", "P"},
        {"1C 1N 2C 3S P", "432 5432 432 432", "4S"},
    };
    for (const RatingCase& c : cases) {
        const std::string outcome = ThroughDriver(c.calls, c.hand);
        // The chosen call is the last word of the text, after the final space.
        EXPECT_EQ(outcome.substr(outcome.rfind(' ') + 1), c.outcome) << c.calls << " with " << c.hand;
        // The callee must be "inline", so an outcome reached through a named rule fails even when
        // the call agrees.
        EXPECT_NE(outcome.find(":inline "), std::string::npos) << c.calls << " " << outcome;
    }
    EXPECT_TRUE(log.Take().empty());
}

// The opponents' calls that let the own line be bid: a double over the own side's first bid,
// passes after, and a double before each own redouble.
bool AuctionForOwnLine(u32 own, std::string& calls)
{
    const std::vector<std::string> ownCalls = CallWords(own);
    const bool ownFirst = ownCalls[0] != "P" && ownCalls[0] != "X";
    std::vector<std::string> opp;
    // The opponents open 1C. An own line that passes and then bids 1C cannot follow that, so it
    // gets an empty first call here and is refused further down.
    if (!ownFirst)
        opp.push_back(ownCalls[0] == "P" && ownCalls.size() > 1 && ownCalls[1] == "1C" ? "" : "1C");
    for (std::size_t i = 0; i < ownCalls.size(); ++i) {
        const bool beforeRedouble = i + 1 < ownCalls.size() && ownCalls[i + 1] == "XX";
        if (ownFirst && i + 1 == ownCalls.size())
            opp.push_back("P");
        else if (ownFirst || i + 1 < ownCalls.size())
            opp.push_back(beforeRedouble || (ownFirst && i == 0) ? "X" : "P");
    }
    // Brings the opponents to one call more than the own side, which AuctionForLines requires when
    // they began.
    if (!ownFirst)
        opp.push_back("P");
    std::string oppText;
    // Goes back to the two-letter form that ReadBridgeLine takes. The list holds passes, doubles
    // and 1C, and 1C reads the same in both forms.
    for (const std::string& call : opp)
        oppText += call == "P" ? "Pa" : call == "X" ? "Db" : call;
    u32 opposing = 0;
    if (opp[0].empty() || !ReadBridgeLine(oppText.c_str(), opposing))
        return false;
    return AuctionForLines(own, opposing, calls);
}

TEST(BridgeContestedAuction, EveryOwnLineKeyIsReachedThroughTheDriver)
{
    BridgeAssertLog log;
    // Two of the counts follow from the lists above. The 15 void members with two own lines apiece
    // give 30. The 133 bool members give 266 less one, because Pa1CRd is not routed, so 265.
    const BridgeContestedCensus census = GetBridgeContestedCensus();
    EXPECT_EQ(census.nToPassingDispatchers, 30u);
    EXPECT_EQ(census.nToDecliningDispatchers, 265u);
    EXPECT_EQ(census.nPairOwnLines, 16u);
    EXPECT_EQ(census.nPairOpposingLines, 84u);
    const BridgeRouteTable& own = *census.pbrtOwnLineRoutes;
    EXPECT_EQ(own.nCount, 51u);
    for (std::size_t i = 0; i < own.nCount; ++i) {
        std::string calls;
        ASSERT_TRUE(AuctionForOwnLine(own.pEntries[i].uKey, calls)) << LineOf(own.pEntries[i].uKey);
        u32 ownLine = 0;
        const std::string outcome = ThroughDriver(calls, kFlatHand, &ownLine);
        EXPECT_EQ(ownLine, own.pEntries[i].uKey) << calls;
        // Compares the first event, table and callee together, so the own line must be routed by
        // the contested table and not by one tried later.
        EXPECT_EQ(outcome.substr(0, outcome.find(' ')), std::string("contested:") + own.pEntries[i].brRoute.szCallee)
            << calls;
    }
    // The lines routed by both: each listed opposing line from a legal auction.
    const char* const pairs[][2] = {
        {"Db2C3D", "1CPaDbPa"}, {"PaDb2C3D", "1CPaPaDbPa"}, {"Db2C3H", "1CPaPaPa"}, {"PaDb2C3S", "1CPaPaPaPa"},
        {"Db2D3C", "1DPaDbPa"}, {"Db2D3H", "1C1DDbPa"}, {"PaDb2D3H", "1DPaPaPaPa"}, {"Db2D3S", "1C1DPaPa"},
        {"Db2H3S", "1H2DDbPa"}, {"Db2H3S", "1D1HPaPa"}, {"Db2S3H", "1S2CPaPa"}, {"Db2S3H", "1C1SDbPa"},
        {"Db3D3H", "1C2DDbPa"}, {"Db3D3S", "1D2DPaPa"},
    };
    for (const auto& pair : pairs) {
        std::string calls;
        ASSERT_TRUE(AuctionForLines(ReadLineForTest(pair[0]), ReadLineForTest(pair[1]), calls)) << pair[0];
        const std::string outcome = ThroughDriver(calls);
        // Asks for the table alone, since the list does not say which rule a pair reaches; the
        // three lines after the loop compare whole outcomes.
        EXPECT_EQ(outcome.substr(0, outcome.find(':')), "contested-pairs") << calls << " " << outcome;
    }
    EXPECT_EQ(ThroughDriver("1C X P 2C P 3D P"), "contested-pairs:RateLine_Db2C3D_Vs_1CPaAny P");
    // A pair needs its opposing line listed as well. 2H then 3S after a double is served against
    // 1H2DDbPa and 1D1HPaPa above, while against an opening 1C it falls to the default pass.
    EXPECT_EQ(ThroughDriver("1C P P X P 2H P 3S P"), "default:Pass P");
    EXPECT_EQ(ThroughDriver("1D X 2D 3D P 3H P"), "contested-pairs:RateLine_Db3D3H_Vs_1D2DAny P");

    // Each dispatcher's own lines, as the contested tree hands them on; Pa1CRd is not routed.
    const BridgeLineDispatchers all = GetBridgeLineDispatchers();
    for (std::size_t i = 0; i < all.nCount; ++i) {
        const BridgeLineDispatcher& d = *all.ppDispatchers[i];
        // With an empty table there is no opposing line known to have a route.
        if (d.brtRoutes.nCount == 0)
            continue;
        for (u32 line : ServedLines(d)) {
            const auto rubber = RubberOf(false, false);
            const BridgeHand hand = HandOf(kFlatHand);
            const BridgeAuction auction = AuctionOf('N', "1C");
            FilledSituation filled(hand, auction, *rubber);
            filled.situation.m_uLineCode = line;
            // The first key is enough, because the question is where the own line is sent. The
            // same key serves both own lines, so the pair need not fit one auction.
            filled.situation.m_uOpposingLineCode = d.brtRoutes.pEntries[0].uKey;
            RecordingBook book;
            RouteWatcher watcher;
            const bool handled = filled.player.DispatchContestedAuction(filled.situation);
            // This one line reaches no dispatcher: the tree declines it and no event appears. It
            // is also the one missing from the 265 counted above.
            const bool routed = LineOf(line) != "Pa1CRd";
            EXPECT_EQ(handled, routed) << LineOf(line);
            ASSERT_EQ(watcher.Routed().size(), routed ? 1u : 0u) << LineOf(line);
            if (routed) {
                EXPECT_STREQ(watcher.Routed()[0].szTable, d.szName) << LineOf(line);
            }
        }
    }
    // Drops the reports that a dispatcher listing one own line makes when it is sent the line with
    // a pass in front.
    log.Take();
}

}  // namespace
