// Face bevel widths, tool-button styles, the style reader of older streams
// and the multimedia button's face indices.
#include "widgets/vwk/graphics/VWKButtonBase.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Stream.h"
#include "platform/stream/Filer.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;

TEST(VWKButtonBase, BevelWidthAndToolStylesPerStyle)
{
    // One width per style, and whether the style counts as a tool button style.
    struct Row {
        TVWKUserButtonStyle Style;
        int Bevel;
        bool Tool;
    };
    const Row rows[] = {
        {ubsWin31, 3, false},       {ubsWin40, 2, false},    {ubsDelphi, 2, true},
        {ubsDelphiFlat, 2, true},   {ubsFlat, 1, true},      {ubsFlatUnColored, 1, false},
        {ubsNavigator, 2, true},    {ubsExplorer, 1, true},  {ubsExplorerColored, 1, true},
        {ubsIntegrated, 2, false},  {ubsCombo, 1, false},    {ubsOffice, 1, true},
        {ubsOfficeTransp, 1, true}, {ubsWin40Ext, 2, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(int(r.Style));
        // The state never changes the width.
        for (int s = 0; s < kVWKButtonStateCount; ++s)
            EXPECT_EQ(VWKGetButtonBevel(r.Style, TVWKButtonState(s)), r.Bevel);
        EXPECT_EQ(VWKIsXPToolButton(r.Style), r.Tool);
    }
}

namespace {

// Writes the name as an identifier to a memory stream, then reads it back with
// VWKButtonReadExtStyle.
void ReadStyle(const char* ident, TVWKUserButtonStyle& style, bool& themed)
{
    TMemoryStream stream;
    {
        TWriter w(&stream);
        w.WriteIdent(ident);
    }
    stream.SetPosition(0);
    TReader r(&stream);
    VWKButtonReadExtStyle(&r, style, themed);
}

} // namespace

TEST(VWKButtonBase, ReadsOldThemedStyleNames)
{
    struct Row {
        const char* Ident;
        TVWKUserButtonStyle Style;
        bool Themed;
    };
    const Row rows[] = {
        {"ubsWinXP", ubsWin40, true},    {"ubsWinXPCombo", ubsCombo, true},   {"ubsWinXPTool", ubsExplorer, true},
        {"ubsOffice", ubsOffice, false}, {"ubsWin40Ext", ubsWin40Ext, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Ident);
        // The outputs start with values no row expects, so every assertion shows that the reader
        // wrote them.
        TVWKUserButtonStyle style = ubsFlat;
        bool themed = false;
        ReadStyle(r.Ident, style, themed);
        EXPECT_EQ(style, r.Style);
        EXPECT_EQ(themed, r.Themed);
    }
    // A plain style name leaves a flag that was already set as it was.
    TVWKUserButtonStyle style = ubsFlat;
    bool themed = true;
    // The flag starts true here to show that a plain name never clears it.
    ReadStyle("ubsOffice", style, themed);
    EXPECT_TRUE(themed);
}

TEST(VWKButtonBase, UnknownStyleNameIsAReadErrorAndChangesNothing)
{
    TVWKUserButtonStyle style = ubsFlat;
    bool themed = false;
    // The read error leaves both outputs as they were before the call.
    EXPECT_THROW(ReadStyle("ubsBogus", style, themed), EReadError);
    EXPECT_EQ(style, ubsFlat);
    EXPECT_FALSE(themed);
}

TEST(VWKButtonBase, FaceIndices)
{
    // The first argument goes in the low 16 bits and the second in the high 16 bits: (3, 5) gives
    // 0x00050003, and -1 fills only the low half with 0xFFFF.
    EXPECT_EQ(VWKMMReturnFaceIndex(3, 5), 0x00050003);
    EXPECT_EQ(VWKMMReturnFaceIndex(-1, 0), 0x0000FFFF);
    EXPECT_EQ(std::uint32_t(VWKMMReturnFaceIndex(0, -2)), 0xFFFE0000u);

    TVWKButtonFaceIndex faces;
    for (int i = 0; i < kVWKButtonStateCount; ++i)
        faces.Entries[i] = {std::int16_t(i + 1), std::int16_t(10 * (i + 1))};
    TVWKButtonFaceIndex copy;
    VWKMMCopyFace(copy, faces);
    EXPECT_EQ(copy, faces);
    // VWKMMInitFace sets every entry to {0, 0}.
    VWKMMInitFace(copy);
    for (const auto& e : copy.Entries)
        EXPECT_EQ(e, (TVWKButtonFaceEntry{0, 0}));

    const TVWKButtonFaceEntry up = faces[bsUp], down = faces[bsDown], over = faces[bsMouseOver];

    TVWKButtonFaceIndex keep = faces;
    // Synchronize copies the up face to the disabled and default states, the mouse-over face to
    // drag-over, and the down face to the pressed-like states.
    VWKMMSynchronize(keep, true);
    EXPECT_EQ(keep[bsUp], up);
    EXPECT_EQ(keep[bsDisabledUp], up);
    EXPECT_EQ(keep[bsDefaultEd], up);
    EXPECT_EQ(keep[bsMouseOver], over);
    EXPECT_EQ(keep[bsDragOver], over);
    for (TVWKButtonState s : {bsDown, bsOptionSet, bsDropDownOpen, bsDisabledDown})
        EXPECT_EQ(keep[s], down);

    // Without KeepMouseOver a mouse-over face of its own is overwritten.
    VWKMMSynchronize(faces, false);
    EXPECT_EQ(faces[bsMouseOver], up);
    EXPECT_EQ(faces[bsDragOver], up);
}
