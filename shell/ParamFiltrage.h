#pragma once
// The rights editor: the names, access codes and rights records of the ten
// users and the rights of the no-code case, edited in place in the image.
// Every change is in the image at once; the rights in force change only when
// they are applied again. The dialog closes only while at least one row
// keeps the right to open it again.
#include "platform/controls/CheckBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/MaskEdit.h"
#include "platform/forms/Form.h"
#include "widgets/vwk/controls/VWKButton.h"

#include <array>
#include <cstdint>

namespace shell {

class TForm_Param_Filtrage : public platform::TForm {
    V_CLASS(TForm_Param_Filtrage, platform::TForm)
public:
    explicit TForm_Param_Filtrage(platform::TComponent* AOwner);
    ~TForm_Param_Filtrage() override;
    static void DefinePublished(platform::TPublisher<TForm_Param_Filtrage>& p);

    // The boxes and edits of one row: users 1-10 (rows 0-9), then the
    // no-code case (row 10, without name, code or "Code en clair").
    struct Row {
        platform::TEdit* name = nullptr;
        platform::TMaskEdit* code = nullptr;
        platform::TCheckBox* clear = nullptr;
        platform::TCheckBox* filtering = nullptr;    // right A
        platform::TCheckBox* transmission = nullptr; // right B
        std::array<platform::TCheckBox*, 16> installation{};
        std::array<platform::TCheckBox*, 11> utilisation{};
        std::array<platform::TCheckBox*, 10> supervision{};
        platform::TCheckBox* all = nullptr; // "Tout cocher"
    };
    static constexpr int kRows = 11;
    const Row& RowControls(int row) const { return rows_[static_cast<std::size_t>(row)]; }

    // ---- Handlers
    void FormCreate(platform::TObject* Sender);
    void FormCloseQuery(platform::TObject* Sender, bool& CanClose);
    void Nom_1Change(platform::TObject* Sender);
    void Code_1Change(platform::TObject* Sender);
    void InstallationClick(platform::TObject* Sender);
    void UtilisationClick(platform::TObject* Sender);
    void SupervisionClick(platform::TObject* Sender);
    void PF_1Click(platform::TObject* Sender);
    void TransClick(platform::TObject* Sender);
    void U1_toutClick(platform::TObject* Sender);
    void CheckBox1Click(platform::TObject* Sender);
    void VWKButton1Click(platform::TObject* Sender);

    // Ticks "Tout cocher" of the row exactly when every box it stands for is
    // ticked, without running its handler.
    void UpdateSelectAllBox(int row);

    widgets::TVWKButton* VWKButton1 = nullptr;

private:
    void FillRow(int row);
    // The row whose family of controls holds Sender; -1 none.
    int RowOf(platform::TObject* Sender) const;
    // Ticks or unticks a box with the guard on, so that no handler runs.
    void SetQuietly(platform::TCheckBox* box, bool checked);

    std::array<Row, kRows> rows_{};
    bool loading_ = false;
};

extern TForm_Param_Filtrage* Form_Param_Filtrage;

} // namespace shell
