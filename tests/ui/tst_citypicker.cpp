// "选择城市" on tab "照明设备计算" in the real main window: a pick fills the
// peak sun hours and both coordinate bounds from the city table and nothing
// else, runs no calculation, and the basis beside the list switches the sun
// figure.

#include "cli/commandline.h"
#include "core/design/designfile.h"
#include "mainwindowfixture.h"
#include "ui/chart/monthlychart.h"
#include "ui/design/designsession.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QWheelEvent>

using namespace Qt::Literals::StringLiterals;
using namespace vantorel;

namespace {

// The fields a pick writes, in the order Text4, Text9 … Text16.
constexpr const char *filledFields[] = {"Text4",  "Text9",  "Text10", "Text11", "Text12",
                                        "Text13", "Text14", "Text15", "Text16"};

Design readDesign(const QString &path)
{
    const DesignRead read = readDesignFile(path);
    if (!std::holds_alternative<Design>(read))
        qFatal("%s: %s", qPrintable(path), qPrintable(describe(std::get<DesignError>(read))));
    return std::get<Design>(read);
}

class Fixture : public MainWindowFixture
{
public:
    Fixture() { showTab(1); }

    QComboBox *cities() const { return child<QComboBox>("CityList"); }
    // Opens the list, scrolls to the city as a user does, and clicks it.
    void pickCity(const QString &item) const
    {
        QComboBox *list = cities();
        const int index = list->findText(item);
        QVERIFY2(index >= 0, qPrintable(item));
        list->showPopup();
        QAbstractItemView *view = list->view();
        QTRY_VERIFY(view->isVisible());
        QApplication::processEvents();
        view->scrollTo(view->model()->index(index, 0), QAbstractItemView::PositionAtCenter);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(index, 0)).center());
        QTRY_VERIFY(!view->isVisible());
        QCOMPARE(list->currentText(), item);
    }
    void click(const char *name) const { QTest::mouseClick(child<QAbstractButton>(name), Qt::LeftButton); }

    QStringList filled() const
    {
        QStringList texts;
        for (const char *name : filledFields)
            texts << text(name)->text();
        return texts;
    }
};

} // namespace

class TestCityPicker : public QObject
{
    Q_OBJECT

private slots:
    void pickFillsOnlyItsFields_data();
    void pickFillsOnlyItsFields();
    void basisSwitchesTheSunFigure();
    void sortedByProvince();
    void pickThenCalculate();
    void placedBelowTheCoordinates();
    void reportNamesTheCityWhileItsValuesStand();
    void pickKeptInTheDesign();
};

void TestCityPicker::pickFillsOnlyItsFields_data()
{
    QTest::addColumn<QString>("city");
    QTest::addColumn<bool>("annual");
    QTest::addColumn<QStringList>("filled"); // Text4, Text9 … Text16
    QTest::addColumn<QString>("note");
    // From the city table: 经验倾角_最差月峰值日照 or _年平均峰值日照, and the
    // station's 纬度/经度 in degrees and minutes.
    QTest::newRow("Beijing, worst month December")
        << u"北京 · 北京"_s << false
        << QStringList{u"3.50"_s, u"116"_s, u"28"_s, u"116"_s, u"28"_s, u"39"_s, u"48"_s, u"39"_s, u"48"_s}
        << u"参考值：北京站 54511，1981-2010年，最差月(12月)，倾角47°"_s;
    QTest::newRow("Chongqing, station Shapingba")
        << u"重庆 · 重庆(沙坪坝)"_s << false
        << QStringList{u"0.98"_s, u"106"_s, u"28"_s, u"106"_s, u"28"_s, u"29"_s, u"35"_s, u"29"_s, u"35"_s}
        << u"参考值：沙坪坝站 57516，1981-2010年，最差月(12月)，倾角37°"_s;
    QTest::newRow("Mohe, annual mean")
        << u"黑龙江 · 漠河"_s << true
        << QStringList{u"4.19"_s, u"122"_s, u"31"_s, u"122"_s, u"31"_s, u"52"_s, u"58"_s, u"52"_s, u"58"_s}
        << u"参考值：漠河站 50136，1981-2010年，年平均，倾角65°"_s;
}

