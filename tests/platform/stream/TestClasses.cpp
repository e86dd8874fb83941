/*
 * Implements the streaming test components. Each class has a table of published properties.
 * TTestControl objects keep a parent and child tree apart from ownership, carry a binary defined
 * property, and have Loaded overrides that append to the shared Log, so tests can check reading
 * order. RegisterTestClasses must run before any reading, so that enum identifiers, colour names
 * and class names resolve. When writing, TTestForm lists its owned components without a parent
 * before its child controls.
 */
#include "TestClasses.h"

#include <algorithm>

namespace streamtest {

std::vector<std::string>& Log()
{
    // A function-local static, built on first use and shared by every component and handler.
    static std::vector<std::string> log;
    return log;
}

void TTestBevel::DefinePublished(TPublisher<TTestBevel>& p)
{
    // Color's last argument names the integer identifier table registered below, so 0xFF reads and
    // writes as clRed. Each default matches the field's initial value.
    p.Enum(
         "Mode", &TTestBevel::Mode, [](TTestBevel* b, TBevelMode m) { b->Mode = m; }, bmStandard)
        .Int(
            "Width", &TTestBevel::Width, [](TTestBevel* b, int v) { b->Width = v; }, 1)
        .Int(
            "Color", &TTestBevel::Color, [](TTestBevel* b, int v) { b->Color = v; }, 0, "TTestColor");
}

void TTestColumn::DefinePublished(TPublisher<TTestColumn>& p)
{
    p.Str("Caption", &TTestColumn::Caption, [](TTestColumn* c, const AnsiString& s) { c->Caption = s; })
        .Int(
            "Width", &TTestColumn::Width, [](TTestColumn* c, int v) { c->Width = v; }, 64);
}

// The collection is owned by this control and creates TTestColumn items. SetPropName gives it the
// name of the property that publishes it.
TTestControl::TTestControl(TComponent* owner)
    : TComponent(owner), bevel_(new TTestBevel), items_(new TStringList),
      columns_(new TOwnedCollection(this, TTestColumn::StaticClass()))
{
    columns_->SetPropName("Columns");
}

TTestControl::~TTestControl()
{
    // The loop runs over a copy of children_, because each child's SetParentComponent erases that
    // child from this vector.
    BeforeDestruction();
    for (TTestControl* c : std::vector<TTestControl*>(children_))
        c->SetParentComponent(nullptr);
    SetParentComponent(nullptr);
    delete bevel_;
    delete items_;
    delete columns_;
}

void TTestControl::DefinePublished(TPublisher<TTestControl>& p)
{
    // Builds a setter lambda from a pointer to an int member; it is shared by Left, Top and
    // Hidden.
    auto setInt = [](int TTestControl::*f) { return [f](TTestControl* c, int v) { c->*f = v; }; };
    // Left and Top have no default, so they are written even when 0, as Panel1's are. Hidden's
    // Stored(false) keeps it out of the stream whatever its value.
    p.Int("Left", &TTestControl::Left, setInt(&TTestControl::Left))
        .Int("Top", &TTestControl::Top, setInt(&TTestControl::Top))
        .Str("Caption", &TTestControl::Caption, &TTestControl::SetCaption)
        .Bool(
            "Visible", &TTestControl::Visible, [](TTestControl* c, bool v) { c->Visible = v; }, true)
        .Set(
            "Options", &TTestControl::Options, [](TTestControl* c, TOptions o) { c->Options = o; }, TOptions{opOne})
        .Float("Ratio", &TTestControl::Ratio, [](TTestControl* c, double v) { c->Ratio = v; })
        .Object("Bevel", &TTestControl::Bevel)
        .Object("Items", &TTestControl::Items)
        .Collection<TTestColumn>("Columns", &TTestControl::Columns)
        .Component("Buddy", &TTestControl::Buddy, &TTestControl::SetBuddy)
        .Int("Hidden", &TTestControl::Hidden, setInt(&TTestControl::Hidden), 0)
        .Stored(false)
        .Event("OnClick", &TTestControl::OnClick)
        .Event("OnChange", &TTestControl::OnChange);
}

void TTestControl::SetCaption(const AnsiString& s)
{
    // An unchanged caption returns early, so no change is counted.
    if (s == caption_)
        return;
    caption_ = s;
    // Nothing is reported while the component is read.
    if (!ComponentState().Contains(csLoading)) {
        ++changes;
        if (OnChange)
            OnChange(this);
    }
}

void TTestControl::SetBuddy(TTestControl* b)
{
    // Asks b to notify this control when b is removed; Notification then clears buddy_.
    buddy_ = b;
    if (b)
        b->FreeNotification(this);
}

void TTestControl::Notification(TComponent* c, TOperation op)
{
    TComponent::Notification(c, op);
    if (op == opRemove && c == buddy_)
        buddy_ = nullptr;
}

void TTestControl::SetParentComponent(TComponent* p)
{
    // The control leaves its old parent's list before joining the new one. A parent that is not a
    // TTestControl leaves parent_ null.
    if (parent_) {
        auto& v = parent_->children_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    parent_ = dynamic_cast<TTestControl*>(p);
    if (parent_)
        parent_->children_.push_back(this);
}

void TTestControl::GetChildren(const TGetChildProc& proc, TComponent* root)
{
    // Children owned by a component other than root are skipped.
    for (TTestControl* c : children_)
        if (c->Owner() == root)
            proc(c);
}

void TTestControl::DefineProperties(TFiler* filer)
{
    TComponent::DefineProperties(filer);
    // Against an ancestor, Data is stored only if it differs from the ancestor's; otherwise it is
    // stored only if it is non-empty. Reading takes the whole stream: Size() bytes, for example 3
    // for {0102FF}.
    auto* anc = dynamic_cast<TTestControl*>(filer->Ancestor());
    filer->DefineBinaryProperty(
        "Data", [this](TStream* s) { Data = s->ReadBytes(s->Size()); }, [this](TStream* s) { s->WriteBytes(Data); },
        anc ? Data != anc->Data : !Data.empty());
}

void TTestControl::Loaded()
{
    TComponent::Loaded();
    // For Panel1 with Buddy Button1, this gives "Panel1 buddy=Button1".
    std::string entry = Name();
    if (buddy_)
        entry += " buddy=" + buddy_->Name();
    Log().push_back(entry);
}

void TTestTimer::DefinePublished(TPublisher<TTestTimer>& p)
{
    p.Int(
        "Interval", &TTestTimer::Interval, [](TTestTimer* t, int v) { t->Interval = v; }, 1000);
}

void TTestTimer::Loaded()
{
    TComponent::Loaded();
    Log().push_back(Name());
}

void TTestFrame::DefinePublished(TPublisher<TTestFrame>& p)
{
    p.Handler("FrameClick", &TTestFrame::FrameClick).Field("Label1", &TTestFrame::Label1);
}

void TTestForm::DefinePublished(TPublisher<TTestForm>& p)
{
    p.Handler("ButtonClick", &TTestForm::ButtonClick)
        .Handler("FormClick", &TTestForm::FormClick)
        .Handler("ItemsKeyDown", &TTestForm::ItemsKeyDown)
        .Field("Button1", &TTestForm::Button1)
        .Field("Timer1", &TTestForm::Timer1);
}

void TTestForm::ButtonClick(TObject* sender)
{
    auto* c = dynamic_cast<TComponent*>(sender);
    Log().push_back("ButtonClick " + (c ? c->Name() : std::string("?")));
}

void TTestForm::GetChildren(const TGetChildProc& proc, TComponent* root)
{
    // Non-visual components first, then the controls.
    for (int i = 0; i < ComponentCount(); ++i)
        if (!Components(i)->HasParent())
            proc(Components(i));
    // Controls come after the loop, so a timer precedes the panel in written text.
    TTestControl::GetChildren(proc, root);
}

void RegisterTestClasses()
{
    DefineEnum<TBevelMode>("TBevelMode", {"bmNone", "bmStandard", "bmRaised"});
    DefineEnum<TOption>("TOption", {"opOne", "opTwo", "opThree"});
    // Maps these names to integers for properties tagged TTestColor.
    RegisterIntegerIdents("TTestColor", {{"clBlack", 0}, {"clRed", 0xFF}});
    RegisterClasses<TTestControl, TTestTimer, TTestFrame, TTestForm>();
}

} // namespace streamtest
