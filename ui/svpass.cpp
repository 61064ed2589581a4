/*
 * Prints one line saying the window is not built, then succeeds.
 */
#include <cstdio>

int main()
{
    std::puts("svpass: the window is not built yet; everything else was built.");
    return 0;
}
