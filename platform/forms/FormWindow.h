#pragma once
// What a top-level form hears from its Qt window beyond what the host turns
// into messages: the window state the desktop gives it (minimised,
// maximised) and files dropped from the desktop, which go as WM_DROPFILES
// to the window under the drop that accepts files (DragAcceptFiles).

#include <QObject>

class QWidget;
class QMimeData;

namespace platform {

class TForm;

class TFormWindowEvents : public QObject {
public:
    TFormWindowEvents(TForm* form, QWidget* window);
    ~TFormWindowEvents() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TForm* form_;
    QWidget* window_;
};

// The local files a drag carries, as program text (CP1252 paths).
std::vector<std::string> DroppedLocalFiles(const QMimeData* data);

} // namespace platform
