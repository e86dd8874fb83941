/*
 * Implements the integer spin edits over the double-valued extended spin edit. The integer
 * properties LineSize, PageSize, MinValue, MaxValue and Value are mapped by index onto one getter
 * and one setter, which truncate on reading and forward to the base class on writing. The
 * published property list and its defaults are registered here, in order. An old BorderStyle entry
 * from form streams is read into the bevel's style and mode. TVWKSpinEdit's own list adds only
 * Value, with the same index 4 accessors.
 */
#include "widgets/vwk/controls/VWKSpinEdit.h"

#include "platform/rtl/ScopeGuards.h"
#include "platform/stream/Filer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace widgets {

using namespace platform;

TVWKCustomSpinEdit::TVWKCustomSpinEdit(TComponent* AOwner) : TVWKCustomExtSpinEdit(AOwner)
{
    TUpdateScope<TVWKCustomSpinEdit, bool> quiet(*this, false);
    SetAutoSize(true);
    SetBoolean(4, true);
}

void TVWKCustomSpinEdit::DefinePublished(TPublisher<TVWKCustomSpinEdit>& p)
{
    using T = TVWKCustomSpinEdit;
    PublishSpinEdit(p, {"Alignment"});
    // The default true matches the SetAutoSize(true) in the constructor.
    p.Bool("AutoSize", &T::AutoSize, &T::SetAutoSize, true);
    PublishSpinEdit(p, {"AutoSelect", "CharCase", "CustomButtons", "CustomButtonsStyle", "CustomButtonWidth",
                        "CustomButtonParentCtlXP", "Font", "Font3D", "MaxLength", "OEMConvert", "Options", "Suffix",
                        "TabOnEnter"});
    // Each spin property is published as an index into GetSpinValue and SetSpinValue, together
    // with its default.
    auto spin = [&](const char* name, int index, int def) {
        p.Int(name, IndexGet(&T::GetSpinValue, index), IndexSet(&T::SetSpinValue, index), def);
    };
    spin("LineSize", 0, 1);
    spin("PageSize", 1, 10);
    spin("MinValue", 2, 0);
    spin("MaxValue", 3, 100);
    spin("Value", 4, 0);
    PublishSpinEdit(p, {"Color", "OnBtnClick"});
}

namespace {

// The whole part of X as an Integer property reads it, kept within its
// range.
int TruncatedInt(double X)
{
    // NaN has no whole part, so it reads as 0.
    if (std::isnan(X))
        return 0;
    // The value is truncated toward zero and then clamped before the cast, so 2.9 gives 2, -2.9
    // gives -2 and 1e12 gives the largest int, with no out-of-range conversion.
    return int(
        std::clamp(std::trunc(X), double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

} // namespace

int TVWKCustomSpinEdit::GetSpinValue(int Index)
{
    switch (Index) {
    case 0: return TruncatedInt(Step());
    case 1: return TruncatedInt(LargeStep());
    case 2: return TruncatedInt(MinValue());
    case 3: return TruncatedInt(MaxValue());
    // Value is read from the text through AsInteger, not truncated from a double like the other
    // indices.
    case 4: return AsInteger();
    default: return 0;
    }
}

void TVWKCustomSpinEdit::SetSpinValue(int Index, int Value)
{
    switch (Index) {
    case 0: SetStep(Value); break;
    case 1: SetLargeStep(Value); break;
    // Writes of MinValue and MaxValue go through the base class's indexed double setter with
    // indices 1 and 2, while reads go through MinValue() and MaxValue().
    case 2: SetDouble(1, Value); break;
    case 3: SetDouble(2, Value); break;
    // Value is written by Commit, not by setting a field.
    case 4: Commit(Value); break;
    default: break;
    }
}

void TVWKCustomSpinEdit::DefineProperties(TFiler* Filer)
{
    // The base properties are defined first, then the legacy entry is added.
    TVWKCustomExtSpinEdit::DefineProperties(Filer);
    // Older streams carry a border style; it becomes the bevel's look and is
    // never written.
    Filer->DefineProperty(
        "BorderStyle", [this](TReader* r) { ReadBorderStyle(r); }, nullptr, false);
}

void TVWKCustomSpinEdit::ReadBorderStyle(TReader* Reader)
{
    // The identifier is compared case-insensitively. Only bsSingle selects the Windows bevel mode;
    // any other identifier turns the bevel style off and selects the standard mode.
    const AnsiString ident = Reader->ReadIdent();
    TVWKBevel* bevel = GetBevel();
    TUpdateScope<TVWKBevel, bool> quiet(*bevel, false);
    if (SameText(ident, "bsSingle")) {
        bevel->SetMode(bmWindows);
    } else {
        bevel->SetStyle(lsNone);
        bevel->SetMode(bmStandard);
    }
}

void TVWKSpinEdit::DefinePublished(TPublisher<TVWKSpinEdit>& p)
{
    using S = TVWKCustomSpinEdit;
    // The same index 4 accessors as in the custom class.
    p.Int("Value", IndexGet(&S::GetSpinValue, 4), IndexSet(&S::SetSpinValue, 4), 0);
}

} // namespace widgets
