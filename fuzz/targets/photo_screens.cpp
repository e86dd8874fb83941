// The photo screens' reading of "page_perso.log" and of the folder Images,
// whatever a file brought: the file read over the store, the overview's
// redraw (which picture each screen names), a screen's opening (its icons,
// their places, pictures, descriptions and information lines), removals of
// icons and screens, new screens, notifications, clicks and the zone menu.
// Afterwards every file the start directory held but page_perso.log and the
// program's own copies is still there, unchanged, and nothing new but those.
//
// Input: a byte choosing which files the folder holds, two bytes giving the
// length of the file, the file, then operations of four bytes.
#include "core/image/ConfigurationImage.h"
#include "core/link/LinkRecord.h"
#include "core/screens/PaletteKinds.h"
#include "core/screens/PhotoScreenFiles.h"
#include "core/screens/PhotoScreenLive.h"
#include "core/screens/RelationCodes.h"
#include "core/supervision/SupervisionRecord.h"
#include "fuzz/support/FuzzSupport.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

void Require(bool ok)
{
    if (!ok)
        std::abort();
}

// Files the program must never write nor delete, with their contents.
const std::map<std::string, std::string> kForeign = {
    {"keep.txt", "keep"},
    {"Images/salon.jpg", "salon"},
    {"Images/Image_x.jpg", "x"},
    {"Images/Image_1.JPG", "upper"},
};
// The program's own copies a file may already find.
const char* const kOwn[] = {"Images/Image_1.jpg", "Images/Image_2.bmp", "Images/Image_3.jpg", "Images/Image_12.bmp"};

// The foreign files this input planted.
std::set<std::string>& Planted()
{
    static std::set<std::string> names;
    return names;
}

