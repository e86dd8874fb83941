// The form background of the separate set: the gradient's bands by size
// and direction, the frames of an image list in turn on the virtual clock,
// the tiled picture, the form's own paint and resize handlers chained and
// taken away, one background a form, the settings copied into its own
// objects, a list freed under it, and the description read and written
// back.
#include "testkit/VirtualClock.h"
#include "testkit/gui/Bitmaps.h"

#include "platform/gdi/CanvasRecorder.h"
#include "platform/host/HostWindow.h"
#include "platform/rtl/Exceptions.h"
#include "platform/stream/FormResources.h"
#include "widgets/vsk/BackGround.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;

namespace {

// Publishes the Fond pointer, so reading a description sets it to the TvskBackGround child of that
// name; ReadAndWrittenBack relies on this when it asserts that Fond is not null after reading.
class TBackForm : public TForm {
    V_CLASS(TBackForm, TForm)
public:
    explicit TBackForm(TComponent* owner) : TForm(owner) {}
    ~TBackForm() override { BeforeDestruction(); }
    static void DefinePublished(TPublisher<TBackForm>& p) { p.Field("Fond", &TBackForm::Fond); }
    TvskBackGround* Fond = nullptr;
};

// Builds a borderless form of w x h. The form's own OnPaint and OnResize handlers are set before
// the background is constructed, so the counters show whether the background calls them after its
// own work. AfterConstruction and Show follow, in that order.
struct Rig {
    explicit Rig(int w = 200, int h = 100)
    {
        form = std::make_unique<TBackForm>(nullptr);
        form->SetBorderStyle(bsNone);
        form->SetBounds(0, 0, w, h);
        form->OnPaint = [this](TObject*) { ++ownPaints; };
        form->OnResize = [this](TObject*) { ++ownResizes; };
        bg = new TvskBackGround(form.get());
        form->AfterConstruction();
        form->Show();
    }
    // Detaches the recorder in the destructor body, which runs before any member is destroyed. rec
    // is declared after form, so it is destroyed first, and the canvas must not keep a pointer to
    // it.
    ~Rig() { form->Canvas()->SetRecorder(nullptr); }
    // The fills of one paint of the whole form.
    std::vector<TCanvasCall> Fills()
    {
        // Each capture starts from an empty recorder, renders the whole form once and detaches the
        // recorder again. Only the FillRect calls, the gradient's bands, are returned.
        rec.Clear();
        form->Canvas()->SetRecorder(&rec);
        form->Host()->Render();
        form->Canvas()->SetRecorder(nullptr);
        return rec.Named("FillRect");
    }
    std::vector<TCanvasCall> Draws()
    {
        rec.Clear();
        form->Canvas()->SetRecorder(&rec);
        form->Host()->Render();
        form->Canvas()->SetRecorder(nullptr);
        std::vector<TCanvasCall> out;
        // Keeps the top-level recorded calls other than fills, which are the tile and frame draws
        // of the picture or the image list.
        for (const TCanvasCall& c : rec.TopLevel())
            if (c.Name != "FillRect")
                out.push_back(c);
        return out;
    }
    testkit::VirtualClock clock;
    std::unique_ptr<TBackForm> form;
    TvskBackGround* bg = nullptr;
    TCanvasRecorder rec;
    int ownPaints = 0;
    int ownResizes = 0;
};

} // namespace

// Each row gives the size along the fill direction, the expected band count, the distance between
// band starts and the thickness of the last band after clipping. For fsHorz at 1000 pixels the
// step is 7, so there are 143 bands and the last starts at 142 x 7 = 994, leaving 6 pixels. At 256
// pixels or more the step grows to 2, so 256 gives 128 bands.
TEST(vskBackGround, GradientBandsBySizeAndDirection)
{
    struct Row {
        TvskFillStyle style;
        int size;
        int bands;
        int step;
        int lastThickness;
    };
    const Row rows[] = {
        {fsVert, 100, 100, 1, 1}, {fsVert, 255, 255, 1, 1},  {fsVert, 256, 128, 2, 2},
        {fsVert, 300, 150, 2, 2}, {fsHorz, 1000, 143, 7, 6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.size);
        // Only the dimension under test varies; the other is fixed at 120 or 80.
        Rig r(row.style == fsHorz ? row.size : 120, row.style == fsVert ? row.size : 80);
        r.bg->BkColor()->SetFillStyle(row.style);
        const auto fills = r.Fills();
        ASSERT_EQ(int(fills.size()), row.bands);
        const bool vert = row.style == fsVert;
        for (int i = 0; i < row.bands; ++i) {
            const TRect& b = fills[i].Rect;
            EXPECT_EQ(vert ? b.Top : b.Left, i * row.step);
            // Each channel of blue toward black: the blue byte falls.
            const int p = i * row.step;
            // The expected blue byte at band start p is int(255 - 255 * p / size), shifted into
            // the blue position of a COLORREF. For size 100 and p = 50 that is int(127.5) = 127.
            EXPECT_EQ(fills[i].BrushColor, COLORREF(int(255 - 255.0 * p / row.size) << 16)) << i;
        }
        EXPECT_EQ(fills.front().BrushColor, COLORREF(0xFF0000)) << "the first band is the begin colour";
        const TRect last = fills.back().Rect;
        // The last band's far edge may lie past the form, so it is clamped to size before the
        // band's start is subtracted.
        EXPECT_EQ(std::min(vert ? last.Bottom : last.Right, row.size) - (vert ? last.Top : last.Left),
                  row.lastThickness);
        // One render must run the form's own OnPaint exactly once.
        EXPECT_EQ(r.ownPaints, 1) << "the form's own handler after the background";
    }
}

