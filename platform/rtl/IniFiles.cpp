/*
 * Holds sections of name=value entries in memory, turns them to and from CRLF text, and serves
 * them through two stores built on TCustomIniFile's typed reads and writes. TIniFile parses its
 * file once in the constructor and rewrites it whole after each change. TRegIniFile keeps every
 * registry key as a section named by root and backslash path in one shared store file, and it
 * reloads that file before each write and saves it after. A registry read or write needs a key
 * opened first with OpenKey or OpenKeyReadOnly. Quoting helpers let values with line breaks, zero
 * bytes or blanks at either end survive a round trip.
 */
#include "platform/rtl/IniFiles.h"

#include "platform/sys/FileRead.h"
#include "platform/sys/FileWrite.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Format string for EIniFileException; its %s receives the file name.
const char* const kIniWriteError = "Impossible d'\xE9"
                                   "crire dans %s";

// Decides whether a value must be written quoted so that Parse reads back the same bytes.
bool NeedsQuotes(const AnsiString& v)
{
    if (v.empty())
        return false;
    // Lines are read trimmed of every character up to the blank.
    auto trimmed = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    // Parse trims every byte up to the blank at both ends, so such a byte there would be lost, and
    // a leading quote could be mistaken for a quoted value.
    if (trimmed(v.front()) || trimmed(v.back()) || v.front() == '"')
        return true;
    // The view has length 3 so the zero byte is part of the set; as a C string the set would end
    // before it.
    return v.find_first_of(std::string_view("\r\n\0", 3)) != AnsiString::npos;
}

// Escapes exactly the five characters that Unquote turns back: a"b followed by a line feed becomes
// "a\"b\n".
AnsiString Quote(const AnsiString& v)
{
    AnsiString r = "\"";
    for (char c : v) {
        switch (c) {
        case '\\': r += "\\\\"; break;
        case '"': r += "\\\""; break;
        case '\r': r += "\\r"; break;
        case '\n': r += "\\n"; break;
        case '\0': r += "\\0"; break;
        default: r += c;
        }
    }
    return r + "\"";
}

AnsiString Unquote(const AnsiString& v)
{
    AnsiString r;
    // Starts at 1 and stops before the last byte, dropping the surrounding quotes that Parse has
    // already checked.
    for (std::size_t i = 1; i + 1 < v.size(); ++i) {
        char c = v[i];
        // A backslash is an escape only when a byte other than the closing quote follows it; an
        // unknown pair such as \x keeps its backslash.
        if (c == '\\' && i + 2 < v.size()) {
            const char n = v[i + 1];
            if (n == '\\' || n == '"' || n == 'r' || n == 'n' || n == '0') {
                r += n == 'r' ? '\r' : n == 'n' ? '\n' : n == '0' ? '\0' : n;
                ++i;
                continue;
            }
        }
        r += c;
    }
    return r;
}

// Settings files are small; a larger one is read no further than this.
constexpr std::size_t kMaxIniFile = 16 * 1024 * 1024;

// Returns empty text when ReadFileHead fails, so a missing or unreadable file parses as no
// sections; bytes past kMaxIniFile are left unread.
AnsiString ReadWholeFile(const AnsiString& fileName)
{
    std::vector<std::uint8_t> bytes;
    if (!ReadFileHead(AnsiToUtf8(fileName), kMaxIniFile, bytes))
        return {};
    return AnsiString(bytes.begin(), bytes.end());
}

void WriteWholeFile(const AnsiString& fileName, const AnsiString& text, bool makeFolder = false)
{
    const std::string path = AnsiToUtf8(fileName);
    if (makeFolder) {
        // Creates each ancestor folder in turn, starting at 1 to skip the root slash: "/a/b/c.ini"
        // makes "/a" then "/a/b". The mkdir result is ignored, so folders that already exist pass
        // through.
        for (std::size_t p = path.find('/', 1); p != std::string::npos; p = path.find('/', p + 1))
            ::mkdir(path.substr(0, p).c_str(), 0700);
    }
    if (!WriteFileWhole(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}))
        throw EIniFileException(kIniWriteError, fileName.c_str());
}

} // namespace

