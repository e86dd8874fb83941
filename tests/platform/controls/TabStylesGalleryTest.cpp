// Tab strips in each of their looks, rendered to a PNG for a person to look
// at: tabs on the four sides, several rows stretched and ragged, the rows
// before the chosen one on the other side, buttons, flat buttons, one row
// too long with its scroll arrows (scrolled to the chosen tab, and not yet
// scrolled), and a tab lit under the mouse.
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/gui/TestControls.h"

#include "platform/controls/TabControl.h"

#include <gtest/gtest.h>

using namespace testctl;

namespace {

class TGalleryTabs : public TCustomTabControl {
    V_CLASS(TGalleryTabs, TCustomTabControl)
public:
    explicit TGalleryTabs(TComponent* owner) : TCustomTabControl(owner) {}
    using TCustomTabControl::Tabs;
};

} // namespace

TEST(TabStylesGallery, EachLook)
{
    TWinControl root(nullptr);
    root.SetBounds(0, 0, 712, 488);
    root.SetColor(clBtnFace);
    struct Look {
        const char* name;
        int x, y, w, h;
        void (*set)(TGalleryTabs*);
        int tabs;
        int chosen;
    };
    const Look looks[] = {
        {"top", 8, 8, 224, 112, [](TGalleryTabs*) {}, 3, 1},
        {"bottom", 244, 8, 224, 112, [](TGalleryTabs* t) { t->SetTabPosition(tpBottom); }, 3, 1},
        {"left", 480, 248, 108, 232, [](TGalleryTabs* t) { t->SetTabPosition(tpLeft); }, 3, 1},
        {"right", 596, 248, 108, 232, [](TGalleryTabs* t) { t->SetTabPosition(tpRight); }, 3, 1},
        {"multi", 8, 128, 224, 112, [](TGalleryTabs* t) { t->SetMultiLine(true); }, 7, 5},
        {"ragged", 244, 128, 224, 112,
         [](TGalleryTabs* t) {
             t->SetMultiLine(true);
             t->SetRaggedRight(true);
         },
         7, 5},
        {"opposite", 8, 248, 224, 136,
         [](TGalleryTabs* t) {
             t->SetMultiLine(true);
             t->SetScrollOpposite(true);
         },
         7, 5},
        {"buttons", 480, 8, 224, 112, [](TGalleryTabs* t) { t->SetStyle(tsButtons); }, 3, 1},
        {"flat", 480, 128, 224, 112, [](TGalleryTabs* t) { t->SetStyle(tsFlatButtons); }, 3, 1},
        {"scrolled", 244, 344, 224, 88, [](TGalleryTabs*) {}, 7, 3},
        {"scrolledButtons", 8, 392, 224, 88, [](TGalleryTabs* t) { t->SetStyle(tsButtons); }, 7, 0},
        {"hot", 244, 248, 224, 88, [](TGalleryTabs* t) { t->SetHotTrack(true); }, 3, 0},
    };
    const char* captions[] = {"Alarme",  "Automatisme", "R\xE9seau",      "Chauffage",
                              "Energie", "Sondes",      "T\xE9l\xE9phone"};
    std::vector<TGalleryTabs*> made;
    for (const Look& l : looks) {
        auto* t = Make<TGalleryTabs>(&root, &root, l.name, l.x, l.y, l.w, l.h);
        for (int i = 0; i < l.tabs; ++i)
            t->Tabs()->Add(captions[i]);
        l.set(t);
        t->SetTabIndex(l.chosen);
        t->SetTabStop(false);
        made.push_back(t);
    }
    testkit::OffscreenWindow win(&root);
    TGalleryTabs* hot = made.back();
    const TRect r = hot->TabRect(2);
    win.MoveTo(hot, r.Left + 4, r.Top + 4);
    ASSERT_EQ(hot->HotIndex(), 2);
    testkit::SavePng(win.Render(), "tab-styles.png");
}
