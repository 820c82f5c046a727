#pragma once

#include "BuiltWhenShown.h"

#include <QWidget>

namespace varelo::ui {

/// The product's name, date and version.
class AboutWindow : public BuiltWhenShown<QWidget>
{
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* owner);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build() override;
};

} // namespace varelo::ui
