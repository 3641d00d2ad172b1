// The reference library: the catalogue, its pages and the navigation
// between the two pages of the module table.
#include "mainwindowfixture.h"
#include "ui/app/assetpaths.h"
#include "ui/app/picture.h"
#include "ui/reference/referencelibrary.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// These are the two colours a catalogue button's Button role takes: white when not pressed, peach
// when it was the last one pressed.
const QColor white(255, 255, 255);
const QColor pressedPeach(255, 223, 192);

// Collects every visible top-level widget with this object name. The tests count these to catch
// duplicate windows.
QList<QWidget *> visibleWindows(const QString &name)
{
    QList<QWidget *> found;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == name && widget->isVisible())
            found << widget;
    return found;
}

QWidget *visibleWindow(const QString &name)
{
    const QList<QWidget *> found = visibleWindows(name);
    // Returns null both when no such window is visible and when more than one is. A QVERIFY on the
    // result therefore also fails on duplicates.
    return found.size() == 1 ? found.first() : nullptr;
}

// Sorted by name, so comparisons with expected lists do not depend on the order in which windows
// were created or stacked.
QStringList visibleReferenceWindows()
{
    QStringList names;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->objectName().startsWith(QLatin1String("Form")))
            names << widget->objectName();
    names.sort();
    return names;
}

// Both checks use the button name as the failure message. A failed check returns from this helper
// only, and the calling test then goes on.
void click(QWidget *window, const char *button)
{
    QVERIFY2(window, button);
    auto *target = window->findChild<QPushButton *>(QLatin1String(button));
    QVERIFY2(target, button);
    QTest::mouseClick(target, Qt::LeftButton);
}

QColor buttonColour(QWidget *window, const char *button)
{
    // The named button must exist in the window, because the result of findChild is used without a
    // check.
    return window->findChild<QPushButton *>(QLatin1String(button))->palette().color(QPalette::Button);
}

} // namespace

class TestReference : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windowDesign_data();
    void windowDesign();
    void catalogueButtons();
    void pagePictures_data();
    void pagePictures();
    void circuitLabelsBesideTheirDiagrams();
    void samePageTwiceLeavesOneInFront();
    void nextThenBackLeavesAFreshPageOne();
    void endOnPageOneClosesOnlyIt();
    void endOnPageTwoClosesBothPages();
    void buttonColoursFollowTheLastPress();
    void reopenedCatalogueStartsWhite();
    void closedPageComesBackFresh();
    void quittingDiscardsEveryWindow();
    void libraryEndsWithItsWindows();
    void mainWindowOpensItsLibrary();

private:
    // A fresh library is made in init and destroyed in cleanup, so no window or button mark
    // carries over from one test to the next.
    std::unique_ptr<vantorel::ReferenceLibrary> library;
};

void TestReference::init()
{
    failOnUnansweredModals();
    library = std::make_unique<vantorel::ReferenceLibrary>();
}

void TestReference::cleanup()
{
    // The library goes first. Any "Form" window still around is then closed, and deferred deletes
    // are flushed so delete-on-close windows are really gone. No visible reference window may
    // remain.
    library.reset();
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName().startsWith(QLatin1String("Form")))
            widget->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(visibleReferenceWindows().isEmpty());
}

