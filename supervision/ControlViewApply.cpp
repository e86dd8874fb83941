/*
 * Applies each named view to the owner's component of that name by setting published properties
 * through RTTI, so one routine serves any control class. For each field the view holds, it writes
 * the first property, among a list of alternative names, that the class publishes. Fields the view
 * lacks, and properties the class does not publish, are skipped. Pictures go into an image's
 * bitmap or into a button's Glyph. The checked state is applied last.
 */
#include "supervision/ControlViewApply.h"

#include "platform/controls/ComboBox.h"
#include "platform/controls/Control.h"
#include "platform/controls/Image.h"
#include "platform/gdi/Bitmap.h"
#include "platform/rtti/ClassRegistry.h"
#include "resources/bitmaps/ProgramPictures.h"

namespace supervision {

using namespace platform;

namespace {

bool Has(TObject* obj, const char* property)
{
    // Checks the class's published properties, not the state of the instance.
    return GetPropInfo(obj->ClassType(), property) != nullptr;
}

// The first of the properties the object publishes; null when none.
const char* FirstOf(TObject* obj, std::initializer_list<const char*> properties)
{
    for (const char* p : properties)
        if (Has(obj, p))
            return p;
    return nullptr;
}

// Writes to the first name the class publishes. For example, {"MaxValue", "Max"} sets MaxValue if
// it is published, otherwise Max, and nothing if neither is.
void SetOrd(TObject* obj, std::initializer_list<const char*> properties, std::int64_t value)
{
    if (const char* p = FirstOf(obj, properties))
        SetOrdProp(obj, p, value);
}

void SetPicture(TComponent* c, const std::string& name)
{
    // An image control receives the picture directly into its bitmap.
    if (auto* image = dynamic_cast<TImage*>(c)) {
        resources::LoadProgramPicture(image->Picture()->Bitmap(), name);
        // The state pictures are drawn on the transparent colour of their corner.
        image->SetTransparent(true);
        image->Invalidate();
        return;
    }
    if (!Has(c, "Glyph"))
        return;
    // The picture is loaded into a separate bitmap and assigned only if the load succeeds, so a
    // failed load keeps the existing glyph. The control is repainted in either case.
    if (auto* glyph = dynamic_cast<TBitmap*>(GetObjectProp(c, "Glyph"))) {
        TBitmap picture;
        if (resources::LoadProgramPicture(&picture, name))
            glyph->Assign(&picture);
        if (auto* control = dynamic_cast<TControl*>(c))
            control->Invalidate();
    }
}

void Apply(TComponent* c, const core::ControlView& v)
{
    // When a control publishes both, Caption wins over Text.
    if (v.text)
        if (const char* p = FirstOf(c, {"Caption", "Text"}))
            SetStrProp(c, p, *v.text);
    if (v.color)
        SetOrd(c, {"Color"}, *v.color);
    // The colour is set on the font object itself, and only when Font is published and not null.
    if (v.fontColor && Has(c, "Font"))
        if (TObject* font = GetObjectProp(c, "Font"))
            SetOrd(font, {"Color"}, *v.fontColor);
    if (v.picture)
        SetPicture(c, *v.picture);
    if (v.maximum)
        SetOrd(c, {"MaxValue", "Max"}, *v.maximum);
    if (v.position)
        SetOrd(c, {"Progress", "Position"}, *v.position);
    if (v.itemIndex) {
        // A combo box does not publish its entry: it is set directly.
        if (auto* combo = dynamic_cast<TCustomComboBox*>(c))
            combo->SetItemIndex(*v.itemIndex);
        else
            SetOrd(c, {"ItemIndex"}, *v.itemIndex);
    }
    if (v.hint)
        if (Has(c, "Hint"))
            SetStrProp(c, "Hint", *v.hint);
    if (v.left)
        SetOrd(c, {"Left"}, *v.left);
    if (v.width)
        SetOrd(c, {"Width"}, *v.width);
    if (v.height)
        SetOrd(c, {"Height"}, *v.height);
    if (v.tag)
        SetOrd(c, {"Tag"}, *v.tag);
    // Booleans are written as the ordinals 1 and 0.
    if (v.visible)
        SetOrd(c, {"Visible"}, *v.visible ? 1 : 0);
    // Last: a ticked button's click handler sees the control as drawn.
    if (v.checked)
        SetOrd(c, {"Checked"}, *v.checked ? 1 : 0);
}

} // namespace

void ApplyControlViews(TComponent* Owner, const core::ControlViews& Views)
{
    if (!Owner)
        return;
    // A view whose name has no component on the owner is skipped.
    for (const auto& [name, view] : Views.All())
        if (TComponent* c = Owner->FindComponent(name))
            Apply(c, view);
}

} // namespace supervision
