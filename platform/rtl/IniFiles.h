#pragma once
// Named values in sections: ini files, and the registry, which this system
// keeps as one ini store under the user's configuration folder.
//
// Both keep their text in the program's code page. A value that the line
// format could not carry (line breaks, zero bytes, blanks or control
// characters at either end, a leading double quote) is stored between double quotes with \\, \",
// \r, \n and \0 escaped, and read back the same way.

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Strings.h"

#include <cstdint>
#include <vector>

namespace platform {

class EIniFileException : public Exception {
public:
    using Exception::Exception;
};
class ERegistryException : public Exception {
public:
    using Exception::Exception;
};

// Sections of named values, in file order; names compare without case.
class TIniData {
public:
    struct Entry {
        AnsiString Name;
        AnsiString Value;
    };
    struct Section {
        AnsiString Name;
        std::vector<Entry> Entries;
    };

    void Parse(const AnsiString& text);
    AnsiString Text() const;

    const Section* Find(const AnsiString& section) const;
    Section& Ensure(const AnsiString& section);
    bool Get(const AnsiString& section, const AnsiString& name, AnsiString& value) const;
    void Set(const AnsiString& section, const AnsiString& name, const AnsiString& value);
    bool Erase(const AnsiString& section);
    bool Delete(const AnsiString& section, const AnsiString& name);
    std::vector<Section>& Sections() { return sections_; }
    const std::vector<Section>& Sections() const { return sections_; }

private:
    std::vector<Section> sections_;
};

class TCustomIniFile : public TObject {
    V_CLASS(TCustomIniFile, TObject)
public:
    explicit TCustomIniFile(const AnsiString& FileName) : fileName_(FileName) {}
    const AnsiString& FileName() const { return fileName_; }

    virtual AnsiString ReadString(const AnsiString& Section, const AnsiString& Ident, const AnsiString& Default) = 0;
    virtual void WriteString(const AnsiString& Section, const AnsiString& Ident, const AnsiString& Value) = 0;
    // Decimal or "$"/"0x" hexadecimal; Default when missing or no integer.
    virtual int ReadInteger(const AnsiString& Section, const AnsiString& Ident, int Default);
    virtual void WriteInteger(const AnsiString& Section, const AnsiString& Ident, int Value);
    virtual bool ReadBool(const AnsiString& Section, const AnsiString& Ident, bool Default);
    virtual void WriteBool(const AnsiString& Section, const AnsiString& Ident, bool Value);
    // Default when missing or unreadable.
    virtual double ReadFloat(const AnsiString& Section, const AnsiString& Ident, double Default);
    virtual void WriteFloat(const AnsiString& Section, const AnsiString& Ident, double Value);
    TDateTime ReadDate(const AnsiString& Section, const AnsiString& Ident, TDateTime Default);
    TDateTime ReadTime(const AnsiString& Section, const AnsiString& Ident, TDateTime Default);
    TDateTime ReadDateTime(const AnsiString& Section, const AnsiString& Ident, TDateTime Default);
    void WriteDate(const AnsiString& Section, const AnsiString& Ident, TDateTime Value);
    void WriteTime(const AnsiString& Section, const AnsiString& Ident, TDateTime Value);
    void WriteDateTime(const AnsiString& Section, const AnsiString& Ident, TDateTime Value);

    // Key names of a section; section names; "name=value" lines of a section.
    virtual void ReadSection(const AnsiString& Section, TStrings* Strings) = 0;
    virtual void ReadSections(TStrings* Strings) = 0;
    virtual void ReadSectionValues(const AnsiString& Section, TStrings* Strings) = 0;
    virtual void EraseSection(const AnsiString& Section) = 0;
    virtual void DeleteKey(const AnsiString& Section, const AnsiString& Ident) = 0;
    virtual bool ValueExists(const AnsiString& Section, const AnsiString& Ident);
    bool SectionExists(const AnsiString& Section);
    virtual void UpdateFile() {}

protected:
    AnsiString fileName_;
};

// An ini file, read when opened and written whole after every change (a
// failed write raises EIniFileException and leaves the file as it was). A
// missing file reads as empty.
class TIniFile : public TCustomIniFile {
    V_CLASS(TIniFile, TCustomIniFile)
public:
    explicit TIniFile(const AnsiString& FileName);

