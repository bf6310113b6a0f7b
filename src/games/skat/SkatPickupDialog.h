#pragma once
// The declarer's question after the auction: pick up the skat or play hand (in Schieberamsch:
// take it, or push it on unseen). Not modal; made once and reopened.
#include "base/Types.h"
#include "veklib/vekDialogBox.h"

class SkatPickupSkatDialog : public vekDialogBox {
public:
    SkatPickupSkatDialog() : vekDialogBox(false, nullptr) {}

    void Init();
    void OnButtonClicked(i32 id) override;
};
