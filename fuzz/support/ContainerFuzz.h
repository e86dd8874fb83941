#pragma once
// The stored formats of a container kind, for that kind's fuzz target. The
// input's first byte chooses what the rest is: the container stream without
// or with its position table, a container file (read whole, then one item
// of it on demand, as a list whose source is a file reads it), or one item
// alone. What was read is then written back, as the program would save it.

#include "fuzz/support/FuzzSupport.h"
#include "widgets/vwk/base/VWKCustomContainer.h"

namespace fuzz {

template <class Container>
int FuzzContainer(const std::uint8_t* data, std::size_t size, const char* fileName)
{
    NeedGui();
    Input in(data, size);
    const std::uint8_t mode = in.Byte();
    std::size_t n = 0;
    const std::uint8_t* p = in.Rest(n);
    Container list(nullptr);
    list.SetDefaultCompressed(mode & 4);
    platform::TMemoryStream stream;
    stream.Write(p, static_cast<std::int64_t>(n));
    stream.SetPosition(0);
    const bool refused = Refused([&] {
        switch (mode % 4) {
        case 0: list.LoadFromStream(&stream); break;
        case 1: list.ReadData(&stream, true); break;
        case 2: {
            const std::string path = WriteScratchFile(fileName, p, n);
            Refused([&] { list.LoadFromFile(path); });
            int count = 0;
            widgets::TVWKPositionList positions;
            const auto kind = widgets::VWKListGetFileType(path, count, &positions);
            Container other(nullptr);
            auto* item = other.GetItem(other.Add());
            widgets::VWKListGetItemFromFile(path, kind, (mode & 8) ? nullptr : &positions, item,
                                            (mode >> 4) % (count > 0 ? count : 1));
            break;
        }
        default: list.GetItem(list.Add())->LoadFromStream(&stream); break;
        }
    });
    if (!refused) {
        platform::TMemoryStream out;
        list.SaveToStream(&out);
    }
    return 0;
}

} // namespace fuzz
