#pragma once
// The setup wizard: three pages of the product's own settings (speech and chattiness,
// animations and music, a closing page) with Back, Next and Done. Done saves into the player's
// file; there is no Cancel.
#include "base/Types.h"
#include "veklib/vekDialogBox.h"

class Player;

class SetupWizardDialog : public vekDialogBox {
public:
    enum : i32 { kBackButton = 0, kNextButton = 1, kDoneButton = 2, kTitleText = 0, kFirstPageControl = 3 };

    // A null player means the logged-in player. The player is not owned.
    explicit SetupWizardDialog(Player* player);
    ~SetupWizardDialog() override;

    void Build();
    void Open();
    void OnButtonClicked(i32 id) override;
    void Finish();

    i32 GetPage() const { return m_nPage; }
    Player* GetPlayer() const { return m_poPlayer; }

private:
    void ShowPage();

    i32 m_nPage = 0;
    Player* m_poPlayer;
};

extern SetupWizardDialog* setupWizardDialog;
