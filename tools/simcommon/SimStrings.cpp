/*
 * Ties LoadStrings to FreeStrings, which runs only after a successful load.
 */
#include "SimStrings.h"

#include "base/MessageTexts.h"

SimStrings::SimStrings() : m_loaded(LoadStrings()) {}

SimStrings::~SimStrings()
{
    if (m_loaded)
        FreeStrings();
}