    AnsiString ReadString(const AnsiString& Section, const AnsiString& Ident, const AnsiString& Default) override;
    void WriteString(const AnsiString& Section, const AnsiString& Ident, const AnsiString& Value) override;
    void ReadSection(const AnsiString& Section, TStrings* Strings) override;
    void ReadSections(TStrings* Strings) override;
    void ReadSectionValues(const AnsiString& Section, TStrings* Strings) override;
    void EraseSection(const AnsiString& Section) override;
    void DeleteKey(const AnsiString& Section, const AnsiString& Ident) override;
    void UpdateFile() override;

private:
    TIniData data_;
};

// Registry roots.
using HKEY = std::uint32_t;
inline constexpr HKEY HKEY_CLASSES_ROOT = 0x80000000;
inline constexpr HKEY HKEY_CURRENT_USER = 0x80000001;
inline constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002;
inline constexpr HKEY HKEY_USERS = 0x80000003;
inline constexpr HKEY HKEY_PERFORMANCE_DATA = 0x80000004;
inline constexpr HKEY HKEY_CURRENT_CONFIG = 0x80000005;
inline constexpr HKEY HKEY_DYN_DATA = 0x80000006;
inline constexpr unsigned KEY_READ = 0x20019;
inline constexpr unsigned KEY_ALL_ACCESS = 0xF003F;

// The file that holds the registry: "registry.ini" in the program's folder
// of the user's configuration folder (XDG_CONFIG_HOME, else ~/.config).
// Each key is a section named by its root and path
// ("HKEY_CURRENT_USER\SOFTWARE\Program\Setup").
AnsiString RegistryStoreFile();

// A registry key seen as an ini file: sections are its sub-keys ("" is the
// key itself), idents its values. The constructor opens FileName (a key
// path) under HKEY_CURRENT_USER, creating it; OpenKey and
// OpenKeyReadOnly open another path under RootKey. Writing through a key
// opened read-only raises ERegistryException.
class TRegIniFile : public TCustomIniFile {
    V_CLASS(TRegIniFile, TCustomIniFile)
public:
    explicit TRegIniFile(const AnsiString& FileName);
    TRegIniFile(const AnsiString& FileName, unsigned Access);

    HKEY RootKey() const { return root_; }
    // Closes the open key.
    void SetRootKey(HKEY Value);
    bool LazyWrite = true;
    bool OpenKey(const AnsiString& Key, bool CanCreate);
    bool OpenKeyReadOnly(const AnsiString& Key);
    void CloseKey();
    const AnsiString& CurrentPath() const { return path_; }
    bool KeyOpen() const { return open_; }

    AnsiString ReadString(const AnsiString& Section, const AnsiString& Ident, const AnsiString& Default) override;
    void WriteString(const AnsiString& Section, const AnsiString& Ident, const AnsiString& Value) override;
    void ReadSection(const AnsiString& Section, TStrings* Strings) override;
    // The sub-keys of the open key.
    void ReadSections(TStrings* Strings) override;
    void ReadSectionValues(const AnsiString& Section, TStrings* Strings) override;
    // Removes the sub-key with everything below it.
    void EraseSection(const AnsiString& Section) override;
    void DeleteKey(const AnsiString& Section, const AnsiString& Ident) override;

private:
    AnsiString KeyName(const AnsiString& section) const;
    void Load();
    void Save();
    void CheckWritable() const;

    HKEY root_ = HKEY_CURRENT_USER;
    AnsiString path_;
    bool open_ = false;
    bool readOnly_ = false;
    TIniData data_;
};

} // namespace platform
