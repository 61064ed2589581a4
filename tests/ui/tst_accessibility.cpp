// What a screen reader is told: every input control by the name of its
// label, and the result panel by its own name with the password as value.

#include "mainwindowtest.h"
#include "panel.h"

#include <QAccessible>
#include <QtTest>

class tst_accessibility : public MainWindowTest
{
    Q_OBJECT

private slots:
    void inputControlNames_data();
    void inputControlNames();
    void resultPanelReadsThePassword();

private:
    static QString announcedName(QAccessibleInterface *control);
    static QAccessibleInterface *accessible(QObject *object)
    {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
        if (!face)
            qFatal("no accessible interface for %s", qPrintable(object->objectName()));
        return face;
    }
};

// The name a screen reader announces a control by. Qt on Linux names a
// combo box by its text, as the platform's readers expect, and lets the
// label that names it speak for it; elsewhere the name is the control's own.
QString tst_accessibility::announcedName(QAccessibleInterface *control)
{
#ifdef Q_OS_UNIX
    if (control->role() == QAccessible::ComboBox) {
        const auto labels = control->relations(QAccessible::Label);
        if (labels.isEmpty())
            return QString();
        QString name = labels.first().first->text(QAccessible::Name);
        if (name.endsWith(u':'))
            name.chop(1);
        return name;
    }
#endif
    return control->text(QAccessible::Name);
}

void tst_accessibility::inputControlNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    const struct { const char *control, *name; } rows[] = {
        {"ePuzStageHi", "Stage, first part"},
        {"ePuzStageLo", "Stage, second part"},
        {"ePuzHours", "Hours"},
        {"ePuzMin", "Min."},
        {"ePuzSec", "Sec."},
        {"chPuzExtra", "Extra Puzzle Set"},
        {"cbVsStage", "Stage"},
        {"chVsDifficulty", "Difficulty"},
        {"eVsContinues", "Continues"},
        {"clbVsChars", "Freed Characters"},
        {"cbVsUseChar", "Use"},
        {"rgVsCharOptions", "Options"},
        {"chVsGoodEnding", "Best Ending"},
        {"rbClearCustom", "Custom"},
        {"rbClearSpecial", "Special stage"},
        {"rbClearFinal", "Final stage"},
        {"eClearStageHigh", "Stage, first part"},
        {"eClearStageLow", "Stage, second part"},
        {"ckClearSpecialDone", "Special stage cleared"},
        {"eClearScore", "Score"},
        {"btnMakePWD", "Make Password"},
    };
    for (const auto &row : rows)
        QTest::newRow(row.control) << QString(row.control) << QString(row.name);
}

void tst_accessibility::inputControlNames()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QCOMPARE(announcedName(accessible(child<QWidget>(control))), name);
}

void tst_accessibility::resultPanelReadsThePassword()
{
    QAccessibleInterface *panel = accessible(w->pPassword);
    QCOMPARE(panel->text(QAccessible::Name), QString("Resulting Password"));
    QCOMPARE(panel->role(), QAccessible::StaticText);
    QCOMPARE(panel->text(QAccessible::Value), QString());

    // GIVEN a password with an ampersand, shown doubled in the caption
    // WHEN it is made THEN the value reads it as shown, without the blanks.
    runSteps({"ePuzStageHi=3", "ePuzStageLo=7", "+btnMakePWD"});
    const QString shown = w->pPassword->VisibleText();
    QVERIFY(shown.startsWith(QLatin1String("  ")));
    QCOMPARE(panel->text(QAccessible::Value), shown.mid(2));
    QCOMPARE(panel->text(QAccessible::Value).size(), 8);

    // A panel framing controls is a group, not text.
    QCOMPARE(accessible(w->Panel1)->role(), QAccessible::Grouping);
}

QTEST_MAIN(tst_accessibility)
#include "tst_accessibility.moc"
