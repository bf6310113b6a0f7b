/*
 * Records the assertions raised while the computer decides, counts those that mark a fallback, and
 * answers a single decision from the command line. BridgeSimClassifyAssertion appends each report
 * to a shared list, and BridgeSimTakeAssertions hands that list over and empties it, so a caller
 * takes it around each decision to know which reports belong to it. BridgeSimDecide rebuilds a
 * position from a deal number and the calls made, then prints the computer's call with the values
 * behind it, or passes leads and cards on to BridgeSimDecidePlay. The list, the counts and the
 * lead flag are plain globals without locking, so decisions must run one at a time.
 */
#include "BridgeSimBidding.h"

#include "BridgeSim.h"

#include "games/bridge/ai/BridgeAICall.h"
#include "games/bridge/model/BridgeDeal.h"

#include <cstring>
#include <sstream>

namespace {

// The bidding's fallbacks, then the lead's and the card play's.
constexpr int kFallbackKinds = 9;
// The three arrays run in parallel: one index gives the printed name, the expression and the
// source of a fallback. Positions 0 and 5 are also written into BridgeSimClassifyAssertion, so
// reordering entries means changing it too.
const char* const kFallbackNames[kFallbackKinds] = {"nocall", "count", "selfcheck", "trimdoubled", "trimredoubled",
                                                    "nolead", "leadcount", "nocard", "playcount"};
// Compared character for character with the reported expression. The third entry is two literals
// joined by the missing comma; a comma between them would shift every later entry.
const char* const kFallbackTexts[kFallbackKinds] = {
    "0",
    "AssertCorrectCallCount(bsaycpaias) == 1",
    "IsCallPlausible(GetCallFromCode(shCodeIndex), bhHand, baAuctionSituation, brRubberSituation, "
    "bpaiOpponentUnderstanding) == CORRECT",
    "bDoubled == bsaycpaias.m_bDoubled",
    "bRedoubled == bsaycpaias.m_bRedoubled",
    "0",
    "AssertCorrectLeadCount(bsaycpails) == 1",
    "shCardIndex < pbpaips->m_shTotalCount",
    "AssertCorrectPlayCount(bpaips) == 1"};
const char* const kFallbackSources[kFallbackKinds] = {"card\\brdgsaai", "card\\brdgsaai", "card\\brdgsaai",
                                                      "card\\brdgsaai", "card\\brdgsaai", "card\\brdgsaai",
                                                      "card\\brdgsaai", "card\\brdgplai", "card\\brdgplai"};
// Runs up over the whole process; nothing here sets it back to zero.
long fallbackCounts[kFallbackKinds] = {};
bool decidingLead = false;
// Source first, expression second, in the order reported.
std::vector<std::pair<std::string, std::string>> noted;

}  // namespace

std::string BridgeSimGrades(const BridgeHand& hand, const BridgeAuction& auction, const BridgeRubber& rubber, int skill)
{
    // A length above 1 means an entry already follows the bracket, so the first gets no leading
    // space. With nothing rated 1 or 2 the result is "[]".
    std::string text = "[";
    for (int code = 0; code < 38; ++code) {
        const i32 rating = RateBridgeAICall(code, hand, auction, rubber, skill);
        if (rating == 1 || rating == 2)
            text += (text.size() > 1 ? " " : "") + BridgeAICallCodeText(code) + ":" + std::to_string(rating);
    }
    return text + "]";
}

bool BridgeSimClassifyAssertion(const char* expression, const char* source, int)
{
    // Noted before the matching, so an assertion that is no known fallback still reaches
    // BridgeSimTakeAssertions.
    noted.emplace_back(source, expression);
    // The lead's "0" reads as the bidding's: the decision under way tells them apart.
    for (int kind = 0; kind < kFallbackKinds; ++kind)
        if (std::strcmp(source, kFallbackSources[kind]) == 0 && std::strcmp(expression, kFallbackTexts[kind]) == 0 &&
            (kind != 0 || !decidingLead) && (kind != 5 || decidingLead)) {
            // Kinds 0 and 5 have the same source and expression. A "0" from there counts as
            // "nocall" while the flag is false and as "nolead" while it is true, never as both.
            ++fallbackCounts[kind];
            return true;
        }
    return false;
}

std::vector<std::pair<std::string, std::string>> BridgeSimTakeAssertions()
{
    // The swap leaves the shared list empty, so a second call straight after returns nothing.
    std::vector<std::pair<std::string, std::string>> taken;
    taken.swap(noted);
    return taken;
}