// The form's own OnResize serves as the sign that the background asked for a repaint. The counter
// is reset after construction and show.
TEST(vskBackGround, ColourChangesRepaintAndPassTheResizeOn)
{
    Rig r;
    r.ownResizes = 0;
    r.bg->BkColor()->SetBeginColor(TColor(0xFF0000));
    EXPECT_EQ(r.ownResizes, 0) << "an equal value does nothing";
    r.bg->BkColor()->SetBeginColor(clRed);
    EXPECT_EQ(r.ownResizes, 1);
    // clRed is 0x0000FF as a COLORREF, so the first band now carries the new begin colour.
    EXPECT_EQ(r.Fills().front().BrushColor, COLORREF(0x0000FF));

    TvskBkColor other;
    other.SetBeginColor(clLime);
    other.SetEndColor(clWhite);
    other.SetFillStyle(fsHorz);
    TvskBkColor* own = r.bg->BkColor();
    // SetBkColor copies the values into the background's existing object, and the three changes
    // together cause a single repaint.
    r.bg->SetBkColor(&other);
    EXPECT_EQ(r.bg->BkColor(), own) << "copied into the background's own object";
    EXPECT_EQ(own->EndColor(), clWhite);
    EXPECT_EQ(r.ownResizes, 2) << "one repaint for the copy";
    // With fsHorz the form's width of 200 is below 256, so the step is 1 and each band is one
    // pixel wide.
    EXPECT_EQ(r.Fills().front().Rect.Right - r.Fills().front().Rect.Left, 1);
}

// The speed is clamped to 1..1000 and the timer interval is 1001 - speed. For example, 700 gives
// 301, 0 reads back as 1 with 1000, and 5000 reads back as 1000 with 1.
TEST(vskBackGround, SpeedClampedToTheTimersInterval)
{
    Rig r;
    for (auto [speed, read, interval] : {std::tuple{0, 1, 1000u}, {5000, 1000, 1u}, {700, 700, 301u}}) {
        r.bg->BkAnimate()->SetSpeed(speed);
        EXPECT_EQ(r.bg->BkAnimate()->Speed(), read);
        EXPECT_EQ(r.bg->BkAnimate()->Timer()->Interval(), interval);
    }
}

// Setting the list copies the form's colour into the list's BkColor and BlendColor. Each 301 ms
// advance moves one frame, wrapping after the fourth, and each frame is tiled 20 x 10 times over
// the 200 x 100 form.
TEST(vskBackGround, FramesOfTheListInTurnOverThePicture)
{
    Rig r;
    r.form->SetColor(clTeal);
    TImageList list(r.form.get());
    list.SetWidth(10);
    list.SetHeight(10);
    const TColor colours[] = {clRed, clLime, clBlue, clYellow};
    for (TColor c : colours)
        list.AddMasked(testkit::SolidBitmap(10, 10, c).get(), clFuchsia);
    TPicture picture;
    picture.SetGraphic(testkit::SolidBitmap(30, 30, clWhite).get());
    r.bg->SetPicture(&picture);
    r.bg->BkAnimate()->SetImageList(&list);
    EXPECT_EQ(list.BkColor(), clTeal) << "the list's clear parts show the form";
    EXPECT_EQ(list.BlendColor(), clTeal);
    std::vector<int> frames;
    for (int tick = 0; tick < 5; ++tick) {
        frames.push_back(r.bg->BkAnimate()->FrameIndex());
        const auto draws = r.Draws();
        ASSERT_FALSE(draws.empty());
        EXPECT_EQ(int(draws.size()), 20 * 10) << "10 x 10 tiles over 200 x 100";
        r.clock.Advance(301);
    }
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 0}));

    // Without the list, the picture.
    r.bg->BkAnimate()->SetImageList(nullptr);
    const auto tiles = r.Draws();
    // With the list removed the 30 x 30 picture tiles the form: ceil(200 / 30) = 7 across and
    // ceil(100 / 30) = 4 down gives 28 draws.
    EXPECT_EQ(int(tiles.size()), 7 * 4) << "30 x 30 tiles, the last cut at the edge";
}

