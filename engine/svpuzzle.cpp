#include "svpuzzle.h"
