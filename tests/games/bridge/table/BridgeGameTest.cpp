// The table's controller without a screen: its event records and their texts, the seats, the
// strength of each computer decision and the check on its answer, the statistics and the
// celebration at the end of a rubber, and the debug presets with their summary.
#include "card/HeadlessTable.h"
#include "games/bridge/table/BridgeGame.h"
#include "games/bridge/ai/BridgeComputerPlayer.h"

#include "games/bridge/BridgeTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// The flow: records where the controller sends it.
struct RecordingFlow : BridgeFlowEntry {
    // Nothing is run here, so a test has to hand the chosen call or card to the engine itself, as
    // PlayOutByComputer does.
    void Continue(i32 nValue, i32 nTicks) override { calls.push_back({nValue, nTicks}); }
    std::vector<std::pair<i32, i32>> calls;
};

// Each decision's seat and strength, and the answers it is told to give.
struct Decision {
    std::string kind;
    i32 strength;
};
// In the order they were made. These are globals because the factory is a plain function that
// receives just the strength; the constructor of Table clears them for each test.
std::vector<Decision> g_decisions;
bool g_answerBadly = false;

// Passes, leads its first card in display order and plays its first legal card, so what the
// controller does with an answer is all that varies.
class RecordingPlayer : public BridgeComputerPlayer {
public:
    explicit RecordingPlayer(i32 n) : BridgeComputerPlayer(n), m_n(n) {}
    BridgeCall ChooseCall(const BridgeHand&, const BridgeAuction&, const BridgeRubber&, BridgeComputerPlayer&) override
    {
        g_decisions.push_back({"call", m_n});
        if (g_answerBadly)
            return BridgeCall(BridgeCall::Redouble);  // never legal before a double
        return BridgeCall(BridgeCall::Pass);
    }
    BridgeCard ChooseOpeningLead(const BridgeHand& h, const BridgeAuction&, const BridgeRubber&,
                                 BridgeComputerPlayer&) override
    {
        g_decisions.push_back({"lead", m_n});
        // The hand arrives const, so a copy is sorted. Position 1 is the first card, as the hand
        // counts from 1.
        BridgeHand sorted = h;
        sorted.Sort();
        return sorted.GetUnplayedCard(1);
    }
    BridgeCard ChooseCardPlay(const BridgePlay& p, const BridgeAuction&, const BridgeRubber&,
                              BridgeComputerPlayer&) override
    {
        g_decisions.push_back({"play", m_n});
        // The next seat's card cannot be in the acting hand, so it is illegal whatever was led.
        // That seat must still hold a card when this is used.
        if (g_answerBadly) {
            // A card of another seat's hand.
            const BridgeHand bh = p.GetHand(p.GetCurrentPlaySeat().GetNextSeat());
            return bh.GetUnplayedCard(1);
        }
        const BridgeHand bh = p.GetHand(p.GetCurrentPlaySeat());
        for (i16 sh = 1; sh <= bh.CountUnplayedCards(); ++sh)
            if (p.IsCardPlayLegal(bh.GetUnplayedCard(sh)))
                return bh.GetUnplayedCard(sh);
        return BridgeCard();
    }

private:
    i32 m_n;
};

std::unique_ptr<BridgeComputerPlayer> MakeRecording(i32 n) { return std::make_unique<RecordingPlayer>(n); }

std::map<std::string, std::string> g_ini;
std::string ReadIni(const char* key)
{
    // The lookup uses find, so a read never adds a key. A missing key reads the same as one stored
    // with an empty text, which lets a test clear a preset by storing "".
    auto it = g_ini.find(key);
    return it == g_ini.end() ? std::string() : it->second;
}

const BridgeSeat& N = BridgeSeat::North;
const BridgeSeat& E = BridgeSeat::East;
const BridgeSeat& S = BridgeSeat::South;
const BridgeSeat& W = BridgeSeat::West;

// A controller on a headless table, the settings block of the player and the flow it drives.
struct Table {
    // Each test starts from the default settings, a game that has its flow, the recording players
    // and no presets. The game is declared after the context and the flow, so it is destroyed
    // before them.
    Table() : context(BRIDGE_GAME_ID, BRIDGE_SETTINGS_SIZE, 1)
    {
        BridgeGameSettings().Write(context.Settings());
        game.SetFlow(&flow);
        game.Init();
        SetBridgeComputerPlayerFactory(MakeRecording);
        SetBridgePresetReader(ReadIni);
        g_decisions.clear();
        g_answerBadly = false;
        g_ini.clear();
    }
    ~Table()
    {
        // The factory and the reader are set outside this object, so they are put back to null
        // here; otherwise they would still point at this file's functions in whatever test runs
        // next.
        SetBridgeComputerPlayerFactory(nullptr);
        SetBridgePresetReader(nullptr);
    }

    BridgeGameSettings Settings() { return BridgeGameSettings::Read(context.Settings()); }
    // Takes a plain function pointer, so a lambda passed here cannot capture. The whole block is
    // read, changed and written back, which keeps the other settings as they were.
    void Set(void (*change)(BridgeGameSettings&))
    {
        BridgeGameSettings bgs = Settings();
        change(bgs);
        bgs.Write(context.Settings());
    }