void TestCityPicker::pickFillsOnlyItsFields()
{
    QFETCH(QString, city);
    QFETCH(bool, annual);
    QFETCH(QStringList, filled);
    QFETCH(QString, note);

    Fixture f;
    typeText(f.text("Text3"), u"12"_s);
    typeText(f.text("Text5"), u"5"_s);
    typeText(f.text("Text6"), u"20"_s);
    typeText(f.text("Text7"), u"111"_s); // an earlier result stays: nothing is calculated
    if (annual)
        f.click("AnnualBasis");
    f.pickCity(city);

    QCOMPARE(f.filled(), filled);
    QCOMPARE(f.child<QLabel>("CityNote")->text(), note);
    QCOMPARE(f.text("Text3")->text(), u"12"_s);
    QCOMPARE(f.text("Text5")->text(), u"5"_s);
    QCOMPARE(f.text("Text6")->text(), u"20"_s);
    QCOMPARE(f.text("Text7")->text(), u"111"_s);
    QCOMPARE(f.text("Text8")->text(), QString());
    QCOMPARE(f.child<QPlainTextEdit>("Text17")->toPlainText(), QString());
    QCOMPARE(f.text("Text1")->text(), u"60"_s);
    QCOMPARE(f.text("Text2")->text(), u"12"_s);
    QVERIFY(f.services.messages().isEmpty());
}

void TestCityPicker::basisSwitchesTheSunFigure()
{
    Fixture f;
    QVERIFY(f.child<QRadioButton>("WorstMonthBasis")->isChecked());
    // Switching before any pick fills nothing.
    f.click("AnnualBasis");
    QCOMPARE(f.text("Text4")->text(), QString());
    f.pickCity(u"北京 · 北京"_s);
    QCOMPARE(f.text("Text4")->text(), u"4.26"_s);
    f.click("WorstMonthBasis");
    QCOMPARE(f.text("Text4")->text(), u"3.50"_s);
    QVERIFY(f.child<QLabel>("CityNote")->text().contains(u"最差月(12月)"_s));
    // Overwriting a value is the user's right; a new pick fills it again.
    typeText(f.text("Text4"), u"3.2"_s);
    f.pickCity(u"上海 · 上海(宝山)"_s);
    QCOMPARE(f.text("Text4")->text(), u"2.77"_s);
    QCOMPARE(f.text("Text13")->text(), u"31"_s);
}

