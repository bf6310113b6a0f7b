#pragma once
#include "Generators.h"

#include <string>

// The dialog widgets' pictures: scroll and spin arrows, list thumbs, list and spin-box frames,
// the selected row's highlight, the slider's ruler and thumb and the drop-list button. Null for
// a name that is none of them.
Generator FindWidgetGenerator(const std::string& name);
