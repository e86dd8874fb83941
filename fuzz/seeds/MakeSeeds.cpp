// Writes the seed corpora of the fuzz targets from small valid inputs made by
// the program's own writers: fuzz_make_seeds <fuzz/corpus folder>. Run it
// again when a stored format changes; what the fuzzers found stays beside.
// "fuzz_make_seeds --forms <folder>" writes the program's own form
// descriptions as seeds of form_text and typed_stream; the build runs it, so
// that every form added to resources/forms is a seed without an edit.
#include "core/files/ConfigurationFile.h"
#include "core/files/SoftwareSettings.h"
#include "core/link/ConnectionEngine.h"
#include "fuzz/support/FuzzSupport.h"
#include "platform/controls/Button.h"
#include "platform/controls/Edit.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Memo.h"
#include "platform/controls/Menus.h"
#include "platform/forms/Form.h"
#include "platform/gdi/BmpCodec.h"
#include "platform/gdi/Canvas.h"
#include "platform/gdi/Jpeg.h"
#include "platform/gdi/Region.h"
#include "platform/stream/Filer.h"
#include "platform/stream/FormResources.h"
#include "platform/stream/TextFormat.h"
#include "platform/sys/Cp1252.h"
#include "resources/forms/FormDescriptions.h"
#include "widgets/vwk/base/VWKStringList.h"
#include "widgets/vwk/base/VWKWaveList.h"
#include "widgets/vwk/controls/VWKCustomComboBox.h"
#include "widgets/vwk/controls/VWKEdit.h"
#include "widgets/vwk/graphics/VWKBitmapList.h"
#include "widgets/vwk/graphics/VWKImageList.h"
#include "widgets/vwk/graphics/VWKRegionMask.h"
#include "widgets/vwk/support/VwkprocsLzrw.h"
#include "widgets/vwk/support/Vwkstreamutils.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using namespace platform;
using namespace widgets;

// The corpus folder, taken by main from the last argument; each seed lands in a subfolder named
// after its fuzz target.
std::filesystem::path g_root;

