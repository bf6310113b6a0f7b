// The skat exchange and the computer declarer's announcement on the real room, at play speeds 0
// and 3: the ticks between the scripts' steps, where each card flies and how it shows, and what
// the flow does at the end: a computer declarer's skat in and discard out, a human's skat face
// up into the hand raised, a hand game's remark alone, the skat after the last trick to the
// declarer or to each tied Ramsch loser in turn, and a finish-early played out when the script
// is made.
#include "SkatRoomSupport.h"

#include "games/skat/SkatDeclareScript.h"
#include "games/skat/SkatExchangeScript.h"
#include "games/skat/SkatPickupDialog.h"

namespace {

// One step of a script as a test sees it: the state entered, its tick, and for a card that
// has just arrived, where it stands and how it flew.
struct Step {
    int state;
    u32 tick;
    int receiver;
    i32 x, y, speed, priority;
    bool faceDown;
};

class SkatExchangeTable : public SkatRoomTable {
protected:
    static SkatExchangeSkatScript* Exchange() { return dynamic_cast<SkatExchangeSkatScript*>(Running()); }
    static SkatDeclareContractScript* Declare() { return dynamic_cast<SkatDeclareContractScript*>(Running()); }

    // Ticks while the exchange script runs, noting each state it enters (its state 0 is the
    // tick the table becomes busy with it); its last state ends it within its tick.
    std::vector<Step> TraceExchange()
    {
        std::vector<Step> steps;
        int last = -1;
        for (int i = 0; i < 3000 && Exchange(); ++i) {
            Tick();
            SkatExchangeSkatScript* script = Exchange();
            if (!script) {
                steps.push_back({5, Now(), -1, 0, 0, 0, 0, false});
                break;
            }
            const int state = skatGame->animating ? script->GetState() : -1;
            if (state != last && state >= 0) {
                const SkatCardDisplay* card = script->movingCard;
                steps.push_back({state, Now(), script->receiver, card ? card->GetX() : 0, card ? card->GetY() : 0,
                                 card ? card->moveSpeed : 0, card ? card->GetPriority() : 0,
                                 card && card->IsFaceDown()});
            }
            last = state;
        }
        return steps;
    }
    // The states entered, in order, and the ticks from each to the next.
    static std::vector<int> States(const std::vector<Step>& steps)
    {
        std::vector<int> states;
        for (const Step& step : steps)
            states.push_back(step.state);
        return states;
    }
    static u32 Gap(const std::vector<Step>& steps, size_t i) { return steps[i + 1].tick - steps[i].tick; }
    static void ExpectGap(const std::vector<Step>& steps, size_t i, i32 ticks)
    {
        ASSERT_LT(i + 1, steps.size());
        // A wait of n ticks wakes the script on the n-th tick after; 0 is the next.
        EXPECT_EQ(Gap(steps, i), static_cast<u32>(std::max(ticks, 1)))
            << "from state " << steps[i].state << " to " << steps[i + 1].state;
    }
    static void ExpectAt(const Step& step, const i32 (&place)[2])
    {
        EXPECT_EQ(step.x, place[0]) << "state " << step.state;
        EXPECT_EQ(step.y, place[1]) << "state " << step.state;
    }
    static void HandPlace(int player, int index, bool raised, i32 (&place)[2])
    {
        skatDisplay->seatDisplays[player]->GetHandCardPosition(index, &place[0], &place[1]);
        if (raised)
            place[1] -= 15;
    }
    static void SkatPlace(int index, i32 (&place)[2]) { SkatDisplay::GetSkatCardPosition(index, &place[0], &place[1]); }

