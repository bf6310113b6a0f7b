// The poker game object: its seats and dealer, the variants and stakes, the money texts, the
// start and end of a game and the player's statistics.
#include "games/poker/PokerGameSupport.h"
#include "base/MessageTexts.h"
#include "card/TableText.h"
#include "games/poker/table/PokerResources.h"
#include "games/poker/ai/PokerSeats.h"

#include <string>
#include <vector>

// Plays the poker game object through a headless host and compares what it reports with small
// tables of expected values. A table fixture or a hand-built context supplies the seats, settings
// and host; the tests then set chips, counts or variants and call one step of the game. Results
// come back through getters, through counters and texts kept by the host, and through the list of
// assertion messages. Many checks run one after another on the same game object, so the dealer,
// the multiplier and the counters carry over from one step to the next.
TEST(PokerGame, NewObjectAndStakes)
{
    // The dealer and first button may differ from seed to seed, so forty seeds are checked against
    // the range 0 to 7 instead of against one value. The other starting values are the same for
    // every seed.
    for (i32 seed = 1; seed <= 40; ++seed) {
        HeadlessTableContext context(POKER_GAME_ID, 16, seed);
        PokerHeadlessHost host;
        PokerGame game(host);
        EXPECT_GE(game.GetDealer(), 0);
        EXPECT_LE(game.GetDealer(), 7);
        EXPECT_GE(game.GetFirstButton(), 0);
        EXPECT_LE(game.GetFirstButton(), 7);
        EXPECT_EQ(game.GetLimitButton(), -1);
        EXPECT_EQ(game.GetNoLimitButton(), -1);
        EXPECT_EQ(game.GetMultiplier(), 1);
        EXPECT_EQ(game.GetChipValue(), 1);
        EXPECT_EQ(game.GetBetAfterDraw(), 500);
    }

    PokerTable table;
    PokerGame& game = *table.game;
    // The rows are not plain multiples of the first one. The two bets do scale with the multiplier
    // (250 and 500 times 3 give 750 and 1500), but the ante goes 100, 200, 300, 500 and the
    // minimum bet 50, 100, 200, 500. A change to one column therefore can't be derived from the
    // others.
    const struct {
        int multiplier, ante, smallBlind, before, after, minimum, maxBefore, maxAfter;
    } kStakes[] = {
        {1, 100, 125, 250, 500, 50, 250, 500},
        {2, 200, 250, 500, 1000, 100, 500, 1000},
        {3, 300, 375, 750, 1500, 200, 1000, 2000},
        {4, 500, 500, 1000, 2000, 500, 2500, 5000},
    };
    for (const auto& row : kStakes) {
        game.SetMultiplier(row.multiplier);
        EXPECT_EQ(game.GetAnte(), row.ante) << row.multiplier;
        EXPECT_EQ(game.GetSmallBlind(), row.smallBlind);
        EXPECT_EQ(game.GetBetBeforeDraw(), row.before);
        EXPECT_EQ(game.GetBetAfterDraw(), row.after);
        EXPECT_EQ(game.GetLimitMinimumBet(), row.minimum);
        EXPECT_EQ(game.GetLimitMaximumBeforeDraw(), row.maxBefore);
        EXPECT_EQ(game.GetLimitMaximumAfterDraw(), row.maxAfter);
        EXPECT_EQ(game.GetChipValue(), 1);
    }
    PokerAssertions asserts;
    // An out-of-range multiplier is reported but still stored: the bet after the draw becomes 5 *
    // 500 = 2500, while the ante, which is looked up by row, falls back to 100.
    game.SetMultiplier(5);
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{"nMultiplierIn <= 4"});
    EXPECT_EQ(game.GetAnte(), 100);  // any other multiplier plays the first row's limits
    EXPECT_EQ(game.GetBetAfterDraw(), 2500);
    game.SetChipValue(0);
    // Only the new message is expected here, because the earlier Take already emptied the list.
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{"nAmount>=1"});
}

