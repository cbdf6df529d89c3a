#pragma once
// Where each piece of a compound state is cut from its sheet, in the order the sheets are shown.

#include <string>
#include <vector>

#include "q9_3/compound.h"

namespace q9 {

struct CompoundCut {
  enum Store { Icon, SlotBlank, RoomPiece, Doorway, PlayerFrame, PlayerMouth, OtherFrame,
               OtherMouth, Reach, Crouch, Fishing };
  std::string sheet;
  Rect rect;  // corners included
  Store store;
  int facing = 0;
  int frame = 0;
  std::string piece;  // the data set's name for it
};

// Every piece of the state, sheet by sheet; a piece cut twice keeps the later cut.
std::vector<CompoundCut> compoundCuts(int state);
SpriteBlock& cutStore(Compound& c, const CompoundCut& cut);

}  // namespace q9
