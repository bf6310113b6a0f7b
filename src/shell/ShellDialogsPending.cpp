// The shell dialogs that are not in the program yet open nothing. Each dialog's own file takes
// over its block when the dialog arrives.
#include "shell/ShellDialogs.h"

// The log-in dialog.
void OpenLoginDialog(bool, bool, i32, i32, bool) {}
void CloseLoginDialog() {}
bool IsLoginDialogOpen() { return false; }
void RefreshLoginDialog(bool) {}
namespace {
bool extraPicturesOffered = false;
}  // namespace
bool AreExtraPicturesOffered() { return extraPicturesOffered; }
void OfferExtraPictures(bool on) { extraPicturesOffered = on; }

// The getting-started dialog.
void OpenGettingStartedDialog(bool) {}
void CloseGettingStartedDialog() {}
bool IsGettingStartedOpen() { return false; }

// The setup wizard.
void ShowSetupWizard(Player*) {}
void CloseSetupWizard() {}

// The face maker and its save dialog.
void ShowFaceMaker(const char*) {}
void CloseFaceMaker() {}
void ShowSaveFaceDialog(bool) {}
void CloseSaveFaceDialog() {}

// The appearance dialogs.
void ShowEnvironmentDialog() {}
void CloseEnvironmentDialog() {}
void ShowBackgroundsDialog() {}
void CloseBackgroundsDialog() {}
void ShowCardsDialog() {}
void CloseCardsDialog() {}
