/*
 * Shows the result of a game and turns the player's choice of what comes next into calls on the
 * game. SolScoreDisplay owns three text lines that lie beside it as separate views, so its Hide
 * and ShowResults have to switch them along with the panel. SolNewGameDialog acts on the game it
 * was given, then disposes of itself and takes its pointer out of the game.
 */
#include "games/solitaire/core/SolEndDisplay.h"

#include "base/MessageTexts.h"
#include "games/solitaire/core/SolGame.h"
#include "shell/DialogFrame.h"
#include "veklib/vekButton.h"
#include "veklib/vekText.h"

namespace {

constexpr i32 kFont = 73;
constexpr i32 kButtonFont = 72;
constexpr i32 kButtonPressedFont = 75;
constexpr i32 kButtonDisabledFont = 74;
// A message number for GetText, not a font, though kButtonPressedFont has the same value.
constexpr i32 kTitleText = 75;
constexpr i32 kNewDealView = 3300230;
constexpr i32 kButtonView = 3300223;
constexpr i32 kAlhambra = 36;
constexpr i32 kEuchreSol = 14;

// The line starts empty and hidden until ShowResults fills it. A lineHeight of 0 or less, as the
// title passes, leaves the text's own line height alone.
vekText* MakeLine(i32 width, i32 height, i32 x, i32 y, u32 alignment, i32 lineHeight)
{
    auto* text = new vekText;
    text->InitText("", kFont, width, height, x, y, 10001, alignment, -1);
    if (lineHeight > 0)
        text->SetLineHeight(lineHeight);
    text->Hide();
    return text;
}

}  // namespace

SolScoreDisplay::~SolScoreDisplay()
{
    delete scoreLine;
    delete detailLine;
    delete resultTitle;
}

void SolScoreDisplay::Init()
{
    vekView::Init();
    SetView(SOL_VIEW_SCORE_PANEL);
    SetPosition(0, -10);
    SetPriority(10000);
    // The null checks let Init run again without making a second set of lines and losing the
    // first.
    if (!scoreLine)
        scoreLine = MakeLine(165, 48, 315, 401, kAlignRight | kAlignTop, 18);
    if (!detailLine)
        detailLine = MakeLine(300, 48, 158, 401, kAlignLeft | kAlignTop, 18);
    if (!resultTitle)
        // Our title font needs 20 rows: a box of 16 would clip the title's lower part.
        resultTitle = MakeLine(115, 20, 262, 390, kAlignHCenter | kAlignTop, -1);
}

void SolScoreDisplay::Hide()
{
    vekView::Hide();
    // The lines are null until Init has run, so Hide has to cope without them.
    for (vekText* text : {scoreLine, detailLine, resultTitle})
        if (text)
            text->Hide();
}

void SolScoreDisplay::ShowResults(const char* title, const char* scoreText, const char* detailText)
{
    // A null title and an empty one both choose the panel without a title.
    const bool titled = title && title[0] != 0;
    SetView(titled ? SOL_VIEW_SCORE_PANEL_TITLED : SOL_VIEW_SCORE_PANEL);
    Show();
    const char* texts[3] = {title, scoreText, detailText};
    vekText* lines[3] = {resultTitle, scoreLine, detailLine};
    for (i32 i = 0; i < 3; ++i) {
        if (!lines[i])
            continue;
        // A null text still overwrites the line, so nothing from an earlier result stays on show.
        lines[i]->SetText(texts[i] ? texts[i] : "");
        lines[i]->Show();
    }
}

SolNewGameDialog::SolNewGameDialog(Solitaire_Game& game, bool modal) : vekDialogBox(modal, nullptr), m_game(game) {}

void SolNewGameDialog::Build()
{
    SetBackgroundView(SOL_VIEW_NEW_GAME_DIALOG, 0);
    title = AddDialogTitle(this, 0, ::GetText(kTitleText));
    newDeal = AddButton(nullptr, kNewDeal, kNewDealView, 27, 43, 1, "New Deal", kButtonFont, kButtonPressedFont,
                        kButtonDisabledFont, -1, 13);
    sameDeal = AddButton(nullptr, kSameDeal, kButtonView, 27, 83, 1, "Same Deal", kButtonFont, kButtonPressedFont,
                         kButtonDisabledFont, -1, 0);
    cancel = AddButton(nullptr, kCancel, kButtonView, 27, 123, 1, "Cancel", kButtonFont, kButtonPressedFont,
                       kButtonDisabledFont, -1, 27);
    // The button is built in any case and only hidden for these two games, so sameDeal is a valid
    // pointer after Build.
    const i32 id = Solitaire_Game::GameId();
    if (id == kAlhambra || id == kEuchreSol)
        sameDeal->Hide();
}

void SolNewGameDialog::OnButtonClicked(i32 id)
{
    Solitaire_Game& game = m_game;
    switch (id) {
    case kNewDeal:
        game.BeginNewGame();
        game.HideScoreDisplay();
        break;
    case kSameDeal:
        // Set before BeginNewGame, so the flag is already up when the new game starts.
        game.sameDeal = true;
        game.BeginNewGame();
        game.HideScoreDisplay();
        break;
    case kCancel:
        // A finished game keeps its result on the table.
        if (!game.gameOver)
            game.HideScoreDisplay();
        break;
    default:
        // An unknown button leaves the dialog open.
        return;
    }
    Dispose();
    // Cleared only while it still names this dialog, so a newer one is not lost. The local game
    // reference means no member is read after Dispose.
    if (game.newGameDialog == this)
        game.newGameDialog = nullptr;
}
