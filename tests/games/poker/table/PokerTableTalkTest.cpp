// What the poker table says and shows in the real card shell: every talk hook cues its caller
// once through the shell's speech, whoever the seat and however chatty the speaker; the seats'
// plaques and hand names fit their boxes; and the game-over and standings sheets list the
// players' money in order. The pictures are written for review.
#include "games/poker/PokerGameSupport.h"
#include "PokerScreenSupport.h"
#include "games/poker/table/PokerDialogs.h"
#include "games/poker/table/PokerResources.h"
#include "games/poker/table/PokerTableDisplay.h"
#include "shell/CharacterHost.h"
#include "support/TableTextFit.h"
#include "support/TextFit.h"
#include "veklib/vekGroupBox.h"
#include "veklib/vekText.h"
#include "card/TableText.h"
#include "card/TableContext.h"
#include "base/MessageTexts.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {
// The shell's answers with the chattiness and the lines left set by the test; speech is off, so
// a line chosen ends at once.
class TalkCharacterHost : public CharacterHost {
public:
    i32 GetChattiness() override { return chattiness; }
    bool IsSpeechOn(bool) override { return false; }
    bool IsSituationAvailable(i32, i32 situation, i32) override
    {
        asked.push_back(situation);
        return lineLeft;
    }
    i32 PickSituationLine(i32, i32, i32) override { return lineLeft ? 1 : -1; }
    i32 chattiness = 5;
    bool lineLeft = true;
    std::vector<i32> asked;
};

// A game set up and started on the test room's seats.
struct Game {
    Game()
    {
        game = std::make_unique<PokerGame>(host);
        game->SetupTable();
        game->StartGame();
    }
    PokerScreenHost host;
    std::unique_ptr<PokerGame> game;
};
}  // namespace

class PokerTableTalk : public PokerScreenTest {
protected:
    ~PokerTableTalk() override { SetCharacterHost(nullptr); }
};

TEST_F(PokerTableTalk, EveryHookCuesItsCallerOnce)
{
    Enter(4);
    Game table;
    PokerGame& game = *table.game;
    for (int seat = 0; seat < 4; ++seat)
        game.GetPlayer(seat)->SetChips(5000);
    TalkCharacterHost characters;
    SetCharacterHost(&characters);
    PokerAssertions assertions;

    using Hook = void (PokerCharacter::*)(vekScript*) const;
    const std::vector<std::pair<const char*, Hook>> kHooks = {
        {"fold", &PokerCharacter::TalkAfterFold},
        {"fold big pot", &PokerCharacter::TalkAfterFoldBigPot},
        {"check", &PokerCharacter::TalkAfterCheck},
        {"call", &PokerCharacter::TalkAfterCall},
        {"open", &PokerCharacter::TalkAfterOpen},
        {"raise", &PokerCharacter::TalkAfterRaise},
        {"I win", &PokerCharacter::TalkIWinHand},
        {"I win no showdown", &PokerCharacter::TalkIWinNoShowdown},
        {"I win or good loser", &PokerCharacter::TalkIWinHandOrGoodLoser},
        {"you win", &PokerCharacter::TalkYouWinHand},
        {"you win no showdown", &PokerCharacter::TalkYouWinNoShowdown},
        {"I lose with a good hand", &PokerCharacter::TalkILoseWithGoodHand},
        {"nothing", nullptr},
        {"I won the game", nullptr},
        {"you won the game", nullptr},
    };
    // A computer, the human, an empty seat and seats the table does not have.
    const struct {
        const char* kind;
        int seat;
        int assertions;  // reported per call
    } kSeats[] = {{"computer", 2, 0}, {"human", 0, 1}, {"empty", 6, 0}, {"below", -1, 1}, {"above", 8, 1}};
    for (const auto& [name, hook] : kHooks) {
        for (const auto& seat : kSeats) {
            for (i32 chattiness : {0, 10}) {
                for (bool lineLeft : {true, false}) {
                    for (bool nullCaller : {false, true}) {
                        characters.chattiness = chattiness;
                        characters.lineLeft = lineLeft;
                        const std::string what = std::string(name) + " by the " + seat.kind + " at chattiness " +
                                                 std::to_string(chattiness) + (lineLeft ? " with" : " without") +
                                                 " a line" + (nullCaller ? ", no caller" : "");
                        PokerCharacter speaker(seat.seat);
                        CountingScript script;
                        vekScript* caller = nullCaller ? nullptr : &script;
                        if (hook)
                            (speaker.*hook)(caller);
                        else if (std::string(name) == "nothing")
                            speaker.TalkNothing(caller);
                        else if (std::string(name) == "I won the game")
                            speaker.TalkIWonGame(caller, true);
                        else
                            speaker.TalkYouWonGame(caller, false);
                        EXPECT_EQ(script.cues, nullCaller ? 0 : 1) << what;
                        // Nothing to say goes on at the next frame.
                        if (!nullCaller && !hook && std::string(name) == "nothing") {
                            EXPECT_EQ(script.lastWait, 0) << what;
                        }
                        const bool silent = !hook && std::string(name) == "nothing" && seat.seat >= 0 && seat.seat < 8;
                        EXPECT_EQ(assertions.Take().size(), static_cast<size_t>(silent ? 0 : seat.assertions)) << what;
                    }
                }
            }
        }
    }
    // The computer's requests reached its character's lines.
    EXPECT_FALSE(characters.asked.empty());
    SetCharacterHost(nullptr);
}