// Replaces all sections with those in text; each line is trimmed and skipped when blank or
// starting with ';'.
void TIniData::Parse(const AnsiString& text)
{
    sections_.clear();
    Section* current = nullptr;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == AnsiString::npos)
            end = text.size();
        const AnsiString line = Trim(std::string_view(text).substr(pos, end - pos));
        pos = end;
        // Consumes the whole run of line-break bytes, so CRLF counts as one break.
        while (pos < text.size() && (text[pos] == '\r' || text[pos] == '\n'))
            ++pos;
        if (line.empty() || line[0] == ';')
            continue;
        if (line[0] == '[') {
            const auto close = line.find(']');
            // A header without ']' takes the rest of the line as its name; a repeated header
            // reopens the earlier section through Ensure.
            current = &Ensure(Trim(line.substr(1, close == AnsiString::npos ? AnsiString::npos : close - 1)));
            continue;
        }
        const auto eq = line.find('=');
        // Entries before the first header and lines without '=' are dropped; the name ends at the
        // first '=', so values may contain '='.
        if (!current || eq == AnsiString::npos)
            continue;
        AnsiString value = Trim(line.substr(eq + 1));
        // Only a value of two or more bytes with quotes at both ends is unescaped; "x stays as
        // written.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = Unquote(value);
        const AnsiString name = Trim(line.substr(0, eq));
        bool found = false;
        for (auto& e : current->Entries)
            if (SameText(e.Name, name)) {
                found = true; // the first one counts, as a reader finds it
                break;
            }
        if (!found)
            current->Entries.push_back({name, value});
    }
}

// A section without entries still gets its header, so an empty key made by Ensure persists;
// sections are separated by an empty line.
AnsiString TIniData::Text() const
{
    AnsiString r;
    for (const auto& s : sections_) {
        if (!r.empty())
            r += "\r\n";
        r += "[" + s.Name + "]\r\n";
        for (const auto& e : s.Entries)
            r += e.Name + "=" + (NeedsQuotes(e.Value) ? Quote(e.Value) : e.Value) + "\r\n";
    }
    return r;
}

const TIniData::Section* TIniData::Find(const AnsiString& section) const
{
    for (const auto& s : sections_)
        if (SameText(s.Name, section))
            return &s;
    return nullptr;
}

// A new section goes to the end; the returned reference stays valid only until sections_ next
// changes.
TIniData::Section& TIniData::Ensure(const AnsiString& section)
{
    for (auto& s : sections_)
        if (SameText(s.Name, section))
            return s;
    sections_.push_back({section, {}});
    return sections_.back();
}

bool TIniData::Get(const AnsiString& section, const AnsiString& name, AnsiString& value) const
{
    if (const Section* s = Find(section))
        for (const auto& e : s->Entries)
            if (SameText(e.Name, name)) {
                value = e.Value;
                return true;
            }
    return false;
}

// An existing entry keeps its place and its name's spelling and only takes the new value; a new
// entry goes to the end of the section.
void TIniData::Set(const AnsiString& section, const AnsiString& name, const AnsiString& value)
{
    Section& s = Ensure(section);
    for (auto& e : s.Entries)
        if (SameText(e.Name, name)) {
            e.Value = value;
            return;
        }
    s.Entries.push_back({name, value});
}

bool TIniData::Erase(const AnsiString& section)
{
    for (auto it = sections_.begin(); it != sections_.end(); ++it)
        if (SameText(it->Name, section)) {
            sections_.erase(it);
            return true;
        }
    return false;
}

// Returns true only when an entry was removed, which callers use to skip a rewrite.
bool TIniData::Delete(const AnsiString& section, const AnsiString& name)
{
    for (auto& s : sections_)
        if (SameText(s.Name, section))
            for (auto it = s.Entries.begin(); it != s.Entries.end(); ++it)
                if (SameText(it->Name, name)) {
                    s.Entries.erase(it);
                    return true;
                }
    return false;
}

int TCustomIniFile::ReadInteger(const AnsiString& Section, const AnsiString& Ident, int Default)
{
    return StrToIntDef(ReadString(Section, Ident, ""), Default);
}

void TCustomIniFile::WriteInteger(const AnsiString& Section, const AnsiString& Ident, int Value)
{
    WriteString(Section, Ident, IntToStr(Value));
}

bool TCustomIniFile::ReadBool(const AnsiString& Section, const AnsiString& Ident, bool Default)
{
    // Any integer other than zero reads as true: "2" gives true, "0" false, and "yes" falls back
    // to Default.
    return ReadInteger(Section, Ident, Default ? 1 : 0) != 0;
}

