#pragma once
// A computer declarer announces its contract (not in the Ramsch grand, whose contract is set)
// and then its announcements, if any, before play begins.
#include "card/TableScript.h"

class SkatDeclareContractScript : public TableScript {
public:
    void HandleState() override;
};
