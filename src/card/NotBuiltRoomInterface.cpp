/*
 * Answers both ways of starting a game that has no room, the variation question and the games-menu
 * command, with one message box. Both then return true, so the caller takes the request as
 * handled.
 */
#include "card/NotBuiltRoomInterface.h"

#include "base/MessageTexts.h"
#include "base/MessageBox.h"
#include "veklib/vekShell.h"

namespace {

constexpr i32 kGamesMenuShell = 100011;
constexpr i32 kGamesMenuRoom = 100012;
constexpr i32 kNotAvailableText = 500208;
constexpr i32 kNoticeCaption = 15;
constexpr i32 kMessageSize = 256;

}  // namespace

// The entry's id is the text base, which DoMenuCommand compares against; the MENU_END record
// closes the list.
NotBuiltRoomInterface::NotBuiltRoomInterface(const ProvisionalGame& game, i32 textBase)
    : ProvisionalRoomInterface(game, textBase), m_gamesEntry{{textBase, textBase, -1, 0}, {MENU_END, 0, -1, 0}}
{
}

bool NotBuiltRoomInterface::ShowVariationDialog()
{
    SayGameNotAvailable(GetTitle());
    return true;
}

bool NotBuiltRoomInterface::DoMenuCommand(i32 commandId, i32 menuId)
{
    if (commandId != m_gamesEntry[0].id || (menuId != kGamesMenuShell && menuId != kGamesMenuRoom))
        return false;
    SayGameNotAvailable(GetTitle());
    return true;
}

void SayGameNotAvailable(const char* title)
{
    char message[kMessageSize];
    FormatTextWithStrings(message, kMessageSize, GetText(kNotAvailableText), title);
    ShowMessageBox(message, GetText(kNoticeCaption), MB_OK);
}
