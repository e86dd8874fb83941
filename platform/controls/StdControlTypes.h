#pragma once
// Kinds shared by the standard controls (alignment of a caption, its
// vertical place, bevels, borders, the three states of a check box), their
// names for the streaming, and the accelerator test of captions.

#include "platform/controls/BorderStyle.h"
#include "platform/rtl/Set.h"
#include "platform/sys/Cp1252.h"

namespace platform {

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TTextLayout { tlTop, tlCenter, tlBottom };
enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
// How an item of a list or combo box is to be drawn.
enum TOwnerDrawStateItem {
    odSelected,
    odGrayed,
    odDisabled,
    odChecked,
    odFocused,
    odDefault,
    odHotLight,
    odInactive,
    odNoAccel,
    odNoFocusRect,
    odReserved1,
    odReserved2,
    odComboBoxEdit,
};
using TOwnerDrawState = TSet<TOwnerDrawStateItem>;

// Names the kinds above for the streaming; done once.
void DefineStdControlTypes();

// Whether Key (any case) is the character that follows a single "&" in
// Caption ("&&" stands for an ampersand).
bool IsAccel(char Key, const AnsiString& Caption);

} // namespace platform