// AdjustStakes picks the multiplier from the average chips of the seats that still have some. The
// steps share one game, so each expected box count includes the boxes of the steps before it, and
// whether a change is a rise depends on the multiplier the last step left.
TEST(PokerGame, StakesFollowTheAverageStack)
{
    PokerTable table(4);
    PokerGame& game = *table.game;
    const auto setChips = [&](i32 a, i32 b, i32 c, i32 d) {
        table.Seat(0).SetChips(a);
        table.Seat(1).SetChips(b);
        table.Seat(2).SetChips(c);
        table.Seat(3).SetChips(d);
    };
    // An average of exactly 6000 still belongs to the first multiplier; the next step shows that
    // one chip more per seat moves it to 2.
    setChips(6000, 6000, 6000, 6000);
    game.AdjustStakes();
    EXPECT_EQ(game.GetMultiplier(), 1);
    EXPECT_EQ(table.host.messageBoxes, 0);

    // 24004 over four players is 6001; a seat below one chip is not counted.
    setChips(6001, 6001, 6001, 6001);
    game.AdjustStakes();
    EXPECT_EQ(game.GetMultiplier(), 2);
    EXPECT_EQ(table.host.messageBoxes, 1);
    // One seat holds everything. Counted alone its average is 12000 and gives 4; divided by all
    // four seats it would be 3000, which would not raise the stakes at all.
    setChips(12000, 0, 0, 0);
    game.AdjustStakes();
    EXPECT_EQ(game.GetMultiplier(), 4);
    EXPECT_EQ(table.host.messageBoxes, 2);
    // Uneven stacks adding up to 32004, so the average is 8001 and the multiplier drops from 4 to
    // 3.
    setChips(8001, 8001, 8000, 8002);
    game.AdjustStakes();
    EXPECT_EQ(game.GetMultiplier(), 3);
    EXPECT_EQ(table.host.messageBoxes, 2);  // a fall is not announced
    setChips(0, 0, 0, 0);
    game.AdjustStakes();
    EXPECT_EQ(game.GetMultiplier(), 3);  // nobody counted: the stakes stay
    EXPECT_EQ(table.host.messageBoxes, 2);
}

TEST(PokerGame, StakesNoticeText)
{
    // Keeps the last text and caption for comparison, then passes the call on so the caller still
    // gets the headless host's answer.
    struct BoxHost : PokerHeadlessHost {
        int DoMessageBox(const char* text, const char* caption, u32 flags) override
        {
            lastText = text;
            lastCaption = caption;
            return PokerHeadlessHost::DoMessageBox(text, caption, flags);
        }
        std::string lastText, lastCaption;
    };
    LoadSourceTexts();
    HeadlessTableContext context(POKER_GAME_ID, 16, 5);
    context.SeatComputers(2);
    BoxHost host;
    PokerGame game(host);
    game.SetupTable();
    game.StartGame();
    // Two seats with 9000 average 9000, which selects multiplier 3. The amounts in the notice are
    // that row's ante 300, minimum 200 and the two maximum bets 1000 and 2000, not the fixed bets
    // of 750 and 1500.
    game.GetPlayer(0)->SetChips(9000);
    game.GetPlayer(1)->SetChips(9000);
    game.AdjustStakes();
    EXPECT_EQ(host.lastCaption, GetText(POKER_TEXT_TITLE));
    const std::string expected = std::string(GetText(POKER_TEXT_STAKES_RISE)) +
                                 FormatTableText(GetText(POKER_TEXT_STAKES_ANTE), {"$300"}) +
                                 FormatTableText(GetText(POKER_TEXT_STAKES_MINIMUM), {"$200"}) +
                                 FormatTableText(GetText(POKER_TEXT_STAKES_BEFORE_DRAW), {"$1,000"}) +
                                 FormatTableText(GetText(POKER_TEXT_STAKES_AFTER_DRAW), {"$2,000"});
    EXPECT_EQ(host.lastText, expected);
    // The expected string is built with the same formatter as the notice, so a formatter that
    // dropped its arguments could pass the comparison above. Looking for a literal amount rules
    // that out.
    EXPECT_NE(host.lastText.find("$1,000"), std::string::npos);
}

