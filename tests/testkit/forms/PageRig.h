#pragma once
// Opens a page of either tab set the way a user does (the tab set, then the
// page's tab) on an image the test prepares, with every page folder's forms
// registered as the program registers them; acts on it with the mouse
// (Shift-click included) and the keyboard (keys to the focused control, so
// time pickers too), runs the program's timers on the virtual clock when the
// test asks for it, and reports what changed in the configuration image
// since the page was opened: the whole diff, and the bits outside the
// page's own.
//
//   class LoopsPage : public testkit::PageRig {};
//   TEST_F(LoopsPage, ...) {
//       core::LoopRecord(3).Set(core::loop::Radio, 1);    // the image first
//       auto* page = Open<install::TForm_Inst_Boucle>(3); // then the page
//       Choose(page->Indice_bc, 2);
//       Click(page->Valid_bc);
//       EXPECT_EQ(Diff(), (testkit::ImageDiff{{1960, 0x41, 0xC1}}));
//       EXPECT_EQ(NotOwned(core::ImageOwner::InstallInputs), testkit::ImageDiff{});
//   }
//   auto* page = Open<util::TForm_Util_Calend>(shell::TabSet::Utilisation, 5);
#include "core/image/ConfigurationImage.h"
#include "core/image/ImageDefaults.h"
#include "core/image/ImageRegions.h"
#include "core/image/NamesCopy.h"
#include "core/session/ShellState.h"
#include "core/session/UserRights.h"
#include "eib/EibForms.h"
#include "install/InstallForms.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/KeyboardInput.h"
#include "platform/controls/MouseInput.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/StdControls.h"
#include "platform/forms/Application.h"
#include "platform/sys/Directories.h"
#include "screens/ScreensForms.h"
#include "shell/Accueil.h"
#include "shell/Main.h"
#include "shell/PageTable.h"
#include "shell/ShellForms.h"
#include "supervision/SupervisionForms.h"
#include "testkit/TempDir.h"
#include "testkit/VirtualClock.h"
#include "testkit/gui/MessageBoxResponder.h"
#include "testkit/gui/OffscreenWindow.h"
#include "util/UtilForms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

