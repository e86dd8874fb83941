// A save made from what takes no focus (the toolbar's Save, the menu's Save
// and Save as) while the keyboard is in a page's field: the entry under way
// is stored, and the field keeps the keyboard, its caret where it was, so
// that typing goes on in it.
#include "core/files/ConfigurationFile.h"
#include "core/install/TelephoneSettings.h"
#include "eib/Inst_EIB.h"
#include "install/Inst_Tel.h"
#include "testkit/forms/PageRig.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace platform;

namespace {

constexpr int kTelephoneTab = 12;
constexpr int kEibOutputTab = 15;

class KeyboardAfterSave : public testkit::PageRig {
public:
    using PageRig::Choose;
    using PageRig::Click;
    using PageRig::Open;

protected:
    void SetUp() override
    {
        PageRig::SetUp();
        core::CurrentFileName = dir.File("site.zrk");
        core::Untitled = 0;
    }
    TMenuItem* MenuItem(const char* name) { return dynamic_cast<TMenuItem*>(main->FindComponent(name)); }
    // The bytes the file gives back at `offset`.
    std::vector<std::uint8_t> Saved(const std::string& file, std::size_t offset, std::size_t count)
    {
        const std::vector<std::uint8_t> shown(core::ConfigurationImage, core::ConfigurationImage + core::kImageSize);
        EXPECT_TRUE(core::OpenConfiguration(file).ok);
        std::vector<std::uint8_t> saved(core::ConfigurationImage + offset, core::ConfigurationImage + offset + count);
        std::copy(shown.begin(), shown.end(), core::ConfigurationImage);
        return saved;
    }
    static std::vector<std::uint8_t> Bytes(std::size_t offset, std::size_t count)
    {
        return {core::ConfigurationImage + offset, core::ConfigurationImage + offset + count};
    }
    // The selection as the field tells it: its start and end.
    static std::pair<DWORD, DWORD> Selection(TWinControl* field)
    {
        DWORD from = 0, to = 0;
        field->Perform(EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
        return {from, to};
    }
    static AnsiString TextOf(TWinControl* field)
    {
        if (auto* edit = dynamic_cast<widgets::TVWKCustomEdit*>(field))
            return edit->GetText();
        return field->Text();
    }
};

TEST_F(KeyboardAfterSave, TheFieldKeepsTheKeyboardAndItsCaret)
{
    int savedAs = 0;
    const struct {
        const char* what;
        std::function<std::string()> save; // the file written
    } saves[] = {
        {"the toolbar's Save",
         [&] {
             Click(main->FileSaveBtn);
             return core::CurrentFileName;
         }},
        {"the menu's Save",
         [&] {
             MenuItem("Enregistrer1")->Click();
             return core::CurrentFileName;
         }},
        {"the menu's Save as",
         [&] {
             const std::string file = dir.File("other" + std::to_string(++savedAs) + ".zrk");
             boxes.ChooseFile(Utf8ToAnsi(file));
             MenuItem("Enregistrersous1")->Click();
             return file;
         }},
    };
    const struct {
        const char* what;
        std::function<TWinControl*(KeyboardAfterSave&)> open;
        const char* typed; // nothing: the field only clicked
        std::size_t offset;
        std::vector<std::uint8_t> saved;
        const char* thenTyped; // after the save, BackSpace and these at the caret left there
        const char* shown;
        std::vector<std::uint8_t> stored; // once the field is left
    } fields[] = {
        {"system number, 78 typed",
         [](KeyboardAfterSave& r) { return r.Open<install::TForm_Inst_Tel>(kTelephoneTab)->Num_syst; },
         "78",
         core::kSystemNumber,
         {0x78},
         "5",
         "75",
         {0x75}},
        {"system number, nothing typed",
         [](KeyboardAfterSave& r) { return r.Open<install::TForm_Inst_Tel>(kTelephoneTab)->Num_syst; },
         nullptr,
         core::kSystemNumber,
         {0x01},
         "9",
         "09",
         {0x09}},
        // The widget library's edit: the value of an output's ON edge on
        // the EIB/KNX page, 16 bits in the temperature unit.
        {"EIB/KNX value, 20000 typed",
         [](KeyboardAfterSave& r) {
             auto* p = r.Open<eib::TForm_Inst_EIB>(kEibOutputTab);
             r.Choose(p->liste_nom_sorties, 0);
             r.Click(p->Chk_personalise_ON);
             r.Click(p->onEdge.bits16);
             r.Choose(p->onEdge.unit, 1);
             return p->onEdge.value;
         },
         "20000",
         11049,
         {8, 0x1F, 0xFF},
         "0",
         "8190",
         {8, 0x1F, 0xFE}},
    };
    for (const auto& s : saves)
        for (const auto& f : fields) {
            SCOPED_TRACE(std::string(s.what) + ", " + f.what);
            ResetImage();
            TWinControl* field = f.open(*this);
            Click(field);
            if (f.typed) {
                // The whole text typed over.
                if (auto* edit = dynamic_cast<widgets::TVWKCustomEdit*>(field))
                    edit->SelectAll();
                else
                    Type("\x01");
                Type(f.typed);
            }
            const auto selection = Selection(field);

            EXPECT_EQ(Saved(s.save(), f.offset, f.saved.size()), f.saved);
            EXPECT_EQ(FindControl(GetFocus()), field);
            // Where it was, within the text the field shows once judged.
            const DWORD length = DWORD(TextOf(field).size());
            EXPECT_EQ(Selection(field),
                      std::make_pair(std::min(selection.first, length), std::min(selection.second, length)));
            Key(VK_BACK, "\b");
            Type(f.thenTyped);
            EXPECT_EQ(TextOf(field), f.shown);
            Leave();
            EXPECT_EQ(Bytes(f.offset, f.stored.size()), f.stored);
            main->ActiveMDIChild()->Close();
            Application->ProcessMessages();
        }
}

} // namespace
