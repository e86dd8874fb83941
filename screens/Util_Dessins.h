#pragma once
// The architecture screens (Utilisation page 10): up to 29 floor plans of
// drawing objects kept in the configuration image's drawing stream. One
// plan is shown at a time on the drawing area, one tab per screen below
// it; the lock box switches between the editing column (tool palette,
// link list, angle, preview, zoom and name of the screen) and the
// operation column with its legend. The plans are edited in the drawing
// store and written back into the image by the autosave, "Sauver",
// entering edit mode and closing the page, only when they changed.
#include "core/screens/DrawingStore.h"
#include "core/supervision/StatusPages.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/GroupBox.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Menus.h"
#include "platform/controls/PageControl.h"
#include "platform/controls/ProgressBar.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/ScrollBox.h"
#include "platform/forms/Timer.h"
#include "screens/LinkList.h"
#include "screens/ScreenPage.h"
#include "shell/ScreenForms.h"
#include "widgets/vwk/controls/VWKButton.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace screens {

class TForm_Util_Dessins : public TScreenPage, public shell::IArchitectureScreens, public core::ArchitectureScreens {
    V_CLASS(TForm_Util_Dessins, TScreenPage)
public:
    explicit TForm_Util_Dessins(platform::TComponent* AOwner);
    ~TForm_Util_Dessins() override;
    static void DefinePublished(platform::TPublisher<TForm_Util_Dessins>& p);

    // ---- What the main window asks after New, Open and a connection.
    void LoadDrawingsFromImage() override;
    void RebuildScreenTabs() override;

    // ---- Handlers
    void FormCreate(platform::TObject* Sender);
    void FormClose(platform::TObject* Sender, platform::TCloseAction& Action);
    void FormDestroy(platform::TObject* Sender);
    void chk_UtilDessins_VerrouillerClick(platform::TObject* Sender);
    void list_UtilDessins_Edition_OutilClick(platform::TObject* Sender);
    void scroll_UtilDessins_Edition_AngleChange(platform::TObject* Sender);
    void list_UtilDessins_Edition_LogiqueClick(platform::TObject* Sender);
    void scroll_UtilDessins_Edition_ZoomEcranChange(platform::TObject* Sender);
    void txt_UtilDessins_Edition_NomEcranKeyUp(platform::TObject* Sender, platform::WORD& Key,
                                               platform::TShiftState Shift);
    void pnl_UtilDessins_ZoneDessinMouseDown(platform::TObject* Sender, platform::TMouseButton Button,
                                             platform::TShiftState Shift, int X, int Y);
    void pnl_UtilDessins_ZoneDessinMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void pnl_UtilDessins_ZoneDessinMouseUp(platform::TObject* Sender, platform::TMouseButton Button,
                                           platform::TShiftState Shift, int X, int Y);
    void ObjectContextPopup(platform::TObject* Sender, platform::TPoint MousePos, bool& Handled);
    void Supprimercetobjet1Click(platform::TObject* Sender);
    void timer_UtilDessins_AutoSauveTimer(platform::TObject* Sender);
    void btn_UtilDessins_SauverClick(platform::TObject* Sender);
    void pageControl_UtilDessins_EcransChange(platform::TObject* Sender);
    void pageControl_UtilDessins_EcransContextPopup(platform::TObject* Sender, platform::TPoint MousePos,
                                                    bool& Handled);
    void Ajouteruncran1Click(platform::TObject* Sender);
    void menuItem_UtilDessins_SupprimerClick(platform::TObject* Sender);

    // ---- Screen management
    void AddScreen();
    void DeleteScreen(int slot);
    void ShowScreen(int slot);
    void UpdateLoadGauge();
    void StoreDrawingsToImage();

    // ---- Live view: status pages to the objects' State and Value
    // The supervision's engine hands each status page stored in display
    // mode 10 (1-5): the states of the types that page feeds; page 5 also
    // brings the pictures of the screen shown up to date.
    void RefreshByStatusKind(int kind) override;
    // State and Value of every object of `type` on the screen shown
    // (shutters: on every screen), from the status pages as last stored.
    void RefreshTypeState(int type);

