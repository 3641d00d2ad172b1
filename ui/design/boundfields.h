#pragma once
// A tab's controls as its field table names them (core/design/design.h):
// found once among the tab's children by their designer names, then read
// into a design, shown from one, and watched for edits, all by the table.

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

namespace vantorel {

// The text a control shows: a line, a list's edit text, a hint's plain text.
QString controlText(const QWidget *control);

// Shows `text` in the control as a design holds it, running no choice
// handler: a list chooses the item with that text (or none) and shows it.
void showControlText(QWidget *control, const QString &text);

// Calls `edited` whenever the control's text changes, by the user or the
// program; `context` ends the connection.
void watchControl(QWidget *control, QObject *context, const std::function<void()> &edited);

// The child of `tab` with the designer name `name`; a table naming a control
// the tab does not have stops the program in any build.
QWidget *boundControl(const QWidget *tab, const char *name);

template <typename Section, typename Bindings>
class BoundFields
{
public:
    BoundFields(const QWidget *tab, const Bindings &bindings) : bindings(bindings)
    {
        for (const auto &binding : bindings)
            controls << boundControl(tab, binding.field);
    }

    Section read() const
    {
        Section section;
        qsizetype index = 0;
        for (const auto &binding : bindings)
            section.*binding.text = controlText(controls[index++]);
        return section;
    }

    void show(const Section &section) const
    {
        qsizetype index = 0;
        for (const auto &binding : bindings)
            showControlText(controls[index++], section.*binding.text);
    }

    void watch(QObject *context, const std::function<void()> &edited) const
    {
        for (QWidget *control : controls)
            watchControl(control, context, edited);
    }

private:
    Bindings bindings;         // a span over the static table
    QList<QWidget *> controls; // in the order of the bindings
};

} // namespace vantorel
