#pragma once
// The human's one bid: pass or a contract above every bid so far, and with the two contracts that
// keep the chien hidden, a slam announced at once. Not modal; made once and opened while the flow
// waits for the human bidder, so that what is ticked stays ticked through refreshes.
#include "base/Types.h"
#include "veklib/vekDialogBox.h"

class vekButton;
class vekCheckBox;
class vekRadioButtonGroup;

class TarotBidDialog : public vekDialogBox {
public:
    // The radio group of the contracts; its button ids are the contract codes.
    static constexpr i32 kContracts = 0;

    TarotBidDialog() : vekDialogBox(false, nullptr) {}
    ~TarotBidDialog() override = default;

    void Init();
    void Open();
    void OnCheckBoxChanged(i32 id) override;
    void OnButtonClicked(i32 id) override;

    vekRadioButtonGroup* GetContracts() const { return m_contracts; }
    vekCheckBox* GetSlamBox() const { return m_slamBox; }
    vekButton* GetOkButton() const { return m_okButton; }

private:
    vekRadioButtonGroup* m_contracts = nullptr;
    vekCheckBox* m_slamBox = nullptr;
    vekButton* m_okButton = nullptr;
};