    // Advances the engine to its next decision.
    void AdvanceToChoice()
    {
        // Does nothing when a choice is already due. The bound of 100 steps lets an engine that
        // never reaches a choice fail a later check instead of hanging the test.
        for (int i = 0; i < 100 && !game.bse.IsCallOrCardChoose() && !game.bse.IsDealChoose() &&
                        game.bse.GetCurrentState() != BridgeState::MatchChoose;
             ++i)
            game.bse.Advance();
    }
    // Goes from a fresh engine through the match choice to the first deal choice, and uses the
    // simplified kinds for both match types.
    void StartRubber(bool fourDeal, const BridgeSeat& dealer = N)
    {
        game.bse.Initialize();
        AdvanceToChoice();
        if (fourDeal)
            game.bse.MatchChooseSimplifiedFourDeal(&dealer);
        else
            game.bse.MatchChooseSimplifiedRubber(&dealer);
        AdvanceToChoice();
    }
    // The player whose decision the engine awaits, as the flow sets it.
    void SetCurrentPlayer()
    {
        // Meant for a call or card choice: whatever is not a call choice is read as play, so an
        // auction must have produced a current play by then.
        const BridgeState& bs = game.bse.GetCurrentState();
        const BridgeSeat& seat = bs == BridgeState::AuctionCallChoose ? game.bse.GetCurrentAuction().GetCurrentCallSeat()
                                                                      : game.bse.GetCurrentPlay().GetCurrentPlaySeat();
        game.m_pCurrentPlayer = &game.GetPlayerAtSeat(seat);
    }
    // Makes every call and card through the computer decisions (all seats computers here) and
    // the flow's states that take them, until the deal is scored.
    void PlayOutByComputer()
    {
        // RecordingPlayer passes at its calls, so from a fresh auction this makes four passes and
        // the deal is passed out. After the auction of PlayDeal it makes the 52 plays instead. The
        // bound of 400 is far above either and just stops a stuck engine.
        for (int i = 0; i < 400 && game.bse.IsCallOrCardChoose(); ++i) {
            SetCurrentPlayer();
            const BridgeState& bs = game.bse.GetCurrentState();
            if (bs == BridgeState::AuctionCallChoose) {
                game.DoAICall();
                game.bse.AuctionCallChoose(game.m_bcChosenCall);
            } else {
                if (bs == BridgeState::PlayOpeningLeadChoose)
                    game.DoAIOpeningLead();
                else
                    game.DoAIPlay();
                game.bse.PlayCardChoose(game.m_bcChosenCard);
            }
            AdvanceToChoice();
        }
    }
    // One deal where the declarer holds all thirteen spades and bids the contract after passes,
    // so that it takes every trick.
    void PlayDeal(const BridgeSeat& declarer, const BridgeBid& bid)
    {
        // A failed ASSERT leaves this helper but not the test that called it, so later checks
        // there still run.
        ASSERT_TRUE(game.bse.IsDealChoose());
        BridgeHand hands[4];
        const BridgeCardSuit* others[3] = {&BridgeCard::HeartsSuit, &BridgeCard::DiamondsSuit, &BridgeCard::ClubsSuit};
        const BridgeCardRank* ranks[13] = {&BridgeCard::TwoRank,  &BridgeCard::ThreeRank, &BridgeCard::FourRank,
                                           &BridgeCard::FiveRank, &BridgeCard::SixRank,   &BridgeCard::SevenRank,
                                           &BridgeCard::EightRank, &BridgeCard::NineRank, &BridgeCard::TenRank,
                                           &BridgeCard::JackRank, &BridgeCard::QueenRank, &BridgeCard::KingRank,
                                           &BridgeCard::AceRank};
        // Matches hands by index: the declarer gets the spades, the next seat the hearts, the
        // partner the diamonds and the previous seat the clubs. With spades as trumps nobody else
        // can follow suit to a trump or ruff, so the declarer wins all thirteen tricks.
        const BridgeSeat* seats[4] = {&declarer, &declarer.GetNextSeat(), &declarer.GetPartnerSeat(),
                                      &declarer.GetPreviousSeat()};
        for (const BridgeCardRank* r : ranks) {
            hands[0].AddCard(BridgeCard(*r, BridgeCard::SpadesSuit));
            for (int s = 0; s < 3; ++s)
                hands[s + 1].AddCard(BridgeCard(*r, *others[s]));
        }
        const BridgeHand* ph[4] = {&hands[0], &hands[1], &hands[2], &hands[3]};
        BridgeDeal bd;
        bd.SetHands(ph, seats);
        game.bse.DealChooseFromHoldings(bd);
        AdvanceToChoice();
        bool bid_made = false;
        for (int i = 0; i < 20 && game.bse.GetCurrentState() == BridgeState::AuctionCallChoose; ++i) {
            // The declarer bids at its first turn and the others pass. If the declarer is last to
            // speak, that is three passes, the bid and three closing passes, seven calls, well
            // inside the bound of 20.
            const bool mine = !bid_made && game.bse.GetCurrentAuction().GetCurrentCallSeat() == declarer;
            game.bse.AuctionCallChoose(mine ? BridgeCall(bid) : BridgeCall(BridgeCall::Pass));
            bid_made = bid_made || mine;
            AdvanceToChoice();
        }
        PlayOutByComputer();
    }

