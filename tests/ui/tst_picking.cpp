// Typing is never picking, and the wheel picks only where the user is: every
// list of the lighting tab typed into with real key presses and left with
// Tab, a click on another field or Enter changes nothing but its own text;
// a wheel turn over a list or the spin without the focus changes nothing,
// with the focus it is a pick.

#include "mainwindowfixture.h"
#include "ui/app/mainwindow.h"
#include "ui/app/picture.h"

#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// What a handler could change: every field's text, the arrangement picture
// shown and the windows open.
struct Snapshot {
    QMap<QString, QString> texts;
    QStringList visiblePictures;
    QStringList windows;
    bool operator==(const Snapshot &) const = default;
};

// The loaded main window, active, so clicks and keys move the focus as on a
// desktop.
class Fixture : public MainWindowFixture
{
public:
    Fixture()
    {
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    template <typename T>
    T *child(const QString &name) const
    {
        return MainWindowFixture::child<T>(qPrintable(name));
    }

    Snapshot snapshot(const QComboBox *except = nullptr) const
    {
        Snapshot s;
        for (const QLineEdit *edit : form->findChildren<QLineEdit *>())
            if (!except || edit != except->lineEdit())
                s.texts.insert(edit->objectName().isEmpty() ? edit->parent()->objectName() : edit->objectName(),
                               edit->text());
        for (const vantorel::Picture *picture : form->findChildren<vantorel::Picture *>())
            if (picture->isVisibleTo(form.get()))
                s.visiblePictures << picture->objectName();
        for (const QWidget *window : QApplication::topLevelWidgets())
            if (window->isVisible())
                s.windows << window->objectName();
        s.windows.sort();
        return s;
    }

    // Clicks into the list's field and types over its text, key by key as a
    // keyboard and an input method deliver them to the focused widget.
    void typeInto(QComboBox *list, const QString &typed) const
    {
        QTest::mouseClick(list->lineEdit(), Qt::LeftButton);
        QVERIFY(list->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        for (const QChar c : typed) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
            } else {
                QInputMethodEvent commit;
                commit.setCommitString(QString(c));
                QApplication::sendEvent(QApplication::focusWidget(), &commit);
            }
        }
        QCOMPARE(list->currentText(), typed);
    }
};

enum class Leave { Tab, ClickElsewhere, EnterThenTab };
using Texts = QMap<QString, QString>;

} // namespace

class TestPicking : public QObject
{
    Q_OBJECT

private slots:
    void typingIsNoPick_data();
    void typingIsNoPick();
    void arrowKeyIsAPick();
    void wheel_data();
    void wheel();
};

void TestPicking::typingIsNoPick_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Leave>("leave");

    // Each text is an item the list's handler would act on if picked.
    const QList<std::pair<const char *, QString>> typings{
        {"Combo4", u"支  路"_s},        // would open the illuminance standard window
        {"Combo5", u"混凝土路面"_s},    // would set Text27 from Text28
        {"Combo6", u"中心对称布置"_s},  // would switch the diagram
        {"Combo7", u"12V 20W LED灯"_s}, // would set the power and empty efficacy and flux
        {"Combo8", u"130"_s},           // would set the flux
        {"Combo8", u"1"_s},             // a prefix is not completed into "130"
        {"Combo9", u"0.65"_s},          // has no handler; its text is all that changes
    };
    const QList<std::pair<const char *, Leave>> leaves{{"Tab", Leave::Tab},
                                                       {"click on another field", Leave::ClickElsewhere},
                                                       {"Enter, Tab", Leave::EnterThenTab}};
    for (const auto &[list, typed] : typings)
        for (const auto &[how, leave] : leaves)
            QTest::addRow("%s \"%s\", %s", list, qPrintable(typed), how)
                << QString::fromLatin1(list) << typed << leave;
}

void TestPicking::typingIsNoPick()
{
    QFETCH(QString, list);
    QFETCH(QString, typed);
    QFETCH(Leave, leave);

    Fixture f;
    auto *combo = f.child<QComboBox>(list);
    f.child<QLineEdit>(u"Text28"_s)->setText(u"20"_s); // as picked in 照度标准: a surface pick would show it
    const Snapshot before = f.snapshot(combo);
    const int items = combo->count();

    f.typeInto(combo, typed);
    switch (leave) {
    case Leave::Tab:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        break;
    case Leave::ClickElsewhere:
        QTest::mouseClick(f.child<QLineEdit>(u"Text18"_s), Qt::LeftButton);
        QVERIFY(f.child<QLineEdit>(u"Text18"_s)->hasFocus());
        break;
    case Leave::EnterThenTab:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        break;
    }
    QVERIFY(!combo->hasFocus());
    QCOMPARE(combo->currentText(), typed);
    QCOMPARE(combo->count(), items); // nothing inserted
    const Snapshot after = f.snapshot(combo);
    QCOMPARE(after.texts, before.texts);
    QCOMPARE(after.visiblePictures, before.visiblePictures);
    QCOMPARE(after.windows, before.windows);
    QVERIFY(f.services.texts().isEmpty());
}