// Stays as set until the next call, so it has to be cleared after a lead or later bidding
// fallbacks count as "nolead".
void BridgeSimDecidingLead(bool lead) { decidingLead = lead; }

long BridgeSimFallbackCount(const char* name)
{
    for (int kind = 0; kind < kFallbackKinds; ++kind)
        if (std::strcmp(name, kFallbackNames[kind]) == 0)
            return fallbackCounts[kind];
    // An unknown name reads the same as a fallback that never happened.
    return 0;
}

void BridgeSimPrintFallbacks(std::FILE* out)
{
    std::fprintf(out, "fallbacks");
    for (int kind = 0; kind < kFallbackKinds; ++kind)
        std::fprintf(out, " %s %ld", kFallbackNames[kind], fallbackCounts[kind]);
    std::fprintf(out, "\n");
}

namespace {

// Takes exactly the spelling BridgeAICallCodeText gives; on false the call is left untouched.
bool CallOfText(const std::string& text, BridgeCall& call)
{
    for (int code = 0; code < 38; ++code)
        if (BridgeAICallCodeText(code) == text) {
            call = BridgeAICallOfCode(code);
            return true;
        }
    return false;
}

// Returns the exit code, so that a caller can refuse and leave in one statement.
int Refuse(const std::string& why)
{
    std::fprintf(stderr, "bridge-sim: %s\nusage: bridge-sim --decide call|lead|card --number N --dealer N|E|S|W "
                         "--vul none|ns|ew|both --calls \"P 1C P\" [--cards \"5S KS\"]\n",
                 why.c_str());
    return 2;
}

// The board's vulnerable sides have each won a game; nobody has a part score.
void StandForDecision(BridgeRubber& rubber, const BridgeSeat& dealer, const std::string& vul)
{
    rubber.Start(dealer);
    // Three notrump made with nine tricks scores 40 + 30 + 30 = 100, exactly a game, which also
    // ends any part score.
    const BridgeContract game(BridgeContract::Undoubled, BridgeBid(BridgeBid::ThreeOddTricks, BridgeBid::NotrumpDenomination));
    if (vul == "ns" || vul == "both")
        rubber.RecordDeal(BridgeSide::NorthSouth, game, 9);
    if (vul == "ew" || vul == "both")
        rubber.RecordDeal(BridgeSide::EastWest, game, 9);
}

}  // namespace

