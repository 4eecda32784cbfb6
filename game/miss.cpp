#include "game/miss.h"
