#pragma once
// The Skat review of tricks. During play it shows the last trick taken; after the hand any
// trick beside the three hands, with the contract and the skat: the arrows step from trick to
// trick, a hand card shows the trick it went to, holding the skat button shows the skat and the
// hands as dealt, and replay plays the hand again from the trick shown, nothing of it counting.
#include "card/TrickReviewLegend.h"
#include "games/skat/SkatRecord.h"
#include "veklib/vekButton.h"
#include "veklib/vekDialogBox.h"

#include <string>

class SkatReviewTricksDialog;
class SkatReviewTricksCardDisplay;
class SkatReviewTricksPlayer;
class vekGroupBox;
class vekRect;
class vekText;
class vekView;

enum class SkatReviewMode { AfterHand, InPlay };

// Held down, the skat and the hands as dealt.
class SkatShowOriginalSkatButton : public vekButton {
public:
    explicit SkatShowOriginalSkatButton(SkatReviewTricksDialog* dialog) : m_dialog(dialog) {}

    void OnLeftMouseDown(vekEvent* event) override;
    void OnLeftMouseUp(vekEvent* event) override;

private:
    SkatReviewTricksDialog* m_dialog;
};

class SkatReviewTricksDialog : public vekDialogBox {
public:
    static constexpr i32 kDoneButton = 1;
    static constexpr i32 kPreviousButton = 2;
    static constexpr i32 kNextButton = 3;
    static constexpr i32 kReplayButton = 4;
    static constexpr i32 kOriginalSkatButton = 5;

    SkatReviewTricksDialog() : vekDialogBox(true, nullptr) {}
    ~SkatReviewTricksDialog() override;

    // The layout, the players and the skat cards; closed.
    void Init();
    // Opens the review; after the hand it starts at the first trick unless it keeps the one shown.
    void Start(SkatReviewMode mode, bool keepTrick);
    // Lays out the trick shown; showDealt shows the skat and the hands as dealt.
    void ShowTrick(bool showDealt);
    // After the hand, the trick (1 to the last) is shown.
    void JumpToTrick(i32 trick);
    void OnButtonClicked(i32 id) override;
    void HandleEvent(vekEvent* event) override;

    bool IsAfterHand() const { return afterHand; }
    i32 GetShownTrick() const { return afterHand ? shownTrick : lastTrick; }
    // The last trick a finished hand shows (1 to 10).
    static i32 GetLastTrick();
    // The hand ended by a concession, so without tricks to show.
    static bool IsConceded();
    // A player's name, shortened as the dialog shows it.
    std::string GetName(i32 player) const;

    vekButton* doneButton = nullptr;
    vekButton* replayButton = nullptr;
    vekText* tooltip = nullptr;
    vekRect* tooltipFrame = nullptr;
    vekButton* previousButton = nullptr;
    vekButton* nextButton = nullptr;
    SkatShowOriginalSkatButton* originalSkatButton = nullptr;
    vekText* titleText = nullptr;
    vekText* trickLabel = nullptr;
    vekText* infoText = nullptr;
    vekView* trickFrame = nullptr;
    vekView* ledMark = nullptr;
    vekView* wonMark = nullptr;
    TrickReviewLegend legend;
    vekGroupBox* skatBox = nullptr;
    vekGroupBox* contractBox = nullptr;
    vekText* contractText = nullptr;
    // Each a line and its highlight: across above the done button in play; after the hand down
    // beside the boxes and across above the done button.
    vekRect* lines[3][2] = {};
    SkatReviewTricksPlayer* players[SKAT_NUM_PLAYERS] = {};
    SkatReviewTricksCardDisplay* skatCards[SKAT_SKAT_SIZE] = {};
    bool afterHand = true;
    i32 shownTrick = 1;
    i32 lastTrick = 1;

private:
    void PlaceOnTable(SkatReviewMode mode);
    void HideAfterHandParts();
    void ShowAfterHandParts(bool showDealt);
    void ShowContract();
    void ShowTrickResult(i32 trick);
    void Replay();

    std::string m_humanName;
};
