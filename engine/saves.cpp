// Saved games: the slot files of both layouts, and the slot menus of "LAAD" and "BEWAAR".
#include "engine/part_program.h"
#include "engine/slot_layout.h"
#include "platform/machine.h"

namespace q9 {

SaveSlot PartProgram::gameAsSlot() const {
  SaveSlot slot = lastSlotSet_ ? lastSlot_ : SaveSlot(slotLayout());
  slot.setHead(SaveSlot::kSceneStateByte, sceneState);
  slot.setHead(SaveSlot::kPlayerFacingByte, playerFacing);
  slot.setHead(SaveSlot::kOtherFacingByte, otherFacing);
  slot.setHead(SaveSlot::kFirstVisibleItemByte, firstVisibleItem);
  slot.playerX = playerX;
  slot.otherX = otherX;
  slot.walkMinX = walkMinX;
  slot.walkMaxX = walkMaxX;
  slot.items.assign(inventoryItems.begin(), inventoryItems.begin() + itemCount);
  writeStory(slot);
  return slot;
}

bool PartProgram::saveGame(int index) {
  DosFileSystem& dos = machine().dos();
  const std::string file = slotFileName(drivePath, index);
  const std::optional<std::string> oldGame = readFileBytes(file);
  // Both files are written whole beside the old ones before either takes its place, the game
  // first: a save cut short between the two renames is finished at the next start
  // (finishInterruptedSave), so that a name never stands over another game. A save that fails
  // leaves both files as they were, and the game goes on.
  bool ok = writeTemporaryFile(file, gameAsSlot().encode()) == 0;
  if (ok && writeTemporaryFile(iniPath, settingsBytes()) != 0) {
    ok = false;
    dos.remove(temporaryFileName(file));
  }
  if (ok && renameTemporaryOver(file) != 0) {
    ok = false;
    dos.remove(temporaryFileName(iniPath));
  }
  if (ok && renameTemporaryOver(iniPath) != 0) {
    // The name could not be written: the old game comes back under the old name.
    ok = false;
    if (oldGame)
      replaceFile(file, *oldGame);
    else
      dos.remove(file);
  }
  logEvent("save", {{"index", index}, {"ok", ok}});
  return ok;
}

PartProgram::Loaded PartProgram::loadSlotFile(int index) {
  const std::optional<std::string> bytes = readFileBytes(slotFileName(drivePath, index));
  if (!bytes) {
    logEvent("load", {{"index", index}, {"ok", false}});
    return Loaded::NoFile;
  }
  // Both layouts begin with the scene state. A state that another program runs is that
  // program's to read, in its own episode's layout: this program takes the state alone and hands
  // the slot on as it is, so that a game of the other episode is not read a byte out of place.
  bool handedOn = false;
  SlotLayout layout = slotLayout();
  if (!bytes->empty()) {
    const int state = static_cast<uint8_t>((*bytes)[0]);
    if (!routeFor(state).empty()) {
      handedOn = true;
      layout = slotLayoutOfState(state).value_or(layout);
    }
  }
  std::optional<SaveSlot> slot;
  // A file that ends before its head does is no game (an empty one would be a new game of the
  // first scene with nothing of the player's in it); one that ends later has its missing bytes 0.
  if (bytes->size() >= static_cast<size_t>(SaveSlot(layout).headSize())) {
    slot = SaveSlot::decode(layout, *bytes);
    // Refused only when neither layout can read it.
    if (!slot && layout != slotLayout()) slot = SaveSlot::decode(slotLayout(), *bytes);
  }
  // A state that no program owns is refused here too, in every program alike.
  if (slot && !slotValuesPossible(*slot)) slot.reset();
  logEvent("load", {{"index", index}, {"ok", slot.has_value()}});
  // A slot that cannot be a game leaves the game as it is.
  if (!slot) return Loaded::NoGame;
  handingOnSlot_ = handedOn;
  if (handedOn) {
    sceneState = slot->head(SaveSlot::kSceneStateByte);
    return Loaded::Game;
  }
  takeGame(*slot);
  return Loaded::Game;
}

void PartProgram::takeGame(const SaveSlot& slot) {
  sceneState = slot.head(SaveSlot::kSceneStateByte);
  playerFacing = slot.head(SaveSlot::kPlayerFacingByte);
  otherFacing = slot.head(SaveSlot::kOtherFacingByte);
  firstVisibleItem = slot.head(SaveSlot::kFirstVisibleItemByte);
  itemCount = static_cast<int>(slot.items.size());
  playerX = slot.playerX;
  otherX = slot.otherX;
  walkMinX = slot.walkMinX;
  walkMaxX = slot.walkMaxX;
  // Entries past those read keep what they held.
  for (int i = 0; i < itemCount; ++i) inventoryItems[static_cast<size_t>(i)] = slot.items[static_cast<size_t>(i)];
  if (itemCount > 0 && itemCount < kMaxItems) inventoryItems[static_cast<size_t>(itemCount)] = slot.itemAfterLast;
  lastSlot_ = slot;
  lastSlotSet_ = true;
  readStory(slot);
}

void PartProgram::setEpisodeTwoStartValues() {
  namespace two = episode_two;
  sceneState = two::kStartSceneState;
  playerX = two::kStartPlayerX;
  playerY = two::kStartPlayerY;
  otherX = 0;
  playerFacing = 0;
  otherFacing = 0;
  for (auto& item : inventoryItems) item.clear();
  size_t k = 0;
  for (std::string_view item : two::kStartItems) inventoryItems[k++] = std::string(item);
  itemCount = static_cast<int>(k);
  firstVisibleItem = 0;
  SaveSlot start(SlotLayout::EpisodeTwo);
  two::kTeleportX.write(start, two::kStartTeleportX);
  two::kTeleportY.write(start, two::kStartTeleportY);
  two::kTeleportZ.write(start, two::kStartTeleportZ);
  lastSlot_ = start;
  lastSlotSet_ = true;
  readStory(start);
}

// ---- the slot menus --------------------------------------------------------------------------

int PartProgram::menuChoiceRow(int y) const {
  if (y < 141) return 0;
  if (y <= 150) return 1;
  if (y <= 160) return 2;
  if (y <= 170) return 3;
  if (y <= 182) return 4;
  return 5;
}

void PartProgram::drawSlotMenu(int skipRow) {
  kit().showGif(kMenuPicture, 0, kPanelTop);
  for (int i = 0; i < 5; ++i) {
    if (i == skipRow) continue;
    drawPanelText(saveSlotNames[static_cast<size_t>(i)] + "    " + std::to_string(i + 1), 6, 129 + 10 * i);
  }
  drawPanelText("Verder spelen 6", 6, 183);
}

void PartProgram::panelBack() {
  kit().showGif(kPanelPicture, 0, kPanelTop);
  drawInventory();
}

namespace {

// The choice of a slot menu: "1" to "6", or Esc.
bool slotMenuChoice(const std::string& c) {
  return c == "\x1b" || (c.size() == 1 && c[0] >= '1' && c[0] <= '6');
}

}  // namespace

std::string PartProgram::chooseSlotRow() {
  GraphicsKit& k = kit();
  drawSlotMenu(-1);
  k.mouseWindow(2, 128, 317, 197);
  k.mouseShow();
  std::string choice;
  do {
    choice = machine().inkey();
    int x = 0, y = 0, buttons = 0;
    k.mouseStatus(x, y, buttons);
    if (buttons != 0) choice = std::string(1, static_cast<char>('1' + menuChoiceRow(y)));
    // Only once a row or a key has chosen: a press that came between the reading and the
    // throwing away would be lost.
    if (slotMenuChoice(choice)) waitButtonsUpAndNoKeys();
  } while (!slotMenuChoice(choice));
  k.mouseHide();
  k.mouseWindow(0, 0, 319, 199);
  return choice;
}

void PartProgram::runLoadMenu() {
  const std::string choice = chooseSlotRow();
  if (choice != "\x1b" && choice != "6") {
    const int i = choice[0] - '1';
    // An empty slot, or one whose file cannot be read, does nothing.
    if (saveSlotNames[static_cast<size_t>(i)] != kEmptySlotName && loadGame(i)) {
      leaveScene = 1;
      handOverSlot = choice;
    }
  }
  panelBack();
}

void PartProgram::runSaveMenu() {
  Machine& m = machine();
  GraphicsKit& k = kit();
  const std::string choice = chooseSlotRow();
  if (choice == "\x1b" || choice == "6") {
    panelBack();
    return;
  }
  const int i = choice[0] - '1';
  const int rowY = 129 + 10 * i;
  drawSlotMenu(i);
  // The row's background down to the last line of the text's shadow (rowY + 14), so that the
  // shadow of the cursor "_" is taken away with the rest when the name is shown again.
  k.getBlock(6, rowY, 160, rowY + 14, actorBackgrounds[1]);
  const std::string oldName = saveSlotNames[static_cast<size_t>(i)];
  std::string name = oldName == kEmptySlotName ? std::string() : oldName;
  while (!name.empty() && name.back() == ' ') name.pop_back();
  auto show = [&] {
    k.putBlock(6, rowY, actorBackgrounds[1]);
    std::string shown = name + "_";
    shown.resize(14, ' ');
    drawPanelText(shown + std::to_string(i + 1), 6, rowY);
  };
  show();
  while (true) {
    Key key = m.waitKey();
    const uint8_t c = key.ascii;
    if (c >= ' ' && c <= '~') {
      if (name.size() < kSlotNameLength) name += static_cast<char>(c);
    } else if (c == 8) {
      if (!name.empty()) name.pop_back();
    } else if (c == 13) {
      // A name that the menus would read as an empty slot is not taken: the player types on.
      if (!readsAsEmptySlot(name)) {
        name.resize(kSlotNameLength, ' ');
        saveSlotNames[static_cast<size_t>(i)] = name;
        // A save that could not be written keeps the slot as the files still have it.
        const bool saved = saveGame(i);
        if (!saved) saveSlotNames[static_cast<size_t>(i)] = oldName;
        panelBack();
        if (!saved) playerSay(kSaveFailedLine);
        return;
      }
    } else if (c == 27) {
      if (name.empty()) {
        panelBack();
        return;
      }
      name.clear();
    } else {
      continue;
    }
    show();
  }
}

}  // namespace q9
