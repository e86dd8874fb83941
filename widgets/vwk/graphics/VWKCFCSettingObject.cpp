/*
 * Defines two small settings classes, colour and control switches, and maps the eight settings
 * kinds to their classes. It also keeps the owned, named list of settings objects that state
 * objects refer to by name. Classes are registered by name so that Assign, ReadSettings and
 * VWKCFCGetSettingsKindObject can rebuild or identify an object from its class name. The list is
 * streamed as one "Settings" property, which holds the class, the name and the properties of each
 * entry.
 */
#include "widgets/vwk/graphics/VWKCFCSettingObject.h"
#include "widgets/vwk/support/SetNotifying.h"

#include "platform/gdi/Font.h"
#include "platform/gdi/GraphicsPublished.h"
#include "platform/stream/Filer.h"
#include "widgets/vwk/base/VWKCustomContainer.h"
#include "widgets/vwk/graphics/VWK3DCaption.h"
#include "widgets/vwk/graphics/VWKBevel.h"
#include "widgets/vwk/graphics/VWKBitmapEffectObject.h"
#include "widgets/vwk/graphics/VWKFXCaption.h"
#include "widgets/vwk/graphics/VWKFillObject.h"

namespace widgets {

using namespace platform;

// ---- TVWKColorObject

void TVWKColorObject::DefinePublished(TPublisher<TVWKColorObject>& p)
{
    p.Color("Color", &TVWKColorObject::Color, &TVWKColorObject::SetColor, clBtnFace);
}

void TVWKColorObject::SetColor(TColor Value)
{
    SetNotifying(color_, Value, [this] { Change(); });
}

void TVWKColorObject::Assign(TPersistent* Source)
{
    auto* src = dynamic_cast<TVWKColorObject*>(Source);
    if (!src) {
        TVWKObject::Assign(Source);
        return;
    }
    // The colour is copied straight into the field, and Change runs even when the value is the
    // same.
    color_ = src->color_;
    Change();
}

AnsiString TVWKColorObject::GetSetStr() const
{
    return ColorToString(color_);
}

// ---- TVWKCtlSettings

void TVWKCtlSettings::DefinePublished(TPublisher<TVWKCtlSettings>& p)
{
    using T = TVWKCtlSettings;
    p.Bool("Transparent", IndexGet(&T::GetBoolean, 0), IndexSet(&T::SetBoolean, 0), false)
        .Bool("CtlXP", IndexGet(&T::GetBoolean, 1), IndexSet(&T::SetBoolean, 1), true);
}

void TVWKCtlSettings::SetBoolean(int Index, bool Value)
{
    // Index 0 selects transparent_; any other index selects ctlXP_.
    bool& field = Index == 0 ? transparent_ : ctlXP_;
    SetNotifying(field, Value, [this] { Change(); });
}

void TVWKCtlSettings::Assign(TPersistent* Source)
{
    auto* src = dynamic_cast<TVWKCtlSettings*>(Source);
    if (!src) {
        TVWKObject::Assign(Source);
        return;
    }
    transparent_ = src->transparent_;
    ctlXP_ = src->ctlXP_;
    Change();
}

AnsiString TVWKCtlSettings::GetSetStr() const
{
    // With the defaults this gives "Transp.: False, CtlXP: True".
    return AnsiString("Transp.: ") + (transparent_ ? "True" : "False") + ", CtlXP: " + (ctlXP_ ? "True" : "False");
}

// ---- kinds

namespace {

// The one table from kind to class. cfcUnknown, and any value outside the enumeration, gives
// nullptr.
TClass KindClass(TVWKCFCSettingObjectKind Kind)
{
    switch (Kind) {
    case cfcFont: return TFont::StaticClass();
    case cfcFont3D: return TVWK3DCaption::StaticClass();
    case cfcFontFX: return TVWKFxCaption::StaticClass();
    case cfcFillObject: return TVWKFillObject::StaticClass();
    case cfcBitmapEffect: return TVWKBitmapEffectObject::StaticClass();
    case cfcBevel: return TVWKBevel::StaticClass();
    case cfcColor: return TVWKColorObject::StaticClass();
    case cfcCtlSettings: return TVWKCtlSettings::StaticClass();
    case cfcUnknown: break;
    }
    return nullptr;
}

} // namespace

void VWKCFCRegisterSettingClasses()
{
    // The static initializer registers the classes once, however many lists are created.
    static const bool done = [] {
        RegisterClasses<TFont, TVWK3DCaption, TVWKFxCaption, TVWKFillObject, TVWKBitmapEffectObject, TVWKBevel,
                        TVWKColorObject, TVWKCtlSettings>();
        return true;
    }();
    (void)done;
}

TClass VWKCFCGetSettingsClass(TVWKCFCSettingObjectKind Kind)
{
    return KindClass(Kind);
}

TVWKCFCSettingObjectKind VWKCFCGetSettingsKindClass(TClass Class)
{
    // The test is exact equality of class, so a subclass of one of the eight gives cfcUnknown. A
    // nil Class also gives cfcUnknown.
    for (int k = int(cfcFont); k <= int(cfcCtlSettings); ++k)
        if (Class && KindClass(TVWKCFCSettingObjectKind(k)) == Class)
            return TVWKCFCSettingObjectKind(k);
    return cfcUnknown;
}

TVWKCFCSettingObjectKind VWKCFCGetSettingsKindObject(const TObject* Object)
{
    if (!Object)
        return cfcUnknown;
    // The object's class is looked up again by its name, so registration must come first; an
    // unregistered name yields cfcUnknown.
    VWKCFCRegisterSettingClasses();
    return VWKCFCGetSettingsKindClass(GetClass(Object->ClassName()));
}

// ---- TVWKCFCSettingObjects

TVWKCFCSettingObjects::TVWKCFCSettingObjects(TComponent* AOwner) : TComponent(AOwner)
{
    VWKCFCRegisterSettingClasses();
}

TVWKCFCSettingObjects::~TVWKCFCSettingObjects()
{
    Clear();
}

TPersistent* TVWKCFCSettingObjects::CreateCFCObject(TClass Class)
{
    // The kind check comes first, so a nil Class returns nullptr before CreatePlain is read
    // through it.
    if (VWKCFCGetSettingsKindClass(Class) == cfcUnknown || !Class->CreatePlain)
        return nullptr;
    return dynamic_cast<TPersistent*>(Class->CreatePlain());
}

AnsiString TVWKCFCSettingObjects::UniqueName(const AnsiString& Base) const
{
    // A digit is always appended, counting up from 0. With "TFont0" taken, base "TFont" gives
    // "TFont1", even when "TFont" itself is free.
    for (int i = 0;; ++i) {
        AnsiString name = Base + IntToStr(i);
        if (IndexOf(name) < 0)
            return name;
    }
}

int TVWKCFCSettingObjects::IndexOf(const AnsiString& Name) const
{
    for (int i = 0; i < list_.Count(); ++i)
        if (list_.Strings(i) == Name)
            return i;
    return -1;
}

int TVWKCFCSettingObjects::Add(TPersistent* Object, const AnsiString& Name)
{
    if (!Object)
        return -1;
    // A nil object returns -1 and stores nothing. A given name is stored even if another entry
    // already has it.
    return list_.AddObject(Name.empty() ? UniqueName(Object->ClassName()) : Name, Object);
}

int TVWKCFCSettingObjects::Add(TVWKCFCSettingObjectKind Kind)
{
    TPersistent* o = CreateCFCObject(KindClass(Kind));
    return o ? Add(o, AnsiString()) : -1;
}

void TVWKCFCSettingObjects::Insert(int Index, TPersistent* Object, const AnsiString& Name)
{
    // Nothing checks the name here, so it may be empty or a duplicate.
    list_.InsertObject(Index, Name, Object);
}

void TVWKCFCSettingObjects::SetObjName(int Index, const AnsiString& Name)
{
    // Any name already in use gets a suffix, even when the entry being renamed holds it. Renaming
    // an entry to "Bevel" while "Bevel" exists stores "Bevel0".
    list_.SetStrings(Index, IndexOf(Name) >= 0 ? UniqueName(Name) : Name);
}

TPersistent* TVWKCFCSettingObjects::GetItem(int Index) const
{
    // Gives nullptr for an entry whose object is not a TPersistent.
    return dynamic_cast<TPersistent*>(list_.Objects(Index));
}

void TVWKCFCSettingObjects::SetItem(int Index, TPersistent* Object)
{
    list_.SetObjects(Index, Object);
}

AnsiString TVWKCFCSettingObjects::NameOfObject(const TObject* Object) const
{
    const int i = list_.IndexOfObject(Object);
    return i < 0 ? AnsiString() : list_.Strings(i);
}

int TVWKCFCSettingObjects::Remove(TPersistent* Object)
{
    const int i = list_.IndexOfObject(Object);
    if (i < 0)
        return -1;
    list_.Delete(i);
    // The entry is dropped before its object is deleted, so the list never holds a freed pointer.
    delete Object;
    return i;
}

void TVWKCFCSettingObjects::Clear()
{
    // Walks backwards so that each Delete leaves the indices still to be visited unchanged.
    for (int i = list_.Count() - 1; i >= 0; --i) {
        TObject* o = list_.Objects(i);
        list_.Delete(i);
        delete o;
    }
    list_.Clear();
}

int TVWKCFCSettingObjects::FindInstanceOf(TClass Class, bool Exact, int Start) const
{
    // A negative Start counts as 0. To find the next match, call again with Start set to the
    // previous result plus 1; -1 means no more matches.
    for (int i = std::max(Start, 0); i < list_.Count(); ++i) {
        TObject* o = list_.Objects(i);
        if (o && (Exact ? o->ClassType() == Class : o->InheritsFrom(Class)))
            return i;
    }
    return -1;
}

void TVWKCFCSettingObjects::Assign(TPersistent* Source)
{
    auto* src = dynamic_cast<TVWKCFCSettingObjects*>(Source);
    if (!src) {
        TComponent::Assign(Source);
        return;
    }
    // The old objects are freed first. Each source object is then rebuilt from its registered
    // class and filled by Assign under the same name. Nil entries, unregistered classes and
    // classes that are not settings classes are skipped without an error.
    Clear();
    for (int i = 0; i < src->GetCount(); ++i) {
        TPersistent* from = src->GetItem(i);
        if (!from)
            continue;
        TClass cls = GetClass(from->ClassName());
        TPersistent* o = cls ? CreateCFCObject(cls) : nullptr;
        if (!o)
            continue;
        o->Assign(from);
        Add(o, src->GetObjName(i));
    }
}

void TVWKCFCSettingObjects::WriteSettings(TWriter* Writer)
{
    // Layout: an outer list, and for each entry a two-string list of class name and entry name. A
    // property list follows only when the class has published properties.
    Writer->WriteListBegin();
    for (int i = 0; i < list_.Count(); ++i) {
        TPersistent* o = GetItem(i);
        Writer->WriteListBegin();
        Writer->WriteString(o ? o->ClassName() : AnsiString());
        Writer->WriteString(list_.Strings(i));
        Writer->WriteListEnd();
        if (o && !GetPropList(o->ClassType()).empty()) {
            Writer->WriteListBegin();
            Writer->WriteProperties(o);
            Writer->WriteListEnd();
        }
    }
    Writer->WriteListEnd();
}

void TVWKCFCSettingObjects::ReadSettings(TReader* Reader)
{
    Reader->ReadListBegin();
    while (!Reader->EndOfList()) {
        Reader->ReadListBegin();
        const AnsiString className = Reader->ReadString();
        const AnsiString name = Reader->ReadString();
        Reader->ReadListEnd();
        TClass cls = GetClass(className);
        // A class that is not one of the eight is refused: its properties
        // cannot be read into anything.
        TPersistent* o = cls ? CreateCFCObject(cls) : nullptr;
        if (!o)
            throw EClassNotFound(rtltext::SClassNotFound, className.c_str());
        Add(o, name);
        Reader->ReadListBegin();
        while (!Reader->EndOfList())
            Reader->ReadProperty(o);
        Reader->ReadListEnd();
    }
    Reader->ReadListEnd();
}

void TVWKCFCSettingObjects::DefineProperties(TFiler* Filer)
{
    TComponent::DefineProperties(Filer);
    // "Settings" is written only when the list has entries.
    Filer->DefineProperty(
        "Settings", [this](TReader* r) { ReadSettings(r); }, [this](TWriter* w) { WriteSettings(w); },
        list_.Count() > 0);
}

void TVWKCFCSettingObjects::SaveToStream(TStream* Stream)
{
    // Writing this object as the root component runs DefineProperties and, through it,
    // WriteSettings.
    TWriter w(Stream);
    w.WriteRootComponent(this);
}

void TVWKCFCSettingObjects::LoadFromStream(TStream* Stream)
{
    TReader r(Stream);
    r.ReadRootComponent(this);
}

void TVWKCFCSettingObjects::LoadFromFile(const AnsiString& FileName)
{
    TFileStream f(FileName, fmOpenRead);
    LoadFromStream(&f);
}

void TVWKCFCSettingObjects::SaveToFile(const AnsiString& FileName)
{
    // The whole stream is built in memory first, so an exception while writing is raised before
    // the file is handed to VWKSaveStreamToFile.
    TMemoryStream data;
    SaveToStream(&data);
    VWKSaveStreamToFile(&data, FileName);
}

} // namespace widgets
