/*
 * Reads, shows and watches the text of the three control kinds a bound field may be (combo box,
 * line edit, plain text edit), and finds a tab's controls by designer name. The BoundFields
 * template calls these once per binding. Any other kind of control stops the program through
 * qFatal.
 */
#include "ui/design/boundfields.h"

#include "ui/app/services.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace vantorel {

QString controlText(const QWidget *control)
{
    if (const auto *list = qobject_cast<const QComboBox *>(control))
        return list->currentText();
    if (const auto *line = qobject_cast<const QLineEdit *>(control))
        return line->text();
    if (const auto *text = qobject_cast<const QPlainTextEdit *>(control))
        return text->toPlainText();
    qFatal("controlText: %s holds no text", qPrintable(control->objectName()));
}

void showControlText(QWidget *control, const QString &text)
{
    if (auto *list = qobject_cast<QComboBox *>(control)) {
        // Blocking the list's signals keeps choice handlers and this list's watchControl
        // connection silent. A line edit or plain text edit is not blocked, so its watchers still
        // run.
        const QSignalBlocker blocker(list);
        // findText gives -1 for a text not in the list, which leaves no item chosen; setEditText
        // then still shows the text in an editable list.
        list->setCurrentIndex(list->findText(text, Qt::MatchExactly));
        list->setEditText(text);
    } else if (auto *line = qobject_cast<QLineEdit *>(control)) {
        line->setText(text);
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(control)) {
        plain->setPlainText(text);
    } else {
        qFatal("showControlText: %s holds no text", qPrintable(control->objectName()));
    }
}

void refuseNotANumber(const NotANumber &field, QWidget *control, Services &services, QWidget *parent)
{
    services.showMessage(parent, notANumberMessage(field));
    if (!control)
        return;
    // Focus, then select all, so the next keystrokes replace the refused text; a list without an
    // edit line only gets focus.
    control->setFocus(Qt::OtherFocusReason);
    if (auto *list = qobject_cast<QComboBox *>(control); list && list->lineEdit())
        list->lineEdit()->selectAll();
    else if (auto *line = qobject_cast<QLineEdit *>(control))
        line->selectAll();
}

void watchControl(QWidget *control, QObject *context, const std::function<void()> &edited)
{
    // A list without an edit line has no edit text to change: its choice does.
    if (auto *list = qobject_cast<QComboBox *>(control); list && !list->isEditable())
        QObject::connect(list, &QComboBox::currentTextChanged, context, edited);
    else if (list)
        QObject::connect(list, &QComboBox::editTextChanged, context, edited);
    else if (auto *line = qobject_cast<QLineEdit *>(control))
        QObject::connect(line, &QLineEdit::textChanged, context, edited);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(control))
        QObject::connect(plain, &QPlainTextEdit::textChanged, context, edited);
    else
        qFatal("watchControl: %s holds no text", qPrintable(control->objectName()));
}

QWidget *boundControl(const QWidget *tab, const char *name)
{
    // findChild searches all descendants, not only direct children; qFatal stops release builds
    // too, unlike an assertion.
    auto *control = tab->findChild<QWidget *>(QLatin1StringView(name));
    if (!control)
        qFatal("boundControl: no control %s", name);
    return control;
}

} // namespace vantorel
