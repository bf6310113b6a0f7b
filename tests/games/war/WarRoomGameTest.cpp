// A game from the games menu's entry at wars to win 3, South played by its stock (either button),
// the space bar and the War menu's item: the computer's pause, clicks refused while a card is on
// its way, the game-over message, the statistics and the next deal; with pictures of a war on
// the table, a firing piece, an impact, the crossing and the game-over message kept for review.
#include "WarRoomSupport.h"

#include "shell/CardsDialog.h"
#include "shell/ShellDialogs.h"
#include "veklib/vekActor.h"
#include "veklib/vekListBox.h"
#include "veklib/vekScript.h"

namespace {

class WarRoomGame : public WarRoomTable {
public:
    // The next tick runs the flow's step that shows the game-over message.
    static bool MessageDue(u32 now)
    {
        const WarRecord& r = warState->GetRecord();
        const u32 wake = static_cast<u32>(warRoom->GetScript()->GetWakeTick());
        return warState->IsGameOver() && !ScriptBusy() && r.gameOverTalkDone && wake != 0 && wake <= now + 1 &&
               (r.celebrationDone || !warState->DidHumanWin());
    }

    static int Row(int seat) { return warDisplay->players[seat]->CountVisibleCards(); }

    // Keeps one picture of each thing worth seeing while the game goes on.
    void Watch()
    {
        vekScript* play = ScriptBusy() ? warRoom->GetScript()->GetSubScript() : nullptr;
        const i32 state = play ? play->GetState() : -1;
        auto keep = [this](const char* name, bool now) {
            if (now && !m_kept.count(name)) {
                m_kept.insert(name);
                EXPECT_TRUE(WriteFrame(name));
            }
        };
        // Up, three down, up in a row: the two cards that decide a war.
        keep("war-war-on-the-table", state == WAR_PLAY_SHOW_BATTLE && Row(0) >= 5 && Row(1) >= 5);
        bool firing = false;
        for (WarPlayerDisplay* player : warDisplay->players)
            for (vekActor* piece : player->pieces)
                firing = firing || (piece->GetView() != WAR_VIEW_HIT_SOUTH && piece->GetView() != WAR_VIEW_HIT_NORTH &&
                                    (piece->GetCel() - 1) % 4 == 1);
        keep("war-firing-piece", state == WAR_PLAY_FIRE && firing);
        keep("war-impact", state == WAR_PLAY_IMPACT_CELS && warDisplay->impact->IsVisible() &&
                               warDisplay->impact->GetView() == WAR_VIEW_IMPACT_WAR && warDisplay->impact->GetCel() == 3);
        keep("war-near-miss", state == WAR_PLAY_IMPACT_CELS && warDisplay->impact->IsVisible() &&
                                  warDisplay->impact->GetView() != WAR_VIEW_IMPACT_WAR &&
                                  warDisplay->impact->GetCel() == 3);
        keep("war-crossing", warDisplay->crossing->IsVisible() && warDisplay->crossing->GetX() < 420);
    }

