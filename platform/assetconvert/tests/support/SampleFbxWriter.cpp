// SampleFbxWriter <path> [triangles]: writes the ASCII FBX model "Crate" (a red box of
// edge 1) that the editor's headless road imports through the resource panel; with a
// number, the flat sheet "Sheet" of about that many triangles instead, a large model
// for imports that take long or much memory.
#include "FbxFixture.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: SampleFbxWriter <path of the FBX file to write> [triangles]\n");
        return 2;
    }
    const unsigned long triangles = argc == 3 ? std::strtoul(argv[2], nullptr, 10) : 0;
    if (argc == 3 && triangles == 0) {
        std::fprintf(stderr, "SampleFbxWriter: %s is no number of triangles\n", argv[2]);
        return 2;
    }
    const bool written =
        triangles == 0 ? ns_zarn::test::WriteBoxFbx(argv[1])
                       : ns_zarn::test::FbxFixture().AddSheet("Sheet", static_cast<unsigned>(triangles)).Write(argv[1]);
    if (!written) {
        std::fprintf(stderr, "SampleFbxWriter: %s could not be written\n", argv[1]);
        return 1;
    }
    return 0;
}
