// The main window after loading, the luminaire frame's handlers and the
// exit confirmation.
#include "mainwindowfixture.h"
#include "ui/app/assetpaths.h"
#include "ui/app/controls.h"
#include "ui/app/picture.h"
#include "ui/lighting/lightingtab.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

using namespace vantorel;

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startUpFields_data();
    void startUpFields();
    void startUpWindow();
    void fieldFlags_data();
    void fieldFlags();
    void labelsNameTheirFields_data();
    void labelsNameTheirFields();

    void modelChosen_data();
    void modelChosen();
    void typedModelChangesNothing();
    void enterInListRunsNothing();
    void efficacyChosen_data();
    void efficacyChosen();
    void sameEfficacyTwice();
    void spinChanged_data();
    void spinChanged();
    void spinSteps();

    void exitConfirmation_data();
    void exitConfirmation();

private:
    // Looks a control up by its designer name and aborts the whole run with qFatal when it is
    // missing, so a renamed control stops the tests instead of failing later on a null pointer.
    template <typename T = QWidget>
    T *child(const QString &name)
    {
        T *found = window->findChild<T *>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    // Reads a control as the user sees it: a line edit's text, a list's current text, or else a
    // plain-text edit's text; a name matching none of these ends in child's qFatal.
    QString text(const QString &name)
    {
        if (auto *edit = window->findChild<QLineEdit *>(name))
            return edit->text();
        if (auto *list = window->findChild<QComboBox *>(name))
            return list->currentText();
        return child<QPlainTextEdit>(name)->toPlainText();
    }
    // Picks by index through the item's text, so the pick goes through the same helper as a user's
    // choice from the list.
    void pick(const QString &list, int index)
    {
        auto *combo = child<QComboBox>(list);
        pickFromList(combo, combo->itemText(index));
    }

    std::unique_ptr<MainWindowFixture> fixture;
    MainWindow *window = nullptr;
};

void TestMainWindow::init()
{
    // The fixture is given the path from aboutFilePath(), so the main window under test is loaded
    // with that file.
    fixture = std::make_unique<MainWindowFixture>(aboutFilePath());
    // A raw view into the fixture's form; it is valid only until cleanup resets the fixture.
    window = fixture->form.get();
}

void TestMainWindow::cleanup()
{
    // A box the test did not expect fails it here.
    window = nullptr;
    fixture.reset();
}

void TestMainWindow::startUpFields_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    // Each field's designer name and the text it shows right after loading; an empty string means
    // the field starts blank.
    const QList<std::pair<const char *, const char *>> rows{
        {"Combo4", ""},     {"Combo5", ""},     {"Text18", ""},
        {"Text34", "0.00"}, {"Text28", ""},     {"Combo6", "双侧对称布置"},
        {"Text30", ""},     {"Text35", ""},     {"Text19", ""},
        {"Text20", ""},     {"Text21", ""},     {"Combo7", "12V 60W LED灯"},
        {"Text23", "60"},   {"Text22", "12"},   {"Text24", "3900"},
        {"Text25", "0.40"}, {"Combo8", "65"},   {"Combo9", "0.70"},
        {"Text26", ""},     {"Text27", "0.00"}, {"Text29", ""},
        {"Text31", ""},     {"Text32", "0.00"}, {"Text33", ""},
        {"Text1", "60"},    {"Text2", "12"},    {"Text3", ""},
        {"Text4", ""},      {"Text5", ""},      {"Text6", ""},
        {"Text7", ""},      {"Text8", ""},      {"Text9", ""},
        {"Text10", ""},     {"Text11", ""},     {"Text12", ""},
        {"Text13", ""},     {"Text14", ""},     {"Text15", ""},
        {"Text16", ""},     {"Text17", ""},
    };
    // The names are plain ASCII, while the expected texts hold Chinese, so only the texts are read
    // as UTF-8.
    for (const auto &[name, expected] : rows)
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(expected);
}

void TestMainWindow::startUpFields()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(text(name), expected);
}

