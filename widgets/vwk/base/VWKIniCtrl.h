#pragma once
// Named values kept in an ini file or under a registry key, one component
// hiding which: section names made per user, string values optionally
// scrambled. Every operation opens the target, works and closes it again.

#include "platform/gdi/Color.h"
#include "platform/gdi/Geometry.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtti/Published.h"
#include "widgets/vwk/base/VWKCustomComponent.h"
#include "widgets/vwk/support/VwkprocsPaths.h"

#include <cstdint>
#include <memory>

namespace platform {
class TFont;
}

namespace widgets {

enum class TVWKIniTarget : std::uint8_t { itIniFile, itRegistry, itAuto };
using enum TVWKIniTarget;
enum class TVWKRegRootKey : std::uint8_t {
    rpClassesRoot,
    rpCurrentUser,
    rpLocalMachine,
    rpUsers,
    rpCurrentConfig,
    rpDynData
};
using enum TVWKRegRootKey;
enum class TVWKIniCryptMode : std::uint8_t { icmKey, icmTextKey, icmCustom };
using enum TVWKIniCryptMode;
// How a control that keeps its state finds its store.
enum class TVWKIniUse : std::uint8_t { ioUseLink, ioUseGlobal, ioNone };
using enum TVWKIniUse;

class TVWKIniCtrl;
using TVWKIniCryptEvent = platform::TEvent<TObject*, AnsiString&>;
using TVWKIniCtrlEvent = platform::TEvent<TObject*, TVWKIniCtrl*, const AnsiString&>;

// The registry root of a root value; 0 for any other value.
platform::HKEY VWKGetRootKey(TVWKRegRootKey Root);

// The object's published properties with a setter as values of Section:
// saving writes the stored integer-like properties that differ from their
// default, floats that are not 0 and strings that are not empty; loading
// reads every one, its current value being the default.
void VWKSaveObjectProperties(platform::TCustomIniFile* IniFile, const AnsiString& Section, TObject* Object);
void VWKLoadObjectProperties(platform::TCustomIniFile* IniFile, const AnsiString& Section, TObject* Object);

// A registry key opened under a chosen root: read-only, or with every
// access and created when missing.
class TVWKRegIniFile : public platform::TRegIniFile {
    V_CLASS(TVWKRegIniFile, platform::TRegIniFile)
public:
    TVWKRegIniFile(platform::HKEY Root, const AnsiString& Path, bool ReadOnly);
};

class TVWKIniCtrl : public TVWKCustomComponent {
    V_CLASS(TVWKIniCtrl, TVWKCustomComponent)
public:
    explicit TVWKIniCtrl(TComponent* AOwner);
    static void DefinePublished(platform::TPublisher<TVWKIniCtrl>& p);

    bool AlphaCounter() const { return alphaCounter_; }
    // Cuts MaxEntries to 26 when it is larger.
    void SetAlphaCounter(bool Value);
    // Ini-file sections shared by every user.
    bool Common = true;
    const AnsiString& IniFile() const { return iniFile_; }
    // A name without extension gets ".INI".
    void SetIniFile(const AnsiString& Value);
    TVWKPathPrefix IniPrefix = ppWindows;
    std::uint8_t MaxEntries() const { return maxEntries_; }
    // Refused above 26 with AlphaCounter.
    void SetMaxEntries(std::uint8_t Value);
    bool NetUser() const { return netUser_; }
    // Turning it on takes the logged-on user's name as User.
    void SetNetUser(bool Value);
    AnsiString User;
    AnsiString RegPath;
    TVWKRegRootKey RegRoot = rpCurrentUser;
    TVWKIniTarget Target() const { return target_; }
    void SetTarget(TVWKIniTarget Value);
    // The target in use: itAuto means the registry.
    TVWKIniTarget EffectiveTarget() const { return effective_; }
    std::uint16_t EncKey = 57294;
    bool Encoded = false;
    TVWKIniCryptMode CryptMode = icmKey;
    TVWKIniCryptEvent OnEncodeString;
    TVWKIniCryptEvent OnDecodeString;
    // The last section name used.
    const AnsiString& Section() const { return section_; }

