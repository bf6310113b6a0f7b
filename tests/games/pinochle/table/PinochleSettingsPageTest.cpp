// Pinochle's settings page and block on the real shell: the block through the player file, the
// page of the four-handed and of the two-hand game, applying it, when a new game is asked for
// and when the type help warns, and the games-won value.
#include "card/GameSettingsHelpText.h"
#include "card/GamesWonText.h"
#include "games/pinochle/PinochleSettingsPage.h"
#include "games/pinochle/table/PinochleDialogSupport.h"
#include "shell/Player.h"
#include "shell/SettingsDialog.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VIniFile.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Settings are written straight into the logged-in player's Pinochle block, and the tests then
// check what the player file, the settings page and the game make of them. The page tests follow
// one path: set the block, build the page from it, change its widgets, apply, and read the
// settings back along with the layout of South's hand. The remaining tests cover the help rows,
// the games-won text, and a deck and dealer forced through the settings ini. The block belongs to
// the player in the shell, so a table must be seated before it is asked for.
u8* Block() { return shell->GetGameSpecificSettings(PINOCHLE_GAME_ID); }

TEST_F(PinochleTableTest, TheBlockRoundTripsThroughThePlayerFile)
{
    SeatTable();
    u8* block = Block();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(shell->GetLoggedInPlayer()->GetGameBlockSize(PINOCHLE_GAME_ID), PINOCHLE_SETTINGS_SIZE);
    SetPinochleSetting(block, PIN_ALLOW_CLAIM, 0);
    SetPinochleSetting(block, PIN_HAND_ORDER, 1);
    SetPinochleSetting(block, PIN_GAME_TYPE, PGT_FOURHANDPINOCHLE);
    SetPinochleSetting(block, PIN_SKILL_LEVEL, 3);
    SetPinochleSetting(block, PIN_GAMES_PLAYED, 41);
    SetPinochleSetting(block, PIN_GAMES_WON, 17);
    u8 saved[PINOCHLE_SETTINGS_SIZE];
    // Copied before saving, so the file is compared with what was set and not with a block that
    // saving might have touched.
    std::memcpy(saved, block, sizeof saved);
    ASSERT_TRUE(shell->GetLoggedInPlayer()->Save());
    // A second Player object reads the file, so the comparison cannot be met by bytes still in
    // memory.
    Player reread;
    ASSERT_TRUE(reread.Load(shell->GetLoggedInPlayer()->GetUserFileName()));
    // Must hold before the memcmp below, which reads that many bytes from the block.
    ASSERT_EQ(reread.GetGameBlockSize(PINOCHLE_GAME_ID), PINOCHLE_SETTINGS_SIZE);
    EXPECT_EQ(std::memcmp(reread.GetGameBlock(PINOCHLE_GAME_ID), saved, sizeof saved), 0);
}

// One run of the page test. The name becomes the test's suffix, so it must be unique and hold only
// letters, digits or underscores; typeGroup tells whether the page offers the choice of game.
struct PageCase {
    const char* name;
    int variant;
    bool typeGroup;
};

class PinochleSettingsPageTest : public PinochleDialogTest, public testing::WithParamInterface<PageCase> {};

TEST_P(PinochleSettingsPageTest, ThePageShowsTheBlockAndAppliesIt)
{
    const PageCase& c = GetParam();
    DealWithDialogs(c.variant);
    SetPinochleSetting(Block(), PIN_SKILL_LEVEL, 3);
    SetPinochleSetting(Block(), PIN_HAND_ORDER, 1);
    SetPinochleSetting(Block(), PIN_ALLOW_CLAIM, 0);
    // Lays the hand out under order 1 just set in the block, so that the change of order later
    // shows as a move of the first card.
    South().hand.Layout(true);
    SettingsDialog dialog;
    BuildPinochleSettingsPage(&dialog);
    // Skill levels count from 1 and buttons from 0, so skill 3 is button 2.
    EXPECT_EQ(dialog.GetSettingsRadioSelection(PIN_SETTINGS_SKILL), 2);
    EXPECT_EQ(dialog.GetSettingsRadioSelection(PIN_SETTINGS_ORDER), 0) << "hand order 1 is the first button";
    EXPECT_FALSE(dialog.IsSettingsCheckBoxChecked(PIN_SETTINGS_CLAIMS));
    // The type group's first button is there only outside two-hand.
    EXPECT_EQ(dialog.FindWidget(kWidgetRadioButtonGroups, PIN_SETTINGS_TYPE * 100 + 51) != nullptr, c.typeGroup);
    if (c.typeGroup) {
        // Types count from 1 as well: button 3 stands for type 4.
        EXPECT_EQ(dialog.GetSettingsRadioSelection(PIN_SETTINGS_TYPE), c.variant - 1);
    }
    EXPECT_FALSE(PinochleSettingsRequireNewGame(&dialog)) << "nothing changed";
    if (c.typeGroup) {
        // Picks a button other than the current one, as choosing the same type again would ask for
        // no new game.
        dialog.SetSettingsRadioSelection(PIN_SETTINGS_TYPE, c.variant == PGT_TEAMAUCTION ? 3 : 0);
        EXPECT_TRUE(PinochleSettingsRequireNewGame(&dialog)) << "another type";
    }
    // The other options apply at once: South's hand is laid out in the new order.
    dialog.SetSettingsRadioSelection(PIN_SETTINGS_ORDER, 1);
    // Button 0 is skill 1, while button 1 of the order group is setting 0; the two groups map
    // differently, as the checks after applying show.
    dialog.SetSettingsRadioSelection(PIN_SETTINGS_SKILL, 0);
    dialog.CheckSettingsCheckBox(PIN_SETTINGS_CLAIMS);
    // Must be read before applying, which moves the cards.
    const i32 firstX = South().hand.CardAt(0)->x;
    ApplyPinochleSettingsPage(&dialog, game.get());
    EXPECT_EQ(PinochleHandOrderSetting(), 0);
    EXPECT_EQ(PinochleSkillSetting(), 1);
    EXPECT_TRUE(PinochleClaimsAllowed());
    EXPECT_NE(South().hand.CardAt(0)->x, firstX) << "laid out again from the other end";
    EXPECT_EQ(PinochleGameTypeSetting(), c.typeGroup ? (c.variant == PGT_TEAMAUCTION ? 4 : 1) : c.variant)
        << "two-hand keeps its type";
}

