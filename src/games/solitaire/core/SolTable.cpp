/*
 * Keeps the pointer to the installed table and hands out a do-nothing one while there is none, so
 * callers of GetSolTable need no null check for the table itself.
 */
#include "games/solitaire/core/SolTable.h"

#include "veklib/vekShell.h"

namespace {

class EmptySolTable : public SolTable {
public:
    void SetScriptState(i32, i32) override {}
    i32 GetScriptState() override { return SOL_SCRIPT_IDLE; }
    void SetScriptNext(i32) override {}
    vekScript* GetRoomScript() override { return nullptr; }
    void RemoveSubScript() override {}
    void PlaySound(i32) override {}
    void EnableCommand(i32, bool) override {}
    void ShowStockHint(i32) override {}
    i32 GetCardBackView() override { return 0; }
    i32 GetCardFaceSet() override { return 0; }
    vekPlane* GetMainPlane() override { return nullptr; }
};

EmptySolTable emptyTable;
SolTable* installed = nullptr;

}  // namespace

// Counted, so that a game made before the one it replaces is deleted keeps them off.
void SolTable::SetDoubleClicks(bool on)
{
    // Counts the requests to switch off: with one game holding them off, a new one makes it 2 and
    // deleting the old makes it 1, still off. A surplus switch-on stays at 0.
    static i32 offs = 0;
    offs = on ? (offs > 0 ? offs - 1 : 0) : offs + 1;
    if (VEKshell)
        VEKshell->doubleClickEnabled = offs == 0;
}

SolTable& GetSolTable() { return installed ? *installed : emptyTable; }

SolTable* SetSolTable(SolTable* table)
{
    SolTable* before = installed;
    installed = table;
    return before;
}