TEST(PokerGame, DollarsVariantsDealerAndMargins)
{
    // Commas start at 1000 and come every three digits. A negative amount keeps its sign after the
    // dollar sign and gets no comma, so -5000 reads "$-5000".
    const struct {
        int amount;
        const char* text;
    } kDollars[] = {{999, "$999"},           {1000, "$1,000"},         {12005, "$12,005"}, {1000000, "$1,000,000"},
                    {2345678, "$2,345,678"}, {0, "$0"}, {-5000, "$-5000"}};
    for (const auto& row : kDollars)
        EXPECT_EQ(PokerGame::FormatDollars(row.amount), row.text);

    PokerTable table(1 + 1);
    PokerGame& game = *table.game;
    game.SetGameChoice(12);
    EXPECT_EQ(game.GetGameNumber(), PokerGame::DRAW_5_CARD);
    EXPECT_EQ(game.GetGameType(), 0);
    EXPECT_EQ(game.GetHighlowType(), 0);
    EXPECT_EQ(game.GetLimitType(), 1);
    EXPECT_EQ(game.GetWildCardType(), 0);
    EXPECT_EQ(game.GetJacksToOpen(), 0);
    PokerAssertions asserts;
    // A game number with no settings of its own raises an assertion, yet the number 8 is kept. The
    // game number getter then reads 0 and the limit type still reads 1.
    game.SetGame(8);
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{"0"});
    EXPECT_EQ(game.GetGame(), 8);
    EXPECT_EQ(game.GetGameNumber(), 0);
    EXPECT_EQ(game.GetLimitType(), 1);
    game.SetGame(0);
    EXPECT_EQ(game.GetGameType(), PokerGame::BOARDPOKER);
    EXPECT_EQ(game.GetLimitType(), 0);
    // A choice of -1 leaves the types at -1 as well, so callers can see that no variant is
    // selected.
    game.SetGameChoice(-1);
    EXPECT_EQ(game.GetLimitType(), -1);
    EXPECT_EQ(game.GetGameType(), -1);

    // Only the human seated: the dealer stays on seat 0.
    game.SetNumberOfPlayers(1);
    game.SetDealer(0);
    game.AdvanceDealer();
    EXPECT_EQ(game.GetDealer(), 0);
    game.SetNumberOfPlayers(4);
    game.AdvanceDealer();
    EXPECT_EQ(game.GetDealer(), 1);
    // Seat 2 is passed over when the dealer moves on from seat 1, and the next move wraps from 3
    // to 0 because only four seats are in use.
    game.GetPlayer(2)->SetPlayerStatus(PokerPlayer::NOTPLAYING);
    game.AdvanceDealer();
    EXPECT_EQ(game.GetDealer(), 3);
    game.AdvanceDealer();
    EXPECT_EQ(game.GetDealer(), 0);
    EXPECT_EQ(game.GetDealOriginX(), GetPokerSeatAnchorX(0));
    // Without a dealer seat there is no anchor to deal from, so a fixed point is used, with a
    // negative y.
    game.SetDealer(-1);
    EXPECT_EQ(game.GetDealOriginX(), 60);
    EXPECT_EQ(game.GetDealOriginY(), -40);

    // A third of the poorer side: 1000 is not more than 1000.
    game.GetPlayer(0)->SetChips(4000);
    // Seat 0 is measured against the richest other seat: 4000 - 3000 = 1000, and a third of 3000
    // is 1000. The comparison is strict, so it takes 4001 to be well ahead.
    game.GetPlayer(1)->SetChips(3000);
    game.GetPlayer(2)->SetChips(2000);
    // A seat without chips is left out when the poorest other seat is sought. If it counted, seat
    // 2 with 2000 would be ahead of it and could not be well behind.
    game.GetPlayer(3)->SetChips(0);
    EXPECT_FALSE(game.IsWellAhead(game.GetPlayer(0)));
    game.GetPlayer(0)->SetChips(4001);
    EXPECT_TRUE(game.IsWellAhead(game.GetPlayer(0)));
    EXPECT_TRUE(game.IsWellBehind(game.GetPlayer(2)));  // the worst other, 3000, less 2000 is above 666
    game.GetPlayer(2)->SetChips(2250);
    EXPECT_FALSE(game.IsWellBehind(game.GetPlayer(2)));  // 750 is not more than 750
    EXPECT_FALSE(game.IsWellAhead(nullptr));
    EXPECT_FALSE(game.IsWellBehind(nullptr));
    // Covers everything since the assertion for variant 8: neither the choice of -1, the dealer of
    // -1 nor the null players raise one.
    EXPECT_TRUE(asserts.Take().empty());
}