void TestPicking::arrowKeyIsAPick()
{
    // The closed list steps to the next item and runs the handler.
    Fixture f;
    auto *models = f.child<QComboBox>(u"Combo7"_s);
    QTest::mouseClick(models->lineEdit(), Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(models->currentText(), u"12V 75W LED灯"_s);
    QCOMPARE(f.child<QLineEdit>(u"Text23"_s)->text(), u"75"_s);
    QCOMPARE(f.child<QLineEdit>(u"Text24"_s)->text(), QString());
}

void TestPicking::wheel_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<int>("steps");     // positive: away from the user
    QTest::addColumn<Texts>("changes"); // the field texts the wheel changes; all others stay

    // Each list's handler would change other fields or open a window.
    for (const auto &[name, list] :
         {std::pair{"道路类型", "Combo4"}, std::pair{"路面材质", "Combo5"}, std::pair{"布置方式", "Combo6"},
          std::pair{"型号", "Combo7"}, std::pair{"光效", "Combo8"}, std::pair{"维护系数", "Combo9"}})
        for (const int steps : {-1, 1})
            QTest::addRow("%s without focus, %+d", name, steps)
                << QString::fromLatin1(list) << false << steps << Texts{};
    QTest::newRow("spin without focus") << u"UpDown1"_s << false << 1 << Texts{};

    QTest::newRow("维护系数 with focus: next item")
        << u"Combo9"_s << true << -1 << Texts{{u"Combo9"_s, u"0.65"_s}};
    QTest::newRow("型号 with focus: a pick, flux emptied") << u"Combo7"_s << true << 1
                                                           << Texts{{u"Combo7"_s, u"12V 48W LED灯"_s},
                                                                    {u"Text23"_s, u"48"_s},
                                                                    {u"Text24"_s, QString()},
                                                                    {u"Combo8"_s, QString()},
                                                                    {u"Text1"_s, u"48"_s}};
    // The click on ▲ gave 0.41; the wheel steps back.
    QTest::newRow("spin with focus: one step") << u"UpDown1"_s << true << -1 << Texts{{u"Text25"_s, u"0.40"_s}};
}

void TestPicking::wheel()
{
    QFETCH(QString, target);
    QFETCH(bool, focused);
    QFETCH(int, steps);
    QFETCH(Texts, changes);

    Fixture f;
    auto *widget = f.child<QWidget>(target);
    auto *elsewhere = f.child<QLineEdit>(u"Text18"_s);
    QTest::mouseClick(elsewhere, Qt::LeftButton);
    if (focused) {
        // The user clicks on the control first: into a list's field, or on
        // the spin's ▲, which steps it once.
        auto *list = qobject_cast<QComboBox *>(widget);
        QTest::mouseClick(list ? static_cast<QWidget *>(list->lineEdit())
                               : widget->findChild<QWidget *>(u"UpDownUp"_s),
                          Qt::LeftButton);
        QVERIFY(widget->hasFocus());
        if (!list)
            QCOMPARE(f.child<QLineEdit>(u"Text25"_s)->text(), u"0.41"_s);
    } else {
        QVERIFY(elsewhere->hasFocus());
    }
    const Snapshot before = f.snapshot();

    turnWheelOver(widget, steps);

    const Snapshot after = f.snapshot();
    Texts expected = before.texts;
    expected.insert(changes);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QVERIFY2(after.texts.value(it.key()) == it.value(),
                 qPrintable(
                     u"%1: \"%2\", expected \"%3\""_s.arg(it.key(), after.texts.value(it.key()), it.value())));
    QCOMPARE(after.windows, before.windows);
    QCOMPARE(after.visiblePictures, before.visiblePictures);
    // The turn gave the focus to nothing.
    QVERIFY(focused ? widget->hasFocus() : elsewhere->hasFocus());
}

QTEST_MAIN(TestPicking)
#include "tst_picking.moc"
