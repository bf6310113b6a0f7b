// A glyph-sheet font ("FONT") on arbitrary bytes: the record is taken or refused whole, and every
// measurement of every character code, and the layout of a text of all of them, stays inside
// the glyph table.
#include "support/FuzzSupport.h"
#include "veklib/platform/Resource.h"
#include "veklib/platform/ResourceManager.h"
#include "veklib/platform/VApplication.h"
#include "veklib/vekFontSprite.h"
#include "veklib/vekText.h"

#include <string>

namespace {

// A font number whose row of the table has no picture of its own: it reads its "FONT" record.
constexpr u32 kSheetFont = 5;

ResourceManager& Manager()
{
    static ResourceManager* manager = [] {
        application = new VApplication;
        application->Init();
        return application->GetResourceManager();
    }();
    return *manager;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ResourceManager& manager = Manager();
    auto* record = new Resource(kResourceTypeFONT, kSheetFont, data, size, &manager);
    manager.AddResource(record);
    {
        vekText text;
        text.SetFont(static_cast<i32>(kSheetFont));
        std::string all;
        for (i32 c = 0; c < 256; ++c) {
            text.MapChar(c);
            text.CharWidth(c, (c + 1) & 0xFF);
            text.CharHeight(c);
            if (c != 0)
                all.push_back(static_cast<char>(c));
        }
        text.SetWidth(120);
        text.SetHeight(80);
        text.SetText(all.c_str());
        i32 width = 0, height = 0;
        text.MeasureText(nullptr, &width, &height);
        text.CountLines();
        text.GetSingleLineWidth();
        text.GetTextHeight();
    }
    manager.FreeResource(record);
    manager.Purge(0);
    return 0;
}