int BridgeSimDecide(int argc, char** argv)
{
    std::string number, dealer, vul, calls, kind, played;
    bool haveCalls = false;
    // Arguments come in pairs, and a repeated name overwrites the earlier value.
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (i + 1 >= argc)
            return Refuse(name + " lacks its value");
        const std::string value = argv[++i];
        if (name == "--decide" && (value == "call" || value == "lead" || value == "card")) {
            kind = value;
            continue;
        }
        // Accepted only after "--decide card" has been read; placed earlier, it falls through to
        // the unknown arguments.
        if (name == "--cards" && kind == "card") {
            played = value;
            continue;
        }
        if (name == "--number")
            number = value;
        else if (name == "--dealer")
            dealer = value;
        else if (name == "--vul")
            vul = value;
        else if (name == "--calls")
            calls = value, haveCalls = true;
        else
            return Refuse("unknown argument " + name + " " + value);
    }
    char* end = nullptr;
    const unsigned long dealNumber = std::strtoul(number.c_str(), &end, 10);
    // Empty text needs its own test: strtoul then stops at the terminator, just as after a good
    // number. "12x" stops at the x and is refused.
    if (number.empty() || *end != 0 || dealNumber > 0xFFFFFFFFul)
        return Refuse("--number takes a deal number 0 .. 4294967295");
    const std::string seats = "NESW";
    if (dealer.size() != 1 || seats.find(dealer[0]) == std::string::npos)
        return Refuse("--dealer takes N, E, S or W");
    if (vul != "none" && vul != "ns" && vul != "ew" && vul != "both")
        return Refuse("--vul takes none, ns, ew or both");
    // An empty string is a valid value here, so a flag tells it from a missing argument.
    if (!haveCalls)
        return Refuse("--calls takes the calls made so far, \"\" for none");

    BridgeAuction auction;
    // The position in "NESW" serves as the seat code: N 0, E 1, S 2, W 3.
    auction.Reset(BridgeSeat::FromSeatCode(static_cast<u32>(seats.find(dealer[0]))));
    std::istringstream words(calls);
    std::string word;
    while (words >> word) {
        BridgeCall call;
        if (!CallOfText(word, call))
            return Refuse("no call " + word);
        // Tested before each call is made, so a call after the auction has ended, such as a fifth
        // after four passes, is refused.
        if (!auction.IsAuctionInProgress() || !auction.IsCallLegal(call))
            return Refuse("the call " + word + " may not be made there");
        auction.MakeCall(call);
    }
    // Four passes end the auction without a contract, which leaves nothing to lead against.
    if (kind != "call" && (auction.IsAuctionInProgress() || auction.GetContract().GetType() == BridgeContract::NoContract))
        return Refuse("a lead or a card needs an auction that ended in a contract");
    if (kind == "call" && !auction.IsAuctionInProgress())
        return Refuse("the auction is over");

    // Seeding must come before the shuffle, which is what ties the cards to the number.
    SeedDeal(static_cast<u32>(dealNumber));
    BridgeDeal deal;
    deal.Shuffle();
    if (kind != "call") {
        BridgeRubber board;
        StandForDecision(board, auction.GetDealer(), vul);
        return BridgeSimDecidePlay(kind == "lead", deal, auction, board, played);
    }
    const BridgeSeat& seat = auction.GetCurrentCallSeat();
    const BridgeHand hand = deal.GetHand(seat);
    BridgeRubber rubber;
    StandForDecision(rubber, auction.GetDealer(), vul);

    // Drops earlier reports, so those taken after the decision are its own.
    BridgeSimTakeAssertions();
    const BridgeAIDecision d = DecideBridgeAICall(hand, auction, rubber, 3);
    std::printf("deal %lu dealer %s vul %s seat %s position %d\n", dealNumber, dealer.c_str(), vul.c_str(),
                BridgeSimSeatText(seat).c_str(), d.shSeatPosition);
    std::string cards;
    const BridgeCardSuit* suits[4] = {&BridgeCard::SpadesSuit, &BridgeCard::HeartsSuit, &BridgeCard::DiamondsSuit,
                                      &BridgeCard::ClubsSuit};
    // Spades to clubs, ace to two. The inner loop has no condition and leaves at the two, before
    // asking for a lower rank.
    for (const BridgeCardSuit* suit : suits)
        for (const BridgeCardRank* rank = &BridgeCard::AceRank;; rank = &rank->GetNextLower()) {
            if (hand.ContainsCard(BridgeCard(*rank, *suit)))
                cards += " " + BridgeSimCardText(BridgeCard(*rank, *suit));
            if (*rank == BridgeCard::TwoRank)
                break;
        }
    std::printf("hand %s%s\n", BridgeSimSeatText(seat).c_str(), cards.c_str());
    std::printf("line own 0x%X %s opposing 0x%X %s\n", d.uLineCode, BridgeLineName(d.uLineCode).c_str(),
                d.uOpposingLineCode, BridgeLineName(d.uOpposingLineCode).c_str());
    std::printf("flags ownsidebidlast %d doubled %d redoubled %d vul %d oppvul %d score %d\n", d.bOwnSideBidLast,
                d.bDoubled, d.bRedoubled, d.bOwnSideVulnerable, d.bOpponentsVulnerable, d.nOwnScoreTowardGame);
    // The arrays run from clubs at 0 to spades at 3, the reverse of the hand line.
    std::printf("values hcp %d dp %d qt %d lengths C %d D %d H %d S %d hcp C %d D %d H %d S %d\n", d.nHighCardPoints,
                d.nDistributionPoints, d.nQuickTricks, d.nSuitLengths[0], d.nSuitLengths[1], d.nSuitLengths[2],
                d.nSuitLengths[3], d.nSuitHighCardPoints[0], d.nSuitHighCardPoints[1], d.nSuitHighCardPoints[2],
                d.nSuitHighCardPoints[3]);
    std::printf("ratings");
    for (int code = 0; code < 38; ++code)
        std::printf(" %s:%d", BridgeAICallCodeText(code).c_str(), d.nCallPlausibility[code]);
    std::printf("\n");
    std::printf("call %s\n", BridgeSimCallText(d.bcCall).c_str());
    const auto reports = BridgeSimTakeAssertions();
    for (const auto& [source, expression] : reports)
        std::printf("assert %s %s\n", source.c_str(), expression.c_str());
    if (reports.empty())
        std::printf("asserts none\n");
    // Reported assertions are only printed; the exit code stays 0.
    return 0;
}
