// Stands in for the crash reporter: writes its process id beside itself, then waits to
// be ended.
#include <cstdio>
#include <string>
#include <unistd.h>

int main(int, char *argv[])
{
    std::string path = argv[0];
    const std::string::size_type slash = path.rfind('/');
    path = (slash == std::string::npos ? std::string(".") : path.substr(0, slash)) + "/reporter.pid";
    if (FILE *file = std::fopen(path.c_str(), "w")) {
        std::fprintf(file, "%d", int(getpid()));
        std::fclose(file);
    }
    for (;;)
        pause();
}
