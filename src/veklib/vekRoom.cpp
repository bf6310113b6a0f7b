/*
 * Runs a room: it routes events to planes, ticks its script and the planes, and manages the menus,
 * the background picture and the debug texts. The constructor makes the room current; Init opens
 * the main plane, sets the picture and creates the texts. HandleEvent tries the dialog, then the
 * capturing plane, then the plane pressed or every open plane of the window. The shell's plane
 * list may change during such calls, so HandleEvent and Doit walk copies of it.
 */
#include "veklib/vekRoom.h"

#include <vector>

#include "base/DebugOutput.h"
#include "base/MemoryAllocator.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/vekEvent.h"
#include "veklib/vekFeature.h"
#include "veklib/vekPlane.h"
#include "veklib/vekScript.h"
#include "veklib/vekShell.h"
#include "veklib/vekText.h"
#include "base/Assert.h"

#include <cstdio>

// The label the build-version box shows; a release build may define its own.
#ifndef ZELBO_BUILD_LABEL
#define ZELBO_BUILD_LABEL "Development build"
#endif

vekRoom* currentRoom = nullptr;

namespace {

constexpr const char* kSource = "card\\veklib\\vekroom";

// Where an event lies on its window, and how to address it to a plane of that window.
struct WindowPoint {
    i32 x;
    i32 y;

    // Planes use coordinates of their own: window x 120 on a plane at x 100 becomes 20. The point
    // stays unchanged, so one event can be addressed to several planes in turn.
    void AddressTo(vekEvent* event, vekPlane* plane) const
    {
        event->x = x - plane->GetX();
        event->y = y - plane->GetY();
        event->plane = plane;
    }
};

vekFeature* AsFeature(vekObject* object) { return static_cast<vekFeature*>(object); }

constexpr i32 kDebugTextPriority = 9999;
constexpr i32 kDebugFont = 4;
constexpr i32 kBuildVersionFont = 27;
constexpr u32 kCentred = kAlignHCenter | kAlignVCenter;
constexpr u32 kLeftCentred = kAlignLeft | kAlignVCenter;

vekText* MakeDebugText(const char* string, i32 font, i32 width, i32 x, i32 y, u32 alignment)
{
    auto* text = new vekText;
    text->InitText(string, font, width, 15, x, y, kDebugTextPriority, alignment, -1);
    text->SetBackgroundColor(192, 192, 192);
    text->Show();
    return text;
}

void DeleteDebugText(vekText*& text)
{
    delete text;
    text = nullptr;
}

}  // namespace

void vekRoom::MakeDebugTexts()
{
    const vekPlane* main = VEKshell ? VEKshell->pMainPlane : nullptr;
    const i32 width = main ? main->GetWidth() : 0;
    const i32 height = main ? main->GetHeight() : 0;
    frameRateText = engineSwitches.showFrameRate ? MakeDebugText("", kDebugFont, 100, 0, 0, kCentred) : nullptr;
    buildVersionText = nullptr;
    if (engineSwitches.showBuildVersion) {
        char label[256];
        std::snprintf(label, sizeof label, "%s\nBuilt: %s %s", ZELBO_BUILD_LABEL, __DATE__, __TIME__);
        buildVersionText = MakeDebugText(label, kBuildVersionFont, 100, width - 100, 0, kCentred);
        buildVersionText->SizeToText();
        buildVersionText->SetWidth(buildVersionText->GetWidth() + 8);
        // The width is final here, so the box can be set against the right edge: 138 wide on a
        // plane of 800 puts it at x 662.
        buildVersionText->SetPosition(width - buildVersionText->GetWidth(), 0);
    }
    mouseScreenText = mouseClientText = mouseDialogText = nullptr;
    if (engineSwitches.showMousePosition) {
        // Three boxes of 90 side by side end at the right edge: on a plane 800 wide they start at
        // 530, 620 and 710.
        mouseScreenText = MakeDebugText("", kDebugFont, 90, width - 270, height - 15, kLeftCentred);
        mouseClientText = MakeDebugText("", kDebugFont, 90, width - 180, height - 15, kLeftCentred);
        mouseDialogText = MakeDebugText("", kDebugFont, 90, width - 90, height - 15, kLeftCentred);
    }
}

void vekRoom::DeleteDebugTexts()
{
    DeleteDebugText(frameRateText);
    DeleteDebugText(buildVersionText);
    DeleteDebugText(mouseScreenText);
    DeleteDebugText(mouseClientText);
    DeleteDebugText(mouseDialogText);
}

vekRoom::vekRoom()
{
    currentRoom = this;
    // Each room reports its own peak.
    peakBytesInUse = bytesInUse;
}

vekRoom::~vekRoom()
{
    DebugPrintf("Max Memory used = %lld.\n", static_cast<long long>(peakBytesInUse));
    // Menus are planes as well; they go first, while openMenus still points at live objects,
    // because the loop below deletes every plane but the main one.
    while (!openMenus.IsEmpty()) {
        vekObject* menu = openMenus.At(0);
        openMenus.Remove(menu);
        delete menu;
    }
    DeleteDebugTexts();
    if (VEKshell) {
        // The loop deletes from the end and keeps index 0, which therefore has to be the main
        // plane.
        VEK_ASSERT(VEKshell->GetPlane(0) == VEKshell->pMainPlane, kSource);
        // A deleted plane leaves the list by itself.
        while (VEKshell->GetPlaneCount() > 1)
            delete VEKshell->GetPlane(VEKshell->GetPlaneCount() - 1);
        if (VEKshell->pMainPlane)
            VEKshell->pMainPlane->DisposeWidgets();
    }
    // These buttons are also in the main plane's widget list and were deleted there, so this list
    // is just emptied.
    menuBarButtons.Release();
    SetScript(nullptr);
    // A new room may already have made itself current.
    if (currentRoom == this)
        currentRoom = nullptr;
}

