#include "game/unloading.h"