// Freeing a list that is in use clears the animation's pointer, so painting falls back to the 100
// one-pixel bands of the vertical gradient. A later tick then runs with no list.
TEST(vskBackGround, ListFreedUnderItFallsBackToTheGradient)
{
    Rig r;
    auto* list = new TImageList(r.form.get());
    list->Add(testkit::SolidBitmap(16, 16, clRed).get());
    r.bg->BkAnimate()->SetImageList(list);
    delete list;
    EXPECT_EQ(r.bg->BkAnimate()->ImageList(), nullptr);
    EXPECT_EQ(r.Fills().size(), 100u);
    r.clock.Advance(1000);
}

// A second background on the same form throws, and the form does not keep it among its components.
// An owner that is null or not a form throws EInvalidCast.
TEST(vskBackGround, OneAFormAndOnlyOnForms)
{
    Rig r;
    try {
        new TvskBackGround(r.form.get());
        FAIL() << "a second background was made";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Form should have only a single TvskBackGround");
    }
    EXPECT_EQ(r.form->ComponentCount(), 1);
    EXPECT_EQ(r.form->OnPaint.Data(), r.bg) << "the first one stays in charge";
    EXPECT_TRUE(VskBackGroundFormExists(r.form.get()));
    EXPECT_THROW(TvskBackGround(nullptr), EInvalidCast);
    TComponent plain(nullptr);
    EXPECT_THROW(TvskBackGround{&plain}, EInvalidCast);
}

// Freeing the background clears both form handlers outright rather than restoring the ones it
// chained. A new background can attach to the form afterwards.
TEST(vskBackGround, FreedBackgroundTakesTheFormsHandlersAway)
{
    Rig r;
    delete r.bg;
    EXPECT_FALSE(r.form->OnPaint);
    EXPECT_FALSE(r.form->OnResize);
    EXPECT_FALSE(VskBackGroundFormExists(r.form.get()));
    r.form->Host()->Render();
    EXPECT_EQ(r.ownPaints, 0) << "the handler the form had before is not put back";
    auto* again = new TvskBackGround(r.form.get());
    EXPECT_EQ(r.form->OnPaint.Data(), again);
}

// SetBkAnimate copies the list and speed into the background's own animation object. A speed of
// 900 gives an interval of 1001 - 900 = 101.
TEST(vskBackGround, SettingsFromCodeCopiedIntoItsOwnAnimation)
{
    Rig r;
    TImageList list(r.form.get());
    TvskBkAnimate other;
    other.SetImageList(&list);
    other.SetSpeed(900);
    TvskBkAnimate* own = r.bg->BkAnimate();
    r.bg->SetBkAnimate(&other);
    EXPECT_EQ(r.bg->BkAnimate(), own);
    EXPECT_EQ(own->ImageList(), &list);
    EXPECT_EQ(own->Timer()->Interval(), 101u);
    other.SetImageList(nullptr);
}

// After reading, the form is written back and must match the text exactly. This checks the dotted
// BkColor and BkAnimate properties, the list referred to by its name Images, and their order.
TEST(vskBackGround, ReadAndWrittenBack)
{
    RegisterFormClasses();
    RegisterClasses<TBackForm, TImageList, TvskBackGround>();
    const AnsiString text = R"(object BackForm: TBackForm
  Left = 0
  Top = 0
  Width = 300
  Height = 200
  BorderStyle = bsNone
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  ParentFont = False
  AutoScroll = False
  object Images: TImageList
    BlendColor = clBtnFace
    BkColor = clBtnFace
    Height = 24
    Width = 32
  end
  object Fond: TvskBackGround
    BkColor.BeginColor = clNavy
    BkColor.EndColor = clAqua
    BkColor.FillStyle = fsHorz
    BkAnimate.ImageList = Images
    BkAnimate.Speed = 600
  end
end
)";
    testkit::VirtualClock vc;
    TBackForm form(nullptr);
    ReadComponentText(text, &form);
    ASSERT_NE(form.Fond, nullptr);
    EXPECT_EQ(form.Fond->BkColor()->FillStyle(), fsHorz);
    EXPECT_EQ(form.Fond->BkAnimate()->Speed(), 600);
    ASSERT_NE(form.Fond->BkAnimate()->ImageList(), nullptr);
    EXPECT_EQ(form.Fond->BkAnimate()->ImageList()->BkColor(), clBtnFace) << "the list takes the form's colour";
    EXPECT_EQ(WriteComponentText(&form), text);
}
