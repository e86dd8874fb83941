// The open dialog borrowed from Qt, in French: its buttons, labels and
// column headings come from Qt's French translation, and its columns are
// wide enough for their headings and dates. Its types, sizes and dates read
// French whatever the system's locale: they are checked in a program
// started under C.
#include "platform/dialogs/QtDialogs.h"
#include "testkit/TempDir.h"
#include "testkit/gui/OffscreenWindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeView>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;

TEST(FileDialogGallery, OpenDialogInFrench)
{
    testkit::TempDir dir;
    for (const char* name : {"Maison Dupont.zrk", "Bureau Lyon.zrk", "Entrepôt Villeurbanne.zrk"})
        std::ofstream(dir.File(name)) << std::string(14926, '\0');
    std::filesystem::create_directory(dir.Path() / "Sauvegardes");

    TDialogRequest request;
    request.Kind = TDialogKind::Open;
    request.Title = Utf8ToAnsi("Ouvrir une configuration");
    request.Filter = "Fichier de configuration (*.zrk)|*.zrk";
    request.Directory = dir.Path().string();
    const std::unique_ptr<QFileDialog> dlg = MakeQtFileDialog(request, nullptr);
    dlg->show();
    auto* model = dlg->findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    QElapsedTimer clock;
    clock.start();
    const auto rows = [&] { return model->rowCount(model->index(QString::fromStdString(dir.Path().string()))); };
    while (rows() < 4 && clock.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(rows(), 4);

    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "Nom");
    EXPECT_EQ(model->headerData(3, Qt::Horizontal).toString(), QString::fromUtf8("Dernière modification"));
    const QModelIndex folder = model->index(QString::fromStdString((dir.Path() / "Sauvegardes").string()));
    EXPECT_EQ(model->index(folder.row(), 2, folder.parent()).data().toString(), "Dossier");
    QStringList buttons;
    for (QPushButton* b : dlg->findChildren<QPushButton*>())
        buttons << b->text().remove('&');
    EXPECT_TRUE(buttons.contains("Ouvrir")) << buttons.join(", ").toStdString();
    EXPECT_TRUE(buttons.contains("Annuler")) << buttons.join(", ").toStdString();

    auto* view = dlg->findChild<QTreeView*>("treeView");
    ASSERT_NE(view, nullptr);
    const QHeaderView* header = view->header();
    const QFontMetrics metrics(header->font());
    for (int column = 1; column < 4; ++column) {
        SCOPED_TRACE(column);
        const QString heading = model->headerData(column, Qt::Horizontal).toString();
        EXPECT_GE(header->sectionSize(column), metrics.horizontalAdvance(heading) + 8);
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < model->rowCount(root); ++row) {
            const QString text = model->index(row, column, root).data().toString();
            EXPECT_GE(header->sectionSize(column), view->fontMetrics().horizontalAdvance(text) + 8)
                << text.toStdString();
        }
    }
    testkit::SavePng(dlg->grab().toImage(), "file-dialog-open-fr.png");
}

namespace {

// The dialog shown on the folder, once it has listed `rows` entries.
std::unique_ptr<QFileDialog> ShownOn(const TDialogRequest& request, int rows)
{
    std::unique_ptr<QFileDialog> dlg = MakeQtFileDialog(request, nullptr);
    dlg->show();
    auto* view = dlg->findChild<QTreeView*>("treeView");
    QElapsedTimer clock;
    clock.start();
    const auto listed = [&] { return view->model()->rowCount(view->rootIndex()); };
    while (listed() < rows && clock.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return dlg;
}

// What the list shows on the row of `name`, column by column.
QStringList RowOf(const QFileDialog& dlg, const QString& name)
{
    const auto* view = dlg.findChild<QTreeView*>("treeView");
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        if (model->index(row, 0, view->rootIndex()).data().toString() != name)
            continue;
        QStringList texts;
        for (int column = 0; column < model->columnCount(view->rootIndex()); ++column)
            texts << model->index(row, column, view->rootIndex()).data().toString();
        return texts;
    }
    return {};
}

// The picture dialog's list: sizes, types and dates in French.
void CheckPictureDialog()
{
    testkit::TempDir dir;
    std::ofstream(dir.File("Salon.jpg")) << std::string(22800, '\xFF');
    std::ofstream(dir.File("Plan.bmp")) << std::string(1200, 'B');
    std::ofstream(dir.File("Cuisine.jpg")) << std::string(1500000, '\xFF');

    TDialogRequest request;
    request.Kind = TDialogKind::Open;
    request.Title = Utf8ToAnsi("Sélection de l'image de fond");
    request.Filter = "Images (*.jpg;*.bmp)|*.jpg;*.bmp";
    request.Directory = dir.Path().string();
    const std::unique_ptr<QFileDialog> dlg = ShownOn(request, 3);

    const QRegularExpression date(R"(^\d\d/\d\d/\d{4} \d\d:\d\d$)");
    struct Row {
        const char* name;
        const char* size;
        const char* type;
    };
    for (const Row& r : {Row{"Salon.jpg", "22,27 Kio", "image JPEG"}, Row{"Cuisine.jpg", "1,43 Mio", "image JPEG"},
                         Row{"Plan.bmp", "1,17 Kio", "image Windows BMP"}}) {
        SCOPED_TRACE(r.name);
        const QStringList row = RowOf(*dlg, r.name);
        ASSERT_EQ(row.size(), 4);
        EXPECT_EQ(row[1].toStdString(), r.size);
        EXPECT_EQ(row[2].toStdString(), r.type);
        EXPECT_TRUE(date.match(row[3]).hasMatch()) << row[3].toStdString();
    }
    testkit::SavePng(dlg->grab().toImage(), "file-dialog-pictures-fr.png");
}

// Set in the program that the test below starts under a C locale: the file
// it writes once it has checked the dialog.
constexpr const char* kUnderC = "VELTRIX_TEST_UNDER_C_LOCALE";

} // namespace

// Qt reads the system's locale once, as a program starts: the test runs
// itself again in a program of its own whose locale is C, so that on a
// machine set to French the list is not French by the system's doing.
TEST(FileDialogGallery, PictureDialogReadsFrenchUnderACLocale)
{
    if (const char* done = std::getenv(kUnderC)) {
        CheckPictureDialog();
        std::ofstream(done) << "checked\n";
        return;
    }
    // The environment without its locale and without gtest's (its shards
    // would leave the one test out).
    testkit::TempDir dir;
    const std::string done = dir.File("checked");
    std::vector<std::string> variables;
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        const bool dropped = v.rfind("LC_", 0) == 0 || v.rfind("LANG=", 0) == 0 || v.rfind("LANGUAGE=", 0) == 0 ||
                             v.rfind("GTEST_", 0) == 0;
        if (!dropped)
            variables.push_back(v);
    }
    variables.insert(variables.end(), {"LC_ALL=C", "LANG=C", std::string(kUnderC) + "=" + done});
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    std::vector<char*> argv{const_cast<char*>("/proc/self/exe"), const_cast<char*>(filter.c_str()), nullptr};
    std::vector<char*> envp;
    for (std::string& v : variables)
        envp.push_back(v.data());
    envp.push_back(nullptr);
    pid_t child = 0;
    ASSERT_EQ(::posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), envp.data()), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the run under C failed (its output is above)";
    EXPECT_TRUE(std::filesystem::exists(done)) << "the run under C checked the dialog";
}
