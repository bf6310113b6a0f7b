// Every game's table as a player sees it, dealt and after 200 of the simulator's mover's moves
// made at the table: each card and each count the table shows lies on the cloth, inside the
// 640 x 480 picture and off the wooden rail round it. The deal and the end box of each game are
// written for review, and the empty foundations' outlines show no rank.
#include "SolRoomSupport.h"
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolGames.h"
#include "games/solitaire/core/SolSimulator.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/rules/Bowler.h"
#include "games/solitaire/rules/Bowling.h"
#include "games/solitaire/rules/SolSimRules.h"
#include "games/solitaire/support/SolGameKey.h"
#include "shell/Shell.h"
#include "support/TableTextFit.h"
#include "veklib/vekButton.h"
#include "veklib/vekPlane.h"
#include "veklib/vekText.h"

#include <algorithm>
#include <filesystem>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

// The table pictures' rail: its width and the radius of the cloth's corners inside it.
constexpr i32 kRail = 3;
constexpr double kCorner = 28;
constexpr i32 kTableWidth = 640;
constexpr i32 kMenuBarTop = 455;

// Whether the rectangle lies on the cloth: inside the rail, round the cloth's corners too.
bool OnCloth(const Rect& r)
{
    if (r.left < kRail || r.top < kRail || r.right > kTableWidth - kRail || r.bottom > kMenuBarTop)
        return false;
    const double lo = kRail + kCorner, hi = kTableWidth - kRail - kCorner;
    for (const double x : {static_cast<double>(r.left), static_cast<double>(r.right)})
        if (x < lo || x > hi) {
            const double cx = x < lo ? lo : hi, cy = kRail + kCorner;
            if (r.top < cy && std::hypot(x - cx, r.top - cy) > kCorner)
                return false;
        }
    return true;
}

std::string Where(const Rect& r)
{
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ") - (" + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + ")";
}

class SolTableFit : public SolRoomTable {
protected:
    // The frame as the player's 1280 x 960 window shows it, each pixel doubled, written to
    // <build>/review/<name>.png.
    bool WriteFrameAt2x(const std::string& name)
    {
        const std::vector<u8> rgb = FrameRgb();
        if (rgb.size() != 640u * 480u * 3u)
            return false;
        std::vector<u8> big(rgb.size() * 4);
        for (size_t y = 0; y < 960; ++y)
            for (size_t x = 0; x < 1280; ++x)
                for (size_t c = 0; c < 3; ++c)
                    big[(y * 1280 + x) * 3 + c] = rgb[((y / 2) * 640 + x / 2) * 3 + c];
        const std::string folder = m_programFolder + "/review";
        std::filesystem::create_directories(folder);
        return WritePngFile(folder + "/" + name + ".png", big.data(), 1280, 960, 3);
    }
    static bool Settled() { return (Resting() && !solGame->moveInProgress) || solGame->gameOver; }
    // Moves of Bowling, the simulator's mover's choices made by the mouse.
    void PlayBowling(i32 moves)
    {
        const SolSimRuleSet rules = SolSimRulesOf(BOWLING_GAME_ID);
        std::mt19937 mover(7);
        for (i32 m = 0; m < moves && !solGame->gameOver; ++m) {
            std::vector<SolSimMove> open = ListSimulatorMoves(*solGame);
            if (rules.moves)
                rules.moves(*solGame, open);
            std::erase_if(open, [](const SolSimMove& move) { return move.kind == SolSimMove::Undo; });
            if (open.empty())
                break;
            MakeByMouse(SolSimChoose(*solGame, open, true, 0, false, mover));
            ASSERT_TRUE(RunUntil(Settled, 600));
        }
    }