namespace testkit {

// One image byte that differs: its offset, the byte before and after.
struct ByteChange {
    std::size_t offset;
    std::uint8_t before;
    std::uint8_t after;
    friend bool operator==(const ByteChange&, const ByteChange&) = default;
};
using ImageDiff = std::vector<ByteChange>;

inline void PrintTo(const ByteChange& c, std::ostream* os)
{
    *os << "{" << c.offset << ", 0x" << std::hex << int(c.before) << " -> 0x" << int(c.after) << std::dec << "}";
}

// Bits a page may write outside its own region (the cross-writes its owner names).
struct BitsAt {
    std::size_t offset;
    std::uint8_t mask;
};

class ImageSnapshot {
public:
    ImageSnapshot() { Take(); }
    void Take() { std::memcpy(bytes_.data(), core::ConfigurationImage, core::kImageSize); }
    ImageDiff Diff() const
    {
        ImageDiff d;
        for (std::size_t i = 0; i < core::kImageSize; ++i)
            if (bytes_[i] != core::ConfigurationImage[i])
                d.push_back({i, bytes_[i], core::ConfigurationImage[i]});
        return d;
    }

private:
    std::array<std::uint8_t, core::kImageSize> bytes_{};
};

// The changes that touch bits `owner` does not own and that no cross-write allows.
inline ImageDiff NotOwnedBy(const ImageDiff& diff, core::ImageOwner owner, std::initializer_list<BitsAt> allowed = {})
{
    ImageDiff out;
    for (const ByteChange& c : diff) {
        std::uint8_t ok = core::OwnedBits(c.offset, owner);
        for (const BitsAt& a : allowed)
            if (a.offset == c.offset)
                ok |= a.mask;
        if ((c.before ^ c.after) & ~ok)
            out.push_back(c);
    }
    return out;
}

// One edit by the user on page form F, made by a rig R, and every byte it changes.
template <class F, class R>
struct PageEdit {
    const char* what;
    std::function<void(F*, R&)> act;
    ImageDiff diff;
};

class PageRig : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousDir_ = platform::GetCurrentDir();
        platform::SetCurrentDir(dir.Path().string());
        shell::RegisterShellForms();
        supervision::RegisterSupervisionForms();
        shell::UnbindPageForms();
        install::RegisterInstallPages();
        eib::RegisterEibPages();
        util::RegisterUtilPages();
        screens::RegisterScreensPages();
        core::RightsApplied = 0;
        core::CurrentRights = {};
        core::CurrentRights.Installation[0] = 0xFF;
        core::CurrentRights.Installation[1] = 0xFF;
        core::CurrentRights.Utilisation = 0xFF;
        main = platform::NewForm<shell::TMainForm>(nullptr);
        platform::NewForm<shell::TForm_Accueil>(main);
        main->SetWindowState(platform::wsNormal);
        main->SetBounds(0, 0, 1054, 734);
        main->Show();
        platform::Application->ProcessMessages();
        platform::ResetMouseInput();
        ResetImage();
    }
    void TearDown() override
    {
        delete main;
        platform::Application->ProcessMessages();
        platform::ResetMouseInput();
        platform::SetCurrentDir(previousDir_);
        clock_.reset();
    }

    // Every test starts from the factory image; it changes it before Open.
    static void ResetImage()
    {
        std::memset(core::ConfigurationImage, 0, core::kImageSize);
        core::SetImageDefaults();
    }

    // The tab set, then the page's tab, as a user clicks them; the snapshot
    // of the image is taken first. Open(page) opens an Installation page.
    template <class F>
    F* Open(shell::TabSet set, int page)
    {
        core::RefreshDisplayNames();
        snapshot.Take();
        platform::TRadioButton* radio =
            set == shell::TabSet::Installation ? main->RadioButton_Inst : main->RadioButton_Util;
        if (!radio->Checked())
            radio->SetChecked(true);
        SelectPage(set, page);
        return dynamic_cast<F*>(main->ActiveMDIChild());
    }
    template <class F>
    F* Open(int page)
    {
        return Open<F>(shell::TabSet::Installation, page);
    }
    void SelectPage(shell::TabSet set, int page)
    {
        platform::TPageControl* tabs = main->TabSetOf(set);
        tabs->SetActivePageIndex(page);
        if (set == shell::TabSet::Installation)
            main->PageControl2Change(tabs);
        else
            main->PageControl1Change(tabs);
        platform::Application->ProcessMessages();
    }
    void SelectPage(int page) { SelectPage(shell::TabSet::Installation, page); }

    // The program's timers on a virtual clock from now on (a test that
    // engages the supervision has the rig's clock instead).
    void UseVirtualClock() { clock_.emplace(); }
    // Virtual time goes on by `ms`, in steps of the smallest timer
    // resolution, the messages each step posts handled.
    void RunTimers(platform::Millis ms, platform::Millis step = 10)
    {
        ASSERT_TRUE(clock_) << "UseVirtualClock first";
        for (platform::Millis t = 0; t < ms; t += step) {
            clock_->Advance(std::min(step, ms - t));
            platform::Application->ProcessMessages();
        }
    }

    // Each edit on the page opened afresh over the factory image: its whole
    // diff, and no bit outside `owner`'s.
    template <class F, class R>
    void RunEdits(std::type_identity_t<R>& rig, int page, const std::vector<PageEdit<F, R>>& edits,
                  core::ImageOwner owner)
    {
        RunEdits<F, R>(rig, shell::TabSet::Installation, page, edits, owner);
    }
    template <class F, class R>
    void RunEdits(std::type_identity_t<R>& rig, shell::TabSet set, int page, const std::vector<PageEdit<F, R>>& edits,
                  core::ImageOwner owner)
    {
        for (const PageEdit<F, R>& e : edits) {
            SCOPED_TRACE(e.what);
            ResetImage();
            F* form = Open<F>(set, page);
            ASSERT_NE(form, nullptr);
            e.act(form, rig);
            EXPECT_EQ(Diff(), e.diff);
            EXPECT_EQ(NotOwned(owner), ImageDiff{});
            form->Close();
            platform::Application->ProcessMessages();
        }
    }

    // The Installation set chosen again under rights that show `fallback`
    // and, when `allowed`, `page`, which is the page remembered: the form
    // shown then.
    platform::TForm* ChooseInstallationUnderRights(int page, bool allowed, int fallback)
    {
        main->RadioButton_Util->SetChecked(true);
        core::FirstSelectionFlags = 0x01;
        main->RememberedInstallationPage = static_cast<std::uint8_t>(page);
        const unsigned mask = (1u << fallback) | (allowed ? 1u << page : 0u);
        core::CurrentRights.Installation[0] = static_cast<std::uint8_t>(mask >> 8);
        core::CurrentRights.Installation[1] = static_cast<std::uint8_t>(mask);
        main->RadioButton_Inst->SetChecked(true);
        platform::Application->ProcessMessages();
        return main->ActiveMDIChild();
    }

    ImageDiff Diff() const { return snapshot.Diff(); }
    ImageDiff NotOwned(core::ImageOwner owner, std::initializer_list<BitsAt> allowed = {}) const
    {
        return NotOwnedBy(Diff(), owner, allowed);
    }

    // ---- The user's hands, in the control's own client coordinates.
    platform::TPoint RootPoint(const platform::TControl* c, int x, int y) const
    {
        const platform::TPoint s = c->ClientToScreen({x, y});
        return {s.X - main->Left(), s.Y - main->Top()};
    }
    void MoveTo(const platform::TControl* c, int x = 4, int y = 4)
    {
        platform::MouseMoveTo(main, RootPoint(c, x, y), {});
        platform::Application->ProcessMessages();
    }
    void ShiftClick(const platform::TControl* c, int x = -1, int y = -1) { Click(c, x, y, {platform::ssShift}); }
    void Click(const platform::TControl* c, int x = -1, int y = -1, platform::TShiftState shift = {})
    {
        if (x < 0)
            x = c->ClientWidth() / 2;
        if (y < 0)
            y = c->ClientHeight() / 2;
        // A check box or radio button is clicked on its box.
        if (const auto* b = dynamic_cast<const platform::TButtonControl*>(c); b && x == c->ClientWidth() / 2)
            x = b->Alignment() == platform::taLeftJustify ? c->ClientWidth() - 6 : 6;
        const platform::TPoint p = RootPoint(c, x, y);
        platform::MouseMoveTo(main, p, shift);
        platform::MouseButtonDown(main, p, platform::mbLeft, shift);
        platform::MouseButtonUp(main, p, platform::mbLeft, shift);
        platform::Application->ProcessMessages();
    }
    void DoubleClick(const platform::TControl* c, int x, int y)
    {
        const platform::TPoint p = RootPoint(c, x, y);
        platform::MouseMoveTo(main, p, {});
        platform::MouseButtonDown(main, p, platform::mbLeft, {});
        platform::MouseButtonUp(main, p, platform::mbLeft, {});
        platform::MouseButtonDown(main, p, platform::mbLeft, {}, true);
        platform::MouseButtonUp(main, p, platform::mbLeft, {});
        platform::Application->ProcessMessages();
    }
    // A key to the focused control.
    void Key(platform::WORD vk, const platform::AnsiString& chars = "", platform::TShiftState shift = {})
    {
        platform::KeyPressed(main, vk, shift, chars);
        platform::KeyReleased(main, vk, shift);
        platform::Application->ProcessMessages();
    }
    // Keys to a control: it takes the focus first, as after a Tab to it.
    void Keys(platform::TWinControl* c, std::initializer_list<platform::WORD> vks)
    {
        c->SetFocus();
        for (platform::WORD vk : vks)
            Key(vk);
    }
    void Type(const platform::AnsiString& text)
    {
        for (char ch : text)
            platform::CharTyped(main, ch);
        platform::Application->ProcessMessages();
    }
    // The whole text of an edit replaced as a user does: a click, Ctrl+A, the keys.
    void TypeInto(platform::TWinControl* edit, const platform::AnsiString& text)
    {
        Click(edit);
        Type("\x01");
        Key(platform::VK_DELETE);
        Type(text);
    }
    // The focus to the next control, as the Tab key moves it.
    void Leave() { Key(platform::VK_TAB); }
    // A closed list combo: focused, then moved to item `index` with the arrow keys.
    void Choose(platform::TCustomComboBox* combo, int index)
    {
        combo->SetFocus();
        while (combo->ItemIndex() < index)
            Key(platform::VK_DOWN);
        while (combo->ItemIndex() > index)
            Key(platform::VK_UP);
    }
    // A scroll bar moved to `position` by its keys: Home, then one step at a
    // time (Right on a horizontal bar, Down on a vertical one).
    void ScrollTo(platform::TScrollBar* bar, int position)
    {
        bar->SetFocus();
        if (position == bar->Max()) {
            Key(platform::VK_END);
            return;
        }
        if (position == bar->Min() || position < bar->Position())
            Key(platform::VK_HOME);
        const platform::WORD step = bar->Kind() == platform::sbHorizontal ? platform::VK_RIGHT : platform::VK_DOWN;
        while (bar->Position() < position)
            Key(step);
    }
    platform::AnsiString InfoLine() const { return main->fenetre_info->Caption(); }

    // The main window with the open page, for a person to look at.
    std::string Render(const std::string& name)
    {
        platform::Application->ProcessMessages();
        main->Host()->PaintNow();
        return SavePng(main->Host()->Render(), name);
    }
    // A dialog shown on its own, then freed, for a person to look at.
    std::string RenderDialog(platform::TForm* dialog, const std::string& name)
    {
        dialog->Show();
        platform::Application->ProcessMessages();
        dialog->Host()->PaintNow();
        std::string path = SavePng(dialog->Host()->Render(), name);
        delete dialog;
        return path;
    }

    TempDir dir;
    MessageBoxResponder boxes;
    shell::TMainForm* main = nullptr;
    ImageSnapshot snapshot;

private:
    platform::AnsiString previousDir_;
    std::optional<VirtualClock> clock_;
};

} // namespace testkit
