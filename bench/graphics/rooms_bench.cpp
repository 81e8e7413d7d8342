// Building a room of 200 corners (floor triangles, 200 walls, their meshes and the
// mesh resources for the game) against rendering one 320 x 240 frame of it.
#include "GraphicsRoot.h"
#include "MeshResourcePlugin.h"
#include "ResourceManager.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

using namespace ns_zarn;

constexpr int WIDTH = 320;
constexpr int HEIGHT = 240;
constexpr unsigned CORNERS = 200;

// A star of 200 corners round the origin, every second one drawn in: a concave
// floor that the walls surround.
std::vector<Vector2> StarOutline()
{
    std::vector<Vector2> star;
    for (unsigned i = 0; i < CORNERS; ++i) {
        const double angle = 2.0 * M_PI * i / CORNERS;
        const double radius = i % 2 == 0 ? 8.0 : 6.5;
        star.emplace_back(float(radius * std::cos(angle)), float(radius * std::sin(angle)));
    }
    return star;
}

// A started root with one window, a light and a resource manager that keeps the
// room's meshes, made on first use.
class Room {
public:
    static Room* Get()
    {
        static int argc = 1;
        static char name[] = "rooms_bench";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QApplication application(argc, argv);
        static std::unique_ptr<Room> room(new Room());
        return room->m_Started ? room.get() : nullptr;
    }

    // Builds the room anew (the objects of the last build go first, untimed).
    void Rebuild(benchmark::State& state)
    {
        state.PauseTiming();
        for (uint32_t id : pieces)
            root.RemoveObject(id);
        state.ResumeTiming();
        std::vector<uint32_t> out;
        pieces = root.CreateWall("Bench", outline, 3.0f, 1.5f, 1.5f, out);
    }

    GraphicsRoot root;
    uint32_t window = GRAPHICS_NONE_ID;
    std::vector<Vector2> outline = StarOutline();
    std::vector<uint32_t> pieces;

private:
    Room()
    {
        m_Started = root.Init("bench", 1, WIDTH, HEIGHT, false, false);
        if (!m_Started)
            return;
        const std::string folder = "/tmp/veltane_rooms_bench";
        ::mkdir(folder.c_str(), 0755);
        ::mkdir((folder + "/mesh").c_str(), 0755);
        std::ofstream(folder + "/ResourceScript.script")
            << R"({ "ResourceType" : { "Resource_manager_script" : 0, "mesh" : 5 }, "Resource" : {},
                    "Group" : { "1" : { "id" : 1, "name" : "temporary", "type" : 2 } },
                    "ResourceFileSystem" : { "permanent" : { "mesh" : "mesh" }, "temp" : {} } })";
        m_Resources.LoadPlugin(&m_Meshes);
        m_Resources.Initilize(folder);
        window = root.CreateRenderWindow("1", VISIABLE_MASK_WORLD_EDITOR);
        root.InitialiseResource();
        root.AddLight(0, 2, 0, VISIABLE_MASK_ALL, 0, Color::WHITE, Color::WHITE);
        std::vector<uint32_t> out;
        pieces = root.CreateWall("Bench", outline, 3.0f, 1.5f, 1.5f, out);
        m_Started = pieces.size() == CORNERS + 1 && out.size() == 2;
    }

    MeshResourcePlugin m_Meshes;
    ResourceManager m_Resources;
    bool m_Started = false;
};

// Every scene load builds the stored room again: its mesh resources are found, not
// written.
void CreateWall200_Ours(benchmark::State& state)
{
    Room* room = Room::Get();
    if (room == nullptr) {
        state.SkipWithError("no X display, or the room was not built");
        return;
    }
    for (auto _ : state)
        room->Rebuild(state);
    if (room->pieces.size() != CORNERS + 1)
        state.SkipWithError("the room was not built");
}
BENCHMARK(CreateWall200_Ours)->MinWarmUpTime(0.5)->Unit(benchmark::kMillisecond);

void CreateWall200_Baseline(benchmark::State& state)
{
    Room* room = Room::Get();
    if (room == nullptr) {
        state.SkipWithError("no X display, or the room was not built");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(room->root.RenderOneFrame(room->window));
}
BENCHMARK(CreateWall200_Baseline)->MinWarmUpTime(0.5)->Unit(benchmark::kMillisecond);

} // namespace
