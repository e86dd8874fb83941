/*
 * Edits the user rights held in the image. FormCreate finds each row's controls by name, with
 * prefixes U1_ to U10_ for the users and Ini_ for the no-code row, and FillRow copies names, codes
 * and rights bits into them. Each click handler maps its sender to a row with RowOf, writes the
 * matching bit straight into that row's rights record, applies the links between boxes and
 * recomputes the row's "Tout cocher" box. While loading_ is set, every handler returns at once, so
 * the code can set boxes itself without the edits being written back. FormCloseQuery refuses to
 * close while no row keeps right A.
 */
#include "shell/ParamFiltrage.h"

#include "core/image/Bits.h"
#include "core/image/ValueFormat.h"
#include "core/session/UserRights.h"
#include "platform/host/MessageBox.h"
#include "shell/ShellTexts.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace shell {

using namespace platform;

// Points to the live dialog: the constructor sets it and the destructor clears it.
TForm_Param_Filtrage* Form_Param_Filtrage = nullptr;

namespace {

// Rights record bytes, as the boxes address them.
constexpr std::size_t kInstallationPair = 1; // bytes 1-2
// Offsets into the record at which ShowBits16 and WriteBit16 start. Each pair carries one family
// of boxes, so utilisation item 1 is the first item of bytes 3-4.
constexpr std::size_t kScreensPair = 3;      // bytes 3-4: Utilisation boxes
constexpr std::size_t kSupervisionPair = 5;  // bytes 5-6
// Items of byte 0 are counted from 1. WriteBit8 takes them as given, while TestBit8 is given the
// item minus one, so item 8 is tested as bit index 7.
constexpr unsigned kFilteringItem = 8;       // byte 0 bit 7
constexpr unsigned kTransmissionItem = 7;    // byte 0 bit 6
// Utilisation box 10 ("Ecrans personnalisables") carries box 9 ("Modif.des
// Ecrans perso"); supervision box 5 ("Lecture Alarmes, Evts") carries box 9
// ("Acquittement autorisé"); boxes 3 and 6 enable box 10 ("RàZ Compteurs et
// Stats"). Box numbers are items of the pair, counted from 1.
constexpr int kScreensBox = 10;
constexpr int kEditScreensBox = 9;
constexpr int kEventsBox = 5;
constexpr int kAcknowledgeBox = 9;
constexpr int kAutomationBox = 3;
constexpr int kStatisticsBox = 6;
constexpr int kResetsBox = 10;
// The record "Tout cocher" writes: every right a box stands for.
constexpr std::uint8_t kEveryRight[core::kRightsRecordSize] = {0xC0, 0xFF, 0xFF, 0x03, 0xFF, 0x03, 0x7F};

// Zero-based position of sender in a box array, or -1 when it is absent. The click handlers add 1
// to get the item number that the bit writers take.
template <class Array>
int IndexIn(const Array& boxes, const TObject* sender)
{
    const auto it = std::find(boxes.begin(), boxes.end(), sender);
    return it == boxes.end() ? -1 : static_cast<int>(it - boxes.begin());
}

// The boxes "Tout cocher" stands for: the page boxes but the never-visible
// ones, right A and right B.
template <class F>
void ForEachSummarisedBox(const TForm_Param_Filtrage::Row& r, F&& f)
{
    for (TCheckBox* b : r.installation)
        f(b);
    // Only utilisation items 1-10 count, so item 11 is neither read nor set through "Tout cocher".
    for (int t = 1; t <= 10; ++t)
        f(r.utilisation[static_cast<std::size_t>(t - 1)]);
    // Supervision item 8 is skipped, so "Tout cocher" neither reads nor sets it.
    for (int t : {1, 2, 3, 4, 5, 6, 7, 9, 10})
        f(r.supervision[static_cast<std::size_t>(t - 1)]);
    f(r.filtering);
    f(r.transmission);
}

// Items count from 1, so item 9 is boxes[8].
TCheckBox* Box(TCheckBox* const* boxes, int item)
{
    return boxes[item - 1];
}

std::string RowPrefix(int row)
{
    // Rows below kUserCount are users numbered from 1, so row 0 gives "U1_". Any later row is the
    // no-code row, "Ini_".
    return row < core::kUserCount ? "U" + std::to_string(row + 1) + "_" : "Ini_";
}

} // namespace

TForm_Param_Filtrage::TForm_Param_Filtrage(TComponent* AOwner) : TForm(AOwner)
{
    Form_Param_Filtrage = this;
}

TForm_Param_Filtrage::~TForm_Param_Filtrage()
{
    BeforeDestruction();
    if (Form_Param_Filtrage == this)
        Form_Param_Filtrage = nullptr;
}

