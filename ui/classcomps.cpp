#include "classcomps.h"