    HeadlessTableContext context;
    RecordingFlow flow;
    BridgeGame game;
};

// The level runs from 1 to 7 and is used as index level - 1, so any other value would read outside
// the table.
BridgeBid Bid(int level, const BridgeBidDenomination& d)
{
    const BridgeBidOddTricks* levels[7] = {&BridgeBid::OneOddTrick,  &BridgeBid::TwoOddTricks, &BridgeBid::ThreeOddTricks,
                                           &BridgeBid::FourOddTricks, &BridgeBid::FiveOddTricks, &BridgeBid::SixOddTricks,
                                           &BridgeBid::SevenOddTricks};
    return BridgeBid(*levels[level - 1], d);
}
const BridgeBidDenomination& SPADES = BridgeBid::SpadesDenomination;

TEST(BridgeGameEvents, CallIndexesCardsAndTexts)
{
    Table t;
    struct CallCase {
        // Pass, double and redouble take 0 to 2. Bids follow from 3, five to a level in the order
        // clubs, diamonds, hearts, spades, no trump: one no trump is 3 + 0 * 5 + 4 = 7 and seven
        // no trump is 3 + 6 * 5 + 4 = 37.
        i8 index;
        BridgeCall call;
    } calls[] = {{0, BridgeCall(BridgeCall::Pass)},
                 {1, BridgeCall(BridgeCall::Double)},
                 {2, BridgeCall(BridgeCall::Redouble)},
                 {3, BridgeCall(Bid(1, BridgeBid::ClubsDenomination))},
                 {7, BridgeCall(Bid(1, BridgeBid::NotrumpDenomination))},
                 {37, BridgeCall(Bid(7, BridgeBid::NotrumpDenomination))}};
    for (const CallCase& c : calls) {
        EXPECT_EQ(BridgeCallIndex(c.call), c.index);
        BridgeEventRecord ber;
        ber.m_cKind = BridgeEventRecord::CALL;
        ber.m_cCallIndex = c.index;
        t.game.HandleEventRecord(ber);
        EXPECT_EQ(t.game.m_bcChosenCall.GetByte(), c.call.GetByte()) << int(c.index);
        EXPECT_EQ(t.flow.calls.back(), std::make_pair(BRIDGE_FLOW_MAKE_CALL, 0));
    }
    // An index outside the calls keeps the chosen one.
    BridgeEventRecord bad;
    bad.m_cKind = BridgeEventRecord::CALL;
    // One past seven no trump. The loop above ended on that bid, so it is the call that must still
    // be chosen.
    bad.m_cCallIndex = 38;
    t.game.HandleEventRecord(bad);
    EXPECT_EQ(t.game.m_bcChosenCall.GetByte(), BridgeCall(Bid(7, BridgeBid::NotrumpDenomination)).GetByte());

    // Rank value 1 and Spades is the Ace of Spades; 13 and Clubs the Two of Clubs.
    EXPECT_EQ(BridgeCardFromView(1, 4).GetByte(), BridgeCard(BridgeCard::AceRank, BridgeCard::SpadesSuit).GetByte());
    EXPECT_EQ(BridgeCardFromView(13, 2).GetByte(), BridgeCard(BridgeCard::TwoRank, BridgeCard::ClubsSuit).GetByte());
    // The two suit numberings convert back and forth without loss, 0 included. The lines below fix
    // one value of each conversion, since a round trip alone would also pass if both did nothing.
    for (i16 suit = 0; suit <= 4; ++suit)
        EXPECT_EQ(BridgeViewSuitFromSuit(BridgeSuitFromViewSuit(suit)), suit);
    EXPECT_EQ(BridgeSuitFromViewSuit(1), 2);
    EXPECT_EQ(BridgeRankFromViewRank(1), 14);

    // The BID and PLAY texts name the seat of the current player, so one has to be set first;
    // player 0 sits South. A call is shown by its index, hence 7 for one no trump.
    t.game.m_pCurrentPlayer = &t.game.GetPlayer(0);
    struct TextCase {
        BridgeEventRecord record;
        const char* text;
    } texts[] = {
        {BridgeEventRecord(), "NONE"},
        {BridgeEventRecord::Deal(12345), "DEAL: seed = 12345"},
        {BridgeEventRecord::Call(BridgeCall(Bid(1, BridgeBid::NotrumpDenomination))), "BID: SOUTH: 7"},
        {BridgeEventRecord::Card(BridgeCard(BridgeCard::TenRank, BridgeCard::HeartsSuit)), "PLAY: SOUTH: 10H"},
        {BridgeEventRecord::Card(BridgeCard(BridgeCard::AceRank, BridgeCard::DiamondsSuit)), "PLAY: SOUTH: AD"},
    };
    for (const TextCase& c : texts) {
        // Filled beforehand, so a text that was never written cannot pass for the expected one.
        char text[64] = "junk";
        t.game.GetEventText(c.record, text, sizeof text);
        EXPECT_STREQ(text, c.text);
    }
    BridgeEventRecord seed;
    seed.m_cKind = BridgeEventRecord::SEED;
    seed.m_cComputerSeed = -5;
    char text[64] = "junk";
    t.game.GetEventText(seed, text, sizeof text);
    EXPECT_STREQ(text, "SEEDAI: seed = -5");
    BridgeEventRecord other;
    // A kind without a text of its own must still overwrite the buffer, with an empty string.
    other.m_cKind = 5;
    t.game.GetEventText(other, text, sizeof text);
    EXPECT_STREQ(text, "");
    // A small buffer is cut, never overrun.
    char small[6];
    // Six bytes hold the five characters "DEAL:" and the terminator.
    t.game.GetEventText(BridgeEventRecord::Deal(12345), small, sizeof small);
    EXPECT_STREQ(small, "DEAL:");
    char seatText[16];
    BridgeGame::GetSeatText(nullptr, seatText, sizeof seatText);
    EXPECT_STREQ(seatText, "Error");
}

