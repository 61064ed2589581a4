#pragma once

#include <functional>

class QWidget;

// Runs `answer` on the first modal box that opens while `action` runs.
// Returns whether a box opened.
bool answerModal(const std::function<void()> &action, const std::function<void(QWidget *)> &answer);
