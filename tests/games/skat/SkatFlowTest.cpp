// The game flow on the headless table: whole games with three computer players, and the flow's
// steps as stage traces for the auction, the skat, the contract, play and the end of a hand.
#include "SkatTestSupport.h"

#include "games/skat/SkatAI.h"
#include "games/skat/SkatGame.h"
#include "games/skat/SkatHeadless.h"
#include "base/MessageBox.h"
#include "shell/SpeechRequest.h"

#include <algorithm>

namespace {

class SkatFlowTest : public SkatTest {
public:
    void SetUp() override
    {
        SkatTest::SetUp();
        skatState = &state;
        skatAI = &ai;
        skatGame = &game;
        host.SetGame(&game);
        context.host = &host;
        context.pickSeats = 4;
    }
    void TearDown() override
    {
        skatState = nullptr;
        skatAI = nullptr;
        skatGame = nullptr;
        SkatTest::TearDown();
    }
    void AllComputers() { context.seats[0] = HeadlessSeat::Computer; }
    void ForceRamsch(i32 version)
    {
        Set(SKAT_RAMSCH_VERSION, version);
        host.debugKeys["SkatForceRamsch"] = "1";
        game.Init();
    }
    // Steps while the stage is one of the auction's.
    struct Trace {
        std::vector<i32> stages, events;
    };
    Trace RunAuction()
    {
        Trace trace;
        while (state.GetGameStage() >= SKAT_GS_AUCTION_FM && state.GetGameStage() <= SKAT_GS_NO_BIDS_YET && host.Step()) {
            trace.stages.push_back(state.GetGameStage());
            trace.events.push_back(state.GetLastEvent().situation);
        }
        return trace;
    }
    // The open dialog is this one: it closes, as the dialog does when the human answers.
    bool Answer(SkatDialog dialog)
    {
        if (host.dialog != dialog)
            return false;
        host.dialog = SkatDialog::None;
        return true;
    }
    // A new game dealt (the headless deal ends at once): the auction's first step comes next.
    void Dealt()
    {
        game.NewGame();
        ASSERT_EQ(state.GetGameStage(), SKAT_GS_DEAL_CARDS);
        ASSERT_TRUE(host.Step());
        ASSERT_EQ(state.GetGameStage(), SKAT_GS_AUCTION_FM);
    }

    // Steps until the flow waits; the stage after each step.
    std::vector<i32> Run(int maxSteps = 10000)
    {
        std::vector<i32> stages;
        for (int i = 0; i < maxSteps && host.Step(); ++i)
            stages.push_back(state.GetGameStage());
        return stages;
    }

