#pragma once
// The Qt side of a top-level window: a QWidget that keeps a picture of the
// whole window (retained image), paints the invalid parts of the window
// tree into it, copies it to the screen with the caret over it, and turns
// Qt's input into our messages. Every entry from Qt runs guarded: an
// exception goes to HandleException and the program goes on.

#include "platform/controls/WinControl.h"
#include "platform/win/Caret.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

namespace platform {

class THostWindow : public QWidget, public IWindowSurface {
public:
    // Hosts Root (a windowed control without parent): creates its window,
    // takes its size, and becomes its surface. The host does not own Root.
    explicit THostWindow(TWinControl* Root, QWidget* parent = nullptr);
    ~THostWindow() override;

    TWinControl* Root() const { return root_; }
    // Paints what is invalid into the retained picture, now.
    void PaintNow();
    // The retained picture after painting the whole window, with the caret
    // when it is lit.
    QImage Render(bool withCaret = false);
    const QImage& Picture() const { return image_; }
    // Forgets the root (it is being destroyed).
    void DetachRoot();
    // The caret was there, or is there now: that place is shown again.
    void ShowCaretPlace(const TCaretInfo& caret);

    // IWindowSurface
    QImage* SurfaceImage() override { return &image_; }
    void ScheduleUpdate(const QRegion& area) override;
    void SurfaceChanged(const TRect& area) override;
    void SetSurfaceCursor(TCursor cursor) override;
    void SurfaceRootDestroyed() override;

    // The host of a top-level control (null when it has none).
    static THostWindow* HostOf(const TWinControl* Root);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void ensureImageSize();
    QRect caretRect() const { return caretRectOf(CaretInfo()); }
    QRect caretRectOf(const TCaretInfo& caret) const;
    void afterInput();
    // Qt shows an area of the retained picture again (soon, once).
    void queueUpdate(const QRect& area);

    TWinControl* root_;
    QImage image_;
    QRegion queued_;
    bool updateQueued_ = false;
};

// The Qt shape of a cursor.
Qt::CursorShape CursorShape(TCursor Cursor);

// The retained picture of a top-level control's whole window, painted now
// (a host is made for it when it has none).
QImage RenderWindow(TWinControl* Root, bool withCaret = false);

} // namespace platform
