// Every standard control read from a form description, shown offscreen and
// rendered to a PNG of the build tree for a person to look at; the
// description is written back unchanged (the published defaults hold).
#include "testkit/gui/OffscreenWindow.h"

#include "platform/controls/BitBtn.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ControlProperties.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Gauge.h"
#include "platform/controls/GroupBox.h"
#include "platform/controls/Label.h"
#include "platform/controls/MaskEdit.h"
#include "platform/controls/Memo.h"
#include "platform/controls/Menus.h"
#include "platform/controls/Panel.h"
#include "platform/controls/RadioButton.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/ScrollBox.h"
#include "platform/controls/StdControls.h"
#include "platform/forms/Form.h"
#include "platform/forms/MenuLoop.h"
#include "platform/host/HostWindow.h"
#include "platform/stream/FormResources.h"

#include <QCoreApplication>
#include <QPainter>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Form class for the galleries; DefinePublished streams its five inherited properties and names
// OptionClick as a handler the text can bind events to.
class TGalleryForm : public TWinControl {
    V_CLASS(TGalleryForm, TWinControl)
public:
    explicit TGalleryForm(TComponent* owner) : TWinControl(owner) { SetColor(clBtnFace); }
    ~TGalleryForm() override { BeforeDestruction(); }
    static void DefinePublished(TPublisher<TGalleryForm>& p)
    {
        PublishInherited(p, {"Left", "Top", "Width", "Height", "Caption"});
        p.Handler("OptionClick", &TGalleryForm::OptionClick);
    }
    // Counts the OnClick events bound to OptionClick in the text, so the test can tell which
    // actions raised them.
    void OptionClick(TObject*) { ++clicks; }
    int clicks = 0;
};

// Written back at the end and compared byte for byte, so every property, its order and its
// spelling must be what the writer emits, with default values left out.
const char* kStdControlsGallery = R"(object Gallery: TGalleryForm
  Left = 0
  Top = 0
  Width = 420
  Height = 260
  Caption = 'Contr'#244'les'
  object Label1: TLabel
    Left = 8
    Top = 8
    Width = 72
    Height = 13
    Caption = 'Code d''acc'#232's :'
    FocusControl = Utilise
  end
  object Label2: TLabel
    Left = 8
    Top = 26
    Width = 48
    Height = 13
    Caption = 'D'#233'sactiv'#233
    Enabled = False
  end
  object Jauge: TGauge
    Left = 56
    Top = 180
    Width = 76
    Height = 20
    ForeColor = clNavy
    MaxValue = 255
    Progress = 128
  end
  object Sonneries: TPanel
    Left = 120
    Top = 6
    Width = 41
    Height = 21
    BevelOuter = bvLowered
    Caption = '4'
    Color = clWhite
    TabOrder = 0
    OnClick = OptionClick
  end
  object Scenario: TPanel
    Left = 170
    Top = 6
    Width = 100
    Height = 30
    BevelInner = bvLowered
    BevelWidth = 2
    Caption = 'Non'
    TabOrder = 1
  end
  object Utilise: TCheckBox
    Left = 8
    Top = 50
    Width = 120
    Height = 17
    Caption = '&Utilis'#233'e :'
    State = cbChecked
    TabOrder = 2
    OnClick = OptionClick
  end
  object Grise: TCheckBox
    Left = 8
    Top = 72
    Width = 120
    Height = 17
    AllowGrayed = True
    Caption = 'Gris'#233
    State = cbGrayed
    TabOrder = 3
  end
  object Gauche: TCheckBox
    Left = 8
    Top = 94
    Width = 120
    Height = 17
    Alignment = taLeftJustify
    Caption = 'En clair'
    Enabled = False
    TabOrder = 4
  end
  object Groupe: TGroupBox
    Left = 140
    Top = 50
    Width = 260
    Height = 90
    Caption = ' Alarme ou automatisme '
    TabOrder = 5
    object Alarme: TRadioButton
      Left = 12
      Top = 22
      Width = 113
      Height = 17
      Caption = 'Alarme'
      Checked = True
      TabOrder = 0
      TabStop = True
      OnClick = OptionClick
    end
    object Automatisme: TRadioButton
      Left = 12
      Top = 46
      Width = 113
      Height = 17
      Caption = 'Automatisme'
      TabOrder = 1
      OnClick = OptionClick
    end
  end
  object Bas: TPanel
    Left = 0
    Top = 230
    Width = 420
    Height = 30
    Align = alBottom
    Alignment = taLeftJustify
    BorderStyle = bsSingle
    Caption = 'Panneau bas'
    TabOrder = 6
  end
  object Code: TEdit
    Left = 8
    Top = 150
    Width = 121
    Height = 21
    MaxLength = 4
    TabOrder = 7
    Text = '1234'
  end
  object Defil: TScrollBar
    Left = 140
    Top = 150
    Width = 200
    Height = 16
    Max = 76
    Position = 20
    TabOrder = 8
  end
  object Vertical: TScrollBar
    Left = 380
    Top = 150
    Width = 16
    Height = 70
    Kind = sbVertical
    PageSize = 10
    Position = 50
    TabOrder = 9
  end
  object Octet: TMaskEdit
    Left = 8
    Top = 180
    Width = 41
    Height = 21
    EditMask = '999;1;0'
    MaxLength = 3
    TabOrder = 10
    Text = '19 '
  end
  object Cycle: TComboBox
    Left = 280
    Top = 8
    Width = 130
    Height = 21
    Style = csDropDownList
    ItemHeight = 13
    TabOrder = 12
    Text = 'Cycle 2'
    Items.Strings = (
      'Non'
      'Cycle 1'
      'Cycle 2')
  end
  object Authentification: TComboBox
    Left = 8
    Top = 205
    Width = 124
    Height = 21
    ItemHeight = 13
    TabOrder = 13
    Text = 'SMTP'
    Items.Strings = (
      'Aucune'
      'SMTP')
  end
  object Vignettes: TScrollBox
    Left = 140
    Top = 172
    Width = 230
    Height = 54
    TabOrder = 11
    VertScrollBar.Margin = 4
    object Vignette1: TPanel
      Left = 8
      Top = 40
      Width = 60
      Height = 40
      Caption = '1'
      TabOrder = 0
    end
  end
  object Journal: TMemo
    Left = 8
    Top = 114
    Width = 125
    Height = 33
    Lines.Strings = (
      'Mise en service'
      'Alarme boucle 3')
    ScrollBars = ssVertical
    TabOrder = 14
  end
