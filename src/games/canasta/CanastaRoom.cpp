/*
 * Joins the shell's room to the Canasta state, flow, computer player and display, which meet
 * through global pointers. The script's step drives the flow, the flow's questions go through
 * roomDecisions to the computer player, and saving and restoring go to the state, with the
 * record's own check in front of a restore.
 */
#include "games/canasta/CanastaRoom.h"

#include "base/Assert.h"
#include "games/canasta/CanastaResources.h"

// The room template takes these pointers as its arguments. They start out null, hence the tests
// before their use below.
CanastaState* canastaState = nullptr;
CanastaRoomGame* canastaGame = nullptr;
CanastaRoomAI* canastaAI = nullptr;
CanastaRoom* canastaRoom = nullptr;

namespace {

constexpr const char* kSource = "card\\canastaroom";
// The four texts are found by adding to the first id, so their ids must stay consecutive.
constexpr GettingStartedBullet kGettingStarted[] = {{CANASTA_TEXT_GETTING_STARTED_1, 0},
                                                    {CANASTA_TEXT_GETTING_STARTED_1 + 1, 0},
                                                    {CANASTA_TEXT_GETTING_STARTED_1 + 2, 0},
                                                    {CANASTA_TEXT_GETTING_STARTED_1 + 3, 0}};
constexpr GameRoomInfo kRoomInfo{CANASTA_SEATS, CANASTA_TEXT_TITLE, 0, kGettingStarted};

// The flow asks the room's computer player, which the room makes after the flow.
class RoomDecisions : public CanastaDecisions {
public:
    // While there is no computer player, this and the other yes-or-no questions are answered no.
    bool WantsDiscardPile(int seat, CanastaMeldPlan* plan, int skill) override
    {
        return canastaAI && canastaAI->WantsDiscardPile(seat, plan, skill);
    }
    bool WantsDiscardPileAtEmptyStock(int seat, CanastaMeldPlan* plan, int skill) override
    {
        return canastaAI && canastaAI->WantsDiscardPileAtEmptyStock(seat, plan, skill);
    }
    bool WantsToAskPartner(int seat, int skill) override
    {
        return canastaAI && canastaAI->WantsToAskPartner(seat, skill);
    }
    bool AnswerPartner(int seat, int skill) override { return canastaAI && canastaAI->AnswerPartner(seat, skill); }
    // Without a computer player the plan is left as it came and no card is named.
    CardCode ChooseMeldsAndDiscard(int seat, CanastaMeldPlan* plan, int skill) override
    {
        return canastaAI ? canastaAI->ChooseMeldsAndDiscard(seat, plan, skill) : EMPTY_CARD;
    }
    bool ChooseTableTalk(int event, SpeechRequest* request) override
    {
        return canastaAI && canastaAI->ChooseTableTalk(event, request);
    }
};

// Looks canastaAI up at each call and holds nothing itself, so it can be given to the flow before
// the computer player exists.
RoomDecisions roomDecisions;

}  // namespace

// State 1 is the only one expected; any other state, or a missing flow, raises the assertion.
void CanastaRoomScript::HandleState()
{
    if (GetState() == 1 && canastaGame)
        canastaGame->NextAction();
    else
        Assert("false", kSource, __LINE__);
}

// Dereferences the pointer, as the flow's constructor does too, so the state must be made before
// either of them.
CanastaRoomAI::CanastaRoomAI() : CanastaAI(*canastaState) {}

CanastaRoomGame::CanastaRoomGame(CanastaRoomHost& host) : CanastaGame(*canastaState, roomDecisions, host) {}

CanastaRoom::CanastaRoom() : GameRoom(kRoomInfo) {}

void CanastaRoom::OnButtonClicked(i32 id)
{
    if (canastaDisplay)
        canastaDisplay->OnButtonClicked(id);
}

// Without a state there is no game to lose, so the answer is yes.
bool CanastaRoom::CanDiscardGame() { return !canastaState || canastaState->IsNothingAtStake(); }

void CanastaRoom::SaveGame(u8* state)
{
    if (state && canastaState)
        canastaState->WriteSaveBlock(state);
}

// Works on a local record and leaves the running game alone. The tests stop at the first failure,
// so CheckCanastaRecord sees only a record that was read in full.
bool CanastaRoom::IsBadSavedGame(const u8* state, u32 size)
{
    CanastaRecord record{};
    return !state || size != CANASTA_SAVE_BLOCK_SIZE || !ReadCanastaRecord(state, size, &record) ||
           CheckCanastaRecord(record) != nullptr;
}

void CanastaRoom::RestoreGame(const u8* state, u32 size)
{
    // The saver has asked IsBadSavedGame already; a block that still fails changes nothing.
    if (!canastaState || !canastaDisplay || IsBadSavedGame(state, size)) {
        Assert("false", kSource, __LINE__);
        return;
    }
    // The display is cleared while the old state still stands, then the state is replaced, and
    // only then does play go on, so the next step finds the restored game.
    canastaDisplay->Reset();
    canastaState->RestoreSaveBlock(state, size);
    ContinueAfter(0);
}

i32 CanastaRoom::GetPlaqueView(bool highlighted) { return highlighted ? CANASTA_VIEW_PLAQUE_LIT : CANASTA_VIEW_PLAQUE; }

ShellPoint CanastaRoom::GetCharacterPlace(i32 seat)
{
    const CanastaHandLayout layout = GetCanastaHandLayout(seat, 0, false);
    return {layout.characterX, layout.characterY};
}

// -1 also covers the time a script is running; otherwise actingSeat is passed on, which may itself
// stand for no seat.
i32 CanastaRoom::GetSeatToMove()
{
    if (!canastaState || IsScriptBusy())
        return -1;
    return canastaState->Current().actingSeat;
}
