// Seeded games through the poker room, the human's answers given through the room's ante and the
// flow's operations: whole hands dealt and played on the table, the game's end and its sheet.
#include "PokerRoomTestSupport.h"

#include "support/PokerTranscriptCheck.h"

#include "veklib/vekScript.h"

#include <set>

namespace {

// Plays hands through the room in a fixed rhythm: once the ante waits, AnswerAnte opens a hand,
// then Answer is given when the flow waits on the human and Tick moves the table on, until the
// next ante or the game-over sheet. The sheet's OK button leads to the next game's first ante, so
// a run can go on across games. The tests work on the fixture's room, with G() giving the seats,
// chips and cards and F() the running script and its questions.
class PokerRoomGameTest : public PokerRoomTest {};

TEST_F(PokerRoomGameTest, FiftyHandsAtEightSeatsPlayOnTheTable)
{
    Enter(8);
    ASSERT_TRUE(RunUntil([] { return AnteWaiting(); }, 100));
    std::vector<std::string> transcript;
    // Set before the first ante is answered, so the transcript holds all fifty hands; the count of
    // its hand entries at the end depends on that.
    pokerRoom->SetTranscript([&](const std::string& line) { transcript.push_back(line); });
    EXPECT_TRUE(pokerRoom->GetMenuItemEnabled(100006)) << "saving is open at the ante";
    EXPECT_TRUE(pokerRoom->CanDiscardGame());
    EXPECT_EQ(pokerRoom->GetCharacterToMove(), nullptr);
    for (int seat = 0; seat < 8; ++seat)
        EXPECT_NE(G().GetPlayer(seat)->GetPlayerType(), PokerPlayer::EMPTYSEAT) << seat;

    int hands = 0, games = 1;
    // Each flag limits its picture to the first chance, and at the end proves that play really
    // reached that stage.
    bool dealShot = false, roundShot = false, showdownShot = false, overShot = false;
    while (hands < 50) {
        ASSERT_TRUE(AnteWaiting());
        pokerRoom->AnswerAnte(true);
        ++hands;
        EXPECT_FALSE(pokerRoom->CanDiscardGame());
        EXPECT_FALSE(pokerRoom->GetMenuItemEnabled(100006)) << "no saving during a hand";
        // The limit only ends the loop: a hand that never finishes drops out of it without a
        // failure here, and the check for the waiting ante further down reports it.
        for (i32 i = 0; i < 20000; ++i) {
            if ((AnteWaiting() && !pokerRoom->IsScriptBusy()) || GameOverOpen())
                break;
            if (F().IsWaitingOnHuman()) {
                if (!roundShot && F().hs.bAfterDraw && F().hs.nPlayersInHand >= 3) {
                    ASSERT_TRUE(WriteFrame("poker-room-mid-round"));
                    roundShot = true;
                }
                Answer();
            }
            // Script 1 takes over once the deal is done, so the first sight of it shows a fully
            // dealt table.
            if (!dealShot && F().RunningScript() == 1) {
                ASSERT_TRUE(WriteFrame("poker-room-after-deal"));
                dealShot = true;
            }
            Tick();
        }
        // Showdown markers outlast their hand and can still be read at the next ante, so the
        // search is made there.
        if (!showdownShot && AnteWaiting()) {
            for (int seat = 0; seat < 8 && !showdownShot; ++seat)
                if (G().GetPlayer(seat)->IsShowdownMarkerShown()) {
                    ASSERT_TRUE(WriteFrame("poker-room-showdown"));
                    showdownShot = true;
                }
        }
        if (GameOverOpen()) {
            if (!overShot) {
                ASSERT_TRUE(WriteFrame("poker-room-game-over"));
                overShot = true;
            }
            PokerGameOverDialog* over = pokerRoom->GetTableDialogs()->GetGameOver();
            // The sheet has to be answered before the next ante can come, or the loop could not
            // open another hand.
            over->OnButtonClicked(PokerGameOverDialog::OK_BUTTON);
            ++games;
            ASSERT_TRUE(RunUntil([] { return AnteWaiting(); }, 100));
        }
        ASSERT_TRUE(AnteWaiting()) << "hand " << hands << " did not come back to the ante";
        // Between hands every dollar is in front of a player, and no card is in two hands that
        // stayed in (a folded hand's cards go to the discards, which a short deck deals again).
        i64 chips = 0;
        // The set drops repeats while held counts them, so the two sizes match only when no card
        // is in two hands: three hands of five sharing one card would give 14 against 15.
        std::set<const PokerCard*> cards;
        size_t held = 0;
        for (int seat = 0; seat < 8; ++seat) {
            chips += G().GetPlayer(seat)->GetChips();
            if (G().GetPlayer(seat)->GetPlayerStatus() == PokerPlayer::FOLDED)
                continue;
            for (PokerCard* card : G().GetPlayer(seat)->GetHand())
                cards.insert(card);
            held += G().GetPlayer(seat)->GetHand().size();
        }
        // This holds after a new game as well, since all eight seats then have their starting
        // chips again.
        EXPECT_EQ(chips, 8 * PokerGame::STARTING_CHIPS) << "hand " << hands;
        EXPECT_EQ(cards.size(), held) << "hand " << hands;
    }
    EXPECT_EQ(F().Stalls(), 0);
    EXPECT_TRUE(dealShot);
    EXPECT_TRUE(roundShot);
    EXPECT_TRUE(showdownShot);
    // The seeded run has to finish at least one game within the fifty hands; the message gives the
    // number of games begun.
    EXPECT_TRUE(overShot) << games;
    EXPECT_EQ(recordedAsserts, std::vector<std::string>{});
    // The room's transcript passes the same checks as the simulator's.
    EXPECT_EQ(pokerRoom->GetTranscript()->violations, 0);
    for (const std::string& note : pokerRoom->GetTranscript()->notes)
        ADD_FAILURE() << note;
    const TranscriptFormat::Reading reading = pokertranscript::PokerFormat().Read(transcript);
    EXPECT_EQ(reading.mismatchCount, 0);
    for (const std::string& line : reading.mismatches)
        ADD_FAILURE() << line;
    EXPECT_EQ(reading.kinds.at("hand"), 50);
    EXPECT_GE(reading.kinds.at("gameover"), 1);
    pokertranscript::Replay(transcript);
}

TEST_F(PokerRoomGameTest, TheHumanBrokeEndsTheGameWithItsSheet)
{
    Enter(3, 0, 0);
    ASSERT_TRUE(RunUntil([] { return AnteWaiting(); }, 100));
    // The amounts add up to 15000, three times the 5000 a seat starts with, so the table's total
    // is unchanged while the human has nothing left.
    G().GetPlayer(0)->SetChips(0);
    G().GetPlayer(1)->SetChips(9000);
    G().GetPlayer(2)->SetChips(6000);
    Tick();
    pokerRoom->AnswerAnte(false);
    // The predicate answers as well as tests, because play stops at a question to the human and
    // the sheet would not be reached.
    ASSERT_TRUE(RunUntil([this] {
        if (F().IsWaitingOnHuman())
            Answer();
        return GameOverOpen();
    }, 20000));
    ASSERT_TRUE(WriteFrame("poker-room-human-broke"));
    EXPECT_EQ(pokerRoom->GetScript()->GetState(), 4);
    const PokerSettings s = ReadPokerSettings(m_shell->GetLoggedInPlayer()->GetGameBlock(POKER_GAME_ID), 16);
    // One lost game on a fresh record: played 1, won 0, and 0 chips left less the 5000 at the
    // start gives -5000.
    EXPECT_EQ(s.nGamesPlayed, 1);
    EXPECT_EQ(s.nGamesWon, 0);
    EXPECT_EQ(s.lNetWinnings, -5000);
    // The sheet's OK starts the next game at its first ante.
    pokerRoom->GetTableDialogs()->GetGameOver()->OnButtonClicked(PokerGameOverDialog::OK_BUTTON);
    ASSERT_TRUE(RunUntil([] { return AnteWaiting(); }, 100));
    EXPECT_EQ(G().GetPlayer(0)->GetChips(), 5000);
    EXPECT_TRUE(pokerRoom->CanDiscardGame());
}

TEST_F(PokerRoomGameTest, AtAGentleSpeedTheCardsFlyFromTheDealerAndTheHandGoesOnWhenTheyLand)
{
    Enter(4, 6);
    ASSERT_TRUE(RunUntil([] { return AnteWaiting(); }, 100));
    pokerRoom->AnswerAnte(true);
    bool sawFlight = false;
    // Flights are noted during the wait, because by the time script 1 runs the cards have landed
    // and there is nothing left to see.
    ASSERT_TRUE(RunUntil([&] {
        if (pokerRoom->GetHost().FlightsUnderWay() > 0)
            sawFlight = true;
        return F().RunningScript() == 1;
    }, 20000));
    EXPECT_TRUE(sawFlight);
    // Four seats with five cards each make 20 flights, one for each card dealt.
    EXPECT_EQ(pokerRoom->GetHost().FlightsFlown(), 20);
    EXPECT_EQ(pokerRoom->GetHost().FlightsUnderWay(), 0);
    // Every dealt card came to rest at its place in the row.
    for (int seat = 0; seat < 4; ++seat) {
        const PokerPlayer& p = *G().GetPlayer(seat);
        ASSERT_EQ(p.GetHand().size(), 5u) << seat;
        for (int i = 0; i < 5; ++i) {
            PokerCardActor* actor = pokerRoom->GetDisplay()->CardActor(p.GetHand()[static_cast<size_t>(i)]);
            // A moving card could cross its place by chance, so rest is checked along with the
            // position.
            EXPECT_EQ(actor->GetMotion(), nullptr);
            EXPECT_EQ(actor->GetX(), p.GetCardPlace(i).x) << seat << " " << i;
            EXPECT_EQ(actor->GetY(), p.GetCardPlace(i).y) << seat << " " << i;
        }
    }
    EXPECT_TRUE(PlayToAnte(60000));
    EXPECT_EQ(F().Stalls(), 0);
    EXPECT_EQ(recordedAsserts, std::vector<std::string>{});
}

} // namespace
