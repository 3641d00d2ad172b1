// A seeded monkey on the real main window: thousands of random user actions
// (adversarial text typed or pasted into any field or list, picks, the spin,
// tab changes, clicks in the standard windows' grids, every button, message
// boxes answered) and after each one the checks that must always hold:
// - only the message texts the program defines appear;
// - a greyed field changes only through the control that fills it;
// - each report press hands exactly one new, readable document to the opener.
// A failure names the seed and the action number. Replay one run with
//   VANTOREL_MONKEY_SEED=<seed> [VANTOREL_MONKEY_ACTIONS=<n>] tst_monkey
// and VANTOREL_MONKEY_LOG=1 to list every action.

#include "recordingservices.h"
#include "ui/app/mainwindow.h"
#include "ui/design/designsession.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QXmlStreamReader>

#include <zip.h>

#include <array>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Texts that have broken number readers and text writers elsewhere, with
// ordinary values among them so that calculations also go through.
QStringList adversarialTexts()
{
    return {
        u"40"_s,
        u"12"_s,
        u"10"_s,
        u"4"_s,
        u"3"_s,
        u"15"_s,
        u"30"_s,
        u"0.4"_s,
        u"0.7"_s,
        u"3900"_s,
        u"25.5"_s,
        u"-10"_s,
        u"0"_s,
        u""_s,
        u"  "_s,
        u"1e400"_s,
        u"-1e400"_s,
        u"11e9223372036854775807"_s,
        u"0.01e-9223372036854775808"_s,
        u"1e-320"_s,
        u"1e308"_s,
        u"&H"_s,
        u"&HFFFFFFFFFFFFFFFFFFFF"_s,
        u"&O777"_s,
        u"&h1F"_s,
        u"１２３"_s,
        u"１２.５"_s,
        u"1,234.5"_s,
        u"1.234,5"_s,
        u"12V"_s,
        u"1d2"_s,
        u"NaN"_s,
        u"inf"_s,
        u"-0"_s,
        u"\x01\x02\x1b"_s,
        u"\r\n\t\v"_s,
        u"a\rb"_s,
        u"😀🚦"_s,
        u"<w:t>&amp;\"'"_s,
        u"\u3000"_s,
        QString(10000, u'9'),
        QString(10000, u'长'),
    };
}

// Which control may change each greyed field: the lamp choice (in its list
// or applied from the design assistant) fills power and voltage on both tabs
// and the flux; the efficacy choice the flux; the surface choice the
// standard illuminance; the power-density window the standard LPD.
const QHash<QString, QStringList> &greyedFillers()
{
    static const QStringList lampChoice = {u"Combo7"_s, u"ApplyLamp"_s};
    static const QHash<QString, QStringList> fillers = {
        {u"Text1"_s, lampChoice},
        {u"Text2"_s, lampChoice},
        {u"Text22"_s, lampChoice},
        {u"Text23"_s, lampChoice},
        {u"Text24"_s, lampChoice + QStringList{u"Combo8"_s}},
        {u"Text27"_s, {u"Combo5"_s}},
        {u"Text32"_s, {u"Form11"_s}},
    };
    return fillers;
}

QStringList definedMessages()
{
    return {u"       没有设计参数\r\n"_s,
            u"        没有设计参数\r\n"_s,
            u"    光源功率不在计算范围内\r\n"_s,
            u"       太阳能电池功率超出计算范围！重新选择设计参数："_s,
            u"       蓄电池功率超出计算范围！重新选择设计参数："_s,
            u" 是否要退出本程序？"_s,
            u"是否要退出本程序？"_s,
            u"设计已修改，是否保存？"_s};
}

// Empty when the file is a zip whose every part is well-formed XML, or a
// picture that reads as a PNG, with a word/document.xml among them;
// otherwise what is wrong.
QString documentProblem(const QString &path)
{
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive)
        return u"not a readable zip: "_s + path;
    QString problem;
    bool sawDocument = false;
    const zip_int64_t entries = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < entries && problem.isEmpty(); ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        zip_file_t *file = zip_stat_index(archive, zip_uint64_t(i), 0, &stat) == 0
                               ? zip_fopen_index(archive, zip_uint64_t(i), 0)
                               : nullptr;
        if (!file) {
            problem = u"unreadable part "_s + QString::number(i);
            break;
        }
        QByteArray content(qsizetype(stat.size), '\0');
        const bool complete = zip_fread(file, content.data(), stat.size) == zip_int64_t(stat.size);
        zip_fclose(file);
        const QString name = QString::fromUtf8(stat.name);
        sawDocument |= name == u"word/document.xml";
        if (name.endsWith(u".png"_s)) {
            if (!complete || QImage::fromData(content, "PNG").isNull())
                problem = name + u": not a readable PNG"_s;
            continue;
        }
        QXmlStreamReader xml(content);
        while (!xml.atEnd())
            xml.readNext();
        if (!complete || xml.hasError())
            problem = name + u": "_s + xml.errorString();
    }
    zip_discard(archive);
    if (problem.isEmpty() && !sawDocument)
        problem = u"no word/document.xml"_s;
    return problem;
}

