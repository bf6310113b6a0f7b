/*
 * Each of two states switches the edit box's caret, then hands over to the other after waiting.
 */
#include "veklib/vekTextCaretScript.h"

#include "veklib/vekText.h"

void CaretScript::HandleState()
{
    switch (GetState()) {
    case 0:
        m_poEditBox->ShowCaret(true);
        SetValueAndWait(1, 30);
        break;
    case 1:
        m_poEditBox->ShowCaret(false);
        SetValueAndWait(0, 30);
        break;
    default:
        break;
    }
}
