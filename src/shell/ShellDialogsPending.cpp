// The shell dialogs that are not in the program yet open nothing. Each dialog's own file takes
// over its block when the dialog arrives.
#include "shell/ShellDialogs.h"

// The settings dialog.
void ShowSettingsDialog(i32) {}
void CloseSettingsDialog() {}
bool IsSettingsDialogOpen() { return false; }
void SeatUserInSettingsDialog(const char*, i32, i32, const char*) {}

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

// The appearance dialogs.
void ShowEnvironmentDialog() {}
void CloseEnvironmentDialog() {}
void ShowBackgroundsDialog() {}
void CloseBackgroundsDialog() {}
void ShowCardsDialog() {}
void CloseCardsDialog() {}
