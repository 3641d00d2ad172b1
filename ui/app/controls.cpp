/*
 * Implements the input widgets and the table-driven build of field rows. PickList and ChoiceList
 * change a choice only on a pick or while focused, and UpDown keeps an integer position clamped to
 * its range. makeField turns a FieldDesign into a widget, and addFieldRows lays a run of them into
 * a grid with label, field and unit in columns 0 to 2. FieldRows::bind then hands the widgets to
 * members, and makeFrame supplies the captioned grid they fill.
 */
#include "ui/app/controls.h"

#include "core/lighting/lightingcalc.h"
#include "ui/app/palette.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace vantorel {

ChoiceList::ChoiceList(QWidget *parent) : PickList(parent)
{
    // Editable first: lineEdit() stays null until then, and the disconnects below need the line
    // edit.
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(30);
    // Completion would turn typing into a pick ("1" completes "130").
    setCompleter(nullptr);
    // The combo box activates the item whose text the field holds when the
    // field loses the focus or Enter is pressed: that is typing, not a pick.
    // What remains activating are the open list, the arrow keys and the wheel.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
    // activated comes only from user picks, never from setCurrentIndex, which is why choose()
    // emits chosen itself.
    connect(this, &QComboBox::activated, this, &ChoiceList::chosen);
}

void ChoiceList::choose(int index)
{
    setCurrentIndex(index);
    // Emitted even when index was already current, so the handler runs on every call.
    emit chosen();
}

PickList::PickList(QWidget *parent) : QComboBox(parent)
{
    // StrongFocus drops the wheel from the ways a combo box takes the focus, so hasFocus() in
    // wheelEvent stays false for a list only scrolled over.
    setFocusPolicy(Qt::StrongFocus);
}

void PickList::wheelEvent(QWheelEvent *event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

namespace {

// An arrow of the spin control; while the control has the focus both arrows
// are outlined in the highlight colour, the control's only mark of focus.
class ArrowButton : public QToolButton
{
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QToolButton::paintEvent(event);
        // The buttons never take the focus, so the UpDown holding them is the widget whose focus
        // counts.
        if (!parentWidget()->hasFocus())
            return;
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1));
        // Shrunk by one pixel because drawRect with a one-pixel pen reaches one past the right and
        // bottom edges.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

UpDown::UpDown(QWidget *parent) : QWidget(parent), up(new ArrowButton(this)), down(new ArrowButton(this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (QToolButton *button : {up, down}) {
        button->setArrowType(button == up ? Qt::UpArrow : Qt::DownArrow);
        button->setAutoRepeat(true);
        button->setFixedSize(16, 11);
        button->setFocusPolicy(Qt::NoFocus);
        column->addWidget(button);
    }
    // Tab reaches it, as a click does; the arrow keys then step it as its
    // buttons do.
    setFocusPolicy(Qt::StrongFocus);
    up->setObjectName(QStringLiteral("UpDownUp"));
    down->setObjectName(QStringLiteral("UpDownDown"));
    connect(up, &QToolButton::clicked, this, &UpDown::stepUp);
    connect(down, &QToolButton::clicked, this, &UpDown::stepDown);
}

void UpDown::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // The arrows paint their outline from the parent's focus, so they must repaint when it
    // changes.
    up->update();
    down->update();
}

void UpDown::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    up->update();
    down->update();
}

void UpDown::setValue(int value)
{
    // Clamped to low..high, so a step at a limit emits nothing: with the range 0 to 100,
    // setValue(101) at 100 returns early.
    value = std::clamp(value, low, high);
    if (value == position)
        return;
    position = value;
    emit changed(position);
}

void UpDown::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Up)
        stepUp();
    else if (event->key() == Qt::Key_Down)
        stepDown();
    else
        QWidget::keyPressEvent(event);
}

void UpDown::wheelEvent(QWheelEvent *event)
{
    // Only the sign counts: one step per event, whether the delta is 120 or 240.
    const int delta = event->angleDelta().y();
    if (!hasFocus() || delta == 0) {
        event->ignore();
        return;
    }
    delta > 0 ? stepUp() : stepDown();
    event->accept();
}

void UpDown::setRange(int minimum, int maximum)
{
    low = minimum;
    high = maximum;
    // The position is clamped without emitting changed: at 50, setRange(0, 10) leaves 10 silently.
    // std::clamp requires minimum not above maximum.
    position = std::clamp(position, low, high);
}

RemarkField::RemarkField(QWidget *parent) : QLineEdit(parent)
{
    setFrame(false);
    setFocusPolicy(Qt::ClickFocus);
    setFixedHeight(18);
    // Window colour as base and a transparent, borderless style sheet make the field read as text
    // on the window.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    setPalette(palette);
    setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; }"));
    connect(this, &QLineEdit::textChanged, this, &RemarkField::colourByText);
}