    // The deal done and South asked to bid: the auction is set aside, West (player 1) the
    // declarer at 18 with the skat on the table.
    void WestWinsTheAuction(i32 speed)
    {
        Enter(speed);
        ASSERT_TRUE(PlayUntil([] { return SouthToAct() && skatState->GetGameStage() == SKAT_GS_AUCTION_FM; }, 20000));
        skatDialogs->Close(SkatDialog::Bid);
        R().declarer = 1;
        R().currentPlayer = 1;
        R().bid = 18;
        R().gameStage = SKAT_GS_EXCHANGE_SKAT;
        skatDisplay->Refresh(false);
        skat[0] = skatState->GetSkat()[0];
        skat[1] = skatState->GetSkat()[1];
        tableSounds.clear();
    }
    // West decides as the flow's exchange step would, then the script starts.
    void WestExchanges(bool hand)
    {
        skatState->SetHandGame(hand);
        if (!hand) {
            skatState->PickUpSkat(1);
            CardCode c1 = EMPTY_CARD, c2 = EMPTY_CARD;
            skatAI->ChooseSkatCards(1, skatState->GetSkillLevel(), &c1, &c2);
            ASSERT_TRUE(skatState->Discard(1, c1, c2));
            discards[0] = c1;
            discards[1] = c2;
        }
        skatRoom->RunScript(new SkatExchangeSkatScript(skat[0], skat[1]));
        ASSERT_NE(Exchange(), nullptr);
    }
    // The declare script that follows, traced the same way.
    std::vector<Step> TraceDeclare()
    {
        std::vector<Step> steps;
        EXPECT_TRUE(RunUntil([] { return Declare() != nullptr; }, 10));
        int last = -1;
        for (int i = 0; i < 600 && Declare(); ++i) {
            Tick();
            const int state = Declare() ? Declare()->GetState() : 2;
            if (state != last)
                steps.push_back({state, Now(), 0, 0, 0, 0, 0, false});
            last = state;
        }
        return steps;
    }

    CardCode skat[2] = {};
    CardCode discards[2] = {};
};

class SkatExchangeTiming : public SkatExchangeTable, public testing::WithParamInterface<i32> {};

TEST_P(SkatExchangeTiming, AComputerDeclarerTakesTheSkatFaceDownDiscardsAndAnnounces)
{
    const i32 v = GetParam();
    WestWinsTheAuction(v);
    SkatCardDisplay* shown[2] = {skatDisplay->skatDisplays[0], skatDisplay->skatDisplays[1]};
    ASSERT_NE(shown[0], nullptr);
    WestExchanges(false);
    const std::vector<Step> steps = TraceExchange();
    ASSERT_EQ(States(steps), (std::vector<int>{0, 1, 2, 1, 2, 3, 4, 3, 4, 5}));
    ExpectGap(steps, 0, 5 * v + 30);
    ExpectGap(steps, 2, v);
    ExpectGap(steps, 4, 10 * v);
    ExpectGap(steps, 6, v);
    ExpectGap(steps, 8, 10 * v);
    // The skat in view flew, backs up, behind the ten cards of West's hand, one after the other.
    EXPECT_EQ(skatDisplay->skatDisplays[0], shown[0]) << "the skat in view is the one that moves";
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const Step& in = steps[2 + 2 * i];
        i32 place[2];
        HandPlace(1, 10 + i, false, place);
        ExpectAt(in, place);
        EXPECT_EQ(in.speed, std::max(v, 1));
        EXPECT_EQ(in.priority, 46 + 2 * i);
        EXPECT_TRUE(in.faceDown);
        const Step& out = steps[6 + 2 * i];
        SkatPlace(i, place);
        ExpectAt(out, place);
        EXPECT_EQ(out.speed, std::max(v, 1));
    }
    EXPECT_EQ(std::count(tableSounds.begin(), tableSounds.end(), TABLE_SOUND_DEAL), 4) << "a sound a flight";
    // The declaration follows: the contract remark's pause, then play.
    const std::vector<Step> declare = TraceDeclare();
    const bool announced = skatState->GetAnnouncements() != 0;
    ASSERT_EQ(States(declare), announced ? (std::vector<int>{0, 1, 2}) : (std::vector<int>{0, 2}));
    for (size_t i = 0; i + 1 < declare.size(); ++i)
        ExpectGap(declare, i, 2 * v);
    EXPECT_EQ(skatState->GetGameStage(), SKAT_GS_PLAYING);
    EXPECT_EQ(skatState->GetCurrentPlayer(), skatState->GetForehand());
    EXPECT_FALSE(skatGame->animating);
}

