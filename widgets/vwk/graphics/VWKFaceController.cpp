/*
 * Implements the face controller. A control's conditions are read through the face-controller
 * interfaces and mapped to the first matching available state; the state object of that pattern in
 * States is then searched for the first settings object of the asked class. Settings objects live
 * in objects_, and state objects name them, so states_->Synchronize relinks them after loading,
 * assigning and removing. Registered controls are only remembered for invalidation. Settings are
 * streamed as the binary property "Settings", and a file holds the settings stream followed by the
 * states collection.
 */
#include "widgets/vwk/graphics/VWKFaceController.h"

#include "platform/controls/Control.h"
#include "platform/gdi/Font.h"
#include "platform/stream/Filer.h"
#include "widgets/vwk/base/VWKCustomContainer.h"
#include "widgets/vwk/base/intfVWKFaceController.h"
#include "widgets/vwk/base/intfVWKFaceControllerEditable.h"
#include "widgets/vwk/base/intfVWKFaceControllerPressable.h"
#include "widgets/vwk/graphics/VWK3DCaption.h"
#include "widgets/vwk/graphics/VWKBevel.h"
#include "widgets/vwk/graphics/VWKBitmapEffectObject.h"
#include "widgets/vwk/graphics/VWKFillObject.h"

#include <algorithm>

