// SPDX-License-Identifier: MIT
#pragma once

#include <QMetaType>

#include <functional>

class QMessageBox;
class QWidget;

// Runs `answer` on the first modal box that opens while `action` runs.
// Returns whether a box opened.
bool answerModal(const std::function<void()> &action, const std::function<void(QWidget *)> &answer);

// The ways a user answers a box asking Yes or No.
enum class Answer { EnterForYes, ClickYes, EscapeForNo, ClickNo, CloseBox };
Q_DECLARE_METATYPE(Answer)

// Answers `box` the way `answer` says, with real keys and clicks.
void answerYesNo(QMessageBox *box, Answer answer);
