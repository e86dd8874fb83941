// The pages' numeric, time and date fields typed key by key, as a user
// types, each entry completed by Enter or by leaving the field: what is
// stored is what the user typed, or the field's own limit once the entry
// is complete, never the judgement of one key, and nothing while an edit's
// entry is under way.
#include "eib/Inst_EIB.h"
#include "testkit/forms/PageRig.h"
#include "util/Util_Calend.h"
#include "util/Util_Ctrl_Acces.h"
#include "util/Util_Prog_Ch.h"

#include <functional>
#include <string>
#include <vector>

using namespace platform;

namespace {

class TypedFields : public testkit::PageRig {
public:
    template <class F>
    F* OpenUtil(int page)
    {
        return Open<F>(shell::TabSet::Utilisation, page);
    }
    eib::TForm_Inst_EIB* EibOutput()
    {
        auto* p = Open<eib::TForm_Inst_EIB>(15);
        Choose(p->liste_nom_sorties, 0);
        Click(p->Chk_personalise_ON);
        return p;
    }

    using PageRig::Choose;
    using PageRig::Click;
};

struct TypedField {
    const char* what;
    // Opens the page, makes the choices the field waits for, returns it.
    std::function<TWinControl*(TypedFields&)> field;
    const char* keys;
    bool enter;                              // else the focus leaves the field
    std::vector<testkit::ByteChange> stored; // offset, (ignored), value
};

TEST_F(TypedFields, EachEntryIsStoredAsTypedOrAtItsLimit)
{
    const auto badge = [](TypedFields& r) -> TWinControl* {
        auto* p = r.OpenUtil<util::TForm_Util_Ctrl_Acces>(4);
        r.Choose(p->Select_Util, 47);
        return p->ID_utilisateur;
    };
    const auto code = [](TypedFields& r) -> TWinControl* {
        auto* p = r.OpenUtil<util::TForm_Util_Ctrl_Acces>(4);
        r.Choose(p->Select_Util, 47);
        return p->Code_acces;
    };
    const auto date = [](TypedFields& r) -> TWinControl* {
        auto* p = r.OpenUtil<util::TForm_Util_Calend>(5);
        r.Choose(p->Select_commande, 0);
        return p->Date_commande;
    };
    const auto time = [](TypedFields& r) -> TWinControl* {
        auto* p = r.OpenUtil<util::TForm_Util_Calend>(5);
        r.Choose(p->Select_commande, 0);
        return p->Heure_commande;
    };
    const auto slotEnd = [](TypedFields& r) -> TWinControl* {
        auto* p = r.OpenUtil<util::TForm_Util_Prog_Ch>(0);
        r.Choose(p->Select_cycle_jour, 0);
        return p->ends[0];
    };
    const auto value8 = [](TypedFields& r) -> TWinControl* {
        auto* p = r.EibOutput();
        r.Click(p->onEdge.bits8);
        return p->onEdge.value;
    };
    const auto temperature = [](TypedFields& r) -> TWinControl* {
        auto* p = r.EibOutput();
        r.Click(p->onEdge.bits16);
        r.Choose(p->onEdge.unit, 1);
        return p->onEdge.value;
    };
    const auto addressField = [](int i) {
        return [i](TypedFields& r) -> TWinControl* { return r.EibOutput()->S_addr_gr.Field(i); };
    };
    const std::vector<TypedField> cases = {
        {"badge 70000", badge, "70000", true, {{6845, 0, 0x00}, {6846, 0, 0xFF}, {6847, 0, 0xFF}}},
        {"badge 99999", badge, "99999", false, {{6846, 0, 0xFF}, {6847, 0, 0xFF}}},
        {"badge 12345", badge, "12345", false, {{6846, 0, 0x30}, {6847, 0, 0x39}}},
        {"code 54321", code, "54321", true, {{6285, 0, 0x05}, {6286, 0, 0x43}, {6287, 0, 0x21}}},
        {"date 24 12 2030", date, "24122030", true, {{5798, 0, 30}, {5799, 0, 12}, {5800, 0, 24}}},
        {"a year past 2255 refused whole", date, "24122999", false, {{5798, 0, 13}, {5799, 0, 12}, {5800, 0, 24}}},
        {"then a year taken", date, "010329992021", true, {{5798, 0, 21}, {5799, 0, 3}, {5800, 0, 1}}},
        {"time 18:30", time, "18:30", true, {{5801, 0, 18}, {5802, 0, 30}}},
        {"time 7:05", time, "7:05", false, {{5801, 0, 7}, {5802, 0, 5}}},
        {"slot end 0600", slotEnd, "0600", false, {{3662, 0, 0x06}, {3663, 0, 0x00}, {3664, 0, 0x06}, {3665, 0, 0x01}}},
        {"8-bit value 300", value8, "300", true, {{11049, 0, 4}, {11050, 0, 0}, {11051, 0, 255}}},
        {"8-bit value 42", value8, "42", false, {{11051, 0, 42}}},
        {"temperature 20000", temperature, "20000", true, {{11049, 0, 8}, {11050, 0, 0x1F}, {11051, 0, 0xFF}}},
        {"temperature 100", temperature, "100", false, {{11050, 0, 0x18}, {11051, 0, 0x00}}},
        {"main group 40", addressField(0), "40", false, {{11047, 0, 0xF8}, {11048, 0, 0x00}}},
        {"sub group 300", addressField(2), "300", true, {{11047, 0, 0x00}, {11048, 0, 0xFF}}},
    };
    for (const TypedField& c : cases) {
        SCOPED_TRACE(c.what);
        ResetImage();
        TWinControl* field = c.field(*this);
        ASSERT_NE(field, nullptr);
        snapshot.Take();
        if (dynamic_cast<TDateTimePicker*>(field)) {
            Click(field);
            Type("\x01"); // Ctrl+A: from the first field
            Type(c.keys);
        } else if (auto* edit = dynamic_cast<widgets::TVWKCustomEdit*>(field)) {
            edit->SetFocus();
            edit->SelectAll();
            Type(c.keys);
        } else {
            TypeInto(field, c.keys);
        }
        // Nothing of an edit's entry under way is stored (a picker takes
        // each of its parts once the part is whole).
        if (!dynamic_cast<TDateTimePicker*>(field)) {
            EXPECT_EQ(Diff(), testkit::ImageDiff{});
        }
        if (c.enter)
            Key(VK_RETURN, "\r");
        else
            Leave();
        for (const testkit::ByteChange& b : c.stored)
            EXPECT_EQ(int(core::ConfigurationImage[b.offset]), int(b.after)) << b.offset;
        main->ActiveMDIChild()->Close();
        Application->ProcessMessages();
    }
}

} // namespace