class Monkey
{
public:
    Monkey(quint32 seed, QWidget *form, RecordingServices &services)
        : random(seed), form(form), services(services)
    {}

    // One random action; returns what it did, for the failure report.
    QString act()
    {
        const int kind = random.bounded(100);
        if (kind < 35)
            return typeIntoField();
        if (kind < 55)
            return pickFromAList();
        if (kind < 62)
            return spin();
        if (kind < 68)
            return changeTab();
        if (kind < 78)
            return clickGrid();
        if (kind < 84)
            return designCommand();
        return pressButton();
    }

    // Empty when every property holds after the last action.
    QString check(const QString &action, const QString &target, const QHash<QString, QString> &greyedBefore,
                  qsizetype messagesBefore, qsizetype openedBefore, bool reportPress)
    {
        const QList<RecordedMessage> &messages = services.messages();
        for (qsizetype i = messagesBefore; i < messages.size(); ++i) {
            if (!definedMessages().contains(messages[i].text) && messages[i].text != refusal)
                return u"undefined message "_s + messages[i].text;
        }
        // A design opened or made new fills every field, greyed ones too.
        for (auto it = greyedBefore.cbegin(); it != greyedBefore.cend() && !designChange; ++it) {
            const QString now = form->findChild<QLineEdit *>(it.key())->text();
            if (now != it.value() && !greyedFillers().value(it.key()).contains(target))
                return it.key() + u" changed from \""_s + it.value() + u"\" to \""_s + now + u"\" by "_s
                       + action;
        }
        const qsizetype opened = services.opened.size() - openedBefore;
        if (opened != (reportPress && refusal.isEmpty() ? 1 : 0))
            return QString::number(opened) + u" documents opened by "_s + action;
        if (reportPress && refusal.isEmpty()) {
            const QString problem = documentProblem(services.opened.last());
            if (!problem.isEmpty())
                return problem;
        }
        return {};
    }

    QHash<QString, QString> greyedTexts() const
    {
        QHash<QString, QString> texts;
        for (auto it = greyedFillers().cbegin(); it != greyedFillers().cend(); ++it)
            texts.insert(it.key(), form->findChild<QLineEdit *>(it.key())->text());
        return texts;
    }