void TestCityPicker::sortedByProvince()
{
    Fixture f;
    QComboBox *list = f.cities();
    QCOMPARE(list->count(), 44);
    QCOMPARE(list->currentIndex(), -1);
    QCOMPARE(list->itemText(0), u"北京 · 北京"_s);
    const int harbin = list->findText(u"黑龙江 · 哈尔滨"_s);
    QVERIFY(harbin >= 0);
    QCOMPARE(list->itemText(harbin + 1), u"黑龙江 · 漠河"_s);
    QCOMPARE(list->itemText(list->count() - 1), u"新疆 · 吐鲁番"_s);

    // A wheel turn over the list without the focus passes by: nothing picked.
    const QPoint centre = list->rect().center();
    QWheelEvent passing(centre, list->mapToGlobal(centre), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
    QApplication::setActiveWindow(f.form.get());
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    const QString sunHours = f.text("Text4")->text();
    clickInto(f.text("Text3"));
    QVERIFY(!list->hasFocus());
    QApplication::sendEvent(list, &passing);
    QCOMPARE(list->currentIndex(), -1);
    QCOMPARE(f.text("Text4")->text(), sunHours);

    // The keyboard picks too: the first step lands on the first city.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentText(), u"北京 · 北京"_s);
    QCOMPARE(f.text("Text4")->text(), u"3.50"_s);

    // With the focus a wheel step is a pick too: the fields follow the city shown.
    QVERIFY(list->hasFocus());
    QWheelEvent wheel(centre, list->mapToGlobal(centre), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(list, &wheel);
    QCOMPARE(list->currentText(), u"天津 · 天津"_s);
    QCOMPARE(f.text("Text4")->text(), u"3.20"_s);
    QCOMPARE(f.text("Text13")->text(), u"39"_s);
    QCOMPARE(f.text("Text14")->text(), u"05"_s);
}

void TestCityPicker::pickThenCalculate()
{
    // Beijing's worst month with a 12 V 60 W lamp, 12 h, 5 rainy days, 20
    // days between: Q = 60 h ÷ … = 60 Ah, I1 = 60 × 1.05 ÷ 3.5 ÷ 0.85 ÷ 0.9,
    // and the tilt from 39°48′: φ = 39.8, β = 47.3.
    Fixture f;
    typeText(f.text("Text3"), u"12"_s);
    typeText(f.text("Text5"), u"5"_s);
    typeText(f.text("Text6"), u"20"_s);
    f.pickCity(u"北京 · 北京"_s);
    f.click("Command2");
    QVERIFY(f.services.messages().isEmpty());
    QVERIFY(!f.text("Text7")->text().isEmpty());
    QVERIFY(!f.text("Text8")->text().isEmpty());
    QVERIFY2(f.child<QPlainTextEdit>("Text17")->toPlainText().contains(u"47.3"_s),
             qPrintable(f.child<QPlainTextEdit>("Text17")->toPlainText()));
}

void TestCityPicker::placedBelowTheCoordinates()
{
    // The list takes free room under frame 2 and moves nothing that was there.
    Fixture f;
    const QWidget *frame = f.child<QWidget>("CityFrame");
    const QWidget *coordinates = f.child<QWidget>("Frame3");
    QVERIFY(frame->isVisible());
    QVERIFY(frame->geometry().top() >= coordinates->geometry().bottom());
    QVERIFY(frame->geometry().right() < f.child<QWidget>("Frame2")->geometry().left());
    const QWidget *tab = frame->parentWidget();
    QVERIFY(tab->rect().contains(frame->geometry()));
    QLabel *note = f.child<QLabel>("CityNote");
    f.pickCity(u"新疆 · 乌鲁木齐"_s);
    QApplication::processEvents();
    QVERIFY(note->height() >= note->heightForWidth(note->width()));
}

void TestCityPicker::reportNamesTheCityWhileItsValuesStand()
{
    // Each press of "WORD计算书" writes a new report; the lines under
    // 【输入参数】 name the city while every value it gave stands.
    Fixture f;
    const auto report = [&f] {
        f.click("Command3");
        return docxParagraphs(f.services.opened.last()).join(u'\n');
    };
    const QString city = u"  所选城市  北京（北京，北京站 54511，1981-2010年）"_s;
    QVERIFY(!report().contains(u"所选城市"_s));
    f.pickCity(u"北京 · 北京"_s);
    QString written = report();
    QVERIFY2(written.contains(city), qPrintable(written));
    QVERIFY(written.contains(u"  日照与经纬度  取经验倾角47°最差月(12月)峰值日照及该站经纬度，参考值"_s));
    QVERIFY(written.contains(u"  资料来源  中国太阳辐射日数据集(CDSRD)，模型估算值"_s));
    QVERIFY(written.indexOf(u"【输入参数】"_s) < written.indexOf(city));
    QVERIFY(written.indexOf(city) < written.indexOf(u"【计算过程】"_s));

    // Typed over, even with the city's own value, a value is the user's: the
    // pick, its note and the report's lines go.
    typeText(f.text("Text4"), u"3.50"_s);
    QVERIFY(!report().contains(u"所选城市"_s));
    QCOMPARE(f.cities()->currentIndex(), -1);
    QCOMPARE(f.child<QLabel>("CityNote")->text(), QString());
    f.pickCity(u"北京 · 北京"_s);
    typeText(f.text("Text16"), u"50"_s);
    QVERIFY(!report().contains(u"所选城市"_s));
    QCOMPARE(f.child<QLabel>("CityNote")->text(), QString());
    // "数据清零" clears them too.
    f.pickCity(u"新疆 · 喀什"_s);
    QVERIFY(report().contains(u"  所选城市  喀什"_s));
    f.click("Command1");
    QVERIFY(!report().contains(u"所选城市"_s));
    QCOMPARE(f.cities()->currentIndex(), -1);
    QCOMPARE(f.child<QLabel>("CityNote")->text(), QString());
}

void TestCityPicker::pickKeptInTheDesign()
{
    // The pick is saved with the design and comes back with its note; the
    // command line's report of the saved file names the city as the
    // window's report does, line for line.
    QTemporaryDir folder;
    const QString path = folder.filePath(u"site.vantorel"_s);
    QString windowReport;
    {
        Fixture f;
        // A design the calculation completes, as the command line reports
        // only such a design.
        typeText(f.text("Text3"), u"12"_s);
        typeText(f.text("Text5"), u"3"_s);
        typeText(f.text("Text6"), u"15"_s);
        f.pickCity(u"上海 · 上海(宝山)"_s);
        f.click("AnnualBasis");
        const SizingDesign picked = f.form->designSession().design().sizing;
        QCOMPARE(picked.city, u"上海(宝山)"_s);
        QCOMPARE(picked.sunBasis, u"年平均"_s);
        QCOMPARE(writeDesignFile(f.form->designSession().design(), path), QString());
        f.click("Command3");
        windowReport = docxParagraphs(f.services.opened.last()).join(u'\n');
        QVERIFY2(windowReport.contains(u"  所选城市  上海(宝山)"_s), qPrintable(windowReport));
    }
    Fixture g;
    QVERIFY(g.form->designSession().open(path));
    QCOMPARE(g.cities()->currentText(), u"上海 · 上海(宝山)"_s);
    QVERIFY(g.child<QRadioButton>("AnnualBasis")->isChecked());
    QVERIFY(g.child<QLabel>("CityNote")->text().contains(u"年平均"_s));
    QCOMPARE(g.form->designSession().design(), readDesign(path));
    g.click("Command3");
    QCOMPARE(docxParagraphs(g.services.opened.last()).join(u'\n'), windowReport);

    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    const QString cliReport = folder.filePath(u"cli.docx"_s);
    QCOMPARE(runCommandLine({u"report"_s, u"equipment"_s, path, u"-o"_s, cliReport, u"--date"_s,
                             g.services.date.toString(Qt::ISODate)},
                            outStream, errStream,
                            {QLocale(u"zh_CN"_s), g.services.date, u"3.0"_s,
                             [](const MonthlyBalance &balance) { return monthlyChartPng(balance); }}),
             int(CliSuccess));
    QCOMPARE(docxParagraphs(cliReport).join(u'\n'), windowReport);

    // A design of before the pick was kept, or one naming no known city: no
    // pick, no note.
    Design unknown = readDesign(path);
    unknown.sizing.city = u"北京市"_s;
    const QString unknownPath = folder.filePath(u"unknown.vantorel"_s);
    QCOMPARE(writeDesignFile(unknown, unknownPath), QString());
    QVERIFY(g.form->designSession().open(unknownPath));
    QCOMPARE(g.cities()->currentIndex(), -1);
    QCOMPARE(g.child<QLabel>("CityNote")->text(), QString());
    QCOMPARE(g.form->designSession().design().sizing.city, QString());
}

QTEST_MAIN(TestCityPicker)
#include "tst_citypicker.moc"
