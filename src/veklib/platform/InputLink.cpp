/*
 * Keeps the current input link in a pointer that is never null, so GetInputLink can dereference it
 * unchecked.
 */
#include "veklib/platform/InputLink.h"

namespace {
InputLink g_dropAll;
InputLink* g_link = &g_dropAll;
}  // namespace

void SetInputLink(InputLink* link) { g_link = link ? link : &g_dropAll; }

InputLink& GetInputLink() { return *g_link; }
