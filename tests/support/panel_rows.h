#pragma once
// Where a row of a list stands in the list's clip region, for tests that
// pick a row by what the player sees (the lowest one shown whole) rather
// than by its index, which depends on how tall the list is on the screen.
#include <optional>
#include <vector>

#include "platform/engine/transform.h"
#include "platform/widgets/panel.h"

namespace ZovTest {

// How far below the middle of `panel`'s clip region the centre of `row`'s
// rectangle lies (negative above it), when the rectangle lies whole inside
// the region; none when some of it is cut or it has no rectangle.
std::optional<float> BelowTheMiddleWhenWhole(const Engine::Ref<Widgets::Panel>& panel,
                                             const Engine::Ref<Engine::Transform>& row);

// Of `rows`, the lowest one shown whole in `panel`; none when none is.
template <class TRow>
Engine::Ref<TRow> LowestWholeRow(const Engine::Ref<Widgets::Panel>& panel, const std::vector<Engine::Ref<TRow>>& rows) {
  Engine::Ref<TRow> lowest;
  float below = 0;
  for (const auto& row : rows) {
    const auto b = row ? BelowTheMiddleWhenWhole(panel, row->transform()) : std::nullopt;
    if (b && (!lowest || *b > below)) lowest = row, below = *b;
  }
  return lowest;
}

}  // namespace ZovTest
