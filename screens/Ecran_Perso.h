#pragma once
// One photo screen: its background picture with up to 20 state icons, read
// from and written into its record of the store. In edit mode the user arms
// an element of the palette, ties it to a live item through the relation
// list and drops it on the picture, moves and removes icons, names the
// screen, changes its background and colours the value captions; locked,
// the icons show the live states the supervision sends and their clicks
// post commands. Made by the overview, one at a time; it borrows the
// overview's thumbnails for its background and its mini thumbnails.
#include "core/screens/PhotoScreenLive.h"
#include "core/screens/PhotoScreenRecord.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Gauge.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Memo.h"
#include "platform/controls/Menus.h"
#include "platform/controls/Panel.h"
#include "platform/controls/StdControls.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/win/FileDrop.h"
#include "supervision/Girouette.h"
#include "widgets/vwk/controls/VWKButton.h"
#include "widgets/vwk/controls/VWKScrollText.h"

#include <array>

namespace screens {

// The palette: the fourteen elements, each Tag its kind.
class Tbiblio : public platform::TFrame {
    V_CLASS(Tbiblio, platform::TFrame)
public:
    explicit Tbiblio(platform::TComponent* AOwner) : TFrame(AOwner) {}
    static void DefinePublished(platform::TPublisher<Tbiblio>& p);
    platform::TPanel* Panel1 = nullptr;
};

// The relation list and the pictures of the armed element's other states.
class Tinfo_image2 : public platform::TFrame {
    V_CLASS(Tinfo_image2, platform::TFrame)
public:
    explicit Tinfo_image2(platform::TComponent* AOwner) : TFrame(AOwner) {}
    static void DefinePublished(platform::TPublisher<Tinfo_image2>& p);
    platform::TPanel* Panel1 = nullptr;
    platform::TListBox* ListBox1 = nullptr;
    platform::TImage *ImageAss1 = nullptr, *ImageAss2 = nullptr, *ImageAss3 = nullptr, *ImageAss4 = nullptr,
                     *ImageAss5 = nullptr;
    // The pictures of states 1-5, in order.
    std::array<platform::TImage*, 5> ImageAss() const
    {
        return {ImageAss1, ImageAss2, ImageAss3, ImageAss4, ImageAss5};
    }
};

class TForm_Ecran_Perso : public platform::TForm {
    V_CLASS(TForm_Ecran_Perso, platform::TForm)
public:
    explicit TForm_Ecran_Perso(platform::TComponent* AOwner);
    ~TForm_Ecran_Perso() override;
    static void DefinePublished(platform::TPublisher<TForm_Ecran_Perso>& p);

    using MouseEvent = void(platform::TObject*, platform::TMouseButton, platform::TShiftState, int, int);
    using MoveEvent = void(platform::TObject*, platform::TShiftState, int, int);

    // ---- Form
    void FormCreate(platform::TObject* Sender);
    void FormClose(platform::TObject* Sender, platform::TCloseAction& Action);
    void FormDestroy(platform::TObject* Sender);
    void FormPaint(platform::TObject* Sender);
    void Dispatch(platform::TMessage& Message) override;

    // ---- Editing
    void biblio1persienne_offDblClick(platform::TObject* Sender);
    void info_image21ListBox1Click(platform::TObject* Sender);
    MouseEvent CurrentImageMouseDown, Image1MouseDown, FormMouseDown;
    void CurrentImageStartDrag(platform::TObject* Sender, platform::TDragObject*& DragObject);
    void CurrentImageEndDrag(platform::TObject* Sender, platform::TObject* Target, int X, int Y);
    void ImageFontDragOver(platform::TObject* Sender, platform::TObject* Source, int X, int Y,
                           platform::TDragState State, bool& Accept);
    void ImageFontDragDrop(platform::TObject* Sender, platform::TObject* Source, int X, int Y);
    void FormDragDrop(platform::TObject* Sender, platform::TObject* Source, int X, int Y);
    void UneClick(platform::TObject* Sender);
    void ToutesClick(platform::TObject* Sender);
    void NomPageChange(platform::TObject* Sender);
    void VerClick(platform::TObject* Sender);
    // Shows the screen locked (operation) or open to editing; the record's
    // lock is not changed by it.
    void SetScreenMode(bool locked);

    // ---- Background, colours, texts and navigation
    void Changerlimagedefond1Click(platform::TObject* Sender);
    void DropBackgroundFile(platform::HDROP drop);
    MouseEvent Labelauto1MouseDown;
    void Noir1Click(platform::TObject* Sender);
    MoveEvent Image1MouseMove, ImageFontMouseMove, FormMouseMove, Mini_Font_1MouseMove, HomeMouseMove;
    void Mini_Font_1Click(platform::TObject* Sender);
    void HomeClick(platform::TObject* Sender);