INSTANTIATE_TEST_SUITE_P(Cases, PinochleSettingsPageTest,
                         testing::Values(PageCase{"TeamAuction", PGT_TEAMAUCTION, true},
                                         PageCase{"FourHand", PGT_FOURHANDPINOCHLE, true},
                                         PageCase{"TwoHand", PGT_TWOHANDPINOCHLE, false}),
                         [](const testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

TEST_F(PinochleDialogTest, HandsAreNotLaidOutAgainWhileMeldsAreMade)
{
    DealWithDialogs(PGT_TEAMPINOCHLE);
    // Puts all four players at the stage where melds are made, the condition under which the hand
    // must keep its layout.
    for (int i = 0; i < 4; ++i)
        game->Player(i)->dixTurnTaken = true;
    SettingsDialog dialog;
    BuildPinochleSettingsPage(&dialog);
    // Chooses the order not in force: setting 1 is button 0, so button 1 is taken, and otherwise
    // button 0. An unchanged order would leave the cards in place anyway and prove nothing.
    dialog.SetSettingsRadioSelection(PIN_SETTINGS_ORDER, PinochleHandOrderSetting() == 1 ? 1 : 0);
    const i32 firstX = South().hand.CardAt(0)->x;
    ApplyPinochleSettingsPage(&dialog, game.get());
    EXPECT_EQ(South().hand.CardAt(0)->x, firstX);
}

TEST(PinochleSettingsHelp, TheTypeRowsWarnOnlyWhenTheGameCannotBeDropped)
{
    i32 count = 0;
    const SettingsHelpEntry* rows = GetPinochleSettingsHelp(&count);
    ASSERT_EQ(count, 10);
    // The order matters, because PinochleSettingNeedsNewGame takes the row's index and not its
    // text or group.
    const i32 texts[10] = {3112104, 3112105, 3112106, 3112107, 3112108, 3112109, 3112110, 3112111, 3112112, 3100300};
    for (i32 row = 0; row < count; ++row) {
        EXPECT_EQ(rows[row].text, texts[row]);
        const bool type = rows[row].n == PIN_SETTINGS_TYPE;
        EXPECT_EQ(PinochleSettingNeedsNewGame(row), type) << row;
        for (bool humanMoved : {false, true}) {
            // Filled afresh for each call, so that a notice added by one turn of the loop does not
            // carry into the next.
            char text[256] = "help";
            // The second argument is the opposite of humanMoved. The result is 65 only for a type
            // row after the human has moved, and 35 in the other three combinations.
            EXPECT_EQ(GameSettingsHelpText::AddNewGameNotice(PinochleSettingNeedsNewGame(row), !humanMoved, text,
                                                             sizeof text),
                      type && humanMoved ? 65 : 35)
                << row;
        }
    }
}

TEST(PinochleStatistics, GamesWonIsAPlainNumberUntilAGameWasPlayed)
{
    // With no games played there is no share to work out, so the percentage is left off; 1 of 3
    // gives 33.33 with two decimals.
    EXPECT_EQ(FormatGamesWon(0, 0), "0");
    EXPECT_EQ(FormatGamesWon(1, 3), "1 (33.33%)");
    EXPECT_EQ(FormatGamesWon(2, 2), "2 (100.00%)");
}

}  // namespace

namespace {

// The debug keys are read from the program's own settings ini at every shuffle.
TEST_F(PinochleTableTest, TheDebugKeysOfTheSettingsIniApplyAtTheShuffle)
{
    Deal(PGT_TEAMAUCTION);
    VIniFile* ini = application->GetIniFile();
    ASSERT_NE(ini, nullptr);
    std::string deck;
    // Written from the last card to the first, so the forced order is the reverse of the present
    // one and a deck left as it was would not match.
    for (i32 i = game->deck->Size() - 1; i >= 0; --i) {
        char card[CARD_TEXT_SIZE] = "";
        GetCardText(card, game->deck->CardAt(i)->rank, game->deck->CardAt(i)->suit, false);
        deck += std::string(card) + " ";
    }
    ASSERT_TRUE(ini->WriteString("PinochleDeck", deck.c_str()));
    ASSERT_TRUE(ini->WriteString("PinochleDealer", "2"));
    game->handNumber = 2;
    StartHeadlessHand(*game);
    EXPECT_EQ(game->dealer, 2);
    // The lead goes to the seat after the dealer, so dealer 2 gives leader 3.
    EXPECT_EQ(game->leader, 3);
    for (i32 i = 0; i < game->deck->Size(); ++i) {
        char card[CARD_TEXT_SIZE] = "";
        GetCardText(card, game->deck->CardAt(i)->rank, game->deck->CardAt(i)->suit, false);
        // The first word of the string is card i of the deck. Each turn then cuts off that word
        // and its space, which keeps the two in step.
        EXPECT_EQ(deck.substr(0, deck.find(' ')), card) << i;
        deck.erase(0, deck.find(' ') + 1);
    }
}

}  // namespace