TEST(BridgeGameSeats, PositionsPlayersAndNeighbours)
{
    Table t;
    const struct {
        const BridgeSeat* seat;
        i16 position;
    } cases[] = {{&S, BOTTOM}, {&W, LEFT}, {&N, TOP}, {&E, RIGHT}};
    // The index of a player equals the position where it sits, so seats, positions and players
    // must agree in both directions.
    for (const auto& c : cases) {
        EXPECT_EQ(t.game.GetPositionOfSeat(*c.seat), c.position);
        EXPECT_TRUE(t.game.GetSeatAtPosition(c.position) == *c.seat);
        EXPECT_EQ(t.game.GetPlayerAtSeat(*c.seat).m_shIndex, c.position);
    }
    // The index wraps from 3 back to 0, in step with the clockwise order of the cases above.
    EXPECT_EQ(t.game.GetNextPlayerIndex(0), 1);
    EXPECT_EQ(t.game.GetNextPlayerIndex(3), 0);
    EXPECT_TRUE(BridgeGame::IsHumanPlayer(&t.game.GetPlayer(0)));
    EXPECT_FALSE(BridgeGame::IsHumanPlayer(&t.game.GetPlayer(2)));
    // Collects the texts of failed asserts while it is alive. A null player is answered with false
    // and also reported once, so the test checks both.
    BridgeAssertLog log;
    EXPECT_FALSE(BridgeGame::IsHumanPlayer(nullptr));
    EXPECT_EQ(log.Take(), std::vector<std::string>{"player"});
}

// Which strength each computer decision is made at, by the skill setting: the human's partner
// always at full strength, and the computer playing the human's cards as well.
TEST(BridgeGameStrength, SkillByActingSeat)
{
    // Settings 1 to 3 are used as the strength directly. Both 0 and 4 end up as 1, but just 4
    // raises the assert.
    struct Case {
        i32 skill;
        i32 opponents;  // the strength of West and East
        bool reports;
    } cases[] = {{0, 1, false}, {1, 1, false}, {2, 2, false}, {3, 3, false}, {4, 1, true}};
    for (const Case& c : cases) {
        Table t;
        // Static so that the lambda below can read it without a capture. It is assigned on a
        // separate line because an initializer of a static runs once, and later cases would keep
        // the first skill.
        static i32 skill;
        skill = c.skill;
        t.Set([](BridgeGameSettings& s) { s.m_nComputerSkill = skill; });
        // Every seat a computer's here, apart from the human's kind, which the strength reads.
        t.StartRubber(false, N);
        ASSERT_TRUE(t.game.bse.IsDealChoose());
        u32 n = 0;
        // The cards do not matter here, as the recording player passes whatever it holds.
        t.game.bse.DealChooseNew(n);
        t.AdvanceToChoice();
        BridgeAssertLog log;
        // North, East, South (its hand played by the computer here), West.
        std::vector<i32> strengths;
        for (int i = 0; i < 4; ++i) {
            t.SetCurrentPlayer();
            // Emptied before each call, so the size check shows that one call asks for exactly one
            // decision.
            g_decisions.clear();
            t.game.DoAICall();
            ASSERT_EQ(g_decisions.size(), 1u);
            strengths.push_back(g_decisions[0].strength);
            t.game.bse.AuctionCallChoose(t.game.m_bcChosenCall);
            t.AdvanceToChoice();
        }
        // North's partner is the human: full strength. East and West follow the setting, and so
        // does a call made for South, whose partner is a computer (only the play counts the
        // acting seat itself). Each decision below full strength at skill 4 reports once.
        EXPECT_EQ(strengths[0], 3) << c.skill;
        EXPECT_EQ(strengths[1], c.opponents) << c.skill;
        EXPECT_EQ(strengths[2], c.opponents) << c.skill;
        EXPECT_EQ(strengths[3], c.opponents) << c.skill;
        std::vector<std::string> reports = log.Take();
        // Counts this one assert text alone. At skill 4 it comes from East, South and West, which
        // makes 3; North plays at full strength and does not raise it.
        const long count = std::count(reports.begin(), reports.end(), "nGenericSkill <= SKILL_POOR");
        EXPECT_EQ(count, c.reports ? 3 : 0) << c.skill;
    }
}

