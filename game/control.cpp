#include "game/control.h"