TEST(PokerGame, SeatsAndTheStartOfAGame)
{
    PokerTable table(8, 99);
    PokerGame& game = *table.game;
    EXPECT_TRUE(table.host.anteDialogOpen);
    EXPECT_EQ(table.host.roomScriptValue, 1);
    EXPECT_EQ(game.GetHandsText(), GetText(POKER_TEXT_HANDS_NO_LIMIT));
    EXPECT_TRUE(game.IsHandsTextShown());
    EXPECT_TRUE(game.IsPotPanelShown());

    // Lowering the count on a table of eight must also clean up the seats above it: 5 to 7 become
    // empty, stop playing and lose their plaques.
    game.SetNumberOfPlayers(5);
    for (int seat = 0; seat < 8; ++seat) {
        const PokerPlayer& player = table.Seat(seat);
        const int kind = seat == 0 ? PokerPlayer::HUMANPLAYER : seat < 5 ? PokerPlayer::COMPUTERPLAYER : PokerPlayer::EMPTYSEAT;
        EXPECT_EQ(player.GetPlayerType(), kind) << seat;
        EXPECT_EQ(player.GetPlayerStatus(), seat < 5 ? PokerPlayer::ACTIVE : PokerPlayer::NOTPLAYING) << seat;
        EXPECT_EQ(player.IsPlaqueShown(), seat < 5) << seat;
        if (seat >= 1 && seat < 5) {
            EXPECT_EQ(player.GetChips(), 5000);
        }
    }
    EXPECT_EQ(game.GetWidow()->GetSeatNumber(), -1);
    EXPECT_EQ(game.GetHumanPlayer(), &table.Seat(0));
    EXPECT_TRUE(game.IsHumanPlayer(&table.Seat(0)));
    EXPECT_FALSE(game.IsHumanPlayer(&table.Seat(1)));
    table.Seat(3).SetPotIndex(2);
    EXPECT_EQ(game.FindSeatByPotIndex(2), 3);
    PokerAssertions asserts;
    // No seat has this pot index. The answer is 0, which is also a real seat number, so the
    // assertion is what tells a miss from a match.
    EXPECT_EQ(game.FindSeatByPotIndex(6), 0);
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{"false"});
    // A folded seat is skipped, so 1 leads to 3. From 4 the search passes the unused seats 5 to 7
    // and wraps to 0.
    table.Seat(2).SetPlayerStatus(PokerPlayer::FOLDED);
    EXPECT_EQ(game.NextActiveSeat(1), 3);
    EXPECT_EQ(game.NextActiveSeat(4), 0);
    game.SetCurrentPlayer(7);
    EXPECT_EQ(game.AdvanceCurrentPlayer(), 0);
    // PrevSeat is static and knows nothing of the player count, so it steps back around all eight
    // seats even though five are in use.
    EXPECT_EQ(PokerGame::PrevSeat(0), 7);

    // The chosen count is kept within 2..8, and reported when it is not.
    table.context.chosenPlayerCount = 1;
    EXPECT_EQ(game.GetPokerPlayerCount(), 2);
    table.context.chosenPlayerCount = 9;
    EXPECT_EQ(game.GetPokerPlayerCount(), 8);
    EXPECT_EQ(asserts.Take(), (std::vector<std::string>{"n >= 2", "n <= PokerPlayer::MAX_POKER_PLAYERS"}));

    // A new game: every seat back to 5000, the table cleared, the hands counted from 0.
    table.context.chosenPlayerCount = 3;
    // Chips, hands played and pot are given odd values first, so that the checks after NewGame
    // show a real reset and not values that were right already.
    table.Seat(0).SetChips(12);
    game.SetHandsPlayed(9);
    game.AddToPot(300);
    game.NewGame();
    EXPECT_EQ(table.host.stops, 1);
    EXPECT_EQ(game.GetHandsPlayed(), 0);
    EXPECT_EQ(table.Seat(0).GetChips(), 5000);
    EXPECT_EQ(table.Seat(2).GetPlayerType(), PokerPlayer::COMPUTERPLAYER);
    // Seat 3 held a computer player under the count of five; NewGame takes the new count of 3 from
    // the context and empties it.
    EXPECT_EQ(table.Seat(3).GetPlayerType(), PokerPlayer::EMPTYSEAT);
    EXPECT_LT(game.GetDealer(), 3);
    EXPECT_EQ(game.GetChipPileCount(), 0);
    EXPECT_FALSE(game.IsPotTextShown());

    game.StartHand();
    EXPECT_EQ(table.host.dealScripts, 1);
    game.SetGame(PokerGame::TEXAS_HOLDEM);
    game.StartHand();
    // The count stays at 1: starting a hand of this variant raises an assertion and runs no deal
    // script.
    EXPECT_EQ(table.host.dealScripts, 1);
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{"0"});
}

