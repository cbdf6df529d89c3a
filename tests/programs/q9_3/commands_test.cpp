#include "tests/programs/q9_3/compound_run.h"
