/*
 * Hands data from one program to the next through the text screen alone: characters printed black
 * on black stay readable cell by cell, so the marked row outlives the program that wrote it.
 */
#include "tests/platform/chain_programs.h"

#include "platform/machine.h"

namespace q9::test {
namespace {

class Writer : public Program {
 public:
  void run(Machine& m) override {
    m.text().color(7, 0);
    m.text().print("writer: hello");
    m.text().locate(10, 1);
    m.text().color(0, 0);
    m.text().print(std::string("[from writer") + '\0' + '\x01' + '\x03' + "9");
    m.text().color(7, 0);
    m.startProgram(m.commandTail().empty() ? "READER" : m.commandTail());
  }
};

class Reader : public Program {
 public:
  void run(Machine& m) override {
    int found = 0;
    for (int row = 1; row <= TextScreen::kRows; ++row)
      if (m.text().at(row, 1).ch == '[') found = row;
    std::string line = found ? m.text().rowText(found).substr(0, 16) : std::string("nothing");
    // Control bytes become printable digits: 0, 1 and 3 turn the 16 characters into "[from
    // writer0139".
    for (char& c : line)
      if (static_cast<unsigned char>(c) < 32) c = static_cast<char>('0' + c);
    m.text().color(14, 0);
    m.text().print("reader: " + line);
  }
};

}  // namespace

void registerChainPrograms(ProgramRegistry& registry) {
  registry.add<Writer>("writer");
  registry.add<Reader>("reader");
}

}  // namespace q9::test