TEST(PokerGame, HandsLine)
{
    LoadSourceTexts();
    // Game length 0 has no limit, 1 means 25 hands and 2 means 50. Before the first hand is
    // counted the line already says 1 of 25, while 7 played reads 7, so zero is the only count
    // shown raised.
    const struct {
        int length, played;
        std::string text;
    } kLines[] = {
        {0, 0, GetText(POKER_TEXT_HANDS_NO_LIMIT)},
        {0, 30, GetText(POKER_TEXT_HANDS_NO_LIMIT)},
        {1, 0, FormatTableText(GetText(POKER_TEXT_HANDS_OF), {"1", "25"})},
        {1, 7, FormatTableText(GetText(POKER_TEXT_HANDS_OF), {"7", "25"})},
        {2, 50, FormatTableText(GetText(POKER_TEXT_HANDS_OF), {"50", "50"})},
    };
    for (const auto& row : kLines) {
        PokerTable table(4, 7, row.length);
        table.game->SetHandsPlayed(row.played);
        table.game->ShowHandsText();
        EXPECT_EQ(table.game->GetHandsText(), row.text) << row.length << " " << row.played;
        // Hiding the hands line takes the pot panel away with it.
        table.game->HideHandsText();
        EXPECT_FALSE(table.game->IsHandsTextShown());
        EXPECT_FALSE(table.game->IsPotPanelShown());
    }
}