void TCustomIniFile::WriteBool(const AnsiString& Section, const AnsiString& Ident, bool Value)
{
    WriteString(Section, Ident, Value ? "1" : "0");
}

double TCustomIniFile::ReadFloat(const AnsiString& Section, const AnsiString& Ident, double Default)
{
    const AnsiString s = ReadString(Section, Ident, "");
    double v = Default;
    return !s.empty() && TryStrToFloat(s, v) ? v : Default;
}

void TCustomIniFile::WriteFloat(const AnsiString& Section, const AnsiString& Ident, double Value)
{
    WriteString(Section, Ident, FloatToStr(Value));
}

TDateTime TCustomIniFile::ReadDate(const AnsiString& Section, const AnsiString& Ident, TDateTime Default)
{
    const AnsiString s = ReadString(Section, Ident, "");
    TDateTime v = Default;
    return !s.empty() && TryStrToDate(s, v) ? v : Default;
}

TDateTime TCustomIniFile::ReadTime(const AnsiString& Section, const AnsiString& Ident, TDateTime Default)
{
    const AnsiString s = ReadString(Section, Ident, "");
    TDateTime v = Default;
    return !s.empty() && TryStrToTime(s, v) ? v : Default;
}

TDateTime TCustomIniFile::ReadDateTime(const AnsiString& Section, const AnsiString& Ident, TDateTime Default)
{
    const AnsiString s = ReadString(Section, Ident, "");
    if (s.empty())
        return Default;
    // Unlike ReadDate and ReadTime, this uses the throwing StrToDateTime and maps an EConvertError
    // to Default.
    try {
        return StrToDateTime(s);
    } catch (const EConvertError&) {
        return Default;
    }
}

void TCustomIniFile::WriteDate(const AnsiString& Section, const AnsiString& Ident, TDateTime Value)
{
    WriteString(Section, Ident, DateToStr(Value));
}

void TCustomIniFile::WriteTime(const AnsiString& Section, const AnsiString& Ident, TDateTime Value)
{
    WriteString(Section, Ident, TimeToStr(Value));
}

void TCustomIniFile::WriteDateTime(const AnsiString& Section, const AnsiString& Ident, TDateTime Value)
{
    WriteString(Section, Ident, DateTimeToStr(Value));
}

bool TCustomIniFile::ValueExists(const AnsiString& Section, const AnsiString& Ident)
{
    TStringList names;
    ReadSection(Section, &names);
    return names.IndexOf(Ident) >= 0;
}

bool TCustomIniFile::SectionExists(const AnsiString& Section)
{
    TStringList names;
    // A section that exists but holds no entries reports false.
    ReadSection(Section, &names);
    return names.Count() > 0;
}

TIniFile::TIniFile(const AnsiString& FileName) : TCustomIniFile(FileName)
{
    data_.Parse(ReadWholeFile(FileName));
}

AnsiString TIniFile::ReadString(const AnsiString& Section, const AnsiString& Ident, const AnsiString& Default)
{
    AnsiString v;
    return data_.Get(Section, Ident, v) ? v : Default;
}

void TIniFile::WriteString(const AnsiString& Section, const AnsiString& Ident, const AnsiString& Value)
{
    // data_ changes before the write, so if UpdateFile throws, memory holds the new value while
    // the file keeps the old one.
    data_.Set(Section, Ident, Value);
    UpdateFile();
}

void TIniFile::ReadSection(const AnsiString& Section, TStrings* Strings)
{
    Strings->Clear();
    if (const auto* s = data_.Find(Section))
        for (const auto& e : s->Entries)
            Strings->Add(e.Name);
}

void TIniFile::ReadSections(TStrings* Strings)
{
    Strings->Clear();
    for (const auto& s : data_.Sections())
        Strings->Add(s.Name);
}

void TIniFile::ReadSectionValues(const AnsiString& Section, TStrings* Strings)
{
    Strings->Clear();
    if (const auto* s = data_.Find(Section))
        for (const auto& e : s->Entries)
            Strings->Add(e.Name + "=" + e.Value);
}

void TIniFile::EraseSection(const AnsiString& Section)
{
    if (data_.Erase(Section))
        UpdateFile();
}

