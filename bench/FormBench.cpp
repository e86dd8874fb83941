// Times the life of large forms: a text description of panels holding
// labels, check boxes and edits (as the supervision and installation pages
// hold), read into a new form, shown, painted at page size and freed.
// Prints one line per form size; not a test, nothing is checked here.
//
//   form_bench [--png file] [sizes...]     (default 170 200 800 1700)
//
// --png saves the picture of the last form painted, to look at.
#include "platform/controls/StdControls.h"
#include "platform/forms/Form.h"
#include "platform/forms/StartUp.h"
#include "platform/host/HostWindow.h"
#include "platform/stream/FormResources.h"

#include <QApplication>
#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

using namespace platform;

namespace {

class TBenchForm : public TForm {
    V_CLASS(TBenchForm, TForm)
public:
    explicit TBenchForm(TComponent* owner) : TForm(owner) {}
    ~TBenchForm() override { BeforeDestruction(); }
    static void DefinePublished(TPublisher<TBenchForm>&) {}
};

// The page: the client area of a page form in the main window.
constexpr int kPageWidth = 1046, kPageHeight = 640;
// A panel of three rows (label, check box, edit): ten controls.
constexpr int kPanelWidth = 208, kPanelHeight = 80, kRows = 3, kRowHeight = 24;
constexpr int kColumns = kPageWidth / kPanelWidth, kPanelRows = kPageHeight / kPanelHeight;

struct Text {
    std::string s;
    void Line(int depth, const std::string& line) { s.append(std::string(2 * depth, ' ')).append(line).append("\n"); }
    void Bounds(int depth, int l, int t, int w, int h)
    {
        Line(depth, "Left = " + std::to_string(l));
        Line(depth, "Top = " + std::to_string(t));
        Line(depth, "Width = " + std::to_string(w));
        Line(depth, "Height = " + std::to_string(h));
    }
};

// A description of exactly `controls` controls. Once a page is full of
// panels the next ones go over it, a few pixels further, so that the
// window paints the same places several times as stacked pages do.
std::string FormText(int controls)
{
    Text t;
    t.Line(0, "object BenchForm: TBenchForm");
    t.Line(1, "Left = 0");
    t.Line(1, "Top = 0");
    t.Line(1, "BorderStyle = bsNone");
    t.Line(1, "Caption = 'Banc d''essai'");
    t.Line(1, "ClientHeight = " + std::to_string(kPageHeight));
    t.Line(1, "ClientWidth = " + std::to_string(kPageWidth));
    int made = 0, panel = 0, tab = 0;
    while (made < controls) {
        const int slot = panel % (kColumns * kPanelRows), layer = panel / (kColumns * kPanelRows);
        const int left = (slot % kColumns) * kPanelWidth + 4 * layer,
                  top = (slot / kColumns) * kPanelHeight + 4 * layer;
        ++panel;
        ++made;
        const std::string n = std::to_string(panel);
        t.Line(1, "object Panel" + n + ": TPanel");
        t.Bounds(2, left, top, kPanelWidth - 4, kPanelHeight - 4);
        t.Line(2, "BevelOuter = bvLowered");
        t.Line(2, "TabOrder = " + std::to_string(tab++));
        for (int row = 0; row < kRows && made < controls; ++row) {
            const std::string id = n + "_" + std::to_string(row + 1);
            const int y = 4 + row * kRowHeight;
            t.Line(2, "object Label" + id + ": TLabel");
            t.Bounds(3, 6, y + 4, 60, 13);
            t.Line(3, "Caption = 'Ligne " + std::to_string(row + 1) + " :'");
            t.Line(2, "end");
            if (++made == controls)
                break;
            t.Line(2, "object Check" + id + ": TCheckBox");
            t.Bounds(3, 70, y + 2, 70, 17);
            t.Line(3, "Caption = 'Utilis'#233'e'");
            t.Line(3, "TabOrder = " + std::to_string(2 * row));
            t.Line(2, "end");
            if (++made == controls)
                break;
            t.Line(2, "object Edit" + id + ": TEdit");
            t.Bounds(3, 144, y, 52, 21);
            t.Line(3, "TabOrder = " + std::to_string(2 * row + 1));
            t.Line(3, "Text = '" + std::to_string(row * 17) + "'");
            t.Line(2, "end");
            ++made;
        }
        t.Line(1, "end");
    }
    t.Line(0, "end");
    return t.s;
}

using Clock = std::chrono::steady_clock;

// A moment by the wall clock and by the processor time of this thread: on a
// busy machine the second is what the work itself took.
struct Stamp {
    Clock::time_point Wall;
    double Cpu; // milliseconds
};

Stamp Now()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return {Clock::now(), ts.tv_sec * 1e3 + ts.tv_nsec / 1e6};
}

