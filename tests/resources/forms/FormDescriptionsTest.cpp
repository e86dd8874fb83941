// The form descriptions built into the program: each is its file byte for
// byte, every file is there, and no piece is longer than one literal a
// compiler must take; the binary form the program reads is what the
// program's converter makes of each text.
#include "resources/forms/FormDescriptions.h"

#include "platform/rtl/Stream.h"
#include "platform/stream/TextFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

TEST(FormDescriptions, BuiltInTextsAreTheFilesByteForByte)
{
    namespace fs = std::filesystem;
    std::set<std::string> onDisk, builtIn;
    for (const auto& entry : fs::directory_iterator(VELTRIX_FORMS_DIR))
        if (entry.path().extension() == ".form")
            onDisk.insert(entry.path().filename().string());
    ASSERT_FALSE(onDisk.empty());
    std::size_t longest = 0;
    for (const resources::FormDescriptionFile* f = resources::kFormDescriptionFiles; f->FileName; ++f) {
        builtIn.insert(f->FileName);
        std::ifstream in(fs::path(VELTRIX_FORMS_DIR) / f->FileName, std::ios::binary);
        const std::string file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(resources::FormDescriptionText(*f), file) << f->FileName;
        for (const char* const* p = f->Pieces; *p; ++p)
            EXPECT_LE(std::strlen(*p), 65535u) << f->FileName;
        longest = std::max(longest, file.size());
    }
    EXPECT_EQ(builtIn, onDisk);
    // The largest description needs more than one piece, so the cutting is
    // exercised.
    EXPECT_GT(longest, 65535u);
}

TEST(FormDescriptions, BuiltInBinariesAreTheTextsConverted)
{
    const resources::FormDescriptionBinary* b = resources::kFormDescriptionBinaries;
    for (const resources::FormDescriptionFile* f = resources::kFormDescriptionFiles; f->FileName; ++f, ++b) {
        ASSERT_NE(b->ClassName, nullptr) << f->FileName;
        const platform::AnsiString text = platform::Utf8ToAnsi(resources::FormDescriptionText(*f));
        EXPECT_EQ(b->ClassName, resources::DescribedClassName(text)) << f->FileName;
        platform::TMemoryStream converted;
        platform::ObjectTextToBinary(text, &converted);
        EXPECT_EQ(std::vector<unsigned char>(b->Data, b->Data + b->Size), converted.Bytes()) << f->FileName;
    }
    EXPECT_EQ(b->ClassName, nullptr);
}
