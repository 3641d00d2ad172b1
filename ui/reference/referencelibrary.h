#pragma once
// The reference library: the catalogue Form3 and its picture pages Form4 to
// Form10. Each window is modeless, stands beside the main window and exists
// at most once: showing an open one brings it to the front; a closed one is
// discarded and the next show builds it afresh. The library owns its open
// windows: they end with it, and when the program ends.

#include "ui/reference/referencepages.h"

#include <QObject>
#include <QPointer>

#include <map>

class QWidget;

namespace vantorel {

class ReferenceLibrary : public QObject
{
    Q_OBJECT

public:
    explicit ReferenceLibrary(QObject *parent = nullptr);
    ~ReferenceLibrary() override;

    // Shows the catalogue Form3.
    void showCatalogue() { show(ReferenceWindow::Form3); }

private:
    void show(ReferenceWindow window);
    void close(ReferenceWindow window);
    QWidget *openWindow(ReferenceWindow window) const;
    QWidget *buildCatalogue();
    QWidget *buildPage(const WindowDesign &design);
    void discardAll();

    std::map<ReferenceWindow, QPointer<QWidget>> windows;
};

} // namespace vantorel
