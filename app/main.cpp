#include <cstdio>

int main()
{
    std::puts("Veltrix: the main window is not built yet; nothing to show.");
    return 0;
}
