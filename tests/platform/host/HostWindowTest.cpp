// The Qt host: Qt's mouse and key events become our messages, exceptions
// from handlers are shown and go no further, the caret is drawn over the
// picture, closing asks the window, drawing outside a paint is shown.
#include "platform/host/HostWindow.h"
#include "platform/rtl/Exceptions.h"
#include "platform/win/Caret.h"
#include "testkit/VirtualClock.h"
#include "testkit/gui/EventLog.h"
#include "testkit/gui/HostPaints.h"
#include "testkit/gui/MessageBoxResponder.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/gui/TestControls.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

using namespace testctl;
using HostWindowLog = std::vector<std::string>;

namespace {

void sendMouse(QWidget& w, QEvent::Type type, QPoint at, Qt::MouseButton b, Qt::KeyboardModifiers mods = {})
{
    Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(b);
    QMouseEvent e(type, QPointF(at), QPointF(w.mapToGlobal(at)), b, held, mods);
    QCoreApplication::sendEvent(&w, &e);
}

void sendKey(QWidget& w, int key, Qt::KeyboardModifiers mods, const QString& text)
{
    QKeyEvent down(QEvent::KeyPress, key, mods, text);
    QCoreApplication::sendEvent(&w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, mods, text);
    QCoreApplication::sendEvent(&w, &up);
}

} // namespace

TEST(HostWindow, QtInputBecomesMessages)
{
    TWinControl root(nullptr);
    root.SetName("root");
    root.SetBounds(0, 0, 120, 80);
    auto* box = Make<TColorBox>(&root, &root, "box", 10, 10, 30, 30);
    auto* edit = Make<TBox>(&root, &root, "edit", 50, 10, 60, 20, true);
    edit->SetTabStop(true);
    edit->DlgCode = DLGC_WANTARROWS;
    testkit::OffscreenWindow win(&root);
    testkit::EventLog log;
    log.Watch(box);
    log.Watch(edit);

    auto& host = win.Host();
    sendMouse(host, QEvent::MouseMove, {15, 16}, Qt::NoButton);
    sendMouse(host, QEvent::MouseButtonPress, {15, 16}, Qt::LeftButton);
    sendMouse(host, QEvent::MouseButtonRelease, {15, 16}, Qt::LeftButton);
    EXPECT_EQ(log.Only("box."), (HostWindowLog{"box.OnMouseDown(L 5,6)", "box.OnClick", "box.OnMouseUp(L 5,6)"}));

    // The edit has the focus (first tab stop); its client is inside a 2-pixel edge.
    sendMouse(host, QEvent::MouseButtonPress, {53, 13}, Qt::LeftButton, Qt::ShiftModifier);
    sendMouse(host, QEvent::MouseButtonRelease, {53, 13}, Qt::LeftButton);
    sendKey(host, Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf8("é"));
    sendKey(host, Qt::Key_Left, Qt::NoModifier, "");
    EXPECT_EQ(log.Only("edit."), (HostWindowLog{"edit.OnMouseDown(L 1,1)", "edit.OnClick", "edit.OnMouseUp(L 1,1)",
                                                "edit.OnKeyPress(233)", "edit.OnKeyDown(37)", "edit.OnKeyUp(37)"}));
}

TEST(HostWindow, ExceptionsFromHandlersAreShownAndStopThere)
{
    TWinControl root(nullptr);
    root.SetBounds(0, 0, 100, 60);
    auto* box = Make<TColorBox>(&root, &root, "box", 0, 0, 50, 50);
    box->OnClick = [](TObject*) { throw EConvertError("'x' n'est pas une valeur enti\xE8re correcte"); };
    testkit::OffscreenWindow win(&root);
    testkit::MessageBoxResponder boxes;
    boxes.Answer(IDOK);
    sendMouse(win.Host(), QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton);
    sendMouse(win.Host(), QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Last().Text, "'x' n'est pas une valeur enti\xE8re correcte.");
    EXPECT_EQ(boxes.Last().Icon, TMessageBoxIcon::Error);
    EXPECT_EQ(platform::GetCaptureControl(), nullptr) << "the capture ended with the release";
}

TEST(HostWindow, CaretIsDrawnInvertedOverThePicture)
{
    TWinControl root(nullptr);
    root.SetBounds(0, 0, 80, 40);
    root.SetColor(clWhite);
    auto* edit = Make<TBox>(&root, &root, "edit", 10, 10, 50, 20, true);
    edit->SetColor(clWhite);
    testkit::OffscreenWindow win(&root);
    CreateCaret(edit->Handle(), 1, 10);
    SetCaretPos(3, 2);
    ShowCaret(edit->Handle());
    QImage lit = win.Render(true);
    QImage plain = win.Render(false);
    // Client of the edit at (12,12): the caret covers x 15, y 14..23.
    EXPECT_EQ(testkit::PixelRgb(lit, 15, 14), 0x000000u);
    EXPECT_EQ(testkit::PixelRgb(lit, 15, 23), 0x000000u);
    EXPECT_EQ(testkit::PixelRgb(lit, 15, 24), 0xFFFFFFu);
    EXPECT_EQ(testkit::PixelRgb(lit, 16, 14), 0xFFFFFFu);
    EXPECT_EQ(testkit::PixelRgb(plain, 15, 14), 0xFFFFFFu) << "the retained picture holds no caret";
    HideCaret(edit->Handle());
    EXPECT_EQ(testkit::PixelRgb(win.Render(true), 15, 14), 0xFFFFFFu);
    DestroyCaret();
}