TEST(BridgeGameStrength, DeclarerNorthPlaysSouthsCardsAtFullStrength)
{
    Table t;
    t.Set([](BridgeGameSettings& s) { s.m_nComputerSkill = 1; });
    t.StartRubber(false, N);
    t.PlayDeal(N, Bid(1, SPADES));
    // North declares: East leads at the setting, South (dummy, the human's hand) and North at 3.
    ASSERT_GE(g_decisions.size(), 52u);
    // PlayDeal gives the calls to the engine itself, so they are not recorded and the first
    // decision is East's lead. With the 51 cards after it that makes 52.
    EXPECT_EQ(g_decisions[0].kind, "lead");
    EXPECT_EQ(g_decisions[0].strength, 1);
    // The first trick: East's lead, South 3, West 1, North 3.
    EXPECT_EQ(g_decisions[1].strength, 3);
    // West's partner is East, a computer, so it follows the setting. South counts as the human's
    // own hand and North as the human's partner, which puts both at 3.
    EXPECT_EQ(g_decisions[2].strength, 1);
    EXPECT_EQ(g_decisions[3].strength, 3);
    EXPECT_EQ(t.game.GetComputerFallbacks(), 0);
}

TEST(BridgeGameStrength, RefusedAnswersBecomePassAndTheFirstLegalCard)
{
    Table t;
    t.StartRubber(false, N);
    u32 n = 0;
    t.game.bse.DealChooseNew(n);
    t.AdvanceToChoice();
    // Makes the player answer with a redouble where nothing has been doubled. The controller must
    // pass instead and count one fallback.
    g_answerBadly = true;
    t.SetCurrentPlayer();
    t.game.DoAICall();
    EXPECT_EQ(t.game.m_bcChosenCall.GetByte(), BridgeCall(BridgeCall::Pass).GetByte());
    EXPECT_EQ(t.game.GetComputerFallbacks(), 1);
    g_answerBadly = false;
    // One spade by North and three passes close the auction, so East is on lead. The lead is made
    // with good answers, leaving the count of fallbacks at 1.
    t.game.bse.AuctionCallChoose(BridgeCall(Bid(1, SPADES)));
    t.AdvanceToChoice();
    for (int i = 0; i < 3; ++i) {
        t.game.bse.AuctionCallChoose(BridgeCall(BridgeCall::Pass));
        t.AdvanceToChoice();
    }
    t.SetCurrentPlayer();
    t.game.DoAIOpeningLead();
    t.game.bse.PlayCardChoose(t.game.m_bcChosenCard);
    t.AdvanceToChoice();
    g_answerBadly = true;
    t.SetCurrentPlayer();
    const BridgePlay& bp = t.game.bse.GetCurrentPlay();
    // Works out the expected card: the first legal one in sorted order. The hand is copied and
    // sorted because the order in which it was dealt may give another first legal card.
    BridgeHand bh = bp.GetHand(bp.GetCurrentPlaySeat());
    bh.Sort();
    BridgeCard first;
    for (i16 sh = 1; sh <= bh.CountUnplayedCards(); ++sh)
        if (bp.IsCardPlayLegal(bh.GetUnplayedCard(sh))) {
            first = bh.GetUnplayedCard(sh);
            break;
        }
    // The player offers a card from West's hand for South, which is refused, so the count goes
    // from 1 to 2.
    t.game.DoAIPlay();
    EXPECT_EQ(t.game.m_bcChosenCard.GetByte(), first.GetByte());
    EXPECT_EQ(t.game.GetComputerFallbacks(), 2);
}

TEST(BridgeGameCards, CardRecordsGoToTheLeadOrThePlayState)
{
    Table t;
    t.StartRubber(false, N);
    t.PlayDeal(N, Bid(1, SPADES));
    // Every opening lead went to 30, every other card to 37, each at once without a view.
    int leads = 0, plays = 0;
    for (const auto& call : t.flow.calls) {
        // Each comparison adds 1 or 0. One lead and 51 further cards make up the 52 cards of the
        // deal.
        leads += call.first == BRIDGE_FLOW_OPENING_LEAD;
        plays += call.first == BRIDGE_FLOW_PLAY_CARD;
        EXPECT_EQ(call.second, 0);
    }
    EXPECT_EQ(leads, 1);
    EXPECT_EQ(plays, 51);
}

// One match played to its end: the deals in order, then what the statistics and the celebration
// must show.
struct StatsCase {
    const char* name;
    bool fourDeal;
    std::vector<std::pair<const BridgeSeat*, int>> deals;  // declarer and level of spades, all 13 made
    i32 won, lost;
    bool celebrates;
};

