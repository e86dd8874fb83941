#pragma once
// The named settings objects of a face controller: fonts, 3-D and effect
// captions, fills, bitmap effects, bevels, colours and control switches,
// each under a name by which the state objects refer to it.

#include "platform/gdi/Color.h"
#include "platform/rtl/Component.h"
#include "platform/rtl/Strings.h"
#include "platform/rtti/Published.h"
#include "widgets/vwk/base/VWKObject.h"

namespace widgets {

enum class TVWKCFCSettingObjectKind : std::uint8_t {
    cfcUnknown,
    cfcFont,
    cfcFont3D,
    cfcFontFX,
    cfcFillObject,
    cfcBitmapEffect,
    cfcBevel,
    cfcColor,
    cfcCtlSettings
};
using enum TVWKCFCSettingObjectKind;

class TVWKColorObject : public TVWKObject {
    V_CLASS(TVWKColorObject, TVWKObject)
public:
    TVWKColorObject() = default;
    static void DefinePublished(platform::TPublisher<TVWKColorObject>& p);
    platform::TColor Color() const { return color_; }
    void SetColor(platform::TColor Value);
    void Assign(platform::TPersistent* Source) override;
    AnsiString GetSetStr() const override;

private:
    platform::TColor color_ = platform::clBtnFace;
};

class TVWKCtlSettings : public TVWKObject {
    V_CLASS(TVWKCtlSettings, TVWKObject)
public:
    TVWKCtlSettings() = default;
    static void DefinePublished(platform::TPublisher<TVWKCtlSettings>& p);
    // Index 0 Transparent, 1 CtlXP.
    bool GetBoolean(int Index) const { return Index == 0 ? transparent_ : ctlXP_; }
    void SetBoolean(int Index, bool Value);
    bool Transparent() const { return transparent_; }
    bool CtlXP() const { return ctlXP_; }
    void Assign(platform::TPersistent* Source) override;
    AnsiString GetSetStr() const override;

private:
    bool transparent_ = false;
    bool ctlXP_ = true;
};

// The class of a kind; nil for cfcUnknown.
platform::TClass VWKCFCGetSettingsClass(TVWKCFCSettingObjectKind Kind);
// The kind whose class is exactly Class; cfcUnknown otherwise.
TVWKCFCSettingObjectKind VWKCFCGetSettingsKindClass(platform::TClass Class);
TVWKCFCSettingObjectKind VWKCFCGetSettingsKindObject(const platform::TObject* Object);
// Registers the eight classes by name (once is enough).
void VWKCFCRegisterSettingClasses();

// The settings objects and their names; the objects are owned.
class TVWKCFCSettingObjects : public platform::TComponent {
    V_CLASS(TVWKCFCSettingObjects, platform::TComponent)
public:
    explicit TVWKCFCSettingObjects(TComponent* AOwner);
    ~TVWKCFCSettingObjects() override;

    // -1 and nothing for no object; an empty name becomes a unique one made
    // from the class name. A given name is taken as it is.
    int Add(platform::TPersistent* Object, const AnsiString& Name);
    int Add(TVWKCFCSettingObjectKind Kind);
    AnsiString UniqueName(const AnsiString& Base) const;
    void Insert(int Index, platform::TPersistent* Object, const AnsiString& Name);
    void SetObjName(int Index, const AnsiString& Name);
    platform::TPersistent* GetItem(int Index) const;
    void SetItem(int Index, platform::TPersistent* Object);
    AnsiString GetObjName(int Index) const { return list_.Strings(Index); }
    int GetCount() const { return list_.Count(); }
    int IndexOf(const AnsiString& Name) const;
    int IndexOfObject(const platform::TObject* Object) const { return list_.IndexOfObject(Object); }
    AnsiString NameOfObject(const platform::TObject* Object) const;
    // Frees the object and drops its entry; its former index or -1.
    int Remove(platform::TPersistent* Object);
    void Clear();
    int FindInstanceOf(platform::TClass Class, bool Exact, int Start) const;
    static platform::TPersistent* CreateCFCObject(platform::TClass Class);

    void Assign(platform::TPersistent* Source) override;
    void DefineProperties(platform::TFiler* Filer) override;
    void LoadFromStream(platform::TStream* Stream);
    void SaveToStream(platform::TStream* Stream);
    void LoadFromFile(const AnsiString& FileName);
    void SaveToFile(const AnsiString& FileName);

private:
    void ReadSettings(platform::TReader* Reader);
    void WriteSettings(platform::TWriter* Writer);

    platform::TStringList list_;
};

} // namespace widgets
