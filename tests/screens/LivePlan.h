#pragma once
// A locked plan with one object of each kind the operator works with,
// named items and shutter outputs, for the popups, clicks and texts of the
// live view; the live tests and the gallery share it.
#include "ArchitecturePage.h"

#include "core/image/NamesCopy.h"
#include "core/install/NameRecord.h"
#include "core/install/ScenarioRecord.h"
#include "core/install/UniversalOutputKind.h"

#include <cstring>

namespace archlive {

using core::DrawingObjectType;
using core::TObjet;
using T = DrawingObjectType;

inline TObjet At(T type, int x, int y, int logic, int angle = 90)
{
    TObjet o;
    o.Type = std::uint8_t(type);
    o.X = std::uint8_t(x / 4);
    o.Y = std::uint8_t(y / 4);
    o.Logic = std::uint8_t(logic);
    o.AngleCode = std::uint8_t(angle);
    return o;
}

// The objects of the plan, each the first of its type.
inline core::DrawingStore Plan()
{
    core::DrawingStore s;
    s.AddScreen();
    s.SetName(1, "Maison");
    TObjet room = At(T::Rectangle, 40, 40, 3, 0);
    room.X2 = 720 / 4;
    room.Y2 = 480 / 4;
    const TObjet objects[] = {
        room,
        At(T::Light, 160, 120, 1),
        At(T::Socket, 320, 120, 48),
        At(T::OtherOutput, 480, 120, 2),
        At(T::TemperatureProbe, 160, 280, 2),
        At(T::Scenario, 320, 280, 7),
        At(T::WaterHeater, 480, 280, 1),
        At(T::Shutter, 400, 40, 5),
        At(T::Door, 600, 480, 2),
        At(T::Webcam, 640, 200, 1, 45),
    };
    for (const TObjet& o : objects)
        s.Place(1, o);
    return s;
}

// Names, the shutter pair on outputs 5 and 6, and the plan in the image.
inline void PrepareInstallation()
{
    using core::NameList;
    core::WriteNormalName(core::ObjectNameRecord(NameList::Groups, 2), "Maison");
    core::WriteNormalName(core::ObjectNameRecord(NameList::Outputs, 0), "Plafonnier");
    core::WriteNormalName(core::ObjectNameRecord(NameList::Outputs, 1), "Applique");
    core::WriteNormalName(core::ObjectNameRecord(NameList::Outputs2, 23), "Prise TV");
    core::WriteNormalName(core::ObjectNameRecord(NameList::Outputs, 4), "Volet");
    core::WriteNormalName(core::ObjectNameRecord(NameList::Zones, 1), "Salon");
    core::WriteNormalName(core::ObjectNameRecord(NameList::Groups, 1), "Garage");
    core::WriteNormalName(core::ObjectNameRecord(NameList::WaterHeaters, 0), "Bain");
    std::strcpy(reinterpret_cast<char*>(core::ConfigurationImage + core::kScenarioNamesOffset + core::kNameSize * 6),
                "Nuit");
    core::ConfigurationImage[core::kOutputKindBase + 5] = 3;
    core::ConfigurationImage[core::kOutputKindBase + 6] = 4;
    core::RefreshDisplayNames();
}

class LivePlanPage : public ArchitecturePage {
protected:
    // The live refresh's fields of the first object of a type.
    TObjet& Live(T type)
    {
        // The tests stand in for the live refresh, which writes these.
        auto& store = const_cast<core::DrawingStore&>(page->Store());
        return store.LiveObjects(page->CurrentScreen(), core::TypeIndex(type))[0];
    }
    platform::TImage* Picture(T type) { return page->TypeImages(core::TypeIndex(type)).at(0); }
    void RightClick(T type)
    {
        platform::TImage* p = Picture(type);
        ArchitecturePage::RightClick(p, p->Width() / 2, p->Height() / 2);
    }
};

} // namespace archlive
