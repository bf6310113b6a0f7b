#pragma once
// The Spades room in the card shell on the null back end, with the built art and texts: a human
// at South and three computer players, frames run one tick at a time, message boxes answered from
// a queue and recorded, sounds recorded, and the frame buffer written out as PNG pictures.
#include "games/spades/SpadesDialogs.h"
#include "games/spades/SpadesDisplay.h"
#include "games/spades/SpadesGame.h"
#include "games/spades/SpadesRoom.h"
#include "games/spades/SpadesState.h"
#include "shell/GameSettings.h"
#include "support/ShellTestSupport.h"
#include "veklib/platform/FrameBuffer.h"
#include "veklib/platform/Paths.h"
#include "veklib/platform/PngFile.h"
#include "veklib/vekButton.h"
#include "veklib/vekEvent.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// The card shell with its frame exposed and the sounds it plays noted.
class SpadesRoomShell : public TestCardShell {
public:
    void Tick() { RunTick(); }
    i32 PlaySound(i32 number, vekScript* client, i32 loopCount, i32 volume, i32 pan) override
    {
        sounds.push_back(number);
        return TestCardShell::PlaySound(number, client, loopCount, volume, pan);
    }
    std::vector<i32> sounds;
};

struct AnsweredBox {
    std::string text;
    std::string caption;
    u32 flags;
};

inline std::deque<int> spadesBoxAnswers;
inline std::vector<AnsweredBox> spadesBoxes;

class SpadesRoomTest : public ShellTest {
protected:
    explicit SpadesRoomTest(i32 seed = 2024) : ShellTest("SkipMovie=1\n", seed)
    {
        const char* program = std::getenv("ZELBO_PROGRAM_DIR");
        m_program = program ? program : ".";
        SetProgramFolder(m_program.c_str());
        spadesBoxAnswers.clear();
        spadesBoxes.clear();
        // A question answers what the test queued, else No; a notice answers OK.
        platformHooks.messageBox = [](const char* text, const char* caption, u32 flags) {
            spadesBoxes.push_back({text ? text : "", caption ? caption : "", flags});
            if (!spadesBoxAnswers.empty()) {
                int answer = spadesBoxAnswers.front();
                spadesBoxAnswers.pop_front();
                return answer;
            }
            return (flags & MB_YESNO) ? IDNO : IDOK;
        };
    }
    ~SpadesRoomTest() override
    {
        if (m_shell)
            DeleteShell();
        SetProgramFolder(nullptr);
    }

    // The shell with a human at South (its play speed and chattiness given), still on no room.
    SpadesRoomShell& MakeSpadesShell(i32 playDelay = 0)
    {
        // The built pictures, fonts and sounds of the program folder.
        ResourceManager::AddResourceFolder((m_program + "/resource").c_str());
        ResourceManager::AddPrfFolder(m_program.c_str());
        ResourceManager::AddPrfName("Zelbo Card Games 5.prf");
        ResourceManager::AddPrfName("fonts.prf");
        for (const char* pack : {"Zelbo Card Games 5.prf", "fonts.prf"})
            application->GetResourceManager()->OpenPrf(pack);
        auto owned = std::make_unique<SpadesRoomShell>();
        m_spadesShell = owned.get();
        m_shell = std::move(owned);
        m_shell->CopyProductTexts();
        m_shell->Init();
        Player& ann = LogIn("Ann");
        GameSettings* settings = ann.GetGameSettings();
        settings->playDelay = static_cast<i8>(playDelay);
        settings->chattiness = 0;
        settings->speechOn = 0;
        settings->animationsOn = 0;
        settings->showGettingStarted[SPADES_GAME_ID] = 0;
        // A player file of its own, so that saved games find the player again.
        m_shell->SaveLoggedInPlayer();
        return *m_spadesShell;
    }

    // Enters the Spades room at once.
    void EnterSpades()
    {
        // A script's wake tick of 0 means "not waiting": the game time must have begun, as the
        // timer's always has.
        Tick();
        m_shell->NewRoom(SPADES_GAME_ID);
        Tick();
        ASSERT_NE(spadesRoom, nullptr);
        ASSERT_NE(spadesDisplay, nullptr);
    }

    void Tick(i32 n = 1)
    {
        for (i32 i = 0; i < n; ++i)
            m_spadesShell->Tick();
    }

    // Runs frames until the condition holds; false when it never did.
    bool RunUntil(const std::function<bool()>& done, i32 maxTicks = 20000)
    {
        for (i32 i = 0; i < maxTicks; ++i) {
            if (done())
                return true;
            Tick();
        }
        return done();
    }

    SpadesState& S() { return *spadesState; }
    SpadesRecord& R() { return spadesState->Record(); }
    SpadesBidDisplay& Bid() { return *spadesDisplay->GetBidDisplay(); }
    SpadesStandingsDialog& Standings(i32 which = 1) { return *spadesDisplay->GetStandings(which); }
    SpadesReviewTricksDialog& Review() { return *spadesDisplay->GetReview(); }
    bool IsIdle() { return !spadesRoom->IsScriptBusy(); }

