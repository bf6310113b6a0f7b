#include "base/Types.h"
#include "shell/Shell.h"
