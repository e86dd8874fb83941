#pragma once
// The descriptions of the program's forms and frames, built into the
// program from resources/forms/*.form (UTF-8 files, one per form class):
// their texts, and the binary form the program reads.

#include "platform/sys/Cp1252.h"

#include <cstddef>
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

// A description in the binary form the reader takes, made from its text
// when the program is built (resources/forms/MakeFormBinaries.cpp): a form
// made for the first time reads it without parsing the text.
struct FormDescriptionBinary {
    const char* ClassName; // "TForm_A_propos"
    const unsigned char* Data;
    std::size_t Size;
};

// Every description in the binary form, in the order of the texts, ended by
// an entry whose ClassName is null.
extern const FormDescriptionBinary kFormDescriptionBinaries[];

// Registers every description under its class, in the binary form, once.
void RegisterFormDescriptions();

} // namespace resources