// Statistics and the celebration are decided by the rubber's totals.
TEST(BridgeGameStatistics, TheTotalsDecide)
{
    // In the first case North-South win one game and East-West two, but the grand slam keeps
    // North-South ahead on points: it counts as won and is not celebrated. The third case also
    // ends on a deal made by East-West, yet as a four-deal match won on points it is celebrated.
    const StatsCase cases[] = {
        {"a rubber won on the totals, lost on its last deal", false, {{&N, 7}, {&E, 4}, {&E, 4}}, 1, 0, false},
        {"a rubber won with two games", false, {{&N, 4}, {&S, 4}}, 1, 0, true},
        {"a four-deal match won on the totals with one game", true, {{&N, 7}, {&E, 1}, {&W, 1}, {&E, 1}}, 1, 0, true},
        {"a four-deal match lost", true, {{&E, 7}, {&N, 1}, {&S, 1}, {&N, 1}}, 0, 1, false},
    };
    for (const StatsCase& c : cases) {
        Table t;
        t.StartRubber(c.fourDeal, N);
        for (const auto& d : c.deals) {
            t.PlayDeal(*d.first, Bid(d.second, SPADES));
            // Called once after each deal and before the engine moves on, as it counts the deal
            // just scored. The net points grow with each deal, while a win or loss is added by the
            // deal that finishes the match.
            t.game.UpdateStatistics(false);
            t.AdvanceToChoice();
        }
        ASSERT_TRUE(t.game.bse.GetCurrentRubber().IsRubberFinished()) << c.name;
        const BridgeGameSettings bgs = t.Settings();
        EXPECT_EQ(bgs.m_nRubbersWon, c.won) << c.name;
        EXPECT_EQ(bgs.m_nRubbersLost, c.lost) << c.name;
        const BridgeRubber& br = t.game.bse.GetCurrentRubber();
        // Net points are North-South's score less East-West's, summed over the recorded deals,
        // which are numbered from 1.
        i32 net = 0;
        for (i16 d = 1; d <= br.GetDealsRecorded(); ++d)
            net += br.GetDealScore(d, BridgeSide::NorthSouth) - br.GetDealScore(d, BridgeSide::EastWest);
        EXPECT_EQ(bgs.m_nNetPoints, net) << c.name;
        // Taken out right after the count, the three figures are as before the last deal.
        t.game.UpdateStatistics(true);
        EXPECT_EQ(t.Settings().m_nRubbersWon, 0) << c.name;
        EXPECT_EQ(t.Settings().m_nRubbersLost, 0) << c.name;
        // Just the last deal's difference is taken out; the points of the earlier deals stay in
        // the figure.
        EXPECT_EQ(t.Settings().m_nNetPoints,
                  net - (br.GetDealScore(br.GetDealsRecorded(), BridgeSide::NorthSouth) -
                         br.GetDealScore(br.GetDealsRecorded(), BridgeSide::EastWest)))
            << c.name;
        t.game.m_nCelebrations = 0;
        t.game.CelebrateRubber();
        EXPECT_EQ(t.game.m_nCelebrations, c.celebrates ? 1 : 0) << c.name;
    }
}

// A rubber restored at one game all, finished by North-South, with East-West's points above
// the line making up for the whole difference: equal totals count neither way.
TEST(BridgeGameStatistics, EqualTotalsCountNeither)
{
    // The first pass measures by how much North-South win. The second gives that amount to
    // East-West before the deal, so the same deal ends level.
    i32 difference = 0;
    for (int pass = 0; pass < 2; ++pass) {
        Table t;
        t.game.bse.Initialize();
        t.AdvanceToChoice();
        BridgeRubberSave save;
        save.m_nNextDealer = 0;
        // Index 0 is North-South and 1 East-West, so each side starts with one game of 120. On the
        // first pass difference is still 0 and nothing is added above the line.
        save.m_nGame1[0] = 120;
        save.m_nGame2[1] = 120;
        save.m_nPreviousOverLine[1] = difference;
        t.game.bse.RestoreRubber(save);
        t.AdvanceToChoice();
        // Four spades are worth 4 * 30 = 120, a second game for North-South, which ends the
        // rubber.
        t.PlayDeal(N, Bid(4, SPADES));
        t.game.UpdateStatistics(false);
        const BridgeRubber& br = t.game.bse.GetCurrentRubber();
        ASSERT_TRUE(br.IsRubberFinished());
        if (pass == 0) {
            difference = br.GetTotalScore(BridgeSide::NorthSouth) - br.GetTotalScore(BridgeSide::EastWest);
            // The amount must be above zero, or the second pass would start from the same position
            // as the first and prove nothing.
            ASSERT_GT(difference, 0);
            EXPECT_EQ(t.Settings().m_nRubbersWon, 1);
            continue;
        }
        ASSERT_EQ(br.GetTotalScore(BridgeSide::NorthSouth), br.GetTotalScore(BridgeSide::EastWest));
        EXPECT_EQ(t.Settings().m_nRubbersWon, 0);
        EXPECT_EQ(t.Settings().m_nRubbersLost, 0);
        t.game.CelebrateRubber();
        EXPECT_EQ(t.game.m_nCelebrations, 0);
    }
}

