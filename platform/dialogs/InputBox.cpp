/*
 * Asks for a line of text through RunDialog. InputQuery changes Value only when the user accepts,
 * so InputBox returns ADefault on a cancel.
 */
#include "platform/dialogs/InputBox.h"

#include "platform/dialogs/DialogRequest.h"

namespace platform {

bool InputQuery(const AnsiString& ACaption, const AnsiString& APrompt, AnsiString& Value)
{
    TDialogRequest r;
    r.Kind = TDialogKind::Input;
    r.Title = ACaption;
    r.Prompt = APrompt;
    r.Value = Value;
    TDialogAnswer a = RunDialog(r);
    if (!a.Accepted)
        return false;
    Value = a.Text;
    return true;
}

AnsiString InputBox(const AnsiString& ACaption, const AnsiString& APrompt, const AnsiString& ADefault)
{
    AnsiString value = ADefault;
    InputQuery(ACaption, APrompt, value);
    return value;
}

} // namespace platform
