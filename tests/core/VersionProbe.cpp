// A program that links nothing of ours but carries the file version marker.
#include "VersionHelper.h"

VESTO_EMBED_FILE_VERSION()

int main()
{
    return 0;
}
