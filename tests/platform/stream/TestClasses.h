/*
 * Declares the streaming test classes. TTestControl holds a persistent bevel, a string list and a
 * collection of columns. It also keeps its own parent and child links separate from ownership. The
 * timer has no parent. The frame and form subclasses publish handlers and fields that are matched
 * by name while reading. Log is the shared record that the Loaded overrides and handlers append
 * to.
 */
#pragma once
// Small component classes that use every kind of published property, for the
// streaming tests.

#include "platform/rtl/Collection.h"
#include "platform/rtl/Strings.h"
#include "platform/rtti/Published.h"
#include "platform/stream/Filer.h"

#include <string>
#include <vector>

namespace streamtest {

using namespace platform;

// Identifiers are registered by RegisterTestClasses; reading an unregistered one such as bmSunken
// fails.
enum TBevelMode { bmNone, bmStandard, bmRaised };
enum TOption { opOne, opTwo, opThree };
using TOptions = TSet<TOption>;

// What the components did, in order.
std::vector<std::string>& Log();

class TTestBevel : public TPersistent {
    V_CLASS(TTestBevel, TPersistent)
public:
    static void DefinePublished(TPublisher<TTestBevel>& p);
    TBevelMode Mode = bmStandard;
    int Width = 1;
    int Color = 0;
};

class TTestColumn : public TCollectionItem {
    V_CLASS(TTestColumn, TCollectionItem)
public:
    explicit TTestColumn(TCollection* c) : TCollectionItem(c) {}
    static void DefinePublished(TPublisher<TTestColumn>& p);
    AnsiString Caption;
    // Equal to the published default, so a column keeping 64 writes no Width.
    int Width = 64;
};

class TTestControl : public TComponent {
    V_CLASS(TTestControl, TComponent)
public:
    explicit TTestControl(TComponent* owner);
    ~TTestControl() override;
    static void DefinePublished(TPublisher<TTestControl>& p);

    int Left = 0, Top = 0;
    AnsiString Caption() const { return caption_; }
    void SetCaption(const AnsiString& s);
    bool Visible = true;
    TOptions Options{opOne};
    double Ratio = 0;
    int Hidden = 7; // published, never stored
    TTestBevel* Bevel() const { return bevel_; }
    TStringList* Items() const { return items_; }
    TOwnedCollection* Columns() const { return columns_; }
    TTestControl* Buddy() const { return buddy_; }
    void SetBuddy(TTestControl* b);
    AnsiString Data; // a binary defined property
    TNotifyEvent OnClick;
    TNotifyEvent OnChange;
    // Counted only outside csLoading, so captions read from a stream leave it at 0.
    int changes = 0; // Caption changes reported

    TTestControl* ParentControl() const { return parent_; }
    const std::vector<TTestControl*>& Children() const { return children_; }

    // TTestForm::GetChildren writes the owned components whose HasParent is false before the
    // controls.
    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override { return parent_; }
    void SetParentComponent(TComponent* p) override;
    void GetChildren(const TGetChildProc& proc, TComponent* root) override;
    void DefineProperties(TFiler* filer) override;
    void Loaded() override;
    void Notification(TComponent* c, TOperation op) override;

private:
    AnsiString caption_;
    TTestBevel* bevel_;
    TStringList* items_;
    TOwnedCollection* columns_;
    // Cleared in Notification when the buddy is removed.
    TTestControl* buddy_ = nullptr;
    // Set only by SetParentComponent; independent of Owner.
    TTestControl* parent_ = nullptr;
    // Not owning; filled and emptied by the children's SetParentComponent.
    std::vector<TTestControl*> children_;
};

// A non-visual component: no parent, listed by the form.
class TTestTimer : public TComponent {
    V_CLASS(TTestTimer, TComponent)
public:
    explicit TTestTimer(TComponent* owner) : TComponent(owner) {}
    static void DefinePublished(TPublisher<TTestTimer>& p);
    int Interval = 1000;
    void Loaded() override;
};

class TTestFrame : public TTestControl {
    V_CLASS(TTestFrame, TTestControl)
public:
    explicit TTestFrame(TComponent* owner) : TTestControl(owner) {}
    static void DefinePublished(TPublisher<TTestFrame>& p);
    void FrameClick(TObject*) { Log().push_back("FrameClick " + Name()); }
    // Set through the frame's Field entry when a component named Label1 is read into the frame.
    TTestControl* Label1 = nullptr;
};

class TTestForm : public TTestControl {
    V_CLASS(TTestForm, TTestControl)
public:
    explicit TTestForm(TComponent* owner) : TTestControl(owner) {}
    ~TTestForm() override { BeforeDestruction(); }
    static void DefinePublished(TPublisher<TTestForm>& p);
    void ButtonClick(TObject* sender);
    void FormClick(TObject*) { Log().push_back("FormClick"); }
    // Its signature differs from TNotifyEvent, so naming it in OnClick is refused while reading.
    void ItemsKeyDown(TObject*, int&) {}
    void GetChildren(const TGetChildProc& proc, TComponent* root) override;
    // Set through the form's Field entries when components named Button1 and Timer1 are read.
    TTestControl* Button1 = nullptr;
    TTestTimer* Timer1 = nullptr;
};

void RegisterTestClasses();

} // namespace streamtest
