// Stands in for the crash reporter in tests: runs until killed, or exits at once
// with status 0 when VESTO_STUB_EXIT_AT_ONCE is set.
#include <cstdlib>
#include <unistd.h>

int main()
{
    if (std::getenv("VESTO_STUB_EXIT_AT_ONCE"))
        return 0;
    for (;;)
        pause();
}
