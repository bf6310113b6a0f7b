#include "base/Types.h"
