#pragma once
// What the fuzz targets share: scratch files for the readers that take a
// path, the offscreen Qt application for the readers that make bitmaps and
// windows, the registration of every class for the form streams, and the
// line between a refusal and a fault.

#include "platform/rtl/Exceptions.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Writes the data to a file of that name in the run's own temporary folder
// (made once, removed at exit); answers its path.
std::string WriteScratchFile(const char* name, const std::uint8_t* data, std::size_t size);
std::string ScratchPath(const char* name);

// An offscreen QApplication and the program's process-wide objects (the
// platform's, then the widget library's), made on first call.
void NeedGui();

// Every persistent class of the program, known by name to the form streams
// (generated from the headers, so that a new class is fuzzed without an
// edit here), and the registrations the program makes at start-up.
void RegisterAllClasses();
void RegisterListedClasses();

// Runs a read. A reader refuses bad input with one of the framework's
// exceptions: that is the expected outcome. Anything else that escapes
// (std::bad_alloc, std::out_of_range, a crash) is a fault the fuzzer reports.
template <class F>
bool Refused(F&& read)
{
    try {
        read();
        return false;
    } catch (const platform::Exception&) {
        return true;
    }
}

// A reader of bytes from the fuzzer's input, for targets that take their
// choices from the input's first bytes.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Empty() const { return pos_ >= size_; }
    std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    // The next n bytes (fewer at the end).
    const std::uint8_t* Take(std::size_t& n)
    {
        n = n < size_ - pos_ ? n : size_ - pos_;
        const std::uint8_t* p = data_ + pos_;
        pos_ += n;
        return p;
    }
    const std::uint8_t* Rest(std::size_t& n)
    {
        n = size_ - pos_;
        return Take(n);
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

} // namespace fuzz
