#pragma once
// The architecture screens page opened through its tab, with the user's
// rights to see and edit screens, and the mouse on its drawing area: a
// drag from one point of the plan to another, a right click on an object.
#include "core/image/ConfigurationImage.h"
#include "core/screens/DrawingStream.h"
#include "core/session/UserRights.h"
#include "platform/controls/MouseInput.h"
#include "screens/Util_Dessins.h"
#include "shell/PageTable.h"
#include "testkit/forms/PageRig.h"
#include "testkit/gui/PopupMenuResponder.h"

#include <cstring>

class ArchitecturePage : public testkit::PageRig {
protected:
    void SetUp() override
    {
        PageRig::SetUp();
        core::CurrentRights.Screens = 0x03; // see and edit the screens
    }

    screens::TForm_Util_Dessins* OpenPage()
    {
        page = Open<screens::TForm_Util_Dessins>(shell::TabSet::Utilisation, shell::kArchitecturePage);
        return page;
    }
    // Opened, then unlocked as the user does.
    screens::TForm_Util_Dessins* OpenForEditing()
    {
        OpenPage();
        if (page && page->chk_UtilDessins_Verrouiller->Checked())
            Click(page->chk_UtilDessins_Verrouiller);
        return page;
    }

    // The drawing stream written into the image before the page opens.
    static void WriteStream(const core::DrawingStore& store)
    {
        core::EncodeDrawingStream(store, core::ImageDrawingStream());
    }

    void PickTool(int item)
    {
        Click(page->list_UtilDessins_Edition_Outil, 20, ItemY(page->list_UtilDessins_Edition_Outil, item));
    }
    void PickLink(int item)
    {
        Click(page->list_UtilDessins_Edition_Logique, 20, ItemY(page->list_UtilDessins_Edition_Logique, item));
    }
    // A list box row clicked: scrolled into view first, as the user would.
    int ItemY(platform::TListBox* list, int item)
    {
        list->SetTopIndex(item);
        platform::Application->ProcessMessages();
        return (item - list->TopIndex()) * list->ItemHeight() + list->ItemHeight() / 2;
    }

    // A drag on the drawing area, in plan pixels (the area is not scrolled).
    void Drag(int x1, int y1, int x2, int y2)
    {
        const platform::TControl* area = page->image_UtilDessins_Zone;
        const platform::TPoint a = RootPoint(area, x1, y1), b = RootPoint(area, x2, y2);
        platform::MouseMoveTo(main, a, {});
        platform::MouseButtonDown(main, a, platform::mbLeft, {});
        platform::Application->ProcessMessages();
        platform::MouseMoveTo(main, b, {});
        platform::Application->ProcessMessages();
        platform::MouseButtonUp(main, b, platform::mbLeft, {});
        platform::Application->ProcessMessages();
    }
    void ClickPlan(int x, int y) { Drag(x, y, x, y); }
    void RightClick(const platform::TControl* c, int x, int y)
    {
        const platform::TPoint p = RootPoint(c, x, y);
        platform::MouseMoveTo(main, p, {});
        platform::MouseButtonDown(main, p, platform::mbRight, {});
        platform::MouseButtonUp(main, p, platform::mbRight, {});
        platform::Application->ProcessMessages();
    }

    // The stream's bytes in the image from `first`.
    static std::vector<std::uint8_t> StreamBytes(std::size_t first, std::size_t count)
    {
        const std::uint8_t* s = core::ConfigurationImage + core::kDrawingStreamOffset + first;
        return std::vector<std::uint8_t>(s, s + count);
    }

    screens::TForm_Util_Dessins* page = nullptr;
    testkit::PopupMenuResponder popups;
};
