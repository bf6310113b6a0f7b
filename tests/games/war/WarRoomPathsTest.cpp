// The six paths of the play-a-card script with preset hands: the first card of a round, a plain
// battle, a close one, a war beginning, the battle that ends a war (its shot hits at the impact's
// cel 6; the piece comes back while more wars are needed than pieces stand) and a tie that ends
// the game. The paths are written to review/war-play-paths-<wars to win>.txt. Without the
// product's data (noDiscMode) the crossing figure never marches and its tunes never play.
#include "WarRoomSupport.h"

#include "shell/SettingsDialog.h"
#include "veklib/platform/StartupFindings.h"
#include "veklib/vekCheckBox.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

// North turns up first: 9C against the king (plain), 5D against the 6 (close), the sevens tie
// (a war: three cards each face down), then 8C against South's queen wins the war for South.
constexpr const char* kPresets = "SkipMovie=1\nWarNorthHand=9C 5D 7H 2S 3S 4S 8C\nWarSouthHand=KD 6H 7S 2H 3H 4H QC\n";

using Path = std::vector<i32>;
const Path kFirstCard{0, 10, 16, 1000};
const Path kPlainBattle{0, 20, 30, 40, 1000};
const Path kCloseBattle{0, 20, 100, 105, 110, 120, 130, 30, 40, 1000};
const Path kWarBegins{0, 10, 15, 16, 1000};
const Path kWarWonReplaced{0, 20, 100, 105, 110, 120, 130, 140, 150, 160, 170, 30, 40, 1000};
const Path kWarWonStaysDown{0, 20, 100, 105, 110, 120, 130, 140, 150, 30, 40, 1000};

const i32 kCrossingSounds[] = {WAR_SOUND_HUMAN_WON, WAR_SOUND_COMPUTER_WON, WAR_SOUND_ONE_HIT_REPLACED,
                               WAR_SOUND_ONE_HIT, WAR_SOUND_TWO_HIT_A, WAR_SOUND_MANY_HIT};

std::string PathText(const Path& path)
{
    std::string text;
    for (i32 state : path)
        text += (text.empty() ? "" : " ") + std::to_string(state);
    return text;
}

class WarRoomPaths : public WarRoomTable {
public:
    WarRoomPaths() : WarRoomTable(kPresets) {}
    void TearDown() override { dataInProgramFolder = false; }

    // The next card played (the human's by a click on the stock) and its script's states;
    // watching the war's impact, the cel on which the target was hit and whether the crossing
    // figure was seen.
    Path NextPlay()
    {
        EXPECT_TRUE(RunUntil([] { return ScriptBusy() || HumanToPlay(); }, 5000));
        if (HumanToPlay())
            PlayCard(Play::Click);
        Path states;
        const u8* hit = warState->GetRecord().seats[1].pieceHit;
        const int hitBefore = hit[0] + hit[1] + hit[2];
        for (i32 i = 0; i < 5000 && ScriptBusy(); ++i) {
            const i32 state = warRoom->GetScript()->GetSubScript()->GetState();
            // -1: the script has not run its first state yet.
            if (state >= 0 && (states.empty() || states.back() != state))
                states.push_back(state);
            if (hitCel < 0 && hit[0] + hit[1] + hit[2] > hitBefore)
                hitCel = warDisplay->impact->GetCel();
            crossingSeen = crossingSeen || warDisplay->crossing->IsVisible();
            Tick();
        }
        states.push_back(WAR_PLAY_END);
        log += PathText(states) + "\n";
        return states;
    }

    // The four rounds of the preset hands, South winning the war.
    void PlayThePresetRounds(i32 warsToWin, const Path& warWon)
    {
        Enter(1, warsToWin);
        const std::vector<std::pair<const char*, Path>> expected = {
            {"north's first card", kFirstCard},    {"a plain battle", kPlainBattle},
            {"north's second card", kFirstCard},   {"a close battle", kCloseBattle},
            {"north's third card", kFirstCard},    {"a war begins", kWarBegins},
            {"north answers the war", kFirstCard}, {"south wins the war", warWon},
        };
        for (const auto& [name, path] : expected) {
            log += std::string(name) + ": ";
            EXPECT_EQ(PathText(NextPlay()), PathText(path)) << name;
        }
        EXPECT_EQ(Record().seats[0].warsWon, 1);
        EXPECT_EQ(hitCel, 6) << "the war's shot hits on the impact's seventh cel";
        EXPECT_TRUE(recordedAsserts.empty()) << testing::PrintToString(recordedAsserts);
    }

    void WriteLog(const std::string& name)
    {
        std::filesystem::create_directories(m_programFolder + "/review");
        std::ofstream(m_programFolder + "/review/" + name) << log;
    }

