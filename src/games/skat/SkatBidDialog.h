#pragma once
// The human's turn in the auction: the bidder names a value of the ladder with the spin box or
// passes, the listener holds or passes, forehand opens at 18 when nobody has bid; the sort
// buttons order the hand by a contract meanwhile. Not modal; made once and reopened. The
// Ramsch grand question beside it.
#include "base/Types.h"
#include "veklib/vekDialogBox.h"
#include "veklib/vekSpinBox.h"

class vekButton;
class vekRadioButtonGroup;
class vekText;

// Steps along the bid ladder instead of a fixed step.
class SkatBidSpinBox : public vekSpinBox {
public:
    // Visible only to the bidder of the two auction rounds.
    void Show() override;
    void Step(i32 direction) override;
};

class SkatBidDialog : public vekDialogBox {
public:
    static constexpr i32 kSortGroup = 0;
    static constexpr i32 kStatus = 7;
    static constexpr i32 kBidButton = 8;
    static constexpr i32 kPassButton = 9;
    static constexpr i32 kSpinLabel = 10;

    SkatBidDialog() : vekDialogBox(false, nullptr) {}

    void Init();
    void Open();
    void Close();
    void OnButtonClicked(i32 id) override;

    SkatBidSpinBox* spinBox = nullptr;
    vekRadioButtonGroup* sortButtons = nullptr;
    vekButton* bidButton = nullptr;
    vekText* status = nullptr;
    vekText* spinLabel = nullptr;
};

class SkatRamschBidGrandDialog : public vekDialogBox {
public:
    SkatRamschBidGrandDialog() : vekDialogBox(false, nullptr) {}

    void Init();
    void OnButtonClicked(i32 id) override;
};
