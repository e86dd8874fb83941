// Menus as a person sees them: a form with its menu bar and a drop-down
// open, and a popup list with a disabled caption item, a separator, a
// checked item, a sub-menu arrow and a radio item, rendered to a PNG of the
// build tree.
#include "testkit/gui/OffscreenWindow.h"

#include "platform/controls/Menus.h"
#include "platform/forms/Form.h"
#include "platform/forms/MenuLoop.h"
#include "platform/host/HostWindow.h"
#include "platform/stream/FormResources.h"

#include <QCoreApplication>
#include <QPainter>

#include <gtest/gtest.h>

using namespace platform;

namespace {

const char* kMenuForm = R"(object MenuForm: TForm
  Left = 20
  Top = 20
  BorderStyle = bsSingle
  Caption = 'Menus'
  ClientHeight = 150
  ClientWidth = 330
  Menu = MainMenu1
  object MainMenu1: TMainMenu
    object Fichier1: TMenuItem
      Caption = '&Fichier'
      object Nouveau1: TMenuItem
        Caption = '&Nouveau'
      end
      object Enregistrer1: TMenuItem
        Caption = '&Enregistrer'
        ShortCut = 16467
      end
      object Enregistrersous1: TMenuItem
        Caption = 'En&registrer sous...'
      end
      object N1: TMenuItem
        Caption = '-'
      end
      object Quitter1: TMenuItem
        Caption = '&Quitter'
      end
    end
    object Tolcom1: TMenuItem
      Caption = '&Communication'
    end
    object Filtrage: TMenuItem
      Caption = 'F&iltrage'
      Enabled = False
    end
    object Aide1: TMenuItem
      Caption = '&Aide'
    end
  end
  object PopupMenu1: TPopupMenu
    object Nom: TMenuItem
      Caption = 'Chauffage [Salon]'
      Enabled = False
    end
    object N2: TMenuItem
      Caption = '-'
    end
    object SP: TMenuItem
      Caption = 'Sous-Programmation'
      Checked = True
    end
    object Derogation: TMenuItem
      Caption = 'D'#233'rogation'
      object Absence: TMenuItem
        Caption = 'Absence'
      end
    end
    object Hiver: TMenuItem
      Caption = '&Hiver && '#233't'#233
      RadioItem = True
      Checked = True
    end
  end
end
)";

} // namespace

TEST(Menus, GalleryRendered)
{
    RegisterFormClasses();
    TForm form(nullptr);
    ReadComponentText(kMenuForm, &form);
    form.AfterConstruction();
    form.Show();
    auto* popup = dynamic_cast<TPopupMenu*>(form.FindComponent("PopupMenu1"));
    ASSERT_TRUE(popup && form.HasMenuBar());

    // The form with its first drop-down open from the keyboard.
    QImage shot;
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            const std::vector<TMenuWindow*> open = OpenMenuWindows();
            ASSERT_EQ(open.size(), 1u);
            QImage f = form.Host()->Render();
            QImage d = RenderWindow(open[0]);
            shot = QImage(f.width() + 200, f.height(), QImage::Format_RGB32);
            shot.fill(Qt::white);
            QPainter p(&shot);
            p.drawImage(0, 0, f);
            p.drawImage(open[0]->Left() - form.Left(), open[0]->Top() - form.Top(), d);
            EndMenu();
        },
        Qt::QueuedConnection);
    EXPECT_EQ(TrackMenuBar(&form, 0, mbeAccelerator), nullptr);
    ASSERT_FALSE(shot.isNull());

    // The popup on its own: disabled caption, separator, checked item,
    // sub-menu arrow, radio item; its third item selected.
    TMenuWindow list(popup->Items());
    list.ShowAt({form.Left() + form.Width() + 10, form.Top()}, paLeft);
    list.SetSelected(2);
    QImage pop = RenderWindow(&list);
    {
        QPainter p(&shot);
        p.drawImage(form.Width() + 10, 0, pop);
    }
    testkit::SavePng(shot, "menus-gallery.png");
    // The selected item in the highlight colour; the frame's light edge.
    EXPECT_EQ(testkit::PixelRgb(pop, 10, PopupMenuItemRect(list.Items(), 2, list.Width()).Top + 2), 0x0A246Au);
    EXPECT_EQ(testkit::PixelRgb(pop, 0, 0), 0xD4D0C8u) << "raised edge: light outer line";
}
