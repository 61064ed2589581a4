#include "tmain.h"
