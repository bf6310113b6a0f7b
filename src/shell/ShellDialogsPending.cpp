// The shell dialogs that are not in the program yet open nothing. Each dialog's own file takes
// over its block when the dialog arrives.
#include "shell/ShellDialogs.h"

// The appearance dialogs.
void ShowEnvironmentDialog() {}
void CloseEnvironmentDialog() {}
void ShowBackgroundsDialog() {}
void CloseBackgroundsDialog() {}
void ShowCardsDialog() {}
void CloseCardsDialog() {}
