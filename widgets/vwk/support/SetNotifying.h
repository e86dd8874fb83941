#pragma once
// The notifying setter in one place: a value equal to the stored one changes
// nothing and tells no one; a different one is stored first and then
// announced, so that the listener already reads the new value.
//
//   void TVWKBevel::SetWidth(int Value) { SetNotifying(width_, Value, [this] { Change(); }); }
//
// Setters that check or clamp the value do so before the call; setters that
// have more to do between storing and announcing keep their own body.

#include <utility>

namespace widgets {

// Returns whether the value differed (and so was stored and announced).
template <class T, class V, class F>
bool SetNotifying(T& field, V&& value, F&& changed)
{
    if (field == value)
        return false;
    field = std::forward<V>(value);
    std::forward<F>(changed)();
    return true;
}

} // namespace widgets
