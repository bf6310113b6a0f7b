#pragma once
// The room template every card game's room derives from. While the room lives it owns the game's
// state, the host that answers the flow on screen, the flow, the computer player, the table
// display and the room script that drives the flow: when it opens it points the game's room at
// itself and makes them in that order (each part that has an Init is initialised as soon as it is
// made); when it closes it deletes them in the reverse order, the script first, and the game's
// room points nowhere. It gives the answers every game's room gives alike; the game's room keeps
// only what differs.
//
// The game's room names the game's globals that point at the room and at the parts (their types
// are the parts' classes), its room script's class and the class of its host, which is made for
// the room; it hands the constructor what the room shows of the game.
#include "card/CardRoom.h"
#include "shell/GettingStartedDialog.h"
#include "base/MessageTexts.h"
#include "shell/Shell.h"
#include "veklib/vekScript.h"

#include <memory>
#include <span>
#include <type_traits>

// A bullet of the getting-started page: its text and its height in lines.
struct GettingStartedBullet {
    i32 text;
    i32 lines;
};

struct GameRoomInfo {
    i32 seats;
    i32 titleItem;  // the game's entry of the games menu
    i32 menu;       // the game's own menu beside the options menu, 0 for none
    std::span<const GettingStartedBullet> gettingStarted;
};

template <auto& gameRoom, auto& gameState, auto& gameFlow, auto& gameAI, auto& gameDisplay, class Script,
          class Host>
class GameRoom : public CardRoom {
public:
    explicit GameRoom(const GameRoomInfo& info) : m_info(info)
    {
        gameState = nullptr;
        gameFlow = nullptr;
        gameAI = nullptr;
        gameDisplay = nullptr;
    }

    ~GameRoom() override
    {
        // The script goes first: an animation it still runs holds card displays of the table.
        SetScript(nullptr);
        Delete(gameDisplay);
        Delete(gameAI);
        Delete(gameFlow);
        m_host.reset();
        Delete(gameState);
        gameRoom = nullptr;
    }

    void Init() override
    {
        gameRoom = static_cast<PartOf<gameRoom>*>(this);
        CardRoom::Init();
        Make(gameState);
        m_host = std::make_unique<Host>(*gameRoom);
        if constexpr (std::is_constructible_v<PartOf<gameFlow>, Host&, PartOf<gameAI>&>) {
            // A flow that holds the computer player is made after it.
            Make(gameAI);
            Make(gameFlow, *m_host, *gameAI);
        } else {
            if constexpr (std::is_constructible_v<PartOf<gameFlow>, Host&>)
                Make(gameFlow, *m_host);
            else
                Make(gameFlow);
            Make(gameAI);
        }
        Make(gameDisplay);
        SetScript(new Script);
        GetScript()->CancelWait();
        ShowGettingStarted(false, true);
        StartGame();
    }

    bool CreateMenus() override
    {
        if (m_info.menu)
            AddMenu(m_info.menu, shell ? shell->GetMenuBarEntryWidth() : 85, kOptionsMenu);
        return CardRoom::CreateMenus();
    }

    void DisableCurrentGameMenuItem() override { DisableMenuItem(m_info.titleItem); }
    bool SaveOnlyWhenIdle() override { return true; }

    void RefreshDisplay() override
    {
        if (gameDisplay)
            gameDisplay->Refresh();
    }

    void NewGame(bool confirmed) override
    {
        (void)confirmed;
        CloseTableBoxes();
        if (gameDisplay)
            ClearTable();
        if (gameFlow)
            StartGame();
    }

    void OnCardBacksChanged() override
    {
        if (!IsScriptBusy())
            RefreshDisplay();
    }

    void OnPlayersChanged(bool restart) override
    {
        if (restart) {
            NewGame(false);
            return;
        }
        if (gameDisplay)
            RefreshSeats();
        // A human to move is what the flow waits for: a nudge would play on past his move.
        const i32 seat = GetSeatToMove();
        const bool humanToMove = shell && HasSeat(seat) && shell->IsPlayerHuman(seat);
        if (!IsScriptBusy() && !humanToMove)
            ContinueAfter(0);
    }

    void FillGettingStarted(GettingStartedDialog* dialog) override
    {
        if (!dialog)
            return;
        dialog->AddHeading(GetText(kGettingStartedHeading));
        i32 index = 0;
        for (const GettingStartedBullet& bullet : m_info.gettingStarted)
            dialog->AddBullet(GetText(bullet.text), index++, bullet.lines);
    }

    i32 GetPlaqueView(bool highlighted) override { return highlighted ? kPlaqueHighlighted : kPlaque; }
    // Asked for while the seats fill, before the display is made.
    i32 GetSeatX(i32 seat) override { return HasSeat(seat) ? GetCharacterPlace(seat).x : 0; }
    i32 GetSeatY(i32 seat) override { return HasSeat(seat) ? GetCharacterPlace(seat).y : 0; }

    Character* GetCharacterToMove() override
    {
        if (!gameState || !shell)
            return nullptr;
        const i32 seat = GetSeatToMove();
        return HasSeat(seat) ? shell->GetCharacter(seat) : nullptr;
    }

protected:
    // The host that answers the flow on screen, while the room lives.
    Host* GetHostPart() { return m_host.get(); }
    // The flow deals a new game.
    virtual void StartGame() = 0;
    // The display drops what it shows of the game before a new one.
    virtual void ClearTable() = 0;
    // The display shows the seats' new players.
    virtual void RefreshSeats() { RefreshDisplay(); }
    // Where the seat's figure stands on the table.
    virtual ShellPoint GetCharacterPlace(i32 seat) = 0;
    // The seat whose move the table waits for, -1 when none.
    virtual i32 GetSeatToMove() = 0;

private:
    static constexpr i32 kOptionsMenu = 100017;
    static constexpr i32 kGettingStartedHeading = 92;
    static constexpr i32 kPlaque = 2300602;
    static constexpr i32 kPlaqueHighlighted = 2300603;

    template <auto& global>
    using PartOf = std::remove_pointer_t<std::remove_reference_t<decltype(global)>>;

    bool HasSeat(i32 seat) const { return seat >= 0 && seat < m_info.seats; }

    // The global points at the part before its Init runs, which may ask for it.
    template <class Part, class... Args>
    static void Make(Part*& part, Args&... args)
    {
        part = new Part(args...);
        if constexpr (requires { part->Init(); })
            part->Init();
    }

    template <class Part>
    static void Delete(Part*& part)
    {
        delete part;
        part = nullptr;
    }

    const GameRoomInfo m_info;
    std::unique_ptr<Host> m_host;
};
