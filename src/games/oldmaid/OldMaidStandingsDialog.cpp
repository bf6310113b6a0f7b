/*
 * Builds the dialog that names the loser of an Old Maid game and fills it in when the game ends.
 * Build lays out the frame with placeholder wording and stores the message line in m_poMessage, so
 * it has to run before ShowResult, which replaces both texts and then opens the dialog.
 */
#include "base/MessageTexts.h"
#include "card/TableContext.h"
#include "card/TableText.h"
#include "games/oldmaid/OldMaidDialogs.h"
#include "games/oldmaid/OldMaidResources.h"
#include "games/oldmaid/OldMaidState.h"
#include "shell/DialogFrame.h"
#include "veklib/vekText.h"

namespace {

constexpr i32 kOk = 100;
constexpr i32 kMessage = 101;
constexpr i32 kTitle = 102;
constexpr i32 kTitleBarHeight = 30;
constexpr i32 kMessageFont = 31;

}  // namespace

void OldMaidStandingsDialog::Build()
{
    SetTitleBarHeight(kTitleBarHeight);
    AddFrame(OLDMAID_VIEW_STANDINGS);
    AddTitleLine(kTitle);
    SetDialogTitleWhole(GetTitleLine(), "x loses");
    AddOkButton(kOk, OLDMAID_VIEW_OK_BUTTON, 97, 132, {72, 75, 74, -1});
    m_poMessage = AddText(nullptr, kMessage, "x turned into the troll!", kMessageFont, 225, 30, 20, 61, 3,
                          kAlignHCenter | kAlignVCenter, -1);
    // An etched rule above the button.
    AddDialogDivider(this, 124);
}

void OldMaidStandingsDialog::ShowResult()
{
    const int loser = oldMaidState ? oldMaidState->GetLoser() : -1;
    const char* name = loser >= 0 ? GetTableContext().GetPlayerName(loser) : "";
    // No game or no loser gives an empty name. A null name becomes empty too, because a
    // std::string must not be built from a null pointer.
    const std::string who = name ? name : "";
    m_poMessage->SetText(FormatTableText(::GetText(OLDMAID_TEXT_LOSER_MESSAGE), {who}).c_str());
    SetDialogTitleWhole(GetTitleLine(), FormatTableText(::GetText(OLDMAID_TEXT_LOSER_TITLE), {who}).c_str());
    Open();
}