void TestReference::windowDesign_data()
{
    QTest::addColumn<QString>("opener"); // catalogue button, empty for Form3 itself
    QTest::addColumn<QString>("next");   // then "window/button"
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // Worked example: the catalogue's 4095 x 3180 twips divided by 15 gives 273 x 212 pixels.
    // Form4's 6630 x 6810 gives 442 x 454.
    QTest::addColumn<QSize>("clientSize"); // twips / 15

    QTest::newRow("Form3 catalogue 4095x3180") << ""
                                               << ""
                                               << "Form3" << u"资料查询目录"_qs << QSize(273, 212);
    QTest::newRow("Form4 radiation 6630x6810")
        << "Command1"
        << ""
        << "Form4" << u"全国各地太阳能总辐射量与年平均日照当量"_qs << QSize(442, 454);
    // The trailing blank is part of the expected caption and is compared exactly.
    QTest::newRow("Form5 batteries, one trailing blank")
        << "Command2"
        << ""
        << "Form5" << u"太阳能路灯专用胶体蓄电池 "_qs << QSize(449, 361);
    QTest::newRow("Form7 modules page one") << "Command5"
                                            << ""
                                            << "Form7" << u"太阳能组件标准规格参数表一"_qs << QSize(785, 401);
    QTest::newRow("Form8 modules page two") << "Command5"
                                            << "Form7/Command1"
                                            << "Form8" << u"太阳能组件标准规格参数表二"_qs << QSize(616, 600);
    QTest::newRow("Form6 tilt, ten leading blanks")
        << "Command3"
        << ""
        << "Form6" << u"          纬度和太阳能电池板倾角关系"_qs << QSize(510, 70);
    QTest::newRow("Form9 circuit diagrams") << "Command4"
                                            << ""
                                            << "Form9" << u"图片阅览"_qs << QSize(826, 694);
    QTest::newRow("Form10 utilization factor") << "Command6"
                                               << ""
                                               << "Form10" << u"利用系数"_qs << QSize(656, 490);
}

void TestReference::windowDesign()
{
    QFETCH(QString, opener);
    QFETCH(QString, next);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QSize, clientSize);

    // Opens the catalogue, then presses the opener in Form3 if there is one. Next, if set, is
    // split at the slash, so "Form7/Command1" presses Command1 in Form7.
    library->showCatalogue();
    if (!opener.isEmpty())
        click(visibleWindow(QStringLiteral("Form3")), opener.toLatin1().constData());
    if (!next.isEmpty())
        click(visibleWindow(next.section('/', 0, 0)), next.section('/', 1).toLatin1().constData());
    QWidget *window = visibleWindow(name);
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), caption);
    // Equal size, minimum and maximum make the window one fixed size.
    QCOMPARE(window->size(), clientSize);
    QCOMPARE(window->minimumSize(), clientSize);
    QCOMPARE(window->maximumSize(), clientSize);
    // Only the close button may appear in the title bar.
    QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!window->isModal());
    // Delete-on-close means a closed page is destroyed, and the next press builds it again.
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
}

void TestReference::catalogueButtons()
{
    library->showCatalogue();
    QWidget *catalogue = visibleWindow(QStringLiteral("Form3"));
    QVERIFY(catalogue);

    // From top to bottom, each 3720 x 315 twips, white at the start.
    const QList<std::pair<const char *, QString>> expected{
        {"Command1", u"全国各地太阳能总辐射量与年平均日照当量"_qs},
        {"Command2", u"太阳能路灯专用胶体蓄电池"_qs},
        {"Command5", u"太阳能组件标准规格参数表"_qs},
        {"Command3", u"纬度和太阳能电池板倾角关系"_qs},
        {"Command4", u"图片阅览"_qs},
        {"Command6", u"LED路灯照明利用系数"_qs},
    };
    // The button tops must come in order down the window. y > previousBottom - 1 means each top is
    // at or below the previous button's last pixel row.
    int previousBottom = 0;
    for (const auto &[name, caption] : expected) {
        auto *button = catalogue->findChild<QPushButton *>(QLatin1String(name));
        QVERIFY2(button, name);
        QCOMPARE(button->text(), caption);
        // The 3720 x 315 twips divided by 15 give 248 x 21 pixels.
        QCOMPARE(button->size(), QSize(248, 21));
        QVERIFY2(button->y() > previousBottom - 1, name);
        QVERIFY(catalogue->rect().contains(button->geometry()));
        // The caption fits its button.
        QVERIFY2(button->fontMetrics().horizontalAdvance(caption) < button->width() - 4, name);
        QCOMPARE(button->palette().color(QPalette::Button), white);
        previousBottom = button->geometry().bottom();
    }
}