TEST(PokerGame, EndOfAGame)
{
    enum { NotOver = -1 };
    // A broke human ends the game at any length and takes precedence over the hand limit. At the
    // limit the human wins when no seat has more chips, so 7000 against 7000 is a win and against
    // 7001 a loss. The limit is tested as "at least", which is why 26 hands also end a 25-hand
    // game.
    const struct {
        const char* name;
        int length, played;
        i32 chips[4];
        i32 text;  // NotOver: the game goes on
        bool humanWon;
    } kEnds[] = {
        {"the human broke", 0, 3, {0, 9000, 6000, 5000}, POKER_TEXT_HUMAN_BROKE, false},
        {"the human broke at the limit", 1, 25, {0, 9000, 6000, 5000}, POKER_TEXT_HUMAN_BROKE, false},
        {"every computer broke", 0, 3, {20000, 0, 0, 0}, POKER_TEXT_HUMAN_WON, true},
        {"a tie for the lead at the limit", 1, 25, {7000, 7000, 1000, 5000}, POKER_TEXT_HUMAN_WON, true},
        {"a computer ahead at the limit", 1, 25, {7000, 7001, 1000, 4999}, POKER_TEXT_GAME_OVER, false},
        {"before the limit", 1, 24, {7000, 7001, 1000, 4999}, NotOver, false},
        {"past a lowered limit", 1, 26, {7000, 6000, 1000, 6000}, POKER_TEXT_HUMAN_WON, true},
        {"fifty hands", 2, 50, {7000, 6000, 1000, 6000}, POKER_TEXT_HUMAN_WON, true},
        {"fifty hands not yet", 2, 49, {7000, 6000, 1000, 6000}, NotOver, false},
        {"no limit", 0, 1000, {7000, 6000, 1000, 6000}, NotOver, false},
    };
    for (const auto& row : kEnds) {
        PokerTable table(4, 3, row.length);
        for (int seat = 0; seat < 4; ++seat)
            table.Seat(seat).SetChips(row.chips[seat]);
        table.game->SetHandsPlayed(row.played);
        std::string message = "stale";
        // Both outputs start with wrong values, which shows that IsGameOver writes them even when
        // the game goes on: the message becomes empty and the flag false.
        bool humanWon = !row.humanWon;
        const bool over = table.game->IsGameOver(&message, &humanWon);
        EXPECT_EQ(over, row.text != NotOver) << row.name;
        EXPECT_EQ(message, row.text != NotOver ? GetText(row.text) : "") << row.name;
        EXPECT_EQ(humanWon, row.humanWon) << row.name;
        // Either output may be null; the answer must not depend on them.
        EXPECT_EQ(table.game->IsGameOver(nullptr, nullptr), over);
    }

    // The statistics: played + 1, won + 1 when won, net + chips - 5000; the file is written.
    PokerTable table(3, 3, 1);
    table.Seat(0).SetChips(3200);
    table.Seat(1).SetChips(0);
    table.Seat(2).SetChips(0);
    PokerSettings before = table.Settings();
    before.nGamesPlayed = 4;
    before.nGamesWon = 2;
    before.lNetWinnings = 500;
    // The record has to be in the context's settings before the game ends, because the new totals
    // are added to what is stored there.
    WritePokerSettings(before, table.context.Settings(), POKER_SETTINGS_SIZE);
    EXPECT_TRUE(table.game->CheckGameOver());
    const PokerSettings after = table.Settings();
    EXPECT_EQ(after.nGameLength, 1);
    EXPECT_EQ(after.nGamesPlayed, 5);
    EXPECT_EQ(after.nGamesWon, 3);
    EXPECT_EQ(after.lNetWinnings, 500 - 1800);
    EXPECT_EQ(table.context.saves, 1);
    // The same 3200 chips are booked again: the net falls by another 1800, from -1300 to -3100,
    // and the games won stay at 3 because the flag is false.
    table.game->RecordGameStatistics(false);
    EXPECT_EQ(table.Settings().nGamesWon, 3);
    EXPECT_EQ(table.Settings().lNetWinnings, 500 - 3600);
    const u8 expected[16] = {1, 0, 0, 0, 6, 0, 0, 0, 3, 0, 0, 0, 0xE4, 0xF3, 0xFF, 0xFF};
    // Compares the stored bytes directly, since reading them back through the settings type alone
    // would not reveal a changed layout.
    EXPECT_EQ(std::vector<u8>(table.context.Settings(), table.context.Settings() + 16),
              std::vector<u8>(expected, expected + 16));
}

