#include "ui/reference/referencelibrary.h"

#include "ui/app/assetpaths.h"
#include "ui/app/picture.h"
#include "ui/app/twips.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace vantorel {

namespace {

const QColor catalogueWhite(255, 255, 255);
const QColor cataloguePeach(255, 223, 192); // the pressed button: a shade apart from the fields' peach

// Form3's buttons: 3720 x 315 twips, stacked from the top.
constexpr int buttonLeft = 12;
constexpr int buttonTop = 16;
constexpr int buttonPitch = 32;
constexpr QSize buttonSize = sizeFromTwips(3720, 315);

// Fixed single border, a close box and no minimise or maximise box; the
// window is discarded when closed.
QWidget *newWindow(const WindowDesign &design)
{
    auto *widget = new QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                            | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    widget->setObjectName(QString::fromLatin1(design.name));
    widget->setWindowTitle(QString::fromUtf16(design.caption));
    widget->setFixedSize(design.clientSize);
    widget->setAttribute(Qt::WA_DeleteOnClose);
    return widget;
}

// The face shows the plain colour: the style's own shading would wash the
// peach of the last-pressed button out towards the white of the others.
void setButtonColour(QPushButton *button, const QColor &colour)
{
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, colour);
    button->setPalette(palette);
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #8c8c8c;"
                                         " border-radius: 2px; }"
                                         "QPushButton:hover { border-color: #4a78b0; }"
                                         "QPushButton:pressed { background-color: %2; }")
                              .arg(colour.name(), colour.darker(110).name()));
}

QLabel *buildVerticalLabel(const VerticalLabel &design, QWidget *page)
{
    const QString text = QString::fromUtf16(design.text);
    auto *label = new QLabel(QStringList(text.begin(), text.end()).join(QLatin1Char('\n')), page);
    label->setObjectName(QString::fromLatin1(design.name));
    label->setAccessibleName(text);
    QFont font = label->font();
    font.setPixelSize(14);
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0x16, 0x36, 0x5c));
    label->setPalette(palette);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(design.x, design.y, design.width, design.height);
    return label;
}

} // namespace

ReferenceLibrary::ReferenceLibrary(QObject *parent) : QObject(parent)
{
    // Ending the program ends every reference window with it, also those the
    // main window did not close on its way out.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &ReferenceLibrary::discardAll);
}

ReferenceLibrary::~ReferenceLibrary()
{
    discardAll();
}

void ReferenceLibrary::discardAll()
{
    for (auto &[window, widget] : windows)
        delete widget.data();
}

// A closed window is hidden at once and deleted later, so only a visible one
// counts as open.
QWidget *ReferenceLibrary::openWindow(ReferenceWindow window) const
{
    const auto found = windows.find(window);
    return found != windows.end() && found->second && found->second->isVisible() ? found->second.data()
                                                                                 : nullptr;
}

void ReferenceLibrary::show(ReferenceWindow window)
{
    if (QWidget *open = openWindow(window)) {
        open->raise();
        open->activateWindow();
        return;
    }
    QWidget *widget = window == ReferenceWindow::Form3 ? buildCatalogue() : buildPage(windowDesign(window));
    windows[window] = widget;
    widget->show();
    widget->activateWindow();
}

void ReferenceLibrary::close(ReferenceWindow window)
{
    if (QWidget *widget = openWindow(window))
        widget->close();
}

QWidget *ReferenceLibrary::buildCatalogue()
{
    QWidget *form = newWindow(windowDesign(ReferenceWindow::Form3));
    QFont font = QApplication::font();
    font.setPixelSize(12); // the longest caption must fit the 248-pixel button
    QList<QPushButton *> buttons;
    int top = buttonTop;
    for (const CatalogueButton &design : catalogueButtons()) {
        auto *button = new QPushButton(QString::fromUtf16(design.caption), form);
        button->setObjectName(QString::fromLatin1(design.name));
        button->setFont(font);
        button->setGeometry(QRect(QPoint(buttonLeft, top), buttonSize));
        setButtonColour(button, catalogueWhite);
        buttons << button;
        top += buttonPitch;
    }
    // The pressed button turns peach, the other five white, then its page shows.
    for (qsizetype pressed = 0; pressed < buttons.size(); ++pressed) {
        const ReferenceWindow opens = catalogueButtons()[std::size_t(pressed)].opens;
        connect(buttons[pressed], &QPushButton::clicked, form, [this, buttons, pressed, opens] {
            for (qsizetype i = 0; i < buttons.size(); ++i)
                setButtonColour(buttons[i], i == pressed ? cataloguePeach : catalogueWhite);
            show(opens);
        });
    }
    return form;
}

QWidget *ReferenceLibrary::buildPage(const WindowDesign &design)
{
    QWidget *page = newWindow(design);
    // The pictures are drawn on white; the window's own margins match them.
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, Qt::white);
    page->setPalette(palette);
    page->setAutoFillBackground(true);

    for (const PagePicture &picture : design.pictures) {
        auto *svg = new Picture(picturePath(QString::fromLatin1(picture.file)), page);
        svg->setObjectName(QString::fromLatin1(picture.file));
        svg->setGeometry(picture.x, picture.y, picture.width, picture.height);
    }
    for (const VerticalLabel &label : design.labels)
        buildVerticalLabel(label, page);
    for (const PageButton &buttonDesign : design.buttons) {
        auto *button = new QPushButton(QString::fromUtf16(buttonDesign.caption), page);
        button->setObjectName(QString::fromLatin1(buttonDesign.name));
        button->setGeometry(buttonDesign.x, buttonDesign.y, buttonDesign.width, buttonDesign.height);
        connect(button, &QPushButton::clicked, page, [this, &buttonDesign] {
            for (const PageStep &step : buttonDesign.steps) {
                if (step.kind == PageStep::Show)
                    show(step.window);
                else
                    close(step.window);
            }
        });
    }
    return page;
}

} // namespace vantorel
