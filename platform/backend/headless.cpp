#include "platform/backend/backend.h"

namespace q9 {
namespace {

class HeadlessBackend final : public Backend {
 public:
  void breathe(Machine&, bool) override {}
  void retrace(Machine&) override {}
  void finish(Machine&) override {}
  bool windowed() const override { return false; }
};

}  // namespace

std::unique_ptr<Backend> makeHeadlessBackend() { return std::make_unique<HeadlessBackend>(); }

}  // namespace q9
