#pragma once
// The four short scripts of a Memory Match turn and grid, each run as the room script's
// sub-script: a match fades the cards away, a miss shows them a moment and turns them face down,
// the peek shows its picture and the banner before the faces, and the blackout darkens the grid
// and plays its picture through.
#include "veklib/vekScript.h"

class vekProp;
class vekView;

class MatchScript : public vekScript {
public:
    void HandleState() override;
};

class NoMatchScript : public vekScript {
public:
    void HandleState() override;
};

class PeekScreenScript : public vekScript {
public:
    PeekScreenScript();
    ~PeekScreenScript() override;
    void HandleState() override;

    vekView* GetPicture() const { return m_picture; }

private:
    vekView* m_picture;
};

class BlackOutScript : public vekScript {
public:
    ~BlackOutScript() override;
    void HandleState() override;

    vekProp* GetPicture() const { return m_picture; }

private:
    vekProp* m_picture = nullptr;
};
