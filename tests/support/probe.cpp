#include "support/probe.h"

namespace pavo::test {
PAVO_REGISTER(Probe);
} // namespace pavo::test
