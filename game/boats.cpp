#include "game/boats.h"
