// Dragging a control onto another inside a form: automatic drag, the
// threshold, OnDragOver states and acceptance, OnDragDrop, OnEndDrag, and
// a drag started by code with a drag object of its own.
#include "platform/controls/DragDrop.h"
#include "FormTestKit.h"
#include "platform/controls/GraphicControl.h"

#include <gtest/gtest.h>

using namespace formtest;

namespace {

// A windowless-style graphic control used as the drag source; it logs no clicks of its own.
class TPicture : public TGraphicControl {
    V_CLASS(TPicture, TGraphicControl)
public:
    explicit TPicture(TComponent* owner) : TGraphicControl(owner) {}
};

// The icon is an automatic-drag source, the bin accepts drops and the wall refuses them; every
// handler appends to log, so a test compares the whole sequence.
struct DragFixture {
    std::vector<std::string> log;
    std::unique_ptr<TForm> form;
    TPicture* icon = nullptr;    // the source
    TTestButton* bin = nullptr;  // accepts
    TTestButton* wall = nullptr; // refuses

    DragFixture()
    {
        // Called both here and in the destructor so that mouse and drag state never carries over
        // between tests.
        ResetMouseInput();
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(0, 0, 400, 200);
        icon = new TPicture(form.get());
        icon->SetName("Icone");
        icon->SetBounds(10, 10, 32, 32);
        icon->SetParent(form.get());
        icon->SetDragMode(dmAutomatic);
        bin = make("Corbeille", 200);
        wall = make("Mur", 300);
        bin->OnDragOver = [this](TObject*, TObject* src, int x, int y, TDragState st, bool& accept) {
            // The state is logged as a number: the tests expect 0 on entering, 2 while moving
            // inside and 1 on leaving.
            log.push_back("Corbeille.OnDragOver(" + name(src) + "," + std::to_string(st) + ")");
            accept = true;
        };
        bin->OnDragDrop = [this](TObject*, TObject* src, int x, int y) {
            log.push_back("Corbeille.OnDragDrop(" + name(src) + "," + std::to_string(x) + "," + std::to_string(y) +
                          ")");
        };
        wall->OnDragOver = [this](TObject*, TObject* src, int, int, TDragState st, bool& accept) {
            log.push_back("Mur.OnDragOver(" + std::to_string(st) + ")");
            accept = false;
        };
        wall->OnDragDrop = [this](TObject*, TObject*, int, int) { log.push_back("Mur.OnDragDrop"); };
        icon->OnStartDrag = [this](TObject*, TDragObject*&) { log.push_back("Icone.OnStartDrag"); };
        icon->OnEndDrag = [this](TObject*, TObject* target, int x, int y) {
            log.push_back("Icone.OnEndDrag(" + name(target) + ")");
        };
        icon->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) {
            log.push_back("Icone.OnMouseDown");
        };
        form->AfterConstruction();
        form->Show();
    }
    ~DragFixture() { ResetMouseInput(); }
    TTestButton* make(const char* n, int left)
    {
        auto* b = new TTestButton(form.get());
        b->SetName(n);
        b->SetBounds(left, 10, 60, 60);
        b->SetParent(form.get());
        return b;
    }
    // Gives a component's Name, "objet" for a non-component and "nil" for null; OnEndDrag shows
    // "nil" when nothing took the drop.
    static std::string name(TObject* o)
    {
        auto* c = dynamic_cast<TComponent*>(o);
        return c ? std::string(c->Name()) : std::string(o ? "objet" : "nil");
    }
    // Converts a control's client point to a point relative to the form's Left and Top, the
    // coordinates the mouse helpers take.
    TPoint at(TControl* c, int x, int y) const
    {
        const TPoint s = c->ClientToScreen({x, y});
        return {s.X - form->Left(), s.Y - form->Top()};
    }
};

} // namespace