TEST_P(SkatExchangeTiming, AComputersHandGameOrUnseenPushMovesNoCardAndOnlyRemarks)
{
    const i32 v = GetParam();
    struct Case {
        const char* name;
        bool schieberamsch;
    };
    WestWinsTheAuction(v);
    const SkatStateRecord auction = R();
    for (const Case& c : {Case{"a hand game", false}, Case{"a Schieberamsch skat pushed on unseen", true}}) {
        SCOPED_TRACE(c.name);
        R() = auction;
        skatDisplay->Refresh(false);
        tableSounds.clear();
        if (c.schieberamsch) {
            Set(SKAT_RAMSCH_VERSION, SKATR_SCHIEBERAMSCH);
            R().contract = SKATCT_RAMSCH;
            R().ramschStage = RAMSCH_GS_EXCHANGE_SKAT;
            skatState->SetTookRamschSkat(1, false);
        }
        const CardCode hand[2] = {skatState->GetHandCard(1, 0), skatState->GetHandCard(1, 1)};
        SkatCardDisplay* shown = skatDisplay->skatDisplays[0];
        ASSERT_NE(shown, nullptr);
        const i32 at[2] = {shown->GetX(), shown->GetY()};
        WestExchanges(true);
        const std::vector<Step> steps = TraceExchange();
        ASSERT_EQ(States(steps), (std::vector<int>{0, 5}));
        ExpectGap(steps, 0, 10 * v);
        EXPECT_EQ(shown->GetX(), at[0]);
        EXPECT_EQ(shown->GetY(), at[1]);
        EXPECT_TRUE(shown->IsFaceDown());
        EXPECT_EQ(skatState->GetSkat()[0], skat[0]);
        EXPECT_EQ(skatState->GetHandCard(1, 0), hand[0]);
        EXPECT_EQ(skatState->GetHandCard(1, 1), hand[1]);
        if (c.schieberamsch) {
            // The push doubles the stakes and the skat goes on to the next player.
            EXPECT_EQ(tableSounds, (std::vector<i32>{SKAT_SOUND_DOUBLED}));
            EXPECT_EQ(skatState->GetCurrentPlayer(), 2);
            EXPECT_EQ(skatState->GetRamschStage(),
                      skatState->GetForehand() == 2 ? RAMSCH_GS_PLAYING : RAMSCH_GS_EXCHANGE_SKAT);
        } else {
            EXPECT_TRUE(tableSounds.empty());
            EXPECT_EQ(skatState->GetGameStage(), SKAT_GS_CHOOSE_CONTRACT);
        }
        skatRoom->GetScript()->CancelWait();
    }
}

TEST_P(SkatExchangeTiming, SouthsPickedUpSkatFliesFaceUpIntoTheHandRaised)
{
    const i32 v = GetParam();
    WestWinsTheAuction(v);
    R().declarer = 0;
    R().currentPlayer = 0;
    R().gameStage = SKAT_GS_PICKUP_SKAT;
    skatRoom->ContinueGame(0);
    ASSERT_TRUE(RunUntil([] { return skatDialogs->pickup && skatDialogs->pickup->IsOpen(); }, 10));
    Click(skatDialogs->pickup->GetButton(1));
    ASSERT_TRUE(RunUntil([] { return Exchange() != nullptr; }, 10));
    const std::vector<Step> steps = TraceExchange();
    ASSERT_EQ(States(steps), (std::vector<int>{0, 1, 2, 1, 2, 5}));
    ExpectGap(steps, 0, 5 * v + 30);
    ExpectGap(steps, 2, v);
    ExpectGap(steps, 4, 45);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        i32 place[2];
        HandPlace(0, 10 + i, true, place);
        ExpectAt(steps[2 + 2 * i], place);
        EXPECT_FALSE(steps[2 + 2 * i].faceDown);
    }
    // The script ends with the exchange still South's: twelve cards and the tray.
    EXPECT_EQ(skatState->GetGameStage(), SKAT_GS_EXCHANGE_SKAT);
    EXPECT_EQ(skatState->GetPlayerHandSize(0), 12);
    Tick();
    EXPECT_TRUE(skatDisplay->tray->IsVisible());
    EXPECT_NE(Shown(skat[0]), nullptr);
    EXPECT_NE(Shown(skat[1]), nullptr);
}

