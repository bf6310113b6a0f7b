#pragma once
// The human's declarations before the first card: a poignee (at most one level ticked, or none)
// and, with the option, a misère. Not modal; made once and opened while the flow waits for them.
#include "base/Types.h"
#include "veklib/vekCheckBox.h"
#include "veklib/vekDialogBox.h"

class vekButton;

// Ticking one poignee level unticks the others; ticking the ticked one leaves none.
class TarotPoigneeCheckBox : public vekCheckBox {
public:
    void Toggle() override;
};

class TarotDeclarationsDialog : public vekDialogBox {
public:
    // The misère box's id; the poignee boxes have their levels as ids.
    static constexpr i32 kMisere = 0;

    TarotDeclarationsDialog() : vekDialogBox(false, nullptr) {}
    ~TarotDeclarationsDialog() override = default;

    void Init();
    void Open();
    void OnButtonClicked(i32 id) override;

    vekCheckBox* GetPoigneeBox(int level) const { return m_poigneeBoxes[level - 1]; }
    vekCheckBox* GetMisereBox() const { return m_misereBox; }
    vekButton* GetOkButton() const { return m_okButton; }

private:
    TarotPoigneeCheckBox* m_poigneeBoxes[3] = {};
    vekCheckBox* m_misereBox = nullptr;
    vekButton* m_okButton = nullptr;
};
