/*
 * Holds the one table context in use and hands it out by reference, so callers need no null check.
 * While none is installed, a built-in stand-by answers with empty seats, blank names and no
 * delays.
 */
#include "card/TableContext.h"

namespace {

// Before the shell or a test installs a context nobody sits at the table.
class EmptyTableContext : public TableContext {
public:
    bool IsPlayerHuman(int) override { return false; }
    bool IsPlayerAI(int) override { return false; }
    bool IsPlayerEmpty(int) override { return true; }
    const char* GetPlayerName(int) override { return ""; }
    int PickRandomComputerSeat() override { return -1; }
    u8* GetGameSpecificSettings(int) override { return nullptr; }
    void SaveLoggedInPlayer() override {}
    int GetPlayDelay(int) override { return 0; }
    bool IsReplaying() override { return false; }
    bool IsSettingsDialogOpen() override { return false; }
};

EmptyTableContext g_empty;
TableContext* g_context = nullptr;

}  // namespace

TableContext& GetTableContext() { return g_context ? *g_context : g_empty; }

// Ownership stays with the caller: the old context is returned, not deleted, so a temporary one
// can be swapped out by installing the returned pointer again.
TableContext* SetTableContext(TableContext* context)
{
    TableContext* previous = g_context;
    g_context = context;
    return previous;
}