// Makes the target's folder when it is missing, then writes the bytes as a binary file, replacing
// a file of the same name.
void seed(const std::string& target, const std::string& name, const Bytes& data)
{
    const auto dir = g_root / target;
    std::filesystem::create_directories(dir);
    std::ofstream(dir / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

Bytes text(const std::string& s)
{
    return Bytes(s.begin(), s.end());
}

Bytes bytesOf(TMemoryStream& s)
{
    return Bytes(s.Bytes().begin(), s.Bytes().end());
}

// Puts the mode byte in front of the data, since the targets read their choice from the first byte
// (FuzzContainer reads it with Input::Byte); withMode(2, {a, b}) gives {2, a, b}.
Bytes withMode(std::uint8_t mode, const Bytes& rest)
{
    Bytes b{mode};
    b.insert(b.end(), rest.begin(), rest.end());
    return b;
}

// Reads a whole file into bytes; a file that cannot be opened gives an empty vector, because the
// stream iterator ends at once.
Bytes fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// A small picture with a few colours, so that every format keeps something.
void paint(TBitmap& b, int w, int h)
{
    // The picture is painted at 24 bits and only later converted, so each format keeps its own
    // reduction of the same colours. The low byte steps by 40 with x and the next byte by 60 with
    // y, both wrapping at 256, above a fixed third byte: pixel (2, 1) is 0x303C50.
    b.SetPixelFormat(pf24bit);
    b.SetSize(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.Canvas()->SetPixel(x, y, static_cast<TColor>(((x * 40) & 0xFF) | (((y * 60) & 0xFF) << 8) | 0x300000));
}

Bytes bmpOf(TBitmap& b)
{
    TMemoryStream s;
    WriteBmp(&s, b);
    return bytesOf(s);
}

// Builds a PCM WAVE image with little-endian fields: a 44-byte header with a 16-byte fmt chunk of
// format 1 at 8000 samples a second, then a data ramp of i*37 cut to a byte. For waveImage(2, 16,
// 8), dataSize is 8*2*16/8 = 32, the byte rate is 32000 and the block align is 4.
Bytes waveImage(int channels, int bits, int samples)
{
    const std::uint32_t dataSize = static_cast<std::uint32_t>(samples * channels * bits / 8);
    Bytes w;
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            w.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        w.push_back(static_cast<std::uint8_t>(v));
        w.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) { w.insert(w.end(), t, t + 4); };
    tag("RIFF");
    // The value 36 counts the "WAVE" tag (4), the whole fmt chunk (8 + 16) and the data chunk's
    // header (8), so the RIFF size is the file length less 8.
    u32(36 + dataSize);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);
    u16(static_cast<std::uint16_t>(channels));
    u32(8000);
    u32(static_cast<std::uint32_t>(8000 * channels * bits / 8));
    u16(static_cast<std::uint16_t>(channels * bits / 8));
    u16(static_cast<std::uint16_t>(bits));
    tag("data");
    u32(dataSize);
    for (std::uint32_t i = 0; i < dataSize; ++i)
        w.push_back(static_cast<std::uint8_t>(i * 37));
    return w;
}

void bitmaps()
{
    // One BMP per pixel format, named after its bits per pixel, for example format-24.bmp.
    const TPixelFormat formats[] = {pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit};
    for (TPixelFormat f : formats) {
        TBitmap b;
        paint(b, 5, 3);
        b.SetPixelFormat(f);
        seed("bmp", "format-" + std::to_string(BitsPerPixel(f)) + ".bmp", bmpOf(b));
    }
    TBitmap b;
    paint(b, 8, 8);
    // Two JPEG seeds from the same picture, differing in quality and in the last argument.
    seed("jpeg", "colour.jpg", EncodeJpeg(b, 75, false));
    seed("jpeg", "grey.jpg", EncodeJpeg(b, 50, true));
}

void waves()
{
    // Mode 0 seeds are the plain WAVE images; the stereo one is then loaded and saved three other
    // ways, under modes 1 to 3.
    const Bytes mono8 = waveImage(1, 8, 16), stereo16 = waveImage(2, 16, 8);
    seed("wave", "mono8.wav", withMode(0, mono8));
    seed("wave", "stereo16.wav", withMode(0, stereo16));
    TVWKWave wave;
    TMemoryStream in;
    in.Write(stereo16.data(), static_cast<std::int64_t>(stereo16.size()));
    in.SetPosition(0);
    wave.LoadFromStream(&in);
    TMemoryStream ex, compressed, data;
    wave.SaveToStreamEx(&ex);
    wave.SaveCompressedToStream(&compressed);
    wave.WriteData(&data);
    seed("wave", "stream-ex", withMode(1, bytesOf(ex)));
    seed("wave", "compressed", withMode(2, bytesOf(compressed)));
    seed("wave", "data-property", withMode(3, bytesOf(data)));
}

void lzrw()
{
    Bytes source;
    // 600 bytes that repeat a 16-character pattern, each byte raised by one for every 97 bytes so
    // far, so the compressor finds repeats without the data being one plain cycle.
    for (int i = 0; i < 600; ++i)
        source.push_back(static_cast<std::uint8_t>("Veltrix Tolmar3 "[i % 16] + (i / 97)));
    // The buffer is kLzrwDestSlack bytes larger than the source, so the output fits even when it
    // grows; it is then trimmed to the length the compressor returns.
    Bytes block(source.size() + kLzrwDestSlack);
    block.resize(VWKLZRWCompress(source.data(), block.data(), static_cast<TBufferSize>(source.size())));
    // The same compressed block is seeded under modes 2 and 0, so that both of the target's paths
    // start from valid data.
    seed("lzrw", "block", withMode(2, block));
    seed("lzrw", "block-small-room", withMode(0, block));
    TMemoryStream from, to;
    from.Write(source.data(), static_cast<std::int64_t>(source.size()));
    from.SetPosition(0);
    // The stream form, which the target reads under mode 1.
    SaveCompressedStream(&from, &to, static_cast<std::int64_t>(source.size()));
    seed("lzrw", "stream", withMode(1, bytesOf(to)));
}

// The four stored forms of a container: stream, stream with table, file,
// item alone.
template <class List>
void container(const std::string& target, List& list, const std::string& name)
{
    // Saves the list in four ways, and the low two bits of each mode byte name the way, matching
    // FuzzContainer's switch: 0 stream, 1 stream with table, 2 file, 3 item alone. Bit 4 repeats
    // DefaultCompressed, because the target calls SetDefaultCompressed(mode & 4) before it reads.
    TMemoryStream plain, table;
    list.SaveToStream(&plain);
    list.WriteData(&table, true);
    const std::string path = fuzz::ScratchPath("seed.vwk");
    list.SaveToFile(path);
    TMemoryStream item;
    // Item 0 must exist; every caller adds an item before calling.
    list.GetItem(0)->SaveToStream(&item);
    const std::uint8_t compressed = list.DefaultCompressed() ? 4 : 0;
    seed(target, name + "-stream", withMode(0 | compressed, bytesOf(plain)));
    seed(target, name + "-table", withMode(1 | compressed, bytesOf(table)));
    seed(target, name + "-file", withMode(2 | compressed, fileBytes(path)));
    seed(target, name + "-item", withMode(3 | compressed, bytesOf(item)));
}

void containers()
{
    // Each container kind is seeded once with its first item uncompressed and once compressed, and
    // the name prefix keeps the two sets apart.
    for (bool compressed : {false, true}) {
        const std::string name = compressed ? "compressed" : "plain";
        {
            TVWKImageList list(nullptr);
            auto* item = static_cast<TVWKImageListItem*>(list.GetItem(list.Add()));
            item->SetInteger(0, 4);
            item->SetInteger(1, 3);
            item->SetMaskedState(true);
            item->SetCompressed(compressed);
            item->SetDescription("glyphs");
            TBitmap strip;
            paint(strip, 8, 3);
            item->AddMasked(&strip, clBlack);
            container("image_list", list, name);
        }
        {
            TVWKBitmapList list(nullptr);
            auto* item = static_cast<TVWKBitmapListItem*>(list.GetItem(list.Add()));
            TBitmap b;
            paint(b, 6, 4);
            item->SetBitmap(&b);
            item->SetCompressed(compressed);
            item->SetIdent(7);
            container("bitmap_list", list, name);
        }
        {
            TVWKStringList list(nullptr);
            auto* item = static_cast<TVWKStringListItem*>(list.GetItem(list.Add()));
            item->GetList()->Add("Zone 1");
            item->GetList()->Add("Entr\xE9"
                                 "e");
            item->SetCompressed(compressed);
            // A second, empty item, so that the stored list has more than one entry.
            list.Add();
            container("string_list", list, name);
        }
        {
            TVWKWaveList list(nullptr);
            auto* item = static_cast<TVWKWaveListItem*>(list.GetItem(list.Add()));
            const Bytes image = waveImage(1, 8, 32);
            TMemoryStream in;
            in.Write(image.data(), static_cast<std::int64_t>(image.size()));
            in.SetPosition(0);
            item->Wave()->LoadFromStream(&in);
            item->SetCompressed(compressed);
            container("wave_list", list, name);
        }
    }
}

void regions()
{
    // A rectangle alone, then its union with an ellipse, which gives a region that is not a plain
    // rectangle; both handles are freed at the end.
    HRGN a = CreateRectRgn(0, 0, 10, 10), b = CreateEllipticRgn(5, 5, 30, 20);
    seed("region", "rect", VWKRegionDataFrom(a));
    CombineRgn(a, a, b, RGN_OR);
    seed("region", "union", VWKRegionDataFrom(a));
    DeleteObject(a);
    DeleteObject(b);
}

void files()
{
    // A new configuration written by the program's own writer; short.zrk adds a 100-byte all-zero
    // file as cut-short input.
    core::NewConfiguration();
    const std::string zrk = fuzz::ScratchPath("seed.zrk");
    core::WriteConfigurationFile(zrk);
    seed("configuration_file", "default.zrk", fileBytes(zrk));
    seed("configuration_file", "short.zrk", Bytes(100, 0));

    // The settings record is seeded as its raw bytes, whole and cut to 40 bytes. It is reset both
    // before and after, so only the fields set here differ from the defaults and the rest of the
    // run sees clean defaults.
    core::SoftwareSettings = {};
    core::SoftwareSettings.HintDelay = 2;
    core::SoftwareSettings.SerialPort = 3;
    core::SoftwareSettings.LinkChoice = 2;
    core::SoftwareSettings.TcpPort = 10001;
    core::SoftwareSettings.SetHostText("192.168.1.20");
    const auto* record = reinterpret_cast<const std::uint8_t*>(&core::SoftwareSettings);
    seed("settings_file", "soft.log", Bytes(record, record + sizeof core::SoftwareSettings));
    seed("settings_file", "short.log", Bytes(record, record + 40));
    core::SoftwareSettings = {};

    // A comment line, fields padded with spaces, and a line with no separators.
    seed("modem_list", "modems",
         text("# name;device;maximum rate\nUSB modem;/dev/null;56000\n"
              " Second ; /dev/null ; 33600 \nbroken line\n"));
    // Numbers (one negative), a decimal, a date, a colour name, a set, a comment and an empty
    // section, so the reader meets each kind of value.
    seed("ini_file", "settings.ini",
         text("[Fenetre]\nLeft=10\nTop=-5\nVisible=1\nScale=1.5\nDate=2024-01-31 12:00:00\n\n"
              "[Font]\nName=Arial\nSize=9\nColor=clRed\nStyle=[fsBold]\n; comment\n[Empty]\n"));
}

// Form descriptions: a form with the standard controls and menus, and the
// library's containers, as text and as the typed stream.
void forms()
{
    // The streams find classes by name, so registration must come before any writing.
    fuzz::RegisterAllClasses();
    // Each root is written both as text and as the binary typed stream, under the same name in the
    // two targets.
    auto both = [](const std::string& name, TComponent* root) {
        const AnsiString t = WriteComponentText(root);
        seed("form_text", name + ".txt", text(t));
        TMemoryStream bin;
        TWriter w(&bin);
        w.WriteRootComponent(root);
        seed("typed_stream", name + ".bin", bytesOf(bin));
    };
    {
        auto* form = new TForm(nullptr);
        form->SetName("Form1");
        form->SetCaption("Connexion");
        auto* button = new TButton(form);
        button->SetName("Button1");
        button->SetParent(form);
        button->SetCaption("&OK");
        auto* edit = new TEdit(form);
        edit->SetName("Edit1");
        edit->SetParent(form);
        auto* list = new TListBox(form);
        list->SetName("ListBox1");
        list->SetParent(form);
        list->Items()->Add("COM1");
        auto* memo = new TMemo(form);
        memo->SetName("Memo1");
        memo->SetParent(form);
        auto* menu = new TMainMenu(form);
        menu->SetName("MainMenu1");
        auto* item = new TMenuItem(form);
        item->SetName("Fichier1");
        item->SetCaption("&Fichier");
        menu->Items()->Add(item);
        both("form", form);
        // The controls were made with the form as owner, so only the form is deleted; the menu
        // item is added to the menu but owned by the form.
        delete form;
    }
    {
        // The library's labelled edit with its bound label, and a combo box.
        auto* form = new TForm(nullptr);
        form->SetName("Form2");
        auto* edit = new TVWKLabeledEdit(form);
        edit->SetName("Nom");
        edit->SetParent(form);
        edit->SetBounds(80, 8, 120, 21);
        edit->SetLabelPosition(lpLeft);
        edit->EditLabel()->SetCaption("Nom :");
        auto* combo = new TVWKComboBox(form);
        combo->SetName("Unite");
        combo->SetParent(form);
        combo->Items()->Add("Unit\xE9 1");
        both("labelededit", form);
        delete form;
    }
    {
        TVWKImageList list(nullptr);
        list.SetName("Images");
        auto* item = static_cast<TVWKImageListItem*>(list.GetItem(list.Add()));
        TBitmap strip;
        paint(strip, 32, 16);
        item->Add(&strip, nullptr);
        // The list is a root of its own on the stack and is destroyed at the end of the block.
        both("imagelist", &list);
    }
    {
        TVWKStringList list(nullptr);
        list.SetName("Texts");
        static_cast<TVWKStringListItem*>(list.GetItem(list.Add()))->GetList()->Add("Alarme");
        both("stringlist", &list);
    }
}

// The program's form descriptions as a reader without the form's own class
// takes them: the root read as a plain stand-alone form, without the
// handlers only that class has and without the child style that needs the
// main form. Each is written as text and as the typed stream; one that is
// not read whole is reported (it seeds less than it shows), without failing
// the build.
void programForms()
{
    fuzz::RegisterAllClasses();
    // rootClass captures everything before the class name so that the replacement keeps it;
    // rootClassName captures the class name alone.
    const std::regex rootClass(R"(^(\s*object\s+\w+\s*:\s*)\w+)");
    const std::regex rootClassName(R"(^\s*object\s+\w+\s*:\s*(\w+))");
    // Matches whole lines that assign an event handler or set the MDI child style; those lines are
    // dropped.
    const std::regex handler(R"(^\s*(On\w+\s*=\s*\w+|FormStyle\s*=\s*fsMDIChild)\s*$)");
    // The table ends with an entry whose FileName is null.
    for (const resources::FormDescriptionFile* f = resources::kFormDescriptionFiles; f->FileName; ++f) {
        // The description is turned from UTF-8 into the ANSI code page before it is split into
        // lines.
        std::istringstream lines(Utf8ToAnsi(resources::FormDescriptionText(*f)));
        std::string body, line;
        for (bool first = true; std::getline(lines, line); first = false) {
            if (std::regex_match(line, handler))
                continue;
            std::smatch root;
            // A frame's description keeps its class (registered: frames are
            // placed by other descriptions); a form's root becomes TForm.
            if (first && std::regex_search(line, root, rootClassName) && !GetClass(root[1].str().c_str()))
                line = std::regex_replace(line, rootClass, "$1TForm");
            body += line + "\n";
        }
        const std::string name = std::filesystem::path(f->FileName).stem().string();
        // The text seed is written even when the steps below throw; the binary seed is written
        // only when the conversion succeeds.
        seed("form_text", name + ".txt", text(body));
        try {
            TMemoryStream bin;
            ObjectTextToBinary(body, &bin);
            seed("typed_stream", name + ".bin", bytesOf(bin));
            // The component is read only to check that the whole description reads, and is deleted
            // at once. A framework exception is reported, and the run still returns 0.
            delete ReadComponentText(body, nullptr);
        } catch (const Exception& e) {
            std::fprintf(stderr, "seed %s is refused: %s\n", f->FileName, e.Message.c_str());
        }
    }
}

// Link sessions: a setup byte, then operations (see link_replies.cpp).
void link()
{
    // Operation codes of a session's input; the other bytes in these seeds are taken as they
    // stand.
    static constexpr std::uint8_t Answer = 1, Wait = 2, Disconnect = 7;
    // A session is the setup byte, then the given number of Answer operations, then the tail.
    auto session = [](std::uint8_t setup, int answers, std::vector<std::uint8_t> tail = {}) {
        Bytes b{setup};
        b.insert(b.end(), static_cast<std::size_t>(answers), Answer);
        b.insert(b.end(), tail.begin(), tail.end());
        return b;
    };
    // The counts follow kBlockCount: the exploit sessions get one Answer per block plus two more,
    // and the acquire and transmit sessions one per block plus one.
    const int blocks = core::ConnectionEngine::kBlockCount;
    seed("link_replies", "exploit-tcp", session(0, 1 + blocks + 1));
    seed("link_replies", "acquire-tcp", session(1, 1 + blocks));
    seed("link_replies", "transmit-tcp", session(2, 1 + blocks));
    seed("link_replies", "exploit-modem", session(4, 1 + blocks + 1));
    seed("link_replies", "transmit-modem", session(6, 20, {Disconnect}));
    // A login refused, a wrong code, a blocked controller, a bad block and
    // the time-outs.
    seed("link_replies", "login-codes", {1, 0, 1, 4, Wait, 0, 1, 5});
    seed("link_replies", "blocked", {0, 0, 1, 6});
    seed("link_replies", "bad-block", {1, Answer, 0, 5, 0x81, 36, 0, 1, 2, Wait, Wait, Wait});
    seed("link_replies", "timeouts", {0, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE});
    seed("link_replies", "engage-end", session(0, 1 + blocks, {0, 1, 0x0A}));
    // A serial line with stray bytes ahead of the answers, a refusal, and a
    // block reply behind bytes that look like the start of one.
    Bytes noisy{1 | 4 | 16, Answer};
    for (int block = 0; block < 40; ++block) {
        noisy.insert(noisy.end(), {0, 2, 0xFF, 0x81, Answer});
        if (block % 10 == 9)
            noisy.insert(noisy.end(), {0, 1, 0x04, Answer});
    }
    seed("link_replies", "serial-noise", noisy);
    // Setup flags 2, 4 and 16, then forty blocks, each followed by a Wait and then an Answer.
    Bytes writes{2 | 4 | 16, Answer};
    for (int block = 0; block < 40; ++block)
        writes.insert(writes.end(), {0, 2, 0x00, 0x04, Wait, Answer});
    seed("link_replies", "serial-writes", writes);
}

} // namespace

int main(int argc, char** argv)
{
    // The forms mode needs exactly two arguments, the first being --forms; in both modes the
    // folder is the last argument.
    const bool formsOnly = argc == 3 && std::strcmp(argv[1], "--forms") == 0;
    if (argc != 2 && !formsOnly) {
        std::fprintf(stderr, "usage: %s [--forms] <folder>\n", argv[0]);
        return 2;
    }
    g_root = argv[argc - 1];
    // The Qt application and the process-wide objects must exist before any bitmap, region or form
    // is made.
    fuzz::NeedGui();
    // The forms mode seeds only the program's own forms and stops; the full run never calls
    // programForms.
    if (formsOnly) {
        programForms();
        return 0;
    }
    bitmaps();
    waves();
    lzrw();
    containers();
    regions();
    files();
    forms();
    link();
    return 0;
}
