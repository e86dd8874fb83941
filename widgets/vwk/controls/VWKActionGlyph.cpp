/*
 * Decides what an action change does to a glyph. When Sender is a custom action whose action list
 * has an image at the action's index, that image is drawn into Target over a fuchsia fill and
 * Image is returned.
 */
#include "widgets/vwk/controls/VWKActionGlyph.h"

#include "platform/controls/ActionList.h"
#include "platform/gdi/Canvas.h"

namespace widgets {

using namespace platform;

TVWKActionGlyph VWKActionGlyph(TObject* Sender, TBitmap* Target)
{
    auto* action = dynamic_cast<TCustomAction*>(Sender);
    if (!action)
        return TVWKActionGlyph::Keep;
    TCustomImageList* images = action->ActionList() ? action->ActionList()->Images() : nullptr;
    const int index = action->ImageIndex();
    // The index must fall within the list, so -1 or any index at or past Count draws nothing.
    if (images && index >= 0 && index < images->Count()) {
        Target->SetSize(images->Width(), images->Height());
        TCanvas* c = Target->Canvas();
        c->Brush()->SetStyle(bsSolid);
        c->Brush()->SetColor(clFuchsia);
        c->FillRect(Rect(0, 0, images->Width(), images->Height()));
        images->Draw(c, 0, 0, index, true);
        return TVWKActionGlyph::Image;
    }
    // Without a usable image, an action clears the glyph. While the action is loading, Keep is
    // returned and the glyph read from the stream stays.
    return action->IsLoading() ? TVWKActionGlyph::Keep : TVWKActionGlyph::Clear;
}

} // namespace widgets