end
)";

} // namespace

TEST(StdControls, GalleryReadRenderedAndWrittenBack)
{
    RegisterStdControlClasses();
    RegisterClasses<TGalleryForm>();
    TGalleryForm form(nullptr);
    ReadComponentText(kStdControlsGallery, &form);
    // Utilise and Alarme are read checked and both bind OnClick to OptionClick, yet the count
    // stays 0 after reading.
    EXPECT_EQ(form.clicks, 0) << "nothing is notified while loading";

    auto* alarme = dynamic_cast<TRadioButton*>(form.FindComponent("Alarme"));
    auto* automatisme = dynamic_cast<TRadioButton*>(form.FindComponent("Automatisme"));
    auto* utilise = dynamic_cast<TCheckBox*>(form.FindComponent("Utilise"));
    auto* label1 = dynamic_cast<TLabel*>(form.FindComponent("Label1"));
    ASSERT_TRUE(alarme && automatisme && utilise && label1);
    EXPECT_TRUE(alarme->Checked());
    EXPECT_TRUE(utilise->Checked());
    // FocusControl names Utilise, which appears later in the text, so the reference resolves once
    // all components are read.
    EXPECT_EQ(label1->FocusControl(), utilise);
    auto* vertical = dynamic_cast<TScrollBar*>(form.FindComponent("Vertical"));
    ASSERT_TRUE(vertical);
    EXPECT_EQ(vertical->Position(), 50) << "the position is read before the limits it fits";
    EXPECT_EQ(vertical->Width(), 16) << "a kind read from a stream keeps the streamed bounds";
    auto* octet = dynamic_cast<TMaskEdit*>(form.FindComponent("Octet"));
    ASSERT_TRUE(octet);
    // The streamed "19 " has a blank third place, shown with the mask's blank '0' as "190".
    EXPECT_EQ(octet->EditText(), "190") << "empty places show the mask's blank";
    auto* journal = dynamic_cast<TMemo*>(form.FindComponent("Journal"));
    ASSERT_TRUE(journal);
    // Each line read from Lines.Strings ends with "\r\n" in Text, the last line included.
    EXPECT_EQ(journal->Text(), "Mise en service\r\nAlarme boucle 3\r\n");
    EXPECT_EQ(journal->TopLine(), 0) << "lines read with the form show from the top";

    auto* vignettes = dynamic_cast<TScrollBox*>(form.FindComponent("Vignettes"));
    ASSERT_TRUE(vignettes);
    // 84 is Vignette1's top 40 plus its height 40, plus the vertical margin 4; that exceeds the
    // box's height of 54, so the bar shows.
    EXPECT_EQ(vignettes->VertScrollBar()->Range(), 84) << "the range follows the children once loaded";
    EXPECT_TRUE(vignettes->VertScrollBar()->IsScrollBarVisible());

    auto* cycle = dynamic_cast<TComboBox*>(form.FindComponent("Cycle"));
    auto* auth = dynamic_cast<TComboBox*>(form.FindComponent("Authentification"));
    ASSERT_TRUE(cycle && auth);
    // Index 2 is 'Cycle 2', the third item of the list starting at 0; 'SMTP' is index 1 of the
    // second combo box.
    EXPECT_EQ(cycle->ItemIndex(), 2) << "the streamed text chooses its item once the items are read";
    EXPECT_EQ(auth->ItemIndex(), 1);

    testkit::OffscreenWindow win(&form);
    // Focuses the drop-down list before rendering, so the image shows it focused.
    cycle->SetFocus();
    QImage img = win.Render();
    testkit::SavePng(img, "std-controls-gallery.png");
    // Sunken panel: dark top edge, white face.
    EXPECT_EQ(testkit::PixelRgb(img, 130, 6), 0x808080u);
    EXPECT_EQ(testkit::PixelRgb(img, 124, 9), 0xFFFFFFu);

    // Only Automatisme's OnClick is counted; Alarme is turned off without raising its own.
    win.Click(automatisme, 3, 3);
    EXPECT_TRUE(automatisme->Checked());
    EXPECT_FALSE(alarme->Checked());
    EXPECT_EQ(form.clicks, 1);
    testkit::SavePng(win.Render(true), "std-controls-gallery-after-click.png");

    // Puts back the checked radio button read from the text, since the written text must match
    // kStdControlsGallery.
    automatisme->SetChecked(false);
    alarme->SetChecked(true);
    form.clicks = 0;
    EXPECT_EQ(WriteComponentText(&form), kStdControlsGallery);
}