    SkatHeadlessHost host;
    SkatAI ai;
    SkatGame game{host, ai};
};

TEST_F(SkatFlowTest, ComputerPlayersFinishWholeGames)
{
    AllComputers();
    game.Init();
    game.NewGame();
    int games = 0, hands = 0;
    while (games < 3) {
        Run();
        ASSERT_EQ(host.dialog, SkatDialog::Score) << "the flow waits only on the score sheet";
        ++hands;
        if (state.GetGameStage() == SKAT_GS_GAME_OVER) {
            ++games;
            game.NewGame();
        } else {
            game.NextHand();
        }
        ASSERT_LT(hands, 200);
    }
    EXPECT_EQ(skatAssertsSeen, 0);
}

// Every bid takes two steps (the decision, then its remark), the one that ends the auction a
// third: a pause of 5 x the play delay + 45 ticks.
TEST_F(SkatFlowTest, EachBidTakesTwoStepsAndTheLastAPause)
{
    AllComputers();
    ForceRamsch(SKATR_RAMSCH);
    Dealt();
    const Trace trace = RunAuction();
    const std::vector<i32> stages = {SKAT_GS_AUCTION_MR, SKAT_GS_AUCTION_MR, SKAT_GS_NO_BIDS_YET, SKAT_GS_NO_BIDS_YET,
                                     SKAT_GS_PLAYING};
    const std::vector<i32> events = {4, 0, 4, 0, 4};
    EXPECT_EQ(trace.stages, stages);
    EXPECT_EQ(trace.events, events);
    ASSERT_TRUE(host.Step());
    EXPECT_EQ(state.GetLastEvent().situation, 1) << "the remark of the last pass leaves the pause";
    ASSERT_TRUE(host.Step());
    EXPECT_EQ(state.GetLastEvent().situation, 0);
    EXPECT_EQ(host.lastWait, 45);
    ASSERT_TRUE(host.Step());
    EXPECT_TRUE(std::count(host.sounds.begin(), host.sounds.end(), 4021)) << "then the Ramsch banner";
    EXPECT_EQ(skatAssertsSeen, 0);
}

// A computer's raise is spoken by its bid: the hundred, the tens below 190, else the units; a
// raise to 110 says nothing. A human's own bid is not spoken for him.
TEST_F(SkatFlowTest, RaiseRemarksByTheBid)
{
    AllComputers();
    struct Row {
        i32 bid;
        int situation;
    };
    for (const Row& row : {Row{18, 2444}, Row{23, 1057}, Row{100, 2453}, Row{110, -1}, Row{117, 2443}, Row{120, 2445},
                           Row{180, 2451}, Row{240, 2453}, Row{264, 1056}}) {
        R().bid = row.bid;
        SpeechRequest request;
        int wait = 0;
        EXPECT_EQ(game.ChooseRemark(2, 1, &request, &wait), row.situation >= 0) << row.bid;
        if (row.situation >= 0) {
            EXPECT_EQ(request.situation, row.situation) << row.bid;
            EXPECT_EQ(request.seat, 1);
        }
    }
    context.seats[0] = HeadlessSeat::Human;
    SpeechRequest request;
    int wait = 0;
    EXPECT_FALSE(game.ChooseRemark(2, 0, &request, &wait));
    EXPECT_FALSE(game.ChooseRemark(1, 1, &request, &wait));
    EXPECT_EQ(wait, 45) << "the auction's pause";
    EXPECT_EQ(skatAssertsSeen, 0);
}

// Three passes: a redeal by the same dealer, a Ramsch, or the Schieberamsch's grand round.
TEST_F(SkatFlowTest, ThreePassesRedealOrPlayRamsch)
{
    AllComputers();
    struct Case {
        i32 version, stage, ramschStage, contract;
    };
    for (const Case& c : {Case{SKATR_NONE, SKAT_GS_DEAL_CARDS, RAMSCH_GS_NONE, SKATCT_NONE},
                          Case{SKATR_RAMSCH, SKAT_GS_PLAYING, RAMSCH_GS_PLAYING, SKATCT_RAMSCH},
                          Case{SKATR_SCHIEBERAMSCH, SKAT_GS_RAMSCH_GRAND_BID, RAMSCH_GS_GRAND_BID, SKATCT_RAMSCH}}) {
        ForceRamsch(c.version);
        Dealt();
        const int dealer = state.GetDealer(), hand = state.GetHandNumber();
        RunAuction();
        EXPECT_EQ(state.GetGameStage(), c.stage) << c.version;
        EXPECT_EQ(state.GetRamschStage(), c.ramschStage) << c.version;
        EXPECT_EQ(state.GetContract(), c.contract) << c.version;
        EXPECT_EQ(state.GetDealer(), dealer) << c.version;
        EXPECT_EQ(state.GetHandNumber(), hand) << "a redeal keeps the hand's number";
        if (c.version != SKATR_NONE) {
            EXPECT_EQ(state.GetCurrentPlayer(), state.GetForehand());
            EXPECT_EQ(state.GetNumPassed(), c.version == SKATR_RAMSCH ? 3 : 0);
            EXPECT_EQ(game.ramschEffectPending, 1);
        }
    }
    EXPECT_EQ(skatAssertsSeen, 0);
}

// The answering player who holds 264 wins at once; passing at 264 gives it to the bidder.
TEST_F(SkatFlowTest, TheAnswerAt264EndsTheAuction)
{
    for (bool hold : {true, false}) {
        state.ResetGames();
        state.DealAll();
        R().dealer = 2;  // forehand 0 (the human) answers middlehand 1
        R().bid = 264;
        R().currentPlayer = 0;
        if (hold)
            game.HumanHold();
        else
            game.HumanPass();
        EXPECT_EQ(state.GetDeclarer(), hold ? 0 : 1);
        EXPECT_EQ(state.GetGameStage(), hold ? SKAT_GS_PICKUP_SKAT : SKAT_GS_EXCHANGE_SKAT);
        EXPECT_EQ(state.GetLastEvent().auctionOver, 1);
    }
    EXPECT_EQ(skatAssertsSeen, 0);
}

// The Schieberamsch grand round: with the debug switch the first computer asked takes the grand,
// which is played hand from the forehand.
TEST_F(SkatFlowTest, TheGrandRoundsFirstTakerPlaysGrandHand)
{
    AllComputers();
    Set(SKAT_RAMSCH_VERSION, SKATR_SCHIEBERAMSCH);
    host.debugKeys["SkatForceRamsch"] = "1";
    host.debugKeys["SkatForceRamschGrandBid"] = "1";
    game.Init();
    Dealt();
    RunAuction();
    ASSERT_EQ(state.GetGameStage(), SKAT_GS_RAMSCH_GRAND_BID);
    const int forehand = state.GetForehand();
    while (state.GetGameStage() == SKAT_GS_RAMSCH_GRAND_BID && host.Step()) {
    }
    EXPECT_EQ(state.GetRamschStage(), RAMSCH_GS_GRAND);
    EXPECT_EQ(state.GetDeclarer(), forehand);
    EXPECT_EQ(state.GetContract(), SKATCT_GRAND);
    EXPECT_TRUE(state.IsHandGame());
    while (state.GetGameStage() != SKAT_GS_PLAYING && host.Step()) {
    }
    EXPECT_EQ(state.GetContract(), SKATCT_GRAND);
    EXPECT_EQ(state.GetRamschStage(), RAMSCH_GS_PLAYING);
    EXPECT_EQ(skatAssertsSeen, 0);
}

// In Schieberamsch the human who pushes the skat on unseen doubles the hand.
TEST_F(SkatFlowTest, PushingTheSkatUnseenDoubles)
{
    Set(SKAT_RAMSCH_VERSION, SKATR_SCHIEBERAMSCH);
    host.debugKeys["SkatForceRamsch"] = "1";
    game.Init();
    Dealt();
    for (int i = 0; i < 200 && host.dialog != SkatDialog::PickupSkat; ++i) {
        if (Answer(SkatDialog::Bid))
            game.HumanPass();
        else if (Answer(SkatDialog::RamschGrand))
            game.HumanRamschGrandBid(false);
        else
            ASSERT_TRUE(host.Step());
    }
    ASSERT_EQ(host.dialog, SkatDialog::PickupSkat);
    ASSERT_EQ(state.GetRamschStage(), RAMSCH_GS_EXCHANGE_SKAT);
    ASSERT_TRUE(Answer(SkatDialog::PickupSkat));
    const i32 multiplier = state.GetMultiplier();
    host.sounds.clear();
    game.HumanPickUpSkat(false);
    EXPECT_EQ(state.GetMultiplier(), 2 * multiplier);
    EXPECT_EQ(host.sounds, std::vector<i32>{3118003});
    EXPECT_FALSE(state.GetTookRamschSkat(0));
    EXPECT_EQ(state.GetCurrentPlayer(), 1);
    EXPECT_EQ(skatAssertsSeen, 0);
}

// A human who wins the auction and declares an open grand: the next step plays 4021 and waits 15
// ticks before the first card.
TEST_F(SkatFlowTest, AnOpenGameShowsTheHandBeforeTheFirstCard)
{
    ForceRamsch(SKATR_NONE);
    Dealt();
    for (int i = 0; i < 200 && host.dialog != SkatDialog::Contract; ++i) {
        if (Answer(SkatDialog::Bid)) {
            if (state.GetGameStage() == SKAT_GS_NO_BIDS_YET || !state.IsBidding(0))
                game.HumanHold();
            else
                game.HumanBid(SkatState::GetNextBid(state.GetBid()));
        } else if (Answer(SkatDialog::PickupSkat)) {
            game.HumanPickUpSkat(false);
        } else {
            ASSERT_TRUE(host.Step());
        }
    }
    ASSERT_EQ(host.dialog, SkatDialog::Contract);
    game.HumanDeclare(SKATCT_GRAND, SKATA_OPEN);
    EXPECT_EQ(state.GetGameStage(), SKAT_GS_PLAYING);
    EXPECT_EQ(game.showOpenHandPending, 1);
    host.sounds.clear();
    ASSERT_TRUE(host.Step());
    EXPECT_EQ(host.sounds, std::vector<i32>{4021});
    EXPECT_EQ(host.lastWait, 15);
    EXPECT_EQ(state.GetTrickCard(state.GetForehand(), 0), EMPTY_CARD);
    EXPECT_EQ(skatAssertsSeen, 0);
}

// A human leading who holds the rest is asked once; after a No the question does not come again.
TEST_F(SkatFlowTest, ADeclinedClaimIsNotOfferedAgain)
{
    Playing(SKATCT_GRAND, 0, 18);
    Hand(0, "JC JS JH JD AC");
    Hand(1, "7C 8C 9C 7D 8D");
    Hand(2, "7H 8H 9H 7S 8S");
    R().trickNumber = 6;
    for (int t = 0; t < 5; ++t)
        R().trickWinner[t] = 0;
    R().currentPlayer = 0;
    host.yesNoAnswer = IDNO;
    host.Resume(0);
    EXPECT_TRUE(host.Step());
    EXPECT_EQ(host.messageBoxes, 1);
    EXPECT_TRUE(state.GetRequestedFinishHandEarly());
    EXPECT_FALSE(host.pending) << "the human plays on with a card";
    host.Resume(0);
    EXPECT_TRUE(host.Step());
    EXPECT_EQ(host.messageBoxes, 1);
    EXPECT_TRUE(game.HumanPlayCard(Card("AC")));
    EXPECT_EQ(skatAssertsSeen, 0);
}

// The saved game holds the twelve records; restored, the flow goes on at once where it was, and a
// damaged block is refused with the state left alone.
TEST_F(SkatFlowTest, ARestoredGameGoesOnAtOnce)
{
    AllComputers();
    game.Init();
    game.NewGame();
    host.Run(60);
    std::vector<u8> block(SKAT_SAVE_BLOCK_SIZE);
    game.SaveState(block.data());
    const SkatStateRecord saved = R();

    SkatState other;
    skatState = &other;
    SkatHeadlessHost otherHost;
    SkatGame restored(otherHost, ai);
    otherHost.SetGame(&restored);
    ASSERT_TRUE(restored.RestoreState(block.data(), block.size()));
    EXPECT_TRUE(otherHost.pending);
    EXPECT_EQ(otherHost.lastWait, 0);
    std::vector<u8> again(SKAT_SAVE_BLOCK_SIZE);
    restored.SaveState(again.data());
    EXPECT_EQ(again, block);
    EXPECT_EQ(other.GetRecord().gameStage, saved.gameStage);

    block[SKAT_OFFSET_GAME_STAGE] = 77;
    otherHost.pending = false;
    EXPECT_FALSE(restored.RestoreState(block.data(), block.size()));
    EXPECT_FALSE(otherHost.pending);
    restored.SaveState(again.data());
    EXPECT_NE(again, block);
    skatState = &state;
    EXPECT_EQ(skatAssertsSeen, 0);
}

// A computer declarer whose computer player names no contract plays the one it sorted by, else
// clubs: the hand can still be scored. Both the chooser and the flow report it.
TEST_F(SkatFlowTest, ADeclarerWithoutAContractPlaysItsSortContract)
{
    AllComputers();
    for (i32 sorted : {SKATCT_HEARTS, SKATCT_NONE}) {
        skatAssertsSeen = 0;
        state.ResetGames();
        R().dealer = 2;
        R().declarer = 1;
        R().currentPlayer = 1;
        R().bid = 18;
        R().gameStage = SKAT_GS_CHOOSE_CONTRACT;
        Hand(1, "9C KC 9D KD 9H KH QS KS 8C QH");
        state.SetPlayerSortContract(1, sorted);
        const int before = game.contractsNone;
        host.Resume(0);
        ASSERT_TRUE(host.Step());
        EXPECT_EQ(state.GetContract(), sorted == SKATCT_NONE ? SKATCT_CLUBS : sorted);
        EXPECT_EQ(game.contractsNone, before + 1);
        EXPECT_EQ(skatAssertsSeen, 2);
    }
}

// The settings file's preset deal replaces the dealt cards when it is the 32 cards once each; one
// card twice leaves the deal as it was.
TEST_F(SkatFlowTest, APresetDealIsTakenOnlyWhole)
{
    AllComputers();
    host.debugKeys = {{"SkatSouthHand", "7C 8C 9C 10C JC QC KC AC 7D 8D"},
                      {"SkatWestHand", "9D 10D JD QD KD AD 7H 8H 9H 10H"},
                      {"SkatEastHand", "JH QH KH AH 7S 8S 9S 10S JS QS"},
                      {"SkatSkat", "KS AS"},
                      {"SkatDealer", "1"}};
    game.Init();
    game.NewGame();
    ASSERT_TRUE(host.Step());
    const std::vector<CardCode> south = Cards("7C 8C 9C 10C JC QC KC AC 7D 8D");
    EXPECT_TRUE(std::equal(south.begin(), south.end(), R().players[0].dealtHand));
    EXPECT_EQ(state.GetSkat()[0], Card("KS"));
    EXPECT_EQ(state.GetDealer(), 1);

    host.debugKeys["SkatSkat"] = "KS QS";
    game.NewGame();
    ASSERT_TRUE(host.Step());
    EXPECT_FALSE(std::equal(south.begin(), south.end(), R().players[0].dealtHand)) << "the shuffled deal stays";
    EXPECT_EQ(skatAssertsSeen, 0);
}

}  // namespace
