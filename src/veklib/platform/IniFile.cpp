#include "veklib/platform/IniFile.h"
#include "veklib/platform/AtomicFile.h"
#include "base/DebugOutput.h"
#include "veklib/platform/Paths.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>


namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// One line of the file: [begin, end) is its text without the line break, next the start of the
// following line.
struct Line {
    size_t begin = 0;
    size_t end = 0;
    size_t next = 0;
};

class LineReader {
public:
    explicit LineReader(const std::string& text) : m_text(text) {}

    bool Read(Line& line)
    {
        if (m_pos >= m_text.size())
            return false;
        line.begin = m_pos;
        size_t lf = m_text.find('\n', m_pos);
        if (lf == std::string::npos) {
            line.end = line.next = m_text.size();
        } else {
            line.end = lf;
            line.next = lf + 1;
        }
        if (line.end > line.begin && m_text[line.end - 1] == '\r')
            --line.end;
        m_pos = line.next;
        return true;
    }

    std::string_view Text(const Line& line) const
    {
        return std::string_view(m_text).substr(line.begin, line.end - line.begin);
    }

private:
    const std::string& m_text;
    size_t m_pos = 0;
};

// The name of a section header line, or false when the line is not one.
bool SectionName(std::string_view text, std::string_view& name)
{
    text = Trim(text);
    if (text.empty() || text.front() != '[')
        return false;
    text.remove_prefix(1);
    size_t close = text.find(']');
    name = Trim(close == std::string_view::npos ? text : text.substr(0, close));
    return true;
}

// Splits a key line; comments and lines without '=' are not key lines. valueStart is the
// offset of the value within the untrimmed line.
bool KeyLine(std::string_view text, std::string_view& key, std::string_view& value,
             size_t& valueStart)
{
    std::string_view trimmed = Trim(text);
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '[')
        return false;
    size_t eq = text.find('=');
    if (eq == std::string_view::npos)
        return false;
    key = Trim(text.substr(0, eq));
    valueStart = eq + 1;
    while (valueStart < text.size() && IsBlank(text[valueStart]))
        ++valueStart;
    value = Trim(text.substr(valueStart));
    return true;
}

struct Found {
    bool section = false;
    Line header;
    bool key = false;
    Line keyLine;
    size_t valueStart = 0;   // within keyLine
    std::string_view value;  // trimmed value of the key
    bool anyKey = false;
    Line lastKeyLine;  // the section's last key line, when anyKey
};

Found Find(const std::string& text, std::string_view section, std::string_view key)
{
    Found f;
    LineReader reader(text);
    Line line;
    bool inSection = false;
    while (reader.Read(line)) {
        std::string_view lineText = reader.Text(line);
        std::string_view name;
        if (SectionName(lineText, name)) {
            if (inSection)
                break;  // only the first section of that name counts
            if (SameName(name, section)) {
                inSection = f.section = true;
                f.header = line;
            }
            continue;
        }
        if (!inSection)
            continue;
        std::string_view k, v;
        size_t valueStart;
        if (!KeyLine(lineText, k, v, valueStart))
            continue;
        f.anyKey = true;
        f.lastKeyLine = line;
        if (SameName(k, key)) {
            f.key = true;
            f.keyLine = line;
            f.valueStart = valueStart;
            f.value = v;
            break;
        }
    }
    return f;
}

// Text with a header of the section: no zero byte, which no text of settings holds.
bool IsSettingsText(const std::string& text, std::string_view section)
{
    if (text.find('\0') != std::string::npos)
        return false;
    LineReader reader(text);
    Line line;
    std::string_view name;
    while (reader.Read(line))
        if (SectionName(reader.Text(line), name) && SameName(name, section))
            return true;
    return false;
}

// A last line without its line feed gets one; after a lone carriage return the feed alone makes
// the break whole, so the line's value stays as it read.
void EndLastLine(std::string& text, const char* eol)
{
    if (!text.empty() && text.back() != '\n')
        text += text.back() == '\r' ? "\n" : eol;
}