struct Lapse {
    double Wall, Cpu;
};

Lapse Ms(const Stamp& from, const Stamp& to)
{
    return {std::chrono::duration<double, std::milli>(to.Wall - from.Wall).count(), to.Cpu - from.Cpu};
}

double Median(const std::vector<Lapse>& s, double Lapse::*part)
{
    std::vector<double> v;
    for (const Lapse& x : s)
        v.push_back(x.*part);
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Times {
    std::vector<Lapse> read, show, paint, repaint, free;
};

// The offscreen platform's notes (no raise() there) would hide the table.
void QuietNotes(QtMsgType type, const QMessageLogContext&, const QString& msg)
{
    if (type != QtDebugMsg && type != QtInfoMsg && type != QtWarningMsg)
        std::fprintf(stderr, "%s\n", msg.toLocal8Bit().constData());
}

const char* gPicture = nullptr; // where to save the last form's picture

void RunOnce(Times& t)
{
    const Stamp t0 = Now();
    auto* form = NewForm<TBenchForm>(nullptr);
    const Stamp t1 = Now();
    form->Show();
    const Stamp t2 = Now();
    // The window painted whole into its host's picture, as a paint event
    // after showing does.
    form->Host()->PaintNow();
    const Stamp t3 = Now();
    PaintWholeWindow(form);
    const Stamp t4 = Now();
    const QImage& picture = form->Host()->Picture();
    if (picture.width() != kPageWidth || picture.height() != kPageHeight) {
        std::fprintf(stderr, "the window is %d x %d, not %d x %d\n", picture.width(), picture.height(), kPageWidth,
                     kPageHeight);
        std::exit(1);
    }
    if (gPicture)
        picture.save(gPicture, "PNG");
    delete form;
    const Stamp t5 = Now();
    t.read.push_back(Ms(t0, t1));
    t.show.push_back(Ms(t1, t2));
    t.paint.push_back(Ms(t2, t3));
    t.repaint.push_back(Ms(t3, t4));
    t.free.push_back(Ms(t4, t5));
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    qInstallMessageHandler(QuietNotes);
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--png" && i + 1 < argc)
            gPicture = argv[++i];
        else
            sizes.push_back(std::atoi(argv[i]));
    }
    if (sizes.empty())
        sizes = {170, 200, 800, 1700};
    StartPlatform();
    RegisterFormClasses();
    RegisterStdControlClasses();
    RegisterClass<TBenchForm>();

    std::printf("Forms of panels holding labels, check boxes and edits, %d x %d pixels; median of the runs in\n"
                "milliseconds, by the wall clock and (processor time of the thread); paint: the first after\n"
                "showing, repaint: the next.\n\n",
                kPageWidth, kPageHeight);
    std::printf("%8s %4s %17s %17s %17s %17s %17s\n", "controls", "runs", "read", "show", "paint", "repaint", "free");
    for (int n : sizes) {
        if (n < 1)
            continue;
        RegisterFormText("TBenchForm", FormText(n).c_str());
        const int runs = n <= 400 ? 21 : n <= 1000 ? 11 : 7;
        Times t;
        RunOnce(t); // warms caches, fonts and the class tables
        t = Times{};
        for (int i = 0; i < runs; ++i)
            RunOnce(t);
        std::printf("%8d %4d", n, runs);
        for (const auto* v : {&t.read, &t.show, &t.paint, &t.repaint, &t.free})
            std::printf(" %8.2f (%6.2f)", Median(*v, &Lapse::Wall), Median(*v, &Lapse::Cpu));
        std::printf("\n");
        std::fflush(stdout);
    }
    StopPlatform();
    return 0;
}
