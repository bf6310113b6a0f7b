#pragma once
// The application object as far as a test needs it: a settings file and a generator, both
// owned, installed as `application` for the test's lifetime.
#include "veklib/platform/Random.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VIniFile.h"

class TestApplication : public VApplication {
public:
    explicit TestApplication(VIniFile* settings = nullptr, Random* random = nullptr)
    {
        m_poSettingsFile = settings;
        m_poRandom = random;
        application = this;
    }
    ~TestApplication() override
    {
        application = nullptr;
        delete m_poSettingsFile;
        delete m_poRandom;
    }
};
