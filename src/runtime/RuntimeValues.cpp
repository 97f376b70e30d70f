#include "runtime/RuntimeValues.h"

RuntimeValues g_runtime;
