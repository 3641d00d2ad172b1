#pragma once
// Building blocks of the main window: the editable choice list, the spin
// control, and the table-driven field rows every frame is built from.

#include "ui/app/palette.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRgb>
#include <QString>
#include <QWidget>

#include <span>
#include <vector>

class QGridLayout;
class QGroupBox;
class QLabel;
class QToolButton;

namespace vantorel {

// A drop-down list the wheel steps only while it has the focus: a list the
// user never touched keeps its choice when the wheel passes over it on the
// way to somewhere else (the turn is left to the window, which scrolls).
// A combo box takes the focus from a wheel turn before it sees the turn, so
// the list takes it only from Tab and clicks.
class PickList : public QComboBox
{
    Q_OBJECT

public:
    explicit PickList(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;
};

// An editable drop-down list where typing is never picking. `chosen` is
// emitted on a pick: an item taken from the open list (mouse or keyboard,
// also the item already chosen), an arrow key on the closed list, a wheel
// step while the list has the focus, and choose() from code. Typing, with no
// completion, Enter and leaving the field emit nothing, even when the text
// typed is an item's; a wheel turn over a list without the focus is left to
// the window.
class ChoiceList : public PickList
{
    Q_OBJECT

public:
    explicit ChoiceList(QWidget *parent = nullptr);

    // Sets the choice from code and runs the choice handler.
    void choose(int index);

signals:
    void chosen();
};

// A spin control of two small arrow buttons with no number of its own:
// a position from minimum to maximum in steps of one; `changed` on each step.
// Tab or a click gives it the focus, shown as outlined arrows; with the focus
// the arrow keys and the wheel step it too, without it the wheel is ignored.
class UpDown : public QWidget
{
    Q_OBJECT

public:
    explicit UpDown(QWidget *parent = nullptr);

    int value() const { return position; }
    void setValue(int value);
    void setRange(int minimum, int maximum);
    void stepUp() { setValue(position + 1); }
    void stepDown() { setValue(position - 1); }

signals:
    void changed(int position);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QToolButton *up;
    QToolButton *down;
    int position = 0;
    int low = 0;
    int high = 100;
};

enum class FieldFlag : unsigned {
    Greyed = 1u << 0, // disabled: only the program fills it
    Hidden = 1u << 1, // never shown; carries a value between handlers
    ReadOnly = 1u << 2,
    LeftAligned = 1u << 3, // text fields are centred unless this is set
    Remark = 1u << 4,      // a RemarkField: coloured text on the window colour, skipped by Tab
};
Q_DECLARE_FLAGS(FieldFlags, FieldFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(FieldFlags)

enum class FieldKind { Text, List };

// One labelled row of a frame: label | field | unit.
struct FieldDesign {
    const char *name; // designer name, used as objectName
    FieldKind kind = FieldKind::Text;
    const char16_t *label = nullptr;
    const char16_t *unit = nullptr;
    const char16_t *defaultText = nullptr;
    const char16_t *tooltip = nullptr;
    QRgb background = 0; // 0: the default field colour
    FieldFlags flags = {};
};

// A remark line under a computed value, coloured by its text whenever the
// text changes, whoever writes it (a calculation, an opened or restored
// design): dark green when it says the standard is met, red when it says it
// is not, the ordinary text colour otherwise.
class RemarkField : public QLineEdit
{
    Q_OBJECT

public:
    explicit RemarkField(QWidget *parent = nullptr);

private:
    void colourByText();
};

// Creates the field a row describes (a QLineEdit, a RemarkField or a
// ChoiceList).
QWidget *makeField(const FieldDesign &design, QWidget *parent);
QLineEdit *makeTextField(const FieldDesign &design, QWidget *parent);

// The fields a run of rows made, in the order of their designs.
struct FieldRows {
    std::vector<QWidget *> fields;
    int nextRow; // the first grid row after them

    // Hands the fields, in the order of their designs, to the members that
    // keep them (each a QLineEdit *, RemarkField * or ChoiceList *). Returns
    // nextRow. A count or a kind that does not match the rows stops the
    // program in any build: a window half bound would fail later and unseen.
    template <typename... Field>
    int bind(Field *&...members) const
    {
        if (sizeof...(members) != fields.size())
            qFatal("FieldRows::bind: %zu members for %zu fields", sizeof...(members), fields.size());
        std::size_t index = 0;
        ((members = qobject_cast<Field *>(fields[index]), checkBound(members, fields[index]), ++index), ...);
        return nextRow;
    }

private:
    static void checkBound(const QWidget *member, const QWidget *field);
};

// Builds `rows` into `grid` from `firstRow` on: the label gets the field as
// buddy and gives it its accessible name.
FieldRows addFieldRows(QGridLayout *grid, int firstRow, std::span<const FieldDesign> rows, QWidget *parent);

// A frame with a caption and a grid inside.
QGroupBox *makeFrame(const char *name, const QString &caption, QWidget *parent, QGridLayout **grid);

// Label with the field as buddy and accessible name.
QLabel *makeBuddyLabel(const QString &text, QWidget *field, QWidget *parent);

} // namespace vantorel
