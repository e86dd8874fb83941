#pragma once
// The actions a form lists: TCustomAction carries what its clients show
// (caption, enabled, checked, hint, the picture's index in the list's
// images) and tells every link before it changes, so that a link can tell
// whether its client still shows the action's value; TActionList holds
// them (its items are written as its children) and frees them with itself.

#include "platform/controls/ImageList.h"
#include "platform/rtl/BasicAction.h"
#include "platform/rtl/Strings.h"
#include "platform/rtti/Published.h"

namespace platform {

class TCustomActionList;
class TCustomAction;

// A link that hears each property of a TCustomAction apart: Set* runs
// before the action takes the new value, and acts only where Is*Linked
// holds (the client still shows the action's value).
class TActionLink : public TBasicActionLink {
    V_CLASS(TActionLink, TBasicActionLink)
public:
    TCustomAction* CustomAction() const;
    virtual bool IsCaptionLinked() const { return CustomAction() != nullptr; }
    virtual bool IsCheckedLinked() const { return CustomAction() != nullptr; }
    virtual bool IsEnabledLinked() const { return CustomAction() != nullptr; }
    virtual bool IsHintLinked() const { return CustomAction() != nullptr; }
    virtual bool IsImageIndexLinked() const { return CustomAction() != nullptr; }
    virtual bool IsOnExecuteLinked() const { return CustomAction() != nullptr; }
    virtual void SetCaption(const AnsiString& Value) {}
    virtual void SetChecked(bool Value) {}
    virtual void SetEnabled(bool Value) {}
    virtual void SetHint(const AnsiString& Value) {}
    virtual void SetImageIndex(int Value) {}
    virtual void SetOnExecute(const TNotifyEvent& Value) {}
};

class TCustomAction : public TBasicAction {
    V_CLASS(TCustomAction, TBasicAction)
public:
    explicit TCustomAction(TComponent* AOwner);
    ~TCustomAction() override;

    const AnsiString& Caption() const { return caption_; }
    void SetCaption(const AnsiString& Value);
    bool Checked() const { return checked_; }
    void SetChecked(bool Value);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool Value);
    const AnsiString& Hint() const { return hint_; }
    void SetHint(const AnsiString& Value);
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int Value);
    const AnsiString& Category() const { return category_; }
    void SetCategory(const AnsiString& Value) { category_ = Value; }
    void SetOnExecute(const TNotifyEvent& Value) override;

    TCustomActionList* ActionList() const { return actionList_; }
    void SetActionList(TCustomActionList* Value);

    // A disabled action does not run.
    bool Execute() override;

    // Written as a child of its list (an action outside a list is not
    // written).
    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* Value) override;

private:
    friend class TCustomActionList;
    // Runs Set on every link that hears property by property.
    template <class F>
    void TellLinks(F Set);

    AnsiString caption_;
    AnsiString hint_;
    AnsiString category_;
    bool checked_ = false;
    bool enabled_ = true;
    int imageIndex_ = -1;
    TCustomActionList* actionList_ = nullptr;
};

class TAction : public TCustomAction {
    V_CLASS(TAction, TCustomAction)
public:
    explicit TAction(TComponent* AOwner) : TCustomAction(AOwner) {}
    static void DefinePublished(TPublisher<TAction>& p);
};

class TCustomActionList : public TComponent {
    V_CLASS(TCustomActionList, TComponent)
public:
    explicit TCustomActionList(TComponent* AOwner);
    // Frees the actions it holds.
    ~TCustomActionList() override;

    int ActionCount() const { return static_cast<int>(actions_.size()); }
    TCustomAction* Actions(int Index) const { return actions_.at(static_cast<size_t>(Index)); }
    // The pictures of the actions' ImageIndex.
    TCustomImageList* Images() const { return images_; }
    void SetImages(TCustomImageList* Value);

    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;
    void SetChildOrder(TComponent* Child, int Order) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    friend class TCustomAction;
    void AddAction(TCustomAction* Action);
    void RemoveAction(TCustomAction* Action);

    std::vector<TCustomAction*> actions_;
    TCustomImageList* images_ = nullptr;
};

class TActionList : public TCustomActionList {
    V_CLASS(TActionList, TCustomActionList)
public:
    explicit TActionList(TComponent* AOwner) : TCustomActionList(AOwner) {}
    static void DefinePublished(TPublisher<TActionList>& p);
};

// Makes the action classes known to the form descriptions; done once.
void RegisterActionClasses();

} // namespace platform
