#include "dsEdit.h"
