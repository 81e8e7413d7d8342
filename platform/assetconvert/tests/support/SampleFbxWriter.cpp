// SampleFbxWriter <path>: writes the ASCII FBX model "Crate" (a red box of edge 1) that
// the editor's headless road imports through the resource panel.
#include "FbxFixture.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: SampleFbxWriter <path of the FBX file to write>\n");
        return 2;
    }
    if (!ns_zarn::test::WriteBoxFbx(argv[1])) {
        std::fprintf(stderr, "SampleFbxWriter: %s could not be written\n", argv[1]);
        return 1;
    }
    return 0;
}
