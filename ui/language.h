// SPDX-License-Identifier: MIT
#pragma once

// The window's texts in the user's language: tr() answered from the core's
// catalogue (svlocale), Qt's own texts (dialog buttons, the print dialog,
// context menus) from Qt's translations of the same language.

#include <string_view>

// Chooses the language of the application's texts from now on: a tag
// svlocale knows ("de", "ja", "en-XA"), or English for any other. Made
// before the window is, as captions are set when controls are made.
void UseLanguage(std::string_view tag);
