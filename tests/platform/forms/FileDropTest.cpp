// Files dropped from the desktop: the window under the drop that accepts
// files receives WM_DROPFILES and reads them with DragQueryFile.
#include "platform/win/FileDrop.h"
#include "FormTestKit.h"
#include "platform/forms/Application.h"
#include "platform/host/HostWindow.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

using namespace formtest;

namespace {

// Intercepts WM_DROPFILES in Dispatch and records each drop. Every other message goes on to
// TForm::Dispatch.
class TDropForm : public TForm {
    V_CLASS(TDropForm, TForm)
public:
    explicit TDropForm(TComponent* owner) : TForm(owner) {}
    // One entry per WM_DROPFILES handled, in arrival order, each holding that drop's names. Points
    // holds the drop point at the same index.
    std::vector<std::vector<AnsiString>> Drops;
    std::vector<TPoint> Points;
    void Dispatch(TMessage& m) override
    {
        if (m.Msg == WM_DROPFILES) {
            // The message's WParam carries the drop handle that the queries below read.
            const auto drop = static_cast<HDROP>(m.WParam);
            TPoint p;
            DragQueryPoint(drop, &p);
            Points.push_back(p);
            Drops.push_back(DroppedFileNames(drop));
            // The handle is finished once its point and names are read. The tests then expect
            // PendingFileDrops() to be back at 0.
            DragFinish(drop);
            // Returns so that TForm::Dispatch does not handle the same message a second time.
            return;
        }
        TForm::Dispatch(m);
    }
};

// A drag of Data from the desktop entering W and dropped at At; true when
// the window took it. The drop is sent even when the entry was refused, as
// a careless desktop might.
bool dropOn(QWidget* w, QPoint at, const QMimeData& data)
{
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &drop);
    // True only when both the entry and the drop were accepted. A drop sent after a refused entry
    // counts as refused.
    return enter.isAccepted() && drop.isAccepted();
}

// Wraps each path as a local-file URL. An empty list gives data with no URLs at all.
bool dropOn(QWidget* w, QPoint at, const QStringList& paths)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& p : paths)
        urls << QUrl::fromLocalFile(p);
    data.setUrls(urls);
    return dropOn(w, at, data);
}

} // namespace

TEST(FileDrop, OneAndTwoFilesReachDragQueryFile)
{
    TDropForm f(nullptr);
    f.SetBounds(0, 0, 300, 200);
    f.AfterConstruction();
    f.Show();
    // Not accepted before DragAcceptFiles.
    EXPECT_FALSE(dropOn(f.Host(), QPoint(50, 40), {"/tmp/a.jpg"}));
    // From here on, drops onto this window carry files.
    DragAcceptFiles(f.Handle(), true);

    ASSERT_TRUE(dropOn(f.Host(), QPoint(50, 40), {"/tmp/photos/salon.jpg"}));
    EXPECT_TRUE(f.Drops.empty()) << "WM_DROPFILES is posted";
    // Delivers the posted WM_DROPFILES, so Dispatch runs and fills Drops and Points.
    Application->ProcessMessages();
    ASSERT_EQ(f.Drops.size(), 1u);
    EXPECT_EQ(f.Drops[0], std::vector<AnsiString>{"/tmp/photos/salon.jpg"});
    // The point given to the host widget comes back unchanged from DragQueryPoint.
    EXPECT_EQ(f.Points[0], (TPoint{50, 40}));

    ASSERT_TRUE(dropOn(f.Host(), QPoint(10, 10), {"/tmp/un.bmp", QString::fromUtf8("/tmp/\xC3\xA9t\xC3\xA9.jpg")}));
    Application->ProcessMessages();
    ASSERT_EQ(f.Drops.size(), 2u);
    // The path's UTF-8 é (bytes C3 A9) is expected as the single byte E9 in the AnsiString. The
    // names therefore reach DragQueryFile in a one-byte code page, not in UTF-8.
    EXPECT_EQ(f.Drops[1], (std::vector<AnsiString>{"/tmp/un.bmp", "/tmp/\xE9t\xE9.jpg"}));
    // Both drops were finished by TDropForm::Dispatch, so no drop handle is left open.
    EXPECT_EQ(PendingFileDrops(), 0u);

    DragAcceptFiles(f.Handle(), false);
    // Switching acceptance off makes the window refuse entries again.
    EXPECT_FALSE(dropOn(f.Host(), QPoint(50, 40), {"/tmp/a.jpg"}));
}

TEST(FileDrop, QueryOfAnUnknownDropOrIndexGivesNothing)
{
    const HDROP d = MakeFileDrop({"/tmp/long-name.jpg"}, {1, 2}, true);
    char small[5];
    // A 5-byte buffer takes 4 characters plus the terminator. The call returns the 4 characters
    // copied, "/tmp".
    EXPECT_EQ(DragQueryFile(d, 0, small, sizeof small), 4u);
    EXPECT_STREQ(small, "/tmp");
    // Index 1 is past the drop's single file, so nothing is copied and 0 is returned.
    EXPECT_EQ(DragQueryFile(d, 1, nullptr, 0), 0u);
    DragFinish(d);
    // After DragFinish the handle is unknown, so even the 0xFFFFFFFF query, which asks for the
    // file count, gives 0.
    EXPECT_EQ(DragQueryFile(d, 0xFFFFFFFF, nullptr, 0), 0u);
}

TEST(FileDrop, TextAndDistantLinksAreNotFiles)
{
    TDropForm f(nullptr);
    f.SetBounds(0, 0, 300, 200);
    f.AfterConstruction();
    f.Show();
    DragAcceptFiles(f.Handle(), true);

    QMimeData text;
    text.setText("/tmp/photos/salon.jpg");
    // Data carrying only text has no URLs, so the entry is refused.
    EXPECT_FALSE(dropOn(f.Host(), QPoint(50, 40), text)) << "a path dragged as text";
    QMimeData distant;
    distant.setUrls({QUrl("http://example.com/salon.jpg")});
    // A non-local URL is not a file, so a drop holding only such URLs is refused.
    EXPECT_FALSE(dropOn(f.Host(), QPoint(50, 40), distant));
    QMimeData mixed;
    mixed.setUrls({QUrl("http://example.com/salon.jpg"), QUrl::fromLocalFile("/tmp/cuisine.bmp")});
    mixed.setText("cuisine");
    // Accepted because at least one URL is a local file. The remote URL and the text are left out
    // of the drop.
    EXPECT_TRUE(dropOn(f.Host(), QPoint(20, 30), mixed));
    Application->ProcessMessages();
    ASSERT_EQ(f.Drops.size(), 1u) << "the refused drops posted nothing";
    EXPECT_EQ(f.Drops[0], std::vector<AnsiString>{"/tmp/cuisine.bmp"}) << "only the local file";
    EXPECT_EQ(f.Points[0], (TPoint{20, 30}));
    EXPECT_EQ(PendingFileDrops(), 0u);
}
