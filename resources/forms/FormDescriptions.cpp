/*
 * Reads the class name from a form description's first line, and joins a description's pieces into
 * one text.
 */
#include "resources/forms/FormDescriptions.h"

#include <cctype>

namespace resources {

using platform::AnsiString;

AnsiString DescribedClassName(const AnsiString& text)
{
    // Only leading whitespace is skipped. Text that is all whitespace gives npos, and every
    // keyword test then fails, so the result is empty.
    std::size_t i = text.find_first_not_of(" \t\r\n");
    for (const char* word : {"object", "inherited", "inline"}) {
        const AnsiString w = word;
        if (i != AnsiString::npos && text.compare(i, w.size(), w) == 0) {
            const std::size_t colon = text.find(':', i);
            const std::size_t end = text.find_first_of("\r\n", i);
            // The colon must be on the first line. "object X\r\n..." gives empty, whereas "object
            // A_propos: TForm_A_propos\r\n" goes on to read "TForm_A_propos".
            if (colon == AnsiString::npos || (end != AnsiString::npos && colon > end))
                return {};
            std::size_t b = text.find_first_not_of(' ', colon + 1);
            std::size_t e = b;
            // The name ends at the first character that is neither alphanumeric nor an underscore;
            // if that is the very first one, the result is empty.
            while (e < text.size() && (std::isalnum(static_cast<unsigned char>(text[e])) || text[e] == '_'))
                ++e;
            return b == AnsiString::npos ? AnsiString() : text.substr(b, e - b);
        }
    }
    return {};
}

std::string FormDescriptionText(const FormDescriptionFile& file)
{
    std::string text;
    // Pieces end at a null pointer, so an entry whose list holds only the null gives an empty
    // text.
    for (const char* const* p = file.Pieces; *p; ++p)
        text += *p;
    return text;
}

} // namespace resources