void TestReference::pagePictures_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QRect>("geometry");

    QTest::newRow("Form4 radiation") << "Command1"
                                     << "Form4"
                                     << "ref-solar-radiation.svg" << QRect(0, 0, 443, 453);
    QTest::newRow("Form5 batteries") << "Command2"
                                     << "Form5"
                                     << "ref-gel-batteries.svg" << QRect(0, 0, 450, 362);
    QTest::newRow("Form6 tilt") << "Command3"
                                << "Form6"
                                << "ref-tilt-latitude.svg" << QRect(1, 0, 508, 70);
    QTest::newRow("Form7 modules one") << "Command5"
                                       << "Form7"
                                       << "ref-modules-12v.svg" << QRect(1, 0, 782, 369);
    QTest::newRow("Form9 mains") << "Command4"
                                 << "Form9"
                                 << "ref-circuit-mains.svg" << QRect(0, 0, 450, 313);
    QTest::newRow("Form9 controller") << "Command4"
                                      << "Form9"
                                      << "ref-circuit-controller.svg" << QRect(416, 0, 388, 154);
    QTest::newRow("Form9 lamp") << "Command4"
                                << "Form9"
                                << "ref-circuit-lamp.svg" << QRect(417, 154, 387, 176);
    QTest::newRow("Form9 off-grid") << "Command4"
                                    << "Form9"
                                    << "ref-circuit-offgrid.svg" << QRect(0, 289, 827, 405);
    QTest::newRow("Form10 utilization") << "Command6"
                                        << "Form10"
                                        << "ref-utilization-factor.svg" << QRect(0, 0, 657, 490);
    // Page two is reached from page one only.
    QTest::newRow("Form8 modules two") << ""
                                       << "Form8"
                                       << "ref-modules-24v.svg" << QRect(0, 0, 616, 569);
}

void TestReference::pagePictures()
{
    QFETCH(QString, opener);
    QFETCH(QString, page);
    QFETCH(QString, file);
    QFETCH(QRect, geometry);

    library->showCatalogue();
    QWidget *catalogue = visibleWindow(QStringLiteral("Form3"));
    // An empty opener stands for page two, reached only through Form7's Command1.
    if (opener.isEmpty()) {
        click(catalogue, "Command5");
        click(visibleWindow(QStringLiteral("Form7")), "Command1");
    } else {
        click(catalogue, opener.toLatin1().constData());
    }
    QWidget *window = visibleWindow(page);
    QVERIFY(window);

    // The picture widget is found by an object name equal to its file name. Its SVG must exist at
    // the path picturePath gives.
    QVERIFY2(QFileInfo::exists(vantorel::picturePath(file)), qPrintable(vantorel::picturePath(file)));
    auto *picture = window->findChild<vantorel::Picture *>(file);
    QVERIFY(picture);
    QVERIFY(picture->isValid());
    // The SVG's default size must equal the widget's size, so the picture is shown at its own
    // scale.
    QCOMPARE(QSvgRenderer(picture->file()).defaultSize(), geometry.size());
    QCOMPARE(picture->geometry(), geometry);
}