    // ---- Live view: information texts, popups and commands
    // The selected object (or none) in the " Exploitation " box and on the
    // information line.
    void ShowObjectInfo();
    // Prepares the popup of the selected object: caption, ticks, enabling;
    // answers its kind (core::DrawingPopup, 0 for none).
    int ShowObjectPopup();
    // A left click on the selected object in operation.
    void DefaultObjectAction();
    void item_UtilDessins_Exploitation_Groupe_EnSurveillanceClick(platform::TObject* Sender);
    void item_UtilDessins_Exploitation_Gache_OuvrirClick(platform::TObject* Sender);
    void item_UtilDessins_Exploitation_Scenario_LancerClick(platform::TObject* Sender);
    void item_UtilDessins_Exploitation_UnivClick(platform::TObject* Sender);
    void item_UtilDessins_Exploitation_Chauffage_ToutesZonesClick(platform::TObject* Sender);
    void item_UtilDessins_Exploitation_Chauffage_ChangementClick(platform::TObject* Sender);
    void item_UtilDessins_Exploitation_Cumulus_DerogerClick(platform::TObject* Sender);
    void item_UtilDessins_Exploitation_PersiennesClick(platform::TObject* Sender);

    // ---- Camera viewer
    // Shows camera 1-6 in place of the drawing (a Webcam object's default action).
    void OpenCamera(int camera);
    // Camera k + 1 (k = 0-5) has an address to be reached at.
    bool SelectCameraAddress(int k) const;
    void PollCameraImage();
    void timer_actualisationCameraTimer(platform::TObject* Sender);
    void btn_FermerCameraClick(platform::TObject* Sender);
    void img_cameraMouseUp(platform::TObject* Sender, platform::TMouseButton Button, platform::TShiftState Shift, int X,
                           int Y);
    // The seven buttons of group_control_ptz.
    void VWKSpeedButton2Click(platform::TObject* Sender);
    static void DefineCameraViewer(platform::TPublisher<TForm_Util_Dessins>& p);
    // The viewer on view, its camera (0-5) and where that camera is asked.
    bool CameraViewerOpen() const;
    int CurrentCamera() const;
    platform::AnsiString CameraHost() const;
    int CameraPort() const;

    // ---- State the tests and the benchmark look at
    const core::DrawingStore& Store() const { return *store_; }
    int CurrentScreen() const { return currentScreen_; }
    int CurrentTool() const { return currentTool_; }
    bool EditMode() const { return editMode_; }
    bool StoreFull() const { return storeFull_; }
    double ZoomFactor() const { return zoomFactor_; }
    // The picture controls of the current screen's objects of one type, in object order.
    const std::vector<platform::TImage*>& TypeImages(int type) const { return typeImages_[std::size_t(type)]; }
    // The tab of each screen in use, in slot order.
    const std::vector<platform::TTabSheet*>& ScreenTabs() const { return screenTabs_; }
    const core::TObjet& PreviewObject() const { return preview_; }

    platform::TCheckBox* chk_UtilDessins_Verrouiller = nullptr;
    platform::TGroupBox* group_UtilDessins_Edition = nullptr;
    platform::TGroupBox* group_UtilDessins_Exploitation = nullptr;
    platform::TGroupBox* group_UtilDessins_Legende = nullptr;
    std::array<platform::TImage*, 7> legend{}; // Image1 .. Image7
    widgets::TVWKButton* btn_UtilDessins_Sauver = nullptr;
    platform::TTimer* timer_UtilDessins_AutoSauve = nullptr;
    platform::TProgressBar* progress_Charge = nullptr;
    platform::TListBox* list_UtilDessins_Edition_Outil = nullptr;
    platform::TLabel* lbl_UtilDessins_Edition_Angle = nullptr;
    platform::TScrollBar* scroll_UtilDessins_Edition_Angle = nullptr;
    platform::TLabel* lbl_UtilDessins_Edition_AngleValeur = nullptr;
    platform::TLabel* lbl_UtilDessins_Edition_Logique = nullptr;
    platform::TListBox* list_UtilDessins_Edition_Logique = nullptr;
    platform::TLabel* lbl_UtilDessins_Edition_Texte = nullptr;
    platform::TEdit* txt_UtilDessins_Edition_Texte = nullptr;
    platform::TGroupBox* group_UtilDessins_Edition_Apercu = nullptr;
    platform::TImage* image_UtilDessins_Edition_Apercu = nullptr;
    platform::TScrollBar* scroll_UtilDessins_Edition_ZoomEcran = nullptr;
    platform::TLabel* lbl_UtilDessins_Edition_ZoomEcranValeur = nullptr;
    platform::TEdit* txt_UtilDessins_Edition_NomEcran = nullptr;
    platform::TScrollBox* pnl_UtilDessins_ZoneDessin = nullptr;
    platform::TImage* image_UtilDessins_Zone = nullptr;
    platform::TLabel* lbl_UtilDessins_Conseil = nullptr;
    platform::TPageControl* pageControl_UtilDessins_Ecrans = nullptr;
    platform::TPopupMenu* popupMenu_UtilDessin_Menu = nullptr;
    platform::TPopupMenu* popup_UtilDessins_Edition = nullptr;

