#include "game/scoring.h"
