#pragma once

#include <QWidget>

namespace vantorel {

// A small fixed sketch of pole, arm, tilted lamp and kerb whose dimensions
// carry the letters the frame's labels refer to: h the pole height, b the
// arm length, a the pole-to-kerb distance, c the lamp's tilt as an angle.
// It is decoration and does nothing.
class PoleSketch : public QWidget
{
public:
    explicit PoleSketch(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace vantorel
