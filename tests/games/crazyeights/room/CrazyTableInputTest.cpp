// The table as a player touches it: illegal right clicks and drops each explained, a drop one
// pixel outside the play area going back without a word, clicks refused while a script runs, a
// remark is due or a suit must be named, each suit button taking its own click at the point the
// four share, and the question on leaving a game under way, broken evenly for every game's name.
#include "CrazyRoomTestSupport.h"

#include "games/crazyeights/CrazyResources.h"
#include "games/solitaire/core/SolGames.h"
#include "games/solitaire/core/SolSettings.h"
#include "base/MessageTexts.h"
#include "card/TableText.h"
#include "shell/vekMessageBox.h"
#include "support/ExpectTidy.h"

namespace {

class CrazyTableInput : public CrazyRoomTest {};

// The shell's question on leaving a game under way, and its caption.
constexpr i32 kLeaveQuestion = 500041, kLeaveCaption = 500042;
// The table's Games menu, where Main Screen is.
constexpr i32 kGamesMenu = 100012;

} // namespace

TEST_F(CrazyTableInput, IllegalCardsAreExplainedByThePendingPenaltyAndGoBack)
{
    MakeShell(0, Options(1, 100));
    EnterCrazy();
    SouthHolds("7C 9D 5H 3S 10S", MakeCard(4, CLUBS));
    CrazyClickableCardDisplay* illegal = SouthCard(MakeCard(9, DIAMONDS));
    ASSERT_NE(illegal, nullptr);
    const i32 homeX = illegal->GetX(), homeY = illegal->GetY(), homePriority = illegal->GetPriority();
    const struct {
        int penalty;
        i32 text;
    } cases[] = {{0, CRAZY_TEXT_ILLEGAL_CARD}, {-2, CRAZY_TEXT_ILLEGAL_TWO}, {3, CRAZY_TEXT_ILLEGAL_DRAWS}};
    for (const auto& c : cases) {
        R().penalty = c.penalty;
        for (bool drop : {false, true}) {
            const size_t boxes = recordedBoxes.size();
            if (drop)
                DropShownCard(illegal, 300, 180);
            else
                RightClickShownCard(illegal);
            ASSERT_EQ(recordedBoxes.size(), boxes + 1) << c.penalty << " drop " << drop;
            EXPECT_EQ(recordedBoxes.back().text, GetText(c.text));
            EXPECT_EQ(recordedBoxes.back().caption, GetText(CRAZY_TEXT_TITLE));
            EXPECT_EQ(illegal->GetX(), homeX);
            EXPECT_EQ(illegal->GetY(), homeY);
            EXPECT_EQ(illegal->GetPriority(), homePriority);
            EXPECT_EQ(S().CountCards(0), 5);
        }
    }
}

TEST_F(CrazyTableInput, ADropOnePixelOutsideThePlayAreaGoesBackSilently)
{
    MakeShell(0, Options(1, 100));
    EnterCrazy();
    SouthHolds("7C 9D 5H 3S 10S", MakeCard(4, CLUBS));
    CrazyClickableCardDisplay* legal = SouthCard(MakeCard(7, CLUBS));
    ASSERT_NE(legal, nullptr);
    const i32 homeX = legal->GetX(), homeY = legal->GetY(), homePriority = legal->GetPriority();
    const Rect area = kCrazyTable.playArea;
    const i32 w = legal->GetWidth(), h = legal->GetHeight();
    const struct {
        i32 left, top;
    } outside[] = {{area.left - 1, 150}, {area.right - w + 1, 150}, {200, area.top - 1}, {200, area.bottom - h + 1}};
    const size_t boxes = recordedBoxes.size();
    for (const auto& at : outside) {
        DropShownCard(legal, at.left, at.top);
        EXPECT_EQ(legal->GetX(), homeX);
        EXPECT_EQ(legal->GetY(), homeY);
        EXPECT_EQ(legal->GetPriority(), homePriority);
        EXPECT_EQ(S().CountCards(0), 5);
    }
    EXPECT_EQ(recordedBoxes.size(), boxes);
    // Just inside, it is played and stays where it was dropped until the script moves it on.
    DropShownCard(legal, area.left, area.top);
    EXPECT_TRUE(crazyRoom->IsScriptBusy());
    ASSERT_TRUE(RunUntil([] { return !crazyRoom->IsScriptBusy(); }));
    EXPECT_EQ(S().GetUpcard(), MakeCard(7, CLUBS));
}

TEST_F(CrazyTableInput, ClicksAreRefusedWhileAScriptRunsARemarkIsDueOrASuitMustBeNamed)
{
    MakeShell(0, Options(1, 100));
    EnterCrazy();
    SouthHolds("7C 9D 5H 3S 10S", MakeCard(4, CLUBS));
    CrazyClickableCardDisplay* legal = SouthCard(MakeCard(7, CLUBS));
    ASSERT_NE(legal, nullptr);
    const size_t boxes = recordedBoxes.size();
    auto untouched = [&](const char* when) {
        const std::vector<u8> before = RecordBytes(R());
        RightClickShownCard(legal);
        DropShownCard(legal, 300, 180);
        ClickStock();
        Key(' ');
        EXPECT_EQ(RecordBytes(R()), before) << when;
        EXPECT_EQ(recordedBoxes.size(), boxes) << when;
    };
    R().talkEvent = CRAZY_TALK_DRAW;
    untouched("a remark due");
    R().talkEvent = CRAZY_TALK_NONE;
    R().chosenSuit = ANY_SUIT;
    untouched("a suit to name");
    R().chosenSuit = CRAZY_NO_SUIT;

    // A draw starts its script: nothing more is taken until it is over.
    ClickStock();
    ASSERT_TRUE(crazyRoom->IsScriptBusy());
    const std::vector<u8> drawing = RecordBytes(R());
    RightClickShownCard(legal);
    ClickStock();
    EXPECT_EQ(RecordBytes(R()), drawing);
    ASSERT_TRUE(RunUntil([] { return !crazyRoom->IsScriptBusy(); }));
    EXPECT_EQ(S().CountCards(0), 6);
}