void TestMainWindow::startUpWindow()
{
    QCOMPARE(window->windowTitle(), QStringLiteral("Vantorel3.0"));
    // As designed, taller by the lighting tab's photometric strip.
    QCOMPARE(window->size(), QSize(830, 584 + window->findChild<LightingTab *>()->addedHeight()));
    // Equal minimum and maximum sizes keep the window at one fixed size.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(child<QLabel>("Label1(0)")->text(), QStringLiteral("Vantorel"));
    QCOMPARE(child<QLabel>("Label1(1)")->text(), QStringLiteral("填写或设置相关数据并根据计算结果选择设备"));

    auto *tabs = child<QTabWidget>("SSTab1");
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(0), QStringLiteral("照明计算"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("照明设备计算"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("关于软件"));

    // The lists are filled and the right diagram is the only one shown.
    QCOMPARE(child<QComboBox>("Combo4")->count(), 3);
    QCOMPARE(child<QComboBox>("Combo5")->count(), 2);
    QCOMPARE(child<QComboBox>("Combo6")->count(), 4);
    QCOMPARE(child<QComboBox>("Combo7")->count(), 29);
    QCOMPARE(child<QComboBox>("Combo8")->count(), 13);
    QCOMPARE(child<QComboBox>("Combo9")->count(), 11);
    // An index of −1 means no road type and no surface are chosen at start-up, which the lighting
    // tests rely on for their 0.00 values.
    QCOMPARE(child<QComboBox>("Combo4")->currentIndex(), -1);
    QCOMPARE(child<QComboBox>("Combo5")->currentIndex(), -1);
    // Only Image2 is visible, matching the start-up arrangement "双侧对称布置".
    for (int i = 1; i <= 4; ++i)
        QCOMPARE(!child(QStringLiteral("Image%1").arg(i))->isHidden(), i == 2);
    // The shown diagram must also have loaded its picture.
    QVERIFY(child<vantorel::Picture>("Image2")->isValid());

    QVERIFY(!child<QPlainTextEdit>("Text17")->toPlainText().size());
    // The picked illuminance field exists but starts hidden.
    QVERIFY(child<QLineEdit>("Text28")->isHidden());
}

void TestMainWindow::fieldFlags_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("centred");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QColor>("background");

    // An invalid colour marks a row whose background is not checked, as done below.
    const QColor none;
    const QColor peach(255, 224, 192), cyan(192, 255, 255), olive(192, 192, 0), yellow(255, 255, 192);
    QTest::newRow("Text18") << "Text18" << true << false << true << "车行道宽度" << none;
    QTest::newRow("Text34") << "Text34" << true << true << true << "" << none;
    QTest::newRow("Text30") << "Text30" << true << false << true << "灯杆间距" << none;
    QTest::newRow("Text35") << "Text35" << true << false << true << "" << cyan;
    QTest::newRow("Text19") << "Text19" << true << false << true << "" << peach;
    QTest::newRow("Text20") << "Text20" << true << false << true << "" << peach;
    QTest::newRow("Text21") << "Text21" << true << false << true << "" << cyan;
    QTest::newRow("Text23") << "Text23" << false << false << true << "" << none;
    QTest::newRow("Text22") << "Text22" << false << false << true << "" << none;
    QTest::newRow("Text24") << "Text24" << false << false << true << "" << none;
    QTest::newRow("Text27") << "Text27" << false << false << true << "" << none;
    QTest::newRow("Text32") << "Text32" << false << false << true << "" << none;
    QTest::newRow("Text1") << "Text1" << false << false << true << "" << none;
    QTest::newRow("Text2") << "Text2" << false << false << true << "" << none;
    QTest::newRow("Text3") << "Text3" << true << false << true << "路灯平均每天照明小时数" << peach;
    QTest::newRow("Text4") << "Text4" << true << false << true << "地区峰值日照时数(平均每天日照时数)" << peach;
    QTest::newRow("Text5") << "Text5" << true << false << true << "连续的阴天或雨天数" << cyan;
    QTest::newRow("Text6") << "Text6" << true << false << true << "两个连续的阴雨天间隔天数" << cyan;
    QTest::newRow("Text9") << "Text9" << true << false << true << "地区经度" << olive;
    QTest::newRow("Text10") << "Text10" << true << false << true << "" << yellow;
    QTest::newRow("Text13") << "Text13" << true << false << true << "地区纬度" << olive;
    QTest::newRow("Text16") << "Text16" << true << false << true << "" << yellow;
    QTest::newRow("Text7") << "Text7" << true << false << false << "" << none;
    QTest::newRow("Text8") << "Text8" << true << false << false << "" << none;
}

void TestMainWindow::fieldFlags()
{
    QFETCH(QString, name);
    QFETCH(bool, enabled);
    QFETCH(bool, readOnly);
    QFETCH(bool, centred);
    QFETCH(QString, tooltip);
    QFETCH(QColor, background);
    auto *field = child<QLineEdit>(name);
    QCOMPARE(field->isEnabled(), enabled);
    QCOMPARE(field->isReadOnly(), readOnly);
    // Only the horizontal centring bit is compared, so any vertical alignment passes.
    QCOMPARE(bool(field->alignment() & Qt::AlignHCenter), centred);
    QCOMPARE(field->toolTip(), tooltip);
    if (background.isValid())
        QCOMPARE(field->palette().color(QPalette::Base), background);
}

