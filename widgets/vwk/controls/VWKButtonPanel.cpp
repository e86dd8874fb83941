/*
 * Keeps a collection of speed buttons in a grid of equal cells and sizes the panel to that grid.
 * Size and style setters, Loaded, theme changes, WM_SIZE and the collection's change hook all lead
 * to one of two steps: SetBorders, which lays the grid out, or SetCustomButtonsXPMode, which
 * passes the panel's CtlXP to every button. SetBorders does nothing while loading, while
 * destroying or while a layout is already running; layoutBusy_ stops a nested call, such as one
 * from a resize that the panel's own SetBounds may bring. AddItem mutes the collection's hook
 * while a button is added, does the hook's work once itself, and always puts the hook back.
 */
#include "widgets/vwk/controls/VWKButtonPanel.h"
#include "widgets/vwk/support/SetNotifying.h"

#include "platform/rtl/ScopeGuards.h"
#include "platform/win/MessageIds.h"

namespace widgets {

using namespace platform;

TVWKButtonPanel::TVWKButtonPanel(TComponent* AOwner)
    : TVWKCustomPanelFill(AOwner), buttons_(std::make_unique<TVWKSpecialButtons>(this, true))
{
    SetControlStyle(ControlStyle() >> csAcceptsControls >> csSetCaption >> csReplicatable);
    buttons_->SetPropName("Buttons");
    // Any change in the collection reapplies the panel's CtlXP to the buttons through
    // GetBtnsChange; the layout itself is redone through SpecialButtonsChanged.
    buttons_->OnChange = TNotifyEvent(this, &TVWKButtonPanel::GetBtnsChange);
}

TVWKButtonPanel::~TVWKButtonPanel()
{
    // The buttons are the panel's components: they go with their items,
    // before the panel frees the components it owns.
    buttons_->OnChange.Clear();
    buttons_.reset();
    BeforeDestruction();
}

void TVWKButtonPanel::DefinePublished(TPublisher<TVWKButtonPanel>& p)
{
    using T = TVWKButtonPanel;
    PublishPanelFill(p, {"Left",           "Top",
                         "Width",          "Height",
                         "Anchors",        "AutoSize",
                         "CtlXP",          "Constraints",
                         "UseDockManager", "DockSite",
                         "DragKind",       "BiDiMode",
                         "ParentColor",    "ParentBiDiMode",
                         "OnCanResize",    "OnConstrainedResize",
                         "OnDockDrop",     "OnDockOver",
                         "OnEndDock",      "OnGetSiteInfo",
                         "OnStartDock",    "OnUnDock",
                         "About"});
    // The indexes 0 and 1 route both sizes through SetBtnSize and its checks. The defaults 20, 20,
    // ubsWin40 and true match the field initialisers, so values equal to them need not be written
    // to a form.
    p.Collection<TVWKSpecialButton>("Buttons", &T::Buttons)
        .Int("ButtonHeight", &T::ButtonHeight, IndexSet(&T::SetBtnSize, 0), 20)
        .Int("ButtonWidth", &T::ButtonWidth, IndexSet(&T::SetBtnSize, 1), 20)
        .Enum("ButtonStyle", &T::ButtonStyle, &T::SetBtnStyle, ubsWin40)
        .Bool("ButtonParentCtlXP", &T::ButtonParentCtlXP, &T::SetCustomButtonXP, true);
    PublishPanelFill(p, {"Color", "Align", "Bevel", "DragMode", "DragCursor", "Enabled", "FillObject", "Flat",
                         "ImageIndex", "ImageList", "ListIndex", "Visible", "PopupMenu", "TabStop", "TabOrder",
                         "Transparent", "ShowHint", "ParentShowHint"});
    p.Event("OnButtonClick", &T::OnButtonClick);
    PublishPanelFill(p, {"OnClick", "OnDblClick", "OnEnter", "OnExit", "OnResize", "OnMouseDown", "OnMouseUp",
                         "OnMouseMove", "OnMouseEnter", "OnMouseExit", "OnKeyDown", "OnKeyUp", "OnStartDrag",
                         "OnMouseWheel"});
}

int TVWKButtonPanel::GetBtnSize(int Index) const
{
    // Any index other than 0 or 1 answers 0.
    return Index == 0 ? buttonHeight_ : Index == 1 ? buttonWidth_ : 0;
}

void TVWKButtonPanel::SetBtnSize(int Index, int Value)
{
    // Sizes stay at 1 or more because SetBorders divides by them; an unknown index is ignored.
    if (Value < 1 || (Index != 0 && Index != 1))
        return;
    int& size = Index == 0 ? buttonHeight_ : buttonWidth_;
    // GetChange runs the base change handling and then SetBorders, so a new size lays the grid out
    // again.
    SetNotifying(size, Value, [this] { GetChange(nullptr); });
}

void TVWKButtonPanel::SetBtnStyle(TVWKUserButtonStyle Value)
{
    SetNotifying(buttonStyle_, Value, [this] { InitBtnStyle(); });
}

void TVWKButtonPanel::SetCustomButtonXP(bool Value)
{
    if (buttonParentCtlXP_ == Value)
        return;
    buttonParentCtlXP_ = Value;
    // Turning the option off leaves each button's CtlXP as it is; only turning it on pushes the
    // panel's value.
    if (Value)
        SetCustomButtonsXPMode(CtlXP());
}

void TVWKButtonPanel::InitBtnStyle()
{
    for (int i = 0; i < buttons_->Count(); ++i) {
        TVWKSpeedButton* b = buttons_->ButtonOf(i);
        // Empty slots in the collection are skipped and do not stop the loop.
        if (!b)
            continue;
        b->SetStyle(buttonStyle_);
        if (buttonParentCtlXP_)
            b->SetCtlXP(CtlXP());
        b->SetHideHint(false);
    }
}

void TVWKButtonPanel::SetCustomButtonsXPMode(bool Value)
{
    for (int i = 0; i < buttons_->Count(); ++i)
        if (TVWKSpeedButton* b = buttons_->ButtonOf(i)) {
            b->BeginUpdate();
            b->SetCtlXP(Value);
            b->EndUpdate(Showing());
        }
}

void TVWKButtonPanel::GetBtnsChange(TObject*)
{
    // While loading, this is skipped; Loaded applies the mode once when loading is over.
    if (!InLoadingState() && buttonParentCtlXP_)
        SetCustomButtonsXPMode(CtlXP());
}

void TVWKButtonPanel::GetChange(TObject* Sender)
{
    TVWKCustomPanelFill::GetChange(Sender);
    SetBorders();
}

void TVWKButtonPanel::DoThemeChanged()
{
    TVWKCustomPanelFill::DoThemeChanged();
    if (buttonParentCtlXP_)
        SetCustomButtonsXPMode(CtlXP());
}

void TVWKButtonPanel::Loaded()
{
    // SetBorders refuses to work during csLoading and csReading, so the first layout after a form
    // is read happens here.
    TVWKCustomPanelFill::Loaded();
    if (buttonParentCtlXP_)
        SetCustomButtonsXPMode(CtlXP());
    SetBorders();
}

int TVWKButtonPanel::AddItem(int Index)
{
    // The hook is muted so that Add and SetIndex do not call GetBtnsChange on a half-placed item.
    // TScopeExit restores it on every way out, including an exception from Add.
    TNotifyEvent hook = buttons_->OnChange;
    buttons_->OnChange.Clear();
    TScopeExit restore([this, hook] { buttons_->OnChange = hook; });
    TVWKSpecialButton* item = buttons_->Add();
    if (Index >= 0)
        item->SetIndex(Index);
    GetBtnsChange(nullptr);
    SetBorders();
    // The answer is read after SetIndex. AddButton passes -1, so its button stays where Add put
    // it.
    return item->Index();
}

int TVWKButtonPanel::AddButton()
{
    return AddItem(-1);
}

int TVWKButtonPanel::InsertButton(int Index)
{
    // A negative index is clamped to 0, so the button goes first; it is never turned into the -1
    // that means "append".
    return AddItem(std::max(Index, 0));
}

void TVWKButtonPanel::DoBtnClick(TObject* Sender)
{
    auto* c = dynamic_cast<TComponent*>(Sender);
    // The button's Tag becomes the third argument, or 0 when the sender is not a component.
    OnButtonClick(this, Sender, c ? static_cast<int>(c->Tag()) : 0);
}

void TVWKButtonPanel::SetBorders()
{
    const TComponentState state = ComponentState();
    if (layoutBusy_ || state.Contains(csLoading) || state.Contains(csReading) || !buttons_ || IsDestroying())
        return;
    layoutBusy_ = true;
    TScopeExit done([this] { layoutBusy_ = false; });
    const int e = GetBevel()->Extent();
    TRect r = ClientRect();
    // Outside bmWindows mode, the bevel takes e pixels from every side of the area that holds the
    // buttons.
    if (GetBevel()->Mode() != bmWindows)
        InflateRect(r, -e, -e);
    const int n = buttons_->Count();
    // The sizes are at least 1 (their setters refuse less): the counts of
    // cells below never divide by zero.
    int columns = std::max(r.Width(), 0) / buttonWidth_;
    if (n < columns)
        columns = n;
    if (columns == 0)
        columns = 1;
    int rows = 1;
    if (n > columns) {
        rows = std::max(r.Height(), 0) / buttonHeight_;
        if (columns == 1 && rows > n)
            rows = n;
        if (rows == 0)
            rows = 1;
        // The two loops leave rows at the smallest count that holds n, whatever the height gave.
        // For 7 buttons in 5 columns and a height of 200: 10 rows fall to 1, then rise to 2.
        while (rows > 1 && columns * rows > n)
            --rows;
        while (columns * rows < n)
            ++rows;
    }
    // The panel takes the grid plus e on each side, and one more pixel of height. Example: 5×20 +
    // 2e by 2×20 + 2e + 1.
    SetBounds(Left(), Top(), columns * buttonWidth_ + 2 * e, rows * buttonHeight_ + 2 * e + 1);
    for (int i = 0; i < n; ++i) {
        TVWKSpeedButton* b = buttons_->ButtonOf(i);
        // The first empty slot ends the placing; the buttons after it keep their old bounds.
        if (!b)
            break;
        // Button i goes in column i % columns and row i / columns. Example: i = 6 with 5 columns
        // gives x = r.Left + 20 and y = r.Top + 20.
        b->SetBounds(r.Left + (i % columns) * buttonWidth_, r.Top + ((i / columns) % rows) * buttonHeight_,
                     buttonWidth_, buttonHeight_);
        // Clicks are routed to DoBtnClick only if a handler is set when this layout runs.
        if (OnButtonClick)
            b->OnClick = TNotifyEvent(this, &TVWKButtonPanel::DoBtnClick);
    }
}

void TVWKButtonPanel::Dispatch(TMessage& Message)
{
    if (Message.Msg == WM_SIZE) {
        // WM_SIZE goes straight to TVWKCustomParentPanel's Dispatch rather than
        // TVWKCustomPanelFill's. After that, the grid is laid out again unless the panel is still
        // loading.
        TVWKCustomParentPanel::Dispatch(Message);
        if (!InLoadingState())
            SetBorders();
        return;
    }
    TVWKCustomPanelFill::Dispatch(Message);
}

} // namespace widgets
