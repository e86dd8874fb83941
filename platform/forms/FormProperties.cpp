/*
 * Declares the names, getters, setters and defaults of TForm's published properties, enums and
 * events, and fixes the form's size once a description has been read. The Width and Height setters
 * record whether the outer size came from a description, and the ClientWidth and ClientHeight
 * setters record whether the client size did. Loaded then uses the two flags: a read outer size
 * with no client size loses the classic frame and caption, and a read client size gains the menu
 * bar's height. Setting Visible while the form is being created or loaded only records the wish in
 * the form state. RegisterFormClasses registers the form, frame and timer classes and the dialog,
 * menu and menu loop parts, doing so only on its first call.
 */
#include "platform/controls/ControlProperties.h"
#include "platform/controls/Menus.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/MenuLoop.h"
#include "platform/forms/Timer.h"
#include "platform/gdi/GraphicsPublished.h"
#include "platform/gdi/SystemMetrics.h"

namespace platform {

namespace {

// The frame the Windows desktop drew around a window of this border style
// (left/right/bottom width and caption height).
void classicFrame(TFormBorderStyle style, int& frame, int& caption)
{
    // Both outputs are zeroed first, so bsNone gives 0 and 0; bsSingle and bsDialog, which are not
    // named, fall to the default and get a dialog frame and a full caption.
    frame = 0;
    caption = 0;
    switch (style) {
    case bsNone: return;
    case bsSizeable:
        frame = GetSystemMetrics(SM_CXFRAME);
        caption = GetSystemMetrics(SM_CYCAPTION);
        return;
    case bsSizeToolWin:
        frame = GetSystemMetrics(SM_CXFRAME);
        caption = GetSystemMetrics(SM_CYSMCAPTION);
        return;
    case bsToolWindow:
        frame = GetSystemMetrics(SM_CXDLGFRAME);
        caption = GetSystemMetrics(SM_CYSMCAPTION);
        return;
    default:
        frame = GetSystemMetrics(SM_CXDLGFRAME);
        caption = GetSystemMetrics(SM_CYCAPTION);
        return;
    }
}

} // namespace

void TForm::DefinePublished(TPublisher<TForm>& p)
{
    DefineControlTypes();
    DefineEnum<TFormStyle>("TFormStyle", {"fsNormal", "fsMDIChild", "fsMDIForm", "fsStayOnTop"});
    DefineEnum<TFormBorderStyle>("TFormBorderStyle",
                                 {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"});
    DefineEnum<TBorderIcon>("TBorderIcon", {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"});
    DefineEnum<TWindowState>("TWindowState", {"wsNormal", "wsMinimized", "wsMaximized"});
    DefineEnum<TPosition>("TPosition", {"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly",
                                        "poScreenCenter", "poDesktopCenter", "poMainFormCenter", "poOwnerFormCenter"});
    PublishInherited(p, {"Left", "Top"});
    p.Int("Width", &TControl::Width,
          [](TForm* f, int v) {
              // Each Width or Height set overwrites the flag with IsLoading(), so a size set in
              // code after loading clears it and Loaded will not shrink that size.
              f->outerSizeRead_ = f->IsLoading();
              f->SetWidth(v);
          })
        .Int("Height", &TControl::Height,
             [](TForm* f, int v) {
                 f->outerSizeRead_ = f->IsLoading();
                 f->SetHeight(v);
             })
        .Int(
            "ClientWidth", [](TForm* f) { return f->ClientWidth(); },
            [](TForm* f, int v) {
                // ClientWidth and ClientHeight are not stored when written, but a description that
                // still has them sets clientSizeRead_, which makes Loaded keep the read size and
                // add the menu bar instead.
                f->clientSizeRead_ = f->IsLoading();
                f->SetClientWidth(v);
            })
        .Stored(false)
        .Int(
            "ClientHeight", [](TForm* f) { return f->ClientHeight(); },
            [](TForm* f, int v) {
                f->clientSizeRead_ = f->IsLoading();
                f->SetClientHeight(v);
            })
        .Stored(false)
        .Object("Constraints", &TControl::Constraints, &TControl::SetConstraints);
    PublishInherited(p, {"Anchors", "BiDiMode"});
    p.Component("ActiveControl", &TForm::ActiveControl, &TForm::SetActiveControl)
        .Set("BorderIcons", &TForm::BorderIcons, &TForm::SetBorderIcons,
             TBorderIcons{biSystemMenu, biMinimize, biMaximize})
        .Enum("BorderStyle", &TForm::BorderStyle, &TForm::SetBorderStyle, bsSizeable)
        .Int("BorderWidth", &TWinControl::BorderWidth, &TWinControl::SetBorderWidth, 0);
    PublishInherited(p, {"Caption"});
    p.Color("Color", &TControl::Color, &TControl::SetColor, clBtnFace);
    PublishInherited(p, {"Ctl3D", "Cursor", "Enabled", "Font", "ParentFont", "HelpContext", "Hint", "ParentBiDiMode",
                         "PopupMenu", "ShowHint"});
    p.Enum("FormStyle", &TForm::FormStyle, &TForm::SetFormStyle, fsNormal)
        .Bool("KeyPreview", &TForm::KeyPreview, &TForm::SetKeyPreview, false)
        .Component("Menu", &TForm::Menu, &TForm::SetMenu)
        .Enum("Position", &TForm::Position, &TForm::SetPosition, poDesigned)
        .Bool("Visible", &TControl::Visible, &TForm::SetVisibleProperty, false)
        .Enum("WindowState", &TForm::WindowState, &TForm::SetWindowState, wsNormal)
        // Kept from the form descriptions; scaling and scrolling of forms
        // are not done.
        .Bool(
            "AutoScroll", [](TForm*) { return false; }, [](TForm*, bool) {}, true)
        .Bool(
            "OldCreateOrder", [](TForm*) { return false; }, [](TForm*, bool) {}, false)
        .Bool(
            "Scaled", [](TForm*) { return true; }, [](TForm*, bool) {}, true)
        .Int(
            "PixelsPerInch", [](TForm*) { return 96; }, [](TForm*, int) {}, 96)
        .Int(
            "TextHeight", [](TForm*) { return 13; }, [](TForm*, int) {})
        .Stored(false);
    p.Event("OnActivate", &TForm::OnActivate)
        .Event("OnClose", &TForm::OnClose)
        .Event("OnCloseQuery", &TForm::OnCloseQuery)
        .Event("OnCreate", &TForm::OnCreate)
        .Event("OnDeactivate", &TForm::OnDeactivate)
        .Event("OnDestroy", &TForm::OnDestroy)
        .Event("OnHide", &TForm::OnHide)
        .Event("OnPaint", &TForm::OnPaint)
        .Event("OnShow", &TForm::OnShow);
    PublishInherited(p, {"OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnKeyDown", "OnKeyPress", "OnKeyUp",
                         "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnMouseWheel", "OnResize"});
}

void TForm::SetVisibleProperty(bool Value)
{
    // While creating or loading, only the fsVisible bit of the form state changes; the window
    // itself is not shown or hidden here.
    if (formState_.Contains(fsCreating) || IsLoading()) {
        if (Value)
            formState_ << fsVisible;
        else
            formState_ >> fsVisible;
        return;
    }
    SetVisible(Value);
}

void TForm::Loaded()
{
    TCustomControl::Loaded();
    // The description gives the whole window of the Windows desktop; here
    // the desktop draws the frame outside, so the client keeps the size it
    // was designed with.
    if (outerSizeRead_ && !clientSizeRead_ && formStyle_ != fsMDIChild && !Parent()) {
        int frame, caption;
        classicFrame(borderStyle_, frame, caption);
        // Left and Top are kept. For example, with a frame of 4 and a caption of 19, a described
        // 400 by 300 becomes 392 by 273; std::max keeps a size too small for the frame at 0 rather
        // than negative.
        SetBounds(Left(), Top(), std::max(Width() - 2 * frame, 0), std::max(Height() - caption - 2 * frame, 0));
    }
    // The client size was read before the menu that takes room above it.
    if (clientSizeRead_ && menuBarShown_)
        SetHeight(Height() + MenuBarHeight());
    // Both flags are cleared, so sizes set after loading are not taken for described ones.
    outerSizeRead_ = clientSizeRead_ = false;
}

void RegisterFormClasses()
{
    // The flag is set before anything is registered, so a call made again during registration
    // returns at once.
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterGraphicsTypes();
    RegisterClasses<TForm, TFrame, TTimer>();
    RegisterDialogClasses();
    RegisterMenuClasses();
    RegisterMenuLoop();
}

} // namespace platform
