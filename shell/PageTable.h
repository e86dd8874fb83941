#pragma once
// The 27 pages of the main window's two tab sets: what each tab opens, the
// text it writes into the message panel and the open-form code its form
// stores. The forms themselves live above the shell; the program binds each
// row to its form class and global pointer at start-up (app/), and a row
// without a binding opens nothing.
#include "platform/forms/Form.h"
#include "platform/rtti/TypeInfo.h"

#include <array>
#include <cstdint>

namespace shell {

enum class TabSet { Installation, Utilisation };

struct PageRow {
    TabSet set;
    int page;
    const char* tab;        // the tab's caption (UTF-8)
    const char* formClass;  // the page form's class
    const char* statusText; // message panel text (UTF-8)
    std::uint8_t code;      // open-form code; 0 for the forms that carry none
};

inline constexpr int kInstallationPages = 16;
inline constexpr int kUtilisationPages = 11;
extern const std::array<PageRow, kInstallationPages + kUtilisationPages> kPageRows;

// Utilisation pages with effects of their own.
inline constexpr int kMiscPage = 7;
inline constexpr int kSupervisionPage = 8;
inline constexpr int kPhotoScreensPage = 9;
inline constexpr int kArchitecturePage = 10;

const PageRow* FindPageRow(TabSet set, int page);
// The row whose form carries this open-form code (codes 1-25, 27, 28).
const PageRow* FindPageRowByCode(std::uint8_t code);
const PageRow* FindPageRowByClass(platform::TClass cls);

// The form class of a row and its global pointer (null while the form does
// not exist). Binding a row again replaces the binding.
struct PageBinding {
    platform::TClass formClass = nullptr;
    platform::TForm** pointer = nullptr;
};
void BindPageForm(TabSet set, int page, platform::TClass formClass, platform::TForm** pointer);
template <class T>
void BindPageForm(TabSet set, int page, T** pointer)
{
    BindPageForm(set, page, T::StaticClass(), reinterpret_cast<platform::TForm**>(pointer));
}
void UnbindPageForms();
// The binding of a row; null when the row is not bound.
const PageBinding* FindBinding(TabSet set, int page);
const PageBinding* FindBindingByClass(platform::TClass cls);
// The form now open under an open-form code; null when none.
platform::TForm* PageFormOfCode(std::uint8_t code);

} // namespace shell
