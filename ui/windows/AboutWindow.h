#pragma once

#include <QWidget>

namespace varelo::ui {

class WindowSet;

/// The product's name, date and version.
class AboutWindow : public QWidget
{
    Q_OBJECT
public:
    AboutWindow(const WindowSet& windows, QWidget* owner);

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace varelo::ui
