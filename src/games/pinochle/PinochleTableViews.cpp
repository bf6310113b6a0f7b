/*
 * Creates the table's views, texts and markers once, all hidden, and then brings them into line
 * with the game's fields whenever Update runs. Pictures are swapped and visibility is switched
 * only where they differ from the game, while the panel texts are set again on each call. The
 * markers and the bid text have no real place until Update gives them one. The game is only read
 * here.
 */
#include "games/pinochle/PinochleTableViews.h"
#include "shell/WholeText.h"

#include "games/pinochle/PinochleGame.h"
#include "games/pinochle/PinochleResources.h"
#include "shell/Shell.h"

namespace {

constexpr i32 kPanelFont = 4;
constexpr i32 kPanelLineHeight = 12;
constexpr u8 kMarkerLevel = 64;
constexpr i32 kMarkerPriority = 1001;

struct TextBox {
    i32 x, y, width, height;
};
// Each team's two lines stand in the middle of its half of the panel, clear of the frame.
constexpr TextBox kPanelBoxes[4] = {{PIN_PANEL_NAMES_X, PIN_PANEL_TEAM_TOP[0], 88, 25},
                                    {PIN_PANEL_SCORES_X, PIN_PANEL_TEAM_TOP[0], 40, 25},
                                    {PIN_PANEL_NAMES_X, PIN_PANEL_TEAM_TOP[1], 88, 25},
                                    {PIN_PANEL_SCORES_X, PIN_PANEL_TEAM_TOP[1], 40, 25}};

// Hidden before it joins the plane, so nothing shows there until Update asks for it.
void InitView(vekView& view, vekPlane* plane, i32 number, i32 x, i32 y, i32 priority)
{
    view.Hide();
    view.AssignPlane(plane);
    view.InitView(number, x, y, priority, -1);
}

void InitMarker(vekRect& marker, vekPlane* plane)
{
    marker.Hide();
    marker.AssignPlane(plane);
    marker.Init(1, 1, 0, 0, kMarkerPriority, -1);
    marker.SetFillColor(255, 0, 0);
    marker.SetFrameColor(1, 1, 1);
    marker.SetLevel(kMarkerLevel);
}

// The rectangle is left, top, right, bottom, while the marker wants a size: {10, 20, 50, 35} gives
// position 10, 20 and size 40 by 15.
void PlaceMarker(vekRect& marker, const i32 (&rect)[4])
{
    marker.SetPosition(rect[0], rect[1]);
    marker.SetSize(rect[2] - rect[0], rect[3] - rect[1]);
}

void SetShown(vekFeature& feature, bool shown)
{
    if (shown != feature.IsVisible()) {
        if (shown)
            feature.Show();
        else
            feature.Hide();
    }
}

// Each name on a line of its own, shortened visibly where the line cannot hold it: the text's own
// wrapping would break a long name inside a word and push the partner's name out of the box.
std::string OneNameALine(const vekText& text, const std::string& names)
{
    std::string shown;
    size_t from = 0;
    // "Ann\nBob" gives "Ann" with from moving to 2, then finds no further break, takes "Bob" and
    // stops. An empty string passes once as one empty line, and a trailing break leaves an empty
    // last line.
    for (size_t end = names.find('\n'); from <= names.size(); end = names.find('\n', from)) {
        const std::string line = names.substr(from, end == std::string::npos ? std::string::npos : end - from);
        shown += ShortenedToBox(&text, line);
        if (end == std::string::npos)
            break;
        shown += '\n';
        from = end + 1;
    }
    return shown;
}

}  // namespace

PinochleTableViews::PinochleTableViews(vekPlane* plane)
{
    InitView(m_trumpIcon, plane, PIN_VIEW_TRUMP_CLUBS, 579, 4, 2);
    InitView(m_trumpFrame, plane, PIN_VIEW_TRUMP_FRAME, 0, 0, 1);
    InitView(m_stock, plane, PIN_VIEW_STOCK, 520, 190, 199);
    // The shell must exist before this object is built, since it supplies the card back here.
    InitView(m_stockBack, plane, shell->GetCardBackView(), 530, 190, 200);
    InitView(m_panel, plane, PIN_VIEW_SCORE_PANEL, 3, 3, 1);
    for (int i = 0; i < 4; ++i) {
        vekText& text = m_panelTexts[i];
        text.Hide();
        text.AssignPlane(plane);
        text.InitText("", kSmallPrintFont, kPanelBoxes[i].width, kPanelBoxes[i].height, kPanelBoxes[i].x,
                      kPanelBoxes[i].y, 10, kAlignLeft | kAlignTop, -1);
        text.SetLineHeight(kPanelLineHeight);
    }
    m_bidText.Hide();
    m_bidText.AssignPlane(plane);
    m_bidText.InitText("", kPanelFont, 110, 15, 0, 0, kMarkerPriority, kAlignLeft | kAlignTop, -1);
    m_bidText.SetLineHeight(kPanelLineHeight);
    InitMarker(m_bidderMarker, plane);
    InitMarker(m_bidMarker, plane);
}

void PinochleTableViews::Update(const PinochleGame& game)
{
    if (game.trumpIconShown && m_trumpIcon.GetView() != game.trumpIconView)
        m_trumpIcon.SetView(game.trumpIconView);
    SetShown(m_trumpIcon, game.trumpIconShown);
    SetShown(m_trumpFrame, game.trumpFrameShown);
    // The card back can change during play, so it is asked for again while the stock is on show.
    if (game.stockShown && m_stockBack.GetView() != shell->GetCardBackView())
        m_stockBack.SetView(shell->GetCardBackView());
    // Picture 0 means none: the last picture stays set, but m_stock is hidden below even if the
    // card back still shows.
    if (game.stockPicture != 0 && m_stock.GetView() != game.stockPicture)
        m_stock.SetView(game.stockPicture);
    SetShown(m_stock, game.stockShown && game.stockPicture != 0);
    SetShown(m_stockBack, game.stockShown);

    const PinScorePanel& panel = game.scorePanel;
    SetShown(m_panel, panel.shown);
    // Same order as kPanelBoxes, so that each text is shortened to the width of its own box.
    const std::string* lines[4] = {&panel.teamNames[0], &panel.teamScores[0], &panel.teamNames[1],
                                   &panel.teamScores[1]};
    for (int i = 0; i < 4; ++i) {
        m_panelTexts[i].SetText(OneNameALine(m_panelTexts[i], *lines[i]).c_str());
        SetShown(m_panelTexts[i], panel.shown);
    }
    // The bid marks need the panel as well; while they are hidden their old positions are left
    // alone.
    const bool bid = panel.shown && panel.bidShown;
    if (bid) {
        PlaceMarker(m_bidderMarker, panel.bidderMarker);
        PlaceMarker(m_bidMarker, panel.bidMarker);
        m_bidText.SetPosition(panel.bidTextX, panel.bidTextY);
        m_bidText.SetTextFitted(panel.bidText.c_str());
    }
    SetShown(m_bidderMarker, bid);
    SetShown(m_bidMarker, bid);
    SetShown(m_bidText, bid);
}
