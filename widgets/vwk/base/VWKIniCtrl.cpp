/*
 * Reads and writes named values in either an ini file or a registry key through one interface.
 * Each section-taking operation first maps its section through GetSectionName, which may add the
 * user name and records the last section used. It then calls Open for a new target object, which
 * is closed when the returned pointer dies at the end of the statement. Strings pass through
 * DoEncode and DoDecode when Encoded, typed values other than integers and booleans travel as text
 * through ReadString and WriteString, and lists become numbered keys. Also here are the
 * registry-root mapping and the copy of published properties to and from a section.
 */
#include "widgets/vwk/base/VWKIniCtrl.h"

#include "platform/gdi/Color.h"
#include "platform/rtl/SysUtils.h"
#include "widgets/vwk/base/VwkclassApplication.h"
#include "widgets/vwk/support/Vwkstrings.h"
#include "widgets/vwk/support/Vwksysin.h"
#include "widgets/vwk/support/VwkutilsTextForms.h"

namespace widgets {

using namespace platform;

// A value outside the six roots falls through to 0.
HKEY VWKGetRootKey(TVWKRegRootKey Root)
{
    switch (Root) {
    case rpClassesRoot: return HKEY_CLASSES_ROOT;
    case rpCurrentUser: return HKEY_CURRENT_USER;
    case rpLocalMachine: return HKEY_LOCAL_MACHINE;
    case rpUsers: return HKEY_USERS;
    case rpCurrentConfig: return HKEY_CURRENT_CONFIG;
    case rpDynData: return HKEY_DYN_DATA;
    }
    return 0;
}

void VWKSaveObjectProperties(TCustomIniFile* IniFile, const AnsiString& Section, TObject* Object)
{
    if (!IniFile || !Object)
        return;
    for (const TPropInfo* p : GetPropList(Object->ClassType())) {
        // Properties without a setter could not be loaded back, so they are skipped, and so are
        // those whose IsStored is false.
        if (!p->HasSetter() || !p->IsStored(Object))
            continue;
        switch (p->Kind) {
        case tkInteger:
        case tkChar:
        case tkEnumeration:
        case tkSet: {
            const std::int64_t v = p->GetOrd(Object);
            // An integer-like value equal to its declared default is not written, so loading keeps
            // whatever value the property then has.
            if (!p->HasDefault || v != p->Default)
                IniFile->WriteInteger(Section, p->Name, int(v));
            break;
        }
        case tkFloat: {
            const double v = p->GetFloat(Object);
            // Zero floats, and below empty strings, are left out in the same way.
            if (v != 0)
                IniFile->WriteFloat(Section, p->Name, v);
            break;
        }
        case tkString: {
            const AnsiString v = p->GetStr(Object);
            if (!v.empty())
                IniFile->WriteString(Section, p->Name, v);
            break;
        }
        default: break;
        }
    }
}

void VWKLoadObjectProperties(TCustomIniFile* IniFile, const AnsiString& Section, TObject* Object)
{
    if (!IniFile || !Object)
        return;
    // Each read passes the property's current value as the default, so a key missing from the
    // section leaves the property unchanged.
    for (const TPropInfo* p : GetPropList(Object->ClassType())) {
        switch (p->Kind) {
        case tkInteger:
        case tkChar:
        case tkEnumeration:
        case tkSet:
            // Properties without a setter are skipped.
            if (p->SetOrd)
                p->SetOrd(Object, IniFile->ReadInteger(Section, p->Name, int(p->GetOrd(Object))));
            break;
        case tkFloat:
            if (p->SetFloat)
                p->SetFloat(Object, IniFile->ReadFloat(Section, p->Name, p->GetFloat(Object)));
            break;
        case tkString:
            if (p->SetStr)
                p->SetStr(Object, IniFile->ReadString(Section, p->Name, p->GetStr(Object)));
            break;
        default: break;
        }
    }
}

// The base starts with no file name and read access. SetRootKey comes before the key is opened so
// that Path is opened under the chosen root, and OpenKey with true creates the key when it is
// missing.
TVWKRegIniFile::TVWKRegIniFile(HKEY Root, const AnsiString& Path, bool ReadOnly) : TRegIniFile(AnsiString(), KEY_READ)
{
    LazyWrite = true;
    fileName_ = Path;
    SetRootKey(Root);
    if (ReadOnly)
        OpenKeyReadOnly(Path);
    else
        OpenKey(Path, true);
}

void TVWKIniCtrl::DefinePublished(TPublisher<TVWKIniCtrl>& p)
{
    // The names are listed in the same order as each enum's members.
    DefineEnum<TVWKPathPrefix>("TVWKPathPrefix", {"ppWindows", "ppSystem", "ppProgram", "ppFixed"});
    DefineEnum<TVWKRegRootKey>("TVWKRegRootKey", {"rpClassesRoot", "rpCurrentUser", "rpLocalMachine", "rpUsers",
                                                  "rpCurrentConfig", "rpDynData"});
    DefineEnum<TVWKIniTarget>("TVWKIniTarget", {"itIniFile", "itRegistry", "itAuto"});
    DefineEnum<TVWKIniCryptMode>("TVWKIniCryptMode", {"icmKey", "icmTextKey", "icmCustom"});
    using I = TVWKIniCtrl;
    // The defaults given here equal the member initializers, such as 16 for MaxEntries, 57294 for
    // EncKey and itAuto for Target, so the two must change together.
    p.Str("About", &I::About, [](I* o, const AnsiString& v) { o->About = v; })
        .Bool("AlphaCounter", &I::AlphaCounter, &I::SetAlphaCounter, false)
        .Bool(
            "Common", &I::Common, [](I* o, bool v) { o->Common = v; }, true)
        .Str("IniFile", &I::IniFile, &I::SetIniFile)
        .Enum(
            "IniPrefix", &I::IniPrefix, [](I* o, TVWKPathPrefix v) { o->IniPrefix = v; }, ppWindows)
        .Int("MaxEntries", &I::MaxEntries, &I::SetMaxEntries, 16)
        .Bool("NetUser", &I::NetUser, &I::SetNetUser, false)
        .Str("User", &I::User, [](I* o, const AnsiString& v) { o->User = v; })
        .Str("RegPath", &I::RegPath, [](I* o, const AnsiString& v) { o->RegPath = v; })
        .Enum(
            "RegRoot", &I::RegRoot, [](I* o, TVWKRegRootKey v) { o->RegRoot = v; }, rpCurrentUser)
        .Enum("Target", &I::Target, &I::SetTarget, itAuto)
        .Int(
            "EncKey", &I::EncKey, [](I* o, std::uint16_t v) { o->EncKey = v; }, 57294)
        .Bool(
            "Encoded", &I::Encoded, [](I* o, bool v) { o->Encoded = v; }, false)
        .Enum(
            "CryptMode", &I::CryptMode, [](I* o, TVWKIniCryptMode v) { o->CryptMode = v; }, icmKey)
        .Event("OnEncodeString", &I::OnEncodeString)
        .Event("OnDecodeString", &I::OnDecodeString);
}

TVWKIniCtrl::TVWKIniCtrl(TComponent* AOwner) : TVWKCustomComponent(AOwner) {}

void TVWKIniCtrl::SetAlphaCounter(bool Value)
{
    if (Value == alphaCounter_)
        return;
    alphaCounter_ = Value;
    // Letter counters run from A to Z, so more than 26 entries cannot each get a key.
    if (alphaCounter_ && maxEntries_ > 26)
        maxEntries_ = 26;
}

void TVWKIniCtrl::SetIniFile(const AnsiString& Value)
{
    const auto slash = Value.find_last_of("/\\");
    const auto dot = Value.rfind('.');
    // An extension counts only when the last dot comes after the last slash or backslash. For
    // example, "conf.d/app" becomes "conf.d/app.INI", while "app.cfg" and an empty name stay as
    // given.
    const bool hasExtension = dot != AnsiString::npos && (slash == AnsiString::npos || dot > slash);
    iniFile_ = hasExtension || Value.empty() ? Value : Value + ".INI";
}

void TVWKIniCtrl::SetMaxEntries(std::uint8_t Value)
{
    // With AlphaCounter on, a value above 26 is ignored rather than cut down, so the old value
    // stays.
    if (Value == maxEntries_ || (alphaCounter_ && Value > 26))
        return;
    maxEntries_ = Value;
}

void TVWKIniCtrl::SetNetUser(bool Value)
{
    if (Value == netUser_)
        return;
    netUser_ = Value;
    // Turning it off leaves User as it was.
    if (netUser_)
        User = GetNetUserName();
}

void TVWKIniCtrl::SetTarget(TVWKIniTarget Value)
{
    if (Value == target_)
        return;
    target_ = Value;
    // Only here is itAuto resolved; the operations read effective_, not target_.
    effective_ = Value == itAuto ? itRegistry : Value;
}

AnsiString TVWKIniCtrl::GetNetUserName()
{
    return VWKSIUserName();
}

AnsiString TVWKIniCtrl::DoEncode(const AnsiString& Text)
{
    AnsiString r = Text;
    // icmKey applies VWKEncode with EncKey, icmTextKey passes that result through VWKEncode64, and
    // icmCustom lets OnEncodeString rewrite the string in place.
    switch (CryptMode) {
    case icmKey: r = VWKEncode(r, EncKey); break;
    case icmTextKey: r = VWKEncode64(VWKEncode(r, EncKey)); break;
    case icmCustom: OnEncodeString(this, r); break;
    }
    return r;
}

AnsiString TVWKIniCtrl::DoDecode(const AnsiString& Text)
{
    AnsiString r = Text;
    // The steps of DoEncode are undone in reverse order: for icmTextKey the VWKDecode64 layer
    // comes off first, then the keyed layer.
    switch (CryptMode) {
    case icmKey: r = VWKDecode(r, EncKey); break;
    case icmTextKey: r = VWKDecode(VWKDecode64(r), EncKey); break;
    case icmCustom: OnDecodeString(this, r); break;
    }
    return r;
}

AnsiString TVWKIniCtrl::GetIniName()
{
    // With no name set, the program file's name plus ".INI" is stored and used from then on.
    if (iniFile_.empty())
        iniFile_ = VWKExtractFileName(VWKProgramFile()) + ".INI";
    // ppFixed uses the name as given, directory included. Every other prefix keeps only the file
    // name and puts it after what VWKCreatePathPrefix builds for IniPrefix.
    if (IniPrefix == ppFixed)
        return iniFile_;
    const auto slash = iniFile_.find_last_of("/\\");
    const AnsiString name = slash == AnsiString::npos ? iniFile_ : iniFile_.substr(slash + 1);
    return VWKCreatePathPrefix(IniPrefix, true) + name;
}

AnsiString TVWKIniCtrl::GetRegPath() const
{
    // Without RegPath the application's default path is used, or an empty path when there is no
    // application object.
    if (VWKEmpty(RegPath))
        return VWKApplication ? VWKApplication->GetDefaultRegPath() : AnsiString();
    return VWKSlashAdd(RegPath);
}

AnsiString TVWKIniCtrl::GetSectionName(const AnsiString& Section)
{
    // An empty Section reuses the last section name, or "Common" when none was used yet; this case
    // leaves section_ unchanged.
    if (VWKEmpty(Section))
        return section_.empty() ? AnsiString("Common") : section_;
    AnsiString name = Section;
    // For ini files with Common off, sections are kept per user: User "u1" and Section "Window"
    // give "u1.Window". With NetUser on, the name is fetched again on every call.
    if (effective_ == itIniFile) {
        if (!Common)
            name = (netUser_ ? GetNetUserName() : User) + "." + Section;
    } else if (Section == "#ROOT") {
        name.clear();
    }
    // Recorded so that a later call with an empty Section reuses it.
    section_ = name;
    return name;
}

AnsiString TVWKIniCtrl::GetCounterIdent(int Number) const
{
    // Letters count from 'A' for 0, so 25 gives 'Z'; otherwise the decimal number is used. Either
    // is appended to Ident.
    return alphaCounter_ ? AnsiString(1, char('A' + Number)) : IntToStr(Number);
}

void TVWKIniCtrl::SetSection(const AnsiString& Name)
{
    // For an empty Name this stores the reused name, or "Common", which GetSectionName alone would
    // not store.
    section_ = GetSectionName(Name);
}

std::unique_ptr<TCustomIniFile> TVWKIniCtrl::Open(bool ForWriting)
{
    // Each call builds a new target object. ForWriting matters only for the registry, where
    // reading opens the key read-only and writing creates it when missing.
    if (effective_ == itIniFile)
        return std::make_unique<TIniFile>(GetIniName());
    return std::make_unique<TVWKRegIniFile>(VWKGetRootKey(RegRoot), GetRegPath(), !ForWriting);
}

AnsiString TVWKIniCtrl::ReadString(const AnsiString& Section, const AnsiString& Ident, const AnsiString& Default)
{
    const AnsiString section = GetSectionName(Section);
    if (!Encoded)
        return Open(false)->ReadString(section, Ident, Default);
    // The default is encoded before the lookup, so a missing key goes through DoDecode just as a
    // stored value would.
    return DoDecode(Open(false)->ReadString(section, Ident, DoEncode(Default)));
}

void TVWKIniCtrl::WriteString(const AnsiString& Section, const AnsiString& Ident, const AnsiString& Value)
{
    const AnsiString section = GetSectionName(Section);
    Open(true)->WriteString(section, Ident, Encoded ? DoEncode(Value) : Value);
}

int TVWKIniCtrl::ReadInteger(const AnsiString& Section, const AnsiString& Ident, int Default)
{
    const AnsiString section = GetSectionName(Section);
    return Open(false)->ReadInteger(section, Ident, Default);
}

void TVWKIniCtrl::WriteInteger(const AnsiString& Section, const AnsiString& Ident, int Value)
{
    const AnsiString section = GetSectionName(Section);
    Open(true)->WriteInteger(section, Ident, Value);
}

bool TVWKIniCtrl::ReadBool(const AnsiString& Section, const AnsiString& Ident, bool Default)
{
    const AnsiString section = GetSectionName(Section);
    return Open(false)->ReadBool(section, Ident, Default);
}

void TVWKIniCtrl::WriteBool(const AnsiString& Section, const AnsiString& Ident, bool Value)
{
    const AnsiString section = GetSectionName(Section);
    Open(true)->WriteBool(section, Ident, Value);
}

TDateTime TVWKIniCtrl::ReadDate(const AnsiString& Section, const AnsiString& Ident, TDateTime Default)
{
    // The default is turned into text first, so a missing key yields it again after the conversion
    // back.
    return platform::StrToDate(ReadString(Section, Ident, platform::DateToStr(Default)));
}

void TVWKIniCtrl::WriteDate(const AnsiString& Section, const AnsiString& Ident, TDateTime Value)
{
    WriteString(Section, Ident, platform::DateToStr(Value));
}

TDateTime TVWKIniCtrl::ReadTime(const AnsiString& Section, const AnsiString& Ident, TDateTime Default)
{
    return StrToTime(ReadString(Section, Ident, TimeToStr(Default)));
}

void TVWKIniCtrl::WriteTime(const AnsiString& Section, const AnsiString& Ident, TDateTime Value)
{
    WriteString(Section, Ident, TimeToStr(Value));
}

TDateTime TVWKIniCtrl::ReadDateTime(const AnsiString& Section, const AnsiString& Ident, TDateTime Default)
{
    return StrToDateTime(ReadString(Section, Ident, DateTimeToStr(Default)));
}

void TVWKIniCtrl::WriteDateTime(const AnsiString& Section, const AnsiString& Ident, TDateTime Value)
{
    WriteString(Section, Ident, DateTimeToStr(Value));
}

double TVWKIniCtrl::ReadFloat(const AnsiString& Section, const AnsiString& Ident, double Default)
{
    return StrToFloat(ReadString(Section, Ident, FloatToStr(Default)));
}

void TVWKIniCtrl::WriteFloat(const AnsiString& Section, const AnsiString& Ident, double Value)
{
    WriteString(Section, Ident, FloatToStr(Value));
}

TColor TVWKIniCtrl::ReadColor(const AnsiString& Section, const AnsiString& Ident, TColor Default)
{
    return StringToColor(ReadString(Section, Ident, ColorToString(Default)));
}

void TVWKIniCtrl::WriteColor(const AnsiString& Section, const AnsiString& Ident, TColor Value)
{
    WriteString(Section, Ident, ColorToString(Value));
}

bool TVWKIniCtrl::ReadFont(const AnsiString& Section, const AnsiString& Ident, TFont* Font)
{
    const AnsiString text = ReadString(Section, Ident, "");
    // An empty text, whether stored or missing, leaves Font untouched.
    if (text.empty())
        return false;
    VWKStringToFont(text, Font);
    return true;
}

void TVWKIniCtrl::WriteFont(const AnsiString& Section, const AnsiString& Ident, TFont* Font)
{
    WriteString(Section, Ident, VWKFontToString(Font));
}

TPoint TVWKIniCtrl::ReadPoint(const AnsiString& Section, const AnsiString& Ident, const TPoint& Default)
{
    return VWKStringToPoint(ReadString(Section, Ident, VWKPointToString(Default)));
}

void TVWKIniCtrl::WritePoint(const AnsiString& Section, const AnsiString& Ident, const TPoint& Value)
{
    WriteString(Section, Ident, VWKPointToString(Value));
}

TRect TVWKIniCtrl::ReadRect(const AnsiString& Section, const AnsiString& Ident, const TRect& Default)
{
    return VWKStringToRect(ReadString(Section, Ident, VWKRectToString(Default)));
}

void TVWKIniCtrl::WriteRect(const AnsiString& Section, const AnsiString& Ident, const TRect& Value)
{
    WriteString(Section, Ident, VWKRectToString(Value));
}

void TVWKIniCtrl::ReadStrings(const AnsiString& Section, const AnsiString& Ident, TStrings* Strings)
{
    // MaxEntries sets how many numbered keys are read here and written below.
    ReadStringsExt(Section, Ident, maxEntries_, Strings);
}

void TVWKIniCtrl::WriteStrings(const AnsiString& Section, const AnsiString& Ident, TStrings* Strings)
{
    WriteStringsExt(Section, Ident, maxEntries_, Strings);
}

void TVWKIniCtrl::ReadStringsExt(const AnsiString& Section, const AnsiString& Ident, int Count, TStrings* Strings)
{
    const AnsiString section = GetSectionName(Section);
    auto ini = Open(false);
    // Strings is cleared even when nothing is found.
    Strings->Clear();
    for (int i = 0; i < Count; ++i) {
        AnsiString value = ini->ReadString(section, Ident + GetCounterIdent(i), "");
        // Reading stops at the first missing or empty value, so an empty string stored mid-list
        // cuts off the entries after it.
        if (value.empty())
            break;
        Strings->Add(Encoded ? DoDecode(value) : value);
    }
}

void TVWKIniCtrl::WriteStringsExt(const AnsiString& Section, const AnsiString& Ident, int Count, TStrings* Strings)
{
    const AnsiString section = GetSectionName(Section);
    auto ini = Open(true);
    // The whole section is erased first, which removes any other keys in it and any numbered keys
    // past the new count.
    ini->EraseSection(section);
    // At most Count entries are written: 20 strings with Count 16 keep the first 16.
    const int n = std::min(Strings->Count(), Count);
    for (int i = 0; i < n; ++i) {
        const AnsiString value = Strings->Get(i);
        ini->WriteString(section, Ident + GetCounterIdent(i), Encoded ? DoEncode(value) : value);
    }
}

void TVWKIniCtrl::ReadColorList(const AnsiString& Section, TStrings* Strings)
{
    Strings->Clear();
    // Section is used as given, not through GetSectionName, so Section() does not change.
    Open(false)->ReadSectionValues(Section, Strings);
}

void TVWKIniCtrl::WriteColorList(const AnsiString& Section, TStrings* Strings)
{
    auto ini = Open(true);
    for (int i = 0; i < Strings->Count(); ++i) {
        const AnsiString line = Strings->Get(i);
        const auto eq = line.find('=');
        // Lines without '=' are skipped; each value is looked up again by its name through Values.
        if (eq == AnsiString::npos)
            continue;
        const AnsiString name = line.substr(0, eq);
        ini->WriteString(Section, name, Strings->Values(name));
    }
}

void TVWKIniCtrl::ReadObject(const AnsiString& Section, TObject* Object)
{
    const AnsiString section = GetSectionName(Section);
    // The object from Open stays alive until the end of this statement, which covers the whole
    // load.
    VWKLoadObjectProperties(Open(false).get(), section, Object);
}

void TVWKIniCtrl::WriteObject(const AnsiString& Section, TObject* Object)
{
    const AnsiString section = GetSectionName(Section);
    VWKSaveObjectProperties(Open(true).get(), section, Object);
}

void TVWKIniCtrl::ReadSection(const AnsiString& Section, TStrings* Strings)
{
    const AnsiString section = GetSectionName(Section);
    Open(false)->ReadSection(section, Strings);
}

void TVWKIniCtrl::ReadSections(TStrings* Strings)
{
    // Section names are listed exactly as the target holds them, with no per-user prefix removed.
    Open(false)->ReadSections(Strings);
}

void TVWKIniCtrl::ReadSectionValues(const AnsiString& Section, TStrings* Strings)
{
    const AnsiString section = GetSectionName(Section);
    Open(false)->ReadSectionValues(section, Strings);
}

void TVWKIniCtrl::EraseSection(const AnsiString& Section)
{
    const AnsiString section = GetSectionName(Section);
    // With Common off in an ini file, this erases the user-prefixed section.
    Open(true)->EraseSection(section);
}

void TVWKIniCtrl::DeleteKey(const AnsiString& Section, const AnsiString& Ident)
{
    const AnsiString section = GetSectionName(Section);
    Open(true)->DeleteKey(section, Ident);
}

} // namespace widgets
