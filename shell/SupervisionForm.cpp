/*
 * Keeps the form pointer and the bound form class as plain globals. Binding replaces any class
 * bound before, and reading returns null until a class is bound.
 */
#include "shell/SupervisionForm.h"

namespace shell {

ISupervisionForm* SupervisionForm = nullptr;

namespace {

platform::TClass boundClass = nullptr;

} // namespace

void BindSupervisionForm(platform::TClass formClass)
{
    boundClass = formClass;
}

platform::TClass BoundSupervisionForm()
{
    return boundClass;
}

} // namespace shell
