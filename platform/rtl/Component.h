#pragma once
// Components: named persistent objects owned by another component, which
// frees them with itself, and told through Notification when a component
// they watch goes away.
//
// An owner tells of every insertion and removal through Notification, which
// passes it down the ownership tree. A form holds a thousand components and
// each of them is inserted once, so the pass must not visit every sibling:
// it reaches the components that hear everything (the default), the one
// inserted or removed itself, and those linked to it by FreeNotification.
// Every class of ours whose Notification acts only on itself and on the
// components it refers to (each linked by FreeNotification, as a reference
// must be anyway) says so with SetHearsAll(false) in its constructor.

#include "platform/rtl/Events.h"
#include "platform/rtl/Persistent.h"
#include "platform/rtl/Set.h"

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace platform {

class TReader;
class TWriter;

enum TComponentStateItem {
    csLoading,    // read from a stream; Loaded not yet called
    csReading,    // its properties are being read
    csWriting,    // being written
    csDestroying, // destruction has started
    csDesigning,
    csAncestor,
    csUpdating,
    csFixups,           // references to other components still unresolved
    csFreeNotification, // some component asked to be told when it goes
    csInline,           // a frame placed inside a form
    csDesignInstance,
};
using TComponentState = TSet<TComponentStateItem>;

enum TComponentStyleItem { csInheritable, csCheckPropAvail };
using TComponentStyle = TSet<TComponentStyleItem>;

enum TOperation { opInsert, opRemove };

using TGetChildProc = std::function<void(class TComponent*)>;

class TComponent : public TPersistent {
    V_CLASS(TComponent, TPersistent)
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;

    // Starts destruction while the object is still whole: sets csDestroying,
    // tells every component that asked for free notification, and frees the
    // owned components. Classes whose owned components must go while the
    // class's own state still exists (windows, forms) call it first thing in
    // their destructor; ~TComponent calls it otherwise. Runs once.
    void BeforeDestruction();

    TComponent* Owner() const { return owner_; }
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const;
    int ComponentIndex() const;
    void SetComponentIndex(int value);
    TComponent* FindComponent(const AnsiString& name) const;

    const AnsiString& Name() const { return name_; }
    // Checks the name (an identifier, unique among the owner's components,
    // case-insensitively) and raises EComponentError otherwise.
    virtual void SetName(const AnsiString& newName);
    long Tag() const { return tag_; }
    void SetTag(long v) { tag_ = v; }

    TComponentState ComponentState() const { return state_; }
    TComponentStyle ComponentStyle() const { return style_; }
    // Ownership changes.
    void InsertComponent(TComponent* AComponent);
    void RemoveComponent(TComponent* AComponent);
    void DestroyComponents();
    void Destroying();

    // AComponent will call this component's Notification(AComponent,
    // opRemove) when it is destroyed (also across owners).
    void FreeNotification(TComponent* AComponent);
    void RemoveFreeNotification(TComponent* AComponent);

    AnsiString GetNamePath() const override;
    TPersistent* GetOwner() const override { return owner_; }
    void DefineProperties(TFiler* Filer) override;

    // Streaming hooks.
    virtual void GetChildren(const TGetChildProc& Proc, TComponent* Root);
    virtual TComponent* GetChildOwner() { return nullptr; }
    virtual TComponent* GetChildParent() { return this; }
    virtual void SetChildOrder(TComponent* Child, int Order);
    virtual bool HasParent() const { return false; }
    virtual TComponent* GetParentComponent() const { return nullptr; }
    virtual void SetParentComponent(TComponent* Value);
    virtual void ReadState(TReader* Reader);
    virtual void WriteState(TWriter* Writer);

    // The position a non-visual component had in the designer ("Left" and
    // "Top" of its form description); kept so that it writes back unchanged.
    long DesignInfo() const { return designInfo_; }
    void SetDesignInfo(long v) { designInfo_ = v; }

    // State changes made by the streaming.
    void SetLoading(bool v) { SetState(csLoading, v); }
    void SetReading(bool v) { SetState(csReading, v); }
    void SetWriting(bool v) { SetState(csWriting, v); }
    void SetFixups(bool v) { SetState(csFixups, v); }
    void SetInline(bool v) { SetState(csInline, v); }
    void SetDesigning(bool v, bool setChildren = true);
    void SetAncestor(bool v);
    virtual void Updating() { SetState(csUpdating, true); }
    virtual void Updated() { SetState(csUpdating, false); }

    // Called once the whole tree of a stream is read, references resolved;
    // clears csLoading. Overrides call the inherited one first.
    virtual void Loaded();

    // Whether any loading-state flag forbids notifications.
    bool IsLoading() const { return state_.Contains(csLoading); }
    bool IsDestroying() const { return state_.Contains(csDestroying); }

    // Told when AComponent is inserted into or removed from this component's
    // ownership, and when a component this one watches (FreeNotification)
    // is destroyed. The default drops the free-notification link with a
    // component that goes, then passes the news on, in their order, to the
    // owned components that hear it: those that hear everything (or own
    // one that does), AComponent itself and the components linked to it.
    virtual void Notification(TComponent* AComponent, TOperation Operation);

    // Whether this component hears of every insertion and removal its
    // owners pass on (true unless the class turned it off).
    bool HearsAll() const { return hearsAll_; }

protected:
    virtual void ValidateRename(TComponent* AComponent, const AnsiString& CurName, const AnsiString& NewName);
    virtual void ValidateContainer(TComponent* AComponent);
    virtual void ValidateInsert(TComponent* AComponent) {}
    void SetState(TComponentStateItem item, bool on)
    {
        if (on)
            state_ << item;
        else
            state_ >> item;
    }
    void ChangeName(const AnsiString& newName);
    // False: Notification acts only on this component and on the components
    // linked to it by FreeNotification, so the owners' passes may leave it
    // out of every other insertion and removal. Set by the constructor of a
    // class; a class below it that acts on more sets it back.
    void SetHearsAll(bool v);
    void SetComponentStyle(TComponentStyle s) { style_ = s; }

    TComponentState state_;
    TComponentStyle style_{csInheritable};

private:
    friend class TReader;
    // Stores this component into (or clears) the owner's field of the same
    // name, when the owner's class publishes one.
    void SetReference(bool enable);
    void Insert(TComponent* AComponent);
    void Remove(TComponent* AComponent);
    bool Owns(const TComponent* AComponent) const;
    // The owned components a pass about AComponent goes to, in their order.
    std::vector<TComponent*> Listeners(TComponent* AComponent) const;
    // How many components in this one's ownership tree, itself included,
    // hear everything.
    int HearingWeight() const { return (hearsAll_ ? 1 : 0) + hearersBelow_; }
    void SetListener(TComponent* AComponent, bool on);
    static void AddHearersBelow(TComponent* from, int delta);
    void IndexName(TComponent* AComponent);
    void UnindexName(TComponent* AComponent);
    void Renumber();

    TComponent* owner_ = nullptr;
    std::vector<TComponent*> components_;
    std::vector<TComponent*> freeNotifies_;
    // The owned components by name, in upper case (names compare
    // case-insensitively). Names are unique among siblings; should two ever
    // clash, the first in order is indexed and clashes_ counts them.
    std::unordered_map<AnsiString, TComponent*> names_;
    int clashes_ = 0;
    // The owned components whose tree hears everything, in their order.
    std::vector<TComponent*> listeners_;
    int hearersBelow_ = 0;
    bool hearsAll_ = true;
    // The component's place among its siblings (increasing with its index),
    // and the owner's next place to give.
    std::uint64_t place_ = 0;
    std::uint64_t nextPlace_ = 0;
    // Removals so far: a pass that sees it change re-checks its list.
    std::uint64_t removals_ = 0;
    AnsiString name_;
    long tag_ = 0;
    long designInfo_ = 0;
    bool destructionStarted_ = false;
};

// Whether s is a valid identifier (letter or '_' first, then letters, digits
// and '_').
bool IsValidIdent(const AnsiString& s);

} // namespace platform