    std::string log;
    i32 hitCel = -1;
    bool crossingSeen = false;
};

TEST_F(WarRoomPaths, SixWarsToWinBringTheHitPieceBack)
{
    PlayThePresetRounds(6, kWarWonReplaced);
    const u8* hit = Record().seats[1].pieceHit;
    EXPECT_EQ(hit[0] + hit[1] + hit[2], 0) << "6 - 1 wars still needed, more than the 2 standing";
    EXPECT_TRUE(crossingSeen);
    EXPECT_NE(std::find(tableSounds.begin(), tableSounds.end(), WAR_SOUND_ONE_HIT_REPLACED), tableSounds.end());
    EXPECT_NE(std::find(tableSounds.begin(), tableSounds.end(), WAR_SOUND_REPLACED), tableSounds.end());
    WriteLog("war-play-paths-6.txt");
}

TEST_F(WarRoomPaths, ThreeWarsToWinLeaveTheHitPieceDown)
{
    PlayThePresetRounds(3, kWarWonStaysDown);
    const u8* hit = Record().seats[1].pieceHit;
    EXPECT_EQ(hit[0] + hit[1] + hit[2], 1) << "3 - 1 wars still needed, no more than the 2 standing";
    EXPECT_NE(std::find(tableSounds.begin(), tableSounds.end(), WAR_SOUND_ONE_HIT), tableSounds.end());
    WriteLog("war-play-paths-3.txt");
}

// North's last card ties: North cannot fight the war and South has won; nothing goes face down
// and the two cards stay on the table.
TEST_F(WarRoomPaths, ATieOnTheLastCardEndsTheGame)
{
    Enter(1, 6);
    ASSERT_TRUE(RunUntil([] { return ScriptBusy() || HumanToPlay(); }, 5000));
    ASSERT_TRUE(RunUntil([] { return HumanToPlay(); }, 5000));
    warDisplay->StopAnimations();
    WarRecord& r = Record();
    std::vector<CardCode> south;
    for (int seat = 0; seat < WAR_NUM_SEATS; ++seat)
        for (int type = 0; type < WAR_NUM_PILE_TYPES; ++type)
            for (CardCode card : r.seats[seat].piles[type])
                if (card && card != MakeCard(7, CLUBS) && card != MakeCard(7, DIAMONDS))
                    south.push_back(card);
    r = WarRecord{};
    r.dealCount = 1;
    r.roundNumber = 20;
    r.seats[1].piles[WAR_STOCK][0] = MakeCard(7, CLUBS);
    r.seats[0].piles[WAR_STOCK][0] = MakeCard(7, DIAMONDS);
    std::copy(south.begin(), south.end(), r.seats[0].piles[WAR_STOCK] + 1);
    warRoom->ContinueAfter(0);
    log += "north's last card: ";
    EXPECT_EQ(PathText(NextPlay()), PathText(kFirstCard));
    log += "the tie ends the game: ";
    EXPECT_EQ(PathText(NextPlay()), PathText(kFirstCard));
    EXPECT_EQ(r.result, WAR_SEAT0_WON);
    EXPECT_EQ(warDisplay->players[0]->CountVisibleCards(), 1);
    EXPECT_EQ(warDisplay->players[1]->CountVisibleCards(), 1);
    WriteLog("war-play-paths-tie.txt");
}

// noDiscMode: the page greys the crossing box and leaves the option alone; a war's loser sees
// no crossing figure and hears none of its tunes.
TEST_F(WarRoomPaths, WithoutTheProductsDataThereIsNoCrossing)
{
    dataInProgramFolder = true;
    {
        Enter(1, 6);
        SettingsDialog dialog;
        warRoom->BuildSettingsPage(nullptr, nullptr, &dialog, 50);
        vekCheckBox* box = dialog.GetCheckBox(SettingsDialog::GetSettingsControlId(WAR_SETTINGS_CROSSING, -1));
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->IsEnabled());
        EXPECT_FALSE(dialog.IsSettingsCheckBoxChecked(WAR_SETTINGS_CROSSING));
        warRoom->ApplySettingsPage(&dialog, 50);
        EXPECT_TRUE(WarState::IsCrossingOn()) << "the option is not written";
    }
    tableSounds.clear();
    for (int play = 0; play < 8; ++play)
        NextPlay();
    EXPECT_EQ(Record().seats[0].warsWon, 1);
    EXPECT_FALSE(crossingSeen);
    for (i32 sound : kCrossingSounds)
        EXPECT_EQ(std::find(tableSounds.begin(), tableSounds.end(), sound), tableSounds.end()) << sound;
    EXPECT_NE(std::find(tableSounds.begin(), tableSounds.end(), WAR_SOUND_IMPACT), tableSounds.end());
}

} // namespace
