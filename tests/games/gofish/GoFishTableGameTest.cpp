// Go Fish from the games menu to the end of a game with South played through the table: its
// questions by character or card in either order, its fish, its bottle; the books, the standings,
// the statistics and the celebration; pictures of the table kept for review.
#include "GoFishTableSupport.h"

#include "base/MessageTexts.h"
#include "base/RandomNumbers.h"
#include "card/TableText.h"
#include "support/ExpectTidy.h"
#include "support/OwnHandCoverage.h"
#include "shell/Character.h"
#include "shell/WholeText.h"
#include "veklib/vekTextReport.h"

#include <set>

namespace {

bool Overlap(const Rect& a, const Rect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The crab, walking or with its claws raised, covers none of South's cards and not South's bottle.
void ExpectCrabClearOfSouth()
{
    const GoFishCrab* crab = goFishDisplay->GetCrab();
    if (!crab->IsVisible())
        return;
    GoFishPlayerDisplay* south = goFishDisplay->GetPlayer(0);
    for (int k = 0; k < GOFISH_MAX_HAND_SIZE; ++k) {
        const GoFishCardDisplay* card = south->GetCard(k);
        ASSERT_FALSE(card && card->IsVisible() && Overlap(crab->GetRect(), card->GetRect()))
            << "the crab over South's card " << k;
    }
    const Rect& c = crab->GetRect();
    const Rect& b = south->GetBottle()->GetRect();
    ASSERT_FALSE(Overlap(c, b)) << "the crab " << c.left << "," << c.top << "-" << c.right << "," << c.bottom
                                << " over South's bottle " << b.left << "," << b.top << "-" << b.right << ","
                                << b.bottom;
}

std::string Asked(int asker, int asked, int rank)
{
    return FormatTableText(GetText(GOFISH_TEXT_ASKED), {shell->GetPlayerName(asker), shell->GetPlayerName(asked),
                                                        GetText(GOFISH_TEXT_RANK_NAME + rank)});
}

TEST_F(GoFishTableTest, AWholeGameFromTheGamesMenuWithSouthPlayingThroughTheTable)
{
    MakeGoFishShell(0, true);
    EnterGoFish();
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), GOFISH_GAME_ID);
    for (i32 seat = 1; seat < GOFISH_NUM_PLAYERS; ++seat)
        EXPECT_TRUE(m_shell->IsPlayerAI(seat)) << seat;
    ASSERT_TRUE(RunUntil([&] { return Stage() >= GOFISH_GS_CHECKING_FOR_BOOKS; }, 2000));
    EXPECT_TRUE(Screenshot("gofish-after-deal"));

