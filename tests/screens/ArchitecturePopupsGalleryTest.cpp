// Each popup of the live plan open over it, at the object it was opened on,
// with the object described in the " Exploitation " box, for a person to
// look at.
#include "LivePlan.h"

#include "core/screens/DrawingObjectCommands.h"
#include "platform/forms/MenuLoop.h"
#include "platform/host/HostWindow.h"
#include "testkit/forms/EngagedSupervision.h"
#include "testkit/gui/OffscreenWindow.h"

#include <QPainter>

#include <algorithm>
#include <memory>

namespace {

using namespace archlive;

TEST_F(LivePlanPage, GalleryPopups)
{
    testkit::EngagedSupervision live(main);
    PrepareInstallation();
    // The states below, as the controller's pages give them.
    auto& pages = core::Supervision.StatusPages;
    pages = {};
    pages.Page1[2] = 0x80 | 567 >> 8; // zone 2 in presence at 21.3 degrees
    pages.Page1[3] = 567 & 0xFF;
    pages.Page1[16] = 1 << 2;        // winter
    // 2 << 3 is 0x10, so the byte is 0x15.
    pages.Page1[22] = 0x05 | 2 << 3; // zone 2 in day cycle 3
    pages.Page4[25] = 0x04;          // group 3 armed
    pages.Page5[10] = 0x01;          // output 5 on: the shutter raised
    pages.Page5[11] = 0x03;          // output 1 forced on
    // The plan is written before the page opens, because the page reads it when opened.
    WriteStream(Plan());
    OpenPage();
    ASSERT_NE(page, nullptr);
    // These states are set only once the page exists, so the page-change handler below has to be
    // called again to redraw the pictures from them.
    Live(T::Light).State = 3;
    Live(T::Shutter).State = 1;
    Live(T::Rectangle).State = 1;
    Live(T::TemperatureProbe).Value = 213;
    Live(T::TemperatureProbe).State = 8;
    page->pageControl_UtilDessins_EcransChange(page->pageControl_UtilDessins_Ecrans); // pictures of these states

    struct Shot {
        T type;
        const char* file;
        std::vector<const char*> submenus; // opened one in the other
    };
    const Shot shots[] = {
        {T::Rectangle, "architecture-popup-group.png", {}},
        {T::Door, "architecture-popup-strike.png", {}},
        {T::Light, "architecture-popup-output.png", {}},
        {T::Scenario, "architecture-popup-scenario.png", {}},
        {T::TemperatureProbe,
         "architecture-popup-heating.png",
         {"item_UtilDessins_Exploitation_Chauffage_Derogation", "item_UtilDessins_Exploitation_Chauffage_Cycle"}},
        {T::TemperatureProbe, "architecture-popup-season.png", {"item_UtilDessins_Exploitation_Chauffage_ToutesZones"}},
        {T::WaterHeater, "architecture-popup-water-heater.png", {}},
        {T::Shutter, "architecture-popup-shutter.png", {}},
    };
    for (const Shot& s : shots) {
        platform::TImage* picture = Picture(s.type);
        // The centre of the picture is both where the mouse is moved for the right-click and where
        // the drawn menu is placed, so the menu appears at the object it was opened on.
        const int x = picture->Width() / 2, y = picture->Height() / 2;
        MoveTo(picture, x, y);
        // Clears whatever an earlier shot left open, and the right-click that follows must leave
        // no message box waiting for an answer.
        popups.Dismiss();
        RightClick(s.type);
        ASSERT_EQ(popups.PendingAnswers(), 0u) << s.file;
        auto* menu = dynamic_cast<platform::TPopupMenu*>(
            page->FindComponent(core::PopupMenuName(core::DrawingPopup(page->ShowObjectPopup()))));
        ASSERT_NE(menu, nullptr) << s.file;

        // The host window is captured once, and each menu window is then painted over it in order,
        // outer lists first.
        QImage shot = main->Host()->Render();
        QPainter painter(&shot);
        std::vector<std::unique_ptr<platform::TMenuWindow>> lists;
        lists.push_back(std::make_unique<platform::TMenuWindow>(menu->Items()));
        lists.back()->ShowAt(picture->ClientToScreen({x, y}), platform::paLeft);
        for (const char* name : s.submenus) {
            platform::TMenuWindow& outer = *lists.back();
            auto* item = dynamic_cast<platform::TMenuItem*>(page->FindComponent(name));
            ASSERT_NE(item, nullptr) << name;
            // The submenu's item is located within the outer list, selected there, and the next
            // list opens at the right edge of that item, with the item's rectangle passed along.
            const auto at = std::find(outer.Items().begin(), outer.Items().end(), item) - outer.Items().begin();
            outer.SetSelected(int(at));
            const platform::TRect beside = outer.ItemScreenRect(int(at));
            lists.push_back(std::make_unique<platform::TMenuWindow>(item));
            lists.back()->ShowAt({beside.Right, beside.Top}, platform::paLeft, &beside);
        }
        for (const auto& list : lists)
            painter.drawImage(list->Left() - main->Left(), list->Top() - main->Top(),
                              platform::RenderWindow(list.get()));
        painter.end();
        EXPECT_FALSE(testkit::SavePng(shot, s.file).empty());
    }
}

} // namespace