namespace {
// The game-over sheet's rows by the occupied seats less two: name x, chips x, first y, step.
struct SheetRows {
    i32 nameX, chipsX, firstY, step;
};
constexpr SheetRows kSheetRows[7] = {{12, 188, 45, 40}, {8, 228, 55, 54}, {8, 228, 45, 44}, {8, 228, 43, 35},
                                     {8, 228, 37, 30},  {8, 228, 37, 25}, {8, 228, 35, 22}};
constexpr i32 kChips[8] = {0, 9000, 4000, 9000, 1200, 7000, 4000, 300};

// Occupied seats, most chips first and equal chips in seat order.
std::vector<int> ExpectedOrder(const PokerGame& game)
{
    std::vector<int> seats;
    for (int seat = 0; seat < 8; ++seat)
        if (game.IsOccupied(seat))
            seats.push_back(seat);
    std::stable_sort(seats.begin(), seats.end(),
                     [&](int a, int b) { return game.GetPlayer(a)->GetChips() > game.GetPlayer(b)->GetChips(); });
    return seats;
}
}  // namespace

TEST_F(PokerTableTalk, GameOverSheetsListTheMoneyInOrder)
{
    Enter(8);
    GameSettings* settings = m_shell->GetLoggedInPlayer()->GetGameSettings();
    for (int players : {2, 3, 5, 8, 1}) {
        settings->playerCount[POKER_GAME_ID] = static_cast<i8>(players < 2 ? 2 : players);
        Game table;
        PokerGame& game = *table.game;
        if (players == 1)
            game.GetPlayer(1)->SetPlayerType(PokerPlayer::EMPTYSEAT);
        for (int seat = 0; seat < 8; ++seat)
            game.GetPlayer(seat)->SetChips(kChips[seat]);
        PokerAssertions assertions;
        PokerTableDialogs dialogs(game);
        PokerGameOverDialog* sheet = dialogs.ShowGameOver();
        // Fewer than two players take the two-player sheet.
        EXPECT_EQ(assertions.Take().size(), players == 1 ? 1u : 0u);
        const int b = players == 1 ? 0 : players - 2;
        EXPECT_EQ(sheet->GetBackgroundIndex(), b);
        EXPECT_EQ(sheet->GetBackgroundViewNumber(), b == 0 ? POKER_VIEW_GAME_OVER_SMALL : POKER_VIEW_GAME_OVER);
        Ticks(2);
        const std::string name = "poker_game_over_" + std::to_string(players);
        ASSERT_TRUE(WriteFrame(name));
        EXPECT_EQ(textfit::FindOverflows(sheet, name), std::vector<std::string>());

        std::string message;
        game.IsGameOver(&message, nullptr);
        EXPECT_EQ(sheet->messageText->GetText(), message);
        // Every reason a game ends fits the title band.
        const Rect frame{0, 0, sheet->GetWidth(), sheet->GetHeight()};
        for (i32 text : {POKER_TEXT_HUMAN_BROKE, POKER_TEXT_HUMAN_WON, POKER_TEXT_GAME_OVER})
            EXPECT_EQ(TextOverflow(sheet->messageText, GetText(text), frame, name), std::vector<std::string>());
        // Its OK reads in the bold face of every other OK.
        EXPECT_EQ(sheet->okButton->GetLabelFont(), 72) << name;
        const std::vector<int> order = ExpectedOrder(game);
        ASSERT_EQ(static_cast<int>(order.size()), players);
        for (int r = 0; r < 8; ++r) {
            if (r >= players) {
                EXPECT_EQ(sheet->nameTexts[r], nullptr);
                continue;
            }
            const int seat = order[static_cast<size_t>(r)];
            vekText* nameText = sheet->nameTexts[r];
            vekText* chipText = sheet->chipTexts[r];
            ASSERT_NE(nameText, nullptr);
            ASSERT_NE(chipText, nullptr);
            // The names stand clear of the sheet's frame and end where their column did.
            EXPECT_EQ(nameText->GetLeft(), kSheetRows[b].nameX + 8) << name << " row " << r;
            EXPECT_EQ(nameText->GetRect().right, kSheetRows[b].nameX + 175) << name << " row " << r;
            EXPECT_EQ(nameText->GetTop(), kSheetRows[b].firstY + r * kSheetRows[b].step) << name << " row " << r;
            EXPECT_EQ(chipText->GetLeft(), kSheetRows[b].chipsX) << name << " row " << r;
            EXPECT_EQ(chipText->GetTop(), nameText->GetTop());
            EXPECT_EQ(std::string(chipText->GetText()), FormatTableMoney(kChips[seat])) << name << " row " << r;
            const std::string player = GetTableContext().GetPlayerName(seat);
            EXPECT_EQ(player.rfind(nameText->GetText(), 0), 0u) << name << " row " << r;
        }
        // The human ran out of money: OK starts the next game with every player's money anew.
        Click(sheet->okButton);
        Ticks(2);
        EXPECT_FALSE(sheet->IsOpen()) << name;
        for (int seat = 0; seat < 8; ++seat) {
            if (game.IsOccupied(seat)) {
                EXPECT_EQ(game.GetPlayer(seat)->GetChips(), PokerGame::STARTING_CHIPS) << name << " seat " << seat;
            }
        }
        EXPECT_FALSE(game.IsGameOver(nullptr, nullptr));
    }
}

