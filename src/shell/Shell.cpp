#include "shell/Shell.h"

Shell* shell = nullptr;
