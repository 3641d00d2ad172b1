#include "ui/reference/referencelibrary.h"

#include "ui/app/assetpaths.h"
#include "ui/reference/referencepages.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSvgWidget>

#include <array>

namespace vantorel {

namespace {

const QColor CatalogueWhite(255, 255, 255);
const QColor CataloguePeach(255, 223, 192);

// Form3's buttons: 3720 x 315 twips, stacked from the top.
constexpr int ButtonLeft = 12;
constexpr int ButtonTop = 16;
constexpr int ButtonPitch = 32;
constexpr QSize ButtonSize = fromTwips(3720, 315);

// Each window exists at most once. A closed window is hidden at once and
// deleted later, so only a visible one counts as open.
std::array<QPointer<QWidget>, 8> openWindows;

QPointer<QWidget> &slot(ReferenceWindow window)
{
    return openWindows[std::size_t(window)];
}

QWidget *openWindow(ReferenceWindow window)
{
    QWidget *widget = slot(window);
    return widget && widget->isVisible() ? widget : nullptr;
}

void showWindow(ReferenceWindow window);

void closeWindow(ReferenceWindow window)
{
    if (QWidget *widget = openWindow(window))
        widget->close();
}

// Fixed single border, a close box and no minimise or maximise box; the
// window is discarded when closed.
QWidget *newWindow(const WindowSpec &design)
{
    auto *widget = new QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                            | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    widget->setObjectName(QString::fromLatin1(design.name));
    widget->setWindowTitle(QString::fromUtf16(design.caption));
    widget->setFixedSize(design.clientSize);
    widget->setAttribute(Qt::WA_DeleteOnClose);
    return widget;
}

void setButtonColour(QPushButton *button, const QColor &colour)
{
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, colour);
    button->setPalette(palette);
}

// The pressed button turns peach, the other five white, then its page shows.
void pressCatalogueButton(QWidget *catalogue, const CatalogueButton &pressed)
{
    for (const CatalogueButton &button : catalogueButtons())
        setButtonColour(catalogue->findChild<QPushButton *>(QString::fromLatin1(button.name)),
                        &button == &pressed ? CataloguePeach : CatalogueWhite);
    showWindow(pressed.opens);
}

QWidget *buildCatalogue()
{
    QWidget *form = newWindow(windowSpec(ReferenceWindow::Form3));
    QFont font = QApplication::font();
    font.setPixelSize(12); // the longest caption must fit the 248-pixel button
    int top = ButtonTop;
    for (const CatalogueButton &design : catalogueButtons()) {
        auto *button = new QPushButton(QString::fromUtf16(design.caption), form);
        button->setObjectName(QString::fromLatin1(design.name));
        button->setFont(font);
        button->setGeometry(QRect(QPoint(ButtonLeft, top), ButtonSize));
        setButtonColour(button, CatalogueWhite);
        QObject::connect(button, &QPushButton::clicked, form,
                         [form, &design] { pressCatalogueButton(form, design); });
        top += ButtonPitch;
    }
    return form;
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

QWidget *buildPage(const WindowSpec &design)
{
    QWidget *page = newWindow(design);
    // The pictures are drawn on white; the window's own margins match them.
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, Qt::white);
    page->setPalette(palette);
    page->setAutoFillBackground(true);

    for (const PagePicture &picture : design.pictures) {
        auto *svg = new QSvgWidget(picturePath(QString::fromLatin1(picture.file)), page);
        svg->setObjectName(QString::fromLatin1(picture.file));
        svg->setGeometry(picture.x, picture.y, picture.width, picture.height);
    }
    for (const VerticalLabel &label : design.labels)
        buildVerticalLabel(label, page);
    for (const PageButton &buttonSpec : design.buttons) {
        auto *button = new QPushButton(QString::fromUtf16(buttonSpec.caption), page);
        button->setObjectName(QString::fromLatin1(buttonSpec.name));
        button->setGeometry(buttonSpec.x, buttonSpec.y, buttonSpec.width, buttonSpec.height);
        QObject::connect(button, &QPushButton::clicked, page, [&buttonSpec] {
            for (const PageStep &step : buttonSpec.steps) {
                if (step.kind == PageStep::Show)
                    showWindow(step.window);
                else
                    closeWindow(step.window);
            }
        });
    }
    return page;
}

// Ending the program ends every reference window with it, also those the
// main window did not close on its way out.
void discardAllOnQuit()
{
    static const QMetaObject::Connection connection =
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] {
            for (QPointer<QWidget> &window : openWindows)
                delete window.data();
        });
}

void showWindow(ReferenceWindow window)
{
    if (QWidget *open = openWindow(window)) {
        open->raise();
        open->activateWindow();
        return;
    }
    discardAllOnQuit();
    QWidget *widget = window == ReferenceWindow::Form3 ? buildCatalogue() : buildPage(windowSpec(window));
    slot(window) = widget;
    widget->show();
    widget->activateWindow();
}

} // namespace

void showReferenceCatalogue()
{
    showWindow(ReferenceWindow::Form3);
}

} // namespace vantorel
