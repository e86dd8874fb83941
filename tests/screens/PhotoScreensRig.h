#pragma once
// The photo screens opened as a user does (Utilisation, then "Ecrans
// photos"), on a start directory of the test's own, with the user's hands:
// clicks, drags of the palette's elements and of icons, right-button menus,
// dialogs and dropped files. What the screens wrote is read back whole:
// "page_perso.log" and the listing of Images.
#include "core/screens/PhotoScreenFiles.h"
#include "core/screens/PhotoScreenRecord.h"
#include "core/session/ShellState.h"
#include "platform/gdi/Jpeg.h"
#include "platform/win/FileDrop.h"
#include "screens/Ecran_Perso.h"
#include "screens/Exploit_Perso.h"
#include "testkit/forms/PageRig.h"
#include "testkit/gui/PopupMenuResponder.h"

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace screenstest {

namespace fs = std::filesystem;

// One record's bytes as a new screen writes it, from the file's own layout.
inline std::vector<std::uint8_t> NewRecordBytes(int number, const std::string& path)
{
    std::vector<std::uint8_t> r(core::kScreenRecordSize, 0);
    auto int32 = [&r](std::size_t at, std::int32_t v) {
        for (int i = 0; i < 4; ++i)
            r[at + std::size_t(i)] = std::uint8_t(std::uint32_t(v) >> (8 * i));
    };
    int32(0, number);
    const std::string name = "Page Perso " + std::to_string(number);
    std::memcpy(&r[4], name.data(), name.size());
    std::memcpy(&r[34], path.data(), path.size());
    for (std::size_t k = 0; k < 20; ++k) {
        const std::size_t item = 188 + 180 * k;
        int32(item + 164, -1);
        int32(item + 168, -1);
        int32(item + 172, 788);
        int32(item + 176, 560);
    }
    return r;
}

class PhotoScreensRig : public testkit::PageRig {
protected:
    void SetUp() override
    {
        PageRig::SetUp();
        core::SetPhotoScreenDirectory(dir.Path().string());
        core::PhotoScreenBuffer.fill(0);
        core::CurrentPhotoScreen = -1;
        core::CurrentRights.Screens = 0x03;
        main->SetBounds(0, 0, 1290, 920);
        platform::Application->ProcessMessages();
        fs::create_directory(dir.Path() / "photos");
    }
    void TearDown() override
    {
        PageRig::TearDown();
        core::PhotoScreenBuffer.fill(0);
        core::CurrentPhotoScreen = -1;
    }

    screens::TForm_Exploit_Perso* OpenOverview()
    {
        return Open<screens::TForm_Exploit_Perso>(shell::TabSet::Utilisation, shell::kPhotoScreensPage);
    }
    screens::TForm_Exploit_Perso* Overview() const { return screens::Form_Exploit_Perso; }
    screens::TForm_Ecran_Perso* Screen() const
    {
        screens::TForm_Exploit_Perso* o = Overview();
        for (int s = 0; o && s < core::kPhotoScreens; ++s)
            if (o->OpenForm(s))
                return o->OpenForm(s);
        return nullptr;
    }

    // A picture file outside the start directory: a bitmap, or a JPEG one.
    std::string PictureFile(const std::string& name, platform::TColor colour, bool jpeg, int w = 320, int h = 240)
    {
        platform::TBitmap b;
        b.SetPixelFormat(platform::TPixelFormat::pf24bit);
        b.SetSize(w, h);
        b.Canvas()->Brush()->SetColor(colour);
        b.Canvas()->FillRect(platform::Rect(0, 0, w, h));
        b.Canvas()->Brush()->SetColor(colour ^ 0x808080);
        b.Canvas()->Ellipse(w / 4, h / 4, w * 3 / 4, h * 3 / 4);
        const std::string path = (dir.Path() / "photos" / name).string();
        if (jpeg) {
            platform::TJPEGImage j;
            j.Assign(&b);
            j.SaveToFile(platform::Utf8ToAnsi(path));
        } else {
            b.SaveToFile(platform::Utf8ToAnsi(path));
        }
        return path;
    }

    // "Nouveau" with the picture dialog answered (empty: cancelled).
    screens::TForm_Ecran_Perso* NewScreen(const std::string& picture)
    {
        if (picture.empty())
            boxes.CancelDialog();
        else
            boxes.ChooseFile(platform::Utf8ToAnsi(picture));
        Click(Overview()->VWKButton2);
        return Screen();
    }

    // A left drag from a control to a point of another, in its client coordinates.
    void Drag(const platform::TControl* from, const platform::TControl* to, int x, int y)
    {
        const platform::TPoint start = RootPoint(from, from->Width() / 2, from->Height() / 2);
        platform::MouseMoveTo(main, start, {});
        platform::MouseButtonDown(main, start, platform::mbLeft, {});
        platform::Application->ProcessMessages();
        for (int step = 1; step <= 4; ++step) {
            const platform::TPoint a = RootPoint(to, x * step / 4, y * step / 4);
            platform::MouseMoveTo(main, a, {});
            platform::Application->ProcessMessages();
        }
        const platform::TPoint end = RootPoint(to, x, y);
        platform::MouseMoveTo(main, end, {});
        platform::MouseButtonUp(main, end, platform::mbLeft, {});
        platform::Application->ProcessMessages();
    }
    void RightClick(const platform::TControl* c, int x = 4, int y = 4)
    {
        const platform::TPoint p = RootPoint(c, x, y);
        platform::MouseMoveTo(main, p, {});
        platform::MouseButtonDown(main, p, platform::mbRight, {});
        platform::MouseButtonUp(main, p, platform::mbRight, {});
        platform::Application->ProcessMessages();
    }
    // An element of the palette armed, its relation row chosen, dropped at
    // (x, y) of the picture.
    void Place(screens::TForm_Ecran_Perso* s, const char* element, int row, int x, int y)
    {
        Click(dynamic_cast<platform::TControl*>(s->biblio1->FindComponent(element)));
        platform::TListBox* list = s->info_image21->ListBox1;
        if (list->Items()->Count() > 1)
            Click(list, 20, row * list->ItemHeight() + list->ItemHeight() / 2);
        Drag(s->CurrentImage, s->ImageFont, x, y);
    }
    // Files dropped on the screen from the desktop.
    void DropFiles(screens::TForm_Ecran_Perso* s, const std::vector<std::string>& files)
    {
        std::vector<platform::AnsiString> names;
        for (const std::string& f : files)
            names.push_back(platform::Utf8ToAnsi(f));
        const platform::HDROP drop = platform::MakeFileDrop(names, {100, 100}, true);
        platform::TMessage m{};
        m.Msg = platform::WM_DROPFILES;
        m.WParam = drop;
        s->Dispatch(m);
        platform::Application->ProcessMessages();
    }

    std::vector<std::uint8_t> FileBytes() const
    {
        const std::string bytes = testkit::TempDir::Read(dir.File("page_perso.log"));
        return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    }
    // The file's record of slot s.
    std::vector<std::uint8_t> RecordBytes(int slot) const
    {
        const std::vector<std::uint8_t> f = FileBytes();
        if (f.size() != core::kPhotoScreenBufferSize)
            return {};
        const auto at = f.begin() + std::ptrdiff_t(core::kScreenRecordSize * std::size_t(slot));
        return std::vector<std::uint8_t>(at, at + std::ptrdiff_t(core::kScreenRecordSize));
    }
    std::set<std::string> Images() const
    {
        std::set<std::string> names;
        if (fs::exists(dir.Path() / "Images"))
            for (const auto& e : fs::directory_iterator(dir.Path() / "Images"))
                names.insert(e.path().filename().string());
        return names;
    }
    void CloseScreen()
    {
        if (screens::TForm_Ecran_Perso* s = Screen())
            Click(s->Home);
        platform::Application->ProcessMessages();
    }

    testkit::PopupMenuResponder popups;
};

} // namespace screenstest
