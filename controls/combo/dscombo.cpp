#include "dscombo.h"
