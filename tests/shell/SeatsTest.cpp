// The seats: filling them with computer characters, picking preferred characters, compacting
// them when a room closes, and starting a game with too few or too many humans.
#include "shell/Character.h"
#include "shell/Startup.h"
#include "support/ShellTestSupport.h"

#include <algorithm>
#include <set>

namespace {

// Exercises how the shell fills, empties and compacts its seats. The fixture logs humans in, seats
// computer characters by hand and puts four-seat games at room numbers 7, 1 and 11, whose rooms
// give each seat a predictable place and record what they are asked. A test either enters a room,
// which fills the seats, or calls StartGame, ChooseGame or FillSeats directly and reads the seats
// and the requested room number. The shell reaches the games through raw pointers, so a test that
// swaps a game in must also renew the pointer the shell holds.
constexpr ProvisionalGame kFourSeats = {"test", 4, 4, {4, 4, 1, 1, 3, 3}, 8, nullptr};

struct LoginCall {
    bool startFlag;
    bool updateMusic;
    i32 game;
    i32 variant;
    bool seatLogin;
};

// A game room that places seat s at (100 + s, 200 + s) and records what the shell asks it.
class SeatRoom : public CardRoom {
public:
    i32 GetSeatX(i32 seat) override { return 100 + seat; }
    i32 GetSeatY(i32 seat) override { return 200 + seat; }
    bool ConfirmLeaveGame() override
    {
        ++confirmQuestions;
        return confirmLeave;
    }
    void ShowLoginDialog(bool startFlag, bool updateMusic, i32 game, i32 variant, bool seatLogin) override
    {
        logins.push_back({startFlag, updateMusic, game, variant, seatLogin});
    }

    // StartGame is let through by default; a test that wants a refusal clears this on the current
    // room.
    bool confirmLeave = true;
    i32 confirmQuestions = 0;
    std::vector<LoginCall> logins;
};

class SeatsTest : public ShellTest {
protected:
    SeatsTest()
    {
        // The shell has to exist first, because the games are hooked into its replaced table
        // below.
        MakeShell();
        for (i32 game = 0; game < 3; ++game) {
            games[game] = std::make_unique<TestRoomInterface>(kFourSeats);
            // CurrentRoom casts without a check, so each game the tests enter must make a
            // SeatRoom.
            games[game]->makeRoom = [] { return new SeatRoom; };
        }
        m_shell->replaced[7] = games[0].get();
        m_shell->replaced[1] = games[1].get();
        m_shell->replaced[11] = games[2].get();
    }

    // What a tick does with a requested room.
    void EnterRoom(i32 number)
    {
        // The request alone already empties the computer seats and takes away the human's
        // character; ChangeRoom then builds the room, fills its seats and leaves no request
        // pending.
        m_shell->NewRoom(number);
        m_shell->ChangeRoom(number);
    }

    void SeatComputer(i32 seat, i32 characterId)
    {
        // Clears whatever sat there and gives the player its seat number, so the character is made
        // on an empty seat.
        m_shell->GetPlayer(seat)->Reset(seat, SEAT_KIND_EMPTY);
        m_shell->GetPlayer(seat)->CreateCharacter(characterId, nullptr, true);
    }

    std::vector<i32> ComputerCharacters()
    {
        // Goes in seat order and keeps duplicates, so a caller can compare the size of the list
        // with that of a set made from it.
        std::vector<i32> ids;
        for (i32 seat = 0; seat < m_shell->GetNumSeats(); ++seat)
            if (m_shell->IsPlayerAI(seat))
                ids.push_back(m_shell->GetPlayer(seat)->GetCharacterId());
        return ids;
    }

    bool IsComputerCharacter(i32 id)
    {
        // Searches by index because the ids need not run without gaps.
        for (i32 i = 0; i < m_shell->GetNumAICharacters(); ++i)
            if (m_shell->GetAICharacterId(i) == id)
                return true;
        return false;
    }

    // Valid only after a room made by one of the fixture's games has been entered, since the cast
    // isn't checked.
    SeatRoom* CurrentRoom() { return static_cast<SeatRoom*>(room); }

