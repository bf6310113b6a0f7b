// The product's own settings pages, which the setup wizard pages through: speech and how much
// the computer characters talk, animations and music, and a closing page of text.
#include "card/CardShell.h"

#include "base/MessageTexts.h"
#include "shell/Player.h"
#include "veklib/vekCheckBox.h"
#include "veklib/vekPlane.h"
#include "veklib/vekSlider.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr i32 kNumPages = 3;
// Page 0 shows this picture and the next pages the numbers after it, up to 3100252.
constexpr i32 kFirstPicture = 3100250;
// The pages' pictures and texts take ids of their own, clear of the wizard's controls.
constexpr i32 kPictureIdBase = 1000;
constexpr i32 kTextIdBase = 1100;  // + page x 100 + the text's place on the page
// Upper limit of text places on a page, which SetPageShown walks in full. Page 0 uses nine, three
// of them for the slider's captions. A page with more than 20 would have texts that are not shown
// or hidden with it.
constexpr i32 kTextsPerPage = 20;
constexpr i32 kChattinessSlider = 0;

constexpr i32 kColumnX = 180;
constexpr i32 kColumnWidth = 290;
constexpr i32 kFirstY = 40;
constexpr i32 kGap = 6;

// What a page holds, top to bottom: a text, a check box (by its place after the first id) or
// the chattiness slider with its three captions.
enum class Item { kHeading, kText, kCheckBox, kSlider };
struct PageItem {
    Item kind;
    // For the slider this is the first of three consecutive numbers: 3100044 is the caption above,
    // 3100045 and 3100046 the ones at its ends.
    i32 text;
    // Read for check boxes only: 0 is speech, 1 animations, 2 music. The `ticked` array and
    // ApplySettingsPage rely on the same order.
    i32 checkBox;
};

// The order here is the order on the screen, so the text numbers need not ascend.
constexpr PageItem kPage0[] = {
    {Item::kHeading, 3100037, 0}, {Item::kText, 3100038, 0},     {Item::kText, 3100039, 0},
    {Item::kCheckBox, 3100043, 0}, {Item::kText, 3100040, 0},    {Item::kSlider, 3100044, 0},
    {Item::kText, 3100041, 0},    {Item::kText, 3100042, 0},
};
constexpr PageItem kPage1[] = {
    {Item::kHeading, 3100047, 0}, {Item::kText, 3100048, 0},     {Item::kCheckBox, 3100051, 1},
    {Item::kText, 3100049, 0},    {Item::kCheckBox, 3100052, 2}, {Item::kText, 3100050, 0},
};
constexpr PageItem kPage2[] = {
    {Item::kHeading, 3100053, 0},
    {Item::kText, 3100054, 0},
    {Item::kText, 3100055, 0},
};

struct Page {
    const PageItem* items;
    i32 count;
};
constexpr Page kPages[kNumPages] = {
    {kPage0, static_cast<i32>(std::size(kPage0))},
    {kPage1, static_cast<i32>(std::size(kPage1))},
    {kPage2, static_cast<i32>(std::size(kPage2))},
};

// Page 2, place 1 gives 1100 + 200 + 1 = 1301. The step of 100 keeps the pages' ids apart.
i32 TextId(i32 page, i32 place) { return kTextIdBase + page * 100 + place; }

// A text as high as its lines; answers its bottom.
i32 AddFittedText(vekPlane* plane, i32 id, i32 textNumber, i32 font, i32 y)
{
    vekText* text = plane->AddText(nullptr, id, GetText(textNumber), font, kColumnWidth, 200, kColumnX, y, 2,
                                   kAlignLeft | kAlignTop, -1);
    if (!text)
        return y;
    // The text is made 200 high first and then cut to the lines it really takes at the column's
    // width. At least one line is counted, so an empty text still keeps a row. Three lines of 14
    // from y 40 end at 82, and the caller's gap puts the next item at 88.
    const i32 lines = text->CountLines() > 0 ? text->CountLines() : 1;
    text->SetHeight(lines * text->GetLineHeight());
    return y + text->GetHeight();
}

void SetPageShown(vekPlane* plane, i32 page, i32 firstCheckBoxId, bool shown)
{
    // Accepts null, so places with no text and controls that could not be made are passed over.
    auto show = [shown](vekFeature* feature) {
        if (feature)
            feature->SetVisible(shown);
    };
    show(plane->GetView(kPictureIdBase + page));
    for (i32 place = 0; place < kTextsPerPage; ++place)
        show(plane->GetText(TextId(page, place)));
    // The ids of check boxes and slider do not tell their page, so they are found through the
    // page's item list.
    for (i32 i = 0; i < kPages[page].count; ++i) {
        const PageItem& item = kPages[page].items[i];
        if (item.kind == Item::kCheckBox)
            show(plane->GetCheckBox(firstCheckBoxId + item.checkBox));
        else if (item.kind == Item::kSlider)
            show(plane->GetSlider(kChattinessSlider));
    }
}

