/*
 * Ties the room to the shell: the room script's state calls drive the flow one step at a time, and
 * requests to save, restore or discard are answered from the table's state. The settings are read
 * afresh wherever the title or the opening page needs them, from a null block when there is no
 * shell. A restore stops scripts and display first, then replaces the table, and lets the flow go
 * on last.
 */
#include "games/gin/GinRoom.h"

#include "base/Assert.h"
#include "base/MessageTexts.h"
#include "card/RoomFlow.h"
#include "card/TableText.h"
#include "games/gin/GinResources.h"
#include "shell/Shell.h"

GinRoom* ginRoom = nullptr;

namespace {

constexpr const char* SOURCE = "card\\Gintable";
constexpr GettingStartedBullet GETTING_STARTED[] = {{GIN_TEXT_GETTING_STARTED, 4},
                                                    {GIN_TEXT_GETTING_STARTED + 1, 4},
                                                    {GIN_TEXT_GETTING_STARTED + 2, 3},
                                                    {GIN_TEXT_GETTING_STARTED + 3, 2}};
constexpr GameRoomInfo ROOM_INFO{2, GIN_TEXT_TITLE, 0, GETTING_STARTED};

}  // namespace

// An open modal dialog holds the flow back. State 1 is the one that advances it; any other state,
// or a missing flow, asserts.
void GinRoomScript::HandleState()
{
    if (WaitBehindModalDialog(*this))
        return;
    if (GetState() == 1 && ginGame)
        ginGame->NextAction();
    else
        Assert("false", SOURCE, __LINE__);
}

GinRoom::GinRoom() : GameRoom(ROOM_INFO)
{
    ShowTitle(GinGameSettings::Load(shell ? shell->GetGameSpecificSettings(GIN_GAME_ID) : nullptr).variant);
}

GinRoom::~GinRoom()
{
    if (shell)
        shell->SetWindowTitle(nullptr);
}

void GinRoom::ShowTitle(i32 variant)
{
    if (shell)
        shell->SetWindowTitle(GetText(variant == 2 ? GIN_TEXT_UP_CARD_VARIANT : GIN_TEXT_STANDARD));
}

void GinRoom::StartGame()
{
    EnableSaveCommand(false);
    ginGame->NewMatch();
}

void GinRoom::ClearTable()
{
    StopRoomFlow(*this);
    ginDisplay->StopAll();
}

void GinRoom::Doit()
{
    GameRoom::Doit();
    if (ginDisplay)
        ginDisplay->Doit();
}

void GinRoom::FillGettingStarted(GettingStartedDialog* dialog)
{
    if (!dialog)
        return;
    const GinGameSettings settings =
        GinGameSettings::Load(shell ? shell->GetGameSpecificSettings(GIN_GAME_ID) : nullptr);
    // Both texts take the points of a game first, then the number of games or the match target.
    const std::string length =
        settings.matchKind == GIN_MATCH_GAMES
            ? FormatTableText(GetText(GIN_TEXT_START_MATCH_OF_GAMES),
                              {std::to_string(GIN_GAME_POINTS), std::to_string(settings.games)})
            : FormatTableText(GetText(GIN_TEXT_START_MATCH_TO_POINTS),
                              {std::to_string(GIN_GAME_POINTS), std::to_string(settings.target)});
    dialog->AddHeading(GetText(92));
    dialog->AddBullet(GetText(GIN_TEXT_GETTING_STARTED), 0, 0);
    dialog->AddBullet(GetText(GIN_TEXT_GETTING_STARTED + 1), 1, 0);
    dialog->AddBullet(GetText(settings.variant == 2 ? GIN_TEXT_START_UP_CARD_KNOCK : GIN_TEXT_GETTING_STARTED + 2), 2, 0);
    dialog->AddBullet(length.c_str(), 3, 0);
}

void GinRoom::OnButtonClicked(i32 id)
{
    if (ginDisplay)
        ginDisplay->OnButton(id);
}

// Before any score of the match, and only while the first hand's offer stands.
bool GinRoom::CanDiscardGame()
{
    if (!ginTable)
        return true;
    // A single point in either figure of either seat is enough to refuse.
    for (i32 seat = 0; seat < 2; ++seat)
        if (ginTable->Player(seat).matchTotal != 0 || ginTable->Player(seat).gameScore != 0)
            return false;
    return ginTable->Phase() == GIN_PHASE_DEAL || ginTable->Phase() == GIN_PHASE_FIRST_MOVE;
}

void GinRoom::SaveGame(u8* state)
{
    if (state && ginTable)
        ginTable->SaveGame(state);
}

bool GinRoom::IsBadSavedGame(const u8* state, u32 size)
{
    // The size is tested before the contents, so the table's check is not handed a block of
    // another length.
    return !state || size != GIN_SAVE_SIZE || !GinTable::IsSavedGameSound(state);
}

void GinRoom::RestoreGame(const u8* state, u32 size)
{
    // The saver has asked IsBadSavedGame already; a block that still fails changes nothing.
    if (!ginTable || !ginGame || IsBadSavedGame(state, size)) {
        Assert("false", SOURCE, __LINE__);
        return;
    }
    // Whatever is still moving is stopped before the cards change beneath it.
    StopRoomFlow(*this);
    ginDisplay->StopAll();
    if (!ginTable->RestoreGame(state))
        return;
    ShowTitle(ginTable->Settings().variant);
    ginDisplay->SetTableShown(true);
    // The flow takes over only when the title and the table already show the restored match.
    ginGame->Restored();
}

bool GinRoom::IsAtStartOfHand()
{
    // Seat 1 has dealt and seat 0, the human, is to move and may still take the up card.
    return ginTable && ginTable->Phase() != GIN_PHASE_DEAL && ginTable->Dealer() == 1 &&
           ginTable->CurrentSeat() == 0 && ginTable->Player(0).hand.mayTakeUpCard;
}

// South's figure stands left of the hand, where it leaves the cards (and their spread) free.
ShellPoint GinRoom::GetCharacterPlace(i32 seat) { return seat == 0 ? ShellPoint{8, 330} : ShellPoint{165, 10}; }