    QString target; // objectName of the control the last action worked, or its window for a grid
    bool reportPress = false;
    bool designChange = false; // the last action was one of the 设计 menu's
    QString refusal;           // the message the last press refuses with, if any

private:
    template <typename T>
    QList<T *> visible()
    {
        QList<T *> found;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (!window->isVisible())
                continue;
            for (T *widget : window->findChildren<T *>()) {
                if (widget->isVisible() && widget->isEnabled())
                    found << widget;
            }
        }
        return found;
    }

    template <typename T>
    T *any(const QList<T *> &widgets)
    {
        return widgets.isEmpty() ? nullptr : widgets[random.bounded(qsizetype(widgets.size()))];
    }

    void focusWindowOf(QWidget *widget)
    {
        QWidget *window = widget->window();
        window->activateWindow();
        QApplication::setActiveWindow(window);
    }

    QString typeIntoField()
    {
        QList<QLineEdit *> fields;
        for (QLineEdit *edit : visible<QLineEdit>()) {
            if (!edit->isReadOnly())
                fields << edit;
        }
        QLineEdit *edit = any(fields);
        if (!edit)
            return changeTab();
        auto *list = qobject_cast<QComboBox *>(edit->parentWidget());
        target = list ? list->objectName() : edit->objectName();
        focusWindowOf(edit);
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(2, edit->height() / 2));
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        const QStringList texts = adversarialTexts();
        const QString text = texts[random.bounded(qsizetype(texts.size()))];
        bool ascii = text.size() < 100;
        for (const QChar c : text)
            ascii = ascii && c.unicode() >= 0x20 && c.unicode() < 0x7f;
        if (ascii) {
            QTest::keyClicks(edit, text);
        } else {
            QApplication::clipboard()->setText(text);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        }
        const bool leave = random.bounded(2) == 0;
        if (leave)
            QTest::keyClick(edit, Qt::Key_Tab);
        return u"type into "_s + target + u" \""_s + text.left(40) + (leave ? u"\" and Tab"_s : u"\""_s);
    }

    QString pickFromAList()
    {
        QComboBox *list = any(visible<QComboBox>());
        if (!list || list->count() == 0)
            return changeTab();
        target = list->objectName();
        focusWindowOf(list);
        const int index = random.bounded(list->count());
        const QString item = list->itemText(index);
        // A pick with the mouse from the open list, scrolled to the item
        // first as a user scrolls a long list.
        list->showPopup();
        QAbstractItemView *view = list->view();
        const QModelIndex row = view->model()->index(index, list->modelColumn());
        view->scrollTo(row);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(row).center());
        // A click the open list does not take (it can ignore one that comes
        // too soon after it opened) leaves the choice as it was.
        if (view->isVisible())
            list->hidePopup();
        return u"pick "_s + item + u" in "_s + target
               + (list->currentIndex() == index ? u""_s : u" (not taken)"_s);
    }

    QString spin()
    {
        QWidget *upDown = form->findChild<QWidget *>(u"UpDown1"_s);
        const QList<QToolButton *> arrows = upDown->findChildren<QToolButton *>();
        QToolButton *arrow = any(arrows);
        if (!arrow || !upDown->isVisible())
            return changeTab();
        target = u"UpDown1"_s;
        focusWindowOf(arrow);
        QTest::mouseClick(arrow, Qt::LeftButton);
        return u"spin arrow "_s + QString::number(arrows.indexOf(arrow));
    }

    QString changeTab()
    {
        auto *bar = form->findChild<QTabBar *>();
        const int tab = random.bounded(bar->count());
        target = u"SSTab1"_s;
        focusWindowOf(bar);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        return u"tab "_s + QString::number(tab);
    }

    QString clickGrid()
    {
        QTableWidget *grid = any(visible<QTableWidget>());
        if (!grid || grid->rowCount() == 0 || grid->columnCount() == 0)
            return pressButton();
        target = grid->window()->objectName();
        const int row = random.bounded(grid->rowCount());
        const int column = random.bounded(grid->columnCount());
        const QRect cell = grid->visualRect(grid->model()->index(row, column));
        focusWindowOf(grid);
        if (!grid->viewport()->rect().contains(cell.center()))
            return u"grid cell out of view"_s;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        return u"click "_s + target + u" cell "_s + QString::number(row) + u","_s + QString::number(column);
    }

    // One of the 设计 menu's commands by its shortcut, as a user presses it:
    // new, open, save or save as. The file dialog answers with a design the
    // run saved before (or an example) to open, a new file to save to, or
    // nothing; the unsaved-changes question, when it comes, is answered
    // 保存, 不保存 or 取消.
    QString designCommand()
    {
        struct Command {
            const char16_t *name;
            QKeySequence keys;
            bool opens;
        };
        const std::array commands{
            Command{u"新建设计", QKeySequence(Qt::CTRL | Qt::Key_N), false},
            Command{u"打开设计…", QKeySequence(Qt::CTRL | Qt::Key_O), true},
            Command{u"保存设计", QKeySequence(Qt::CTRL | Qt::Key_S), false},
            Command{u"另存为…", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), false},
        };
        const Command &command = commands[std::size_t(random.bounded(int(commands.size())))];
        designChange = true;
        services.designFiles.clear();
        const QStringList saved = QDir(services.folder.path()).entryList({u"*.vantorel"_s}, QDir::Files);
        QString answer;
        if (random.bounded(4) > 0) {
            // Opened from the run's own folder: a later 保存设计 writes there,
            // never over the example it was copied from.
            const QString example = services.folder.filePath(u"example.vantorel"_s);
            if (!QFileInfo::exists(example))
                QFile::copy(
                    QDir(QStringLiteral(VANTOREL_EXAMPLES_DIR)).filePath(u"lighting-example.vantorel"_s),
                    example);
            if (command.opens)
                answer = saved.isEmpty() || random.bounded(3) == 0
                             ? example
                             : services.folder.filePath(saved[random.bounded(int(saved.size()))]);
            else
                answer = services.folder.filePath(u"monkey-%1.vantorel"_s.arg(random.bounded(4)));
            services.designFiles.push_back(answer);
        }
        const std::array unsavedAnswers{vantorel::MessageAnswer::Save, vantorel::MessageAnswer::Discard,
                                        vantorel::MessageAnswer::Cancel};
        services.queueAnswer(unsavedAnswers[std::size_t(random.bounded(3))]);
        target = u"DesignMenu"_s;
        focusWindowOf(form);
        QTest::keySequence(form, command.keys);
        services.dropAnswers();
        return u"design "_s + QString::fromUtf16(command.name) + u" → "_s
               + (answer.isEmpty() ? u"(dialog cancelled)"_s : QFileInfo(answer).fileName());
    }

    QString pressButton()
    {
        QPushButton *button = any(visible<QPushButton>());
        if (!button)
            return changeTab();
        target = button->objectName();
        reportPress = button->window() == form && button->text() == u"WORD计算书"_s;
        refusal = expectedRefusal(target);
        // An exit confirmation is answered Cancel: OK would end the run.
        services.dropAnswers();
        services.queueAnswer(vantorel::MessageAnswer::Cancel);
        focusWindowOf(button);
        const QString name = target + u" \""_s + button->text() + u"\" in "_s + button->window()->objectName();
        QTest::mouseClick(button, Qt::LeftButton);
        return u"press "_s + name;
    }

    // The message a calculation or report button refuses with when a field it
    // reads as a number holds none, or the sizing's choices refuse it (a
    // dimming schedule whose hours are not the lighting hours); empty for any
    // other press.
    QString expectedRefusal(const QString &button) const
    {
        using vantorel::NumberCheck;
        const vantorel::Design design = static_cast<vantorel::MainWindow *>(form)->designSession().design();
        std::optional<vantorel::NotANumber> field;
        if (button == u"Command7"_s || button == u"Command8"_s)
            field = firstNotANumber(design.lighting,
                                    button == u"Command7"_s ? NumberCheck::Calculation : NumberCheck::Report);
        else if (button == u"Command2"_s || button == u"Command3"_s)
            field = firstNotANumber(design.sizing,
                                    button == u"Command2"_s ? NumberCheck::Calculation : NumberCheck::Report);
        if (field)
            return notANumberMessage(*field);
        if (button == u"Command2"_s || button == u"Command3"_s) {
            const auto choices = vantorel::readSizingChoices(vantorel::sizingFields(design.sizing));
            if (const auto *refused = std::get_if<vantorel::ChoiceRefusal>(&choices))
                return refused->message;
        }
        return QString();
    }

    QRandomGenerator random;
    QWidget *form;
    RecordingServices &services;
};

} // namespace