    std::unique_ptr<TestRoomInterface> games[3];
};

TEST_F(SeatsTest, AGameRoomSeatsTheHumanAndThreeDifferentComputerCharacters)
{
    LogIn("Ann");
    EnterRoom(7);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(cardRoom, room);
    EXPECT_EQ(m_shell->GetNumActivePlayers(), 4);
    EXPECT_TRUE(m_shell->IsPlayerHuman(0));
    std::vector<i32> ids = ComputerCharacters();
    ASSERT_EQ(ids.size(), 3u);
    // A set drops duplicates, so three entries from three ids prove that no character sits twice.
    EXPECT_EQ(std::set<i32>(ids.begin(), ids.end()).size(), 3u);
    for (i32 seat = 1; seat <= 3; ++seat) {
        SCOPED_TRACE(seat);
        Player* player = m_shell->GetPlayer(seat);
        EXPECT_TRUE(player->IsComputer());
        EXPECT_TRUE(IsComputerCharacter(player->GetCharacterId()));
        EXPECT_STREQ(player->GetGameSettings()->name, m_shell->GetCharacterName(player->GetCharacterId()));
        ASSERT_NE(player->GetCharacter(), nullptr);
        // The figures stand where SeatRoom puts them: seat 2 at (102, 202).
        EXPECT_EQ(player->GetCharacter()->GetX(), 100 + seat);
        EXPECT_EQ(player->GetCharacter()->GetY(), 200 + seat);
        EXPECT_TRUE(player->GetCharacter()->IsShown());
    }
    ASSERT_NE(m_shell->GetCharacter(0), nullptr);
    // The game takes seats 0 to 3, so seat 4 is the first one that must stay untouched.
    EXPECT_TRUE(m_shell->IsPlayerEmpty(4));
    EXPECT_TRUE(recordedAsserts.empty());
}

TEST_F(SeatsTest, EveryRoomChangeEmptiesTheComputerSeatsAndTheNextRoomPicksAfresh)
{
    LogIn("Ann");
    EnterRoom(7);
    EnterRoom(11);
    EXPECT_EQ(m_shell->GetNumActivePlayers(), 4);
    EXPECT_EQ(ComputerCharacters().size(), 3u);
    // Only requested, not entered, so nothing refills the seats: Ann alone is left, and without a
    // character.
    m_shell->NewRoom(1000);
    EXPECT_EQ(m_shell->GetNumActivePlayers(), 1);
    EXPECT_EQ(m_shell->GetCharacter(0), nullptr);
}

TEST_F(SeatsTest, APreferredCharacterComesAboutAThirdOfTheTimeForThreeSeats)
{
    Player& ann = LogIn("Ann");
    const i32 favourite = m_shell->GetAICharacterId(5);
    ann.SetCharacterPreferred(favourite, true);
    i32 chosen = 0;
    constexpr i32 kRuns = 10000;
    for (i32 run = 0; run < kRuns; ++run) {
        // The pick seats nobody, so the favourite is still free in the next run and the runs don't
        // influence each other.
        i32 id = m_shell->PickComputerCharacter(3);
        ASSERT_TRUE(IsComputerCharacter(id));
        chosen += id == favourite;
    }
    // A third, within about four standard deviations (47 picks each).
    EXPECT_NEAR(chosen, kRuns / 3, 190);
}

TEST_F(SeatsTest, AsManyFreePreferredCharactersAsSeatsFillEverySeatWithThem)
{
    Player& ann = LogIn("Ann");
    // Three favourites for the three computer seats of kFourSeats, so no seat is left over for
    // another character.
    const std::set<i32> favourites = {m_shell->GetAICharacterId(0), m_shell->GetAICharacterId(4),
                                      m_shell->GetAICharacterId(11)};
    for (i32 id : favourites)
        ann.SetCharacterPreferred(id, true);
    for (i32 round = 0; round < 20; ++round) {
        // Alternates between 11 and 7, so each round is a real room change that empties the seats
        // and picks again; twenty rounds rule out a lucky draw.
        EnterRoom(round % 2 ? 7 : 11);
        std::vector<i32> ids = ComputerCharacters();
        EXPECT_EQ(std::set<i32>(ids.begin(), ids.end()), favourites);
    }
}

TEST_F(SeatsTest, RemovingComputerPlayersCompactsTheHumansToTheFront)
{
    // The seats start as Ann, empty, computer, Bob, empty, Cat, computer, so compacting has to
    // close gaps of both kinds.
    LogIn("Ann", "user0.log", 0);
    SeatComputer(2, 3);
    LogIn("Bob", "user1.log", 3);
    LogIn("Cat", "user2.log", 5);
    SeatComputer(6, 8);
    // Bob gets a character as well, to show that compacting removes the humans' characters and not
    // just the computers'.
    m_shell->GetPlayer(3)->CreateCharacter(-1, nullptr, true);

    m_shell->RemoveComputerPlayers();
    const char* names[] = {"Ann", "Bob", "Cat"};
    for (i32 seat = 0; seat < m_shell->GetNumSeats(); ++seat) {
        SCOPED_TRACE(seat);
        Player* player = m_shell->GetPlayer(seat);
        // A moved player must carry its new seat number: Bob goes from 3 to 1 and Cat from 5 to 2.
        EXPECT_EQ(player->GetSeat(), seat);
        EXPECT_EQ(player->GetCharacter(), nullptr);
        if (seat < 3) {
            EXPECT_TRUE(player->IsHuman());
            EXPECT_STREQ(player->GetGameSettings()->name, names[seat]);
        } else {
            EXPECT_TRUE(player->IsEmpty());
            EXPECT_EQ(player->GetCharacterId(), -1);
        }
    }
}

TEST_F(SeatsTest, TooFewHumansShowTheMessageAndTheLogInInsteadOfTheGame)
{
    // The third limit asks for at least two humans, and Ann is alone. The assignment destroys the
    // old game, so the shell's pointer must be renewed before the shell uses room 7 again.
    games[0] = std::make_unique<TestRoomInterface>(ProvisionalGame{"two", 4, 4, {4, 4, 2, 4, 0, 2}, 0, nullptr});
    m_shell->replaced[7] = games[0].get();
    LogIn("Ann");
    // StartGame needs a current room that can record the login dialog.
    EnterRoom(1);
    recordedBoxes.clear();

    m_shell->StartGame(7, 2);
    ASSERT_EQ(recordedBoxes.size(), 1u);
    EXPECT_EQ(recordedBoxes[0].text, GetText(93));
    EXPECT_EQ(recordedBoxes[0].caption, GetText(94));
    ASSERT_EQ(CurrentRoom()->logins.size(), 1u);
    const LoginCall& login = CurrentRoom()->logins[0];
    EXPECT_FALSE(login.startFlag);
    EXPECT_FALSE(login.updateMusic);
    // The dialog gets the game and variant exactly as StartGame was given them.
    EXPECT_EQ(login.game, 7);
    EXPECT_EQ(login.variant, 2);
    EXPECT_FALSE(login.seatLogin);
    // With too few humans no room change may be requested.
    EXPECT_EQ(m_shell->GetNewRoomNum(), -1);
}

TEST_F(SeatsTest, SurplusHumansAreEmptiedFromTheLastOneTheGameTakesOn)
{
    // Seat 1's computer player and Cat (after the second human) leave; the room change that
    // follows compacts the seats, so Bob moves up to seat 1.
    struct Case {
        i32 humansMax;
        std::vector<std::string> kept;
    };
    // With a maximum of one, both Bob and Cat leave; with two, only Cat does.
    const Case cases[] = {{1, {"Ann"}}, {2, {"Ann", "Bob"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.humansMax);
        games[0] = std::make_unique<TestRoomInterface>(
            ProvisionalGame{"max", 4, 4, {1, 4, 1, c.humansMax, 0, 3}, 0, nullptr});
        m_shell->replaced[7] = games[0].get();
        // The second case would otherwise start with the players the first one left seated.
        m_shell->ResetAllSeats();
        LogIn("Ann", "user0.log", 0);
        SeatComputer(1, 5);
        LogIn("Bob", "user1.log", 2);
        LogIn("Cat", "user2.log", 4);

        m_shell->StartGame(7, -1);
        EXPECT_EQ(m_shell->GetNewRoomNum(), 7);
        EXPECT_EQ(m_shell->GetNumActivePlayers(), static_cast<i32>(c.kept.size()));
        for (size_t seat = 0; seat < c.kept.size(); ++seat)
            EXPECT_EQ(m_shell->GetPlayer(static_cast<i32>(seat))->GetGameSettings()->name, c.kept[seat]);
    }
}

TEST_F(SeatsTest, AGameIsNotStartedWhenTheRoomMayNotBeLeft)
{
    LogIn("Ann");
    EnterRoom(1);
    CurrentRoom()->confirmLeave = false;
    m_shell->StartGame(7, -1);
    // The question is put once, and a refusal leaves no room requested.
    EXPECT_EQ(CurrentRoom()->confirmQuestions, 1);
    EXPECT_EQ(m_shell->GetNewRoomNum(), -1);
}

TEST_F(SeatsTest, FillingEmptiesHumansBeyondTheGamesMaximum)
{
    LogIn("Ann", "user0.log", 0);
    LogIn("Bob", "user1.log", 1);
    // Sets the number without entering the room, so FillSeats runs on its own and its answer can
    // be read.
    m_shell->SetCurrentRoomNum(7);
    EXPECT_EQ(m_shell->FillSeats(), 4);
    EXPECT_TRUE(m_shell->IsPlayerHuman(0));
    EXPECT_FALSE(m_shell->IsPlayerHuman(1));
    // kFourSeats allows one human, so Bob gives way and three computer players join Ann to make
    // four.
    EXPECT_EQ(m_shell->GetNumHumanPlayers(), 1);
    EXPECT_EQ(ComputerCharacters().size(), 3u);
}

TEST_F(SeatsTest, TheChosenPlayerCountIsKeptWithinTheGamesLimits)
{
    Player& ann = LogIn("Ann");
    games[0] = std::make_unique<TestRoomInterface>(ProvisionalGame{"range", 3, 5, {3, 5, 1, 1, 2, 4}, 0, nullptr});
    m_shell->replaced[7] = games[0].get();
    // A count of 2 is raised to the minimum of 3 and 9 is lowered to the maximum of 5, each with
    // one assert; the limits themselves pass silently.
    const struct {
        i8 chosen;
        i32 expected;
        i32 asserts;
    } cases[] = {{2, 3, 1}, {3, 3, 0}, {5, 5, 0}, {9, 5, 1}};
    for (const auto& c : cases) {
        recordedAsserts.clear();
        ann.GetGameSettings()->playerCount[7] = c.chosen;
        i32 limits[NUM_PLAYER_LIMITS] = {};
        m_shell->GetPlayerLimits(7, limits, -1);
        EXPECT_EQ(limits[LIMIT_CHOSEN], c.expected) << int(c.chosen);
        EXPECT_EQ(limits[LIMIT_COMPUTERS_MAX], 4);
        EXPECT_EQ(Asserts("false"), c.asserts);
    }
    i32 limits[NUM_PLAYER_LIMITS] = {};
    // None of the fixture's games is at 1000, and the answer is 4, untouched by the 9 still stored
    // for game 7.
    m_shell->GetPlayerLimits(1000, limits, -1);
    EXPECT_EQ(limits[LIMIT_CHOSEN], 4);
}

TEST_F(SeatsTest, PlayDelayByMode)
{
    Player& ann = LogIn("Ann");
    // The same setting means different delays: 2 gives 0, 20 or 45 in modes 1, 2 and 3. Modes 0
    // and 9 hand the setting back unchanged.
    const struct {
        i8 value;
        i32 mode;
        i32 expected;
    } cases[] = {{2, 1, 0}, {5, 1, 1}, {2, 2, 20}, {2, 3, 45}, {4, 3, 60}, {7, 0, 7}, {7, 9, 7}};
    for (const auto& c : cases) {
        ann.GetGameSettings()->playDelay = c.value;
        EXPECT_EQ(m_shell->GetPlayDelay(c.mode), c.expected) << int(c.value) << " mode " << c.mode;
    }
}

TEST_F(SeatsTest, TheLoggedInPlayersSwitches)
{
    Player& ann = LogIn("Ann");
    EXPECT_TRUE(m_shell->IsSoundOn());
    EXPECT_TRUE(m_shell->IsSpeechOn(true));
    EXPECT_EQ(m_shell->GetChattiness(), 5);
    // The program folder silences speech only when the caller passes true; with false the answer
    // stays on.
    dataInProgramFolder = true;
    EXPECT_FALSE(m_shell->IsSpeechOn(true));
    EXPECT_TRUE(m_shell->IsSpeechOn(false));
    dataInProgramFolder = false;
    lowMemory = true;
    EXPECT_FALSE(m_shell->AreAnimationsOn());
    lowMemory = false;
    EXPECT_TRUE(m_shell->AreAnimationsOn());
    ann.GetGameSettings()->soundOn = 0;
    EXPECT_FALSE(m_shell->IsSoundOn());
    ann.GetGameSettings()->colorFactor = 1.25;
    // 1.25 has an exact binary form, so comparing for equality is sound here.
    EXPECT_EQ(m_shell->GetColorFactor(), 1.25);
    ann.GetGameSettings()->seatKind = SEAT_KIND_EMPTY;
    EXPECT_EQ(m_shell->GetColorFactor(), 1.0) << "no human seated: the engine's factor";
}

TEST_F(SeatsTest, SeatQuestions)
{
    LogIn("Ann", "user0.log", 0);
    SeatComputer(3, 2);
    EXPECT_EQ(m_shell->FindHumanSeatByName("Ann"), 0);
    // Names are matched with regard to case.
    EXPECT_EQ(m_shell->FindHumanSeatByName("ANN"), -1);
    EXPECT_EQ(m_shell->FindHumanSeatByName(nullptr), -1);
    EXPECT_TRUE(m_shell->IsHumanNameSeated("Ann"));
    EXPECT_FALSE(m_shell->IsHumanNameSeated(m_shell->GetCharacterName(2))) << "a computer's name is not a human's";
    EXPECT_TRUE(m_shell->IsCharacterSeated(2));
    EXPECT_FALSE(m_shell->IsCharacterSeated(3));
    // Seat 3 holds the only computer player, so a random pick has no other answer.
    for (i32 run = 0; run < 20; ++run)
        EXPECT_EQ(m_shell->PickRandomComputerSeat(), 3);
    m_shell->GetPlayer(3)->Reset(3, SEAT_KIND_EMPTY);
    EXPECT_EQ(m_shell->PickRandomComputerSeat(), -1);

    recordedAsserts.clear();
    EXPECT_TRUE(m_shell->IsPlayerEmpty(8));
    EXPECT_FALSE(m_shell->IsPlayerHuman(-1));
    EXPECT_FALSE(m_shell->IsPlayerAI(8));
    EXPECT_STREQ(m_shell->GetPlayerName(9), "");
    // One assert for each of the four calls above with a seat number out of range; they answer as
    // for an empty seat.
    EXPECT_EQ(Asserts("false"), 4);
    // Seat 5 exists but is empty, which trips a different assert from a number out of range.
    EXPECT_STREQ(m_shell->GetPlayerName(5), "");
    EXPECT_EQ(Asserts("!IsPlayerEmpty(p)"), 1);
}

TEST_F(SeatsTest, ChoosingAGameGoesThroughItsVariationDialogOnlyWhenItHasOne)
{
    LogIn("Ann");
    m_shell->ChooseGame(1002);
    EXPECT_EQ(m_shell->GetNewRoomNum(), 1002);
    m_shell->ChooseGame(7);
    EXPECT_EQ(m_shell->GetNewRoomNum(), 7);

    struct VariationGame : TestRoomInterface {
        using TestRoomInterface::TestRoomInterface;
        // Answering true tells ChooseGame that the dialog has taken over, so it requests no room
        // itself.
        bool ShowVariationDialog() override { return true; }
    } variation(kFourSeats);
    m_shell->replaced[11] = &variation;
    // Clears the request for room 7 left from above, so the -1 below can only come from
    // ChooseGame(11).
    m_shell->ChangeRoom(1002);
    m_shell->ChooseGame(11);
    EXPECT_EQ(m_shell->GetNewRoomNum(), -1);
    // The game is a local object, so the shell must let go of its address before the test returns.
    m_shell->replaced[11] = nullptr;
}

}  // namespace