    int asks = 0, fishes = 0, bottles = 0, books = 0, computerQuestions = 0, raisedCrabs = 0;
    std::set<int> handLookedAt;
    OwnHandSizes handSizes;
    bool shotQuestion = false, shotFishing = false, shotSparkles = false, shotBalloon = false;
    vekText* line = D().GetTableLine();
    watch = [&] {
        ExpectCrabClearOfSouth();
        raisedCrabs += D().GetCrab()->GetView() == GOFISH_VIEW_CRAB_RAISED;
        // A computer's question is said on the table while its balloon asks it.
        const int asker = S().GetCurrentPlayer();
        if (asker != 0 && D().GetPlayer(asker)->GetBalloon()->IsVisible() && S().GetChosenPlayer() >= 0 &&
            S().GetChosenCardIndex() >= 0) {
            ++computerQuestions;
            EXPECT_TRUE(line->IsVisible());
            EXPECT_EQ(line->GetText(), Asked(asker, S().GetChosenPlayer(), S().GetChosenRank()));
        }
        for (int seat = 1; seat < GOFISH_NUM_PLAYERS && !shotBalloon; ++seat)
            if (D().GetPlayer(seat)->GetBalloon()->IsVisible()) {
                shotBalloon = true;
                EXPECT_STRNE(D().GetPlayer(seat)->GetBalloon()->GetText()->GetText(), "");
                EXPECT_TRUE(WriteFrame("gofish-computer-asks"));
            }
        if (!shotSparkles && D().GetBookEffect(0)->IsVisible() && D().GetBookEffect(0)->GetCel() >= 3) {
            shotSparkles = true;
            EXPECT_TRUE(WriteFrame("gofish-book-sparkles"));
        }
    };
    for (int step = 0; step < 400; ++step) {
        const Turn turn = WaitForSouth();
        ASSERT_NE(turn, Turn::Timeout) << "stage " << Stage() << " seat " << S().GetCurrentPlayer();
        if (turn == Turn::Standings)
            break;
        // At each kind of South's turn, the first time, and at every size her hand comes to,
        // every index of her hand shows.
        // (A slot past the hand's end may still name a pool card another seat now shows.)
        std::vector<vekFeature*> hand, glows;
        for (int k = 0; k < GOFISH_MAX_HAND_SIZE; ++k) {
            GoFishCardDisplay* card = D().GetPlayer(0)->GetCard(k);
            if (card && card->ownerSeat == 0) {
                hand.push_back(card);
                glows.push_back(card->GetHighlight());
            }
        }
        if (handLookedAt.insert(static_cast<int>(turn)).second || !handSizes.Seen(InDrawingOrder(hand).size()))
            handSizes.Check("South's turn of kind " + std::to_string(static_cast<int>(turn)), hand, 0, glows);
        if (turn == Turn::Ask) {
            // Another seat with cards, a card of South's hand; the order and the click alternate.
            int seat = 1 + asks % 3;
            while (S().GetPlayerHandSize(seat) == 0)
                seat = seat % 3 + 1;
            const int index = asks % S().GetPlayerHandSize(0);
            if (!shotQuestion) {
                // The player first: its cards light up and the question waits for South's card.
                shotQuestion = true;
                PressFeature(D().GetPlayer(seat)->GetChooser(), false, 50, 30);
                EXPECT_EQ(S().GetChosenPlayer(), seat);
                EXPECT_TRUE(D().GetPlayer(seat)->GetCard(0)->GetHighlight()->IsVisible());
                EXPECT_FALSE(goFishRoom->IsScriptBusy());
                EXPECT_TRUE(Screenshot("gofish-question-highlights"));
                PressFeature(D().GetPlayer(0)->GetCard(index), true, 10, 10);
            } else {
                AskByClicks(seat, index, asks % 2 == 1, asks % 4 >= 2);
            }
            const int rank = GetRank(S().GetHandCard(0, index));
            ++asks;
            Tick();
            EXPECT_TRUE(goFishGame->IsBusy() || !IsIdle()) << "the question did not start";
            // South's question in words, or already the go fish it was answered with.
            const std::string said = line->GetText();
            EXPECT_TRUE(said == Asked(0, seat, rank) ||
                        said == FormatTableText(GetText(GOFISH_TEXT_SAYS_GO_FISH), {shell->GetPlayerName(seat)}))
                << said;
        } else if (turn == Turn::Fish) {
            // Told to go fish by the player South asked, in words.
            if (S().GetChosenPlayer() > 0) {
                EXPECT_EQ(line->GetText(), FormatTableText(GetText(GOFISH_TEXT_SAYS_GO_FISH),
                                                           {shell->GetPlayerName(S().GetChosenPlayer())}));
            }
            if (!shotFishing) {
                ASSERT_TRUE(RunUntil([&] { return D().GetCrab()->GetView() == GOFISH_VIEW_CRAB_RAISED; }, 600));
                shotFishing = true;
                EXPECT_TRUE(Screenshot("gofish-fishing-crab-raised"));
            }
            ASSERT_TRUE(ClickAFish(fishes % 2 == 1));
            ++fishes;
            Tick();
            EXPECT_EQ(Stage(), GOFISH_GS_FISHING);
        } else if (turn == Turn::Bottle) {
            GoFishBottle* bottle = D().GetPlayer(0)->GetBottle();
            EXPECT_TRUE(bottle->IsFlashing());
            EXPECT_EQ(line->GetText(), Asked(S().GetCurrentPlayer(), 0, S().GetChosenRank()))
                << "the question South must answer, in words";
            PressFeature(bottle, bottles % 2 == 1, -1, -1);
            ++bottles;
            Tick();
            EXPECT_FALSE(bottle->IsFlashing());
        }
    }
    ASSERT_TRUE(D().GetStandings()->IsOpen());
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; ++seat)
        books += S().GetBooks(seat);
    EXPECT_EQ(books, 13);
    EXPECT_GT(asks, 0);
    EXPECT_GT(fishes, 0);
    EXPECT_TRUE(shotSparkles);
    EXPECT_TRUE(shotBalloon);
    EXPECT_GT(computerQuestions, 0);
    EXPECT_GT(raisedCrabs, 0);
    const bool won = S().IsHumanWinner(true);
    const GoFishGameSettings block = GoFishGameSettings::Load(m_shell->GetGameSpecificSettings(GOFISH_GAME_ID));
    EXPECT_EQ(block.gamesPlayed, 1);
    EXPECT_EQ(block.gamesWon, won ? 1 : 0);
    EXPECT_EQ(goFishRoom->GetWinAnimation() != nullptr, S().IsHumanWinner(false)) << "the celebration";
    EXPECT_TRUE(Screenshot("gofish-standings"));
    ExpectTidy(D().GetStandings(), "gofish-standings");
    std::printf("asks %d fishes %d bottles %d books %d %d %d %d\n", asks, fishes, bottles, S().GetBooks(0),
                S().GetBooks(1), S().GetBooks(2), S().GetBooks(3));
    // OK deals the next game.
    Click(D().GetStandings()->GetOkButton());
    ASSERT_TRUE(RunUntil([&] { return S().GetGameNumber() == 2 && Stage() >= GOFISH_GS_CHECKING_FOR_BOOKS; }, 2000));
}