namespace {

// The push buttons have a row of their own: the dialog buttons of the forms
// (standard kinds with the forms' own captions), a plain button with an
// accelerator and a disabled one.
const char* kButtons = R"(object Boutons: TGalleryForm
  Left = 0
  Top = 0
  Width = 330
  Height = 80
  Caption = 'Boutons'
  object BitBtn1: TBitBtn
    Left = 8
    Top = 8
    Width = 75
    Height = 25
    Caption = 'Ok'
    TabOrder = 0
    Kind = bkOK
  end
  object BitBtn2: TBitBtn
    Left = 88
    Top = 8
    Width = 75
    Height = 25
    Caption = 'Annuler'
    TabOrder = 1
    Kind = bkCancel
  end
  object Appliquer: TButton
    Left = 168
    Top = 8
    Width = 75
    Height = 25
    Caption = '&Appliquer'
    ModalResult = 6
    TabOrder = 2
    OnClick = OptionClick
  end
  object Aide: TBitBtn
    Left = 248
    Top = 8
    Width = 75
    Height = 25
    Caption = 'Aide'
    Enabled = False
    TabOrder = 3
    Kind = bkHelp
  end
  object Haut: TBitBtn
    Left = 8
    Top = 40
    Width = 75
    Height = 36
    Caption = 'Retour'
    TabOrder = 4
    Kind = bkRetry
    Layout = blGlyphTop
    Margin = 2
  end
end
)";

} // namespace

