// A change of the visual-style switch told to the shown forms: the library
// message to each form's direct children, WM_THEMECHANGED to every windowed
// descendant (each before its own children) and to the form.
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/forms/Form.h"
#include "widgets/vwk/base/VWKXPStyles.h"
#include "widgets/vwk/base/VwkclassApplication.h"
#include "widgets/vwk/support/Vwkclass.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;
using namespace widgets;

namespace {

template <class T>
T* Child(TForm* owner, TWinControl* parent, const char* name)
{
    auto* c = new T(owner);
    c->SetName(name);
    c->SetParent(parent);
    return c;
}

// Logs "Name:CM" and "Name:WM" as the theme messages reach the control.
void Watch(TControl* c, std::vector<std::string>& log)
{
    const TWndMethod old = c->WindowProc;
    c->WindowProc = [c, old, &log](TMessage& m) {
        if (m.Msg == CM_VWKTHEMECHANGED)
            log.push_back(c->Name() + ":CM");
        else if (m.Msg == WM_THEMECHANGED)
            log.push_back(c->Name() + ":WM");
        old(m);
    };
}

} // namespace

TEST(VWKApplication, ThemeChangeReachesTheShownFormsAndTheirChildren)
{
    ASSERT_TRUE(VWKApplication);
    std::vector<std::string> log;
    TForm shown(nullptr), hidden(nullptr);
    shown.SetName("Shown");
    hidden.SetName("Hidden");
    auto* lbl = Child<TLabel>(&shown, &shown, "Lbl");
    auto* outer = Child<TPanel>(&shown, &shown, "Outer");
    auto* inner = Child<TPanel>(&shown, outer, "Inner");
    auto* last = Child<TPanel>(&shown, &shown, "Last");
    auto* other = Child<TPanel>(&hidden, &hidden, "Other");
    for (TControl* c : std::initializer_list<TControl*>{&shown, lbl, outer, inner, last, &hidden, other})
        Watch(c, log);
    shown.AfterConstruction();
    hidden.AfterConstruction();
    shown.Show();
    for (TWinControl* w :
         {static_cast<TWinControl*>(outer), static_cast<TWinControl*>(inner), static_cast<TWinControl*>(last)})
        w->HandleNeeded();

    // No visual styles here: switching them on changes nothing and tells
    // nobody.
    EXPECT_FALSE(XPThemesAvailable);
    VWKApplication->SetXPThemeSupport(true);
    EXPECT_FALSE(VWKApplication->GetUseXPThemes());
    EXPECT_TRUE(log.empty());

    VWKApplication->DoThemeChange();
    EXPECT_EQ(log, (std::vector<std::string>{"Lbl:CM", "Outer:CM", "Last:CM", "Outer:WM", "Inner:WM", "Last:WM",
                                             "Shown:WM"}));

    // With the library alone following the style, the form itself is not
    // told.
    const bool wasOnly = VWKApplication->XPVWKOnly();
    VWKApplication->SetXPVWKOnly(true);
    log.clear();
    VWKApplication->DoThemeChange();
    EXPECT_EQ(log, (std::vector<std::string>{"Lbl:CM", "Outer:CM", "Last:CM", "Outer:WM", "Inner:WM", "Last:WM"}));
    VWKApplication->SetXPVWKOnly(wasOnly);
}
