#include "game/tick.h"
