#include "tests/programs/kap2/ship_run.h"