TEST_F(CrazyTableInput, EachSuitButtonTakesItsOwnClickAtTheSharedPoint)
{
    MakeShell(0, Options(0, 100));
    EnterCrazy();
    SouthHolds("8C 9D 5H 3S 10S", MakeCard(4, CLUBS));
    RightClickShownCard(SouthCard(MakeCard(8, CLUBS)));
    ASSERT_TRUE(RunUntil([] { return Idle() && S().GetChosenSuit() == ANY_SUIT; }));
    const CrazyEightsSaveBlock naming = R();
    MouseMove(crazyDisplay->GetSuitButton(3)->GetX() + 40, crazyDisplay->GetSuitButton(3)->GetY() + 57);
    EXPECT_TRUE(Screenshot("crazy-suit-buttons"));
    const i32 x = crazyDisplay->GetSuitButton(0)->GetX(), y = crazyDisplay->GetSuitButton(0)->GetY();
    const int suits[CRAZY_SUIT_BUTTONS] = {SPADES, CLUBS, DIAMONDS, HEARTS};
    for (i32 i = 0; i < CRAZY_SUIT_BUTTONS; ++i) {
        vekButton* button = crazyDisplay->GetSuitButton(i);
        EXPECT_TRUE(button->IsVisible());
        EXPECT_EQ(button->GetX(), x);
        EXPECT_EQ(button->GetY(), y);
        tableSounds.clear();
        ClickSuitButton(i);
        EXPECT_EQ(S().GetChosenSuit(), suits[i]) << "button " << i;
        EXPECT_EQ(CountSounds(CRAZY_SOUND_SUIT_BUTTON), 1);
        ASSERT_TRUE(RunUntil([] { return !crazyRoom->IsScriptBusy(); }));
        if (i == 0) {
            EXPECT_TRUE(Screenshot("crazy-suit-named"));
        }
        // Back to the moment the suit was to be named.
        crazyDisplay->StopAll();
        R() = naming;
        crazyDisplay->Refresh(true);
        Tick();
    }
}

// Main Screen from the menu with a game under way asks first. The question shows over the table
// with its sentences whole: no lone word on a line, whichever game's name it holds, every text
// inside the box; No keeps the game.
TEST_F(CrazyTableInput, LeavingAGameUnderWayAsksAQuestionBrokenEvenlyForEveryGame)
{
    MakeShell(0, Options(1, 100));
    EnterCrazy();
    PlayUntilUnderWay();
    ASSERT_TRUE(RunUntil([] { return SouthToMove(); }));
    const std::vector<u8> before = RecordBytes(R());
    std::vector<std::string> names;
    for (i32 game = 0; game < NUM_GAMES; ++game) {
        char title[64] = "";
        m_shell->CopyGameTitle(game, title, sizeof title);
        if (*title)
            names.push_back(title);
    }
    for (i32 id = 0; id < SOL_NUM_GAMES; ++id)
        names.push_back(GetSolGameName(id));
    bool seen = false;
    Queue([] {});  // the box draws itself after this pump
    Queue([&] {
        auto* box = dynamic_cast<vekMessageBox*>(shell->GetDialog());
        if (!box) {
            ADD_FAILURE() << "no question is up";
            return;
        }
        seen = true;
        vekText* text = box->GetText(1);
        const std::string shown = text->GetText();
        EXPECT_EQ(shown, FormatTableText(GetText(kLeaveQuestion), {GetText(CRAZY_TEXT_TITLE)}));
        EXPECT_STREQ(box->GetText(0)->GetText(), GetText(kLeaveCaption));
        for (const std::string& name : names) {
            text->SetText(FormatTableText(GetText(kLeaveQuestion), {name}).c_str());
            ExpectEvenBreaks(text, "the leave question");
            ExpectTidy(box, "the leave question");
        }
        // The longest name's question pictured too: its lines are the widest the box shows.
        std::string longest;
        for (const std::string& name : names)
            longest = name.size() > longest.size() ? name : longest;
        text->SetText(FormatTableText(GetText(kLeaveQuestion), {longest}).c_str());
        Window()->UpdateAll();
        EXPECT_TRUE(WriteFrame("crazy-leave-question-longest-name", 2));
        text->SetText(shown.c_str());
        Window()->UpdateAll();
        EXPECT_TRUE(WriteFrame("crazy-leave-question", 2));
        Click(box->GetButton(1));
    });
    ChooseFromMenu(kGamesMenu, kCmdMainScreen);
    EXPECT_TRUE(seen);
    EXPECT_EQ(m_shell->GetNewRoomNum(), -1) << "No stays at the table";
    EXPECT_EQ(RecordBytes(R()), before);
}
