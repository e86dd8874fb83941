#pragma once
// The states of a face controller. A state is seven bytes, one per
// condition (focused, mouse above, down, modified, read-only, wrong data,
// disabled): 0 the condition does not matter, 1 it must hold, 2 it must not.
// The available states, in order of priority: "Disabled", "Error",
// "Focused", "ReadOnly", "Hot", "Pressed", "Modified", "Normal".
//
// A state object names, for one state, the settings objects that apply;
// names are the persistent link, the objects are found again from them
// (Synchronize) after loading, assigning and removing.

#include "platform/rtl/Strings.h"
#include "widgets/vwk/base/VWKBase.h"
#include "widgets/vwk/graphics/VWKCFCSettingObject.h"

#include <array>
#include <memory>

namespace widgets {

enum class TVWKStateKind : std::uint8_t {
    skFocused,
    skMouseAbove,
    skDown,
    skModified,
    skReadOnly,
    skWrongData,
    skDisabled
};
using enum TVWKStateKind;

using TVWKStatePattern = std::array<std::uint8_t, 7>;

struct TVWKStateEntry {
    TVWKStatePattern Pattern;
    AnsiString Description;
};

extern const char* const TVWKStateKindStr[7];

int VWKCFCGetAvailableStatesCount();
TVWKStatePattern VWKCFCGetAvailableState(int Index);
AnsiString VWKCFCGetStateDescription(int Index);
// The description of the first available state equal to Pattern; empty
// when none.
AnsiString VWKCFCGetStateDescription(const TVWKStatePattern& Pattern);
// The pattern of the available state of that exact description; "Normal"
// when none.
TVWKStatePattern VWKCFCGetStateByDescription(const AnsiString& Text);
// The first available state whose pattern the conditions match.
TVWKStatePattern VWKCFCFindState(bool Disabled, bool WrongData, bool Focused, bool ReadOnly, bool MouseAbove,
                                 bool Pressed, bool Modified);
// The available state equal to Pattern, else "Normal".
TVWKStatePattern VWKCFCFindState(const TVWKStatePattern& Pattern);
bool VWKCFCCompareStates(const TVWKStatePattern& A, const TVWKStatePattern& B);

class TVWKCFCStateObjects;

class TVWKCFCStateObject : public platform::TCollectionItem {
    V_CLASS(TVWKCFCStateObject, platform::TCollectionItem)
public:
    explicit TVWKCFCStateObject(platform::TCollection* Collection);
    ~TVWKCFCStateObject() override;
    static void DefinePublished(platform::TPublisher<TVWKCFCStateObject>& p);

    platform::TStringList* Settings() const { return settings_.get(); }
    void SetSettings(platform::TStringList* Value);
    const TVWKStatePattern& getKind() const { return kind_; }
    void setKind(const TVWKStatePattern& Value) { kind_ = Value; }
    int LinkIndex() const { return linkIndex_; }

    // The first entry whose object is of the kind's class or derived; -1.
    int IndexOfSetting(TVWKCFCSettingObjectKind Kind) const;
    // Adds one of the face controller's settings objects (at most one per
    // class; Replace swaps the one there).
    bool Add(platform::TPersistent* Object, bool Replace);
    void Synchronize();
    void SynchronizeName();
    bool Paint() const { return linkIndex_ != -1; }

    void Assign(platform::TPersistent* Source) override;
    void DefineProperties(platform::TFiler* Filer) override;

private:
    TVWKCFCSettingObjects* Objects() const;
    void ReadKind(platform::TReader* Reader);
    void WriteKind(platform::TWriter* Writer);

    std::unique_ptr<platform::TStringList> settings_;
    TVWKStatePattern kind_;
    int linkIndex_ = -1;
};

class TVWKCFCStateObjects : public TVWKCollection {
    V_CLASS(TVWKCFCStateObjects, TVWKCollection)
public:
    explicit TVWKCFCStateObjects(platform::TPersistent* AOwner);

    TVWKCFCStateObject* Add() { return static_cast<TVWKCFCStateObject*>(TVWKCollection::Add()); }
    TVWKCFCStateObject* GetItem(int Index) const { return ItemAs<TVWKCFCStateObject>(Index); }
    void SetItem(int Index, TVWKCFCStateObject* Value) { GetItem(Index)->Assign(Value); }
    int ItemByKind(const TVWKStatePattern& Pattern) const;
    TVWKCFCSettingObjects* Objects() const { return objects_; }
    void SetObjects(TVWKCFCSettingObjects* Value) { objects_ = Value; }
    void Synchronize();
    void SynchronizeNames();

protected:
    // Changes of the collection notify nobody.
    void Update(platform::TCollectionItem*) override {}

private:
    TVWKCFCSettingObjects* objects_ = nullptr;
};

} // namespace widgets
