#pragma once
// The dialogs of a human counting his own hand or crib with muggins on: the claim dialog of the
// show, the quick count's shorter one, and the quick count's summary of the counts of a deal.
#include "base/Types.h"
#include "veklib/vekDialogBox.h"
#include "veklib/vekEditBox.h"

#include <string>

class vekButton;

// Takes digits and backspace only (and at most the box's two characters).
class MugginsEditBox : public vekEditBox {
public:
    void HandleEvent(vekEvent* event) override;
};

class MugginsScoreDialog : public vekDialogBox {
public:
    MugginsScoreDialog() : vekDialogBox(true, nullptr) {}
    void Build(i32 points, bool isCrib);
    void OnButtonClicked(i32 id) override;
    // The claim typed so far, -1 while the box is empty.
    i32 GetEntered();
    i32 GetActualPoints() const { return m_actualPoints; }
    bool IsCrib() const { return m_isCrib; }

    vekButton* ok = nullptr;
    MugginsEditBox* box = nullptr;

protected:
    virtual std::string Title(bool isCrib) const;
    // The settled claim goes to the game.
    virtual void Answer(i32 claim);

    bool m_isCrib = false;
    i32 m_actualPoints = 0;
};

// The quick count's claim: settled on the scores the summary shows.
class QuickMugginsScoreDialog : public MugginsScoreDialog {
protected:
    std::string Title(bool isCrib) const override;
    void Answer(i32 claim) override;
};

// The counts of the deal, one row each, before any peg moves; its OK lets the flow go on.
class CribQuickCountsDialog : public vekDialogBox {
public:
    CribQuickCountsDialog() : vekDialogBox(true, nullptr) {}
    void Build();
    void OnButtonClicked(i32 id) override;

    static constexpr i32 kRows = 3;
    vekText* names[kRows] = {};
    vekText* points[kRows] = {};
    vekButton* ok = nullptr;
};
