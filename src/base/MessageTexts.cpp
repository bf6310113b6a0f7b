/*
 * Loads strings.txt into one buffer, cuts it into zero-terminated texts in place and answers
 * lookups by number from a sorted index into that buffer. A lookup runs from GetTextByNumber
 * through StoredText to the binary search in FindStored, and goes on to Expand when the text holds
 * a percent sign. The state is global to the file, and a successful load or FreeStrings ends the
 * life of stored texts handed out earlier. The dialogs text is a second buffer with the same load
 * and free pattern but no parsing.
 */
#include "base/MessageTexts.h"
#include "base/MessageBox.h"
#include "base/Assert.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct TextRecord {
    i32 number;
    const char* text;
};

constexpr i32 kProductName = 3100000;
constexpr i32 kProductTitle = 3100001;
constexpr i32 kExpansionBuffers = 3;
constexpr size_t kExpansionChars = 2047;
constexpr const char* kSource = "card\\shell\\util";

// Owns the characters; the records only point into it, so the two are replaced and freed together.
char* stringsBuffer = nullptr;
TextRecord* records = nullptr;
i32 recordCount = 0;

char expansion[kExpansionBuffers][kExpansionChars + 1];
// Starts at the last buffer so that the first expansion lands in buffer 0. An expanded text stays
// intact through the next two expansions and is overwritten by the third.
i32 lastExpansion = kExpansionBuffers - 1;

const char* (*productTitleHook)() = nullptr;
const char* (*gameTitleHook)() = nullptr;

char* dialogsBuffer = nullptr;

// Neither a reload nor FreeStrings resets these two, so they cover the whole run.
i32 missingTexts = 0;
i32 lastMissingText = 0;

inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }
inline bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// The executable's folder with its trailing '/'; "" when it cannot be told.
std::string ProgramFolder()
{
    char path[4096];
    // readlink writes no terminating zero, so the string below is built from the returned length.
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return {};
    std::string folder(path, static_cast<size_t>(n));
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, which leaves the empty folder.
    return folder.substr(0, folder.rfind('/') + 1);
}

std::string ParentFolder(const std::string& folder)
{
    if (folder.size() < 2)
        return folder;
    // The search starts before the trailing slash, else it would find that one: "/opt/game/" gives
    // "/opt/".
    size_t slash = folder.rfind('/', folder.size() - 2);
    return slash == std::string::npos ? std::string() : folder.substr(0, slash + 1);
}

// The whole of a regular file in a new zero-terminated buffer, or null.
char* ReadWholeFile(const char* path, size_t* size)
{
    int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat st;
    char* buffer = nullptr;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size < INT32_MAX) {
        size_t length = static_cast<size_t>(st.st_size);
        buffer = new (std::nothrow) char[length + 1];
        size_t got = 0;
        // read may deliver less than asked, so it is repeated. An error or an early end keeps what
        // has come so far, and size reports that amount.
        while (buffer && got < length) {
            ssize_t n = read(fd, buffer + got, length - got);
            if (n <= 0)
                break;
            got += static_cast<size_t>(n);
        }
        if (buffer) {
            buffer[got] = 0;
            *size = got;
        }
    }
    close(fd);
    return buffer;
}

// The number as atol reads it: an optional sign, then digits up to the first other character.
// A value outside 32 bits makes the line unreadable.
bool ParseNumber(const char* p, const char* end, i32* number)
{
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-'))
        negative = *p++ == '-';
    i64 value = 0;
    for (; p < end && *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        // One past INT32_MAX is let through because -2147483648 needs it; the check after the sign
        // is applied refuses it as a positive. Stopping here also keeps a long row of digits from
        // overflowing value.
        if (value > INT32_MAX + i64{1})
            return false;
    }
    value = negative ? -value : value;
    if (value > INT32_MAX)
        return false;
    *number = static_cast<i32>(value);
    // A word without digits gives 0 and still counts as readable.
    return true;
}

