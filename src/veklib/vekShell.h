#pragma once
#include "base/Types.h"
#include "veklib/vekList.h"
#include "veklib/vekObject.h"

class vekButton;
class vekEvent;
class vekFeature;
class vekMenu;
class vekPlane;
class vekScript;
class vekText;
class VWindow;

// The engine's program object: it owns the planes (the main plane at the bottom), switches
// rooms between ticks, holds the modal dialog, the capture plane and the key focus, runs the
// shell-wide script, keeps game time in ticks of 1/60 second and runs the program's only loop.
class vekShell : public vekObject {
public:
    vekShell(i32 width, i32 height);
    ~vekShell() override;
    vekShell(const vekShell&) = delete;
    vekShell& operator=(const vekShell&) = delete;

    virtual void Init();
    // One cycle of the 60 Hz tick scheme.
    virtual void Doit();
    virtual void HandleEvent(vekEvent* event);

    // Texts the product supplies.
    virtual const char* GetMessageText(i32 textNumber) = 0;
    virtual const char* GetKeyName(char key) = 0;
    virtual const char* GetTitleFormat() = 0;  // two "%s": window title, name
    virtual const char* GetQuitMessage() = 0;  // one "%s": product title
    virtual const char* GetQuitTitle() = 0;

    // force: quit at once; otherwise ask, and leave through the exit room. True when quitting
    // or on the way out.
    virtual bool Quit(bool force);
    // Takes effect at the start of the next tick.
    virtual void NewRoom(i32 roomNumber);
    virtual bool IsSoundOn() = 0;
    virtual i32 GetMenuHoverSound() { return 0; }
    virtual i32 GetMenuAltHoverSound() { return 0; }
    virtual i32 GetMenuPressSound() { return 0; }
    virtual bool OnMenuBarCreated() { return true; }
    virtual bool InitMenu(vekMenu* menu, i32 menuId)
    {
        (void)menu;
        (void)menuId;
        return true;
    }
    virtual i32 GetMenuItemView(i32 index) = 0;
    virtual i32 GetSubMenuItemView(i32 index) = 0;
    virtual i32 GetMenuFont() = 0;
    virtual i32 GetMenuPressedFont() = 0;
    virtual i32 GetMenuDisabledFont() = 0;
    virtual i32 GetMenuItemIconView() = 0;
    virtual i32 GetMenuItemMarkView() = 0;
    virtual void GetDialogShadowColor(i32* r, i32* g, i32* b) = 0;
    virtual void GetDialogHighlightColor(i32* r, i32* g, i32* b) = 0;
    virtual void OnDialogOpened() {}
    virtual void OnDialogClosed() {}
    // Every button reports its look: 0 normal, 1 pressed, 3 hover.
    virtual void OnButtonState(vekButton* button, i32 state)
    {
        (void)button;
        (void)state;
    }
    // Leaves the current room; the product's override then makes room n. -1 leaves for good.
    virtual void SwitchRoom(i32 roomNumber);

    void Run();
    bool IsQuitting() const { return quitFlag; }
    // Quitting, or the exit room is pending.
    bool IsLeaving() const;
    i32 GetNewRoomNum() const { return m_iPendingRoom; }
    i32 GetPrevRoomNum() const { return m_iPreviousRoom; }
    i32 GetCurrentRoomNum() const { return m_iCurrentRoom; }
    void SetCurrentRoomNum(i32 roomNumber) { m_iCurrentRoom = roomNumber; }
    void ChangeRoom(i32 roomNumber);
    void SetScript(vekScript* script);
    vekScript* GetScript() const { return m_poScript; }
    i32 GetTime() const { return gameTime; }
    // The application timer's tick count (0 before the application has a timer).
    i32 GetTicks() const;
    void UpdateColors(double factor);
    void SetKeyFocus(vekFeature* feature) { keyFocus = feature; }
    vekFeature* GetKeyFocus() const { return keyFocus; }
    // Appended planes are the new top; a box that is not modal stays below an open menu.
    void AddPlane(vekPlane* plane);
    void RemovePlane(vekPlane* plane);
    void DisposeChildPlanes(vekPlane* parent);
    void SetDialog(vekPlane* plane);
    vekPlane* GetDialog() const { return dialog; }
    void SetCapturePlane(vekPlane* plane) { capturePlane = plane; }
    vekPlane* GetCapturePlane() const { return capturePlane; }
    vekPlane* GetEventPlane(i32 x, i32 y, VWindow* window);
    vekPlane* PlaneAt(i32 x, i32 y, VWindow* window);
    void SetWindowTitle(const char* name);