TEST(PokerGame, RemarkAtTheEndOfAGame)
{
    // When a computer wins, the seat with the most chips speaks; when the human wins, any computer
    // may. A win is close when the lead over the next seat is above zero and below the margin:
    // 9000 - 7900 = 1100 is below 1200, 9000 - 7800 = 1200 is not.
    const struct {
        i32 chips[4];
        int speaker;  // -1: any computer seat
        bool iWon, close;
    } kRemarks[] = {
        {{9000, 7900, 100, 100}, -1, false, true},  // margin 1200: 7900 is close
        {{9000, 7800, 100, 100}, -1, false, false},
        {{9000, 9000, 100, 100}, -1, false, false},  // a tie is not close
        {{100, 9000, 7900, 100}, 1, true, true},
        {{100, 9000, 9500, 9400}, 2, true, true},
        {{100, 5000, 9500, 100}, 2, true, false},
    };
    for (const auto& row : kRemarks) {
        PokerTable table(4, 11);
        CountingScript roomScript;
        table.host.roomScript = &roomScript;
        for (int seat = 0; seat < 4; ++seat)
            table.Seat(seat).SetChips(row.chips[seat]);
        table.game->TalkAtGameEnd();
        // Stops the test here if nothing was said, because the next line reads the first element.
        ASSERT_EQ(table.host.spoken.size(), 1u);
        const SpeechRequest& remark = table.host.spoken[0];
        if (row.speaker >= 0)
            EXPECT_EQ(remark.seat, row.speaker);
        else
            EXPECT_TRUE(remark.seat >= 1 && remark.seat <= 3) << remark.seat;
        const int expected = row.iWon ? (row.close ? POKER_I_WIN_CLOSE_GAME : POKER_GENERIC_I_WON)
                                      : (row.close ? POKER_YOU_WIN_CLOSE_GAME : POKER_GENERIC_YOU_WON);
        EXPECT_EQ(remark.situation, expected) << row.chips[0] << " " << row.chips[1];
        EXPECT_EQ(remark.alternative, -1);
        EXPECT_EQ(remark.importance, 1.0);
        EXPECT_EQ(roomScript.cues, 1);
    }
    // Two players: 900 against 400 is close (the margin is 600), against 200 it is not.
    for (const auto& [other, close] : {std::pair<i32, bool>{400, true}, {200, false}}) {
        PokerTable table(2, 5);
        table.Seat(0).SetChips(other);
        table.Seat(1).SetChips(900);
        table.game->TalkAtGameEnd();
        ASSERT_EQ(table.host.spoken.size(), 1u);
        EXPECT_EQ(table.host.spoken[0].seat, 1);
        EXPECT_EQ(table.host.spoken[0].situation, close ? POKER_I_WIN_CLOSE_GAME : POKER_GENERIC_I_WON) << other;
    }
}

// With the other seats emptied nobody can speak, but the room script must still get its one cue,
// with no wait, or it would not learn that the game has ended.
TEST(PokerGame, GameEndWithoutAComputerCuesTheRoomScriptAtOnce)
{
    PokerTable table(3, 8);
    CountingScript roomScript;
    table.host.roomScript = &roomScript;
    table.Seat(0).SetChips(15000);
    for (int seat = 1; seat < 8; ++seat)
        table.Seat(seat).SetPlayerType(PokerPlayer::EMPTYSEAT);
    table.game->TalkAtGameEnd();
    EXPECT_TRUE(table.host.spoken.empty());
    EXPECT_EQ(roomScript.cues, 1);
    EXPECT_EQ(roomScript.lastWait, 0);
}
