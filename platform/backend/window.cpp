// Until the window lands, a windowed run is a headless one.
#include "platform/backend/backend.h"

namespace q9 {

std::unique_ptr<Backend> makeWindowBackend(const MachineConfig&) { return makeHeadlessBackend(); }

}  // namespace q9
