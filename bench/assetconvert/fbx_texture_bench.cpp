// The conversion of an FBX file of 20 boxes that each embed a 256 x 256 texture, against
// the same file with colours only: what taking the textures adds (checking the PNG files
// and filing them). No graphics root: the thumbnails are left out of both.
#include "ConvertManager.h"
#include "ConvertRoot.h"
#include "FbxConvertor.h"
#include "FbxFixture.h"

#include <benchmark/benchmark.h>

using namespace ns_zarn;

namespace {

const int MODELS = 20;
const int TEXTURE_EDGE = 256;

const std::string& BoxesFile(bool textured)
{
    static test::TestFolder folder;
    static const std::string files[2] = {folder / "colours.fbx", folder / "textured.fbx"};
    static const bool written = [] {
        test::FbxFixture colours;
        test::FbxFixture textures;
        const std::vector<uint8_t> picture = test::CheckerPng(TEXTURE_EDGE, TEXTURE_EDGE);
        for (int i = 0; i < MODELS; ++i) {
            const std::string name = "Box " + std::to_string(i);
            colours.AddBox(name, 1.0f, {0.5f, 0.5f, 0.5f}, float(i) * 2.0f);
            textures.AddBox(name, 1.0f, {0.5f, 0.5f, 0.5f}, float(i) * 2.0f).WithEmbeddedTexture(picture);
        }
        return colours.Write(files[0]) && textures.Write(files[1]);
    }();
    (void)written;
    return files[textured ? 1 : 0];
}

void Convert(benchmark::State& state, bool textured)
{
    const std::string& file = BoxesFile(textured);
    test::ConvertRoot resources;
    ConvertManager manager(&resources.Manager(), nullptr);
    manager.AddConvertor(new FbxConvertor(), "fbx");
    for (auto _ : state) {
        ConvertParam param;
        if (!manager.Convert(file, param, "")) {
            state.SkipWithError("the conversion failed");
            return;
        }
    }
}

void FbxTexturedConvert_Ours(benchmark::State& state)
{
    Convert(state, true);
}

void FbxTexturedConvert_Baseline(benchmark::State& state)
{
    Convert(state, false);
}

} // namespace

BENCHMARK(FbxTexturedConvert_Ours)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);
BENCHMARK(FbxTexturedConvert_Baseline)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);
