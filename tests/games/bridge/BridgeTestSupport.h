#pragma once
#include "base/Assert.h"
#include "base/Types.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

// Records every assertion while it lives, so a test can say exactly which checks reported.
class BridgeAssertLog {
public:
    BridgeAssertLog()
    {
        Entries().clear();
        SetAssertObserver([](const char* expression, const char*, int) { Entries().push_back(expression); });
    }
    ~BridgeAssertLog() { SetAssertObserver(nullptr); }
    BridgeAssertLog(const BridgeAssertLog&) = delete;
    BridgeAssertLog& operator=(const BridgeAssertLog&) = delete;

    // The assertions reported since the last Take, in order.
    std::vector<std::string> Take()
    {
        std::vector<std::string> taken;
        taken.swap(Entries());
        return taken;
    }

private:
    static std::vector<std::string>& Entries()
    {
        static std::vector<std::string> entries;
        return entries;
    }
};

// A value made from a raw byte, for the bytes the model's own operations never make.
template <class T>
T BridgeFromByte(u8 byte)
{
    return std::bit_cast<T>(byte);
}
