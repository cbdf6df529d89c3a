// The base's story in the second episode's slot layout. Byte numbers count from 1 within the
// head and the tail; the engine writes the scene state, facings, inventory and positions. The
// ship's bytes travel on as they came.
#include <vector>

#include "kap2_a/base.h"

namespace q9 {

namespace {

constexpr int kShipHeadBytes[] = {4, 5, 6, 7, 8, 9, 14, 16};
constexpr int kShipTailFirst = 1;        // tail 1 to 9
constexpr int kLeftLockNumberByte = 13;  // tail 13 to 32: five numbers of four digits
constexpr int kRightLockNumberByte = 17;
constexpr int kUnusedNumberBytes[] = {21, 25};
constexpr int kFifthNumberByte = 29;
constexpr int kLaboratoryByte = 42;

}  // namespace

std::span<const BaseStoryByte> baseStoryBytes() {
  static constexpr BaseStoryByte kStoryBytes[] = {
      {"batteriesOpened", &Base::batteriesOpened, BaseStoryByte::Head, 10},
      {"lampWorks", &Base::lampWorks, BaseStoryByte::Head, 11},
      {"batteriesFilled", &Base::batteriesFilled, BaseStoryByte::Head, 12},
      {"leftDoorOpen", &Base::leftDoorOpen, BaseStoryByte::Tail, 10},
      {"rightDoorOpen", &Base::rightDoorOpen, BaseStoryByte::Tail, 11},
      {"mirrorPlaced", &Base::mirrorPlaced, BaseStoryByte::Tail, 12},
      {{}, &Base::lockCoverOpen, BaseStoryByte::Tail, 33},
      {{}, &Base::screwOutTopLeft, BaseStoryByte::Tail, 34},
      {{}, &Base::screwOutTopRight, BaseStoryByte::Tail, 35},
      {{}, &Base::screwOutBottomLeft, BaseStoryByte::Tail, 36},
      {{}, &Base::screwOutBottomRight, BaseStoryByte::Tail, 37},
      {{}, &Base::relayLoosened, BaseStoryByte::Tail, 38},
      {"batteriesFound", &Base::batteriesFound, BaseStoryByte::Tail, 39},
      {"lampFound", &Base::lampFound, BaseStoryByte::Tail, 40},
      {"mirrorFound", &Base::mirrorFound, BaseStoryByte::Tail, 41},
  };
  return kStoryBytes;
}

void Base::writeStory(SaveSlot& slot) const {
  for (size_t k = 0; k < shipHead.size(); ++k) slot.setHead(kShipHeadBytes[k], shipHead[k]);
  for (size_t k = 0; k < shipTail.size(); ++k) slot.setTail(kShipTailFirst + static_cast<int>(k), shipTail[k]);
  for (const BaseStoryByte& b : baseStoryBytes()) {
    if (b.record == BaseStoryByte::Head)
      slot.setHead(b.byte, this->*b.flag);
    else
      slot.setTail(b.byte, this->*b.flag);
  }
  slot.setTailNumber(kLeftLockNumberByte, leftLockNumber);
  slot.setTailNumber(kRightLockNumberByte, rightLockNumber);
  for (size_t k = 0; k < unusedNumbers.size(); ++k) slot.setTailNumber(kUnusedNumberBytes[k], unusedNumbers[k]);
  // The laboratory's byte, written as the fifth number too.
  slot.setTailNumber(kFifthNumberByte, laboratoryByte);
  slot.setTail(kLaboratoryByte, laboratoryByte);
}

void Base::readStory(const SaveSlot& slot) {
  for (size_t k = 0; k < shipHead.size(); ++k) shipHead[k] = slot.head(kShipHeadBytes[k]);
  for (size_t k = 0; k < shipTail.size(); ++k) shipTail[k] = slot.tail(kShipTailFirst + static_cast<int>(k));
  for (const BaseStoryByte& b : baseStoryBytes())
    this->*b.flag = b.record == BaseStoryByte::Head ? slot.head(b.byte) : slot.tail(b.byte);
  leftLockNumber = slot.tailNumber(kLeftLockNumberByte);
  rightLockNumber = slot.tailNumber(kRightLockNumberByte);
  for (size_t k = 0; k < unusedNumbers.size(); ++k) unusedNumbers[k] = slot.tailNumber(kUnusedNumberBytes[k]);
  // The fifth number and byte 42 are one variable, and byte 42 is read last.
  laboratoryByte = slot.tailNumber(kFifthNumberByte);
  laboratoryByte = slot.tail(kLaboratoryByte);
}

void Base::handleCommand(std::string text, int& x, int& y) {
  std::vector<int> before;
  for (const BaseStoryByte& b : baseStoryBytes()) before.push_back(this->*b.flag);
  PartProgram::handleCommand(std::move(text), x, y);
  size_t i = 0;
  for (const BaseStoryByte& b : baseStoryBytes()) {
    const int now = this->*b.flag;
    if (now != before[i++] && !b.name.empty()) logEvent("flag", {{"name", b.name}, {"value", now}});
  }
}

}  // namespace q9
