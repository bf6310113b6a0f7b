/*
 * Two gates of start-up, each answering whether the program may go on. CheckStartupTexts looks
 * only at the loaded texts and needs neither the application nor the shell; CheckStartupData asks
 * the application's resource manager and the shell, so both objects must exist and the packs be
 * open. The second gate goes from the refused packs to the fonts to the main screen's pictures,
 * and the first failure ends it with a box about one file.
 */
#include "shell/StartupData.h"

#include "base/MessageBox.h"
#include "base/MessageTexts.h"
#include "shell/Shell.h"
#include "veklib/platform/Paths.h"
#include "veklib/platform/ResourceManager.h"
#include "veklib/platform/ResourceType.h"
#include "veklib/platform/TSprite.h"
#include "veklib/platform/VApplication.h"
#include "veklib/vekFontTable.h"
#include "veklib/vekShell.h"
#include "veklib/vekText.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr i32 kDataFileDamagedText = 500323;
constexpr i32 kProductTitleText = 3100001;
// Text 1 (what a missing text shows), the product's name, titles and file names, and the last
// text of the file.
constexpr i32 kStartupTexts[] = {1, 3100000, 3100001, 3100002, 3100004, 3100005, 3100006, 3199999};
// The glyph sheet every font row without a picture of its own falls back on.
constexpr i32 kFallbackSheet = 2;

// Answers false in every case, so a failed check can return this call directly.
bool ReportMissingOrDamaged(const std::string& path)
{
    char message[1024];
    const std::string shown = std::filesystem::path(path).lexically_normal().string();
    FormatTextWithStrings(message, sizeof message, GetText(kDataFileDamagedText), shown.c_str());
    ShowMessageBox(message, GetText(kProductTitleText), MB_OK);
    return false;
}

// A null name gives the program folder alone.
std::string InProgramFolder(const char* name) { return GetProgramFolder() + (name ? name : ""); }

bool IsFontDrawable(i32 font)
{
    vekText probe;
    probe.SetFont(font, -1, kDefaultTextColor);
    TSprite* glyphs = probe.GetGlyphSprite();
    return probe.GetFontKind() != kFontNone && glyphs && glyphs->GetData() && glyphs->GetNumLoops() > 0;
}

bool AreFontsDrawable()
{
    // The loop below skips rows whose imageNumber is 0, so the sheet they rely on is tested here
    // by itself.
    if (!IsFontDrawable(kFallbackSheet))
        return false;
    for (i32 font = 0; font < kFontTableSize; ++font)
        if (GetFontTableRow(font).imageNumber != 0 && !IsFontDrawable(font))
            return false;
    return true;
}

bool IsPictureThere(ResourceManager& manager, i32 view)
{
    // View 0 stands for no picture, and a screen without that part is not damaged.
    if (view == 0)
        return true;
    Resource* resource = manager.GetResource(kResourceTypeTEX, static_cast<u32>(view));
    auto* sprite = dynamic_cast<TSprite*>(resource);
    // The sprite is examined before the release, since it may not be used afterwards. The release
    // goes by the resource and not the cast, so one of the wrong type is given back too.
    const bool there = sprite && sprite->GetData() && sprite->GetNumLoops() > 0;
    if (resource)
        manager.ReleaseResource(resource);
    return there;
}

bool AreMainScreenPicturesThere(ResourceManager& manager)
{
    std::vector<i32> views = {shell->GetMainScreenPicture(), shell->GetMainScreenOverlayView(),
                              shell->GetMainScreenBackdropView(), shell->GetMainScreenDecorView()};
    for (i32 i = 0; i < shell->GetNumMainScreenButtons(); ++i)
        views.push_back(shell->GetMainScreenButtonView(i));
    if (shell->HasOnlinePlay())
        views.push_back(shell->GetOnlineAnimationView());
    for (i32 view : views)
        if (!IsPictureThere(manager, view))
            return false;
    return true;
}

}  // namespace

bool CheckStartupTexts()
{
    for (i32 number : kStartupTexts)
        if (!HasText(number)) {
            // The words are written out here because the text table is the very thing that failed.
            ShowMessageBox("String file (strings.txt) is damaged. Unable to run.", "Error", MB_OK);
            return false;
        }
    return true;
}

bool CheckStartupData()
{
    ResourceManager* manager = application ? application->GetResourceManager() : nullptr;
    if (!manager || !shell)
        return false;
    // Refused packs come first: otherwise a later check could blame the font or product pack for
    // what another file lacks.
    if (!manager->GetRefusedPrfs().empty())
        return ReportMissingOrDamaged(manager->GetRefusedPrfs().front());
    if (!AreFontsDrawable())
        return ReportMissingOrDamaged(InProgramFolder(shell->GetFontPrfName()));
    if (!AreMainScreenPicturesThere(*manager))
        return ReportMissingOrDamaged(InProgramFolder(shell->GetPrfName()));
    return true;
}