    // ---- Live display and commands
    void refreshExploitPage(int kind, int code, const platform::AnsiString& text, int value);
    void Image1Click(platform::TObject* Sender);
    void prog_zoneClick(platform::TObject* Sender);
    void Cycle11Click(platform::TObject* Sender);
    void EnsembleClick(platform::TObject* Sender);
    void Select_ScenarioClick(platform::TObject* Sender);
    void Commande_X10Click(platform::TObject* Sender);
    void TextDeroulantDblClick(platform::TObject* Sender);

    int Slot() const { return slot_; }
    core::PhotoScreenRecord Record() const { return core::ScreenRecord(slot_); }
    platform::TImage* Icon(int k) const { return icons_[std::size_t(k)]; }
    const core::ScrollingLines& Lines() const { return lines_; }
    int ZoneOfMenu() const { return menuZone_; }

    platform::TLabel* Label_Nom_Page = nullptr;
    platform::TEdit* NomPage = nullptr;
    platform::TCheckBox* Ver = nullptr;
    platform::TImage* ImageFont = nullptr;
    platform::TImage* CurrentImage = nullptr;
    platform::TLabel* Label1 = nullptr;
    widgets::TVWKButton* Home = nullptr;
    platform::TGauge* gaugeCell = nullptr;
    platform::TLabel* Vit_Vent = nullptr;
    platform::TPanel* UV = nullptr;
    supervision::TGirouette* Boussole = nullptr;
    Tbiblio* biblio1 = nullptr;
    Tinfo_image2* info_image21 = nullptr;
    widgets::TVWKScrollText* TextDeroulant = nullptr;
    platform::TMemo* Memo1 = nullptr;
    platform::TLabel* Label_Scenar = nullptr;
    platform::TComboBox* Select_Scenario = nullptr;
    platform::TLabel* Label_X10 = nullptr;
    platform::TComboBox* Commande_X10 = nullptr;
    platform::TOpenPictureDialog* OpenPicture = nullptr;
    platform::TPopupMenu* PopupMenu1 = nullptr;
    platform::TPopupMenu* PopupMenu2 = nullptr;
    platform::TPopupMenu* PopupMenu3 = nullptr;
    platform::TPopupMenu* SelectColor = nullptr;
    platform::TMenuItem* retirerune = nullptr;
    platform::TMenuItem* Retirerttes = nullptr;
    platform::TMenuItem* Changerlimagedefond1 = nullptr;
    platform::TMenuItem* Cycle = nullptr;

private:
    void BuildTables();
    void ShowIcon(int k);
    void PlaceCaptions(int k, bool placing);
    void ParkCaptions(int code);
    void ClearTemplate();
    void ShowMiniThumbnails();
    void FillLaunchLists();
    void StartLiveDisplay();
    void ApplyLiveViews(const core::ControlViews& views);
    void ShowWindOrUv(bool locked);
    // Ver ticked as the mode shown, without taking it for the user's click.
    void ShowLock(bool locked);
    bool ChangeBackground(const std::string& path, bool dropped);
    void ShowInfo(const platform::AnsiString& text) const;
    platform::TImage* IconOf(platform::TObject* sender) const;

    std::array<platform::TImage*, core::kScreenIcons> icons_{};
    std::array<platform::TLabel*, 32> techCaptions_{};
    std::array<platform::TGauge*, 32> techGauges_{};
    std::array<platform::TLabel*, 9> tempCaptions_{};
    std::array<platform::TImage*, core::kPhotoScreens> minis_{};
    std::array<platform::TImage*, 14> palette_{};
    std::array<std::uint8_t, core::kScreenItemSize> template_{}; // the armed element's item
    std::vector<int> relationTable_;
    const void* armedKind_ = nullptr;
    int slot_ = 0;
    bool locked_ = false;      // the mode shown
    bool showingLock_ = false; // Ver is being set, not clicked
    bool dragIdle_ = true;
    bool picturePassed_ = false;
    int iconUnderMouse_ = -1;
    int colourTarget_ = 0;
    int menuZone_ = 0;
    core::ScrollingLines lines_;
};

// The window that lists every line of the scrolling text.
class TSouvenirPerso : public platform::TForm {
    V_CLASS(TSouvenirPerso, platform::TForm)
public:
    explicit TSouvenirPerso(platform::TComponent* AOwner);
    ~TSouvenirPerso() override;
    static void DefinePublished(platform::TPublisher<TSouvenirPerso>& p);
    platform::TMemo* souvenir = nullptr;
};

// The list window made last; null when none.
extern TSouvenirPerso* SouvenirPerso;

} // namespace screens
