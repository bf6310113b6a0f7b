#pragma once
// The shell's dialogs: one of each at a time. An opener makes its dialog when there is none
// (constructor, Build, centred) and opens it, also when it already existed, so a second opening
// only brings it up again; a closer disposes of it and forgets it.
#include "base/Types.h"

class Player;

void ShowEnvironmentDialog();
void CloseEnvironmentDialog();
// page: the tab the dialog opens on (3 the game's options, 4 the players).
void ShowSettingsDialog(i32 page);
// Afterwards an open getting-started dialog comes to the front again.
void CloseSettingsDialog();
// The log-in dialog's choice goes into the seat chosen on the open settings dialog's players
// page; faceName is empty for a picture.
void SeatUserInSettingsDialog(const char* userFile, i32 kind, i32 picture, const char* faceName);
void ShowSaveRestoreDialog(bool save);
void CloseSaveRestoreDialog();
void CloseLoginDialog();
void CloseStatisticsDialog();
// faceName: the face to edit, or null for a new one.
void ShowFaceMaker(const char* faceName);
void CloseFaceMaker();
void ShowSaveFaceDialog(bool saveMode);
void CloseSaveFaceDialog();
// player: null for the logged-in player.
void ShowSetupWizard(Player* player);
void CloseSetupWizard();
void ShowBackgroundsDialog();
void CloseBackgroundsDialog();
void ShowCardsDialog();
void CloseCardsDialog();

// The dialogs the room opens through its own operations (login, getting started, statistics).
void OpenLoginDialog(bool startFlag, bool updateMusic, i32 game, i32 variant, bool seatLogin);
void OpenGettingStartedDialog(bool openedByRoom);
void CloseGettingStartedDialog();
void OpenStatisticsDialog();

bool IsLoginDialogOpen();
bool IsSettingsDialogOpen();
bool IsGettingStartedOpen();
bool IsHumanSettingsDialogOpen();

// After the face maker closes: an open log-in or human-settings dialog is shown again, with its
// picture choice set back to a picture when no saved face is left.
void RefreshLoginDialog(bool noSavedFaces);
void RefreshHumanSettingsDialog(bool noSavedFaces);
