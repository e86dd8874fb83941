// Around the photo screen's icons: its background picture (by the dialog or
// a dropped file), the colours of the value captions, the information line
// and the way between screens; and the frames and the list window it holds.
#include "core/link/LinkRecord.h"
#include "core/screens/PhotoScreenFiles.h"
#include "core/screens/RelationCodes.h"
#include "core/session/ShellState.h"
#include "core/session/UserRights.h"
#include "platform/host/MessageBox.h"
#include "platform/win/FileDrop.h"
#include "screens/BackgroundPictures.h"
#include "screens/Ecran_Perso.h"
#include "screens/Exploit_Perso.h"
#include "shell/Main.h"
#include "shell/ShellTexts.h"

#include <string>

namespace screens {

using namespace platform;
using shell::Txt;

namespace {

// The colour menu's choices by Tag: black, blue, green, yellow, red, magenta.
constexpr TColor kCaptionColours[] = {0x000000, 0xFF0000, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF};

// Shows a modal warning with an OK button under the screens' box caption, converting the UTF-8
// text with Txt.
void WarnOnScreen(const char* utf8)
{
    MessageBox(Txt(utf8), core::kBoxCaptionScreens, MB_OK | MB_ICONWARNING);
}

void MessagePanel(const char* utf8)
{
    // With no main form the text is dropped without any message.
    if (shell::MainForm)
        shell::MainForm->SetMessageText(Txt(utf8));
}

} // namespace

// ---- Frames and the list window

void Tbiblio::DefinePublished(TPublisher<Tbiblio>& p)
{
    p.Field("Panel1", &Tbiblio::Panel1);
}

void Tinfo_image2::DefinePublished(TPublisher<Tinfo_image2>& p)
{
    using T = Tinfo_image2;
    p.Field("Panel1", &T::Panel1)
        .Field("ListBox1", &T::ListBox1)
        .Field("ImageAss1", &T::ImageAss1)
        .Field("ImageAss2", &T::ImageAss2)
        .Field("ImageAss3", &T::ImageAss3)
        .Field("ImageAss4", &T::ImageAss4)
        .Field("ImageAss5", &T::ImageAss5);
}

// Points at the most recently constructed window; several can exist, since each double click on
// the scrolling line makes one.
TSouvenirPerso* SouvenirPerso = nullptr;

TSouvenirPerso::TSouvenirPerso(TComponent* AOwner) : TForm(AOwner)
{
    SouvenirPerso = this;
}

TSouvenirPerso::~TSouvenirPerso()
{
    BeforeDestruction();
    // The global is cleared only if it still points at this window, so destroying an older window
    // leaves a newer window's pointer in place.
    if (SouvenirPerso == this)
        SouvenirPerso = nullptr;
}

void TSouvenirPerso::DefinePublished(TPublisher<TSouvenirPerso>& p)
{
    p.Field("souvenir", &TSouvenirPerso::souvenir);
}

// ---- The background picture

// Reads the chosen or dropped file, keeps the screen's copy of it and shows
// it; a file that is no picture, or a copy that cannot be written, leaves
// the screen's picture and record as they were.
bool TForm_Ecran_Perso::ChangeBackground(const std::string& path, bool dropped)
{
    TPicture picture;
    // Nothing has been saved or changed yet, so a picture that fails to load leaves the record and
    // the screen as they were.
    if (!LoadPictureFile(&picture, path)) {
        WarnOnScreen("Format non supporté ,\nOpération Interrompue !");
        if (dropped)
            MessagePanel("Chargement de l'image échoué");
        return false;
    }
    // The copy is written before FitForScreen is called, so it is taken from the picture as read.
    // The record's path is set only after the copy exists.
    const AnsiString copy = SaveBackgroundCopy(&picture, slot_);
    if (copy.empty()) {
        WarnOnScreen("Impossible d'enregistrer la copie de l'image dans le dossier Images.");
        if (dropped)
            MessagePanel("Chargement de l'image échoué");
        return false;
    }
    Record().SetBackgroundPath(copy);
    FitForScreen(&picture);
    // When the overview is open, the picture goes into its thumbnail for this slot and ImageFont
    // shares that picture; otherwise ImageFont takes its own copy.
    if (TForm_Exploit_Perso* overview = Form_Exploit_Perso) {
        TImage* thumb = overview->Thumbnail(slot_);
        thumb->Picture()->Assign(&picture);
        ImageFont->SharePicture(thumb->Picture());
    } else {
        ImageFont->Picture()->Assign(&picture);
    }
    ImageFont->Invalidate();
    if (dropped)
        MessagePanel("Chargement de l'image réussie");
    return true;
}

void TForm_Ecran_Perso::Changerlimagedefond1Click(TObject*)
{
    // Because of the short-circuit, the dialog never opens for a user who may not edit. The file
    // name is converted from ANSI to UTF-8 for ChangeBackground.
    if (core::ScreensEditable() && OpenPicture->Execute())
        ChangeBackground(AnsiToUtf8(OpenPicture->FileName), false);
}

void TForm_Ecran_Perso::DropBackgroundFile(HDROP drop)
{
    const std::vector<AnsiString> files = DroppedFileNames(drop);
    // The names are copied before DragFinish releases the drop handle, which happens on every
    // path, including a refused drop.
    DragFinish(drop);
    // A picture dropped by a user who may not change the screens is let go.
    if (!core::ScreensEditable())
        return;
    // A drop of several files loads none of them, and an empty list does nothing.
    if (files.size() > 1)
        WarnOnScreen("Une unique image est acceptée ! ! !\nOpération Interrompue !");
    else if (files.size() == 1)
        ChangeBackground(AnsiToUtf8(files.front()), true);
}

// ---- Caption colours

void TForm_Ecran_Perso::Labelauto1MouseDown(TObject* Sender, TMouseButton Button, TShiftState, int X, int Y)
{
    const auto* caption = dynamic_cast<const TControl*>(Sender);
    if (!caption)
        return;
    // The target is recorded on any button press, so Noir1Click colours the caption pressed last.
    // The menu opens only on a right click, with the link idle and editing allowed.
    colourTarget_ = caption->Tag();
    if (Button == mbRight && core::LinkRecord.Phase == core::PhaseIdle && core::ScreensEditable()) {
        const TPoint at = caption->ClientToScreen({X, Y});
        SelectColor->Popup(at.X, at.Y);
    }
}

void TForm_Ecran_Perso::Noir1Click(TObject* Sender)
{
    const auto* item = dynamic_cast<const TComponent*>(Sender);
    const int choice = item ? item->Tag() : -1;
    // The menu item's Tag must index kCaptionColours (0–5), and the target must lie in 0 to
    // kLabelColours - 1; otherwise nothing changes.
    if (choice < 0 || choice >= int(std::size(kCaptionColours)) || colourTarget_ < 0 ||
        colourTarget_ >= core::kLabelColours)
        return;
    if (!core::ScreensEditable())
        return;
    const TColor colour = kCaptionColours[choice];
    // Tags 0–31 are the tech captions and 32–40 the temperature captions (tag 35 gives
    // tempCaptions_[3]). Any higher valid tag is Vit_Vent.
    TLabel* caption = colourTarget_ < 32   ? techCaptions_[std::size_t(colourTarget_)]
                      : colourTarget_ < 41 ? tempCaptions_[std::size_t(colourTarget_ - 32)]
                                           : Vit_Vent;
    caption->Font()->SetColor(colour);
    // The colour is stored under the same tag that chose the label.
    Record().SetLabelColour(colourTarget_, std::int32_t(colour));
}

// ---- Information line and navigation

void TForm_Ecran_Perso::ShowInfo(const AnsiString& text) const
{
    if (shell::MainForm)
        shell::MainForm->SetInfoText(text);
}

void TForm_Ecran_Perso::Image1MouseMove(TObject* Sender, TShiftState, int, int)
{
    const TImage* icon = IconOf(Sender);
    if (!icon)
        return;
    // The item is looked up by the icon's Tag. An unused item leaves the information line as it
    // was.
    const core::PhotoScreenItem item = Record().Item(icon->Tag());
    if (item.Used())
        ShowInfo(core::IconInformation(item.InputRelation(), item.OutputRelation(), item.IsShutter()));
}

void TForm_Ecran_Perso::ImageFontMouseMove(TObject*, TShiftState, int, int)
{
    // Moving over the background clears the information line.
    ShowInfo({});
}

void TForm_Ecran_Perso::FormMouseMove(TObject*, TShiftState, int, int)
{
    ShowInfo({});
}

void TForm_Ecran_Perso::Mini_Font_1MouseMove(TObject* Sender, TShiftState, int, int)
{
    // Mini tags are 1-based while screen records start at 0, so tag 1 names ScreenRecord(0).
    if (const auto* mini = dynamic_cast<const TComponent*>(Sender))
        ShowInfo(Txt("Ecran personnalisable : ") + core::ScreenRecord(mini->Tag() - 1).Name());
}

void TForm_Ecran_Perso::HomeMouseMove(TObject*, TShiftState, int, int)
{
    ShowInfo(Txt("Retour au menu des écrans personnalisables"));
}

void TForm_Ecran_Perso::Mini_Font_1Click(TObject* Sender)
{
    const auto* mini = dynamic_cast<const TComponent*>(Sender);
    // The same 1-based tag is turned into the 0-based screen number here.
    if (mini && Form_Exploit_Perso)
        Form_Exploit_Perso->OpenScreen(mini->Tag() - 1);
}

void TForm_Ecran_Perso::HomeClick(TObject*)
{
    TForm_Exploit_Perso* overview = Form_Exploit_Perso;
    if (!overview)
        return;
    // Open screens are closed before the overview is shown maximized in front. With no overview,
    // the click does nothing.
    overview->CloseOpenScreens();
    overview->Show();
    overview->BringToFront();
    overview->SetWindowState(wsMaximized);
}

} // namespace screens