    std::set<std::string> m_kept;
};

TEST_F(WarRoomGame, FromTheGamesMenuThroughAGameToTheNextDeal)
{
    Enter(3, 3);
    // The deal: 26 on each plaque, full stocks, no card on the table, six pieces standing straight.
    for (int seat = 0; seat < WAR_NUM_SEATS; ++seat) {
        EXPECT_STREQ(shell->GetCharacter(seat)->GetPlaque()->GetSecondLine()->GetText(), "26") << seat;
        EXPECT_TRUE(Stock(seat)->IsVisible());
        EXPECT_EQ(Row(seat), 0);
        for (vekActor* piece : warDisplay->players[seat]->pieces) {
            EXPECT_EQ(piece->GetView(), seat == 0 ? WAR_VIEW_PIECE_SOUTH : WAR_VIEW_PIECE_NORTH);
            EXPECT_EQ(piece->GetCel(), 1);
        }
    }
    EXPECT_TRUE(WriteFrame("war-deal"));

    int pauses = 0, refused = 0;
    // The pause the room's first step began is already under way.
    bool pauseSeen = Record().pauseDone && !ScriptBusy();
    const u8* block = Block();
    const i32 playedBefore = GetWarSetting(block, WAR_GAMES_PLAYED);
    for (i32 i = 0; i < 200000 && !warState->IsGameOver(); ++i) {
        Watch();
        // The computer's pause: set by the step after South's card, min(10 x speed, 15) ticks.
        const bool inPause = Record().pauseDone && !ScriptBusy();
        if (inPause && !pauseSeen) {
            EXPECT_EQ(static_cast<u32>(warRoom->GetScript()->GetWakeTick()) - Now(), 15u);
            ++pauses;
        }
        pauseSeen = inPause;
        // While the computer waits or a card moves, South's stock, the space bar and the menu do
        // nothing.
        if ((inPause || ScriptBusy()) && i % 7 == 0) {
            const WarRecord before = Record();
            PlayCard(static_cast<Play>(refused++ % 4));
            EXPECT_EQ(std::memcmp(&before, &Record(), sizeof before), 0) << "a card was played out of turn";
        }
        if (HumanToPlay())
            PlayCard(static_cast<Play>(m_plays++ % 4));
        Tick();
    }
    ASSERT_TRUE(warState->IsGameOver());
    EXPECT_GT(pauses, 3);
    EXPECT_GT(m_plays, 3);
    const i32 result = Record().result;
    EXPECT_EQ(GetWarSetting(block, WAR_GAMES_PLAYED), playedBefore + 1) << "counted as the last card is played";
    EXPECT_EQ(GetWarSetting(block, WAR_GAMES_WON), result == WAR_SEAT0_WON ? 1 : 0);

    // The last card's script, the remark and any celebration, then the message and the next deal.
    ASSERT_TRUE(RunUntil([this] {
        Watch();
        return MessageDue(Now());
    }, 20000));
    recordedBoxes.clear();
    Queue([] {});
    Queue([this] { EXPECT_TRUE(WriteFrame("war-game-over-message")); });
    ClickInNextBox(0);
    Tick();
    const std::string winner = result == WAR_SEAT0_WON ? "Ann" : shell->GetPlayerName(1);
    EXPECT_NE(clickedBoxText.find(winner), std::string::npos) << clickedBoxText;
    EXPECT_EQ(Record().result, WAR_IN_PROGRESS) << "a new deal follows the message";
    EXPECT_EQ(warState->CountCards(0, WAR_STOCK), 26);
    EXPECT_EQ(warState->CountCards(1, WAR_STOCK), 26);
    Ticks(2);
    for (int seat = 0; seat < WAR_NUM_SEATS; ++seat)
        for (vekActor* piece : warDisplay->players[seat]->pieces)
            EXPECT_EQ(piece->GetCel(), 1) << "every piece stands again";
    EXPECT_TRUE(WriteFrame("war-next-deal"));
    for (const char* name : {"war-war-on-the-table", "war-firing-piece", "war-impact", "war-crossing"})
        EXPECT_TRUE(m_kept.count(name)) << name;
    EXPECT_TRUE(recordedAsserts.empty()) << testing::PrintToString(recordedAsserts);
}

// Options > Card Backs... at the War table offers the backs as at every other table, and the
// stocks take the one chosen.
TEST_F(WarRoomGame, TheCardsDialogOffersTheBacksAndTheStocksShowTheOneChosen)
{
    Enter();
    m_shell->GetLoggedInPlayer()->GetGameSettings()->cardBack = 3100360;
    warRoom->OnCardBacksChanged();
    Ticks(2);
    ASSERT_NE(Stock(0)->GetTopCard(), nullptr);
    EXPECT_EQ(Stock(0)->GetTopCard()->GetView(), 3100360);
    ShowCardsDialog();
    ASSERT_NE(cardsDialog, nullptr);
    vekListBox* backs = cardsDialog->GetListBox(CardsDialog::kBackList);
    ASSERT_NE(backs, nullptr);
    EXPECT_EQ(backs->GetNumItems(), shell->GetNumCardBacks());
    EXPECT_NE(cardsDialog->GetView(CardsDialog::kBackPreview), nullptr);
    for (i32 i = 0; i < backs->GetNumItems(); ++i)
        if (static_cast<CardBacksListText*>(backs->GetItem(i))->value == 3100301)
            backs->SelectItem(i, true);
    cardsDialog->OnButtonClicked(kAppearanceApply);
    CloseCardsDialog();
    Ticks(2);
    EXPECT_EQ(Stock(0)->GetTopCard()->GetView(), 3100301);
    EXPECT_EQ(Stock(1)->GetTopCard()->GetView(), 3100301);
}

} // namespace
