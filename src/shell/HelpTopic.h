#pragma once
#include "base/Types.h"

// The topic of the help contents (the help file itself, unless a page of its own exists).
constexpr i32 kHelpContentsTopic = 1;

// Opens the help pages at a topic: the page "<topic>.html" beside the help file when there is
// one, else the help file itself. Full screen is left for the while (the next activation
// returns to it). A page that is missing, or an opener that cannot start, is told to the player.
void ShowHelpTopic(i32 topicId);
// The page that ShowHelpTopic opens for a topic.
void GetHelpTopicPath(i32 topicId, char* path, i32 size);
// The box for an opener that started but ended in failure (no browser answered): it names
// what was to be opened, so that the player can open it by hand. Installed at start-up.
void TellOpenerFailure(const char* argument);
