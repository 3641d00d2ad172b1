// "逐月日照…" on the equipment tab: the window with twelve typed horizontal
// months, the chart and the table of the months following the fields; the
// typed months kept in the design; a typed month that is not a number stops
// the report with the window shown and the field focused; the report from the
// button holds the chart, the table and the conclusion.

#include "coretestsupport.h"
#include "mainwindowfixture.h"
#include "testsupport.h"
#include "ui/design/designsession.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

class Fixture : public MainWindowFixture
{
public:
    Fixture()
    {
        showTab(0);
        pick("Combo7", u"24V 60W LED灯"_s);
        // 12 h, sized for 4.5 h, 5 rainy days, 20 days between, 38°00′ to 40°00′.
        const std::pair<const char *, QString> typed[] = {
            {"Text3", u"12"_s},  {"Text4", u"4.5"_s}, {"Text5", u"5"_s},   {"Text6", u"20"_s},
            {"Text13", u"38"_s}, {"Text14", u"00"_s}, {"Text15", u"40"_s}, {"Text16", u"00"_s}};
        for (const auto &[field, text] : typed)
            type(field, text);
    }
    QWidget *monthWindow() const { return child<QWidget>("MonthlySunWindow"); }
    QLineEdit *month(int m) const { return text(qPrintable(u"MonthlySunHours%1"_s.arg(m))); }
    QTableWidget *table() const { return child<QTableWidget>("MonthlyTable"); }
    QString conclusion() const { return child<QLabel>("MonthlyConclusion")->text(); }
    QBarSet *supplyBars() const
    {
        const QList<QAbstractSeries *> series = child<QChartView>("MonthlyChart")->chart()->series();
        return series.isEmpty() ? nullptr : static_cast<QBarSeries *>(series.first())->barSets().value(0);
    }
};

// Shanghai-like horizontal months [h/d]; the dark winter falls short of a
// 60 W lamp sized for 4.5 h.
const QStringList typedMonths{u"2.3"_s, u"2.7"_s, u"3.2"_s, u"4.1"_s, u"4.5"_s, u"4.2"_s,
                              u"4.9"_s, u"4.8"_s, u"3.9"_s, u"3.4"_s, u"2.6"_s, u"2.2"_s};

} // namespace

class TestMonthlySun : public QObject
{
    Q_OBJECT

private slots:
    void init() { failOnUnansweredModals(); }
    void typedMonthsShowTheYear();
    void notANumberStopsTheReportAtItsField();
    void reportHoldsTheChartAndTable();
};

void TestMonthlySun::typedMonthsShowTheYear()
{
    Fixture f;
    f.click("MonthlySunButton");
    QVERIFY(f.monthWindow()->isVisible());
    // Nothing typed, no city: no balance, and the reason.
    QVERIFY2(f.conclusion().contains(u"未选择城市，也未输入逐月日照"_s), qPrintable(f.conclusion()));
    QCOMPARE(f.table()->rowCount(), 0);

    for (int m = 1; m <= 12; ++m)
        typeText(f.month(m), typedMonths[m - 1]);
    // The window follows the fields: twelve rows, the design holds the texts.
    QCOMPARE(f.table()->rowCount(), 12);
    QCOMPARE(f.table()->item(11, 0)->text(), u"12月"_s);
    QCOMPARE(f.table()->item(11, 1)->text(), u"2.20"_s);
    const vantorel::SizingDesign design = f.form->designSession().design().sizing;
    QCOMPARE(design.monthlySunHours1, u"2.3"_s);
    QCOMPARE(design.monthlySunHours12, u"2.2"_s);
    // The months that fall short are the red bars, and the conclusion names them.
    QBarSet *supply = f.supplyBars();
    QVERIFY(supply);
    QStringList shortMonths;
    for (int m = 0; m < 12; ++m) {
        const bool falls = f.table()->item(m, 5)->text().startsWith(u'-');
        QCOMPARE(supply->isBarSelected(m), falls);
        if (falls)
            shortMonths << QString::number(m + 1) + u"月"_s;
    }
    QVERIFY(!shortMonths.isEmpty());
    QVERIFY2(f.conclusion().contains(u"所选组件功率不能满足 "_s + shortMonths.join(u"、"_s) + u" 的用电需要"_s),
             qPrintable(f.conclusion()));

    // One month emptied: no balance, the month named.
    typeText(f.month(7), QString());
    QVERIFY2(f.conclusion().contains(u"缺 7月"_s), qPrintable(f.conclusion()));
    QCOMPARE(f.table()->rowCount(), 0);
    // 清空 empties them all: the picked city's would be used, none is picked.
    press(f.button("ClearMonths"));
    QCOMPARE(f.form->designSession().design().sizing.monthlySunHours1, QString());
    QVERIFY(f.conclusion().contains(u"未选择城市"_s));
}

void TestMonthlySun::notANumberStopsTheReportAtItsField()
{
    Fixture f;
    f.click("MonthlySunButton");
    for (int m = 1; m <= 12; ++m)
        typeText(f.month(m), m == 7 ? u"4,9"_s : typedMonths[m - 1]);
    f.monthWindow()->close();
    f.click("Command3");
    QCOMPARE(f.services.texts(), QStringList{u"7月水平面日照“4,9”不是一个数，小数点请用“.”。"_s});
    QVERIFY(f.services.opened.isEmpty());
    // The window comes back with the field to type over.
    QVERIFY(f.monthWindow()->isVisible());
    QTRY_VERIFY(f.month(7)->hasFocus());
}

void TestMonthlySun::reportHoldsTheChartAndTable()
{
    Fixture f;
    f.click("MonthlySunButton");
    for (int m = 1; m <= 12; ++m)
        typeText(f.month(m), typedMonths[m - 1]);
    f.click("Command3");
    QCOMPARE(f.services.opened.size(), 1);
    const QStringList paragraphs = docxParagraphs(f.services.opened.first());
    const qsizetype heading = paragraphs.indexOf(u"【逐月能量平衡】："_s);
    QVERIFY2(heading > 0, qPrintable(paragraphs.join(u'\n')));
    // After the calculation, before the lines to sign.
    QVERIFY(heading > paragraphs.indexOf(u"【计算过程】："_s));
    const QString rest = paragraphs.mid(heading).join(u'\n');
    QVERIFY(rest.contains(u"逐月日照：手工输入的水平面各月峰值日照"_s));
    QVERIFY(rest.contains(u"图1  逐月日发电量与日需电量（红色：发电量不足的月份）"_s));
    QVERIFY(rest.contains(u"表1  逐月能量平衡"_s));
    QVERIFY(rest.indexOf(u"最差月份："_s) < rest.indexOf(u"计算"_s, rest.indexOf(u"最差月份："_s)));
    QFile file(f.services.opened.first());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("word/media/image1.png"));
}

QTEST_MAIN(TestMonthlySun)
#include "tst_monthlysun.moc"
