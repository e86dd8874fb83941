#pragma once
// Lists of custom colours kept as the values of one section of an ini file
// or of a registry key: lines of the form name=value.

#include "platform/rtl/Object.h"
#include "platform/rtl/Strings.h"

namespace widgets {

using platform::AnsiString;
using platform::TObject;
using platform::TStrings;

// Store is a TIniFile or a TRegIniFile; anything else does nothing. List
// is cleared and receives the section's lines.
void VWKLoadCustomColorList(TObject* Store, const AnsiString& Section, TStrings* List);
// Writes the value of every name of List (the first line with that name
// wins) into the section; lines without "=" are skipped and nothing is
// deleted from the section.
void VWKSaveCustomColorList(TObject* Store, const AnsiString& Section, TStrings* List);
void VWKLoadCustomColorFromIniFile(const AnsiString& FileName, const AnsiString& Section, TStrings* List);
void VWKSaveCustomColorToIniFile(const AnsiString& FileName, const AnsiString& Section, TStrings* List);

} // namespace widgets
