// The open dialog borrowed from Qt, in French: its buttons, labels and
// column headings come from Qt's French translation, and its columns are
// wide enough for their headings and dates.
#include "platform/dialogs/QtDialogs.h"
#include "testkit/TempDir.h"
#include "testkit/gui/OffscreenWindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeView>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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
