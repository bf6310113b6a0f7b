#pragma once
// The human declarer's contract and announcement: a contract sorts the hand at once, Null offers
// only open or nothing, the other contracts offer announcements in a hand game or with the
// setting; play declares through the flow, concede asks first. Not modal; made once and opened afresh.
#include "base/Types.h"
#include "veklib/vekDialogBox.h"

class vekButton;
class vekRadioButtonGroup;

class SkatContractDialog : public vekDialogBox {
public:
    static constexpr i32 kContractGroup = 13;
    static constexpr i32 kAnnounceGroup = 14;
    static constexpr i32 kNoAnnouncement = 7;
    static constexpr i32 kOpen = 10;
    static constexpr i32 kPlayButton = 11;
    static constexpr i32 kConcedeButton = 12;

    SkatContractDialog() : vekDialogBox(false, nullptr) {}

    // The layout, once.
    void Init();
    // The choice laid out afresh: the Ramsch grand's Grand alone, the sort contract checked.
    void Open();
    void OnButtonClicked(i32 id) override;

    i32 announcements = 0;
    vekRadioButtonGroup* contracts = nullptr;
    vekRadioButtonGroup* announcementButtons = nullptr;
    vekButton* playButton = nullptr;
    vekButton* concedeButton = nullptr;

private:
    void ChooseContract(i32 contract);
};
