// SPDX-License-Identifier: MIT
// The page control: a change event only when the user picks a tab; a hidden
// active tab hands over to its neighbour without one.

#include "tests/ui/widgets/activewindow.h"
#include "ui/widgets/pagecontrol.h"

#include <QTabBar>
#include <QtTest>

// Every test gets a fresh window with three tabs from init() and loses it in cleanup(), so a tab
// hidden in one test cannot affect the next. A QSignalSpy on OnChange counts the events while tabs
// are picked by mouse or key, selected in code, or hidden. The mouse path goes through showPage(),
// which clicks the tab bar itself.
class tst_pagecontrol : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(QStringLiteral("Fusion")); }
    void init();
    void cleanup() { m_window.reset(); }

    void hidingTheActiveTabRaisesNoPageChange();
    void hiddenActiveTabHandsOverToItsNeighbour_data();
    void hiddenActiveTabHandsOverToItsNeighbour();
    void changeOnlyWhenTheUserPicksATab();

private:
    void showPage(int index);   // a mouse click on its tab

    std::unique_ptr<QWidget> m_window;
    TPageControl *m_pages = nullptr;
    QList<QWidget *> m_page;
};

void tst_pagecontrol::init()
{
    m_window = std::make_unique<QWidget>();
    m_pages = new TPageControl(m_window.get());
    m_pages->setGeometry(16, 16, 231, 273);
    // The pointers left from the previous test are to pages deleted with its window.
    m_page.clear();
    for (const char *caption : {"Puzzle Mode", "Vs. Mode", "Stage Clear Mode"}) {
        m_page << new QWidget;
        m_pages->addTab(m_page.last(), QString::fromLatin1(caption));
    }
    QVERIFY(showActive(m_window.get()));
}

void tst_pagecontrol::showPage(int index)
{
    QTabBar *bar = m_pages->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    // On failure this leaves showPage() only, and the calling test runs on.
    QCOMPARE(bar->currentIndex(), index);
}

void tst_pagecontrol::hidingTheActiveTabRaisesNoPageChange()
{
    TPageControl *pages = m_pages;
    QWidget *tsVS = m_page.at(1);
    QWidget *tsStageClear = m_page.at(2);
    QSignalSpy changes(pages, &TPageControl::OnChange);
    showPage(1);
    QCOMPARE(changes.count(), 1);

    pages->SetTabVisible(tsVS, false);
    // With page 1 hidden both 0 and 2 are neighbours; the following one is taken.
    QCOMPARE(pages->ActivePage(), tsStageClear);
    QVERIFY(!pages->TabVisible(tsVS));
    QCOMPARE(changes.count(), 1);

    pages->SetTabVisible(tsVS, true);
    // The tab shown again returns to its old place between the others, but does not become active
    // again.
    QCOMPARE(pages->indexOf(tsVS), 1);
    QCOMPARE(pages->ActivePage(), tsStageClear);
    QCOMPARE(changes.count(), 1);
}

void tst_pagecontrol::hiddenActiveTabHandsOverToItsNeighbour_data()
{
    QTest::addColumn<int>("active");
    QTest::addColumn<int>("hidden");
    QTest::addColumn<int>("activeAfter");

    QTest::newRow("first: the next") << 0 << 0 << 1;
    // Page 2 has none after it, so the choice falls back to page 1.
    QTest::newRow("last: the one before") << 2 << 2 << 1;
    QTest::newRow("another tab: the active page stays") << 0 << 2 << 0;
}

void tst_pagecontrol::hiddenActiveTabHandsOverToItsNeighbour()
{
    QFETCH(int, active);
    QFETCH(int, hidden);
    QFETCH(int, activeAfter);

    m_pages->SetActivePage(m_page.at(active));
    // The spy is made after the starting page is set, so it counts only what hiding the tab
    // raises.
    QSignalSpy changes(m_pages, &TPageControl::OnChange);

    m_pages->SetTabVisible(m_page.at(hidden), false);

    QCOMPARE(m_pages->ActivePage(), m_page.at(activeAfter));
    QVERIFY(!m_pages->TabVisible(m_page.at(hidden)));
    QCOMPARE(changes.count(), 0);
}

void tst_pagecontrol::changeOnlyWhenTheUserPicksATab()
{
    QSignalSpy changes(m_pages, &TPageControl::OnChange);
    m_pages->SetActivePage(m_page.at(2));   // in code
    QCOMPARE(m_pages->ActivePage(), m_page.at(2));
    QCOMPARE(changes.count(), 0);

    m_pages->tabBar()->setFocus();
    // The focus may arrive later than the call, and the key press below is meant for a tab bar
    // that has it.
    QTRY_VERIFY(m_pages->tabBar()->hasFocus());
    // Left moves from tab 2 to tab 1, which counts as the user's pick.
    QTest::keyClick(m_pages->tabBar(), Qt::Key_Left);   // by keyboard
    QCOMPARE(m_pages->ActivePage(), m_page.at(1));
    QCOMPARE(changes.count(), 1);
}

QTEST_MAIN(tst_pagecontrol)
#include "tst_pagecontrol.moc"
