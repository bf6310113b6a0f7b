// The shell dialogs that are not in the program yet open nothing. Each dialog's own file takes
// over its block when the dialog arrives.
#include "shell/ShellDialogs.h"

// The log-in dialog.
void OpenLoginDialog(bool, bool, i32, i32, bool) {}
void CloseLoginDialog() {}
bool IsLoginDialogOpen() { return false; }
void RefreshLoginDialog(bool) {}

// The getting-started dialog.
void OpenGettingStartedDialog(bool) {}
void CloseGettingStartedDialog() {}
bool IsGettingStartedOpen() { return false; }

// The setup wizard.
void ShowSetupWizard(Player*) {}
void CloseSetupWizard() {}

// The settings dialog.
void ShowSettingsDialog(i32) {}
void CloseSettingsDialog() {}
bool IsSettingsDialogOpen() { return false; }

// The statistics dialog.
void OpenStatisticsDialog() {}
void CloseStatisticsDialog() {}

// The human settings dialog.
bool IsHumanSettingsDialogOpen() { return false; }
void RefreshHumanSettingsDialog(bool) {}

// The face maker and its save dialog.
void ShowFaceMaker(const char*) {}
void CloseFaceMaker() {}
void ShowSaveFaceDialog(bool) {}
void CloseSaveFaceDialog() {}
