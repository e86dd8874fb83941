#pragma once
// The text descriptions of the program's forms and frames, built into the
// program from resources/forms/*.form (UTF-8 files, one per form class).

#include "platform/sys/Cp1252.h"

#include <string>

namespace resources {

struct FormDescriptionFile {
    const char* FileName; // "TFORM_A_PROPOS.form"
    // The file's text (UTF-8) in pieces, ended by a null: no single
    // literal may exceed what a compiler takes.
    const char* const* Pieces;
};

// The whole text of a description, its pieces joined.
std::string FormDescriptionText(const FormDescriptionFile& file);

// Every description, ended by an entry whose FileName is null.
extern const FormDescriptionFile kFormDescriptionFiles[];

// The class a description describes: the type of its first object
// ("object A_propos: TForm_A_propos" gives "TForm_A_propos"); empty when
// the text does not start with an object.
platform::AnsiString DescribedClassName(const platform::AnsiString& text);

// Registers every description under its class, converted to CP1252, once.
void RegisterFormDescriptions();

} // namespace resources