void TIniFile::DeleteKey(const AnsiString& Section, const AnsiString& Ident)
{
    if (data_.Delete(Section, Ident))
        UpdateFile();
}

void TIniFile::UpdateFile()
{
    WriteWholeFile(fileName_, data_.Text());
}

// XDG_CONFIG_HOME "/home/u/.cfg/" and executable "/usr/bin/app" give
// "/home/u/.cfg/app/registry.ini".
AnsiString RegistryStoreFile()
{
    AnsiString config;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // XDG_CONFIG_HOME counts only when absolute; otherwise HOME, or /tmp when HOME is unset or
    // empty, gets "/.config" appended.
    if (xdg && *xdg == '/') {
        config = Utf8ToAnsi(xdg);
    } else {
        const char* home = std::getenv("HOME");
        config = Utf8ToAnsi(home && *home ? home : "/tmp") + "/.config";
    }
    // Trailing slashes go, but a lone "/" stays.
    while (config.size() > 1 && config.back() == '/')
        config.pop_back();
    char exe[4096];
    // readlink does not terminate the buffer, so the name is built from the returned length; on
    // failure "program" is used.
    const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    AnsiString program = n > 0 ? Utf8ToAnsi(std::string_view(exe, std::size_t(n))) : AnsiString("program");
    // With no slash rfind yields npos, and npos + 1 wraps to 0, keeping the whole name.
    program = program.substr(program.rfind('/') + 1);
    return config + "/" + program + "/registry.ini";
}

namespace {

// An unknown root gives nullptr; OpenKey and OpenKeyReadOnly refuse it first, so open_ is only
// ever set with a known root and KeyName can use the result.
const char* RootName(HKEY root)
{
    switch (root) {
    case HKEY_CLASSES_ROOT: return "HKEY_CLASSES_ROOT";
    case HKEY_CURRENT_USER: return "HKEY_CURRENT_USER";
    case HKEY_LOCAL_MACHINE: return "HKEY_LOCAL_MACHINE";
    case HKEY_USERS: return "HKEY_USERS";
    case HKEY_PERFORMANCE_DATA: return "HKEY_PERFORMANCE_DATA";
    case HKEY_CURRENT_CONFIG: return "HKEY_CURRENT_CONFIG";
    case HKEY_DYN_DATA: return "HKEY_DYN_DATA";
    default: return nullptr;
    }
}

// "a\\b\" -> "a\b": no doubled, leading or trailing backslashes.
AnsiString CleanPath(const AnsiString& path)
{
    AnsiString r;
    for (char c : path) {
        if (c == '\\' && (r.empty() || r.back() == '\\'))
            continue;
        r += c;
    }
    while (!r.empty() && r.back() == '\\')
        r.pop_back();
    return r;
}

// True for strict descendants only: under "HKEY_CURRENT_USER\A", "...\A\B" matches but "...\AB"
// and "...\A" do not.
bool IsBelow(const AnsiString& key, const AnsiString& parent)
{
    return key.size() > parent.size() + 1 && key[parent.size()] == '\\' &&
           SameText(std::string_view(key).substr(0, parent.size()), parent);
}

} // namespace

TRegIniFile::TRegIniFile(const AnsiString& FileName) : TRegIniFile(FileName, KEY_ALL_ACCESS) {}

TRegIniFile::TRegIniFile(const AnsiString& FileName, unsigned Access) : TCustomIniFile(FileName)
{
    // Only exactly KEY_READ opens read-only; any other value opens with creation. A failed open
    // leaves KeyOpen false.
    if (Access == KEY_READ)
        OpenKeyReadOnly(FileName);
    else
        OpenKey(FileName, true);
}

void TRegIniFile::SetRootKey(HKEY Value)
{
    CloseKey();
    root_ = Value;
}

void TRegIniFile::Load()
{
    // Replaces data_ with the store file as it is now, so changes saved by other instances are
    // seen.
    data_.Parse(ReadWholeFile(RegistryStoreFile()));
}

void TRegIniFile::Save()
{
    // The store lives in a folder of its own, made when missing.
    WriteWholeFile(RegistryStoreFile(), data_.Text(), true);
}

// Root HKEY_CURRENT_USER, path_ "SOFTWARE\P" and section "\Setup\\" give
// "HKEY_CURRENT_USER\SOFTWARE\P\Setup"; an empty section gives the open key itself.
AnsiString TRegIniFile::KeyName(const AnsiString& section) const
{
    const AnsiString sub = CleanPath(section);
    AnsiString key = RootName(root_);
    if (!path_.empty())
        key += "\\" + path_;
    if (!sub.empty())
        key += "\\" + sub;
    return key;
}