TEST_F(PokerTableTalk, TheStandingsSheet)
{
    Enter(6);
    Game table;
    PokerGame& game = *table.game;
    for (int seat = 0; seat < 6; ++seat)
        game.GetPlayer(seat)->SetChips(kChips[seat] + 1000000);
    PokerTableDialogs dialogs(game);
    PokerStandingsDialog* sheet = dialogs.ShowStandings();
    Ticks(2);
    ASSERT_TRUE(WriteFrame("poker_standings"));
    EXPECT_EQ(textfit::FindOverflows(sheet, "poker_standings"), std::vector<std::string>());
    EXPECT_EQ(std::string(sheet->infoLines[0]->GetText()), game.HandsLineText());
    const std::vector<int> order = ExpectedOrder(game);
    for (int r = 0; r < 8; ++r) {
        ASSERT_NE(sheet->rows[r], nullptr);
        const std::string expected =
            r < 6 ? FormatTableText(GetText(POKER_TEXT_STANDINGS_ROW),
                                    {GetTableContext().GetPlayerName(order[static_cast<size_t>(r)]),
                                     FormatTableMoney(kChips[order[static_cast<size_t>(r)]] + 1000000)})
                  : std::string();
        EXPECT_EQ(std::string(sheet->rows[r]->GetText()), expected) << r;
        EXPECT_EQ(sheet->rows[r]->GetFont(), r == 0 ? 31 : 4) << r;
        EXPECT_EQ(sheet->rows[r]->GetTop(), 125 + 18 * r);
    }
    // Its OK puts it away; the game was not over, so it goes on as it stands.
    Click(sheet->okButton);
    Ticks(2);
    EXPECT_EQ(dialogs.GetStandings(), nullptr);
    EXPECT_EQ(game.GetPlayer(1)->GetChips(), kChips[1] + 1000000);

    // After a lost game the OK starts the next one.
    game.GetPlayer(0)->SetChips(0);
    sheet = dialogs.ShowStandings();
    Ticks(1);
    Click(sheet->okButton);
    Ticks(2);
    EXPECT_EQ(dialogs.GetStandings(), nullptr);
    EXPECT_EQ(game.GetPlayer(0)->GetChips(), PokerGame::STARTING_CHIPS);
}

