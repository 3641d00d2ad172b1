#include "ui/app/controls.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace vantorel {

ChoiceList::ChoiceList(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(30);
    lineEdit()->installEventFilter(this);
    connect(this, &QComboBox::activated, this, &ChoiceList::chosen);
}

void ChoiceList::choose(int index)
{
    setCurrentIndex(index);
    emit chosen();
}

bool ChoiceList::eventFilter(QObject *watched, QEvent *event)
{
    // The combo box picks the typed text on Enter when it matches an item,
    // which would run the handler on typing.
    if (watched == lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QComboBox::eventFilter(watched, event);
}

UpDown::UpDown(QWidget *parent)
    : QWidget(parent), up(new QToolButton(this)), down(new QToolButton(this))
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
    up->setObjectName(QStringLiteral("UpDownUp"));
    down->setObjectName(QStringLiteral("UpDownDown"));
    connect(up, &QToolButton::clicked, this, &UpDown::stepUp);
    connect(down, &QToolButton::clicked, this, &UpDown::stepDown);
}

void UpDown::setValue(int value)
{
    value = std::clamp(value, low, high);
    if (value == position)
        return;
    position = value;
    emit changed(position);
}

void UpDown::setRange(int minimum, int maximum)
{
    low = minimum;
    high = maximum;
    position = std::clamp(position, low, high);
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
        list->setEditText(defaultText);
        field = list;
    } else {
        auto *edit = new QLineEdit(defaultText, parent);
        edit->setAlignment(design.flags & LeftAligned ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        edit->setReadOnly(design.flags & ReadOnly);
        if (design.flags & Remark) {
            edit->setFrame(false);
            edit->setFocusPolicy(Qt::ClickFocus);
            edit->setFixedHeight(18);
            QPalette palette = edit->palette();
            palette.setColor(QPalette::Base, palette.color(QPalette::Window));
            palette.setColor(QPalette::Text, Qt::red);
            edit->setPalette(palette);
            edit->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; color: rgb(255, 0, 0); }"));
        }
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
    field->setEnabled(!(design.flags & Greyed));
    if (design.flags & Hidden)
        field->setVisible(false);
    return field;
}

QLineEdit *makeTextField(const FieldDesign &design, QWidget *parent)
{
    Q_ASSERT(design.kind == FieldKind::Text);
    return static_cast<QLineEdit *>(makeField(design, parent));
}

FieldRows addFieldRows(QGridLayout *grid, int row, std::span<const FieldDesign> rows, QWidget *parent)
{
    FieldRows made;
    for (const FieldDesign &design : rows) {
        QWidget *field = makeField(design, parent);
        made.fields.push_back(field);
        if (design.flags & Hidden) {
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
