#pragma once

#include "BuiltWhenShown.h"

#include <QWidget>

namespace varelo::ui {

class WindowSet;

/// The product's name, date and version.
class AboutWindow : public BuiltWhenShown<QWidget>
{
    Q_OBJECT
public:
    AboutWindow(const WindowSet& windows, QWidget* owner);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build() override;
};

} // namespace varelo::ui
