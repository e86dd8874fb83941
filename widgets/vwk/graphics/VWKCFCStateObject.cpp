/*
 * Matches a control's seven state flags against a fixed table of named visual states. Each state
 * object of the face controller then keeps, for one of those states, a list of settings that name
 * objects in the owning collection's settings list. The names are what persists: Synchronize
 * re-resolves the object pointers from the names, and SynchronizeName re-resolves names from the
 * pointers after renames. A state object finds the settings list only through its collection, so
 * it must belong to a TVWKCFCStateObjects that supplies one.
 */
#include "widgets/vwk/graphics/VWKCFCStateObject.h"

#include "platform/rtti/Published.h"
#include "platform/stream/Filer.h"

namespace widgets {

using namespace platform;

// Position i of every TVWKStatePattern means the flag named here at i, and VWKCFCFindState builds
// its pattern in this order.
const char* const TVWKStateKindStr[7] = {"Focused",  "MouseAbove", "Down",    "Modified",
                                         "ReadOnly", "WrongData",  "Disabled"};

namespace {

// In each pattern 0 means the flag does not matter, 1 means it must be set and 2 means it must be
// clear. The first entry that matches wins, so Disabled outranks Error, and Error outranks Focused
// and the rest.
const TVWKStateEntry kStates[] = {
    {{0, 0, 0, 0, 0, 0, 1}, "Disabled"}, {{0, 0, 0, 0, 0, 1, 2}, "Error"},  {{1, 0, 0, 0, 0, 2, 2}, "Focused"},
    {{2, 0, 0, 0, 1, 2, 2}, "ReadOnly"}, {{2, 1, 0, 0, 2, 2, 2}, "Hot"},    {{2, 2, 1, 0, 2, 2, 2}, "Pressed"},
    {{2, 2, 2, 1, 2, 2, 2}, "Modified"}, {{2, 2, 2, 2, 2, 2, 2}, "Normal"},
};
// Index of "Normal", the all-clear pattern that every lookup falls back to.
constexpr int kNormal = 7;

} // namespace

int VWKCFCGetAvailableStatesCount()
{
    return int(std::size(kStates));
}

TVWKStatePattern VWKCFCGetAvailableState(int Index)
{
    // Valid indices run from 0 through 7; anything else raises EListError.
    if (Index < 0 || Index >= VWKCFCGetAvailableStatesCount())
        throw EListError(rtltext::SListIndexError, Index);
    return kStates[Index].Pattern;
}

AnsiString VWKCFCGetStateDescription(int Index)
{
    if (Index < 0 || Index >= VWKCFCGetAvailableStatesCount())
        throw EListError(rtltext::SListIndexError, Index);
    return kStates[Index].Description;
}

AnsiString VWKCFCGetStateDescription(const TVWKStatePattern& Pattern)
{
    for (const TVWKStateEntry& e : kStates)
        if (e.Pattern == Pattern)
            return e.Description;
    return AnsiString();
}

TVWKStatePattern VWKCFCGetStateByDescription(const AnsiString& Text)
{
    for (const TVWKStateEntry& e : kStates)
        if (e.Description == Text)
            return e.Pattern;
    // Unknown text gives Normal, not an error.
    return kStates[kNormal].Pattern;
}

TVWKStatePattern VWKCFCFindState(bool Disabled, bool WrongData, bool Focused, bool ReadOnly, bool MouseAbove,
                                 bool Pressed, bool Modified)
{
    // Flags are encoded as 1 for set and 2 for clear, to match the table. For example, mouse above
    // and pressed, with nothing else set, gives {2,1,1,2,2,2,2}.
    auto b = [](bool v) { return std::uint8_t(v ? 1 : 2); };
    const TVWKStatePattern actual{b(Focused),  b(MouseAbove), b(Pressed), b(Modified),
                                  b(ReadOnly), b(WrongData),  b(Disabled)};
    // Tracing that example: Disabled and Error fail at their positions 6 and 5, Focused fails at
    // position 0 and ReadOnly at position 4. Hot ignores positions 2 and 3, so it matches, and the
    // result is Hot rather than Pressed.
    for (const TVWKStateEntry& e : kStates) {
        bool match = true;
        for (std::size_t i = 0; i < 7; ++i)
            if (e.Pattern[i] != 0 && e.Pattern[i] != actual[i])
                match = false;
        if (match)
            return e.Pattern;
    }
    return kStates[kNormal].Pattern;
}

// Only exact table patterns survive; any other pattern becomes Normal.
TVWKStatePattern VWKCFCFindState(const TVWKStatePattern& Pattern)
{
    for (const TVWKStateEntry& e : kStates)
        if (e.Pattern == Pattern)
            return e.Pattern;
    return kStates[kNormal].Pattern;
}

bool VWKCFCCompareStates(const TVWKStatePattern& A, const TVWKStatePattern& B)
{
    return A == B;
}

// ---- TVWKCFCStateObject

TVWKCFCStateObject::TVWKCFCStateObject(TCollection* Collection)
    : TCollectionItem(Collection), settings_(std::make_unique<TStringList>()), kind_(kStates[kNormal].Pattern)
{
}

TVWKCFCStateObject::~TVWKCFCStateObject() = default;

void TVWKCFCStateObject::DefinePublished(TPublisher<TVWKCFCStateObject>& p)
{
    p.Object("Settings", &TVWKCFCStateObject::Settings, &TVWKCFCStateObject::SetSettings);
}

void TVWKCFCStateObject::SetSettings(TStringList* Value)
{
    // Copies the strings and object pointers by Assign, so the caller keeps ownership of Value.
    settings_->Assign(Value);
}

TVWKCFCSettingObjects* TVWKCFCStateObject::Objects() const
{
    // Gives nullptr when the item is not held by a TVWKCFCStateObjects.
    auto* c = dynamic_cast<TVWKCFCStateObjects*>(Collection());
    return c ? c->Objects() : nullptr;
}

int TVWKCFCStateObject::IndexOfSetting(TVWKCFCSettingObjectKind Kind) const
{
    // cfcUnknown has no class and gives -1. Otherwise the first entry whose object inherits the
    // kind's class is returned.
    TClass cls = VWKCFCGetSettingsClass(Kind);
    if (!cls)
        return -1;
    for (int i = 0; i < settings_->Count(); ++i) {
        TObject* o = settings_->Objects(i);
        if (o && o->InheritsFrom(cls))
            return i;
    }
    return -1;
}

bool TVWKCFCStateObject::Add(TPersistent* Object, bool Replace)
{
    try {
        TVWKCFCSettingObjects* objects = Objects();
        // The object must already be held by the collection's settings list; the name stored is
        // the one it has there.
        if (!Object || !objects || objects->IndexOfObject(Object) < 0)
            return false;
        const AnsiString name = objects->NameOfObject(Object);
        int same = -1;
        // At most one entry per class name. A state holding a TFont refuses a second TFont unless
        // Replace is set, in which case that entry keeps its position and takes the new name and
        // object.
        for (int i = 0; i < settings_->Count() && same < 0; ++i) {
            TObject* o = settings_->Objects(i);
            if (o && o->ClassName() == Object->ClassName())
                same = i;
        }
        if (same < 0) {
            settings_->AddObject(name, Object);
            return true;
        }
        if (!Replace)
            return false;
        settings_->SetStrings(same, name);
        settings_->SetObjects(same, Object);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

void TVWKCFCStateObject::Synchronize()
{
    TVWKCFCSettingObjects* objects = Objects();
    // Names rule here. Each entry's pointer is reset from the object now under its name, and
    // entries whose name is gone are dropped; with no collection every entry is dropped. The loop
    // runs backwards so that Delete does not shift the entries still to be visited.
    for (int i = settings_->Count() - 1; i >= 0; --i) {
        const int at = objects ? objects->IndexOf(settings_->Strings(i)) : -1;
        if (at < 0)
            settings_->Delete(i);
        else
            settings_->SetObjects(i, objects->GetItem(at));
    }
}

void TVWKCFCStateObject::SynchronizeName()
{
    TVWKCFCSettingObjects* objects = Objects();
    for (int i = settings_->Count() - 1; i >= 0; --i) {
        // Entries whose name still resolves are left alone. A renamed entry takes its object's
        // current name, and an entry whose object has left the list is dropped.
        if (objects && objects->IndexOf(settings_->Strings(i)) >= 0)
            continue;
        TObject* o = settings_->Objects(i);
        const int at = objects && o ? objects->IndexOfObject(o) : -1;
        if (at < 0)
            settings_->Delete(i);
        else
            settings_->SetStrings(i, objects->GetObjName(at));
    }
}

void TVWKCFCStateObject::Assign(TPersistent* Source)
{
    auto* src = dynamic_cast<TVWKCFCStateObject*>(Source);
    if (!src) {
        TCollectionItem::Assign(Source);
        return;
    }
    // The copied pointers belong to the source's settings list, so Synchronize rebinds them by
    // name to this item's own collection.
    settings_->Assign(src->settings_.get());
    kind_ = src->kind_;
    Synchronize();
}

void TVWKCFCStateObject::ReadKind(TReader* Reader)
{
    // Only the first seven values count; more are read past.
    TVWKStatePattern p{};
    int n = 0;
    Reader->ReadListBegin();
    while (!Reader->EndOfList()) {
        const std::int32_t v = Reader->ReadInteger();
        if (n < 7)
            p[std::size_t(n)] = std::uint8_t(v);
        ++n;
    }
    Reader->ReadListEnd();
    // Fewer than seven values leave the missing positions at 0. A pattern that is not in the
    // table, such as an all-zero one, is stored as Normal.
    kind_ = VWKCFCFindState(p);
}

void TVWKCFCStateObject::WriteKind(TWriter* Writer)
{
    Writer->WriteListBegin();
    // All seven bytes are always written, one integer each.
    for (std::uint8_t b : kind_)
        Writer->WriteInteger(b);
    Writer->WriteListEnd();
}

void TVWKCFCStateObject::DefineProperties(TFiler* Filer)
{
    TCollectionItem::DefineProperties(Filer);
    // Passing true writes "Kind" for every item, Normal included.
    Filer->DefineProperty(
        "Kind", [this](TReader* r) { ReadKind(r); }, [this](TWriter* w) { WriteKind(w); }, true);
}

// ---- TVWKCFCStateObjects

TVWKCFCStateObjects::TVWKCFCStateObjects(TPersistent* AOwner)
    : TVWKCollection(AOwner, TVWKCFCStateObject::StaticClass())
{
    // The items stream their published Settings also where no form class
    // was registered (the face-controller files).
    EnsurePublished<TVWKCFCStateObject>();
}

int TVWKCFCStateObjects::ItemByKind(const TVWKStatePattern& Pattern) const
{
    // Needs an exact match of all seven bytes; the first matching item's index or -1.
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->getKind() == Pattern)
            return i;
    return -1;
}

void TVWKCFCStateObjects::Synchronize()
{
    for (int i = 0; i < Count(); ++i)
        GetItem(i)->Synchronize();
}

void TVWKCFCStateObjects::SynchronizeNames()
{
    for (int i = 0; i < Count(); ++i)
        GetItem(i)->SynchronizeName();
}

} // namespace widgets
