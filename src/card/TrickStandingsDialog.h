#pragma once
// The standings a trick game shows after a hand: the game's picture as the frame (on the table,
// above the menu bar), a title line centred in its title band, the game's table of rows, the winner's marker and the OK button, which closes
// them and gives the game back, or after a replayed hand ends the replay. A game with a review of
// tricks adds the button that opens it and the notice of a replayed hand. The game lays out its
// rows and says what they read.
#include "card/ButtonFonts.h"
#include "veklib/vekDialogBox.h"

class vekButton;
class vekText;
class vekView;

class TrickStandingsDialog : public vekDialogBox {
public:
    void OnButtonClicked(i32 id) override;

    vekButton* GetOkButton() const { return m_ok; }
    vekButton* GetReviewButton() const { return m_review; }
    vekView* GetWinnerMarker() const { return m_winnerMarker; }
    vekView* GetReplayNotice() const { return m_replayNotice; }
    vekText* GetTitleLine() const { return m_titleLine; }

protected:
    TrickStandingsDialog() : vekDialogBox(true, nullptr) {}

    // The picture, centred, lifted where it would reach the menu bar.
    void AddFrame(i32 picture);
    // The font of the table of rows.
    static constexpr i32 kCellFont = 31;
    // An empty cell of the table of rows.
    vekText* AddCell(i32 id, i32 x, i32 y, i32 width, i32 height, i32 priority, u32 alignment);
    void AddOkButton(i32 id, i32 view, i32 x, i32 y, const ButtonFonts& fonts);
    void AddReviewButton(i32 id, i32 x, i32 y, const ButtonFonts& fonts);
    void AddWinnerMarker(i32 id, i32 x, i32 y);
    void AddReplayNotice(i32 id, i32 x, i32 y);
    void AddTitleLine(i32 id);
    // After a replayed hand the title says so beside the notice, no review is offered and OK
    // ends the replay; otherwise the notice is hidden.
    void ShowReplayLook(bool replaying);
    // The current room replays a hand.
    static bool IsReplaying();

    virtual void CloseStandings() { Close(); }
    virtual void EndReplay() {}
    virtual void OpenReview() {}

private:
    i32 m_okId = -1;
    i32 m_reviewId = -1;
    i32 m_noticeX = 0;
    i32 m_noticeY = 0;
    vekButton* m_ok = nullptr;
    vekButton* m_review = nullptr;
    vekView* m_winnerMarker = nullptr;
    vekView* m_replayNotice = nullptr;
    vekText* m_titleLine = nullptr;
};