// Same reading and write-back scheme as the main gallery, applied to the buttons' text.
TEST(StdControls, ButtonGalleryReadRenderedAndWrittenBack)
{
    RegisterStdControlClasses();
    RegisterClasses<TGalleryForm>();
    TGalleryForm form(nullptr);
    ReadComponentText(kButtons, &form);
    auto* ok = dynamic_cast<TBitBtn*>(form.FindComponent("BitBtn1"));
    auto* cancel = dynamic_cast<TBitBtn*>(form.FindComponent("BitBtn2"));
    ASSERT_TRUE(ok && cancel);
    EXPECT_EQ(ok->Caption(), "Ok") << "a caption read with the kind is kept";
    // Default, Cancel and the modal results come from the kinds; none of them has a line in the
    // text, and the write-back still matches it.
    EXPECT_TRUE(ok->Default());
    EXPECT_EQ(ok->ModalResult(), 1);
    EXPECT_TRUE(cancel->Cancel());
    EXPECT_EQ(cancel->ModalResult(), 2);
    EXPECT_EQ(cancel->NumGlyphs(), 2) << "the stock glyph has its disabled picture";

    testkit::OffscreenWindow win(&form);
    QImage img = win.Render();
    testkit::SavePng(img, "std-buttons-gallery.png");
    // The Default button has a dark frame outside its raised edges; the
    // others start with the white edge.
    EXPECT_EQ(testkit::PixelRgb(img, 40, 8), 0x000000u);
    EXPECT_EQ(testkit::PixelRgb(img, 41, 9), 0xFFFFFFu);
    EXPECT_EQ(testkit::PixelRgb(img, 120, 8), 0xFFFFFFu);

    // Held down: a flat shadow frame inside the dark one.
    auto* appliquer = form.FindComponent("Appliquer");
    // Presses without releasing so the render shows the held button; Appliquer starts at left 168,
    // so x 200 lies within it at rows 8 and 9.
    win.Press(static_cast<TControl*>(appliquer), 5, 5);
    img = win.Render();
    testkit::SavePng(img, "std-buttons-gallery-pressed.png");
    EXPECT_EQ(testkit::PixelRgb(img, 200, 8), 0x000000u);
    EXPECT_EQ(testkit::PixelRgb(img, 200, 9), 0x808080u);
    // The release inside the button completes the click, counted through OptionClick.
    win.Release(static_cast<TControl*>(appliquer), 5, 5);
    EXPECT_EQ(form.clicks, 1);
    form.clicks = 0;
    // Only OptionClick, bound to Appliquer, changes clicks here; the rendering and the click leave
    // the streamed properties as read.
    EXPECT_EQ(WriteComponentText(&form), kButtons);
}

namespace {

// Not written back, only read and rendered; the form and its two menus are built from this text.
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

// Menus: a form with its menu bar and a drop-down open, and a popup list
// with a disabled caption item, a separator, a checked item, a sub-menu
// arrow and a radio item.
TEST(StdControls, MenuGalleryRendered)
{
    // Registers the form and menu classes so the reader can create TForm, TMainMenu, TPopupMenu
    // and TMenuItem.
    RegisterFormClasses();
    TForm form(nullptr);
    ReadComponentText(kMenuForm, &form);
    // Called directly after reading and before Show.
    form.AfterConstruction();
    form.Show();
    auto* popup = dynamic_cast<TPopupMenu*>(form.FindComponent("PopupMenu1"));
    ASSERT_TRUE(popup && form.HasMenuBar());

    // The form with its first drop-down open from the keyboard.
    QImage shot;
    // A queued call runs only when events are next processed, which is inside the menu loop
    // started by TrackMenuBar below; it takes the picture while the drop-down is open and calls
    // EndMenu so that loop returns.
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            const std::vector<TMenuWindow*> open = OpenMenuWindows();
            // Exactly one menu window is expected to be open: the first drop-down.
            ASSERT_EQ(open.size(), 1u);
            QImage f = form.Host()->Render();
            QImage d = RenderWindow(open[0]);
            // 200 pixels are added to the form's width for what is drawn to its right.
            shot = QImage(f.width() + 200, f.height(), QImage::Format_RGB32);
            shot.fill(Qt::white);
            QPainter p(&shot);
            p.drawImage(0, 0, f);
            // The drop-down's screen position minus the form's gives its place in the shot.
            p.drawImage(open[0]->Left() - form.Left(), open[0]->Top() - form.Top(), d);
            EndMenu();
        },
        Qt::QueuedConnection);
    // Index 0 with mbeAccelerator opens the first menu as from the keyboard; nullptr is the result
    // expected when EndMenu closes the loop.
    EXPECT_EQ(TrackMenuBar(&form, 0, mbeAccelerator), nullptr);
    // A null shot would mean the queued call never ran while the menu was open.
    ASSERT_FALSE(shot.isNull());

    // The popup on its own: disabled caption, separator, checked item,
    // sub-menu arrow, radio item; its third item selected.
    TMenuWindow list(popup->Items());
    // Shown 10 pixels right of the form and drawn at that offset in the shot.
    list.ShowAt({form.Left() + form.Width() + 10, form.Top()}, paLeft);
    // Index 2 is the third item, the checked one.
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
