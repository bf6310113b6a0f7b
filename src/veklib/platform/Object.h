#pragma once
#include "base/Types.h"

// Root of the platform classes; each instance gets an id from a creation counter.
extern i32 objectsCreated;
extern i32 objectsAlive;

class Object {
public:
    Object() : m_iObjectID(++objectsCreated) { ++objectsAlive; }
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object()
    {
        --objectsAlive;
        m_iObjectID = 0;
    }
    i32 GetObjectID() const { return m_iObjectID; }

private:
    i32 m_iObjectID;
};
