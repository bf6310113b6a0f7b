#include "veklib/platform/VApplication.h"

VApplication* application = nullptr;