    i32 GetWidth() const { return m_iWidth; }
    i32 GetHeight() const { return m_iHeight; }
    vekPlane* GetPlane(i32 index) const;
    i32 GetPlaneCount() const { return planes.Size(); }

    // Test hook: quit without asking once this many ticks have run (0: never).
    void SetQuitAfterTicks(i32 ticks) { m_iQuitAfterTicks = ticks; }
    // A modal loop's wait: until input arrives or the next tick is due. The ticks that pass
    // count toward the quit-after hook, and a quit signal quits, as between the frame's ticks.
    // True when the shell is quitting: the loop must then end. lastTick is the loop's own
    // reading, begun with GetTicks.
    bool WaitInModalLoop(i32& lastTick);

    // Bottom to top; planes.At(0) is always pMainPlane. A plane's destructor takes it out.
    vekList planes;
    vekPlane* pMainPlane = nullptr;
    // The mouse-button event builder detects double clicks only while this is set.
    bool doubleClickEnabled = true;

protected:
    // Called when no tick has passed: waits for input until the next tick is due, then pumps.
    void IdleUntilNextTick();
    void RunTick();
    // Quits without asking on a quit signal or once the quit-after hook's ticks have run.
    void CountTicksTowardQuit(i32 ticks);
    void PresentPlanes();
    void DeleteDisposedPlanes();
    void ReportFrameRate();
    void UpdateMousePositionTexts();

    i32 m_iPreviousReading = 0;
    i32 m_iLastReading = 0;
    i32 gameTime = 0;
    bool quitFlag = false;
    vekScript* m_poScript = nullptr;  // owned
    i32 m_iPendingRoom = -1;
    i32 m_iPreviousRoom = -1;
    i32 m_iCurrentRoom = -1;
    vekFeature* keyFocus = nullptr;
    vekPlane* dialog = nullptr;
    vekPlane* capturePlane = nullptr;
    i32 m_iWidth;
    i32 m_iHeight;
    i32 m_iQuitAfterTicks = 0;
    i32 m_iTicksRun = 0;
};

extern vekShell* VEKshell;

// Engine switches read by vekShell::Init from the settings file (all off by default).
struct vekEngineSwitches {
    bool runFullSpeed = false;
    bool showFrameRate = false;
    bool showBuildVersion = false;
    bool showMousePosition = false;
    bool logSoundNumbers = false;
    bool fullScreenRedraw = false;
    bool showMemoryStats = false;
};
extern vekEngineSwitches engineSwitches;

// Frame statistics: ticks run since the last frame-rate report and the tick count then.
extern i32 doitCount;
extern i32 lastReportTick;

// Debug texts, made and deleted by the room; null while their switch is off.
extern vekText* frameRateText;
extern vekText* buildVersionText;
extern vekText* mouseScreenText;
extern vekText* mouseClientText;
extern vekText* mouseDialogText;

// Fills a message text's "%s" places with first and second, in turn ("%%" is a percent sign).
// The texts come from a file, so nothing else in them is taken as a conversion.
void FormatTextWithStrings(char* buffer, i32 size, const char* format, const char* first,
                           const char* second = "");

// "%d doits.   OD%s %li": doits per second over the report interval, "FS" or "DR", overdraw.
void FormatFrameRateLine(char* buffer, i32 size, i32 doits, i32 elapsedTicks, bool fullScreenRedraw,
                         i64 redrawn, i64 sprites);