TEST_P(SkatExchangeTiming, AfterTheLastTrickTheSkatGoesToTheDeclarerOrToEachTiedRamschLoser)
{
    const i32 v = GetParam();
    Enter(v);
    ASSERT_TRUE(PlayUntil([] { return Exchange() && skatState->GetGameStage() == SKAT_GS_SCORING; }, 400000, 1));
    const int declarer = skatState->GetContract() == SKATCT_RAMSCH ? -1 : skatState->GetDeclarer();
    const std::vector<Step> steps = TraceExchange();
    ASSERT_EQ(States(steps), (std::vector<int>{0, 1, 2, 1, 2, 5}));
    ExpectGap(steps, 0, 5 * v + 30);
    ExpectGap(steps, 2, v);
    ExpectGap(steps, 4, 45);
    const int receiver = steps[1].receiver;
    if (declarer >= 0) {
        EXPECT_EQ(receiver, declarer);
    }
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        i32 place[2];
        HandPlace(receiver, skatState->GetPlayerHandSize(receiver) + i, receiver == 0, place);
        ExpectAt(steps[2 + 2 * i], place);
        EXPECT_FALSE(steps[2 + 2 * i].faceDown) << "turned up at the end";
    }
    EXPECT_EQ(skatDisplay->skatDisplays[0], skatDisplay->cardPool[31]) << "the pool's last cards, none in view";
    EXPECT_EQ(skatDisplay->skatDisplays[1], skatDisplay->cardPool[30]);

    // The same hand as a Ramsch lost alike by all three: the last of them first, the skat laid
    // out again for each after 45 ticks; as West's Durchmarsch, which nobody loses: West's.
    struct RamschCase {
        const char* name;
        bool tie;
        std::vector<int> receivers;
    };
    const RamschCase ramschCases[] = {{"a three-way tie", true, {2, 1, 0}}, {"West's Durchmarsch", false, {1}}};
    const SkatStateRecord ended = R();
    for (const RamschCase& c : ramschCases) {
        SCOPED_TRACE(c.name);
        R() = ended;
        R().contract = SKATCT_RAMSCH;
        Set(SKAT_RAMSCH_SKAT_TO_LAST_TRICK, 0);
        Set(SKAT_RAMSCH_DURCHMARSCH, c.tie ? 0 : 1);
        skatState->SetForceRamschTie(c.tie);
        if (!c.tie)
            std::fill(std::begin(R().trickWinner), std::end(R().trickWinner), 1);
        skatRoom->RunScript(new SkatExchangeSkatScript(skatState->GetSkat()[0], skatState->GetSkat()[1]));
        ASSERT_NE(Exchange(), nullptr);
        const int count = static_cast<int>(c.receivers.size());
        EXPECT_EQ(Exchange()->receiverCount, count);
        const std::vector<Step> ramsch = TraceExchange();
        std::vector<int> states;
        for (int k = 0; k < count; ++k)
            states.insert(states.end(), {0, 1, 2, 1, 2});
        states.push_back(5);
        ASSERT_EQ(States(ramsch), states);
        for (int k = 0; k < count; ++k) {
            SCOPED_TRACE(k);
            const int loser = c.receivers[static_cast<size_t>(k)];
            ExpectGap(ramsch, 5 * static_cast<size_t>(k), 5 * v + 30);
            ExpectGap(ramsch, 5 * static_cast<size_t>(k) + 4, 45);
            i32 place[2];
            HandPlace(loser, skatState->GetPlayerHandSize(loser), loser == 0, place);
            EXPECT_EQ(ramsch[5 * static_cast<size_t>(k) + 1].receiver, loser);
            ExpectAt(ramsch[5 * static_cast<size_t>(k) + 2], place);
        }
    }
}

