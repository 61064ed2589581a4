#pragma once

#include "dsCustomComboBox.h"