void TForm_Param_Filtrage::DefinePublished(TPublisher<TForm_Param_Filtrage>& p)
{
    using T = TForm_Param_Filtrage;
    p.Field("VWKButton1", &T::VWKButton1)
        .Handler("FormCreate", &T::FormCreate)
        .Handler("FormCloseQuery", &T::FormCloseQuery)
        .Handler("Nom_1Change", &T::Nom_1Change)
        .Handler("Code_1Change", &T::Code_1Change)
        .Handler("PF_1Click", &T::PF_1Click)
        .Handler("TransClick", &T::TransClick)
        .Handler("U1_toutClick", &T::U1_toutClick)
        .Handler("VWKButton1Click", &T::VWKButton1Click);
    // One handler per family, named once per row as the rows name it.
    for (int row = 0; row < kRows; ++row) {
        // Every row names its boxes with its own prefix, e.g. U3_Ins1Click, but each family shares
        // one handler; RowOf later finds the row from the sender.
        const std::string prefix = RowPrefix(row);
        p.Handler((prefix + "Ins1Click").c_str(), &T::InstallationClick)
            .Handler((prefix + "Uti1Click").c_str(), &T::UtilisationClick)
            .Handler((prefix + "web1Click").c_str(), &T::SupervisionClick);
        // Only user rows have a "Code en clair" box, named CheckBox1 to CheckBox10.
        if (row < core::kUserCount)
            p.Handler(("CheckBox" + std::to_string(row + 1) + "Click").c_str(), &T::CheckBox1Click);
    }
}

void TForm_Param_Filtrage::FormCreate(TObject*)
{
    auto box = [this](const std::string& name) { return dynamic_cast<TCheckBox*>(FindComponent(name)); };
    for (int row = 0; row < kRows; ++row) {
        Row& r = rows_[static_cast<std::size_t>(row)];
        const std::string prefix = RowPrefix(row);
        const std::string number = std::to_string(row + 1);
        // User rows get name, code and clear-text controls. The no-code row gets only PF_dem and
        // leaves the others null, which the handlers respect by testing row < kUserCount.
        if (row < core::kUserCount) {
            r.name = dynamic_cast<TEdit*>(FindComponent("Nom_" + number));
            r.code = dynamic_cast<TMaskEdit*>(FindComponent("Code_" + number));
            r.clear = box("CheckBox" + number);
            r.filtering = box("PF_" + number);
        } else {
            r.filtering = box("PF_dem");
        }
        r.transmission = box(prefix + "Trans");
        for (std::size_t i = 0; i < r.installation.size(); ++i)
            r.installation[i] = box(prefix + "Ins" + std::to_string(i + 1));
        for (std::size_t i = 0; i < r.utilisation.size(); ++i)
            r.utilisation[i] = box(prefix + "Uti" + std::to_string(i + 1));
        for (std::size_t i = 0; i < r.supervision.size(); ++i)
            r.supervision[i] = box(prefix + "web" + std::to_string(i + 1));
        r.all = box(prefix + "tout");
    }
    // The guard is on while filling, so any handler the setters trigger returns at once instead of
    // writing the shown values back into the image.
    loading_ = true;
    for (int row = 0; row < kRows; ++row)
        FillRow(row);
    loading_ = false;
}

void TForm_Param_Filtrage::FillRow(int row)
{
    Row& r = rows_[static_cast<std::size_t>(row)];
    // Points into the image. The handlers write through the same pointer, so every edit lands
    // there directly.
    const std::uint8_t* rec = core::RightsRecord(row);
    if (row < core::kUserCount) {
        r.name->SetText(core::UserName(row));
        r.code->SetText(core::FormatCode5(core::UserCode(row)));
    }
    core::ShowBits16(rec + kInstallationPair, r.installation);
    core::ShowBits16(rec + kScreensPair, r.utilisation);
    core::ShowBits16(rec + kSupervisionPair, r.supervision);
    // Byte 0 is tested by zero-based bit index, hence the -1.
    r.filtering->SetChecked(core::TestBit8(rec, kFilteringItem - 1));
    r.transmission->SetChecked(core::TestBit8(rec, kTransmissionItem - 1));
    // The no-code row shows its boxes as they are, all enabled.
    if (row < core::kUserCount) {
        const std::uint8_t screens = rec[3];
        const std::uint8_t supervision = rec[6];
        // User rows enable the dependent boxes from single bytes of the pairs: byte 3 for the
        // screens box, and byte 6 for the acknowledge and resets boxes.
        Box(r.utilisation.data(), kEditScreensBox)->SetEnabled(core::TestBit8(&screens, 1));
        Box(r.supervision.data(), kAcknowledgeBox)->SetEnabled(core::TestBit8(&supervision, 4));
        Box(r.supervision.data(), kResetsBox)
            ->SetEnabled(core::TestBit8(&supervision, 2) || core::TestBit8(&supervision, 5));
    }
    // Recomputed last so that it matches the boxes just set.
    UpdateSelectAllBox(row);
}

