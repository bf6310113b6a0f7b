#pragma once
// The program controller until the product's shell and rooms exist: it opens the window, shows
// one plain room and ends the program where the exit room would take over.
#include "veklib/vekRoom.h"
#include "veklib/vekShell.h"

class PlaceholderShell : public vekShell {
public:
    PlaceholderShell();

    void Init() override;
    void SwitchRoom(i32 roomNumber) override;

    const char* GetMessageText(i32 textNumber) override;
    const char* GetKeyName(char key) override;
    const char* GetTitleFormat() override;
    const char* GetQuitMessage() override;
    const char* GetQuitTitle() override;
    bool IsSoundOn() override { return false; }
    i32 GetMenuItemView(i32) override { return 0; }
    i32 GetSubMenuItemView(i32) override { return 0; }
    i32 GetMenuFont() override { return 0; }
    i32 GetMenuPressedFont() override { return 0; }
    i32 GetMenuDisabledFont() override { return 0; }
    i32 GetMenuItemIconView() override { return 0; }
    i32 GetMenuItemMarkView() override { return 0; }
    void GetDialogShadowColor(i32* r, i32* g, i32* b) override;
    void GetDialogHighlightColor(i32* r, i32* g, i32* b) override;

    // What start-up asks of the product's shell.
    bool IsSingleInstance() const { return true; }
    const char* GetPrfName() const { return "Zelbo Card Games 5.prf"; }
    const char* GetIniFileName() const;
    const char* GetHelpFileName() const;
    void CopyProductTexts() {}
    void AddResourceFolders() {}
    void AddPrfFolders() {}
    void AddPrfFiles() {}
    bool DeleteGameObjects() { return true; }
    bool IsMemoryReportWanted() const;
};

// The room shown until the product's rooms exist: the main plane in felt green.
class PlaceholderRoom : public vekRoom {
public:
    void Init() override;
    void DoMenuCommand(i32 command, i32 menuWord) override;
};

using ProgramShell = PlaceholderShell;
ProgramShell* CreateShell();
