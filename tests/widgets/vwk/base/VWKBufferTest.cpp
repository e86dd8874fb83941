/*
 * Tests a stack of opaque item pointers whose size and release are decided by two handlers the
 * owner sets, here a fixture that stores length-prefixed texts. Put pushes and Get pops the newest
 * item, while a node walk visits items from oldest to newest. MaxEntries bounds the stack: in
 * CircleMode a full stack drops items through the release handler, and otherwise it refuses the
 * new one. The stream form is a 4-byte little-endian header length, the header text, then a 4-byte
 * size and the bytes of each item. A stream that fails to load leaves the current items untouched.
 */
#include "testkit/TempDir.h"
#include "widgets/vwk/base/VWKDynLIFOBuffer.h"

#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <vector>

using namespace widgets;
using platform::AnsiString;
using platform::TMemoryStream;

namespace {

// Items are short texts on the heap behind their length byte, so that an
// item read back from a stream still tells its size; the fixture counts
// releases.
struct Stack {
    std::vector<AnsiString> released; // outlives the buffer, which releases into it
    TVWKDynLIFOBuffer buffer;

    Stack()
    {
        // Size is the length byte plus the text, e.g. "trois" gives 1 + 5 = 6.
        buffer.OnGetItemSize = [](platform::TObject*, void* item, int& size) {
            size = 1 + *static_cast<unsigned char*>(item);
        };
        // Called for items the buffer drops, clears or refuses while loading; Get hands its item
        // to the caller without calling this.
        buffer.OnDestroyItem = [this](platform::TObject*, void* item) {
            released.push_back(Text(item));
            std::free(item);
        };
    }
    // The first byte holds the length, so texts must stay under 256 characters; no terminating
    // zero is stored.
    static void* Item(const char* s)
    {
        const std::size_t n = std::strlen(s);
        auto* p = static_cast<unsigned char*>(std::malloc(n + 1));
        p[0] = static_cast<unsigned char>(n);
        std::memcpy(p + 1, s, n);
        return p;
    }
    // Reads the length byte, then exactly that many characters.
    static AnsiString Text(void* item)
    {
        const auto* p = static_cast<unsigned char*>(item);
        return AnsiString(reinterpret_cast<const char*>(p + 1), p[0]);
    }
    // Brackets every item, so an empty text still shows as "[]" and the order of items stays
    // visible.
    AnsiString Walk()
    {
        AnsiString r;
        TVWKBufferNode node = nullptr;
        for (buffer.FirstNode(node); !buffer.EOFBuffer(node); buffer.NextNode(node))
            r += "[" + Text(buffer.GetItem(node)) + "]";
        return r;
    }
};

// Low byte first, e.g. 23 gives bytes 0x17, 0, 0, 0.
AnsiString Le32(std::uint32_t v)
{
    return AnsiString{char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
}

// A length of 23 followed by the 23 header bytes, including the trailing zero.
const AnsiString kHeader = Le32(23) + AnsiString("@VWKBufferStream-V0.1@\0", 23);

} // namespace

TEST(VWKDynLIFOBuffer, StackOrderAndLimits)
{
    Stack s;
    EXPECT_TRUE(s.buffer.isEmpty());
    EXPECT_EQ(s.buffer.Get(), nullptr);
    for (const char* t : {"a", "b", "c", "d"})
        EXPECT_TRUE(s.buffer.Put(Stack::Item(t)));
    EXPECT_EQ(s.Walk(), "[a][b][c][d]"); // oldest first
    // Get removes the newest item and gives ownership to the caller, which frees it; released
    // stays empty.
    void* top = s.buffer.Get();
    EXPECT_EQ(Stack::Text(top), "d");
    std::free(top);
    EXPECT_EQ(s.buffer.Count(), 3);
    EXPECT_FALSE(s.buffer.isFull());

    s.buffer.MaxEntries = 3;
    // Full once Count reaches MaxEntries: 3 of 3.
    EXPECT_TRUE(s.buffer.isFull());
    EXPECT_TRUE(s.buffer.Put(Stack::Item("e"))); // circle mode drops the oldest
    EXPECT_EQ(s.Walk(), "[b][c][e]");
    EXPECT_EQ(s.released, std::vector<AnsiString>{"a"});

    s.buffer.CircleMode = false;
    void* refused = Stack::Item("f");
    // Not in circle mode, a full stack refuses, and the item stays the caller's to free.
    EXPECT_FALSE(s.buffer.Put(refused));
    EXPECT_EQ(s.Walk(), "[b][c][e]");
    std::free(refused);

    // Lowering the bound below the count: the next Put releases all three items, newest first,
    // before storing g, not just the oldest.
    s.buffer.MaxEntries = 1;
    s.buffer.CircleMode = true;
    EXPECT_TRUE(s.buffer.Put(Stack::Item("g")));
    EXPECT_EQ(s.Walk(), "[g]");
    EXPECT_EQ(s.released, (std::vector<AnsiString>{"a", "e", "c", "b"})); // cleared from the top

    s.buffer.Clear();
    EXPECT_EQ(s.buffer.Count(), 0);
    EXPECT_TRUE(s.buffer.isEmpty());

    s.buffer.BeginUpdate();
    s.buffer.BeginUpdate();
    s.buffer.EndUpdate();
    // Two BeginUpdate calls need two EndUpdate calls; the extra third EndUpdate still leaves the
    // buffer not updating.
    EXPECT_TRUE(s.buffer.Updating());
    s.buffer.EndUpdate();
    s.buffer.EndUpdate();
    EXPECT_FALSE(s.buffer.Updating());
}

TEST(VWKBuffer, StreamFormIsByteExact)
{
    Stack s;
    for (const char* t : {"un", "", "trois"})
        s.buffer.Put(Stack::Item(t));
    TMemoryStream m;
    s.buffer.SaveToStream(&m);
    // Oldest first: size 3 with length 2 and "un"; size 1 with a single zero length byte for the
    // empty text; size 6 with length 5 and "trois".
    EXPECT_EQ(m.DataString(), kHeader + Le32(3) + "\x02un" + Le32(1) + AnsiString(1, '\0') + Le32(6) + "\x05trois");

    Stack t;
    t.buffer.Put(Stack::Item("old"));
    m.SetPosition(0);
    // Loading replaces the contents: "old" is released and the saved items come back in their
    // saved order.
    t.buffer.LoadFromStream(&m);
    EXPECT_EQ(t.Walk(), "[un][][trois]");
    EXPECT_EQ(t.released, std::vector<AnsiString>{"old"});

    // Without a size handler every item is stored with size 0.
    TVWKDynLIFOBuffer plain;
    plain.Put(Stack::Item("x"));
    TMemoryStream p;
    plain.SaveToStream(&p);
    // The header, then a single size field of 0 with no item bytes after it.
    EXPECT_EQ(p.DataString(), kHeader + Le32(0));
}

TEST(VWKBuffer, ForeignOrBrokenStreamsLeaveTheBuffer)
{
    struct Case {
        const char* name;
        AnsiString stream;
        bool raises;
    };
    // The first two streams are quietly ignored; the rest are truncated or carry a size that reads
    // as -1 (0xFFFFFFFF), and raise EReadError.
    const Case cases[] = {
        {"other header", Le32(23) + AnsiString("@VWKBufferStream-V0.2@\0", 23) + Le32(1) + "x", false},
        {"empty header", Le32(0) + Le32(1) + "x", false},
        {"header beyond the stream", Le32(5000) + "@VWK", true},
        {"item beyond the stream", kHeader + Le32(1) + "x" + Le32(0x7FFFFFF0) + "abc", true},
        {"negative item size", kHeader + Le32(0xFFFFFFFF), true},
        {"item size cut short", kHeader + AnsiString("\x01\x00", 2), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stack s;
        s.buffer.Put(Stack::Item("keep"));
        platform::TStringStream in(c.stream);
        if (c.raises)
            EXPECT_THROW(s.buffer.LoadFromStream(&in), platform::EReadError);
        else
            s.buffer.LoadFromStream(&in);
        // Even when a first item was read before the failure, as in the item-beyond case, nothing
        // is committed and nothing is released.
        EXPECT_EQ(s.Walk(), "[keep]");
        EXPECT_TRUE(s.released.empty());
    }
}

TEST(VWKBuffer, LoadingIntoABoundedStackReleasesWhatItRefuses)
{
    Stack s;
    for (const char* t : {"a", "b", "c"})
        s.buffer.Put(Stack::Item(t));
    TMemoryStream m;
    s.buffer.SaveToStream(&m);

    Stack t;
    t.buffer.MaxEntries = 2;
    t.buffer.CircleMode = false;
    m.SetPosition(0);
    // After a and b the stack is full and not circular, so c is refused and handed to the release
    // handler rather than kept.
    t.buffer.LoadFromStream(&m);
    EXPECT_EQ(t.Walk(), "[a][b]");
    ASSERT_EQ(t.released.size(), 1u);
    EXPECT_EQ(t.released[0], "c");
}

TEST(VWKBuffer, Files)
{
    testkit::TempDir dir;
    const std::string path = dir.File("buffer");
    Stack s;
    s.buffer.Put(Stack::Item("fichier"));
    s.buffer.SaveToFile(path);
    Stack t;
    t.buffer.LoadFromFile(path);
    EXPECT_EQ(t.Walk(), "[fichier]");
    std::remove(path.c_str());
    // Once the file is gone, loading raises EFOpenError.
    EXPECT_THROW(t.buffer.LoadFromFile(path), platform::EFOpenError);
}