// A blink of the caret and a small invalidation are shown where they are,
// not as the whole window again.
TEST(HostWindow, ShowsOnlyTheCaretsPlaceAndTheInvalidatedArea)
{
    testkit::VirtualClock clock;
    TWinControl root(nullptr);
    root.SetBounds(0, 0, 120, 60);
    auto* edit = Make<TBox>(&root, &root, "edit", 10, 10, 50, 20, true);
    auto* box = Make<TColorBox>(&root, &root, "box", 70, 30, 20, 10);
    testkit::OffscreenWindow win(&root);
    CreateCaret(edit->Handle(), 1, 10);
    SetCaretPos(3, 2);
    ShowCaret(edit->Handle());
    QCoreApplication::processEvents();
    testkit::HostPaints paints(&win.Host());
    clock.Advance(GetCaretBlinkTime());
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // Client of the edit at (12,12): the caret covers x 15, y 14..23.
    ASSERT_EQ(paints.Count(), 1);
    EXPECT_EQ(paints.Regions().front(), QRegion(15, 14, 1, 10));
    DestroyCaret();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    paints.Clear();
    box->Invalidate();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ASSERT_EQ(paints.Count(), 1);
    EXPECT_EQ(paints.Regions().front(), QRegion(70, 30, 20, 10));
}

TEST(HostWindow, ClosingAsksTheWindow)
{
    TWinControl root(nullptr);
    root.SetBounds(0, 0, 80, 40);
    testkit::OffscreenWindow win(&root);
    int closes = 0;
    auto prev = root.WindowProc;
    bool keepOpen = true;
    root.WindowProc = [&closes, &keepOpen, prev](TMessage& m) {
        if (m.Msg == WM_CLOSE) {
            ++closes;
            if (keepOpen)
                return;
        }
        prev(m);
    };
    QCloseEvent e1;
    QCoreApplication::sendEvent(&win.Host(), &e1);
    EXPECT_TRUE(root.Visible());
    keepOpen = false;
    QCloseEvent e2;
    QCoreApplication::sendEvent(&win.Host(), &e2);
    EXPECT_EQ(closes, 2);
    EXPECT_FALSE(root.Visible());
    EXPECT_FALSE(win.Host().isVisible());
}

TEST(HostWindow, OutlivesItsWindow)
{
    auto* root = new TWinControl(nullptr);
    root->SetBounds(0, 0, 50, 30);
    THostWindow host(root);
    host.show();
    delete root;
    EXPECT_EQ(host.Root(), nullptr);
    EXPECT_FALSE(host.isVisible());
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&host, &e); // nothing to deliver to, nothing breaks
    host.Render();
}

// A control drawn on outside a paint, as a box that scrolls on a timer draws
// each step through the window context its canvas keeps: every drawing
// reaches the screen by itself, as an update of the control's area only,
// with no input and no invalidation to carry it.
TEST(HostWindow, EachDrawingOutsideAPaintIsShownInTheControlsArea)
{
    TWinControl root(nullptr);
    root.SetBounds(0, 0, 120, 80);
    auto* box = Make<TColorBox>(&root, &root, "box", 10, 20, 30, 15);
    testkit::OffscreenWindow win(&root);
    win.PaintNow();
    QCoreApplication::processEvents();
    testkit::HostPaints paints(&win.Host());
    const int painted = box->Paints;
    const QRect area(10, 20, 30, 15);
    const std::pair<TColor, unsigned> steps[] = {{clRed, 0xFF0000}, {clLime, 0x00FF00}, {clBlue, 0x0000FF}};
    for (const auto& [colour, rgb] : steps) {
        SCOPED_TRACE(rgb);
        paints.Clear();
        box->Canvas()->Brush()->SetColor(colour);
        box->Canvas()->FillRect(box->ClientRect());
        QCoreApplication::processEvents();
        ASSERT_EQ(paints.Count(), 1);
        EXPECT_EQ(paints.Regions().front(), QRegion(area));
        EXPECT_EQ(testkit::PixelRgb(win.Host().Picture(), 25, 27), rgb);
    }
    EXPECT_EQ(box->Paints, painted) << "no paint of the control itself";
}