void RemarkField::colourByText()
{
    QPalette palette = this->palette();
    switch (remarkVerdict(text())) {
    case RemarkVerdict::Met:
        palette.setColor(QPalette::Text, remarkMetColour);
        break;
    case RemarkVerdict::NotMet:
        palette.setColor(QPalette::Text, remarkFailedColour);
        break;
    case RemarkVerdict::None:
        // The application's text colour for this widget, not the field's own palette, which may
        // still hold green or red.
        palette.setColor(QPalette::Text, QApplication::palette(this).color(QPalette::Text));
        break;
    }
    setPalette(palette);
}

void FieldRows::checkBound(const QWidget *member, const QWidget *field)
{
    // qobject_cast gave null: the field is not of the member's type.
    if (!member)
        qFatal("FieldRows::bind: %s is not of the member's kind", qPrintable(field->objectName()));
}

QLabel *makeBuddyLabel(const QString &text, QWidget *field, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setBuddy(field);
    if (field->accessibleName().isEmpty())
        field->setAccessibleName(text.trimmed());
    return label;
}

QWidget *makeField(const FieldDesign &design, QWidget *parent)
{
    QWidget *field = nullptr;
    const QString defaultText = design.defaultText ? QString::fromUtf16(design.defaultText) : QString();
    if (design.kind == FieldKind::List) {
        auto *list = new ChoiceList(parent);
        // The text is shown without choosing an item, so chosen is not emitted.
        list->setEditText(defaultText);
        field = list;
    } else {
        QLineEdit *edit = design.flags.testFlag(FieldFlag::Remark) ? new RemarkField(parent)
                                                                   : new QLineEdit(parent);
        edit->setText(defaultText);
        edit->setAlignment(design.flags.testFlag(FieldFlag::LeftAligned) ? Qt::AlignLeft | Qt::AlignVCenter
                                                                         : Qt::AlignCenter);
        edit->setReadOnly(design.flags.testFlag(FieldFlag::ReadOnly));
        field = edit;
    }
    field->setObjectName(QString::fromLatin1(design.name));
    if (design.tooltip)
        field->setToolTip(QString::fromUtf16(design.tooltip));
    if (design.background) {
        QPalette palette = field->palette();
        palette.setColor(QPalette::Base, QColor::fromRgb(design.background));
        field->setPalette(palette);
    }
    field->setEnabled(!design.flags.testFlag(FieldFlag::Greyed));
    if (design.flags.testFlag(FieldFlag::Hidden))
        field->setVisible(false);
    return field;
}

QLineEdit *makeTextField(const FieldDesign &design, QWidget *parent)
{
    Q_ASSERT(design.kind == FieldKind::Text);
    // Text kind always makes a QLineEdit or a RemarkField, itself a QLineEdit; the assert checks
    // the kind only in debug builds.
    return static_cast<QLineEdit *>(makeField(design, parent));
}

FieldRows addFieldRows(QGridLayout *grid, int row, std::span<const FieldDesign> rows, QWidget *parent)
{
    FieldRows made;
    for (const FieldDesign &design : rows) {
        QWidget *field = makeField(design, parent);
        made.fields.push_back(field);
        // A hidden field stays in fields so bind still counts it, is owned by parent, and takes no
        // grid row.
        if (design.flags.testFlag(FieldFlag::Hidden)) {
            field->setParent(parent); // carried, never laid out or shown
            field->hide();
            continue;
        }
        if (design.label) {
            grid->addWidget(makeBuddyLabel(QString::fromUtf16(design.label), field, parent), row, 0);
            grid->addWidget(field, row, 1);
        } else {
            grid->addWidget(field, row, 0, 1, 3);
        }
        if (design.unit)
            grid->addWidget(new QLabel(QString::fromUtf16(design.unit), parent), row, 2);
        // Only laid-out rows advance: designs A, hidden B, C from row 2 put A at 2 and C at 3, and
        // nextRow is 4.
        ++row;
    }
    made.nextRow = row;
    return made;
}

QGroupBox *makeFrame(const char *name, const QString &caption, QWidget *parent, QGridLayout **grid)
{
    auto *frame = new QGroupBox(caption, parent);
    frame->setObjectName(QString::fromLatin1(name));
    *grid = new QGridLayout(frame);
    (*grid)->setHorizontalSpacing(6);
    (*grid)->setVerticalSpacing(4);
    (*grid)->setContentsMargins(8, 4, 8, 4);
    return frame;
}

} // namespace vantorel
