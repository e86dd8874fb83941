// Ini files: parsed when opened, then every value read as each type and
// the first section loaded into a font's published properties.
#include "fuzz/support/FuzzSupport.h"
#include "platform/gdi/Font.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/Strings.h"
#include "widgets/vwk/base/VWKIniCtrl.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::NeedGui();
    // Constructing the TIniFile over the scratch file parses it, so even an input with no sections
    // reaches the parser.
    platform::TIniFile ini(fuzz::WriteScratchFile("fuzz.ini", data, size));
    platform::TStringList sections, names;
    ini.ReadSections(&sections);
    // At most 16 sections, and 16 names in each, are read, which bounds the work on inputs with
    // very many entries.
    for (int s = 0; s < sections.Count() && s < 16; ++s) {
        const platform::AnsiString section = sections.Strings(s);
        ini.ReadSection(section, &names);
        for (int i = 0; i < names.Count() && i < 16; ++i) {
            const platform::AnsiString name = names.Strings(i);
            // Every value is read as integer, bool and float, and only the date-time read below
            // goes through fuzz::Refused.
            ini.ReadInteger(section, name, 0);
            ini.ReadBool(section, name, false);
            ini.ReadFloat(section, name, 0);
            fuzz::Refused([&] { ini.ReadDateTime(section, name, 0); });
        }
        // Only the first section is loaded into a fresh font.
        if (s == 0) {
            platform::TFont font;
            fuzz::Refused([&] { widgets::VWKLoadObjectProperties(&ini, section, &font); });
        }
    }
    return 0;
}
