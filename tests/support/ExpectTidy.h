#pragma once
// A dialog on the table as a player sees it: each finding of the text-fit check is a failure.
#include "support/TextFit.h"

#include <gtest/gtest.h>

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

// The same with the mouse over each control in turn, so that each help text is laid out too.
inline void ExpectTidyWhileHovering(vekPlane* dialog, const std::string& name)
{
    for (const std::string& finding : textfit::FindOverflowsWhileHovering(dialog, name))
        ADD_FAILURE() << finding;
}
