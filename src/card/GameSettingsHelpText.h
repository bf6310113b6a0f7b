#pragma once
// The help pane of a game's options page: the line of the option under the mouse, with the
// new-game notice added (in another font) while that option waits for a new game and the game
// under way cannot be discarded.
#include "shell/SettingsDialog.h"
#include "veklib/vekText.h"

class GameSettingsHelpText : public vekText {
public:
    // rows: the page's help table; needsNewGame tells the rows whose change waits for a new game.
    GameSettingsHelpText(const SettingsHelpEntry* rows, i32 count, bool (*needsNewGame)(i32 row))
        : m_rows(rows), m_count(count), m_needsNewGame(needsNewGame)
    {
    }
    void HandleEvent(vekEvent* event) override;
    // Whether the row's option waits for a new game now: by default a row the page names, once
    // the game under way cannot be discarded.
    virtual bool IsRowLocked(i32 row) const;

    // Adds the notice to the text when it is due; answers the font the pane shows the text in.
    static i32 AddNewGameNotice(bool needsNewGame, bool canDiscard, char* text, i32 size);
    // Shows the help (with the notice, where added) in the pane at that font. A help too long for
    // the pane with the blank line before the notice gives up that blank line, so the notice
    // still shows.
    static void ShowHelp(vekText* pane, const char* text, i32 font);

private:
    const SettingsHelpEntry* m_rows;
    i32 m_count;
    bool (*m_needsNewGame)(i32 row);
};
