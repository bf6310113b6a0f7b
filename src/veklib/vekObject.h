#pragma once

// Root of the engine classes: any engine object can be deleted through a vekObject pointer.
class vekObject {
public:
    virtual ~vekObject() = default;
};