    // ---- Controls of the live view (popups)
    platform::TLabel* lbl_UtilDessins_Exploitation_Infos = nullptr;

    // ---- Controls of the camera viewer
    platform::TImage* img_camera = nullptr;
    widgets::TVWKButton* btn_FermerCamera = nullptr;
    platform::TGroupBox* group_control_ptz = nullptr;
    platform::TTimer* timer_actualisationCamera = nullptr;

private:
    struct Selection {
        int type = 0;
        int index = 0;
    };
    void RebuildTypeImages(int type);
    platform::TBitmap* Picture(const core::TObjet& object, double scale);
    void FreeTypeImages();
    void FreeScreenTabs();
    void ShowFirstScreen();
    void SelectTabOf(int slot);
    void FillLogicList();
    void RenderPreview();
    void ArmSave();
    void ShowZoom(std::uint8_t zoomByte);
    // A point of the drawing area from a point of the sender (the area, the
    // panel or an object's picture), held to the plan.
    platform::TPoint PlanPoint(platform::TObject* Sender, int X, int Y) const;
    Selection ObjectOf(platform::TObject* Sender) const;
    void PaintDrag(platform::TPoint point);
    void PlaceAt(platform::TPoint point);

    // ---- Private: live view, states
    // The pictures of every type on the screen shown, recreated.
    void RebuildAllTypeImages();
    // After page 5: only the pictures whose object's state or value changed
    // are drawn again, in the controls they have (a control under the mouse
    // or its popup stays valid); a type whose controls were recreated
    // meanwhile is rebuilt whole.
    void RedrawLivePictures();
    void RememberLooks(int type);
    // An object's picture drawn into its control and placed on the plan.
    void ShowPicture(platform::TImage* image, const core::TObjet& object);
    // The form is the engine's architecture screens while both exist.
    void AttachToEngine();
    void DetachFromEngine();

    // ---- Private: live view, popups
    static void DefinePopupsPublished(platform::TPublisher<TForm_Util_Dessins>& p);
    // The object of a selection on the current screen; null for none.
    const core::TObjet* ObjectAt(Selection at) const;
    // The right click in operation: the popup of the clicked object.
    void ShowLivePopup(platform::TObject* Sender, platform::TPoint MousePos);
    // Runs an item's command on the object its popup opened for.
    template <class Command>
    void OnPopupObject(Command command) const;

    // ---- Private: camera viewer
    // The viewer's HTTP client, controls and logic, made by the first opening.
    struct CameraViewerParts;
    struct CameraViewerPartsDelete {
        void operator()(CameraViewerParts* parts) const;
    };
    CameraViewerParts& CameraParts();

    std::unique_ptr<core::DrawingStore> store_;
    std::array<std::vector<platform::TImage*>, core::kDrawingTypeCount> typeImages_{};
    std::vector<platform::TTabSheet*> screenTabs_;
    std::vector<LinkRow> linkRows_;
    std::map<std::string, std::unique_ptr<platform::TBitmap>> pictures_; // for one showing

    core::TObjet preview_;
    int currentScreen_ = 0;
    int currentTool_ = 0;
    bool editMode_ = false;
    bool storeFull_ = false;
    double zoomFactor_ = 1.0;
    bool dragActive_ = false;
    platform::TPoint dragStart_{};
    platform::TPoint dragPoint_{};
    Selection selected_;

    // ---- Members: live view, states
    // What each picture control of the screen shown was last drawn with.
    struct DrawnLook {
        const platform::TImage* image;
        std::uint8_t state;
        float value;
    };
    std::array<std::vector<DrawnLook>, core::kDrawingTypeCount> drawnLooks_{};

    // ---- Members: live view, popups
    Selection popupObject_; // the object the open popup is for

    // ---- Members: camera viewer
    std::unique_ptr<CameraViewerParts, CameraViewerPartsDelete> camera_;
};

// Null while the form does not exist.
extern TForm_Util_Dessins* Form_Util_Dessins;

} // namespace screens