    // What lies off the cloth now: shown cards of the piles and the stock, and the counts.
    static std::vector<std::string> OffCloth()
    {
        std::vector<std::string> off;
        for (i32 p = 0; p < solGame->GetNumHands(); ++p) {
            SolHand* pile = solGame->GetHand(p);
            for (i32 i = 0; pile && i < pile->Size(); ++i) {
                SolCard* card = pile->At(i);
                if (card->IsVisible() && !OnCloth(card->GetRect()))
                    off.push_back("pile " + std::to_string(p) + " card " + std::to_string(i) + " " +
                                  Where(card->GetRect()));
            }
        }
        if (solGame->stock && solGame->stock->IsVisible() && !OnCloth(solGame->stock->GetRect()))
            off.push_back("the stock " + Where(solGame->stock->GetRect()));
        if (roomSol->pileHint->IsVisible() && !OnCloth(roomSol->pileHint->GetRect()))
            off.push_back("the stock's count " + Where(roomSol->pileHint->GetRect()));
        // A pass count without its text draws nothing.
        const vekText* pass = solGame->passText;
        if (pass && pass->IsVisible() && pass->GetRect().right > pass->GetRect().left && !OnCloth(pass->GetRect()))
            off.push_back("the pass count " + Where(solGame->passText->GetRect()));
        return off;
    }
    static bool CountOverStock()
    {
        const Stock* stock = solGame->stock;
        if (!stock || !stock->IsVisible() || !roomSol->pileHint->IsVisible())
            return false;
        const Rect& a = roomSol->pileHint->GetRect();
        const Rect& b = stock->GetRect();
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    }
};

TEST_F(SolTableFit, EveryGamesCardsAndCountsLieOnTheClothDealtAndInPlay)
{
    Start();
    for (i32 id = 0; id < SOL_NUM_GAMES; ++id) {
        if (!HasSolRuleSet(id))
            continue;
        SCOPED_TRACE(GetSolGameName(id));
        SetSolOption(id, SOL_OPTION_PILE_HINTS, true);
        Enter(id);
        ASSERT_TRUE(RunUntil(Settled, 3000));
        Ticks(2);
        EXPECT_TRUE(WriteFrameAt2x("sol_fit_" + SolGameKey(id) + "_deal"));
        if (const std::vector<std::string> off = OffCloth(); !off.empty())
            ADD_FAILURE() << off.size() << " places off the cloth at the deal, the first " << off.front()
                          << ", the last " << off.back();
        // A squared pile's top card lies 4 pixels up and right of its place once it is thick.
        for (i32 p = 0; p < solGame->GetNumHands(); ++p)
            if (const SolHand* pile = solGame->GetHand(p); pile && pile->stackView) {
                const Rect thick{pile->homeX + 4, pile->homeY - 4, pile->homeX + 58, pile->homeY + 73};
                EXPECT_TRUE(OnCloth(thick)) << "pile " << p << " thick " << Where(thick);
            }
        const SolSimRuleSet rules = SolSimRulesOf(id);
        std::mt19937 mover(static_cast<u32>(id + 1));
        std::vector<std::string> seen;
        for (i32 m = 0; m < 200 && !solGame->gameOver; ++m) {
            if (!MakeAMoverMove(rules, mover) || !RunUntil(Settled, 3000))
                break;
            if (solGame->stock && solGame->stock->IsVisible())
                roomSol->ShowStockHint(solGame->stock->GetX(), solGame->stock->GetY(), solGame->stock->Size());
            for (const std::string& off : OffCloth())
                if (std::find(seen.begin(), seen.end(), off) == seen.end())
                    seen.push_back(off);
            EXPECT_FALSE(CountOverStock()) << "the stock's count covers the stock";
        }
        if (!seen.empty())
            ADD_FAILURE() << seen.size() << " places off the cloth in play, the first " << seen.front()
                          << ", the last " << seen.back();
        // The end box: the game given up through the end-game command, or the round ended.
        if (!solGame->gameOver)
            solGame->EndGame(false, true);
        RunUntil([] { return false; }, 30);
        EXPECT_TRUE(WriteFrameAt2x("sol_fit_" + SolGameKey(id) + "_end"));
        if (shell->GetDialog())
            Key(27);
        RunUntil([] { return !shell->GetDialog(); }, 100);
        solGame->gameOver = true;
    }
}