void TestMainWindow::labelsNameTheirFields_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label");
    QTest::newRow("Combo4") << "Combo4"
                            << "道路类型";
    QTest::newRow("Text34") << "Text34"
                            << "道路照明功率密度值";
    QTest::newRow("Text35") << "Text35"
                            << "灯杆高度(h)";
    QTest::newRow("Combo8") << "Combo8"
                            << "光 效";
    QTest::newRow("Text25") << "Text25"
                            << "利用系数";
    QTest::newRow("Text6") << "Text6"
                           << "阴雨天间隔时长(天)";
    QTest::newRow("Text13") << "Text13"
                            << "纬 度";
    QTest::newRow("Text7") << "Text7"
                           << "太阳能组件功率";
}

void TestMainWindow::labelsNameTheirFields()
{
    QFETCH(QString, name);
    QFETCH(QString, label);
    // The label text is checked twice: as the field's accessible name and as the text of a QLabel
    // whose buddy is this field.
    QWidget *field = child(name);
    QCOMPARE(field->accessibleName(), label);
    bool buddied = false;
    for (QLabel *each : window->findChildren<QLabel *>())
        buddied = buddied || (each->buddy() == field && each->text() == label);
    QVERIFY(buddied);
}

void TestMainWindow::modelChosen_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("voltage");
    QTest::addColumn<QString>("power");
    // Model index 0 is 12 V 12 W, index 20 is 24 V 60 W, index 28, the last of the 29, is 24 V 300
    // W, and index 9 is the start-up 12 V 60 W lamp.
    QTest::newRow("first") << 0 << "12"
                           << "12";
    QTest::newRow("middle, 24 V 60 W") << 20 << "24"
                                       << "60";
    QTest::newRow("last") << 28 << "24"
                          << "300";
    QTest::newRow("the start-up model again") << 9 << "12"
                                              << "60";
}

void TestMainWindow::modelChosen()
{
    QFETCH(int, index);
    QFETCH(QString, voltage);
    QFETCH(QString, power);
    pick("Combo7", index);
    QCOMPARE(text("Text22"), voltage);
    QCOMPARE(text("Text23"), power);
    // The model's power and voltage are copied to the equipment tab's Text1 and Text2 as well.
    QCOMPARE(text("Text1"), power);
    QCOMPARE(text("Text2"), voltage);
    // Choosing a model clears the efficacy and the flux, so an old flux is never kept for a new
    // lamp.
    QCOMPARE(text("Combo8"), QString());
    QCOMPARE(text("Text24"), QString());

    // An efficacy picked afterwards gives the flux of the new lamp.
    pick("Combo8", 0);
    // The first efficacy is 130 lm/W, so the flux is the new power × 130, e.g. 300 W gives 39000.
    QCOMPARE(text("Text24"), QString::number(power.toInt() * 130));
}

void TestMainWindow::typedModelChangesNothing()
{
    auto *models = child<QComboBox>("Combo7");
    typeText(models->lineEdit(), QStringLiteral("24V 300W LED灯"));
    QCOMPARE(models->currentText(), QStringLiteral("24V 300W LED灯"));
    // The start-up 60 W, 12 V and 3900 lm stay, since typing an item's text is no choice.
    QCOMPARE(text("Text23"), QStringLiteral("60"));
    QCOMPARE(text("Text2"), QStringLiteral("12"));
    QCOMPARE(text("Text24"), QStringLiteral("3900"));
}

void TestMainWindow::enterInListRunsNothing()
{
    // Enter on a typed text that matches an item neither picks it nor inserts it.
    auto *models = child<QComboBox>("Combo7");
    typeText(models->lineEdit(), QStringLiteral("24V 300W LED灯"));
    QTest::keyClick(models->lineEdit(), Qt::Key_Return);
    QCOMPARE(text("Text23"), QStringLiteral("60"));
    // The count stays 29, so Enter did not insert the typed text as a new item.
    QCOMPARE(models->count(), 29);

    auto *efficacies = child<QComboBox>("Combo8");
    typeText(efficacies->lineEdit(), QStringLiteral("130"));
    QTest::keyClick(efficacies->lineEdit(), Qt::Key_Enter);
    // The flux stays at the start-up 60 × 65 = 3900, not 60 × 130.
    QCOMPARE(text("Text24"), QStringLiteral("3900"));
    QCOMPARE(efficacies->count(), 13);
}

void TestMainWindow::efficacyChosen_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("flux");
    // The efficacies in list order, indexes 0 to 12; the start-up 60 W lamp gives flux 60 ×
    // efficacy, e.g. 60 × 110 = 6600.
    const int efficacies[] = {130, 125, 120, 115, 110, 100, 95, 90, 85, 80, 75, 70, 65};
    for (int i = 0; i < 13; ++i)
        QTest::addRow("%d lm/W", efficacies[i]) << i << QString::number(60 * efficacies[i]);
}

