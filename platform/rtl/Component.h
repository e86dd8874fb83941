#pragma once
// Components: named persistent objects owned by another component, which
// frees them with itself, and told through Notification when a component
// they watch goes away.

#include "platform/rtl/Events.h"
#include "platform/rtl/Persistent.h"
#include "platform/rtl/Set.h"

#include <functional>
#include <vector>

namespace platform {

class TReader;
class TWriter;

enum TComponentStateItem {
    csLoading,          // read from a stream; Loaded not yet called
    csReading,          // its properties are being read
    csWriting,          // being written
    csDestroying,       // destruction has started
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
    // is destroyed. The default passes it on to every owned component.
    virtual void Notification(TComponent* AComponent, TOperation Operation);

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
    void ChangeName(const AnsiString& newName) { name_ = newName; }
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

    TComponent* owner_ = nullptr;
    std::vector<TComponent*> components_;
    std::vector<TComponent*> freeNotifies_;
    AnsiString name_;
    long tag_ = 0;
    long designInfo_ = 0;
    bool destructionStarted_ = false;
};

// Whether s is a valid identifier (letter or '_' first, then letters, digits
// and '_').
bool IsValidIdent(const AnsiString& s);

} // namespace platform
