// The edit held until its entry is whole (WholeEntry.h), on a badge-like
// masked field: the keys store nothing; leaving the edit or Enter hands the
// whole entry to the store once, after which the edit's own exit runs; an
// incomplete entry is refused; Escape leaves nothing to store; text set in
// code goes to the edit's own handler at once.
#include "MaskEditFixture.h"

#include "platform/controls/WholeEntry.h"

using namespace testctl;

namespace {

struct HeldEntryFixture : MaskEditFixture {
    std::vector<std::string> exits;

    void SetUp() override
    {
        MaskEditFixture::SetUp();
        ed->OnExit = [this](TObject*) { exits.push_back(ed->EditText()); };
        Start("00000;0;_", "65535", 0);
        StoreWhenWhole(ed);
        other->SetFocus();
        changes.clear();
        exits.clear();
    }
    // The whole text replaced by keys, the edit keeping the focus.
    void TypeOver(const char* keys)
    {
        ed->SetFocus();
        ed->SelectAll();
        win->Key(VK_DELETE);
        win->Type(keys);
    }
};

} // namespace

TEST_F(HeldEntryFixture, TheKeysStoreNothingUntilTheEditIsLeft)
{
    TypeOver("1234");
    EXPECT_TRUE(changes.empty()) << "a cleared field and the first digits are no value";
    win->Type("5");
    EXPECT_TRUE(changes.empty());
    other->SetFocus();
    EXPECT_EQ(changes, (std::vector<std::string>{"12345"}));
    EXPECT_EQ(exits, (std::vector<std::string>{"12345"})) << "the edit's own exit runs after the store";
    // Entered and left again without a key: nothing more.
    ed->SetFocus();
    other->SetFocus();
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(HeldEntryFixture, EnterHandsTheWholeEntryAndRefusesAnIncompleteOne)
{
    TypeOver("7");
    EXPECT_THROW(win->Key(VK_RETURN, {}, "\r"), EDBEditError);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(ed->Focused());
    win->Type("0000");
    win->Key(VK_RETURN, {}, "\r");
    EXPECT_EQ(changes, (std::vector<std::string>{"70000"}));
    other->SetFocus();
    EXPECT_EQ(changes.size(), 1u) << "the entry was handed over once";
}

TEST_F(HeldEntryFixture, EscapeLeavesNothingToStore)
{
    TypeOver("7");
    EXPECT_THROW(other->SetFocus(), EDBEditError);
    win->Key(VK_ESCAPE);
    EXPECT_EQ(ed->EditText(), "65535");
    other->SetFocus();
    EXPECT_TRUE(changes.empty());
}

TEST_F(HeldEntryFixture, TextSetInCodeGoesToTheHandlerAtOnce)
{
    ed->SetText("00042");
    EXPECT_EQ(changes, (std::vector<std::string>{"00042"}));
    // A store of its own: the store takes the entry, the edit's handler
    // the text set in code.
    std::vector<std::string> names;
    TMaskEdit* name = Make<TMaskEdit>(&root, &root, "name", 10, 70, 150, 21);
    name->OnChange = [&](TObject*) { names.push_back("own " + name->Text()); };
    StoreWhenWhole(name, [&](TObject*) { names.push_back("store " + name->Text()); });
    name->SetText("Jean");
    name->SetFocus();
    name->SelectAll();
    win->Type("Paul");
    ed->SetFocus();
    EXPECT_EQ(names, (std::vector<std::string>{"own Jean", "store Paul"}));
}