namespace widgets {

using namespace platform;

namespace {

// Calls f on the interface when the control supports I, else answers fallback; every condition
// query except Disabled goes through it.
template <class I, class F, class R>
R Ask(TObject* control, F f, R fallback)
{
    I* intf = nullptr;
    return VWKSupports<I>(control, intf) ? (intf->*f)() : fallback;
}

} // namespace

TVWKFaceController::TVWKFaceController(TComponent* AOwner)
    : TVWKCustomComponent(AOwner), objects_(std::make_unique<TVWKCFCSettingObjects>(nullptr)),
      states_(std::make_unique<TVWKCFCStateObjects>(this))
{
    // The states need the settings list to find the objects their names refer to.
    states_->SetObjects(objects_.get());
}

TVWKFaceController::~TVWKFaceController()
{
    BeforeDestruction();
    // Only the pointers are dropped; the controls themselves are not freed.
    controls_.clear();
}

void TVWKFaceController::DefinePublished(TPublisher<TVWKFaceController>& p)
{
    using T = TVWKFaceController;
    p.Str(
         "About", [](T* t) { return t->About; }, [](T* t, const AnsiString& v) { t->About = v; })
        .Collection<TVWKCFCStateObject>("States", &T::States);
}

bool TVWKFaceController::controlFocused(TObject* c) const
{
    return Ask<IVWKFaceController>(c, &IVWKFaceController::fcGetFocused, false);
}
bool TVWKFaceController::controlMouseAbove(TObject* c) const
{
    return Ask<IVWKFaceController>(c, &IVWKFaceController::fcGetMouseAbove, false);
}
bool TVWKFaceController::controlTransparent(TObject* c) const
{
    return Ask<IVWKFaceController>(c, &IVWKFaceController::fcGetTransparent, false);
}
bool TVWKFaceController::controlBackCtlXP(TObject* c) const
{
    return Ask<IVWKFaceController>(c, &IVWKFaceController::fcGetBackCtlXP, false);
}
bool TVWKFaceController::controlBorderCtlXP(TObject* c) const
{
    return Ask<IVWKFaceController>(c, &IVWKFaceController::fcGetBorderCtlXP, false);
}
bool TVWKFaceController::controlBorderCtl3D(TObject* c) const
{
    return Ask<IVWKFaceController>(c, &IVWKFaceController::fcGetBorderCtl3D, false);
}
TColor TVWKFaceController::controlBackColor(TObject* c) const
{
    return Ask<IVWKFaceController>(c, &IVWKFaceController::fcGetBackColor, clBackground);
}
bool TVWKFaceController::controlDisabled(TObject* c) const
{
    IVWKFaceController* intf = nullptr;
    // A control without the interface counts as enabled, so it is never disabled.
    return VWKSupports<IVWKFaceController>(c, intf) && !intf->fcGetEnabled();
}
bool TVWKFaceController::controlPressed(TObject* c) const
{
    return Ask<IVWKFaceControllerPressable>(c, &IVWKFaceControllerPressable::fcGetPressed, false);
}
bool TVWKFaceController::controlModified(TObject* c) const
{
    return Ask<IVWKFaceControllerEditable>(c, &IVWKFaceControllerEditable::fcGetModified, false);
}
bool TVWKFaceController::controlReadOnly(TObject* c) const
{
    return Ask<IVWKFaceControllerEditable>(c, &IVWKFaceControllerEditable::fcGetReadOnly, false);
}
bool TVWKFaceController::controlWrongData(TObject* c) const
{
    return Ask<IVWKFaceControllerEditable>(c, &IVWKFaceControllerEditable::fcGetInvalidData, false);
}

TVWKCFCStateObject* TVWKFaceController::findState(TObject* Control) const
{
    const bool readOnly = controlReadOnly(Control);
    const bool mouseAbove = controlMouseAbove(Control);
    const bool pressed = controlPressed(Control);
    const bool modified = controlModified(Control);
    const bool focused = controlFocused(Control);
    const bool wrongData = controlWrongData(Control);
    const bool disabled = controlDisabled(Control);
    const TVWKStatePattern state =
        VWKCFCFindState(disabled, wrongData, focused, readOnly, mouseAbove, pressed, modified);
    // With no state object of that pattern, nullptr is returned, and every getter then answers
    // nothing or the control's own value.
    const int i = states_->ItemByKind(state);
    return i < 0 ? nullptr : states_->GetItem(i);
}

TPersistent* TVWKFaceController::GetStateObject(TObject* Control, TClass Class) const
{
    TVWKCFCStateObject* s = findState(Control);
    if (!s)
        return nullptr;
    // Entries whose object is null are skipped; the first object of Class or a class derived from
    // it wins.
    for (int i = 0; i < s->Settings()->Count(); ++i) {
        TObject* o = s->Settings()->Objects(i);
        if (o && o->InheritsFrom(Class))
            return dynamic_cast<TPersistent*>(o);
    }
    return nullptr;
}

TFont* TVWKFaceController::GetFont(TObject* c) const
{
    return dynamic_cast<TFont*>(GetStateObject(c, TFont::StaticClass()));
}
TVWK3DCaption* TVWKFaceController::GetFont3D(TObject* c) const
{
    return dynamic_cast<TVWK3DCaption*>(GetStateObject(c, TVWK3DCaption::StaticClass()));
}
TVWKFillObject* TVWKFaceController::GetFillObject(TObject* c) const
{
    return dynamic_cast<TVWKFillObject*>(GetStateObject(c, TVWKFillObject::StaticClass()));
}
TVWKBitmapEffectObject* TVWKFaceController::GetBackFX(TObject* c) const
{
    return dynamic_cast<TVWKBitmapEffectObject*>(GetStateObject(c, TVWKBitmapEffectObject::StaticClass()));
}
TVWKBevel* TVWKFaceController::GetBevel(TObject* c) const
{
    return dynamic_cast<TVWKBevel*>(GetStateObject(c, TVWKBevel::StaticClass()));
}

bool TVWKFaceController::GetTransparent(TObject* c) const
{
    // A TVWKCtlSettings object in the current state overrides the control's own value.
    auto* s = dynamic_cast<TVWKCtlSettings*>(GetStateObject(c, TVWKCtlSettings::StaticClass()));
    return s ? s->Transparent() : controlTransparent(c);
}

bool TVWKFaceController::GetBorderCtlXP(TObject* c) const
{
    auto* s = dynamic_cast<TVWKCtlSettings*>(GetStateObject(c, TVWKCtlSettings::StaticClass()));
    return s ? s->CtlXP() : controlBorderCtlXP(c);
}

TColor TVWKFaceController::GetBackColor(TObject* c) const
{
    auto* s = dynamic_cast<TVWKColorObject*>(GetStateObject(c, TVWKColorObject::StaticClass()));
    return s ? s->Color() : controlBackColor(c);
}

bool TVWKFaceController::Paint(TObject* Control) const
{
    TVWKCFCStateObject* s = findState(Control);
    // True only when a state object is found and it has a link.
    return s && s->Paint();
}

void TVWKFaceController::UnregisterControl(TObject* Control)
{
    // Only the first occurrence is removed; RegisterControl does not check for duplicates, so a
    // control registered twice stays once.
    auto it = std::find(controls_.begin(), controls_.end(), Control);
    if (it != controls_.end())
        controls_.erase(it);
}

void TVWKFaceController::UpdateControls()
{
    // Iterating over a copy keeps the loop valid if an invalidated control registers or
    // unregisters itself; only TControl descendants are invalidated.
    const std::vector<TObject*> snapshot = controls_;
    for (TObject* c : snapshot)
        if (auto* control = dynamic_cast<TControl*>(c))
            control->Invalidate();
}

int TVWKFaceController::AddSettingObject(TPersistent* Object)
{
    // A null object is refused with -1 and the list is left as it is.
    if (!Object)
        return -1;
    return objects_->Add(Object, AnsiString());
}

int TVWKFaceController::AddSettingObject(TVWKCFCSettingObjectKind Kind)
{
    return objects_->Add(Kind);
}

void TVWKFaceController::RemoveSettingObject(TPersistent* Object)
{
    // The states are relinked only when an object was actually removed.
    if (objects_->Remove(Object) >= 0)
        states_->Synchronize();
}

void TVWKFaceController::SaveSettingsToStream(TStream* Stream)
{
    objects_->SaveToStream(Stream);
}

void TVWKFaceController::LoadSettingsFromStream(TStream* Stream)
{
    objects_->LoadFromStream(Stream);
}

void TVWKFaceController::SaveToFile(const AnsiString& FileName)
{
    TMemoryStream data;
    // The file layout is the settings stream, then the states collection written into the same
    // memory stream.
    SaveSettingsToStream(&data);
    TWriter w(&data);
    w.WriteCollection(states_.get());
    VWKSaveStreamToFile(&data, FileName);
}

void TVWKFaceController::LoadFromFile(const AnsiString& FileName)
{
    TFileStream f(FileName, fmOpenRead | fmShareDenyWrite);
    LoadSettingsFromStream(&f);
    TReader r(&f);
    // After the settings, the next value must be a collection marker, else EReadError; ReadValue
    // consumes that marker before ReadCollection.
    if (r.NextValue() != vaCollection)
        throw EReadError(rtltext::SInvalidImage);
    r.ReadValue();
    r.ReadCollection(states_.get());
    // The loaded state names are resolved against the settings just read.
    states_->Synchronize();
}

void TVWKFaceController::Assign(TPersistent* Source)
{
    auto* src = dynamic_cast<TVWKFaceController*>(Source);
    if (!src) {
        TVWKCustomComponent::Assign(Source);
        return;
    }
    // The settings are copied first, and the states are pointed at this controller's own list, not
    // the source's, before the states are copied.
    objects_->Assign(src->objects_.get());
    states_->SetObjects(objects_.get());
    states_->Assign(src->states_.get());
}

void TVWKFaceController::Loaded()
{
    TVWKCustomComponent::Loaded();
    // Once the form has finished loading, the states' names are resolved to objects.
    states_->Synchronize();
}

void TVWKFaceController::DefineProperties(TFiler* Filer)
{
    TVWKCustomComponent::DefineProperties(Filer);
    // "Settings" is written only when at least one settings object exists.
    Filer->DefineBinaryProperty(
        "Settings", [this](TStream* s) { LoadSettingsFromStream(s); }, [this](TStream* s) { SaveSettingsToStream(s); },
        objects_->GetCount() > 0);
}

} // namespace widgets