    // Strings, scrambled when Encoded.
    AnsiString ReadString(const AnsiString& Section, const AnsiString& Ident, const AnsiString& Default);
    void WriteString(const AnsiString& Section, const AnsiString& Ident, const AnsiString& Value);
    // The target's own integers and booleans, never scrambled.
    int ReadInteger(const AnsiString& Section, const AnsiString& Ident, int Default);
    void WriteInteger(const AnsiString& Section, const AnsiString& Ident, int Value);
    bool ReadBool(const AnsiString& Section, const AnsiString& Ident, bool Default);
    void WriteBool(const AnsiString& Section, const AnsiString& Ident, bool Value);
    // Text forms through the string operations; a stored text that does not
    // convert back raises EConvertError.
    platform::TDateTime ReadDate(const AnsiString& Section, const AnsiString& Ident, platform::TDateTime Default);
    void WriteDate(const AnsiString& Section, const AnsiString& Ident, platform::TDateTime Value);
    platform::TDateTime ReadTime(const AnsiString& Section, const AnsiString& Ident, platform::TDateTime Default);
    void WriteTime(const AnsiString& Section, const AnsiString& Ident, platform::TDateTime Value);
    platform::TDateTime ReadDateTime(const AnsiString& Section, const AnsiString& Ident, platform::TDateTime Default);
    void WriteDateTime(const AnsiString& Section, const AnsiString& Ident, platform::TDateTime Value);
    double ReadFloat(const AnsiString& Section, const AnsiString& Ident, double Default);
    void WriteFloat(const AnsiString& Section, const AnsiString& Ident, double Value);
    platform::TColor ReadColor(const AnsiString& Section, const AnsiString& Ident, platform::TColor Default);
    void WriteColor(const AnsiString& Section, const AnsiString& Ident, platform::TColor Value);
    // Sets Font only when a text was found, and tells whether it was.
    bool ReadFont(const AnsiString& Section, const AnsiString& Ident, platform::TFont* Font);
    void WriteFont(const AnsiString& Section, const AnsiString& Ident, platform::TFont* Font);
    platform::TPoint ReadPoint(const AnsiString& Section, const AnsiString& Ident, const platform::TPoint& Default);
    void WritePoint(const AnsiString& Section, const AnsiString& Ident, const platform::TPoint& Value);
    platform::TRect ReadRect(const AnsiString& Section, const AnsiString& Ident, const platform::TRect& Default);
    void WriteRect(const AnsiString& Section, const AnsiString& Ident, const platform::TRect& Value);

    // Numbered keys Ident0, Ident1, ... (IdentA, IdentB, ... with AlphaCounter).
    void ReadStrings(const AnsiString& Section, const AnsiString& Ident, platform::TStrings* Strings);
    void WriteStrings(const AnsiString& Section, const AnsiString& Ident, platform::TStrings* Strings);
    void ReadStringsExt(const AnsiString& Section, const AnsiString& Ident, int Count, platform::TStrings* Strings);
    void WriteStringsExt(const AnsiString& Section, const AnsiString& Ident, int Count, platform::TStrings* Strings);
    // Name=value pairs of a section named as given, never scrambled.
    void ReadColorList(const AnsiString& Section, platform::TStrings* Strings);
    void WriteColorList(const AnsiString& Section, platform::TStrings* Strings);

    void ReadObject(const AnsiString& Section, TObject* Object);
    void WriteObject(const AnsiString& Section, TObject* Object);

    void ReadSection(const AnsiString& Section, platform::TStrings* Strings);
    void ReadSections(platform::TStrings* Strings);
    void ReadSectionValues(const AnsiString& Section, platform::TStrings* Strings);
    void EraseSection(const AnsiString& Section);
    void DeleteKey(const AnsiString& Section, const AnsiString& Ident);

    AnsiString GetIniName();
    AnsiString GetRegPath() const;
    AnsiString GetSectionName(const AnsiString& Section);
    AnsiString GetCounterIdent(int Number) const;
    void SetSection(const AnsiString& Name);

    virtual AnsiString GetNetUserName();
    virtual AnsiString DoEncode(const AnsiString& Text);
    virtual AnsiString DoDecode(const AnsiString& Text);

protected:
    // The target, opened for reading or for writing.
    std::unique_ptr<platform::TCustomIniFile> Open(bool ForWriting);

private:
    bool alphaCounter_ = false;
    AnsiString iniFile_;
    std::uint8_t maxEntries_ = 16;
    bool netUser_ = false;
    TVWKIniTarget target_ = itAuto;
    TVWKIniTarget effective_ = itRegistry;
    AnsiString section_;
};

} // namespace widgets