    // Waits for the human's turn to bid, to play, or the standings.
    enum class Turn { Bid, Play, Standings, Timeout };
    Turn WaitForHuman(i32 maxTicks = 20000)
    {
        Turn turn = Turn::Timeout;
        RunUntil(
            [&] {
                if (Standings(1).IsOpen() || Standings(2).IsOpen())
                    turn = Turn::Standings;
                else if (Bid().IsShown() && IsIdle())
                    turn = Turn::Bid;
                else if (IsIdle() && S().GetTrickNumber() >= 1 && S().GetTrickNumber() <= SPADES_NUM_TRICKS &&
                         S().IsBiddingOver() && !S().IsTrickComplete() && S().GetNextToPlay() == 0 &&
                         spadesRoom->GetScript() && spadesRoom->GetScript()->GetWakeTick() == 0)
                    turn = Turn::Play;
                else
                    return false;
                return true;
            },
            maxTicks);
        return turn;
    }

    // The first card of South's hand the rules allow.
    CardCode FirstLegalCard()
    {
        for (u16 card : R().players[0].hand) {
            int reason = 0;
            if (card != EMPTY_CARD && !S().WasCardPlayed(card) && S().IsLegalPlay(0, card, &reason))
                return card;
        }
        return EMPTY_CARD;
    }

    // Mouse events to the main plane.
    vekEvent Send(i32 type, i32 modifiers, i32 x, i32 y)
    {
        vekEvent e;
        e.type = type;
        e.modifiers = modifiers;
        e.x = x;
        e.y = y;
        m_shell->pMainPlane->HandleEvent(&e);
        return e;
    }
    // A left click in the middle of the feature, or at (dx, dy) from its top left corner.
    void Click(vekFeature* feature, i32 dx = -1, i32 dy = -1)
    {
        const Rect& r = feature->GetRect();
        const i32 x = dx < 0 ? (r.left + r.right) / 2 : r.left + dx;
        const i32 y = dy < 0 ? (r.top + r.bottom) / 2 : r.top + dy;
        vekPlane* plane = feature->GetPlane();
        for (i32 type : {kEventButtonDown, kEventButtonUp}) {
            vekEvent e;
            e.type = type;
            e.modifiers = kModLeftButton;
            e.x = x;
            e.y = y;
            plane->HandleEvent(&e);
        }
    }
    // Drags a card display by its top-left corner to (x, y) and lets go.
    void Drag(SpadesCardDisplay* card, i32 x, i32 y)
    {
        const i32 grabX = card->GetLeft() + 5, grabY = card->GetTop() + 5;
        Send(kEventButtonDown, kModLeftButton, grabX, grabY);
        Send(kEventMouseMove, kModLeftButton, x + 5, y + 5);
        Send(kEventButtonUp, kModLeftButton, x + 5, y + 5);
    }
    void RightClick(SpadesCardDisplay* card)
    {
        const i32 x = card->GetLeft() + 5, y = card->GetTop() + 5;
        Send(kEventButtonDown, kModRightButton, x, y);
        Send(kEventButtonUp, kModRightButton, x, y);
    }

    // Bids by the panel's buttons: look, then the number (0 for nil).
    void BidByButtons(i32 bid)
    {
        if (Bid().GetLookButton()->IsEnabled())
            Click(Bid().GetLookButton());
        Click(bid == 0 ? Bid().GetNilButton() : Bid().GetNumberButton(bid));
    }

    // South plays its first legal card with a right click on it.
    bool PlayFirstLegalCard()
    {
        const CardCode card = FirstLegalCard();
        SpadesCardDisplay* display = spadesDisplay->GetPlayer(0)->FindHandCard(card);
        if (!display)
            return false;
        RightClick(display);
        return true;
    }

    // Plays South's part until the hand's standings are up; false when the table stalls.
    bool PlayHand(i32 bid = 3)
    {
        for (i32 step = 0; step < 200; ++step) {
            switch (WaitForHuman()) {
            case Turn::Standings:
                return true;
            case Turn::Bid:
                BidByButtons(bid);
                break;
            case Turn::Play:
                if (!PlayFirstLegalCard())
                    return false;
                break;
            case Turn::Timeout:
                return false;
            }
        }
        return false;
    }

    // The frame as the window shows it, written to the artefacts folder of the build.
    std::string WriteScreenshot(const std::string& name)
    {
        const std::string folder = m_program + "/artefacts";
        std::filesystem::create_directories(folder);
        FrameBuffer* frame = m_shell->pMainPlane->GetWindow()->GetFrameBuffer();
        if (!frame)
            return "";
        m_shell->pMainPlane->InvalidateAll();
        m_shell->pMainPlane->GetWindow()->UpdateDirtyRects();
        std::vector<u8> rgb(static_cast<size_t>(frame->GetWidth()) * frame->GetHeight() * 3);
        for (i32 y = 0; y < frame->GetHeight(); ++y) {
            const u8* p = frame->GetRow(y);
            for (i32 x = 0; x < frame->GetWidth(); ++x, p += 4) {
                u8* out = &rgb[(static_cast<size_t>(y) * frame->GetWidth() + x) * 3];
                out[0] = p[2];
                out[1] = p[1];
                out[2] = p[0];
            }
        }
        const std::string path = folder + "/" + name;
        return WritePngFile(path, rgb.data(), frame->GetWidth(), frame->GetHeight(), 3) ? path : "";
    }

    i32 CountSounds(i32 number) const
    {
        i32 n = 0;
        for (i32 s : m_spadesShell->sounds)
            n += s == number;
        return n;
    }

    std::string m_program;
    SpadesRoomShell* m_spadesShell = nullptr;
};
