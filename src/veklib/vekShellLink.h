#pragma once
#include "veklib/ShellLink.h"

// How the utilities (event builders, quit requests, message boxes) reach the engine shell.
// The shell installs one at construction; the product's shell may install a derived one.
class vekShellLink : public ShellLink {
public:
    bool HasRoom() override;
    i32 GetRoomNumber() override;
    bool HasDialog() override;
    void Quit(bool withoutAsking) override;
    bool IsDoubleClickEnabled() override;
    vekPlane* GetMainPlane() override;
    vekPlane* GetEventPlane(i32 x, i32 y, VWindow* window) override;
    void GetPlaneOrigin(vekPlane* plane, i32* x, i32* y) override;
    VWindow* GetPlaneWindow(vekPlane* plane) override;
    void UpdateWindow() override;
    void HandleEvent(vekEvent& event) override;
};