bool IsChecked(vekPlane* plane, i32 id)
{
    vekCheckBox* box = plane->GetCheckBox(id);
    // A missing box counts as not ticked.
    return box && box->IsChecked();
}

}  // namespace

void CardShell::BuildSettingsPage(vekPlane* plane, i32 firstCheckBoxId, Player* player)
{
    if (!plane || !player)
        return;
    const GameSettings* settings = player->GetGameSettings();
    const bool ticked[3] = {settings->speechOn != 0, settings->animationsOn != 0, settings->musicOn != 0};
    // All pages are built at once on the same plane, one over the other; ShowSettingsTab then
    // picks the one to be seen.
    for (i32 page = 0; page < kNumPages; ++page) {
        plane->AddView(nullptr, kPictureIdBase + page, kFirstPicture + page, 0, 0, 1, 0, 255, false);
        i32 y = kFirstY;
        i32 place = 0;
        for (i32 i = 0; i < kPages[page].count; ++i) {
            const PageItem& item = kPages[page].items[i];
            switch (item.kind) {
            case Item::kHeading:
                // Only texts use up a place, so check boxes leave no holes in the text ids.
                y = AddFittedText(plane, TextId(page, place++), item.text, 72, y) + kGap;
                break;
            case Item::kText:
                y = AddFittedText(plane, TextId(page, place++), item.text, 31, y) + kGap;
                break;
            case Item::kCheckBox: {
                vekCheckBox* box = plane->AddCheckBox(nullptr, firstCheckBoxId + item.checkBox, 3300201, kColumnX, y,
                                                      2, GetText(item.text), 31, 69, 66, -1, 20, 0);
                if (box && ticked[item.checkBox])
                    box->Check();
                // A check box row has a fixed height: the next item starts 22 + 6 = 28 lower.
                y += 22 + kGap;
                break;
            }
            case Item::kSlider: {
                // The three captions take three places in a row, and the lower two sit at y + 43,
                // inside the 60 reserved below.
                plane->AddText(nullptr, TextId(page, place++), GetText(item.text), 72, 212, 20, kColumnX + 2, y + 2,
                               2, kAlignHCenter | kAlignVCenter, -1);
                vekSlider* slider = plane->AddSlider(nullptr, kChattinessSlider, 3300211, kColumnX, y, 2, 3300212, 20,
                                                     -2, 198, 1, 0, 10);
                plane->AddText(nullptr, TextId(page, place++), GetText(item.text + 1), 31, 61, 15, kColumnX + 7,
                               y + 43, 2, kAlignLeft | kAlignVCenter, -1);
                plane->AddText(nullptr, TextId(page, place++), GetText(item.text + 2), 31, 100, 15, kColumnX + 111,
                               y + 43, 2, kAlignRight | kAlignVCenter, -1);
                if (slider)
                    slider->SetValue(settings->chattiness, true);
                y += 60 + kGap;
                break;
            }
            }
        }
    }
}

void CardShell::ShowSettingsTab(vekPlane* plane, i32 tab, i32 firstCheckBoxId)
{
    if (!plane)
        return;
    // Tabs count from 0 here, and a number outside 0 to 2 hides every page.
    for (i32 page = 0; page < kNumPages; ++page)
        SetPageShown(plane, page, firstCheckBoxId, page == tab);
}

void CardShell::ApplySettingsPage(vekPlane* plane, i32 firstCheckBoxId, Player* player)
{
    if (!plane || !player)
        return;
    GameSettings* settings = player->GetGameSettings();
    // The controls of hidden pages stay on the plane, so all three pages are read whichever one is
    // showing.
    settings->speechOn = IsChecked(plane, firstCheckBoxId) ? 1 : 0;
    settings->animationsOn = IsChecked(plane, firstCheckBoxId + 1) ? 1 : 0;
    settings->musicOn = IsChecked(plane, firstCheckBoxId + 2) ? 1 : 0;
    // Without a slider the old chattiness stays, unlike the check boxes, where a missing one
    // stores 0. The value is held to 0 to 10 before it is narrowed to i8.
    if (vekSlider* slider = plane->GetSlider(kChattinessSlider))
        settings->chattiness = static_cast<i8>(std::clamp(slider->GetValue(), 0, 10));
}
