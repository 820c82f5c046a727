#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace varelo::ui {

class WindowSet;

/// The product's name, date and version.
class AboutWindow : public QWidget
{
    Q_OBJECT
public:
    AboutWindow(const WindowSet& windows, QWidget* owner);

    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Button1 = nullptr;

    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace varelo::ui