void TForm_Param_Filtrage::SetQuietly(TCheckBox* box, bool checked)
{
    // The previous value is saved and restored, so a call inside an already guarded section does
    // not end that guard early.
    const bool was = loading_;
    loading_ = true;
    box->SetChecked(checked);
    loading_ = was;
}

void TForm_Param_Filtrage::UpdateSelectAllBox(int row)
{
    const Row& r = rows_[static_cast<std::size_t>(row)];
    bool all = true;
    // A single unticked box is enough to clear it; once all is false, the && stops reading the
    // later boxes.
    ForEachSummarisedBox(r, [&](TCheckBox* b) { all = all && b->Checked(); });
    // Set quietly so that U1_toutClick does not run and overwrite the whole record.
    SetQuietly(r.all, all);
}

int TForm_Param_Filtrage::RowOf(TObject* Sender) const
{
    // Searches every control of every row; the first row holding Sender wins.
    for (int row = 0; row < kRows; ++row) {
        const Row& r = rows_[static_cast<std::size_t>(row)];
        if (Sender == r.name || Sender == r.code || Sender == r.clear || Sender == r.filtering ||
            Sender == r.transmission || Sender == r.all || IndexIn(r.installation, Sender) >= 0 ||
            IndexIn(r.utilisation, Sender) >= 0 || IndexIn(r.supervision, Sender) >= 0)
            return row;
    }
    return -1;
}

void TForm_Param_Filtrage::Nom_1Change(TObject* Sender)
{
    const int row = RowOf(Sender);
    // Only user rows have a name, so the no-code row and unknown senders are ignored.
    if (loading_ || row < 0 || row >= core::kUserCount)
        return;
    core::SetUserName(row, rows_[static_cast<std::size_t>(row)].name->Text());
}

void TForm_Param_Filtrage::Code_1Change(TObject* Sender)
{
    const int row = RowOf(Sender);
    if (loading_ || row < 0 || row >= core::kUserCount)
        return;
    // The masked text is converted by ParseCode5 before it is stored.
    core::SetUserCode(row, core::ParseCode5(rows_[static_cast<std::size_t>(row)].code->Text()));
}

void TForm_Param_Filtrage::InstallationClick(TObject* Sender)
{
    const int row = RowOf(Sender);
    if (loading_ || row < 0)
        return;
    const Row& r = rows_[static_cast<std::size_t>(row)];
    // t is the item counted from 1. For example, the sender at installation[2] gives t = 3, which
    // is written as item 3 of the pair starting at byte 1.
    const int t = IndexIn(r.installation, Sender) + 1;
    core::WriteBit16(core::RightsRecord(row) + kInstallationPair, static_cast<unsigned>(t),
                     r.installation[static_cast<std::size_t>(t - 1)]->Checked());
    UpdateSelectAllBox(row);
}

void TForm_Param_Filtrage::UtilisationClick(TObject* Sender)
{
    const int row = RowOf(Sender);
    if (loading_ || row < 0)
        return;
    const Row& r = rows_[static_cast<std::size_t>(row)];
    std::uint8_t* pair = core::RightsRecord(row) + kScreensPair;
    const int t = IndexIn(r.utilisation, Sender) + 1;
    const bool checked = Box(r.utilisation.data(), t)->Checked();
    core::WriteBit16(pair, static_cast<unsigned>(t), checked);
    // Ticking box 10 also ticks and enables box 9, and unticking clears and disables it. Box 9 is
    // set quietly, so its bit is written here because its own handler does not run.
    if (t == kScreensBox) {
        TCheckBox* edit = Box(r.utilisation.data(), kEditScreensBox);
        SetQuietly(edit, checked);
        core::WriteBit16(pair, kEditScreensBox, checked);
        edit->SetEnabled(checked);
    }
    UpdateSelectAllBox(row);
}