// Form9's vertical labels: "市电互补" at the top left, beside the mains-complementary
// diagram it names; the page title at the right edge, clear of the wiring pictures.
void TestReference::circuitLabelsBesideTheirDiagrams()
{
    library->showCatalogue();
    click(visibleWindow(QStringLiteral("Form3")), "Command4");
    QWidget *window = visibleWindow(QStringLiteral("Form9"));
    QVERIFY(window);
    // The picture must exist, because findChild's result is used without a check.
    auto picture = [window](const char *file) {
        return window->findChild<vantorel::Picture *>(file)->geometry();
    };
    // Returns an empty rect when the label is missing, has another accessible name or is hidden.
    // It does the same when the label cannot hold the text stacked one character per line.
    auto label = [window](const char *name, const QString &text) {
        auto *found = window->findChild<QLabel *>(name);
        if (!found || found->accessibleName() != text || !found->isVisible())
            return QRect();
        // One character under the other, each line whole inside the label.
        const QFontMetrics metrics = found->fontMetrics();
        int widest = 0;
        for (QChar c : text)
            widest = std::max(widest, metrics.horizontalAdvance(c));
        // The widest single character must fit the width, and one line spacing per character must
        // fit the height. For example, "市电互补" needs four line spacings.
        if (widest > found->width() || metrics.lineSpacing() * text.size() > found->height())
            return QRect();
        return found->geometry();
    };

    const QRect mainsLabel = label("Label1", u"市电互补"_qs);
    const QRect mains = picture("ref-circuit-mains.svg");
    // An empty rect would also fail the checks below, so this check comes first to give the clear
    // message.
    QVERIFY2(!mainsLabel.isEmpty(), "Label1 missing, wrong or too small for its text");
    QVERIFY(window->rect().contains(mainsLabel));
    QCOMPARE(mains.topLeft(), QPoint(0, 0));
    // The label must sit in the window's upper half, within the mains diagram's vertical span, and
    // left of where that diagram's drawing starts.
    QVERIFY(mainsLabel.bottom() < window->height() / 2);
    QVERIFY(mainsLabel.top() >= mains.top() && mainsLabel.bottom() <= mains.bottom());
    QVERIFY(mainsLabel.right() < mains.left() + 28); // the diagram is drawn from x = 28 on

    const QRect titleLabel = label("Label2", u"太阳能路灯电路示意图"_qs);
    QVERIFY2(!titleLabel.isEmpty(), "Label2 missing, wrong or too small for its text");
    QVERIFY(window->rect().contains(titleLabel));
    // The title must lie right of the controller and lamp pictures and above the off-grid picture,
    // so it overlaps none of them.
    QVERIFY(titleLabel.left() > picture("ref-circuit-controller.svg").right());
    QVERIFY(titleLabel.left() > picture("ref-circuit-lamp.svg").right());
    QVERIFY(titleLabel.bottom() < picture("ref-circuit-offgrid.svg").top());
}

void TestReference::samePageTwiceLeavesOneInFront()
{
    library->showCatalogue();
    QWidget *catalogue = visibleWindow(QStringLiteral("Form3"));
    click(catalogue, "Command4");
    // QPointer becomes null if the window is deleted, so the comparisons below would catch a
    // replaced window.
    QPointer<QWidget> first = visibleWindow(QStringLiteral("Form9"));
    QVERIFY(first);

    click(catalogue, "Command1"); // another page comes in front of it
    // Form4 must become active before Form9 is asked for again, so the second press has to raise
    // Form9 back to the front.
    QTRY_COMPARE(QApplication::activeWindow(), visibleWindow(QStringLiteral("Form4")));
    click(catalogue, "Command4");

    // The second press reuses and activates the window already open rather than making a copy.
    QCOMPARE(visibleWindows(QStringLiteral("Form9")).size(), 1);
    QCOMPARE(visibleWindow(QStringLiteral("Form9")), first.data());
    QTRY_COMPARE(QApplication::activeWindow(), first.data());

    // The catalogue itself is one window too.
    library->showCatalogue();
    // Showing the catalogue again brings the same Form3 forward, with no second catalogue.
    QCOMPARE(visibleWindows(QStringLiteral("Form3")).size(), 1);
    QCOMPARE(visibleWindow(QStringLiteral("Form3")), catalogue);
    QTRY_COMPARE(QApplication::activeWindow(), catalogue);
}

void TestReference::nextThenBackLeavesAFreshPageOne()
{
    library->showCatalogue();
    click(visibleWindow(QStringLiteral("Form3")), "Command5");
    QPointer<QWidget> pageOne = visibleWindow(QStringLiteral("Form7"));
    QVERIFY(pageOne);

    // Page two replaces page one. Only the catalogue and Form8 stay visible.
    click(pageOne, "Command1"); // 下一页
    QCOMPARE(visibleReferenceWindows(), QStringList({"Form3", "Form8"}));
    QCOMPARE(visibleWindow(QStringLiteral("Form8"))->findChild<QPushButton *>("Command1")->text(), u"返 回"_qs);
    QCOMPARE(visibleWindow(QStringLiteral("Form8"))->findChild<QPushButton *>("Command2")->text(), u"结 束"_qs);

    click(visibleWindow(QStringLiteral("Form8")), "Command1"); // 返 回
    QCOMPARE(visibleReferenceWindows(), QStringList({"Form3", "Form7"}));
    QWidget *again = visibleWindow(QStringLiteral("Form7"));
    // Back builds a new Form7. The old one, closed with delete-on-close, is deleted once the
    // deferred deletes run on the next line.
    QVERIFY(again != pageOne.data());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(pageOne.isNull()); // discarded on close
    QCOMPARE(again->findChild<QPushButton *>("Command1")->text(), u"下一页"_qs);
    QCOMPARE(again->findChild<QPushButton *>("Command2")->text(), u"结 束"_qs);
}

