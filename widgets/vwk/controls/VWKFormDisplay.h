#pragma once
// The form display: a bevelled panel that shows a form inside itself,
// either one form at a time (Execute, which frees the form shown before)
// or one form out of a list (as the form tab control, without tabs). A
// listed form may be placed by Position instead of filling the panel; its
// window procedure may be hooked so that OnMessage sees its messages
// first.

#include "widgets/vwk/controls/VWKCustomParentPanel.h"
#include "widgets/vwk/controls/VWKFormList.h"

namespace widgets {

enum class TVWKFormDisplayPosition : std::uint8_t {
    fdpTopLeft,
    fdpTopCenter,
    fdpTopRight,
    fdpCenterLeft,
    fdpCenter,
    fdpCenterRight,
    fdpBottomLeft,
    fdpBottomCenter,
    fdpBottomRight,
    fdpClient
};
using enum TVWKFormDisplayPosition;

using TVWKFDMessageEvent = platform::TEvent<platform::TObject*, platform::TMessage&>;

class TVWKFormDisplay : public TVWKCustomBevelPanel, public IVWKFormDisplayHost, private IVWKFormListSite {
    V_CLASS(TVWKFormDisplay, TVWKCustomBevelPanel)
public:
    explicit TVWKFormDisplay(TComponent* AOwner);
    ~TVWKFormDisplay() override;
    static void DefinePublished(platform::TPublisher<TVWKFormDisplay>& p);

    // ---- One form at a time
    // Shows the form, freeing the one shown before; raises for none.
    void Execute(platform::TForm* Form);
    void SetForm(platform::TForm* Form) { Execute(Form); }
    // Makes a form of the class, owned by the display, and shows it.
    platform::TForm* ExecuteEnh(platform::TClass FormClass);
    // Hides the form shown without freeing it.
    void Hide();
    // Frees the form shown.
    void UnLoad();
    platform::TForm* Form() const { return form_; }
    const AnsiString& FormName() const { return formName_; }
    // At run time: unloads for an empty name, else shows the first of the
    // screen's forms with exactly that name.
    void SetFormName(const AnsiString& Value);

    // ---- A list of forms
    int AddFormExt(platform::TForm* Form, bool Activate);
    int AddFormClass(platform::TClass FormClass, bool Activate);
    void RemoveForm(platform::TForm* Form, bool Free);
    void MoveForm(platform::TForm* Form, int NewIndex);
    void HideForm(platform::TForm* Form);
    void SetActiveForm(platform::TForm* Form);
    void SetActiveFormIndex(int Index);
    platform::TForm* FindNextForm(platform::TForm* Form, bool Forward) const { return forms_.FindNext(Form, Forward); }
    void SelectNextForm(bool Forward);
    platform::TForm* GetActiveForm() const { return forms_.ActiveForm(); }
    platform::TForm* GetForms(int Index) const { return forms_.Forms(Index); }
    int GetFormIndex() const { return forms_.ActiveIndex(); }
    int GetCount() const { return forms_.Count(); }

    TVWKFormDisplayPosition Position() const { return position_; }
    void SetPosition(TVWKFormDisplayPosition Value);
    bool HookWindowProc() const { return hookWindowProc_; }
    void SetHookWindowProc(bool Value) { hookWindowProc_ = Value; }
    bool UseResForms() const override { return useResForms_; }
    void SetUseResForms(bool Value) { useResForms_ = Value; }
    bool SaveResources() const override { return saveResources_; }
    void SetSaveResources(bool Value) { saveResources_ = Value; }
    bool AssignColor() const { return assignColor_; }
    void SetAssignColor(bool Value) { assignColor_ = Value; }

    void AlignControls(platform::TControl* AControl, TRect& Rect) override;
    void GetChange(TObject* Sender) override;
    void Dispatch(platform::TMessage& Message) override;
    void Notification(TComponent* AComponent, platform::TOperation Operation) override;

    TNotifyEvent OnChange;
    TVWKFormDisplayChangeEvent OnChanging;
    TVWKFDMessageEvent OnMessage;

protected:
    void Resize() override;
    void DoThemeChanged() override;

private:
    // Gives a form the child window it has in the display.
    void Embed(platform::TForm* Form);
    // Places the form shown again (list or single).
    void PlaceShown();
    void Hook(platform::TForm* Form);
    void Unhook();
    void HookedWndProc(platform::TMessage& Message);

    // IVWKFormListSite.
    platform::TWinControl* FormParent() override { return this; }
    bool FormChanging(platform::TForm* NewForm) override;
    void PlaceForm(platform::TForm* Form) override;
    void FormShown(platform::TForm* Form) override;
    void FormHidden(platform::TForm* Form) override;
    void FormChanged() override { OnChange(this); }

    TVWKFormList forms_{*this};
    platform::TForm* form_ = nullptr;
    AnsiString formName_;
    TVWKFormDisplayPosition position_ = fdpClient;
    bool hookWindowProc_ = false;
    bool useResForms_ = false;
    bool saveResources_ = false;
    bool assignColor_ = false;
    platform::TForm* hooked_ = nullptr;
    platform::TWndMethod savedWndProc_;
};

} // namespace widgets
