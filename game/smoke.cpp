#include "game/smoke.h"