// Plays two games for North-South, which under the default settings count as a rubber won and are
// celebrated.
TEST(BridgeGameStatistics, AllFourHandsCountsNothingAndCelebratesNothing)
{
    Table t;
    t.Set([](BridgeGameSettings& s) { s.m_shWhoPlays = 2; });
    t.StartRubber(false, N);
    for (int i = 0; i < 2; ++i) {
        t.PlayDeal(N, Bid(4, SPADES));
        t.game.UpdateStatistics(false);
        t.AdvanceToChoice();
    }
    const BridgeGameSettings bgs = t.Settings();
    EXPECT_EQ(bgs.m_nRubbersWon + bgs.m_nRubbersLost + bgs.m_nNetPoints, 0);
    // Nothing may be saved either. The write made by Set goes straight into the block and does not
    // raise this counter.
    EXPECT_EQ(t.context.saves, 0);
    t.game.CelebrateRubber();
    EXPECT_EQ(t.game.m_nCelebrations, 0);
    // The flow still gets its next step when there is nothing to celebrate; without it the table
    // would stay where it is.
    EXPECT_EQ(t.flow.calls.back(), std::make_pair(BRIDGE_FLOW_KEEP, 0));
}

TEST(BridgeGameSavedGame, NewGameAndRestoreClearTheSummaryFlag)
{
    Table t;
    t.StartRubber(false, N);
    t.PlayDeal(N, Bid(2, SPADES));
    t.AdvanceToChoice();
    t.game.WriteSavedGame();
    // A copy, so the record outlasts the new game below and can be loaded into a second
    // controller.
    const BridgeRubberSave saved = t.game.m_brsSaved;
    // Two spades score 2 * 30 = 60 towards the game. The five tricks above the contract are not
    // part of this figure.
    EXPECT_EQ(saved.m_nGame1[0], 60);

    t.game.m_bDealSummaryShowing = 1;
    t.game.m_bDealLaidOut = 1;
    t.game.NewGame();
    EXPECT_EQ(t.game.m_bDealSummaryShowing, 0);
    EXPECT_EQ(t.game.m_bDealLaidOut, 0);
    EXPECT_EQ(t.flow.calls.back(), std::make_pair(BRIDGE_FLOW_NEW_MATCH, 0));

    // A second controller with its own flow, so what it holds after the restore can come from the
    // record alone.
    BridgeGame restored;
    RecordingFlow flow;
    restored.SetFlow(&flow);
    restored.Init();
    restored.bse.Initialize();
    restored.m_bDealSummaryShowing = 1;
    restored.m_brsSaved = saved;
    restored.ReadSavedGame();
    EXPECT_EQ(restored.m_bDealSummaryShowing, 0);
    EXPECT_EQ(restored.m_bGameChanged, 1);
    EXPECT_EQ(flow.calls.back(), std::make_pair(BRIDGE_FLOW_DISPATCH, 0));
    // Writing the restored rubber again must give an equal record, which shows that the restore
    // dropped nothing the record holds.
    restored.WriteSavedGame();
    EXPECT_TRUE(restored.m_brsSaved == saved);
}

TEST(BridgeGameSavedGame, WithoutASimplifiedRubberTheDefaultRecordIsWritten)
{
    Table t;
    t.game.bse.Initialize();
    BridgeAssertLog log;
    // A leftover value that the default record has to replace. The report "0" shows that writing
    // without a rubber also raises an assert.
    t.game.m_brsSaved.m_nGame1[0] = 99;
    t.game.WriteSavedGame();
    EXPECT_EQ(t.game.m_brsSaved.m_nGame1[0], 0);
    EXPECT_EQ(log.Take(), std::vector<std::string>{"0"});
}