void TestReference::endOnPageOneClosesOnlyIt()
{
    library->showCatalogue();
    click(visibleWindow(QStringLiteral("Form3")), "Command5");
    click(visibleWindow(QStringLiteral("Form7")), "Command2"); // 结 束
    QCOMPARE(visibleReferenceWindows(), QStringList({"Form3"}));
}

void TestReference::endOnPageTwoClosesBothPages()
{
    library->showCatalogue();
    QWidget *catalogue = visibleWindow(QStringLiteral("Form3"));
    click(catalogue, "Command5");
    click(visibleWindow(QStringLiteral("Form7")), "Command1"); // page two replaces page one
    click(catalogue, "Command5");                              // and page one opens beside it
    // Three windows are open: the catalogue, the new page one and page two.
    QCOMPARE(visibleReferenceWindows(), QStringList({"Form3", "Form7", "Form8"}));

    click(visibleWindow(QStringLiteral("Form8")), "Command2"); // 结 束
    QCOMPARE(visibleReferenceWindows(), QStringList({"Form3"}));

    // With page one already gone, 结 束 closes page two alone.
    click(catalogue, "Command5");
    click(visibleWindow(QStringLiteral("Form7")), "Command1");
    click(visibleWindow(QStringLiteral("Form8")), "Command2");
    QCOMPARE(visibleReferenceWindows(), QStringList({"Form3"}));
}

void TestReference::buttonColoursFollowTheLastPress()
{
    library->showCatalogue();
    QWidget *catalogue = visibleWindow(QStringLiteral("Form3"));
    const QList<const char *> buttons{"Command1", "Command2", "Command5", "Command3", "Command4", "Command6"};

    // Command6 is pressed twice in a row, and the repeat keeps it peach. After each press, only
    // the pressed button is peach and every other button is white.
    for (const char *pressed : {"Command2", "Command6", "Command6", "Command1"}) {
        click(catalogue, pressed);
        for (const char *button : buttons)
            QCOMPARE(buttonColour(catalogue, button), qstrcmp(button, pressed) == 0 ? pressedPeach : white);
    }
    // Closing a page keeps the mark; the catalogue stays open throughout.
    visibleWindow(QStringLiteral("Form4"))->close();
    // Command1 opened Form4. Closing Form4 leaves Command1 peach.
    QCOMPARE(buttonColour(catalogue, "Command1"), pressedPeach);
}

void TestReference::reopenedCatalogueStartsWhite()
{
    library->showCatalogue();
    // QPointer is used so the catalogue can be closed below and the pointer checked afterwards.
    QPointer<QWidget> catalogue = visibleWindow(QStringLiteral("Form3"));
    click(catalogue, "Command3");
    QCOMPARE(buttonColour(catalogue, "Command3"), pressedPeach);

    // Shown again while open: the same window, mark kept.
    library->showCatalogue();
    QCOMPARE(buttonColour(visibleWindow(QStringLiteral("Form3")), "Command3"), pressedPeach);

    // Closing the catalogue and showing it again builds it anew, with every button white.
    catalogue->close();
    library->showCatalogue();
    QWidget *reopened = visibleWindow(QStringLiteral("Form3"));
    QVERIFY(reopened);
    for (const char *button : {"Command1", "Command2", "Command5", "Command3", "Command4", "Command6"})
        QCOMPARE(buttonColour(reopened, button), white);
    // Pages stay open when the catalogue closes.
    QVERIFY(visibleWindow(QStringLiteral("Form6")));
}

