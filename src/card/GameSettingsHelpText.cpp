/*
 * Shows the help line of the option under the mouse and adds a notice when its change waits for a
 * new game. HandleEvent asks the settings dialog for the row, AddNewGameNotice extends the text
 * and picks the font, and ShowHelp fits the result into the pane.
 */
#include "card/GameSettingsHelpText.h"

#include "card/CardRoom.h"
#include "base/MessageTexts.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr i32 kNewGameNotice = 83;
constexpr i32 kHelpFont = 35;
constexpr i32 kNoticeFont = 65;

}  // namespace

i32 GameSettingsHelpText::AddNewGameNotice(bool needsNewGame, bool canDiscard, char* text, i32 size)
{
    if (!needsNewGame || canDiscard)
        return kHelpFont;
    const i32 used = static_cast<i32>(std::strlen(text));
    if (used < size)
        std::snprintf(text + used, static_cast<size_t>(size - used), "%s", ::GetText(kNewGameNotice));
    return kNoticeFont;
}

void GameSettingsHelpText::ShowHelp(vekText* pane, const char* text, i32 font)
{
    pane->SetFont(font);
    pane->SetText(text);
    const std::string shown = text ? text : "", notice = ::GetText(kNewGameNotice);
    // The blank line goes only if the text overflows and ends with the whole notice, which must
    // itself begin with two line breaks; a notice cut short by the buffer stays as it is.
    if (pane->GetTextHeight() <= pane->GetBoxHeight() || notice.compare(0, 2, "\n\n") != 0 ||
        shown.size() < notice.size() || shown.compare(shown.size() - notice.size(), notice.size(), notice) != 0)
        return;
    pane->SetText((shown.substr(0, shown.size() - notice.size()) + notice.substr(1)).c_str());
}

void GameSettingsHelpText::HandleEvent(vekEvent* event)
{
    vekText::HandleEvent(event);
    auto* dialog = dynamic_cast<SettingsDialog*>(GetPlane());
    if (!dialog || !event)
        return;
    const i32 row = dialog->UpdateSettingsHelp(this, event, nullptr, m_count, m_rows);
    if (row < 0)
        return;
    char text[1024];
    std::snprintf(text, sizeof text, "%s", GetText());
    // IsRowLocked has already checked whether the game can be discarded, hence the false here.
    ShowHelp(this, text, AddNewGameNotice(IsRowLocked(row), false, text, sizeof text));
}

bool GameSettingsHelpText::IsRowLocked(i32 row) const
{
    return m_needsNewGame && m_needsNewGame(row) && cardRoom && !cardRoom->CanDiscardGame();
}
