/*
 * Loads and saves colour lists through an ini file or a registry ini object. The file-name helpers
 * open an ini file for the one call and hand it to the same routines.
 */
#include "widgets/vwk/support/VwkutilsColorLists.h"

#include "platform/rtl/IniFiles.h"

namespace widgets {

using namespace platform;

namespace {

// Any other object, or null, gives null, so the callers do nothing.
TCustomIniFile* StoreOf(TObject* Store)
{
    if (auto* ini = dynamic_cast<TIniFile*>(Store))
        return ini;
    if (auto* reg = dynamic_cast<TRegIniFile*>(Store))
        return reg;
    return nullptr;
}

} // namespace

void VWKLoadCustomColorList(TObject* Store, const AnsiString& Section, TStrings* List)
{
    TCustomIniFile* store = StoreOf(Store);
    if (!store || !List)
        return;
    // The old lines go first, so afterwards the list holds only the section's values.
    List->Clear();
    store->ReadSectionValues(Section, List);
}

void VWKSaveCustomColorList(TObject* Store, const AnsiString& Section, TStrings* List)
{
    TCustomIniFile* store = StoreOf(Store);
    if (!store || !List)
        return;
    for (int i = 0; i < List->Count(); ++i) {
        const AnsiString line = List->Strings(i);
        const auto eq = line.find('=');
        if (eq == AnsiString::npos)
            continue;
        const AnsiString name = line.substr(0, eq);
        // The name is the text before the first "=", and Values looks it up again. So with two
        // lines named Custom1, both writes use the first line's value.
        store->WriteString(Section, name, List->Values(name));
    }
}

void VWKLoadCustomColorFromIniFile(const AnsiString& FileName, const AnsiString& Section, TStrings* List)
{
    TIniFile ini(FileName);
    VWKLoadCustomColorList(&ini, Section, List);
}

void VWKSaveCustomColorToIniFile(const AnsiString& FileName, const AnsiString& Section, TStrings* List)
{
    TIniFile ini(FileName);
    VWKSaveCustomColorList(&ini, Section, List);
}

} // namespace widgets