// One to four bowlers: every sheet, its initials and its marks lie whole on the cloth.
TEST_F(SolTableFit, BowlingsSheetsLieWholeOnTheClothForOneToFourBowlers)
{
    Start();
    const char* const names[] = {"Wolfgang", "Mildred", "Wendy"};
    for (i32 bowlers = 1; bowlers <= 4; ++bowlers) {
        SCOPED_TRACE(bowlers);
        if (bowlers > 1) {
            const std::string file = "user" + std::to_string(bowlers - 1) + ".log";
            LogIn(names[bowlers - 2], file.c_str(), bowlers - 1);
            Tick();
        }
        Enter(BOWLING_GAME_ID);
        ASSERT_TRUE(RunUntil(Settled, 600));
        auto& game = *static_cast<Bowling*>(solGame);
        ASSERT_EQ(game.numBowlers, bowlers);
        PlayBowling(40 * bowlers);
        for (i32 b = 0; b < bowlers; ++b) {
            const BowlingScoreSheet& sheet = *game.bowlers[b]->scoreSheet;
            EXPECT_TRUE(sheet.IsVisible()) << b;
            EXPECT_TRUE(OnCloth(sheet.GetRect())) << "sheet " << b << " " << Where(sheet.GetRect());
            EXPECT_EQ(sheet.GetWidth(), BowlingScoreSheet::kWidth) << "the picture is the sheet the marks are placed on";
            EXPECT_LE(sheet.nameLabel->GetRect().right, sheet.GetX() + BowlingScoreSheet::kNameWidth) << b;
            for (const vekButton* button : {solGame->newGameButton, solGame->undoButton})
                if (button && button->IsVisible()) {
                    EXPECT_LE(sheet.GetRect().bottom, button->GetRect().top) << "sheet " << b << " over a button";
                }
            for (i32 n = 0; n < BowlingScoreSheet::kMarks; ++n) {
                const vekText* mark = sheet.marks[n];
                if (mark) {
                    EXPECT_TRUE(OnCloth(mark->GetRect()) && mark->GetRect().right <= sheet.GetRect().right)
                        << "bowler " << b << " mark " << sheet.MarkText(n) << " " << Where(mark->GetRect());
                }
            }
        }
        Ticks(2);
        EXPECT_TRUE(WriteFrameAt2x("sol_fit_bowling_" + std::to_string(bowlers) + "_bowlers"));
        solGame->gameOver = true;
    }
}