bool TRegIniFile::OpenKey(const AnsiString& Key, bool CanCreate)
{
    CloseKey();
    if (!RootName(root_))
        return false;
    Load();
    path_ = CleanPath(Key);
    const AnsiString name = KeyName("");
    // A key exists when it has its own section or any section lies below it, so a key holding only
    // sub-keys counts.
    bool exists = data_.Find(name) != nullptr;
    for (const auto& s : data_.Sections())
        exists = exists || IsBelow(s.Name, name);
    if (!exists) {
        if (!CanCreate) {
            path_.clear();
            return false;
        }
        data_.Ensure(name);
        Save();
    }
    open_ = true;
    readOnly_ = false;
    return true;
}

// Does not check that the key exists; reads of a missing key return defaults and empty lists.
bool TRegIniFile::OpenKeyReadOnly(const AnsiString& Key)
{
    CloseKey();
    if (!RootName(root_))
        return false;
    Load();
    path_ = CleanPath(Key);
    open_ = true;
    readOnly_ = true;
    return true;
}

void TRegIniFile::CloseKey()
{
    open_ = false;
    readOnly_ = false;
    path_.clear();
}

void TRegIniFile::CheckWritable() const
{
    if (!open_ || readOnly_)
        throw ERegistryException("Impossible de d\xE9"
                                 "finir les donn\xE9"
                                 "es pour '%s'",
                                 path_.c_str());
}

AnsiString TRegIniFile::ReadString(const AnsiString& Section, const AnsiString& Ident, const AnsiString& Default)
{
    AnsiString v;
    // Reads use data_ from the last Load, made at open or at the latest write, not the file as it
    // is now.
    return open_ && data_.Get(KeyName(Section), Ident, v) ? v : Default;
}

void TRegIniFile::WriteString(const AnsiString& Section, const AnsiString& Ident, const AnsiString& Value)
{
    CheckWritable();
    // Reloading before the change makes the save merge into the current file instead of writing
    // back an older copy.
    Load();
    data_.Set(KeyName(Section), Ident, Value);
    Save();
}

void TRegIniFile::ReadSection(const AnsiString& Section, TStrings* Strings)
{
    Strings->Clear();
    if (const auto* s = open_ ? data_.Find(KeyName(Section)) : nullptr)
        for (const auto& e : s->Entries)
            Strings->Add(e.Name);
}

void TRegIniFile::ReadSections(TStrings* Strings)
{
    Strings->Clear();
    if (!open_)
        return;
    const AnsiString key = KeyName("");
    for (const auto& s : data_.Sections()) {
        if (!IsBelow(s.Name, key))
            continue;
        // Takes the first path component below the open key and adds it once, compared without
        // case: "...\S\A\X" and "...\S\a" under "...\S" list only "A".
        const AnsiString rest = s.Name.substr(key.size() + 1);
        const AnsiString child = rest.substr(0, rest.find('\\'));
        bool seen = false;
        for (int i = 0; i < Strings->Count() && !seen; ++i)
            seen = SameText(Strings->Get(i), child);
        if (!seen)
            Strings->Add(child);
    }
}

void TRegIniFile::ReadSectionValues(const AnsiString& Section, TStrings* Strings)
{
    Strings->Clear();
    if (const auto* s = open_ ? data_.Find(KeyName(Section)) : nullptr)
        for (const auto& e : s->Entries)
            Strings->Add(e.Name + "=" + e.Value);
}

void TRegIniFile::EraseSection(const AnsiString& Section)
{
    CheckWritable();
    Load();
    const AnsiString key = KeyName(Section);
    auto& sections = data_.Sections();
    // With an empty Section this removes the open key itself and everything below it; the file is
    // saved even when nothing matched.
    std::erase_if(sections, [&](const TIniData::Section& s) { return SameText(s.Name, key) || IsBelow(s.Name, key); });
    Save();
}

void TRegIniFile::DeleteKey(const AnsiString& Section, const AnsiString& Ident)
{
    CheckWritable();
    Load();
    if (data_.Delete(KeyName(Section), Ident))
        Save();
}

} // namespace platform