TEST(DragDrop, AutomaticDragDroppedOnATargetThatAccepts)
{
    DragFixture f;
    // With dmAutomatic the press itself starts the drag and raises OnStartDrag instead of
    // OnMouseDown.
    MouseButtonDown(f.form.get(), f.at(f.icon, 5, 5), mbLeft, {});
    EXPECT_TRUE(f.icon->Dragging());
    EXPECT_EQ(f.log, std::vector<std::string>{"Icone.OnStartDrag"}) << "the press raises no OnMouseDown";
    // Within the threshold nothing is asked yet.
    MouseMoveTo(f.form.get(), f.at(f.icon, 7, 7), {});
    EXPECT_FALSE(DragActive());
    // Over the wall (refuses), then the bin (accepts).
    MouseMoveTo(f.form.get(), f.at(f.wall, 10, 10), {});
    MouseMoveTo(f.form.get(), f.at(f.wall, 12, 10), {});
    MouseMoveTo(f.form.get(), f.at(f.bin, 10, 10), {});
    MouseMoveTo(f.form.get(), f.at(f.bin, 20, 15), {});
    MouseButtonUp(f.form.get(), f.at(f.bin, 20, 15), mbLeft, {});
    EXPECT_FALSE(f.icon->Dragging());
    const std::vector<std::string> want{
        "Icone.OnStartDrag",
        "Mur.OnDragOver(0)",
        "Mur.OnDragOver(2)",
        "Mur.OnDragOver(1)",
        "Corbeille.OnDragOver(Icone,0)",
        "Corbeille.OnDragOver(Icone,2)",
        "Corbeille.OnDragOver(Icone,2)",
        "Corbeille.OnDragDrop(Icone,20,15)",
        "Icone.OnEndDrag(Corbeille)",
    };
    EXPECT_EQ(f.log, want);
}

TEST(DragDrop, DropOnARefusingTargetOrWithoutMovingDropsNothing)
{
    DragFixture f;
    MouseButtonDown(f.form.get(), f.at(f.icon, 5, 5), mbLeft, {});
    MouseMoveTo(f.form.get(), f.at(f.wall, 10, 10), {});
    MouseButtonUp(f.form.get(), f.at(f.wall, 10, 10), mbLeft, {});
    // The wall refused, so the drag ends with no target and the wall's OnDragDrop is never called.
    EXPECT_EQ(f.log.back(), "Icone.OnEndDrag(nil)");
    EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "Mur.OnDragDrop"), 0);

    f.log.clear();
    MouseButtonDown(f.form.get(), f.at(f.icon, 5, 5), mbLeft, {});
    // Press and release on the spot: no target is asked, and the drag ends with nil.
    MouseButtonUp(f.form.get(), f.at(f.icon, 5, 5), mbLeft, {});
    EXPECT_EQ(f.log, (std::vector<std::string>{"Icone.OnStartDrag", "Icone.OnEndDrag(nil)"}));
    // A control without OnDragOver refuses.
    f.log.clear();
    MouseButtonDown(f.form.get(), f.at(f.icon, 5, 5), mbLeft, {});
    // The form point (150,150) lies below all the controls, on a control with no OnDragOver.
    MouseMoveTo(f.form.get(), {150, 150}, {});
    MouseButtonUp(f.form.get(), {150, 150}, mbLeft, {});
    EXPECT_EQ(f.log.back(), "Icone.OnEndDrag(nil)");
}

TEST(DragDrop, DragStartedByCodeWithItsOwnObject)
{
    DragFixture f;
    f.icon->SetDragMode(dmManual);
    TDragObject own;
    // The object set in OnStartDrag replaces the control as the source passed to OnDragDrop.
    f.icon->OnStartDrag = [&](TObject*, TDragObject*& obj) { obj = &own; };
    TObject* received = nullptr;
    f.bin->OnDragDrop = [&](TObject*, TObject* src, int, int) { received = src; };
    MouseMoveTo(f.form.get(), f.at(f.icon, 5, 5), {});
    MouseButtonDown(f.form.get(), f.at(f.icon, 5, 5), mbLeft, {});
    EXPECT_FALSE(f.icon->Dragging()) << "dmManual: a press is a press";
    EXPECT_EQ(f.log.back(), "Icone.OnMouseDown");
    // true starts the drag at once, skipping the threshold, so DragActive is already set.
    f.icon->BeginDrag(true);
    EXPECT_TRUE(DragActive()) << "immediate";
    MouseMoveTo(f.form.get(), f.at(f.bin, 5, 5), {});
    MouseButtonUp(f.form.get(), f.at(f.bin, 5, 5), mbLeft, {});
    EXPECT_EQ(received, &own);
    // EndDrag from code without dropping.
    f.icon->BeginDrag(true);
    MouseMoveTo(f.form.get(), f.at(f.bin, 5, 5), {});
    received = nullptr;
    // false ends the drag without dropping, so the bin, though accepting and under the mouse,
    // receives nothing.
    f.icon->EndDrag(false);
    EXPECT_FALSE(f.icon->Dragging());
    EXPECT_EQ(received, nullptr);
}