// Four bowlers with long names, one a seat, logged in by name: each sheet shows its bowler's
// name whole in the name box, a long one on two lines or in a smaller font; only a name with a
// word too wide for the box in every font ends with the mark, never cut without it. The sheets
// keep clear of the pins.
TEST_F(SolTableFit, BowlingsSheetsShowEachBowlersNameWhole)
{
    struct Table {
        std::vector<std::string> names;
        const char* picture;
    };
    const Table tables[] = {
        {{"Tester", "Bartholom\xE4us W", "\xD3l\xF6" "f V\xE4\xE4n\xE4nen", "Kunigunde \xD6hrn"}, "sol_bowling_names"},
        {{"MWMWMWMWMWMWMW", kWideAccentedName, kLongHumanName, kAccentedHumanName}, "sol_bowling_widest_names"},
    };
    for (const Table& table : tables) {
        SCOPED_TRACE(table.picture);
        if (m_shell)
            DeleteShell();
        StartShell(table.names[0].c_str());
        m_shell->GetLoggedInPlayer()->GetGameSettings()->playDelay = 0;
        m_shell->GetLoggedInPlayer()->GetGameSettings()->showGettingStarted[SOL_GAME_ID] = 0;
        for (i32 seat = 1; seat < 4; ++seat) {
            LogIn(table.names[static_cast<size_t>(seat)].c_str(), ("user" + std::to_string(seat) + ".log").c_str(), seat);
            Tick();
        }
        Enter(BOWLING_GAME_ID);
        ASSERT_TRUE(RunUntil(Settled, 600));
        auto& game = *static_cast<Bowling*>(solGame);
        ASSERT_EQ(game.numBowlers, 4);
        for (i32 b = 0; b < 4; ++b) {
            const std::string& name = table.names[static_cast<size_t>(b)];
            const BowlingScoreSheet& sheet = *game.bowlers[b]->scoreSheet;
            vekText* label = sheet.nameLabel;
            ASSERT_NE(label, nullptr);
            // Inside the box's rule, which is a pixel wide all round.
            const Rect box = {sheet.GetX() + 1, sheet.GetY() + 1, sheet.GetX() + BowlingScoreSheet::kNameWidth,
                              sheet.GetY() + sheet.GetHeight() - 3};
            for (const std::string& finding :
                 WholeOrMarkedNameOverflow(label, name, box, "bowler " + std::to_string(b) + "'s name"))
                ADD_FAILURE() << finding;
        }
        // The pins' outlines and cards, with cards on them.
        PlayBowling(30);
        for (i32 p = 0; p < solGame->GetNumHands(); ++p) {
            SolHand* pile = solGame->GetHand(p);
            std::vector<Rect> places;
            if (pile->outlineView && pile->outlineView->IsVisible())
                places.push_back(pile->outlineView->GetRect());
            for (i32 i = 0; i < pile->Size(); ++i)
                if (pile->At(i)->IsVisible())
                    places.push_back(pile->At(i)->GetRect());
            for (const Rect& place : places)
                for (i32 b = 0; b < 4; ++b)
                    EXPECT_FALSE(textfit::Overlap(place, game.bowlers[b]->scoreSheet->GetRect()))
                        << "pile " << p << " " << Where(place) << " under sheet " << b;
        }
        Ticks(2);
        EXPECT_TRUE(WriteFrameAt2x(table.picture));
        solGame->gameOver = true;
    }
}

}  // namespace

namespace {

// The pixels of the gold of the outlines' marks inside a rectangle of the frame (the table's
// 640 x 480 places, the frame at its scale).
i32 GoldPixels(const std::vector<u8>& rgb, i32 width, const Rect& r)
{
    const i32 scale = width / kTableWidth;
    i32 gold = 0;
    for (i32 y = r.top * scale; y < r.bottom * scale; ++y)
        for (i32 x = r.left * scale; x < r.right * scale; ++x) {
            const u8* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
            gold += std::abs(p[0] - 236) < 40 && std::abs(p[1] - 211) < 40 && std::abs(p[2] - 138) < 50;
        }
    return gold;
}

// The empty foundations of the games whose base is not always an ace, and Pyramid's and Golf's
// piles of that kind, at the deal: the outline shows no rank inside its inner frame.
TEST_F(SolTableFit, AnEmptyFoundationsOutlineNamesNoRank)
{
    Start();
    for (i32 id : {29, 8, 11, 24, 20, 18, 26, 21}) {
        SCOPED_TRACE(GetSolGameName(id));
        Enter(id);
        ASSERT_TRUE(RunUntil(Resting, 3000));
        Ticks(2);
        const std::vector<u8> rgb = FrameRgb();
        const i32 width = Window()->GetFrameBuffer()->GetWidth();
        i32 looked = 0;
        for (i32 p = 0; p < Solitaire_Game::GetNumHands(); ++p) {
            SolHand* pile = solGame->GetHand(p);
            if (!pile || pile->Size() != 0 || pile->GetLayout() != SOL_PILE_FOUNDATION || !pile->outlineView ||
                !pile->outlineView->IsVisible())
                continue;
            Rect inner = pile->outlineView->GetRect();
            inner.left += 10;
            inner.top += 10;
            inner.right -= 10;
            inner.bottom -= 10;
            EXPECT_EQ(GoldPixels(rgb, width, inner), 0) << "pile " << p << " at " << Where(pile->outlineView->GetRect());
            ++looked;
        }
        EXPECT_GE(looked, 1);
        WriteFrame("sol_empty_foundations_" + SolGameKey(id));
        solGame->gameOver = true;
    }
}

}  // namespace
