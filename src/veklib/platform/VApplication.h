#pragma once
#include "veklib/platform/Object.h"

class VIniFile;
class Random;

// The platform layer's root object: one exists for the life of the program.
class VApplication : public Object {
public:
    VApplication() = default;

    // The product's settings file (section "Settings"), null until the application has made it.
    VIniFile* GetIniFile() const { return m_poSettingsFile; }
    // The program's own random generator, null until the application has made it.
    Random* GetRandom() const { return m_poRandom; }

protected:
    VIniFile* m_poSettingsFile = nullptr;  // owned
    Random* m_poRandom = nullptr;          // owned
};

extern VApplication* application;
