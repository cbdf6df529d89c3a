#pragma once
// The runners that call into a part program: the dispatch over its route table, and the command
// rows that only say lines. They stand beside the part programs' base (engine/part.h); the table
// shapes they run are in engine/tables.h.

#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "engine/tables.h"

namespace q9 {

// A program's command tables, tested one after the other, each in its order.
template <class P>
using CommandChain = std::vector<std::span<const Command<P>>>;

// A row's action that is only the player's lines, said one after the other (a look, a refusal).
template <class P>
std::function<void(P&)> playerSaysAction(std::initializer_list<std::string_view> lines) {
  return [kept = std::vector<std::string_view>(lines)](P& p) {
    for (std::string_view line : kept) p.playerSay(line);
  };
}
// The same, said offscreen (a close-up that does not show the player).
template <class P>
std::function<void(P&)> playerSaysOffscreenAction(std::initializer_list<std::string_view> lines) {
  return [kept = std::vector<std::string_view>(lines)](P& p) {
    for (std::string_view line : kept) p.playerSayOffscreen(line);
  };
}

}  // namespace q9
