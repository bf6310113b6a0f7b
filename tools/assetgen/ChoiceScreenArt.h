#pragma once
#include "Generators.h"

// The pictures of the screen that asks where to play. Each cel is drawn where it stands on the
// screen and placed by its margins.
// Two big picture buttons, two cels each (normal, hover): first=x,y,w,h label1= and
// second=x,y,w,h label2=.
bool ChoiceButtons(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
// A check box with its label, four cels unticked and four ticked: at=x,y label=.
bool ChoiceCheckBox(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
// A card turning over and over, cels=N of it: at=x,y (the card's corner on the canvas).
bool TurningCard(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