// Indexes the buffer in place. Scans stop at the line end and the buffer end; a line without a
// blank-separated name, number and text is skipped.
void ParseStrings(char* buffer, size_t size)
{
    char* p = buffer;
    char* const end = buffer + size;
    auto skipLine = [&] {
        while (p < end && !IsLineEnd(*p))
            ++p;
    };
    auto skipWord = [&] {
        while (p < end && !IsBlank(*p) && !IsLineEnd(*p))
            ++p;
    };
    auto skipBlanks = [&] {
        while (p < end && IsBlank(*p))
            ++p;
    };
    auto atLineEnd = [&] { return p >= end || IsLineEnd(*p); };

    while (true) {
        while (p < end && (IsBlank(*p) || IsLineEnd(*p)))
            ++p;
        if (p >= end)
            break;
        // Only a line whose first non-blank character is a capital A to Z is an entry; any other
        // is passed over whole.
        if (*p < 'A' || *p > 'Z') {
            skipLine();
            continue;
        }
        skipWord();
        skipBlanks();
        if (atLineEnd())
            continue;
        const char* numberStart = p;
        skipWord();
        if (atLineEnd())
            continue;
        i32 number = 0;
        if (!ParseNumber(numberStart, p, &number)) {
            skipLine();
            continue;
        }
        skipBlanks();
        char* text = p;
        // Both replacements keep the length, so they work in place. Leading blanks were skipped
        // above, so '^' is how a text starts with a space.
        for (; p < end && !IsLineEnd(*p); ++p) {
            if (*p == '|')
                *p = '\n';
            else if (*p == '^')
                *p = ' ';
        }
        // The zero replaces the line end; with "\r\n" the leftover "\n" is skipped at the top of
        // the loop. A last line without a line end is closed by the zero ReadWholeFile put behind
        // the data.
        if (p < end)
            *p++ = 0;
        // The index has room: each entry uses up one line, and the table has a place for every
        // line.
        records[recordCount++] = {number, text};
    }
}

const char* FindStored(i32 number)
{
    // Needs the records sorted by number. An empty table makes high -1, so the loop does not run.
    i32 low = 0;
    i32 high = recordCount - 1;
    while (low <= high) {
        i32 middle = low + (high - low) / 2;
        if (records[middle].number == number)
            return records[middle].text;
        if (records[middle].number < number)
            low = middle + 1;
        else
            high = middle - 1;
    }
    return nullptr;
}

// The stored text of a number: a missing one is reported and answers text 1, or "" when text 1
// is missing too; "~" is the empty text.
const char* StoredText(i32 number)
{
    const char* text = FindStored(number);
    if (!text) {
        ++missingTexts;
        lastMissingText = number;
        Assert("iStringIndex != -1", kSource, __LINE__);
        text = FindStored(1);
        if (!text)
            return "";
    }
    return std::strcmp(text, "~") == 0 ? "" : text;
}

const char* ProductTitle()
{
    // Once a hook is set, a null from it means the empty title, not the stored text.
    if (productTitleHook) {
        const char* title = productTitleHook();
        return title ? title : "";
    }
    return StoredText(kProductTitle);
}

const char* GameTitle()
{
    const char* title = gameTitleHook ? gameTitleHook() : nullptr;
    return title ? title : "";
}

const char* Expand(const char* text)
{
    lastExpansion = (lastExpansion + 1) % kExpansionBuffers;
    char* out = expansion[lastExpansion];
    size_t n = 0;
    bool expanded = false;
    auto put = [&](char c) {
        if (n < kExpansionChars)
            out[n++] = c;
    };
    for (const char* s = text; *s && n < kExpansionChars; ++s) {
        if (*s != '%') {
            put(*s);
            continue;
        }
        if (s[1] == 0) {
            put('%');
            break;
        }
        const char* insert = nullptr;
        switch (s[1]) {
        case 'P': insert = ProductTitle(); break;
        case 'p': insert = StoredText(kProductName); break;
        case 'g': insert = GameTitle(); break;
        case 'k': insert = "\xA9"; break;
        case 'r': insert = "\xAE"; break;
        default: break;
        }
        // Steps over the code letter. An unknown code is copied as it stands, so "50% off" keeps
        // the '%' and the blank after it, and "%%" stays two signs.
        ++s;
        if (insert) {
            expanded = true;
            // Inserted characters go straight to the output, so a '%' inside a title is not
            // expanded again.
            while (*insert)
                put(*insert++);
        } else {
            put('%');
            put(*s);
        }
    }
    out[n] = 0;
    // When nothing was inserted the stored text itself is the answer, at its full length; an
    // expanded one is cut at 2,047 characters.
    return expanded ? out : text;
}

}  // namespace

