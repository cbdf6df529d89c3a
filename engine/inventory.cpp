// The inventory on the panel: six slots of icons, and items added and removed by name.
#include "engine/part_program.h"

namespace q9 {

// Keeps the carried items as a packed list of names and paints up to six of them, from
// firstVisibleItem on, as icons on the panel. A name gets its icon by its place in kItemIconNames,
// so that table and the icons cut from the sheet must keep the same order. drawInventory paints
// from the blocks that the two cutting routines store, and adding or removing an item ends in that
// redraw.
int PartProgram::itemIconIndex(std::string_view name) {
  for (size_t i = 0; i < std::size(kItemIconNames); ++i)
    if (kItemIconNames[i] == name) return static_cast<int>(i);
  return 0;
}

void PartProgram::drawInventory() {
  // The blanks go first, so that an icon no longer in view is painted over.
  GraphicsKit& k = kit();
  for (int slot = 0; slot < 6; ++slot)
    k.putBlock(inventorySlotX(slot), inventorySlotY(slot), inventorySlotBlanks[static_cast<size_t>(slot)]);
  for (int slot = 0; slot < 6 && firstVisibleItem + slot < itemCount; ++slot) {
    const std::string& item = inventoryItems[static_cast<size_t>(firstVisibleItem + slot)];
    k.putBlock(inventorySlotX(slot), inventorySlotY(slot), itemIcons[static_cast<size_t>(itemIconIndex(item))]);
  }
  drawSentence();
}

bool PartProgram::carries(std::string_view name) const {
  for (int i = 0; i < itemCount; ++i)
    if (inventoryItems[static_cast<size_t>(i)] == name) return true;
  return false;
}

void PartProgram::inventoryAddRemove(std::string_view name, int remove) {
  logEvent("item", {{"op", remove ? "remove" : "add"}, {"name", name}});
  if (remove == 0) {
    // The list holds 51 names; the game never carries that many, and a 52nd is not taken.
    if (itemCount < kMaxItems) {
      // A seventh item with the view at 0 gives 5 < 6: the view moves to 3 and the item, index 6,
      // shows in slot 3.
      ++itemCount;
      inventoryItems[static_cast<size_t>(itemCount - 1)] = name;
      // The new item comes into view.
      while (firstVisibleItem + 5 < itemCount - 1) firstVisibleItem += 3;
    }
  } else {
    const int before = itemCount;
    for (int i = 0; i < before; ++i) {
      if (inventoryItems[static_cast<size_t>(i)] != name) continue;
      inventoryItems[static_cast<size_t>(i)].clear();
      --itemCount;
      for (int j = i; j < itemCount; ++j)
        inventoryItems[static_cast<size_t>(j)] = inventoryItems[static_cast<size_t>(j + 1)];
      // After the shift the old last place still holds a copy of its name; this overwrites it.
      inventoryItems[static_cast<size_t>(itemCount)] =
          itemCount + 1 < kMaxItems ? inventoryItems[static_cast<size_t>(itemCount + 1)] : std::string();
    }
  }
  drawInventory();
}

void PartProgram::cutInventorySlotBlanks() {
  GraphicsKit& k = kit();
  k.showGif(kPanelPicture, 0, kPanelTop);
  for (int slot = 0; slot < 6; ++slot) {
    const int x = inventorySlotX(slot), y = inventorySlotY(slot);
    // Both corners belong to the block, so adding 20 cuts 21 pixels.
    k.getBlock(x, y, x + 20, y + 20, inventorySlotBlanks[static_cast<size_t>(slot)]);
  }
}

void PartProgram::cutItemIcons() {
  GraphicsKit& k = kit();
  k.showGif(kItemSheet, 0, 0);
  for (int icon = 0; icon < 17; ++icon) {
    // Icon 8 starts the lower row at column 0; icon 16 is column 8, x 272 to 292.
    const int column = icon < 8 ? icon : icon - 8;
    const int top = icon < 8 ? 121 : 143;
    k.getBlock(96 + 22 * column, top, 116 + 22 * column, top + 20, itemIcons[static_cast<size_t>(icon)]);
  }
}

}  // namespace q9
