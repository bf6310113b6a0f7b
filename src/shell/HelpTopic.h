#pragma once
#include "base/Types.h"

// Opens the help pages at a topic: the page "<topic>.html" beside the help file when there is
// one, else the help file itself. Full screen is left for the while (the next activation
// returns to it).
void ShowHelpTopic(i32 topicId);
// The page that ShowHelpTopic opens for a topic.
void GetHelpTopicPath(i32 topicId, char* path, i32 size);
