// strings.txt on arbitrary bytes: the table is built, and every look-up (expansions and copies
// included) answers a terminated text, for the numbers the file names and for some it does not.
#include "support/FuzzSupport.h"

#include <algorithm>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    MemoryFile file(data, size);
    if (file.IsReady() && LoadStringsFromFile(file.Path().c_str())) {
        std::vector<i32> numbers = {1, 3100000, 3100001, 3199999, 0, -1, 2147483647};
        // Numbers the bytes themselves may name, as decimal text after a name.
        for (std::size_t at = 0; at + 4 <= size && numbers.size() < 64; at += 7) {
            i32 n = 0;
            std::memcpy(&n, data + at, sizeof n);
            numbers.push_back(n % 4000000);
        }
        for (i32 number : numbers) {
            const char* text = GetText(number);
            FuzzCheck(text != nullptr);
            const std::size_t length = std::strlen(text);
            char copy[12];
            GetTextCopy(number, copy, 10);
            FuzzCheck(std::strncmp(copy, text, 10) == 0 && std::strlen(copy) == std::min<std::size_t>(length, 10));
            HasText(number);
        }
    }
    FreeStrings();
    return 0;
}
