/*
 * Maps the program's IMG_* names to painters. It draws the welcome picture, the about emblem, the
 * file and refresh glyphs, the three link states and the pending padlocks itself, and takes the
 * camera and weather-sensor painters from their own units. LoadProgramPicture checks its own table
 * first and passes a match to PaintKept, so each picture is drawn once and copied afterwards. Any
 * other name goes on through the state, energy-curve, drawing and photo-screen loaders, and last
 * the widget library's resources, stopping at the first one that accepts it.
 */
#include "resources/bitmaps/ProgramPictures.h"

#include "platform/gdi/Canvas.h"
#include "platform/rtl/SysUtils.h"
#include "resources/bitmaps/BitmapResources.h"
#include "resources/bitmaps/CameraPictures.h"
#include "resources/bitmaps/DrawingPictures.h"
#include "resources/bitmaps/EnergyCurvePictures.h"
#include "resources/bitmaps/PhotoScreenPictures.h"
#include "resources/bitmaps/PictureDrawing.h"
#include "resources/bitmaps/StatePictures.h"
#include "resources/bitmaps/WeatherSensorPictures.h"

namespace resources {

using namespace platform;

namespace {

// Colours are laid out as 0x00BBGGRR, hence kMaroon 0x000080 and kNavy 0x800000; kOlive has the
// same value as kTransparentOlive.
constexpr TColor kNavy = 0x800000, kTeal = 0x808000, kWhite = 0xFFFFFF, kSilver = 0xC0C0C0, kGrey = 0x808080,
                 kBlack = 0x000000, kLime = 0x00FF00, kYellow = 0x00FFFF, kMaroon = 0x000080, kSky = 0xF0CAA6,
                 kOlive = 0x008080; // the glyphs' transparent colour (their bottom-left pixel)

TCanvas* Start(TBitmap* b, int w, int h, TColor background)
{
    return StartPicture(b, w, h, background);
}

void Fill(TCanvas* c, TColor pen, TColor brush)
{
    PenAndBrush(c, pen, brush);
}

// A monitor and a controller box side by side; arrows between them show
// which way the data goes (0 none, 1 to the controller, -1 to the computer).
void PaintLink(TBitmap* b, int direction)
{
    // The olive background is the transparent colour, so only the drawn devices show on the
    // button.
    TCanvas* c = Start(b, 32, 24, kOlive);
    Fill(c, kBlack, kSilver);
    c->Rectangle(1, 3, 13, 13); // screen
    Fill(c, kBlack, kNavy);
    c->Rectangle(3, 5, 11, 11);
    Fill(c, kBlack, kSilver);
    c->Rectangle(4, 14, 10, 16);
    c->Rectangle(2, 16, 12, 19); // base
    Fill(c, kBlack, kWhite);
    c->Rectangle(20, 2, 31, 20); // controller
    // The controller's small light is grey at rest and lime while data moves either way.
    Fill(c, kBlack, direction == 0 ? kGrey : kLime);
    c->Rectangle(22, 4, 25, 7);
    Fill(c, kBlack, kMaroon);
    c->Rectangle(22, 9, 29, 18);
    // The bar joining the two devices is grey at rest and teal when active. The arrowhead takes
    // the same pen and brush: direction above 0 points right toward the controller, below 0 left
    // toward the screen.
    Fill(c, direction == 0 ? kGrey : kTeal, direction == 0 ? kGrey : kTeal);
    c->Rectangle(13, 10, 20, 12);
    if (direction > 0)
        c->Polygon({{16, 7}, {19, 11}, {16, 14}});
    else if (direction < 0)
        c->Polygon({{17, 7}, {14, 11}, {17, 14}});
}

// Two arrows chasing each other round a circle: look again.
void PaintRefresh(TBitmap* b)
{
    TCanvas* c = Start(b, 16, 16, kOlive);
    Fill(c, kNavy, kNavy);
    c->Pen()->SetWidth(2);
    // Both arcs share the 12 x 12 box; the arrowheads drawn after them sit at the upper-right and
    // lower-left ends.
    c->Arc(2, 2, 14, 14, 14, 4, 2, 8);  // upper half, counter-clockwise
    c->Arc(2, 2, 14, 14, 2, 12, 14, 8); // lower half
    c->Pen()->SetWidth(1);
    c->Polygon({{10, 1}, {15, 5}, {10, 7}});
    c->Polygon({{6, 15}, {1, 11}, {6, 9}});
}

void PaintNewFile(TBitmap* b)
{
    TCanvas* c = Start(b, 24, 24, kOlive);
    Fill(c, kBlack, kWhite);
    // A page with a folded top-right corner; the yellow plus at the lower right marks it as new.
    c->Polygon({{4, 2}, {15, 2}, {20, 7}, {20, 22}, {4, 22}});
    c->Polyline({{15, 2}, {15, 7}, {20, 7}});
    Fill(c, kYellow, kYellow);
    c->Rectangle(17, 13, 23, 15);
    c->Rectangle(19, 11, 21, 17);
}

void PaintOpenFile(TBitmap* b)
{
    TCanvas* c = Start(b, 24, 24, kOlive);
    Fill(c, kBlack, kYellow);
    c->Polygon({{1, 5}, {8, 5}, {10, 7}, {19, 7}, {19, 20}, {1, 20}});
    Fill(c, kBlack, 0x0080C0);
    // The folder's front flap slants out over the yellow back in a darker colour.
    c->Polygon({{1, 20}, {5, 11}, {23, 11}, {19, 20}});
}

void PaintSaveFile(TBitmap* b)
{
    TCanvas* c = Start(b, 24, 24, kOlive);
    Fill(c, kBlack, kNavy);
    // A navy disk with a white label at the top and a silver shutter holding a navy slot.
    c->Rectangle(2, 2, 22, 22);
    Fill(c, kBlack, kWhite);
    c->Rectangle(5, 2, 19, 11);
    Fill(c, kBlack, kSilver);
    c->Rectangle(7, 14, 17, 22);
    Fill(c, kNavy, kNavy);
    c->Rectangle(9, 15, 11, 20);
}

// A house under a roof with the controller's box in it, and the name of the
// program.
void PaintHouse(TCanvas* c, int x, int y, int s)
{
    // Every coordinate is an offset from (x, y) scaled by s, so the house spans 16 s by 14 s. The
    // welcome picture's s 10 at (40, 70) covers x 40 to 200 and y 70 to 210.
    Fill(c, kMaroon, 0x3050B0);
    c->Polygon({{x, y + 5 * s}, {x + 8 * s, y}, {x + 16 * s, y + 5 * s}});
    Fill(c, kGrey, 0xE8F4FF);
    c->Rectangle(x + 2 * s, y + 5 * s, x + 14 * s, y + 14 * s);
    Fill(c, kGrey, kSky);
    c->Rectangle(x + 3 * s, y + 7 * s, x + 6 * s, y + 10 * s);
    Fill(c, kGrey, 0x406080);
    c->Rectangle(x + 10 * s, y + 9 * s, x + 13 * s, y + 14 * s);
    Fill(c, kBlack, kWhite);
    c->Rectangle(x + 7 * s, y + 7 * s, x + 9 * s, y + 10 * s);
    Fill(c, kBlack, kLime);
    // The lime light is offset by fixed pixels rather than by s, so it stays 3 pixels wide at any
    // scale.
    c->Rectangle(x + 7 * s + 2, y + 7 * s + 2, x + 7 * s + 5, y + 7 * s + 5);
}

void PaintWelcome(TBitmap* b)
{
    const int w = 480, h = 300;
    TCanvas* c = Start(b, w, h, kWhite);
    // A sky that darkens toward the top, in bands.
    for (int i = 0; i < 10; ++i) {
        // Ten 20-pixel bands cover y 0 to 200, with blue held at 0xFF. Band 0 at the top has green
        // 0xF0 and red 0xD0; band 9 at y 180 has green 0x8E and red 0x6E.
        const int shade = 0xF0 - i * 10;
        c->Brush()->SetColor(TColor(0xFF << 16 | (shade & 0xFF) << 8 | (shade - 0x20)));
        c->FillRect(Rect(0, i * 20, w, i * 20 + 20));
    }
    c->Brush()->SetColor(0x40A040);
    // Grass from y 200 to the bottom, so the house's lowest 10 pixels at this scale stand on it.
    c->FillRect(Rect(0, 200, w, h));
    PaintHouse(c, 40, 70, 10);
    // A clear brush lets the captions sit on the sky and the grass without boxes behind them.
    c->Brush()->SetStyle(TBrushStyle::bsClear);
    c->Font()->SetName("Arial");
    c->Font()->SetHeight(-40);
    c->Font()->SetStyle(TFontStyles{TFontStyle::fsBold});
    c->Font()->SetColor(kNavy);
    c->TextOut(230, 90, "Veltrix");
    c->Font()->SetHeight(-16);
    c->Font()->SetStyle(TFontStyles{});
    c->Font()->SetColor(kBlack);
    c->TextOut(232, 142, "Gestion des centrales Tolmar3");
    c->Font()->SetColor(kWhite);
    c->TextOut(232, 240, "Installation et exploitation");
    // With the brush still clear, the rectangle draws only a navy outline round the whole picture.
    c->Pen()->SetColor(kNavy);
    c->Brush()->SetStyle(TBrushStyle::bsClear);
    c->Rectangle(0, 0, w, h);
}

void PaintEmblem(TBitmap* b)
{
    // The emblem stands on the button-face colour instead of olive, so it has no transparent
    // background; s 4 at (0, 2) makes the house 64 x 56.
    TCanvas* c = Start(b, 64, 64, clBtnFace);
    PaintHouse(c, 0, 2, 4);
}

struct Picture {
    const char* Name;
    void (*Paint)(TBitmap*);
};

// Names are looked up here before any other loader, so a name in this table hides the same name in
// the loaders that follow.
const Picture kPictures[] = {
    {"IMG_ACCUEIL", PaintWelcome},
    {"IMG_A_PROPOS", PaintEmblem},
    {"IMG_FICHIER_NOUVEAU", PaintNewFile},
    {"IMG_RAFRAICHIR", PaintRefresh},
    {"IMG_FICHIER_OUVRIR", PaintOpenFile},
    {"IMG_FICHIER_SAUVER", PaintSaveFile},
    {"IMG_COMM_REPOS", [](TBitmap* b) { PaintLink(b, 0); }},
    {"IMG_COMM_PC_SORBEL", [](TBitmap* b) { PaintLink(b, 1); }},
    {"IMG_COMM_SORBEL_PC", [](TBitmap* b) { PaintLink(b, -1); }},
    {"IMG_GRP_EN_SURV_BIS", [](TBitmap* b) { PaintPadlock(b, true, true); }},
    {"IMG_GRP_HORS_SURV_BIS", [](TBitmap* b) { PaintPadlock(b, false, true); }},
    {"IMG_CAMERA_207", PaintCompactCamera},
    {"IMG_CAMERA_209", PaintMiniCamera},
    {"IMG_CAMERA_210", PaintBoxCamera},
    {"IMG_CAMERA_214", PaintDomeCamera},
    {"IMG_OREGON_THR128", PaintThermoSensor},
    {"IMG_OREGON_THC238", PaintThermoHygroDisplay},
    {"IMG_OREGON_THGR228N", PaintThermoHygroHanging},
    {"IMG_OREGON_THGR328N", PaintThermoHygroTwoLines},
    {"IMG_OREGON_THWR288", PaintWaterproofProbe},
    {"IMG_OREGON_WGR918", PaintAnemometer},
    {"IMG_OREGON_UVR128", PaintUvSensor},
};

} // namespace

bool LoadProgramPicture(TBitmap* Bitmap, const AnsiString& Name)
{
    // A null bitmap returns false without asking the other loaders.
    if (!Bitmap)
        return false;
    for (const Picture& p : kPictures)
        if (SameText(Name, p.Name)) {
            PaintKept(p.Paint, Bitmap);
            return true;
        }
    // || stops at the first loader that returns true, so the order here decides which loader
    // answers a name that several know.
    return LoadStatePicture(Bitmap, Name) || LoadEnergyCurvePicture(Bitmap, Name) || LoadDrawingPicture(Bitmap, Name) ||
           LoadPhotoScreenPicture(Bitmap, Name) || widgets::VWKLoadBitmapResource(Bitmap, Name);
}

} // namespace resources