bool LoadStringsFromFile(const char* path)
{
    size_t size = 0;
    char* buffer = ReadWholeFile(path, &size);
    if (!buffer)
        return false;
    // One place per line end, plus one for a last line without any; "\r\n" counts twice, which
    // only makes the table larger.
    size_t lines = 1 + static_cast<size_t>(std::count_if(buffer, buffer + size, IsLineEnd));
    auto* table = new (std::nothrow) TextRecord[lines];
    if (!table) {
        delete[] buffer;
        return false;
    }
    // The old texts go only after both allocations have succeeded, so a failed load leaves them
    // usable. This also sets recordCount to 0, where ParseStrings starts filling.
    FreeStrings();
    stringsBuffer = buffer;
    records = table;
    ParseStrings(buffer, size);
    // Texts lie in the buffer in file order, so the address breaks ties: the first line of a
    // number wins and later lines with the same number are dropped.
    std::sort(records, records + recordCount, [](const TextRecord& a, const TextRecord& b) {
        return a.number != b.number ? a.number < b.number : a.text < b.text;
    });
    auto last = std::unique(records, records + recordCount,
                            [](const TextRecord& a, const TextRecord& b) { return a.number == b.number; });
    recordCount = static_cast<i32>(last - records);
    return true;
}

bool LoadStrings()
{
    const std::string folder = ProgramFolder();
    if (LoadStringsFromFile((folder + "strings.txt").c_str()) ||
        LoadStringsFromFile((ParentFolder(folder) + "strings.txt").c_str()))
        return true;
    ShowMessageBox("String file (strings.txt) not found. Unable to run.", "Error", MB_OK);
    return false;
}

void FreeStrings()
{
    delete[] stringsBuffer;
    delete[] records;
    stringsBuffer = nullptr;
    records = nullptr;
    recordCount = 0;
}

const char* GetText(i32 number) { return GetTextByNumber(number); }

bool HasText(i32 number) { return FindStored(number) != nullptr; }

i32 CountMissingTexts() { return missingTexts; }

i32 LastMissingText() { return lastMissingText; }

const char* GetTextByNumber(i32 number)
{
    const char* text = StoredText(number);
    // A text without '%' is answered as a pointer into the strings buffer, so it outlives later
    // expansions.
    return std::strchr(text, '%') ? Expand(text) : text;
}

const char* GetTextCopy(i32 number, char* buffer, i32 maxChars)
{
    const char* text = GetTextByNumber(number);
    if (!buffer || maxChars < 0)
        return text;
    if (std::strlen(text) > static_cast<size_t>(maxChars))
        Assert("strlen(buf) <= (unsigned int)maxChars", kSource, __LINE__);
    std::strncpy(buffer, text, static_cast<size_t>(maxChars));
    // strncpy adds no zero when the text fills maxChars, so it is set here.
    buffer[maxChars] = 0;
    return text;
}

void SetProductTitleHook(const char* (*productTitle)()) { productTitleHook = productTitle; }

void SetGameTitleHook(const char* (*gameTitle)()) { gameTitleHook = gameTitle; }

bool LoadDialogsFromFile(const char* path)
{
    size_t size = 0;
    char* buffer = ReadWholeFile(path, &size);
    if (!buffer) {
        ShowMessageBox("Dialog Resource file (dialogs.txt) not found.  Unable to run.", "Error", MB_OK);
        return false;
    }
    FreeDialogs();
    dialogsBuffer = buffer;
    return true;
}

bool LoadDialogs() { return LoadDialogsFromFile((ProgramFolder() + "dialogs.txt").c_str()); }

void FreeDialogs()
{
    delete[] dialogsBuffer;
    dialogsBuffer = nullptr;
}

const char* GetDialogsText() { return dialogsBuffer ? dialogsBuffer : ""; }