void TestReference::closedPageComesBackFresh()
{
    library->showCatalogue();
    QWidget *catalogue = visibleWindow(QStringLiteral("Form3"));
    click(catalogue, "Command4");
    QPointer<QWidget> first = visibleWindow(QStringLiteral("Form9"));
    first->close();
    // Flushes the deferred delete from closing the page, so its QPointer must now be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());

    click(catalogue, "Command4");
    QWidget *again = visibleWindow(QStringLiteral("Form9"));
    QVERIFY(again);
    QCOMPARE(again->findChild<QLabel *>("Label1")->accessibleName(), u"市电互补"_qs);
    QCOMPARE(again->findChild<QLabel *>("Label2")->accessibleName(), u"太阳能路灯电路示意图"_qs);
    // The rebuilt page has both labels and all four pictures again.
    QCOMPARE(again->findChildren<vantorel::Picture *>().size(), 4);
}

void TestReference::quittingDiscardsEveryWindow()
{
    library->showCatalogue();
    QWidget *catalogue = visibleWindow(QStringLiteral("Form3"));
    QList<QPointer<QWidget>> windows{catalogue};
    for (const char *button : {"Command1", "Command2", "Command5", "Command3", "Command4", "Command6"}) {
        click(catalogue, button);
    }
    click(visibleWindow(QStringLiteral("Form7")), "Command1");
    click(catalogue, "Command5");
    for (const QString &name : visibleReferenceWindows())
        windows << visibleWindow(name);
    // Nine entries in all. The catalogue is counted twice, once at the start and again in the
    // visible list. The list itself holds Form3 to Form10, which is eight windows, with Form7 back
    // beside Form8.
    QCOMPARE(windows.size(), 9);

    // The signal QCoreApplication::quit() sends as the program ends.
    QMetaObject::invokeMethod(qApp, "aboutToQuit");
    // No deferred-delete flush follows the signal, so every window must already be deleted by the
    // time it returns.
    for (const QPointer<QWidget> &window : windows)
        QVERIFY(window.isNull());
    QVERIFY(visibleReferenceWindows().isEmpty());
}

void TestReference::libraryEndsWithItsWindows()
{
    library->showCatalogue();
    QWidget *catalogue = visibleWindow(QStringLiteral("Form3"));
    click(catalogue, "Command5");
    click(visibleWindow(QStringLiteral("Form7")), "Command1");
    click(catalogue, "Command4");
    QList<QPointer<QWidget>> windows;
    for (const QString &name : visibleReferenceWindows())
        windows << visibleWindow(name);
    // The extra parentheses keep the braces' commas from splitting the QCOMPARE macro's arguments.
    QCOMPARE(visibleReferenceWindows(), (QStringList{u"Form3"_s, u"Form8"_s, u"Form9"_s}));

    // Destroying the library must delete all three windows at once, with no event processing in
    // between.
    library.reset();
    for (const QPointer<QWidget> &window : windows)
        QVERIFY(window.isNull());
}

void TestReference::mainWindowOpensItsLibrary()
{
    // Declared outside the inner block, so it outlives the fixture and can show whether the
    // catalogue died with it.
    QPointer<QWidget> catalogue;
    {
        MainWindowFixture main;
        main.showTab(1);
        main.click("Command6");
        catalogue = visibleWindow(QStringLiteral("Form3"));
        QVERIFY(catalogue);
        QVERIFY(!catalogue->parentWidget()); // a window of its own, beside the main window
        // Pressing Command6 again must reuse the open catalogue.
        main.click("Command6");              // pressed again: the same catalogue
        QCOMPARE(visibleWindow(QStringLiteral("Form3")), catalogue.data());
    }
    // The main window's end takes the library and its windows with it.
    QVERIFY(catalogue.isNull());
}

QTEST_MAIN(TestReference)
#include "tst_reference.moc"
