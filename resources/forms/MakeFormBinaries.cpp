// form_binaries OUT: writes OUT, a C++ source holding every built-in form
// description in the binary form the reader takes, converted from its text
// by the program's own ObjectTextToBinary. The build runs it, so that a
// form made for the first time reads its description without parsing it;
// a description that does not parse stops the build.
#include "platform/rtl/Stream.h"
#include "platform/stream/TextFormat.h"
#include "resources/forms/FormDescriptions.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>

namespace {

constexpr int kBytesPerLine = 24;

} // namespace

int main(int argc, char** argv)
{
    using namespace platform;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.cpp\n", argv[0]);
        return 2;
    }
    std::ostringstream body, table;
    body << "// Made by form_binaries (resources/forms/MakeFormBinaries.cpp) from the built-in form texts.\n"
            "#include \"resources/forms/FormDescriptions.h\"\n\nnamespace resources {\nnamespace {\n\n";
    int index = 0;
    for (const resources::FormDescriptionFile* f = resources::kFormDescriptionFiles; f->FileName; ++f, ++index) {
        const AnsiString text = Utf8ToAnsi(resources::FormDescriptionText(*f));
        TMemoryStream bin;
        try {
            ObjectTextToBinary(text, &bin);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", f->FileName, e.what());
            return 1;
        }
        body << "// " << f->FileName << "\nconst unsigned char kBinary" << index << "[] = {";
        const std::vector<unsigned char>& bytes = bin.Bytes();
        for (std::size_t i = 0; i < bytes.size(); ++i)
            body << (i % kBytesPerLine == 0 ? "\n    " : " ") << unsigned(bytes[i]) << ',';
        body << "\n};\n\n";
        table << "    {\"" << resources::DescribedClassName(text) << "\", kBinary" << index << ", sizeof kBinary"
              << index << "},\n";
    }
    body << "} // namespace\n\nextern const FormDescriptionBinary kFormDescriptionBinaries[] = {\n"
         << table.str() << "    {nullptr, nullptr, 0},\n};\n\n} // namespace resources\n";
    std::ofstream out(argv[1], std::ios::binary);
    out << body.str();
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: cannot write\n", argv[1]);
        return 1;
    }
    return 0;
}
