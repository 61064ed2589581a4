// SPDX-License-Identifier: MIT
#include "ui/widgets/messagebox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QRegularExpression>

// Shows the program's modal message boxes and hands back the answer where one is asked for. Each
// box gets its text through BoxText, is switched to plain text before it runs, and blocks in exec
// until it is dismissed. The negative lookahead in BoxText leaves "\r\n" pairs whole, so
// "a\rb\r\nc" becomes "a\nb\r\nc".
QString BoxText(const QString &text)
{
    static const QRegularExpression bareReturn(QStringLiteral("\r(?!\n)"));
    return QString(text).replace(bareReturn, QStringLiteral("\n"));
}

namespace {

// Tells a close by the window's close button from an answer: QMessageBox
// reports both as the Escape button.
class TWarningBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

    bool ClosedWithoutAnswer() const { return m_closed; }

protected:
    void closeEvent(QCloseEvent *event) override
    {
        m_closed = true;
        QMessageBox::closeEvent(event);
    }

private:
    bool m_closed = false;
};

} // namespace

QMessageBox::StandardButton AskWarningYesNo(QWidget *parent, const QString &caption,
                                            const QString &text)
{
    TWarningBox box(QMessageBox::Warning, caption, BoxText(text),
                    QMessageBox::Yes | QMessageBox::No, parent);
    // Left to guess the format, QMessageBox would render a text that looks like HTML as markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    box.exec();
    // Must come before clickedButton is read, which after a close would give the Escape button,
    // No.
    if (box.ClosedWithoutAnswer())
        return QMessageBox::NoButton;
    return box.standardButton(box.clickedButton());
}

void ShowInformationBox(const QString &caption, const QString &text)
{
    QMessageBox box(QMessageBox::Information, caption, BoxText(text), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void ShowErrorBox(const QString &text)
{
    // With no active window the parent is null and the box stands alone.
    QMessageBox box(QMessageBox::Critical, QObject::tr("Error"), BoxText(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
