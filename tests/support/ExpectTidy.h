#pragma once
// A dialog on the table as a player sees it: each finding of the text-fit check is a failure.
#include "card/TrickReviewLegend.h"
#include "support/TextFit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// The review of tricks: its pictures have the wide wood frame, 8 pixels; its title stands in the
// title band, which starts there.
constexpr i32 kReviewFrame = 8;

// frame: how far in from each edge the dialog picture's frame and gold rule reach.
inline void ExpectTidy(vekPlane* dialog, const std::string& name, i32 frame = kDialogInset)
{
    for (const std::string& finding : textfit::FindOverflows(dialog, name, frame))
        ADD_FAILURE() << finding;
    for (const std::string& finding : textfit::FindOffStyleFrames(dialog, name))
        ADD_FAILURE() << finding;
}

// The text breaks evenly: no line holds a lone word of a longer sentence.
inline void ExpectEvenBreaks(vekText* text, const std::string& name)
{
    for (const std::string& finding : textfit::FindLoneWords(text, name))
        ADD_FAILURE() << finding;
}

// The same with the mouse over each control in turn, so that each help text is laid out too.
inline void ExpectTidyWhileHovering(vekPlane* dialog, const std::string& name)
{
    for (const std::string& finding : textfit::FindOverflowsWhileHovering(dialog, name))
        ADD_FAILURE() << finding;
}

// A dialog's title stands centred across the dialog and within its title band (from `bandTop`
// to `bandBottom`), as the shell's titles do.
inline void ExpectTitleCentred(vekPlane* dialog, vekText* title, i32 bandTop, i32 bandBottom, const std::string& name)
{
    ASSERT_TRUE(dialog && title) << name;
    EXPECT_TRUE(title->GetAlignment() & kAlignHCenter) << name << ": the title is not centred";
    // The dialog's texts stand in its own coordinates.
    const i32 left = title->GetLeft(), top = title->GetTop();
    const i32 right = left + title->GetBoxWidth();
    EXPECT_LE(std::abs(left + right - dialog->GetWidth()), 1) << name << ": the title's box is off the middle";
    EXPECT_GE(top, bandTop) << name;
    EXPECT_LE(top + title->GetBoxHeight(), bandBottom) << name;
}

// The key to a review's marks shows both marks with their words inside the trick's panel.
inline void ExpectLegendInPanel(const TrickReviewLegend& legend, const vekFeature* panel, const std::string& name)
{
    const Rect& p = panel->GetRect();
    for (i32 i = 0; i < 2; ++i)
        for (const vekFeature* part : {static_cast<const vekFeature*>(legend.GetMark(i)),
                                       static_cast<const vekFeature*>(legend.GetWord(i))}) {
            ASSERT_TRUE(part) << name;
            const Rect& r = part->GetRect();
            EXPECT_TRUE(part->IsVisible()) << name << ": legend part " << i;
            EXPECT_TRUE(r.left >= p.left && r.right <= p.right && r.top >= p.top && r.bottom <= p.bottom)
                << name << ": legend part " << i << " leaves the trick's panel";
        }
}
