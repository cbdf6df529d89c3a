/*
 * Two programs hand a line over through the text screen: the first writes it black on black and
 * starts the next by name, the second reads the cells back. This relies on the screen surviving
 * the start.
 */
#include "tests/platform/chain_programs.h"

#include "platform/machine.h"

namespace q9::test {
namespace {

class TestA : public Program {
 public:
  void run(Machine& m) override {
    m.text().color(7, 0);
    m.text().print("testa: hello");
    m.text().locate(10, 1);
    m.text().color(0, 0);
    m.text().print(std::string("[from testa") + '\0' + '\x01' + '\x03' + "9");
    m.text().color(7, 0);
    m.startProgram(m.commandTail().empty() ? "TESTB" : m.commandTail());
  }
};

class TestB : public Program {
 public:
  void run(Machine& m) override {
    int found = 0;
    // Runs on after a match so that the lowest marked row wins; 0 can mean none because rows count
    // from 1.
    for (int row = 1; row <= TextScreen::kRows; ++row)
      if (m.text().at(row, 1).ch == '[') found = row;
    std::string line = found ? m.text().rowText(found).substr(0, 15) : std::string("nothing");
    // Makes control bytes visible as '0' plus their value, so 0, 1 and 3 print as digits.
    for (char& c : line)
      if (static_cast<unsigned char>(c) < 32) c = static_cast<char>('0' + c);
    m.text().color(14, 0);
    m.text().print("testb read: " + line);
  }
};

}  // namespace

void registerChainPrograms(ProgramRegistry& registry) {
  registry.add<TestA>("testa");
  registry.add<TestB>("testb");
}

}  // namespace q9::test