void TestMainWindow::efficacyChosen()
{
    QFETCH(int, index);
    QFETCH(QString, flux);
    pick("Combo8", index);
    QCOMPARE(text("Text24"), flux);
    QCOMPARE(text("Text23"), QStringLiteral("60"));
}

void TestMainWindow::sameEfficacyTwice()
{
    pick("Combo7", 0); // 12 W
    pick("Combo8", 12);
    // The first model gives 12 W × 65 lm/W = 780 lm.
    QCOMPARE(text("Text24"), QStringLiteral("780"));
    // Overwriting the flux shows whether picking the current item again recomputes it.
    child<QLineEdit>("Text24")->setText(QStringLiteral("stale"));
    pick("Combo8", 12); // the item already chosen runs the handler again
    QCOMPARE(text("Text24"), QStringLiteral("780"));
}

void TestMainWindow::spinChanged_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("expected");
    QTest::newRow("bottom") << 0 << "0.00";
    QTest::newRow("7") << 7 << "0.07";
    // 0.56 has no exact binary form, so 56 / 100 comes out just below it and must still be shown
    // as 0.56 after rounding to two places.
    QTest::newRow("56, just below 0.56 in binary") << 56 << "0.56";
    QTest::newRow("top") << 100 << "1.00";
}

void TestMainWindow::spinChanged()
{
    QFETCH(int, position);
    QFETCH(QString, expected);
    stepTo(child<UpDown>("UpDown1"), position);
    QCOMPARE(text("Text25"), expected);
}

void TestMainWindow::spinSteps()
{
    // The spin starts in step with "0.40"; a typed factor stays until the next step.
    auto *spin = child<UpDown>("UpDown1");
    // The typed 0.33 does not move the spin, which is still at 40, so Up steps to 41 and shows
    // 0.41.
    typeText(child<QLineEdit>("Text25"), QStringLiteral("0.33"));
    QTest::mouseClick(spin->findChild<QWidget *>(QStringLiteral("UpDownUp")), Qt::LeftButton);
    QCOMPARE(text("Text25"), QStringLiteral("0.41"));
    QTest::mouseClick(spin->findChild<QWidget *>(QStringLiteral("UpDownDown")), Qt::LeftButton);
    QTest::mouseClick(spin->findChild<QWidget *>(QStringLiteral("UpDownDown")), Qt::LeftButton);
    // Two steps down from 41 give 39.
    QCOMPARE(text("Text25"), QStringLiteral("0.39"));
    stepTo(spin, 100);
    // At position 100 a further Up leaves the position at 100 and the text at 1.00.
    QTest::mouseClick(spin->findChild<QWidget *>(QStringLiteral("UpDownUp")),
                      Qt::LeftButton); // no step beyond the top
    QCOMPARE(spin->value(), 100);
    QCOMPARE(text("Text25"), QStringLiteral("1.00"));
}

void TestMainWindow::exitConfirmation_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("question");
    // The question from Command5 on the equipment tab starts with a space; the one from Command9
    // on the lighting tab does not.
    QTest::newRow("Command5 OK") << "Command5" << 1 << true << " 是否要退出本程序？";
    QTest::newRow("Command5 Cancel") << "Command5" << 1 << false << " 是否要退出本程序？";
    QTest::newRow("Command9 OK") << "Command9" << 0 << true << "是否要退出本程序？";
    QTest::newRow("Command9 Cancel") << "Command9" << 0 << false << "是否要退出本程序？";
}

void TestMainWindow::exitConfirmation()
{
    QFETCH(QString, button);
    QFETCH(int, tab);
    QFETCH(bool, ok);
    QFETCH(QString, question);
    window->show();
    // A second top-level window that deletes itself on close, so the test can see whether OK
    // closes every window of the program.
    auto *other = new QWidget; // a further window of the program, such as a reference page
    other->setAttribute(Qt::WA_DeleteOnClose);
    other->show();
    QPointer<QWidget> otherWindow(other);
    // Nothing unsaved: the question of the exit button itself.
    fixture->showTab(tab);

    // The answer is queued before the click, since the click itself shows the box and takes the
    // next queued answer.
    fixture->services.queueAnswer(ok ? MessageAnswer::Ok : MessageAnswer::Cancel);
    QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);

    const QList<RecordedMessage> &messages = fixture->services.messages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].text, question);
    QCOMPARE(messages[0].buttons, MessageButtons::OkCancel);
    QCOMPARE(messages[0].icon, MessageIcon::Information);
    // OK hides the main window; Cancel keeps it shown.
    QCOMPARE(window->isVisible(), !ok);
    // Deletion on close is deferred, so posted deferred deletes are run before the QPointer is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(otherWindow.isNull(), ok);
    // After Cancel the extra window is still alive and is deleted here; after OK the pointer is
    // null and the delete does nothing.
    delete otherWindow;
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
