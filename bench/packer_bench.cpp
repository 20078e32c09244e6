// The two packers on 1,000 rectangles of mixed sizes: the atlas texture
// packer (every placement rule, one 4096 bin) and the canvas section packer
// (the canvas doubling from 512 until all fit). Reports the fill ratio of
// the area used, beside the time.
#include <benchmark/benchmark.h>

#include "bench_errors.h"

#include <algorithm>
#include <random>
#include <vector>

#include "display/atlas/texture_packer.h"
#include "display/canvas/render_texture_packer.h"

namespace {

std::vector<Engine::Vector2Int> PackerBenchSizes() {
  std::mt19937 random(1000);
  std::uniform_int_distribution<int> side(8, 128);
  std::vector<Engine::Vector2Int> sizes;
  for (int i = 0; i < 1000; ++i) sizes.emplace_back(side(random), side(random));
  return sizes;
}

void BM_TexturePacker1000(benchmark::State& state) {
  using Zov::Utility::Atlas::TexturePacker;
  const auto heuristic = static_cast<TexturePacker::FreeRectChoiceHeuristic>(state.range(0));
  const auto sizes = PackerBenchSizes();
  float fill = 0;
  int placed = 0;
  for (auto _ : state) {
    TexturePacker packer(4096, 4096, false);
    placed = 0;
    for (const auto& s : sizes) placed += packer.Insert(s.x, s.y, heuristic).height != 0 ? 1 : 0;
    // The used area over the box that holds what was placed: what an atlas
    // grown to fit would fill (the whole bin's share only shows the bin).
    float right = 1;
    float top = 1;
    double used = 0;
    for (const auto& r : packer.usedRectangles) {
      right = std::max(right, r.xMax());
      top = std::max(top, r.yMax());
      used += static_cast<double>(r.width) * r.height;
    }
    fill = static_cast<float>(used / (static_cast<double>(right) * top));
    benchmark::DoNotOptimize(fill);
  }
  state.counters["fill_ratio"] = fill;
  state.counters["placed"] = placed;
}
BENCHMARK(BM_TexturePacker1000)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_CanvasSectionPacker1000(benchmark::State& state) {
  using Zov::Effect::RenderTextureCanvas::Packer::RenderTexturePacker;
  std::vector<RenderTexturePacker::CanvasItem> items;
  double itemArea = 0;
  for (const auto& s : PackerBenchSizes()) {
    items.push_back({s.x, s.y, true});
    itemArea += static_cast<double>(s.x) * s.y;
  }
  int32_t size = 0;
  for (auto _ : state) {
    RenderTexturePacker packer(2048);
    auto slots = packer.PackRenderTextureCanvasItems(items, 512, 1);
    benchmark::DoNotOptimize(slots);
    size = packer.Size();
  }
  state.counters["canvas_side"] = size;
  state.counters["fill_ratio"] = itemArea / (static_cast<double>(size) * size);
}
BENCHMARK(BM_CanvasSectionPacker1000)->Unit(benchmark::kMillisecond);

}  // namespace

ZOV_BENCH_MAIN();