// The SUMMARY lines of a logged deal, copied into the settings, set the same deal up again.
TEST(BridgeGamePresets, TheSummaryOfADealSetsItUpAgain)
{
    Table t;
    t.StartRubber(false, E);
    std::string logged;
    // No preset is set yet, so these are ordinary deals. The first two are passed out; the third
    // is dealt and logged but left unplayed, and its summary is the one copied.
    for (int deal = 1; deal <= 3; ++deal) {
        t.game.HandleEventRecord(BridgeEventRecord::Deal(1000 + deal));
        t.game.ApplyPresetsAndLogSummary();
        logged = t.game.GetSummaryText();
        if (deal < 3) {
            t.AdvanceToChoice();
            t.PlayOutByComputer();
            t.AdvanceToChoice();
        }
    }
    const BridgeDeal dealt = t.game.bse.GetCurrentDeal();
    // Into the settings: every "key=value" line after the scores.
    size_t start = logged.find("SUMMARY: HANDS:\n") + 16;
    // Begins 16 characters past the start of the heading, its length with the newline. Each line
    // is split at its first equals sign, and the last line needs its newline too, as the search
    // for the end relies on it.
    while (start < logged.size()) {
        const size_t end = logged.find('\n', start);
        const std::string line = logged.substr(start, end - start);
        g_ini[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
        start = end + 1;
    }
    // Four hands and the dealer. The hand texts end in a space, and the preset must be accepted
    // with it.
    EXPECT_EQ(g_ini.size(), 5u);
    EXPECT_EQ(g_ini["BridgeSouthHand"].back(), ' ');
    // A later deal, another number: the preset takes its place in the engine.
    t.AdvanceToChoice();
    t.PlayOutByComputer();
    t.AdvanceToChoice();
    t.game.HandleEventRecord(BridgeEventRecord::Deal(77));
    t.game.ApplyPresetsAndLogSummary();
    EXPECT_TRUE(t.game.bse.GetCurrentDeal() == dealt);
    std::string again = t.game.GetSummaryText();
    // Compared from the hands on, because the scores come before them. The part compared includes
    // the dealer line, so the preset has to set the dealer as well as the cards.
    EXPECT_EQ(again.substr(again.find("SUMMARY: HANDS:")), logged.substr(logged.find("SUMMARY: HANDS:")));
    // Starts the auction, to show that the dealer preset reaches the engine's auction and not just
    // the summary.
    t.game.bse.Advance();
    EXPECT_TRUE(t.game.bse.GetCurrentAuction().GetDealer() == t.game.GetSeatOfPlayer(static_cast<i16>(
                                                                  std::stoi(g_ini["BridgeDealer"]))));
}

TEST(BridgeGamePresets, ABadPresetIsIgnoredWhole)
{
    const std::string south = "AS KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S";
    const std::string west = "AH KH QH JH 10H 9H 8H 7H 6H 5H 4H 3H 2H";
    const std::string north = "AD KD QD JD 10D 9D 8D 7D 6D 5D 4D 3D 2D";
    const std::string east = "AC KC QC JC 10C 9C 8C 7C 6C 5C 4C 3C 2C";
    struct Case {
        const char* name;
        // In the order of kBridgePresetKeys, South first. Each faulty set differs from the good
        // one in one place: cutting three characters drops " 2S", and the last card of the clubs
        // becomes a second Ace of Spades or gets the letter X.
        std::string hands[4];
        std::string dealer;
        bool taken;
    } cases[] = {
        {"four good hands", {south, west, north, east}, "", true},
        {"twelve words", {south.substr(0, south.size() - 3), west, north, east}, "", false},
        {"a repeated card", {south, west, north, east.substr(0, east.size() - 2) + "AS"}, "", false},
        {"a suit letter X", {south, west, north, east.substr(0, east.size() - 1) + "X"}, "", false},
        {"one key alone", {south, "", "", ""}, "", false},
        {"a dealer of 7", {}, "7", false},
    };
    for (const Case& c : cases) {
        Table t;
        BridgeAssertLog log;
        t.StartRubber(false, N);
        t.game.HandleEventRecord(BridgeEventRecord::Deal(5));
        // Kept as a copy, because a preset replaces the current deal in the engine. A refused
        // preset must leave exactly these cards.
        const BridgeDeal shuffled = t.game.bse.GetCurrentDeal();
        for (int n = 0; n < 4; ++n)
            g_ini[kBridgePresetKeys[n]] = c.hands[n];
        g_ini["BridgeDealer"] = c.dealer;
        t.game.ApplyPresetsAndLogSummary();
        EXPECT_EQ(t.game.bse.GetCurrentDeal() != shuffled, c.taken) << c.name;
        // Holds in all cases: hands without a dealer leave the dealer alone, and 7 is no player's
        // index. A bad preset is also ignored quietly, without an assert.
        EXPECT_TRUE(t.game.bse.GetCurrentRubber().GetCurrentDealer() == N) << c.name;
        EXPECT_EQ(log.Take(), std::vector<std::string>{}) << c.name;
        if (c.taken) {
            EXPECT_EQ(BridgeHandText(t.game.bse.GetCurrentDeal().GetHand(S)), "S A K Q J 10 9 8 7 6 5 4 3 2, H, D, C")
                << c.name;
        }
    }
}

TEST(BridgeGamePresets, TheDealerPresetNamesThisDealsDealer)
{
    for (i16 dealer = 0; dealer < 4; ++dealer) {
        Table t;
        t.StartRubber(false, E);
        // Two deals in, so the preset must not be read as the first dealer.
        for (int deal = 0; deal < 2; ++deal) {
            // The presets are still empty here, so the players pass these deals out and the match
            // moves on.
            t.game.HandleEventRecord(BridgeEventRecord::Deal(40 + deal));
            t.AdvanceToChoice();
            t.PlayOutByComputer();
            t.AdvanceToChoice();
        }
        t.game.HandleEventRecord(BridgeEventRecord::Deal(50));
        g_ini["BridgeDealer"] = std::to_string(dealer);
        t.game.ApplyPresetsAndLogSummary();
        // The preset is a player index from 0 to 3, with 0 for South, and it applies to the deal
        // in hand whoever's turn it was to deal.
        EXPECT_TRUE(t.game.bse.GetCurrentRubber().GetCurrentDealer() == t.game.GetSeatOfPlayer(dealer)) << dealer;
        const std::string summary = t.game.GetSummaryText();
        // The newline is part of the search, so the value has to end there.
        EXPECT_NE(summary.find("BridgeDealer=" + std::to_string(dealer) + "\n"), std::string::npos);
    }
}

}  // namespace
