/*
 * Registers the standard controls with the streaming in one pass: the enumeration names of each
 * group are defined first, then the classes of that group are registered, and the action classes
 * come last. A second call returns at once.
 */
#include "platform/controls/StdControls.h"

#include "platform/controls/ActionList.h"
#include "platform/controls/BitBtn.h"
#include "platform/controls/Button.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/DateTimePicker.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Gauge.h"
#include "platform/controls/GroupBox.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/MaskEdit.h"
#include "platform/controls/Memo.h"
#include "platform/controls/PageControl.h"
#include "platform/controls/Panel.h"
#include "platform/controls/ProgressBar.h"
#include "platform/controls/RadioButton.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/ScrollBox.h"
#include "platform/controls/StatusBar.h"
#include "platform/controls/TabControl.h"

namespace platform {

void RegisterStdControlClasses()
{
    // The flag is set before any work is done, so a later call, or one made again during
    // registration, returns without registering twice.
    static bool done = false;
    if (done)
        return;
    done = true;
    DefineStdControlTypes();
    DefineEditTypes();
    DefineScrollBarTypes();
    DefineGaugeTypes();
    DefineComboBoxTypes();
    DefineTabControlTypes();
    // Each group's enumeration names are defined ahead of its classes, as the bit button and memo
    // types are below.
    RegisterClasses<TLabel, TPanel, TGroupBox, TCheckBox, TRadioButton, TEdit, TScrollBar, TListBox, TProgressBar,
                    TStatusBar, TImage, TPageControl, TTabSheet>();
    RegisterClasses<TGauge, TScrollBox, TComboBox>();
    DefineBitBtnTypes();
    RegisterClasses<TButton, TBitBtn>();
    DefineMemoTypes();
    RegisterClasses<TMaskEdit, TMemo>();
    RegisterClasses<TDateTimePicker>();
    RegisterActionClasses();
}

} // namespace platform
