#pragma once
// The human's one bid: pass or a contract above every bid so far, and with the two contracts that
// keep the chien hidden, a slam announced at once. Not modal; made once and opened while the flow
// waits for the human bidder, so that what is ticked stays ticked through refreshes.
#include "base/Types.h"
#include "veklib/vekDialogBox.h"

class vekButton;
class vekCheckBox;
class vekRadioButtonGroup;
class vekText;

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
    vekText* GetTitleText() const { return m_title; }

private:
    // The chien steps aside while the box is open and comes back when it closes.
    static void RefreshChien();

    vekRadioButtonGroup* m_contracts = nullptr;
    vekCheckBox* m_slamBox = nullptr;
    vekButton* m_okButton = nullptr;
    vekText* m_title = nullptr;
};
