#include <cstdio>

int main()
{
    std::puts("VERDA-C: the program shell is not built yet.");
    return 0;
}
