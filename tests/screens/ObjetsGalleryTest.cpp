// Every object type of the architecture screens at each State bit and at
// angles 0, 90 and 135, on the plan's white, with the pictures they use,
// for a person to look at.
#include "screens/Objets.h"

#include "resources/bitmaps/DrawingPictures.h"
#include "resources/bitmaps/ProgramPictures.h"
#include "testkit/gui/OffscreenWindow.h"

#include <gtest/gtest.h>

using namespace platform;
using core::TObjet;

// Draws each stored drawing type into a grid, one row per type and one column per State and
// AngleCode pair, and saves it as a PNG for a person to compare by eye.
TEST(ObjetsGallery, EveryTypeByStateAndAngle)
{
    // Columns: State 0, then each bit 0-3, at angle 90; then State 0 and
    // bit 0 at angles 0 and 135 (AngleCode 45, 90 and 135 for -90, 0, +90 degrees).
    struct Column {
        std::uint8_t state;
        std::uint8_t angle;
        const char* title;
    };
    // States 1, 2, 4 and 8 each set one bit, and 3 sets bits 0 and 1 together; the last four
    // columns repeat State 0 and 1 at the two turned angles.
    const Column columns[] = {
        {0, 90, "0"},   {1, 90, "bit 0"},      {2, 90, "bit 1"},      {4, 90, "bit 2"},       {8, 90, "bit 3"},
        {3, 90, "1+2"}, {0, 45, "0, -90\xB0"}, {1, 45, "1, -90\xB0"}, {0, 135, "0, +90\xB0"}, {1, 135, "1, +90\xB0"},
    };
    std::vector<int> types;
    // Type 0 is left out, and so is every type IsStoredType rejects, so the rows hold only the
    // types a plan can store.
    for (int t = 1; t < core::kDrawingTypeCount; ++t)
        if (core::IsStoredType(t))
            types.push_back(t);
    const int cellW = 128, cellH = 72, left = 40, top = 20;
    const int ncol = int(std::size(columns));
    TBitmap sheet;
    sheet.SetPixelFormat(pf24bit);
    // With the ten columns the sheet is 40 + 128 × 10 = 1320 pixels wide, and it grows 72 pixels
    // for each row.
    sheet.SetSize(left + cellW * ncol, top + cellH * int(types.size()));
    TCanvas* c = sheet.Canvas();
    c->Brush()->SetColor(clWhite);
    c->FillRect(Rect(0, 0, sheet.Width(), sheet.Height()));
    c->Font()->SetName("Arial");
    c->Font()->SetHeight(-10);
    c->Pen()->SetColor(TColor(0xE0E0E0));
    for (int i = 0; i < ncol; ++i)
        c->TextOut(left + cellW * i + 4, 4, columns[i].title);
    for (std::size_t r = 0; r < types.size(); ++r) {
        const int y = top + cellH * int(r);
        c->MoveTo(0, y), c->LineTo(sheet.Width(), y);
        c->TextOut(4, y + 4, std::to_string(types[r]));
        for (int i = 0; i < ncol; ++i) {
            TObjet o;
            o.Type = std::uint8_t(types[r]);
            o.State = columns[i].state;
            o.AngleCode = columns[i].angle;
            // Type 10 gets Logic 0x83 in the odd columns (bit 0, bit 2, 1+2 and both angled State
            // 1 columns) and 7 in the rest, so the sheet shows it with both values.
            o.Logic = types[r] == 10 && i % 2 ? 0x83 : 7;
            // The corners are stored in units of the factor, so at factor 4 the shape spans (28 −
            // 2) × 4 = 104 by (14 − 2) × 4 = 48 pixels.
            o.X = 2, o.Y = 2, o.X2 = 28, o.Y2 = 14; // shapes at factor 4: 104 x 48
            o.Value = 21.5f;
            o.SetText("Cuisine");
            // Types 22 and 23 are drawn at scale 1.5 and every other type at 4.0.
            auto b = screens::Render(o, types[r] == 22 || types[r] == 23 ? 1.5 : 4.0);
            b->SetTransparent(true);
            // Types 1 to 3 sit at the top of their cell and the others 10 pixels lower;
            // SetTransparent lets the sheet's white show around each picture.
            c->Draw(left + cellW * i + 4, y + 4 + (types[r] <= 3 ? 0 : 10), b.get());
        }
    }
    // SavePng gives back a path, and an empty path means the file was not written.
    EXPECT_FALSE(testkit::SavePng(sheet.ToImage(), "architecture-objects.png").empty());

    // The pictures themselves, three times their size.
    const std::vector<const char*> names = resources::DrawingPictureNames();
    TBitmap pictures;
    pictures.SetPixelFormat(pf24bit);
    pictures.SetSize(6 * 220, 4 * 280);
    TCanvas* p = pictures.Canvas();
    p->Brush()->SetColor(TColor(0xD0D0D0));
    p->FillRect(Rect(0, 0, pictures.Width(), pictures.Height()));
    p->Font()->SetName("Arial");
    p->Font()->SetHeight(-10);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int x = 220 * int(i % 6) + 4, y = 280 * int(i / 6) + 4;
        TBitmap b;
        resources::LoadProgramPicture(&b, names[i]);
        // A clear brush writes each name without painting a box behind it over the grey.
        p->Brush()->SetStyle(TBrushStyle::bsClear);
        p->TextOut(x, y, names[i]);
        // Each picture is stretched to three times its width and height, below its 16-pixel name
        // line.
        p->StretchDraw(Rect(x, y + 16, x + 3 * b.Width(), y + 16 + 3 * b.Height()), &b);
    }
    EXPECT_FALSE(testkit::SavePng(pictures.ToImage(), "architecture-pictures.png").empty());
}