TEST_F(PokerTableTalk, PlaquesAndHandNamesFitTheirSeats)
{
    Enter(8);
    PokerScreenHost host;
    auto game = std::make_unique<PokerGame>(host);
    PokerTableDisplay display(*game);
    host.display = &display;
    game->SetupTable();
    display.Create();
    game->StartGame();
    // A plaque of each kind round the table, two seats naming their hands.
    const int kCodes[8] = {2, 1, 99, 9, 103, 6, 1009, 5};
    for (int seat = 0; seat < 8; ++seat) {
        PokerPlayer& player = *game->GetPlayer(seat);
        player.SetChips(seat * 250000);
        player.ShowChips(true);
        player.SetPlaque(kCodes[seat], 1000000);
    }
    game->GetPlayer(4)->ShowHighHandName(StraightFlush);
    game->GetPlayer(6)->ShowLowHandName(PokerHandValue(NoPair, EightValue, SevenValue, SixValue, FiveValue, FourValue));
    game->GetPlayer(6)->ShowSecondLowHandName(PokerHandValue(FourOfAKind, KingValue));
    for (int seat = 0; seat < 8; ++seat)
        display.RefreshSeat(seat);
    Ticks(3);
    ASSERT_TRUE(WriteFrame("poker_plaques"));
    EXPECT_EQ(std::string(display.Seat(4).handNameText->GetText()), GetText(3110049));
    EXPECT_FALSE(display.Seat(4).plaqueText[0]->IsVisible());
    EXPECT_TRUE(display.Seat(6).secondHandNameText->IsVisible());
    EXPECT_EQ(std::string(display.Seat(0).plaqueText[1]->GetText()), "$1,000,000");

    // Every first line fits 83 pixels, every hand name 94.
    const Rect window{0, 0, 640, 480};
    const std::vector<std::string> none;
    PokerPlayer& probe = *game->GetPlayer(7);
    std::vector<int> codes = {1, 2, 3, 4, 5, 6, 7, 9, 10, 99, 200, 201};
    for (int code = 100; code <= 105; ++code)
        codes.push_back(code);
    for (int code = 1007; code <= 1022; ++code)
        codes.push_back(code);
    PokerSeatDisplay& seat = display.Seat(7);
    for (int code : codes) {
        probe.SetPlaque(code, 1000000);
        EXPECT_EQ(TextOverflow(seat.plaqueText[0], probe.GetPlaqueLine(0), window, "plaque"), none) << code;
        EXPECT_EQ(TextOverflow(seat.plaqueText[1], probe.GetPlaqueLine(1), window, "plaque"), none) << code;
    }
    for (i32 text = 3110038; text <= 3110053; ++text)
        EXPECT_EQ(TextOverflow(seat.handNameText, GetText(text), window, "hand"), none);
    for (const char* low : {"Straight Flush", "Tiger Flush", "3 Of A Kind", "K-Q-J-T-9"}) {
        EXPECT_EQ(TextOverflow(seat.handNameText, low, window, "hand"), none);
        EXPECT_EQ(TextOverflow(seat.secondHandNameText, low, window, "hand"), none);
    }

    // A plaque set after the first line took another face has the seat's own one again.
    seat.plaqueText[0]->SetFont(73);
    probe.SetPlaque(3, 0);
    display.RefreshSeat(7);
    EXPECT_EQ(seat.plaqueText[0]->GetFont(), 31);
    host.display = nullptr;
}