TEST_P(SkatExchangeTiming, AComputerDeclarerNamesItsContractThenItsAnnouncementThenPlayBegins)
{
    const i32 v = GetParam();
    struct Case {
        const char* name;
        i32 ramschStage, contract, announcements;
        std::vector<int> states;
        i32 pause;  // between the states
    };
    const Case cases[] = {
        {"clubs", RAMSCH_GS_NONE, SKATCT_CLUBS, 0, {0, 2}, 2 * v},
        {"grand, Schneider announced", RAMSCH_GS_NONE, SKATCT_GRAND, SKATA_SCHNEIDER, {0, 1, 2}, 2 * v},
        {"the Ramsch grand: no contract remark", RAMSCH_GS_GRAND, SKATCT_GRAND, 0, {0, 2}, 0},
    };
    WestWinsTheAuction(v);
    Set(SKAT_RAMSCH_VERSION, SKATR_SCHIEBERAMSCH);
    const SkatStateRecord auction = R();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        R() = auction;
        R().gameStage = SKAT_GS_CHOOSE_CONTRACT;
        R().ramschStage = c.ramschStage;
        R().handGame = 1;
        skatState->SetContract(c.contract);
        skatState->SetAnnouncements(c.announcements);
        skatRoom->RunScript(new SkatDeclareContractScript);
        const std::vector<Step> steps = TraceDeclare();
        ASSERT_EQ(States(steps), c.states);
        for (size_t i = 0; i + 1 < steps.size(); ++i)
            ExpectGap(steps, i, c.pause);
        EXPECT_FALSE(skatGame->animating) << "the table stays free while the declarer speaks";
        EXPECT_EQ(c.ramschStage == RAMSCH_GS_GRAND ? skatState->GetRamschStage() : skatState->GetGameStage(),
                  c.ramschStage == RAMSCH_GS_GRAND ? RAMSCH_GS_PLAYING : SKAT_GS_PLAYING);
        EXPECT_EQ(skatState->GetCurrentPlayer(), skatState->GetForehand());
        skatRoom->GetScript()->CancelWait();
    }
}

INSTANTIATE_TEST_SUITE_P(PlaySpeeds, SkatExchangeTiming, testing::Values(0, 3));

TEST_F(SkatExchangeTable, AFinishEarlyAskedForIsPlayedOutWhenTheScriptIsMade)
{
    Enter(0);
    ASSERT_TRUE(PlayUntil([] { return skatState->GetGameStage() == SKAT_GS_PLAYING && skatState->GetTrickNumber() == 4 &&
                                      Idle() && skatState->GetContract() != SKATCT_RAMSCH &&
                                      skatState->GetContract() != SKATCT_NULL; },
                          200000));
    skatRoom->GetScript()->CancelWait();
    R().requestedFinishHandEarly = 1;
    skatRoom->RunScript(new SkatExchangeSkatScript(skatState->GetSkat()[0], skatState->GetSkat()[1]));
    EXPECT_EQ(skatState->GetGameStage(), SKAT_GS_SCORING);
    EXPECT_TRUE(skatState->IsHandOver());
    ASSERT_NE(Exchange(), nullptr);
    EXPECT_EQ(Exchange()->receiver, skatState->GetDeclarer());
    const std::vector<Step> steps = TraceExchange();
    EXPECT_EQ(States(steps), (std::vector<int>{0, 1, 2, 1, 2, 5}));
}

}  // namespace