class TestMonkey : public QObject
{
    Q_OBJECT

private slots:
    void run_data();
    void run();
};

void TestMonkey::run_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("actions");
    bool ok = false;
    const quint32 seed = qEnvironmentVariable("VANTOREL_MONKEY_SEED").toUInt(&ok);
    const int actions = qEnvironmentVariableIntValue("VANTOREL_MONKEY_ACTIONS");
    if (ok) {
        QTest::newRow("replay") << seed << (actions > 0 ? actions : 2000);
        return;
    }
    for (const quint32 fixed : {1u, 2u, 3u})
        QTest::newRow(qPrintable(u"seed "_s + QString::number(fixed)))
            << fixed << (actions > 0 ? actions : 2000);
}

void TestMonkey::run()
{
    QFETCH(quint32, seed);
    QFETCH(int, actions);

    const bool log = qEnvironmentVariableIsSet("VANTOREL_MONKEY_LOG");
    RecordingServices services;
    {
        auto form = std::make_unique<vantorel::MainWindow>(
            QLocale(QLocale::Chinese, QLocale::China), services.folder.filePath(u"no-about.txt"_s), services);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        Monkey monkey(seed, form.get(), services);
        for (int action = 1; action <= actions; ++action) {
            const QHash<QString, QString> greyed = monkey.greyedTexts();
            const qsizetype messagesBefore = services.messages().size();
            const qsizetype openedBefore = services.opened.size();
            monkey.target.clear();
            monkey.reportPress = false;
            monkey.designChange = false;
            monkey.refusal.clear();
            const QString what = monkey.act();
            if (log)
                qInfo("%d: %s", action, qPrintable(what));
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(u"seed %1 action %2: %3"_s.arg(seed).arg(action).arg(what)));
            const QString problem = monkey.check(what, monkey.target, greyed, messagesBefore, openedBefore,
                                                 monkey.reportPress);
            QVERIFY2(problem.isEmpty(),
                     qPrintable(u"seed %1 action %2 (%3): %4"_s.arg(seed).arg(action).arg(what, problem)));
            QVERIFY2(
                form->isVisible(),
                qPrintable(u"seed %1 action %2 (%3): main window closed"_s.arg(seed).arg(action).arg(what)));
        }
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window != form.get())
                window->close();
        }
    }
}

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