TEST_F(GoFishTableTest, TheCelebrationOnlyWhenSouthLeadsAloneAndASharedLeadCountsAsWon)
{
    MakeGoFishShell(0, true);
    EnterGoFish();
    ASSERT_EQ(WaitForSouth(), Turn::Ask);
    const auto block = [&] { return GoFishGameSettings::Load(m_shell->GetGameSpecificSettings(GOFISH_GAME_ID)); };
    // West lays down the last book: first to share South's lead, then behind South alone.
    const std::string hands[4] = {"-", "9C 9D 9H 9S", "-", "-"};
    const int shared[4] = {4, 3, 3, 2}, alone[4] = {5, 3, 2, 2};
    for (const int* books : {shared, alone}) {
        SetTable(1, GOFISH_GS_CHECKING_FOR_BOOKS, hands, "", books);
        ASSERT_EQ(WaitForSouth(5000), Turn::Standings);
        const bool sole = books == alone;
        EXPECT_EQ(goFishRoom->GetWinAnimation() != nullptr, sole);
        EXPECT_EQ(D().GetStandings()->GetWinnerMarker()->IsVisible(), sole);
        EXPECT_STREQ(D().GetStandings()->GetTitleLine()->GetText(), sole ? "Ann wins!" : GetText(3114006));
        // A tie names those who tied.
        EXPECT_EQ(D().GetStandings()->GetTied()->GetText(),
                  sole ? std::string()
                       : FormatTableText(GetText(GOFISH_TEXT_TIED_TWO),
                                         {shell->GetPlayerName(0), shell->GetPlayerName(1)}));
        if (!sole) {
            EXPECT_TRUE(Screenshot("gofish-standings-tie"));
            ExpectTidy(D().GetStandings(), "gofish-standings-tie");
        }
        Click(D().GetStandings()->GetOkButton());
        ASSERT_NE(WaitForSouth(), Turn::Timeout);
        D().GetPlayer(0)->GetBottle()->Rest();
    }
    EXPECT_EQ(block().gamesPlayed, 2);
    EXPECT_EQ(block().gamesWon, 2);
}

} // namespace

namespace {

// A computer's question to South names her in its balloon with every letter drawn, the accented
// ones too.
TEST_F(GoFishTableTest, AComputersQuestionDrawsEveryLetterOfTheAccentedNameItAsks)
{
    m_humanName = "\xD3l\xF6" "f V\xE4\xE4n\xE4nen";
    MakeGoFishShell();
    EnterGoFish();
    const std::string name = m_humanName;
    int asked = 0;
    watch = [&] {
        for (int seat = 1; seat < GOFISH_NUM_PLAYERS; ++seat) {
            vekText* text = D().GetPlayer(seat)->GetBalloon()->GetText();
            const std::string said = text->GetText();
            if (D().GetPlayer(seat)->GetBalloon()->IsVisible() && said.compare(0, name.size(), name) == 0) {
                ++asked;
                EXPECT_TRUE(DrawsEveryLetter(text, said.c_str())) << said;
            }
        }
    };
    fastForward = true;
    EXPECT_TRUE(PlayUntil([&] { return asked > 0; }, 40000)) << "no computer asked South";
}

}  // namespace

namespace {

// The table's line of who asks whom keeps every letter inside its plank, the shadow of the last
// one too, when the line just fills it.
TEST_F(GoFishTableTest, TheTableLineKeepsALineThatJustFillsItInsideItsBox)
{
    struct Findings : vekTextObserver {
        std::vector<std::string> found;
        void TextFound(const vekTextFinding& finding) override { found.push_back(DescribeTextFinding(finding)); }
    } findings;
    MakeGoFishShell();
    EnterGoFish();
    SetTextObserver(&findings);
    for (const char* line : {"Professor Ike asks Madame Luna for jacks.", "Madame Luna asks Professor Ike for jacks."}) {
        D().SayOnTable(line);
        m_shell->pMainPlane->InvalidateAll();
        Tick();
    }
    SetTextObserver(nullptr);
    for (const std::string& line : findings.found)
        ADD_FAILURE() << line;
}

}  // namespace
