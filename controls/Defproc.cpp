#include "Defproc.h"