void vekRoom::Init()
{
    if (VEKshell && VEKshell->pMainPlane) {
        VEKshell->pMainPlane->SetTitleBarHeight(0);
        VEKshell->pMainPlane->Open();
    }
    SetPicture(GetPicture());
    MakeDebugTexts();
}

void vekRoom::SetPicture(i32 view)
{
    // Kept even without a main plane; Init applies it later.
    m_iPicture = view;
    if (VEKshell && VEKshell->pMainPlane)
        VEKshell->pMainPlane->SetBackgroundView(view, 0);
}

void vekRoom::SetScript(vekScript* script)
{
    vekScript* old = m_poScript;
    m_poScript = nullptr;
    delete old;
    m_poScript = script;
    if (m_poScript)
        m_poScript->Init(this);
}

void vekRoom::HandleEvent(vekEvent* event)
{
    vekPlane* plane = event->plane;
    if (!plane || !VEKshell)
        return;
    VWindow* window = plane->GetWindow();
    // Taken before the event is addressed to another plane, which overwrites its coordinates.
    const WindowPoint point{event->x + plane->GetX(), event->y + plane->GetY()};
    if (event->claimed)
        return;
    // While a dialog is up it alone gets the event, claimed or not.
    if (vekPlane* dialog = VEKshell->GetDialog()) {
        point.AddressTo(event, dialog);
        dialog->HandleEvent(event);
        return;
    }
    if (vekPlane* capture = VEKshell->GetCapturePlane()) {
        point.AddressTo(event, capture);
        capture->HandleEvent(event);
        if (event->claimed)
            return;
        // The capturing plane did not claim it: back to window coordinates, and the plane under
        // the point takes over.
        event->x = point.x;
        event->y = point.y;
        plane = VEKshell->PlaneAt(point.x, point.y, window);
        if (!plane)
            return;
    }
    if (event->type == kEventButtonDown) {
        // A press outside the menu bar and the open menus closes the menus first.
        bool onBar = false;
        if (vekPlane* main = VEKshell->pMainPlane) {
            point.AddressTo(event, main);
            for (i32 i = 0; i < menuBarButtons.Size() && !onBar; ++i)
                onBar = AsFeature(menuBarButtons.At(i))->ContainsEvent(event);
        }
        if (!onBar && !openMenus.Contains(plane))
            HideAllMenus();
        // The test against the bar left the event addressed to the main plane.
        point.AddressTo(event, plane);
        plane->HandleEvent(event);
        return;
    }
    // Every open plane of the window gets every other event, claimed or not. Handlers may close
    // or delete planes meanwhile: walk a copy and skip planes that are gone.
    std::vector<vekPlane*> planes;
    for (i32 i = VEKshell->GetPlaneCount() - 1; i >= 0; --i)
        planes.push_back(VEKshell->GetPlane(i));
    for (vekPlane* target : planes) {
        // The list test must stay first, since the pointer may belong to a deleted plane and is
        // read only after it passes.
        if (!VEKshell->planes.Contains(target) || target->GetWindow() != window || target->IsClosed())
            continue;
        point.AddressTo(event, target);
        target->HandleEvent(event);
    }
}

void vekRoom::Doit()
{
    if (m_poScript)
        m_poScript->Doit();
    if (!VEKshell)
        return;
    // The copy is taken after the script has run, so planes it opens tick at once, while those
    // added by other planes wait for the next tick.
    std::vector<vekPlane*> planes;
    for (i32 i = 0; i < VEKshell->GetPlaneCount(); ++i)
        planes.push_back(VEKshell->GetPlane(i));
    for (vekPlane* plane : planes)
        if (VEKshell->planes.Contains(plane))
            plane->Doit();
}

vekFeature* vekRoom::GetMenuButton(i32 menuId)
{
    for (i32 i = 0; i < menuBarButtons.Size(); ++i)
        if (AsFeature(menuBarButtons.At(i))->GetId() == menuId)
            return AsFeature(menuBarButtons.At(i));
    return nullptr;
}

void vekRoom::HideMenuButtons()
{
    for (i32 i = 0; i < menuBarButtons.Size(); ++i)
        AsFeature(menuBarButtons.At(i))->Hide();
}

void vekRoom::ShowMenuButtons()
{
    for (i32 i = 0; i < menuBarButtons.Size(); ++i)
        AsFeature(menuBarButtons.At(i))->Show();
}

void vekRoom::HideAllMenus()
{
    // A menu's items are its plane's buttons.
    for (i32 i = 0; i < openMenus.Size(); ++i) {
        auto* menu = static_cast<vekPlane*>(openMenus.At(i));
        // Closed menus stay in openMenus and are not deleted.
        menu->Close();
        vekList& items = menu->GetWidgets(kWidgetButtons);
        for (i32 j = 0; j < items.Size(); ++j)
            AsFeature(items.At(j))->Hide();
    }
}

void vekRoom::DeleteMenus()
{
    vekPlane* main = VEKshell ? VEKshell->pMainPlane : nullptr;
    while (!menuBarButtons.IsEmpty()) {
        vekObject* button = menuBarButtons.At(0);
        menuBarButtons.Remove(button);
        // The main plane lists the button too and would delete it a second time in DisposeWidgets.
        if (main)
            main->GetWidgets(kWidgetButtons).Remove(button);
        delete button;
    }
    while (!openMenus.IsEmpty()) {
        vekObject* menu = openMenus.At(0);
        openMenus.Remove(menu);
        delete menu;
    }
}

void DoMenuCommand(i32 commandId)
{
    // Without a current room the command is dropped.
    if (currentRoom)
        currentRoom->DoMenuCommand(commandId, -1);
}