enum class ReadResult { Ok, Missing, Failed };

ReadResult ReadWholeFile(const std::string& path, std::string& text)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    char chunk[16384];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        text.append(chunk, n);
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return failed ? ReadResult::Failed : ReadResult::Ok;
}

bool ReplaceFile(const std::string& path, const std::string& text)
{
    AtomicFileWriter writer(path);
    return writer.Open(0644) && writer.Write(text.data(), text.size()) && writer.Commit();
}

}  // namespace

IniFile::IniFile(const char* fileName, const char* section) { Open(fileName, section); }

i32 IniFile::GetString(const char* key, const char* defaultValue, char* buffer, i32 size)
{
    if (!buffer || size <= 0)
        return 0;
    std::string_view result = defaultValue ? defaultValue : "";
    std::string text;
    Found found;
    if (key && m_szFileName[0] &&
        ReadWholeFile(ResolveWritePath(m_szFileName), text) == ReadResult::Ok) {
        found = Find(text, m_szSection, key);
        if (found.key) {
            result = found.value;
            // A value written in matching quotes is read without them.
            if (result.size() >= 2 && (result.front() == '"' || result.front() == '\'') &&
                result.back() == result.front())
                result = result.substr(1, result.size() - 2);
            // The caller reads a C text: a damaged value ends at a zero byte.
            result = result.substr(0, result.find('\0'));
        }
    }
    size_t n = std::min(result.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, result.data(), n);
    buffer[n] = 0;
    return static_cast<i32>(n);
}

bool IniFile::WriteString(const char* key, const char* value)
{
    if (!key || !*key || !value || !m_szFileName[0] || !m_szSection[0])
        return false;
    std::string path = ResolveWritePath(m_szFileName);
    std::string text;
    if (ReadWholeFile(path, text) == ReadResult::Failed)
        return NoteWrite(false);

    // A line break inside a value would turn its remainder into lines of their own.
    std::string_view newValue(value);
    newValue = newValue.substr(0, newValue.find_first_of("\r\n"));
    const char* eol = text.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    auto keyText = [&] { return std::string(key) + "=" + std::string(newValue) + eol; };

    Found found = Find(text, m_szSection, key);
    if (found.key) {
        size_t at = found.keyLine.begin + found.valueStart;
        text.replace(at, found.keyLine.end - at, newValue);
    } else if (found.section) {
        const Line& after = found.anyKey ? found.lastKeyLine : found.header;
        if (after.next == text.size()) {
            EndLastLine(text, eol);
            text += keyText();
        } else {
            text.insert(after.next, keyText());
        }
    } else {
        EndLastLine(text, eol);
        if (!text.empty() && !std::string_view(text).ends_with(std::string(eol) + eol) &&
            text != eol)
            text += eol;
        text += "[" + std::string(m_szSection) + "]" + eol + keyText();
    }
    return NoteWrite(ReplaceFile(path, text));
}

bool EnsureSettingsFile(const char* fileName, const char* section)
{
    if (!fileName || !section)
        return false;
    const std::string target = ResolveWritePath(fileName);
    std::string text;
    const ReadResult read = ReadWholeFile(target, text);
    if (read == ReadResult::Failed)
        return false;
    if (read == ReadResult::Ok && !text.empty() && IsSettingsText(text, section))
        return true;
    std::string templateText;
    if (ReadWholeFile(ResolveReadPath(fileName), templateText) != ReadResult::Ok)
        return false;
    // Nothing the user had is lost: a damaged file is kept beside the new one.
    const bool kept = read != ReadResult::Ok || text.empty() || KeepDamagedCopy(target, text.data(), text.size());
    AtomicFileWriter writer(target);
    if (kept && writer.Open(0644) && writer.Write(templateText.data(), templateText.size()) && writer.Commit())
        return true;
    DebugPrintf("The settings template could not be copied to %s; the defaults are used.\n", target.c_str());
    return false;
}