void TForm_Param_Filtrage::SupervisionClick(TObject* Sender)
{
    const int row = RowOf(Sender);
    if (loading_ || row < 0)
        return;
    const Row& r = rows_[static_cast<std::size_t>(row)];
    TCheckBox* const* boxes = r.supervision.data();
    std::uint8_t* pair = core::RightsRecord(row) + kSupervisionPair;
    const int t = IndexIn(r.supervision, Sender) + 1;
    const bool checked = Box(boxes, t)->Checked();
    core::WriteBit16(pair, static_cast<unsigned>(t), checked);
    // Box 5 drives box 9 in the same way: ticked and enabled together, or cleared and disabled,
    // with its bit written here.
    if (t == kEventsBox) {
        SetQuietly(Box(boxes, kAcknowledgeBox), checked);
        core::WriteBit16(pair, kAcknowledgeBox, checked);
        Box(boxes, kAcknowledgeBox)->SetEnabled(checked);
    }
    // The resets box is enabled while box 3 or box 6 is ticked. Its tick and its bit are left as
    // they are.
    if (t == kAutomationBox || t == kStatisticsBox)
        Box(boxes, kResetsBox)
            ->SetEnabled(Box(boxes, kAutomationBox)->Checked() || Box(boxes, kStatisticsBox)->Checked());
    UpdateSelectAllBox(row);
}

void TForm_Param_Filtrage::PF_1Click(TObject* Sender)
{
    const int row = RowOf(Sender);
    if (loading_ || row < 0)
        return;
    // Right A is the box FormCloseQuery looks for to decide whether the dialog may close.
    core::WriteBit8(core::RightsRecord(row), kFilteringItem, rows_[static_cast<std::size_t>(row)].filtering->Checked());
    UpdateSelectAllBox(row);
}

void TForm_Param_Filtrage::TransClick(TObject* Sender)
{
    const int row = RowOf(Sender);
    if (loading_ || row < 0)
        return;
    core::WriteBit8(core::RightsRecord(row), kTransmissionItem,
                    rows_[static_cast<std::size_t>(row)].transmission->Checked());
    UpdateSelectAllBox(row);
}

void TForm_Param_Filtrage::U1_toutClick(TObject* Sender)
{
    const int row = RowOf(Sender);
    if (loading_ || row < 0)
        return;
    const Row& r = rows_[static_cast<std::size_t>(row)];
    const bool checked = r.all->Checked();
    // With the guard on, setting each box does not run its own handler; the whole record is
    // written at once below instead.
    loading_ = true;
    ForEachSummarisedBox(r, [&](TCheckBox* b) { b->SetChecked(checked); });
    // The dependent boxes follow the same state: enabled when everything is ticked and disabled
    // when everything is cleared.
    Box(r.utilisation.data(), kEditScreensBox)->SetEnabled(checked);
    Box(r.supervision.data(), kAcknowledgeBox)->SetEnabled(checked);
    Box(r.supervision.data(), kResetsBox)->SetEnabled(checked);
    loading_ = false;
    std::uint8_t* rec = core::RightsRecord(row);
    // Ticked copies the fixed full-rights record, and unticked zeroes every byte, including items
    // that the summary skips.
    if (checked)
        std::memcpy(rec, kEveryRight, core::kRightsRecordSize);
    else
        std::memset(rec, 0, core::kRightsRecordSize);
}

void TForm_Param_Filtrage::CheckBox1Click(TObject* Sender)
{
    const int row = RowOf(Sender);
    if (loading_ || row < 0 || row >= core::kUserCount)
        return;
    const Row& r = rows_[static_cast<std::size_t>(row)];
    // Ticked shows the code in clear, since '\0' means no masking character; unticked hides each
    // character behind '#'. The stored code is then loaded into the edit again.
    r.code->SetPasswordChar(r.clear->Checked() ? '\0' : '#');
    r.code->SetText(core::FormatCode5(core::UserCode(row)));
}

void TForm_Param_Filtrage::VWKButton1Click(TObject*)
{
    // Close goes through FormCloseQuery, so this button is refused in the same way as the close
    // box.
    Close();
}

// Ok and the close box alike: the editor stays open while no row keeps the
// right to open it, since nobody could reach it again.
void TForm_Param_Filtrage::FormCloseQuery(TObject*, bool& CanClose)
{
    // A row whose filtering box is null counts as not keeping the right.
    const bool reachable =
        std::any_of(rows_.begin(), rows_.end(), [](const Row& r) { return r.filtering && r.filtering->Checked(); });
    if (reachable)
        return;
    MessageBox(Txt("Erreur de configuration :\n - Au moins un utilisateur doit avoir l'accès aux paramètres de "
                   "filtrage"),
               kBoxCaption, MB_OK | MB_ICONERROR);
    // Refusing the close keeps the dialog open, and its edits stay in the image.
    CanClose = false;
}

} // namespace shell