std::string Read(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool Allowed(const std::string& rel)
{
    if (rel == "Images" || rel == core::kPhotoScreenFileName || kForeign.count(rel))
        return true;
    for (int n = 1; n <= core::kPhotoScreens; ++n)
        for (const char* ext : {".jpg", ".bmp"})
            if (rel == "Images/Image_" + std::to_string(n) + ext)
                return true;
    return false;
}

void CheckDirectory(const fs::path& root)
{
    for (const auto& [name, content] : kForeign)
        if (Planted().count(name))
            Require(fs::exists(root / name) && Read(root / name) == content);
    for (const auto& e : fs::recursive_directory_iterator(root))
        Require(Allowed(fs::relative(e.path(), root).string()));
}

void Redraw()
{
    for (int s = 0; s < core::kPhotoScreens; ++s) {
        const core::PhotoScreenRecord r = core::ScreenRecord(s);
        if (!r.InUse())
            continue;
        (void)r.Name();
        const std::string path = core::StoredPicturePath(r.BackgroundPath());
        if (!path.empty())
            (void)Read(path);
    }
}

void Open(int slot)
{
    const core::PhotoScreenRecord r = core::ScreenRecord(slot);
    for (int k = 0; k < core::kScreenIcons; ++k) {
        const core::PhotoScreenItem item = r.Item(k);
        if (!item.Used())
            continue;
        Require(item.ShownLeft() >= 0 && item.ShownLeft() <= core::kMaxIconLeft);
        Require(item.ShownTop() >= 0 && item.ShownTop() <= core::kMaxIconTop);
        for (int s = 0; s < item.SafeStateCount(); ++s)
            Require(item.Picture(s).size() < core::photo::PictureField + 1);
        (void)core::RelationDescription(item.InputRelation(), false);
        (void)core::RelationDescription(item.OutputRelation(), true);
        (void)core::IconInformation(item.InputRelation(), item.OutputRelation(), item.IsShutter());
        item.SetCurrentState(0);
    }
    (void)core::IconWithInputRelation(r, core::RelationUv);
    (void)core::IconWithInputRelation(r, core::RelationWind);
}

void Operate(const std::uint8_t* op)
{
    const int slot = op[1] % core::kPhotoScreens;
    const core::PhotoScreenRecord r = core::ScreenRecord(slot);
    const int value = static_cast<std::int8_t>(op[3]);
    switch (op[0] % 10) {
    case 0: Redraw(); break;
    case 1: Open(slot); break;
    case 2: (void)core::RemovePhotoScreen(op[2] % core::kPhotoScreens); break;
    case 3: (void)core::RemoveAllPhotoScreens(); break;
    case 4: {
        const int free = core::FirstFreeScreenSlot();
        if (free >= 0) {
            core::InitNewScreenRecord(free, free + 1);
            Require(core::ScreenRecord(free).InUse());
        }
        break;
    }
    case 5: (void)core::RemoveScreenItem(r, op[2] % 21); break;
    case 6: {
        // Placing an element: never over a used item.
        const int k = r.FirstFreeItem();
        const core::PaletteKind& kind = core::kPalette[op[2] % core::kPaletteKinds];
        if (k >= 0) {
            const core::PhotoScreenItem item = r.Item(k);
            core::ArmItem(item, kind);
            if (core::ChooseRelation(item, kind, kind.firstCode + op[3] % (kind.lastCode - kind.firstCode + 1)) ==
                core::RelationChoice::Stored)
                item.SetUsed(true);
        }
        break;
    }
    case 7: (void)core::ApplyNotification(r, op[3] & 3, op[2], "t", value >> 2); break;
    case 8: {
        core::LinkRecord.Phase = core::PhaseEngaged;
        r.SetLocked(true);
        const core::IconClick click = core::ClickIcon(r, op[2] % 21, true);
        if (click.zoneMenu)
            (void)core::PostZoneMenuCycle(click.zoneMenu, op[3] % 9);
        core::ResetSupervisionRecord();
        break;
    }
    default: (void)core::ApplyNotification(r, op[2] % 4, op[2] + op[3], "", value); break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const fs::path root = [] {
        const fs::path p = fs::path(fuzz::ScratchPath("photo_screens"));
        fs::create_directories(p);
        return p;
    }();
    fs::remove_all(root);
    fs::create_directories(root);
    core::SetPhotoScreenDirectory(root.string());

    Planted().clear();
    fuzz::Input in(data, size);
    const std::uint8_t files = in.Byte();
    if (files & 0x80)
        fs::create_directory(root / "Images");
    if (fs::exists(root / "Images")) {
        for (const auto& [name, content] : kForeign) {
            std::ofstream(root / name, std::ios::binary) << content;
            Planted().insert(name);
        }
        for (std::size_t i = 0; i < std::size(kOwn); ++i)
            if (files & (1u << i))
                std::ofstream(root / kOwn[i], std::ios::binary) << "own";
    } else {
        std::ofstream(root / "keep.txt", std::ios::binary) << "keep";
        Planted().insert("keep.txt");
    }
    std::size_t length = std::size_t(in.Byte()) | std::size_t(in.Byte()) << 8;
    length = std::min(length * 2, core::kPhotoScreenBufferSize + 8);
    const std::uint8_t* file = in.Take(length);
    std::ofstream(root / core::kPhotoScreenFileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(file), static_cast<std::streamsize>(length));

    core::PhotoScreenBuffer.fill(0);
    core::ResetSupervisionRecord();
    core::ReadPhotoScreenFile();
    Redraw();
    std::size_t n = 0;
    const std::uint8_t* ops = in.Rest(n);
    // A session of at most 256 user actions: each removal writes the file
    // whole and flushes it, and the folder is listed after each action.
    n = std::min<std::size_t>(n, 4 * 256);
    for (std::size_t p = 0; p + 4 <= n; p += 4) {
        Operate(ops + p);
        CheckDirectory(root);
    }
    CheckDirectory(root);
    core::LinkRecord.Phase = core::PhaseIdle;
    return 0;
}
