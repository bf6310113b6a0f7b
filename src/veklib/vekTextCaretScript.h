#pragma once
#include "veklib/vekScript.h"

class vekText;

// Blinks an edit box's caret: 30 ticks on, 30 ticks off. It runs on the box's caret prop and
// keeps the box, not a client.
class CaretScript : public vekScript {
public:
    explicit CaretScript(vekText* editBox) : m_poEditBox(editBox) {}

    void HandleState() override;

private:
    vekText* m_poEditBox;
};
